/*
 * Registers market screens and views under the names they are looked up by: storyboard screens in
 * the "Main" storyboard, nib views by their class name, and the maker behind
 * openers::openGoodsDetail. Each registration pairs a name with a factory that builds the class,
 * so adding a market view means adding its header and one line here.
 */
#include "market/MarketScenes.h"

#include "common/Openers.h"
#include "kit/controllers/Storyboard.h"
#include "market/CheyuanDetailViewController.h"
#include "market/CheyuanShaixuanTableViewCell.h"
#include "market/CheyuanShaixuanTableViewCell2.h"
#include "market/CheyuanShaixuanTableViewCell4.h"
#include "market/CheyuanTableViewCell3.h"
#include "market/CheyuanViewController.h"
#include "market/CityTableViewCell.h"
#include "market/FirstDetailViewController.h"
#include "market/FirstViewController.h"
#include "market/HuoyuanDetailViewController.h"
#include "market/HuoyuanViewController.h"
#include "market/LineDetailViewController.h"
#include "market/LineFilterView.h"
#include "market/MyTableViewCell.h"
#include "market/QuyuTableViewCell.h"
#include "market/SelectCityView.h"
#include "market/SelectCountyView.h"
#include "market/SelectEndAddresView.h"
#include "market/SelectStartAddressView.h"
#include "market/ShaixuanGoodsView.h"
#include "market/ShaixuanTableviewFooter.h"
#include "market/ShaixuanView.h"
#include "market/ZhuanxianViewController.h"

namespace {

// Binds a nib name to a factory that creates a fresh default-constructed View each time it runs.
template<class View>
void registerNib(const char *name)
{
    // The lambda captures nothing, and each instantiation of the template registers its own view
    // type.
    kit::Nib::registerView(QLatin1String(name), [] { return new View; });
}

} // namespace

void registerMarketScenes()
{
    // Each screen is registered under the storyboard name "Main" together with its class name.
    kit::Storyboard::registerScreen<FirstViewController>(QStringLiteral("Main"), QStringLiteral("FirstViewController"));
    kit::Storyboard::registerScreen<FirstDetailViewController>(QStringLiteral("Main"),
                                                               QStringLiteral("FirstDetailViewController"));
    kit::Storyboard::registerScreen<ZhuanxianViewController>(QStringLiteral("Main"),
                                                             QStringLiteral("ZhuanxianViewController"));
    kit::Storyboard::registerScreen<LineDetailViewController>(QStringLiteral("Main"),
                                                              QStringLiteral("LineDetailViewController"));
    // The line filter panel is created through its nib name, like the pickers that follow.
    registerNib<LineFilterView>("LineFilterView");
    // Filter panel widgets and the region pickers.
    registerNib<CheyuanShaixuanTableViewCell>("CheyuanShaixuanTableViewCell");
    registerNib<CheyuanShaixuanTableViewCell2>("CheyuanShaixuanTableViewCell2");
    registerNib<CheyuanTableViewCell3>("CheyuanTableViewCell3");
    registerNib<CheyuanShaixuanTableViewCell4>("CheyuanShaixuanTableViewCell4");
    registerNib<ShaixuanTableviewFooter>("ShaixuanTableviewFooter");
    registerNib<QuyuTableViewCell>("QuyuTableViewCell");
    registerNib<CityTableViewCell>("CityTableViewCell");
    registerNib<MyTableViewCell>("MyTableViewCell");
    registerNib<SelectCountyView>("SelectCountyView");
    registerNib<SelectCityView>("SelectCityView");
    registerNib<SelectStartAddressView>("SelectStartAddressView");
    registerNib<SelectEndAddresView>("SelectEndAddresView");
    registerNib<ShaixuanView>("ShaixuanView");
    // The goods detail is registered both by name and through the opener maker below.
    kit::Storyboard::registerScreen<HuoyuanDetailViewController>(QStringLiteral("Main"),
                                                                 QStringLiteral("HuoyuanDetailViewController"));
    // Goods details opened through the opener are built here: a new controller for each call,
    // given the bidding flag and the order number, and returned as a shared pointer.
    openers::openGoodsDetail.registerMaker([](const QString &orderNo, bool isBidding) {
        auto detail = std::make_shared<HuoyuanDetailViewController>();
        detail->setIsBidding(isBidding);
        detail->setOrder_no(orderNo);
        return detail;
    });
    kit::Storyboard::registerScreen<CheyuanDetailViewController>(QStringLiteral("Main"),
                                                                 QStringLiteral("CheyuanDetailViewController"));
    // The goods market and its filter panel.
    kit::Storyboard::registerScreen<HuoyuanViewController>(QStringLiteral("Main"),
                                                           QStringLiteral("HuoyuanViewController"));
    registerNib<ShaixuanGoodsView>("ShaixuanGoodsView");
    // The vehicle market.
    kit::Storyboard::registerScreen<CheyuanViewController>(QStringLiteral("Main"),
                                                           QStringLiteral("CheyuanViewController"));
}

/*
 * Runs the first-launch guide: three full-screen image pages in a paging scroll view with a page
 * indicator, and a start button shown only on the last page. viewDidLoad builds the parts in a
 * fixed order, because the button is centred on the page control's geometry. Each time scrolling
 * ends, the page is worked out again from the scroll offset. The button saves in user defaults
 * that the guide was seen, builds the tab bar from the Main storyboard and, after a fade, makes it
 * the window's root.
 */
#include "app/GuideViewController.h"

#include "common/LoginState.h"
#include "kit/controllers/FadeTransition.h"
#include "kit/controllers/Storyboard.h"
#include "kit/controllers/Window.h"
#include "kit/core/FileLocations.h"
#include "kit/core/Log.h"
#include "kit/core/PropertyList.h"
#include "kit/core/UserDefaults.h"
#include "kit/views/Image.h"
#include "kit/views/PageControl.h"
#include "kit/views/Screen.h"
#include "kit/views/ScrollView.h"

#include <QLabel>

namespace {

const char *const kPageImages[] = {"img_lead_gds", "img_lead_map", "img_lead_fast"};
// Must match the entries of kPageImages, which addPages indexes by page.
constexpr int kPageCount = 3;
// The length of the fade into the tab bar, in milliseconds.
constexpr int kFadeMs = 500;

} // namespace

void GuideViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // The guide is the window's root: its view fills the screen.
    const QSize bounds = kit::Screen::size();
    view()->resize(bounds);
    // Writes city.plist on every load of the guide, with a version entry and a province entry
    // whose value is the text "array".
    writeCityFile();
    buildScrollView(bounds);
    buildPageControl(bounds);
    // Must come after buildPageControl, because the button is centred on the page control's
    // geometry.
    buildButton();
    addPages(bounds);
}

void GuideViewController::writeCityFile()
{
    const QString filename = kit::documentsDirectory() + QStringLiteral("/city.plist");
    const QVariantMap content{{QStringLiteral("version"), QStringLiteral("1.0")},
                              {QStringLiteral("province"), QStringLiteral("array")}};
    kit::PropertyList::writeFile(filename, content);
    qCInfo(lcApp).noquote() << "filename ==" << filename;
}

void GuideViewController::buildScrollView(const QSize &bounds)
{
    scrollview = new kit::ScrollView(view());
    scrollview->setObjectName(QStringLiteral("guideScrollView"));
    scrollview->setGeometry(QRect(QPoint(), bounds));
    // Three screen widths across, one page per width.
    scrollview->setContentSize(QSizeF(kPageCount * kit::Screen::width(), bounds.height()));
    scrollview->setPagingEnabled(true);
    scrollview->setBounces(false);
    scrollview->setContentOffset(QPointF(0, 0));
    connect(scrollview, &kit::ScrollView::didEndScrolling, this, &GuideViewController::scrollViewDidEndDecelerating);
}

void GuideViewController::buildPageControl(const QSize &bounds)
{
    const qreal screenHeight = kit::Screen::height();
    // The indicator's height scales with the screen's height by 26/1242: at 736 points tall it is
    // about 15.4.
    const qreal height = screenHeight * 26 / 1242;
    // The indicator's middle sits 220 design units (scaled by Screen::h) plus 20 points above the
    // bottom.
    const qreal centreY = bounds.height() - kit::Screen::h(220) - 20;
    pageControl = new kit::PageControl(view());
    pageControl->setObjectName(QStringLiteral("pageControl"));
    // 70 points wide and centred across; toRect rounds the geometry to whole points.
    pageControl->setGeometry(QRectF(bounds.width() / 2.0 - 35, centreY - height / 2, 70, height).toRect());
    pageControl->setNumberOfPages(kPageCount);
    pageControl->setCurrentPage(0);
    pageControl->setCurrentPageIndicatorTintColor(Qt::white);
    pageControl->setPageIndicatorTintColor(QColor(255, 255, 255, 128));
}

void GuideViewController::buildButton()
{
    const qreal width = kit::Screen::w(760);
    const qreal height = kit::Screen::h(124);
    const QPointF centre = QRectF(pageControl->geometry()).center();
    button = new QPushButton(QStringLiteral("立即体验"), view());
    button->setObjectName(QStringLiteral("goButton"));
    button->setGeometry(QRectF(centre.x() - width / 2, centre.y() - height / 2, width, height).toRect());
    QFont font = button->font();
    // Narrower screens than 414 points get the smaller type.
    font.setPixelSize(kit::Screen::width() < 414 ? 15 : 17);
    button->setFont(font);
    button->setStyleSheet(QStringLiteral("QPushButton{background:transparent;color:white;border:1px solid white;}"));
    connect(button, &QPushButton::clicked, this, &GuideViewController::Go);
    // Hidden until the last page is reached.
    button->hide();
}

void GuideViewController::addPages(const QSize &bounds)
{
    const int pageWidth = kit::Screen::width();
    for (int page = 0; page < kPageCount; ++page) {
        auto *image = new QLabel(scrollview->contentView());
        image->setObjectName(QLatin1String(kPageImages[page]));
        // Page i starts at x = i times the screen width, matching the scroll view's paging.
        image->setGeometry(page * pageWidth, 0, pageWidth, bounds.height());
        image->setPixmap(kit::pixmapNamed(QLatin1String(kPageImages[page]), image->size()));
    }
}

void GuideViewController::scrollViewDidEndDecelerating()
{
    // Integer division floors the page: an offset of 828 on a 414-wide screen gives page 2, the
    // last.
    const int page = int(scrollview->contentOffset().x()) / kit::Screen::width();
    const bool lastPage = page == kPageCount - 1;
    // On the last page the button takes the indicator's place; scrolling back brings the indicator
    // back and hides the button.
    button->setVisible(lastPage);
    pageControl->setVisible(!lastPage);
    pageControl->setCurrentPage(page);
}

void GuideViewController::Go()
{
    auto &defaults = kit::UserDefaults::standard();
    // Marks the guide as seen with "1" under LoginState::kFirst and writes it out at once.
    defaults.setObject(QStringLiteral("1"), LoginState::kFirst);
    defaults.synchronize();
    auto tabs = kit::Storyboard::instantiate(QStringLiteral("Main"), QStringLiteral("BaseTabBarController"));
    // If the storyboard gives no controller, the guide stays on screen, but the flag is already
    // saved.
    if (!tabs)
        return;
    // Held weakly so the fade's callback does nothing if the guide is gone by then.
    const std::weak_ptr<kit::ViewController> weakSelf = weak_from_this();
    // The tab bar takes the guide's place as the window's root: the share sheet and the push alias look for it
    // there.
    kit::FadeTransition::run(view()->window(), kFadeMs, [weakSelf, tabs] {
        const auto self = weakSelf.lock();
        // Only a kit::Window can take a root controller; otherwise nothing changes.
        auto *window = self ? qobject_cast<kit::Window *>(self->view()->window()) : nullptr;
        if (window)
            window->setRootViewController(tabs);
    });
}

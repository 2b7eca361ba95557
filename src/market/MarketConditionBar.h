#pragma once
// The condition bar of the position-based market lists (goods, vehicles) and the two drop-downs it opens: the
// distance, sort and filter buttons, with the distance and sort lists laid over `contentView`, the area under the
// bar that also holds the list's table. Each drop-down button is selected exactly while its list is open, and
// opening one closes the other first. What a choice means for the request is the owner's: it answers through the
// blocks, which the owner sets before the bar is shown.
#include <QStringList>
#include <QWidget>

#include <functional>

class QPushButton;
class SortForDistance;
class SortListView;

namespace kit {
class ImageView;
}

class MarketConditionBar : public QWidget
{
    Q_OBJECT
public:
    // `contentView` must have its final geometry: the drop-downs take its bounds.
    MarketConditionBar(QWidget *contentView, QWidget *parent);

    // The bar's height: the screen's height x 110/2208, or x 35/568 on screens 320 points wide or narrower.
    static int conditionHeight();

    // A fresh fix for the distance button: false when location is off (the owner has told the user); the
    // button then keeps its state.
    std::function<bool()> locateBlock;
    // The value for `sort_field` of a sort row, or of the current one when the cover was tapped.
    std::function<void(const QString &value)> sortBlock;
    // The value for `distance` of a distance row, or of the current one when the backdrop was tapped. The bar
    // closes the list afterwards through the distance button's action.
    std::function<void(const QString &value)> distanceBlock;
    std::function<void()> shaixuanBlock;

    // The three buttons' actions.
    void zoneClicked();
    void sortClicked();
    void shaixuanClicked();

    bool isZoneSelected() const { return m_zoneSelected; }
    bool isSortSelected() const { return m_sortSelected; }

    QPushButton *zoneBtn = nullptr;
    kit::ImageView *zoneImageIcon = nullptr;
    QPushButton *sortBtn = nullptr;
    kit::ImageView *sortImageIcon = nullptr;
    QPushButton *shaixuanBtn = nullptr;
    SortListView *sortlistView = nullptr;
    SortForDistance *disdanceView = nullptr;
    // The badges handed to the distance list at each opening (never shown).
    const QStringList distanceArray{QStringLiteral("227"), QStringLiteral("104"), QStringLiteral("17"),
                                    QStringLiteral("17"),  QStringLiteral("17"),  QStringLiteral("17")};

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPushButton *makeButton(const char *name, const QString &title);
    kit::ImageView *makeArrow(const char *name, QPushButton *button);
    void createListViews(QWidget *contentView);
    void sortChosen(const QString &title, const QString &value);
    void distanceChosen(const QString &title, const QString &value);
    void setArrow(kit::ImageView *arrow, bool open);
    void layOutButtons();

    bool m_zoneSelected = false;
    bool m_sortSelected = false;
};

#pragma once
// The goods market's slide-in filter panel: start and end region (from the region pickers), variety, type, weight,
// volume and date (from the single-choice list). It keeps its choices as request keys of its own, a key only while
// its row has a real choice, keeps them between openings until its clear footer resets them, and hands them to the
// list on confirm; back and cancel only close. It sends nothing itself.
#include "kit/views/TableViewDataSource.h"
#include "kit/views/TableViewDelegate.h"

#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

#include <functional>

class CustomLabel;
class QPushButton;
class SelectCountyView;
class SelectEndAddresView;
class SelectStartAddressView;

namespace kit {
struct Notification;
class TableView;
} // namespace kit

class ShaixuanGoodsView : public QWidget, public kit::TableViewDataSource, public kit::TableViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(qreal contentViewWidth READ contentViewWidth WRITE setContentViewWidth)
public:
    explicit ShaixuanGoodsView(QWidget *parent = nullptr);
    ~ShaixuanGoodsView() override;

    // Makes the table, loads the three pickers and starts observing their notifications.
    Q_INVOKABLE void awakeFromNib();

    // Slides the content open over 0.3 s at the front of the host; closes it at once and goes to the back. They
    // stand in for QWidget's show() and hide() on purpose: the panel itself always stays inside its host.
    void show();
    void hide();
    bool isOpen() const { return m_open; }

    // The width of the sliding content: 0 closed, the screen's width x 1102/1242 open.
    qreal contentViewWidth() const { return m_contentViewWidth; }
    void setContentViewWidth(qreal width);

    // The nib's actions.
    void BackButtonClicked();
    void Cancle();
    void selectStartAddress();
    void selectEndAddress();
    void change();
    void ConfirmClick();

    // The request keys of the current choices.
    const QVariantMap &shaixuanInfo() const { return m_shaixuanInfo; }

    int numberOfRowsInSection(kit::TableView *tableView, int section) override;
    kit::TableViewCell *cellForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    qreal heightForHeaderInSection(kit::TableView *tableView, int section) override;
    qreal heightForFooterInSection(kit::TableView *tableView, int section) override;
    QWidget *viewForFooterInSection(kit::TableView *tableView, int section) override;
    void didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;

    std::function<void(const QVariantMap &filter)> confirmBlock;

    CustomLabel *startAddressLabel = nullptr;
    CustomLabel *endAddressLabel = nullptr;
    QWidget *Contentview = nullptr;
    QWidget *tablviewSuperview = nullptr;
    kit::TableView *tableview = nullptr;
    QPointer<SelectStartAddressView> selectStartAddressView;
    QPointer<SelectEndAddresView> selectEndAddressView;
    QPointer<SelectCountyView> selectCountView;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // One list row: its title, the texts shown and the values sent (index for index), its key, its choice.
    struct Row
    {
        QString title;
        QStringList texts;
        QStringList params;
        QLatin1String key;
        QString choice; // null before the first choice
    };

    QWidget *buildBar();
    QWidget *buildRegionFields();
    QWidget *buildButtons();
    QPushButton *makeRegionField(const char *name, CustomLabel *label);
    template<class Picker> Picker *loadPicker(const QString &nib);
    void layOutContent();
    void changeStartAddress(const kit::Notification &notification);
    void changeEndAddress(const kit::Notification &notification);
    void changeOtherString(const kit::Notification &notification);
    void clear();
    // Sets `key` to `value`, or removes it when there is none.
    void setInfo(QLatin1String key, const QString &value);
    void showRegions();

    QList<Row> m_rows;
    QString startAddressString;
    QString endAddressString;
    QVariantMap m_shaixuanInfo;
    qreal m_contentViewWidth = 0;
    bool m_open = false;
    QWidget *m_inner = nullptr;
    QPushButton *m_backArea = nullptr;
};

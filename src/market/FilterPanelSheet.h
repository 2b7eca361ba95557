#pragma once
// A slide-in filter panel: a view as large as its host, kept at the host's back and letting every touch
// through while closed. Showing it brings it to the front and slides its sheet open from the right edge to
// the screen's width x 1102/1242 in 0.3 s; hiding closes it at once. The sheet holds a titled bar, the
// panel's own content (tablviewSuperview) and the cancel and confirm buttons; the dimmed area left of the
// sheet is the back button.
#include "kit/controllers/Storyboard.h"

#include <QWidget>

#include <functional>

class QPushButton;

class FilterPanelSheet : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qreal contentWidth READ contentWidth WRITE setContentWidth)
public:
    // Stand in for QWidget's show() and hide() on purpose: the view stays visible in its host, only its sheet
    // opens and closes.
    void show();
    void hide();
    bool isOpen() const { return m_open; }

    static qreal openWidth();
    // The sheet's width: 0 closed, openWidth() open.
    qreal contentWidth() const { return m_contentWidth; }
    void setContentWidth(qreal width);

    // Back and cancel close without a confirm (and run closedWithoutConfirm); confirm is the panel's own.
    void BackButtonClicked() { closeWithoutConfirm(); }
    void Cancle() { closeWithoutConfirm(); }
    virtual void ConfirmClick() = 0;

    // Runs when the panel closes through back or cancel, so its opener can take back what it set aside.
    std::function<void()> closedWithoutConfirm;

    QWidget *Contentview = nullptr;
    QWidget *tablviewSuperview = nullptr;

protected:
    FilterPanelSheet(const QString &objectName, QWidget *parent);

    // A picker of the panel: built as its nib builds it, kept over the whole panel and at its back.
    template<class Picker>
    Picker *loadPicker(const QString &name);

    void resizeEvent(QResizeEvent *event) override;
    // The panel stays as large as its host.
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutSheet();
    void closeWithoutConfirm();

    QPushButton *m_backArea;
    QWidget *m_bar;
    QPushButton *m_cancelButton;
    QPushButton *m_confirmButton;
    qreal m_contentWidth = 0;
    bool m_open = false;
};

template<class Picker>
Picker *FilterPanelSheet::loadPicker(const QString &name)
{
    auto *picker = kit::Nib::loadAs<Picker>(name);
    if (!picker)
        picker = new Picker;
    picker->setParent(this);
    picker->setGeometry(rect());
    picker->QWidget::show();
    picker->lower();
    return picker;
}

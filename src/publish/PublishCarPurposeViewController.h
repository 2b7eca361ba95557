#pragma once
// The purpose picker of a vehicle offer: an overlay with a small white panel titled "请选择用途" and the two
// choices "短驳" and "干线". A tap on a choice hands it back and closes; a tap on the dimmed layer closes
// without a choice. The panel is built once, so marks carry over from one showing to the next.
#include "common/OverlayViewController.h"

#include <QFont>
#include <QPointer>
#include <QSizeF>

#include <functional>

class ChoiceButton;

class PublishCarPurposeViewController : public OverlayViewController
{
    Q_OBJECT
public:
    static const QString kTitle; // "请选择用途"

    // Marks the button whose title is exactly `value`; unmarks nothing.
    void setSelectString(const QString &value);
    void buttonClicked(ChoiceButton *button);
    void backButtonClicked();

    // Called with the chosen title just before the picker closes.
    std::function<void(const QString &)> selectStringBlock;

    // "短驳" first.
    QList<ChoiceButton *> buttonArray() const { return m_buttonArray; }
    QWidget *selectView() const { return m_selectView; }

protected:
    void viewDidLoad() override;

private:
    QPointer<QWidget> m_selectView;
    QList<ChoiceButton *> m_buttonArray;
};

#pragma once
// The vehicle type and length grid: an overlay over its opener with a white panel, a title and one button per
// choice, three to a row. A tap on a button hands (title, choice) back and closes; a tap on the dimmed layer
// closes without a choice. The vehicle-offer form and the profile editor show the same two lists.
#include "common/OverlayViewController.h"

#include <QFont>
#include <QPointer>
#include <QSizeF>
#include <QStringList>

#include <functional>

class ChoiceButton;

class PublishCarSelectViewController : public OverlayViewController
{
    Q_OBJECT
public:
    static const QString kTypeTitle;   // "请选择车型"
    static const QString kLengthTitle; // "请选择车长"
    // The 15 vehicle types and the 19 lengths (with the unit "米"), in display order.
    static const QStringList &carTypes();
    static const QStringList &carLengths();

    // Must come before setDataArray: the panel is laid out with the title's font and size.
    void setSelectTitle(const QString &title);
    QString selectTitle() const { return m_selectTitle; }
    // Replaces the panel (and its buttons) by one for `items`.
    void setDataArray(const QStringList &items);
    QStringList dataArray() const { return m_dataArray; }
    // Marks the buttons whose title is exactly `value`; unmarks nothing.
    void setSelectString(const QString &value);
    // Title, list and current value, then brought to the front: one showing.
    void showList(const QString &title, const QStringList &items, const QString &current);

    void buttonClicked(ChoiceButton *button);
    void backButtonClicked();

    // Called with the title and the chosen item just before the picker closes.
    std::function<void(const QString &title, const QString &value)> selectStringBlock;

    // The buttons of the panel on screen (a replaced panel's buttons leave with it).
    QList<ChoiceButton *> buttonArray() const;
    QWidget *selectView() const { return m_selectView; }
    QFont font() const { return m_font; }
    QSizeF size() const { return m_size; }

protected:
    void viewDidLoad() override;

private:
    QString m_selectTitle;
    QStringList m_dataArray;
    QFont m_font;
    QSizeF m_size;
    QPointer<QWidget> m_selectView;
};

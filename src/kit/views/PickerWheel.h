#pragma once
// One wheel of a PickerView: a scroll view of equal rows that always comes to rest on a row.
// Only the rows in sight have views.
#include "kit/views/ScrollView.h"

#include <QList>
#include <QPointer>

#include <map>

namespace kit {

class PickerView;

class PickerWheel : public ScrollView
{
    Q_OBJECT
public:
    PickerWheel(PickerView *picker, int component);

    int component() const { return m_component; }
    int rowCount() const { return m_rows; }
    // Takes a new row count and height; the selection stays, within the new count.
    void reload(int rows, qreal rowHeight);
    int selectedRow() const { return m_rows > 0 ? m_selected : -1; }
    void selectRow(int row, bool animated);
    // A wheel still turning after the finger lifted rests at once on the row it was heading for, the picker told.
    void settle();
    QWidget *viewForRow(int row) const;

protected:
    void layoutContent() override;
    QPointF decelerationTarget(const QPointF &projected) const override;
    void tapped(const QPointF &contentPoint) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int rowAtOffset(qreal offsetY) const;
    qreal offsetForRow(int row) const;
    void updateInsets();
    void recycleRows();
    void cameToRest();

    PickerView *m_picker;
    int m_component;
    int m_rows = 0;
    qreal m_rowHeight = 36;
    int m_selected = 0;
    std::map<int, QPointer<QWidget>> m_rowViews;
    QList<QPointer<QWidget>> m_spare;
};

} // namespace kit

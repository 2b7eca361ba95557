#pragma once
// The time-window picker of a vehicle offer: a day within the next twelve calendar months and a half-hour window
// on it, on five wheels (day, start, "至", end, an empty spacer). Handed the current moment it builds its lists
// afresh and hands back the first free window of today at once; "确定" hands back the window on the wheels.
// From 23:00 today has no slot left: the picker then starts on the next day, whose first window is the default,
// and today's wheels stay empty ("确定" there closes without a result).
#include "publish/SlidingPickerViewController.h"
#include "publish/TimeWindowLists.h"

#include <functional>

class PublishSelectTimeViewController : public SlidingPickerViewController
{
    Q_OBJECT
public:
    PublishSelectTimeViewController();

    // Builds every list from `now` and hands the default window back through selectedTimeString.
    void setNowDate(const QDateTime &now);
    QDateTime nowDate() const { return m_nowDate; }
    QString selectedTimeString() const { return m_selectedTimeString; }
    // Keeps the window and hands it to selectStringBlock at once.
    void setSelectedTimeString(const QString &window);
    // Brings the picker up with the wheels on the default window.
    void show();
    void confirmClicked() override;

    std::function<void(const QString &)> selectStringBlock;

    QWidget *timeView() const { return panel(); }
    const TimeWindowLists &lists() const { return m_lists; }
    // Whether the chosen day is today.
    bool isToday() const { return m_today; }
    // The texts of a wheel's rows as they stand.
    QStringList rowsOf(int component) const;

    int numberOfComponentsInPickerView(kit::PickerView *) override { return 5; }
    int numberOfRowsInComponent(kit::PickerView *, int component) override;
    qreal widthForComponent(kit::PickerView *, int component) override;
    QWidget *viewForRow(kit::PickerView *, int row, int component, QWidget *reusing) override;
    void didSelectRow(kit::PickerView *pickerView, int row, int component) override;

private:
    // Today's start slots while today is chosen, else the whole day's.
    QStringList startSlots() const;
    // The end slots from the chosen start on.
    QStringList currentHourMinutes() const;

    QDateTime m_nowDate;
    TimeWindowLists m_lists;
    bool m_today = true;
    int m_selectHourMinuteIndex = 0;
    // The day row the picker opens on: 1 when today has no slot left.
    int m_firstDayRow = 0;
    QString m_selectedTimeString;
};

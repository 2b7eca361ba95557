#pragma once
// The lists of the time-window picker, built from one moment: the days of the next twelve calendar months from
// today (years change after December; February has 29 days in a year divisible by 4), the half-hour slots of a
// whole day (starts 00:00 to 23:00, ends 00:30 to 23:30) and today's slots from half past the current hour.
#include <QDateTime>
#include <QStringList>

class TimeWindowLists
{
public:
    // Built in the Gregorian calendar on the device's time zone.
    explicit TimeWindowLists(const QDateTime &now = {});

    // yyyy-MM-dd texts; the first is today.
    QStringList days;
    // 47 start slots and the 47 end slots 30 minutes after each.
    QStringList startSlots;
    QStringList endSlots;
    // 2 x the current hour + 1: the slot at half past the current hour.
    int nowIndex = 0;
    // The whole-day slots from nowIndex on; empty from 23:00 on.
    QStringList todayStartSlots;
    QStringList todayEndSlots;

    // "day start--end".
    static QString window(const QString &day, const QString &start, const QString &end);
};

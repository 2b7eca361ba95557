#pragma once
// The texts the consultation screens make of a consultation's values.
#include <QString>

class MyConsultListModel;

// A "yyyy-MM-dd HH:mm:ss" time without its seconds; a shorter text (under three characters) as it came.
QString consultTimeText(const QString &time);
// The consultation list's goods line: "name    20.00吨    3.50立方".
QString consultListGoodsText(const MyConsultListModel &consult);
// The thread summary's goods line: "name 3.50立方 20.00吨".
QString consultSummaryGoodsText(const MyConsultListModel &consult);

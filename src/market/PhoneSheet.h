#pragma once
// The call button of the market's detail screens: the phone field is split into numbers; one is dialled at
// once, two or more are offered in an action sheet ("电话1:…", …, "取消"); an empty field dials nothing.
#include <QString>

void callPhoneNumbers(const QString &phoneField);

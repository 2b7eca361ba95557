#pragma once
// The words the region pickers and the filter panels share: the four notifications a picker posts to the
// default centre (no sender), their userInfo keys, and the titles that set a picker's mode.
#include <QString>
#include <QStringList>

namespace picker {

// A region choice in a chain titled "起点", "终点", or any other title ("选择地区").
inline const QString kSelectedStartAddress = QStringLiteral("SelectedStartAddress");
inline const QString kSelectedEndAddress = QStringLiteral("SelectedEndAddress");
inline const QString kSelectedAddress = QStringLiteral("SelectedAddress");
// A row of a single-choice list.
inline const QString kOtherString = QStringLiteral("otherString");

// userInfo of the region notifications: the choice's parts joined by "," ("省", "省,市" or "省,市,县").
inline const QString kSelectedStringKey = QStringLiteral("selectedString");
// userInfo of "otherString": the list's title, the tapped row's text and its wire value.
inline const QString kTitleKey = QStringLiteral("title");
inline const QString kOtherStringKey = QStringLiteral("otherString");
inline const QString kParamStringKey = QStringLiteral("paramString");

inline const QString kStartTitle = QStringLiteral("起点");
inline const QString kEndTitle = QStringLiteral("终点");
// The chain whose regions come from the service.
inline const QString kServiceRegionTitle = QStringLiteral("选择地区");
inline const QString kTransportTitle = QStringLiteral("运输类型");
// The list value that stands for no choice.
inline const QString kAllValue = QStringLiteral("全部");

// A current choice cut into its parts at every ","; no parts when there is no choice.
QStringList choiceParts(const QString &choice);

// Posts a region choice under the name its chain's title gives.
void postRegionChoice(const QString &title, const QString &selectedString);

} // namespace picker

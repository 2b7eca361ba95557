#pragma once
// Shipped images on image views by name, the certification icons of company rows, and whole numbers read
// from reply texts the way the rows read them.
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace kit {
class ImageView;
}

// Shows the shipped image `name` on `view`; the view keeps the name (property "imageName").
void setNamedImage(kit::ImageView *view, const QString &name);

// The icon names of a `cert` array, in its order: company_auto -> identity, cash_insure -> driver_bao,
// cash_online -> car_fu; other entries (and elements that are no dictionary) give no icon.
QStringList certIconNames(const QVariantList &cert);

// The whole number at the start of a reply text after blanks ("12", "12.7" -> 12); 0 when there is none.
long integerValue(const QString &text);

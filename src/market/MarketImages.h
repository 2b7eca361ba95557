#pragma once
// Shipped images on image views by name, star ratings, the certification icons of company rows, and whole numbers read
// from reply texts the way the rows read them.
#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

class QWidget;

namespace kit {
class ImageView;
}

// Shows the shipped image `name` on `view`; the view keeps the name (property "imageName").
void setNamedImage(kit::ImageView *view, const QString &name);

// Draws a rating of `halfSteps` half stars on `stars` (full stars first, then one half star when the count is
// odd, the rest empty) and returns the count shown: counts outside 0 to twice the star count show as the
// nearest end of the scale.
int showStarRating(const QList<kit::ImageView *> &stars, int halfSteps);

// The icon names of a `cert` array, in its order: company_auto -> identity, cash_insure -> driver_bao,
// cash_online -> car_fu; other entries (and elements that are no dictionary) give no icon.
QStringList certIconNames(const QVariantList &cert);

// A row of shipped images (e.g. the certification icons of a row): `icons` are replaced by one image view per
// name, children of `parent`, icon i of n at `frameOf(i, n)`. Returns the names shown, in order.
void showNamedIcons(QList<QPointer<kit::ImageView>> &icons, QWidget *parent, const QStringList &names,
                    const std::function<QRect(int i, int n)> &frameOf);
QStringList namesOfIcons(const QList<QPointer<kit::ImageView>> &icons);

// The whole number at the start of a reply text after blanks ("12", "12.7" -> 12); 0 when there is none.
long integerValue(const QString &text);

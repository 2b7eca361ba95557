/*
 * Puts shipped images on kit::ImageView by name and remembers the name on the view, so rows can
 * rebuild icon strips, report what they show and draw star ratings. Also holds the `cert`-to-icon
 * mapping and the leading-integer parser used by row models.
 */
#include "market/MarketImages.h"

#include "kit/views/Image.h"
#include "kit/views/ImageView.h"

#include <QRegularExpression>
#include <QVariantMap>

#include <algorithm>

void setNamedImage(kit::ImageView *view, const QString &name)
{
    // The pixmap is made at the view's current size, so the view must be sized first.
    view->setImage(kit::pixmapNamed(name, view->size()).toImage());
    view->setProperty("imageName", name);
}

void showNamedIcons(QList<QPointer<kit::ImageView>> &icons, QWidget *parent, const QStringList &names,
                    const std::function<QRect(int i, int n)> &frameOf)
{
    // Views already destroyed elsewhere are null in their QPointer, and deleting null does
    // nothing.
    qDeleteAll(icons);
    icons.clear();
    const int n = int(names.size());
    for (int i = 0; i < n; ++i) {
        auto *icon = new kit::ImageView(parent);
        icon->setGeometry(frameOf(i, n));
        setNamedImage(icon, names[i]);
        icon->show();
        icons << icon;
    }
}

QStringList namesOfIcons(const QList<QPointer<kit::ImageView>> &icons)
{
    QStringList names;
    for (const QPointer<kit::ImageView> &icon : icons)
        names << icon->property("imageName").toString();
    return names;
}

QStringList certIconNames(const QVariantList &cert)
{
    static const QHash<QString, QString> icons = {{QStringLiteral("company_auto"), QStringLiteral("identity")},
                                                  {QStringLiteral("cash_insure"), QStringLiteral("driver_bao")},
                                                  {QStringLiteral("cash_online"), QStringLiteral("car_fu")}};
    QStringList names;
    for (const QVariant &element : cert) {
        const QString icon = icons.value(element.toMap().value(QStringLiteral("cust_cert_name")).toString());
        if (!icon.isEmpty())
            names << icon;
    }
    return names;
}

long integerValue(const QString &text)
{
    static const QRegularExpression leading(QStringLiteral("\\A\\s*([+-]?\\d+)"));
    const QRegularExpressionMatch match = leading.match(text);
    // "  -5 km" gives -5. A number too large for long makes toLong fail and return 0.
    return match.hasMatch() ? match.captured(1).toLong() : 0;
}

int showStarRating(const QList<kit::ImageView *> &stars, int halfSteps)
{
    // With five stars and 7 half steps, full is 3: stars 0 to 2 get the full image, star 3 gets
    // the half image, and star 4 stays empty.
    const int shown = std::clamp(halfSteps, 0, 2 * int(stars.size()));
    const int full = shown / 2;
    for (int i = 0; i < stars.size(); ++i)
        setNamedImage(stars[i], i < full ? QStringLiteral("home_img_xingy") : QStringLiteral("home_img_xingh"));
    if (shown % 2 == 1)
        setNamedImage(stars[full], QStringLiteral("home_img_xingb"));
    return shown;
}

#include "market/MarketImages.h"

#include "kit/views/Image.h"
#include "kit/views/ImageView.h"

#include <QRegularExpression>
#include <QVariantMap>

void setNamedImage(kit::ImageView *view, const QString &name)
{
    view->setImage(kit::pixmapNamed(name, view->size()).toImage());
    view->setProperty("imageName", name);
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
    return match.hasMatch() ? match.captured(1).toLong() : 0;
}

/*
 * NotificationBanner is a styled push button placed over the top of the window and deleted after
 * kShownMs or on its first click, whichever comes first. The timer is bound to the banner, so
 * deleting it on a click cancels the timeout.
 */
#include "kit/views/NotificationBanner.h"

#include <QTimer>
#include <QVariantMap>

namespace kit {

NotificationBanner::NotificationBanner(const QString &text, QWidget *window, std::function<void()> tapped)
    : QPushButton(window)
{
    setObjectName(QStringLiteral("notificationBanner"));
    // Each & is doubled so the button shows it literally.
    setText(QString(text).replace(QLatin1Char('&'), QLatin1String("&&"))); // no mnemonics from service text
    setStyleSheet(QStringLiteral("QPushButton { background: rgba(40, 40, 40, 230); color: white; border-radius: 8px;"
                                 " padding: 10px; text-align: left; }"));
    constexpr int margin = 8;
    // The width is taken once from the window and does not follow later resizes.
    setGeometry(margin, margin, window->width() - 2 * margin, sizeHint().height());
    connect(this, &QPushButton::clicked, this, [this, tapped = std::move(tapped)] {
        hide();
        // Deletion is deferred, so the handler below runs while the banner still exists.
        deleteLater();
        if (tapped)
            tapped();
    });
    QTimer::singleShot(kShownMs, this, &QObject::deleteLater);
    raise();
    show();
}

QString NotificationBanner::alertText(const QVariantMap &payload)
{
    // aps.alert may be text or a map holding "body"; a missing alert gives an empty string.
    const QVariant alert = payload.value(QStringLiteral("aps")).toMap().value(QStringLiteral("alert"));
    if (alert.typeId() == QMetaType::QVariantMap)
        return alert.toMap().value(QStringLiteral("body")).toString();
    return alert.toString();
}

} // namespace kit

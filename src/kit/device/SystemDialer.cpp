/*
 * Strips the number to its dialable characters and hands a "tel:" URL to the desktop's link
 * handler, returning whether one took it.
 */
#include "kit/device/SystemDialer.h"

#include "kit/core/Log.h"

#include <QDesktopServices>
#include <QUrl>

namespace kit {

bool SystemDialer::dial(const QString &number)
{
    const QString dialled = dialCharactersOnly(number);
    // A number with no dialable characters fails without opening anything.
    if (dialled.isEmpty()) {
        qCInfo(lcDevice) << "nothing to dial in" << number;
        return false;
    }
    const bool handled = QDesktopServices::openUrl(QUrl(QStringLiteral("tel:") + dialled));
    if (!handled)
        qCInfo(lcDevice) << "no handler for tel: links; could not dial" << dialled;
    return handled;
}

} // namespace kit

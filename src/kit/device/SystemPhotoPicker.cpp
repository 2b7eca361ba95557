/*
 * Opens the album grid as a screen and turns the chosen file paths into library photos. If no
 * paths come back, it reports a cancel. The screen is watched through a weak reference and closed
 * when the picker goes.
 */
#include "kit/device/SystemPhotoPicker.h"

#include "kit/device/LibraryPhoto.h"
#include "kit/device/PhotoGridViewController.h"

namespace kit {

// Nobody is left to take the photos: the screen goes.
SystemPhotoPicker::~SystemPhotoPicker()
{
    if (const auto screen = m_screen.lock())
        screen->close();
}

void SystemPhotoPicker::present(QWidget *)
{
    // A second `present` while the screen is still being presented is ignored.
    if (const auto shown = m_screen.lock(); shown && shown->isBeingPresented())
        return;
    m_screen = PhotoGridViewController::presentFor(
        this, {QStringLiteral("相册"), albumFolder(), QStringLiteral("相册里没有照片"), QString(), effectiveLimit()},
        [this](const QStringList &paths) { chosen(paths); });
}

void SystemPhotoPicker::chosen(const QStringList &paths)
{
    // An empty answer means cancel, unlike the camera, which delivers an empty list of shots.
    if (paths.isEmpty()) {
        deliverCancel();
        return;
    }
    QList<LibraryPhoto> photos;
    for (const QString &path : paths)
        photos << LibraryPhoto::fromFile(path);
    deliverPicked(photos);
}

} // namespace kit

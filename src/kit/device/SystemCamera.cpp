/*
 * Stands in for a camera by showing the camera-folder picture grid and turning the chosen files
 * into shots. `present` opens the grid and remembers it weakly. The grid's answer comes back to
 * `chosen`. The destructor closes a grid that is still alive.
 */
#include "kit/device/SystemCamera.h"

#include "kit/core/Log.h"
#include "kit/device/PhotoGridViewController.h"

#include <QImageReader>

namespace kit {

// Nobody is left to take the shot: the screen goes.
SystemCamera::~SystemCamera()
{
    if (const auto screen = m_screen.lock())
        screen->close();
}

void SystemCamera::present(QWidget *)
{
    // A second `present` while the grid is still being presented is ignored; a grid that is alive
    // but no longer presented is replaced.
    if (const auto shown = m_screen.lock(); shown && shown->isBeingPresented())
        return;
    m_screen
        = PhotoGridViewController::presentFor(this,
                                              {QStringLiteral("拍照"), cameraFolder(), QStringLiteral("相机里没有照片"),
                                               QStringLiteral("轻点一张照片即可拍下"), 0},
                                              [this](const QStringList &paths) { chosen(paths); });
}

void SystemCamera::chosen(const QStringList &paths)
{
    QList<CameraShot> shots;
    for (const QString &path : paths) {
        QImageReader reader(path);
        // Applies the file's orientation metadata, so the shot comes out upright.
        reader.setAutoTransform(true);
        const QImage image = reader.read();
        // Unreadable files are logged and skipped, so there may be fewer shots than paths, or
        // none; the list is delivered even when empty.
        if (image.isNull())
            qCInfo(lcDevice) << "camera: not an image:" << path;
        else
            shots.append({image});
    }
    deliverShots(shots);
}

} // namespace kit

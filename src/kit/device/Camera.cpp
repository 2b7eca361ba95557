#include "kit/device/Camera.h"

#include "kit/core/Settings.h"
#include "kit/device/PhotoPicker.h"

namespace kit {

QString Camera::cameraFolder() { return Settings::value("LUMETRA_CAMERA_DIR", PhotoPicker::albumFolder()); }

void Camera::deliverShots(QList<CameraShot> shots)
{
    if (m_maximumCount > 0 && shots.size() > m_maximumCount)
        shots.resize(m_maximumCount);
    // A copy: the completion may let go of this camera.
    const Completion completion = m_completion;
    if (completion)
        completion(shots);
}

} // namespace kit

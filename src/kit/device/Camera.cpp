#include "kit/device/Camera.h"

namespace kit {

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

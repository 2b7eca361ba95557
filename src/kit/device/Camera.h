#pragma once
// The camera: takes up to a maximum count of shots and hands them to its completion (an empty
// list when the user closes it without one). A desktop has no camera: it offers the pictures of a camera
// folder instead.
#include "kit/device/LibraryPhoto.h"

#include <QList>

#include <functional>

class QWidget;

namespace kit {

class Camera
{
public:
    using Completion = std::function<void(const QList<CameraShot> &shots)>;

    virtual ~Camera() = default;
    void setMaximumCount(int count) { m_maximumCount = count; }
    int maximumCount() const { return m_maximumCount; }
    void setCompletion(Completion completion) { m_completion = std::move(completion); }

    virtual void present(QWidget *from) = 0;

    // LUMETRA_CAMERA_DIR, else the album folder.
    static QString cameraFolder();

protected:
    // At most the maximum count is passed on.
    void deliverShots(QList<CameraShot> shots);

private:
    Completion m_completion;
    int m_maximumCount = 1;
};

} // namespace kit

#pragma once
// A desktop has no camera to take shots with: this camera shows the pictures of the camera folder in a
// screen over the app, and a tap on one takes it as the shot.
#include "kit/device/Camera.h"

#include <QObject>

#include <memory>

namespace kit {

class PhotoGridViewController;

class SystemCamera : public QObject, public Camera
{
    Q_OBJECT
public:
    ~SystemCamera() override;
    void present(QWidget *from) override;

private:
    void chosen(const QStringList &paths);

    std::weak_ptr<PhotoGridViewController> m_screen;
};

} // namespace kit

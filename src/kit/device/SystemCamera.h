#pragma once
// A desktop has no camera to take shots with: this camera offers an image file instead, in a file
// dialog opening on the album folder. The chosen images are the shots.
#include "kit/device/Camera.h"

#include <QObject>
#include <QPointer>

class QFileDialog;

namespace kit {

class SystemCamera : public QObject, public Camera
{
    Q_OBJECT
public:
    ~SystemCamera() override;
    void present(QWidget *from) override;

private:
    void chosen(const QStringList &paths);

    QPointer<QFileDialog> m_dialog;
};

} // namespace kit

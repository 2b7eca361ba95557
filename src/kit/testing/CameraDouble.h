#pragma once
// Camera for tests: records its presentations; the test answers with images or closes it.
#include "kit/device/Camera.h"

#include <QImage>

namespace kit {

class CameraDouble : public Camera
{
public:
    void present(QWidget *from) override
    {
        m_presentedFrom = from;
        ++m_presentCount;
    }
    int presentCount() const { return m_presentCount; }
    QWidget *presentedFrom() const { return m_presentedFrom; }

    void answer(const QList<QImage> &images)
    {
        QList<CameraShot> shots;
        for (const QImage &image : images)
            shots.append({image});
        deliverShots(shots);
    }
    void cancel() { deliverShots({}); }

private:
    QWidget *m_presentedFrom = nullptr;
    int m_presentCount = 0;
};

} // namespace kit

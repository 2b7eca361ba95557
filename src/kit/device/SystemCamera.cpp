#include "kit/device/SystemCamera.h"

#include "kit/core/Log.h"
#include "kit/device/PhotoPicker.h"

#include <QFileDialog>
#include <QImageReader>

namespace kit {

SystemCamera::~SystemCamera()
{
    if (m_dialog)
        m_dialog->deleteLater();
}

void SystemCamera::present(QWidget *from)
{
    if (m_dialog)
        return;
    auto *dialog = new QFileDialog(from ? from->window() : nullptr, QStringLiteral("拍照"), PhotoPicker::albumFolder(),
                                   QStringLiteral("Images (*.jpg *.jpeg *.png *.bmp *.gif *.webp)"));
    m_dialog = dialog;
    dialog->setObjectName(QStringLiteral("cameraFileDialog"));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(maximumCount() == 1 ? QFileDialog::ExistingFile : QFileDialog::ExistingFiles);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::finished, this, [this, dialog](int result) {
        m_dialog.clear(); // the dialog deletes itself; the next present() opens a new one
        chosen(result == QDialog::Accepted ? dialog->selectedFiles() : QStringList());
    });
    dialog->open();
}

void SystemCamera::chosen(const QStringList &paths)
{
    QList<CameraShot> shots;
    for (const QString &path : paths) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QImage image = reader.read();
        if (image.isNull())
            qCInfo(lcDevice) << "camera: not an image:" << path;
        else
            shots.append({image});
    }
    deliverShots(shots);
}

} // namespace kit

#pragma once
// The album picker as a screen over the app: the images of the album folder, newest first, as thumbnails
// to tick up to the limit; "完成" answers with them, "取消" cancels.
#include "kit/device/PhotoPicker.h"

#include <QObject>

#include <memory>

namespace kit {

class PhotoGridViewController;

class SystemPhotoPicker : public QObject, public PhotoPicker
{
    Q_OBJECT
public:
    ~SystemPhotoPicker() override;
    void present(QWidget *from) override;

private:
    void chosen(const QStringList &paths);

    std::weak_ptr<PhotoGridViewController> m_screen;
};

} // namespace kit

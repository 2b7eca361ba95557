#pragma once
// The album picker as a dialog over the app's window: the images of the album folder, newest first,
// as thumbnails to tick up to the limit; "完成" answers with them, "取消" cancels.
#include "kit/device/PhotoPicker.h"

#include <QObject>
#include <QPointer>

class QDialog;
class QListWidget;
class QPushButton;

namespace kit {

class SystemPhotoPicker : public QObject, public PhotoPicker
{
    Q_OBJECT
public:
    ~SystemPhotoPicker() override;
    void present(QWidget *from) override;

    // The album's image files, newest first.
    static QStringList albumImages(const QString &folder);

private:
    void fill(QListWidget *list);
    void keepWithinLimit(QListWidget *list, QPushButton *done);
    void finish(QListWidget *list);

    QPointer<QDialog> m_dialog;
};

} // namespace kit

#pragma once
// The one-photo upload screen: an invisible screen over its opener that offers camera or album in an
// action sheet, hands the chosen photo to its opener, uploads it at once as a multipart form and removes
// itself. Its opener adds it as a child and lays its view over the opener's own view.
#include "common/BaseViewController.h"
#include "common/PhotoEncoding.h"
#include "common/ReloadDelegate.h"
#include "kit/device/PhotoPicker.h"

#include <QImage>
#include <QList>
#include <QVariantMap>

#include <functional>
#include <memory>

class MultipartFormData;

namespace kit {
class Camera;
}

// One photo to upload: a camera shot carries its image; an album photo its full image, its
// aspect-ratio thumbnail and the size in bytes of its stored file.
struct UploadAsset
{
    // Album photos whose stored file is larger go as their thumbnail.
    static constexpr qint64 kFullImageLimit = 2000000;

    bool fromCamera = false;
    QImage image;
    QImage aspectRatioThumbnail;
    qint64 fileSize = 0;

    // The image that goes into the form.
    QImage uploadImage() const;
    // The album photo as the form needs it; the full image is read only when it is the one sent.
    static UploadAsset fromLibraryPhoto(const kit::LibraryPhoto &photo);
};

class UploadListViewController : public BaseViewController, public kit::PhotoPickerDelegate
{
    Q_OBJECT
public:
    QString titleString;
    QString urlString;
    QVariantMap params;
    std::function<void(const QImage &)> DoneBlock;
    std::function<void()> successBlock;
    std::function<void()> failBlock;
    // Stored for the opener; the screen never calls it.
    std::weak_ptr<ReloadDelegate> delegate;
    QList<UploadAsset> assets;
    // Encodes the photo for the form (the platform's encoder unless replaced).
    ImageWriter imageWriter = writeImage;

    void openCamera();
    void openLocalPhoto();
    // Sends the form with one file part per item.
    void uploadWithAssets(const QList<UploadAsset> &items);
    // Appends `image` to the form as the part "file".
    void imageToData(const QImage &image, MultipartFormData &formData) const;
    // Writes `image` (PNG, else JPEG) into the documents folder under the file name of `name`; the full
    // path, or "" when it could not be written.
    QString saveImage(const QImage &image, const QString &name) const;
    static QString documentFolderPath();

    void photoPickerDidFinishPicking(kit::PhotoPicker &picker, const QList<kit::LibraryPhoto> &photos) override;
    void photoPickerDidCancel(kit::PhotoPicker &picker) override;

    // True once the screen's view has left its opener's view.
    bool isFinished() const { return m_finished; }

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void presentSourceSheet();
    // What the camera and the album hand back; an empty list means nothing was taken.
    void cameraDidFinish(const QList<kit::CameraShot> &shots);
    void albumDidFinish(const QList<UploadAsset> &photos);
    // Hands the first photo's preview to the opener, keeps the photos and uploads them.
    void takePhotos(const QList<UploadAsset> &photos, const QImage &preview);
    void finishUpload(bool succeeded);
    // Takes the invisible view off the opener, which then gets its touches back.
    void removeView();

    bool m_finished = false;
    // Kept while they are open: they answer into this screen.
    std::shared_ptr<kit::Camera> m_camera;
    std::shared_ptr<kit::PhotoPicker> m_picker;
};

#pragma once
// The album picker: opens on the album folder, lets the user choose up to a maximum count of
// photos, and answers its delegate with the chosen ones (or that the user cancelled).
#include "kit/core/WeakDelegate.h"
#include "kit/device/LibraryPhoto.h"

#include <QList>

class QWidget;

namespace kit {

class PhotoPicker;

class PhotoPickerDelegate
{
public:
    virtual ~PhotoPickerDelegate() = default;
    virtual void photoPickerDidFinishPicking(PhotoPicker &picker, const QList<LibraryPhoto> &photos) = 0;
    virtual void photoPickerDidCancel(PhotoPicker &picker) { Q_UNUSED(picker) }
};

class PhotoPicker
{
public:
    static constexpr int kOwnLimit = 9;

    virtual ~PhotoPicker() = default;
    void setDelegate(std::weak_ptr<PhotoPickerDelegate> delegate) { m_delegate.set(std::move(delegate)); }
    // 0 or less leaves the picker's own limit.
    void setMaximumCount(int count) { m_maximumCount = count; }
    int maximumCount() const { return m_maximumCount; }
    int effectiveLimit() const { return m_maximumCount > 0 ? m_maximumCount : kOwnLimit; }

    virtual void present(QWidget *from) = 0;

    // LUMETRA_ALBUM_DIR, else the user's Pictures folder.
    static QString albumFolder();

protected:
    // At most the limit is passed on; nothing of this object is touched after the delegate's call.
    void deliverPicked(QList<LibraryPhoto> photos);
    void deliverCancel();

private:
    WeakDelegate<PhotoPickerDelegate> m_delegate;
    int m_maximumCount = 0;
};

} // namespace kit

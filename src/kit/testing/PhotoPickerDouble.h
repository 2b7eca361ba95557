#pragma once
// PhotoPicker for tests: records its presentations; the test answers with photos or cancels.
#include "kit/device/PhotoPicker.h"

namespace kit {

class PhotoPickerDouble : public PhotoPicker
{
public:
    void present(QWidget *from) override
    {
        m_presentedFrom = from;
        ++m_presentCount;
    }
    int presentCount() const { return m_presentCount; }
    QWidget *presentedFrom() const { return m_presentedFrom; }

    void answer(const QList<LibraryPhoto> &photos) { deliverPicked(photos); }
    void cancel() { deliverCancel(); }

private:
    QWidget *m_presentedFrom = nullptr;
    int m_presentCount = 0;
};

} // namespace kit

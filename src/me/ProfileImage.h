#pragma once
// The avatar and the vehicle-head photo of the profile copy, shown in an image view.
#include <QImage>
#include <QString>

namespace kit {
class ImageView;
}

// Loads `url` into `view` over `placeholder`; a profile without the photo (no URL stored) shows the
// placeholder without asking the loader.
void setImageOrPlaceholder(kit::ImageView *view, const QString &url, const QImage &placeholder);

#pragma once
// Dials through the desktop's handler of "tel:" links.
#include "kit/device/Dialer.h"

namespace kit {

class SystemDialer : public Dialer
{
public:
    bool dial(const QString &number) override;
};

} // namespace kit

#pragma once
// Dialer for tests: records what would have been dialled.
#include "kit/device/Dialer.h"

#include <QStringList>

namespace kit {

class DialerDouble : public Dialer
{
public:
    bool dial(const QString &number) override
    {
        const QString dialled = dialCharactersOnly(number);
        if (dialled.isEmpty())
            return false;
        m_dialled.append(dialled);
        return true;
    }
    QStringList dialledNumbers() const { return m_dialled; }

private:
    QStringList m_dialled;
};

} // namespace kit

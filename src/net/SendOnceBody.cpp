/*
 * Serves a fixed byte array as a read-only device whose reset() succeeds only when the rewind
 * callback allows it.
 */
#include "net/SendOnceBody.h"

#include <cstring>

SendOnceBody::SendOnceBody(const QByteArray &data) : m_data(data) { open(QIODevice::ReadOnly); }

// With no callback, or one answering false, the rewind fails and the position stays where it was.
bool SendOnceBody::reset() { return m_rewindAllowed && m_rewindAllowed() && QIODevice::reset(); }

qint64 SendOnceBody::readData(char *data, qint64 maxSize)
{
    const qint64 count = qMin(maxSize, m_data.size() - pos());
    if (count <= 0)
        return 0;
    std::memcpy(data, m_data.constData() + pos(), size_t(count));
    return count;
}

qint64 SendOnceBody::writeData(const char *, qint64) { return -1; }

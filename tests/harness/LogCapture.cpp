#include "harness/LogCapture.h"

#include <algorithm>

namespace harness {

LogCapture::LogCapture(QStringList secrets) : m_secrets(std::move(secrets))
{
    s_current = this;
    m_previous = qInstallMessageHandler(&LogCapture::handle);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
    s_current = nullptr;
}

bool LogCapture::contains(const QString &text) const
{
    return std::any_of(m_lines.cbegin(), m_lines.cend(), [&](const QString &line) { return line.contains(text); });
}

QStringList LogCapture::secretsSeen() const
{
    QStringList seen;
    for (const QString &line : m_lines)
        for (const QString &secret : m_secrets)
            if (line.contains(secret))
                seen << line;
    return seen;
}

void LogCapture::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (s_current && !QByteArray(context.category).startsWith("lumetra.standin"))
        s_current->m_lines << message;
    if (s_current && s_current->m_previous)
        s_current->m_previous(type, context, message);
}

} // namespace harness

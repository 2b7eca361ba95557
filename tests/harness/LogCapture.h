#pragma once
// Collects the app's log lines (the stand-in's own left out) while it lives, to check that no secret
// is in them: the texts it is given, and positions (those given and every fix the location doubles handed out)
// at more than two decimals. Make it in initTestCase, after the test runner has installed its message handler.
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace harness {

class LogCapture
{
public:
    // `secrets`: the passwords and codes the tests type.
    explicit LogCapture(QStringList secrets);
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    void addSecret(const QString &secret) { m_secrets << secret; }
    void addPosition(double latitude, double longitude);
    bool contains(const QString &text) const;
    const QStringList &lines() const { return m_lines; }
    // The lines that gave a secret away.
    QStringList secretsSeen() const;
    // Forgets the lines collected so far (checked at the end of each test, so that each is read once).
    void clear() { m_lines.clear(); }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);

    static inline LogCapture *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    QStringList m_secrets;
    QList<double> m_coordinates;
    QStringList m_lines;
};

} // namespace harness

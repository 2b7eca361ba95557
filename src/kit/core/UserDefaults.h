#pragma once
// The app's small persistent key-value store, kept as an INI file in the app config location.
#include <QVariant>

#include <memory>

class QSettings;

namespace kit {

class UserDefaults
{
public:
    static UserDefaults &standard();
    // Drops the shared instance so the next standard() reads the file anew (tests and restarts).
    static void resetStandard();

    explicit UserDefaults(const QString &filePath);
    ~UserDefaults();

    QVariant objectForKey(const QString &key) const;
    QString stringForKey(const QString &key) const;
    // The INI file keeps only text, so numbers and flags are converted on read.
    qint64 integerForKey(const QString &key) const;
    double doubleForKey(const QString &key) const;
    bool boolForKey(const QString &key) const;
    bool hasKey(const QString &key) const;

    // Stores `value`; no value (an invalid QVariant or JSON null) removes the key instead. An empty
    // text is stored as the empty text.
    void setObject(const QVariant &value, const QString &key);
    void setInteger(qint64 value, const QString &key);
    void setBool(bool value, const QString &key);
    void removeObjectForKey(const QString &key);
    // Writes pending changes to the file at once.
    void synchronize();

    QString filePath() const;

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace kit

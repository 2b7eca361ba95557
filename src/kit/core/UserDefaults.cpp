/*
 * A persistent key-value store over a QSettings INI file. standard() creates one shared instance
 * on first use, and resetStandard() writes it out and drops it. The typed readers convert whatever
 * the file hands back, which after a reload is text, so numbers and flags are read from text as
 * well as from their own types. setObject turns an absent value into a removal, and the file is
 * made owner-only before QSettings opens it.
 */
#include "kit/core/UserDefaults.h"

#include "kit/core/FileLocations.h"
#include "kit/core/Log.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace kit {
namespace {

std::unique_ptr<UserDefaults> &sharedInstance()
{
    // A function-local static: it starts empty and holds the instance until resetStandard() or
    // exit.
    static std::unique_ptr<UserDefaults> instance;
    return instance;
}

QString standardFilePath()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // Makes sure the config directory exists before the INI file is opened inside it.
    QDir().mkpath(dir);
    return dir + QStringLiteral("/defaults.ini");
}

// No value at all, or JSON null. An empty text or list is a value and is stored.
bool isAbsent(const QVariant &value) { return !value.isValid() || value.isNull(); }

// The file holds the password verifier and the profile: only its owner may read it.
std::unique_ptr<QSettings> ownerOnlySettings(const QString &filePath)
{
    // Runs before QSettings opens the file; a failure only logs, and the store still opens.
    if (!makeOwnerOnlyFile(filePath))
        qCWarning(lcKit) << "user defaults could not be made private to their owner:" << filePath;
    return std::make_unique<QSettings>(filePath, QSettings::IniFormat);
}

} // namespace

UserDefaults &UserDefaults::standard()
{
    auto &instance = sharedInstance();
    // Only the first call builds from the standard path; later calls return the same object.
    if (!instance)
        instance = std::make_unique<UserDefaults>(standardFilePath());
    return *instance;
}

void UserDefaults::resetStandard()
{
    auto &instance = sharedInstance();
    // Pending writes go to the file before the instance is dropped, so values set since the last
    // sync are kept.
    if (instance)
        instance->synchronize();
    instance.reset();
}

UserDefaults::UserDefaults(const QString &filePath) : m_settings(ownerOnlySettings(filePath))
{
    // An unreadable file is logged, but the store stays usable and starts empty.
    if (m_settings->status() != QSettings::NoError)
        qCWarning(lcKit) << "user defaults could not be read, starting empty:" << filePath;
}

UserDefaults::~UserDefaults() = default;

QVariant UserDefaults::objectForKey(const QString &key) const { return m_settings->value(key); }

QString UserDefaults::stringForKey(const QString &key) const
{
    const QVariant value = objectForKey(key);
    // A value that cannot become text reads as the empty string.
    return value.canConvert<QString>() ? value.toString() : QString();
}

qint64 UserDefaults::integerForKey(const QString &key) const
{
    const QVariant value = objectForKey(key);
    // A bool still held in memory, before any reload, gives 1 or 0 directly.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? 1 : 0;
    const QString text = value.toString().trimmed();
    // After a reload a flag arrives as the text "true"; "false" fails both number parses below and
    // gives 0.
    if (text == QLatin1String("true"))
        return 1;
    bool ok = false;
    // "42" gives 42, while "3.9" fails here and gives 3 through the double cast. A missing key
    // becomes empty text and gives 0.
    const qint64 whole = text.toLongLong(&ok);
    if (ok)
        return whole;
    const double real = text.toDouble(&ok);
    return ok ? static_cast<qint64>(real) : 0;
}

double UserDefaults::doubleForKey(const QString &key) const
{
    bool ok = false;
    // Missing or non-numeric text gives 0.0.
    const double value = objectForKey(key).toString().trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

bool UserDefaults::boolForKey(const QString &key) const
{
    // " YES " and "True" read as true; other text falls back to the integer rules, so "2" is true
    // and "no" is false.
    const QString text = objectForKey(key).toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("yes"))
        return true;
    return integerForKey(key) != 0;
}

bool UserDefaults::hasKey(const QString &key) const { return m_settings->contains(key); }

void UserDefaults::setObject(const QVariant &value, const QString &key)
{
    // After an invalid or null value, hasKey reports false for the key.
    if (isAbsent(value))
        m_settings->remove(key);
    else
        m_settings->setValue(key, value);
}

void UserDefaults::setInteger(qint64 value, const QString &key) { m_settings->setValue(key, value); }
void UserDefaults::setBool(bool value, const QString &key) { m_settings->setValue(key, value); }
void UserDefaults::removeObjectForKey(const QString &key) { m_settings->remove(key); }

void UserDefaults::synchronize()
{
    // sync() writes the file and rereads it; the status is checked only after that.
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError)
        qCWarning(lcKit) << "user defaults could not be written:" << m_settings->fileName();
}

QString UserDefaults::filePath() const { return m_settings->fileName(); }

} // namespace kit

#include "kit/device/SystemAddressBook.h"

#include "kit/controllers/AlertController.h"
#include "kit/controllers/AlertSlot.h"
#include "kit/core/Log.h"
#include "kit/device/Device.h"
#include "kit/device/VCard.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace kit {
namespace {

const QString kAccessKey = QStringLiteral("contacts/access");

} // namespace

SystemAddressBook::SystemAddressBook() = default;

SystemAddressBook::~SystemAddressBook()
{
    // A question nobody can answer any more leaves the screen, or never comes up: what waited for it hears a refusal.
    if (const auto question = m_question.lock())
        withdrawAlert(*question);
}

QString SystemAddressBook::filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/contacts.vcf");
}

AddressBookAccess SystemAddressBook::accessStatus() const
{
    const int stored = Device::storedValue(kAccessKey).toInt();
    if (stored < int(AddressBookAccess::NotDetermined) || stored > int(AddressBookAccess::Authorized))
        return AddressBookAccess::NotDetermined;
    return AddressBookAccess(stored);
}

void SystemAddressBook::requestAccess(AccessCompletion completion)
{
    if (accessStatus() != AddressBookAccess::NotDetermined) {
        answerOnWorkerThread(completion, accessStatus() == AddressBookAccess::Authorized);
        return;
    }
    m_waiting.append(std::move(completion));
    if (!m_question.expired())
        return;
    // The phone's own question: an alert over the app's screen, as every other alert.
    const auto question = AlertController::alertControllerWithTitle(
        QString(), QStringLiteral("“%1”想访问您的通讯录").arg(QApplication::applicationDisplayName()),
        AlertController::Style::Alert);
    question->setObjectName(QStringLiteral("addressBookAccessQuestion"));
    const QPointer<SystemAddressBook> book(this);
    question->addAction({QStringLiteral("不允许"), AlertAction::Style::Cancel, [book] {
                             if (book)
                                 book->decide(false);
                         }});
    question->addAction({QStringLiteral("好"), AlertAction::Style::Default, [book] {
                             if (book)
                                 book->decide(true);
                         }});
    m_question = question;
    // Nowhere to ask, or its screen closed before it came up: refused this time, asked again next time.
    question->show(false, [book] {
        if (book)
            book->answerWaiting(false);
    });
}

void SystemAddressBook::decide(bool granted)
{
    Device::storeValue(kAccessKey, int(granted ? AddressBookAccess::Authorized : AddressBookAccess::Denied));
    answerWaiting(granted);
}

void SystemAddressBook::answerWaiting(bool granted)
{
    const QList<AccessCompletion> waiting = std::exchange(m_waiting, {});
    for (const AccessCompletion &completion : waiting)
        answerOnWorkerThread(completion, granted);
}

QList<Person> SystemAddressBook::allPeople() const
{
    if (accessStatus() != AddressBookAccess::Authorized)
        return {};
    const_cast<SystemAddressBook *>(this)->load();
    return m_people;
}

bool SystemAddressBook::addPerson(const Person &person)
{
    if (accessStatus() != AddressBookAccess::Authorized)
        return false;
    load();
    m_people.append(person);
    return true;
}

bool SystemAddressBook::save()
{
    if (accessStatus() != AddressBookAccess::Authorized)
        return false;
    load();
    QDir().mkpath(QFileInfo(filePath()).absolutePath());
    QSaveFile file(filePath());
    if (!file.open(QIODevice::WriteOnly) || file.write(VCard::write(m_people)) < 0 || !file.commit()) {
        qCWarning(lcDevice) << "could not save the address book:" << file.errorString();
        return false;
    }
    return true;
}

void SystemAddressBook::revert()
{
    // Read again from the file on next use.
    m_loaded = false;
    m_people.clear();
}

// Read once, on first use; later changes of the file by others are not looked for.
void SystemAddressBook::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    QFile file(filePath());
    if (file.open(QIODevice::ReadOnly))
        m_people = VCard::read(file.readAll());
}

} // namespace kit

#include "kit/device/SystemAddressBook.h"

#include "kit/core/Log.h"
#include "kit/device/Application.h"
#include "kit/device/Device.h"
#include "kit/device/VCard.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>

namespace kit {
namespace {

const QString kAccessKey = QStringLiteral("contacts/access");

} // namespace

SystemAddressBook::SystemAddressBook() = default;

SystemAddressBook::~SystemAddressBook()
{
    if (m_question)
        m_question->deleteLater();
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
    if (m_question)
        return;
    m_question = new QMessageBox(QMessageBox::Question, QString(),
                                 QStringLiteral("“%1”想访问您的通讯录").arg(QApplication::applicationDisplayName()),
                                 QMessageBox::NoButton, Device::application()->mainWindow());
    m_question->setObjectName(QStringLiteral("addressBookAccessQuestion"));
    m_question->addButton(QStringLiteral("不允许"), QMessageBox::RejectRole);
    QPushButton *allow = m_question->addButton(QStringLiteral("好"), QMessageBox::AcceptRole);
    m_question->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_question, &QMessageBox::finished, this, [this, allow] { decide(m_question->clickedButton() == allow); });
    m_question->open();
}

void SystemAddressBook::decide(bool granted)
{
    Device::storeValue(kAccessKey, int(granted ? AddressBookAccess::Authorized : AddressBookAccess::Denied));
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

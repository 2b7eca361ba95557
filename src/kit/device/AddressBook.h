#pragma once
// The device's address book: access status and request, all contacts, and adding a contact.
// Like the platform's, the answer to an access request arrives on a worker thread: callers marshal
// it to the main thread (for example with QMetaObject::invokeMethod on a context object).
#include <QList>
#include <QString>

#include <functional>

namespace kit {

struct PhoneNumber
{
    QString label;
    QString number;
};

struct Person
{
    QString firstName;
    QString lastName;
    QList<PhoneNumber> phones;
};

enum class AddressBookAccess { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

class AddressBook
{
public:
    static inline const QString MobileLabel = QStringLiteral("mobile");
    using AccessCompletion = std::function<void(bool granted)>;

    virtual ~AddressBook() = default;

    virtual AddressBookAccess accessStatus() const = 0;
    // The first time the user is asked; later the stored decision answers at once. Either way the
    // completion runs on a worker thread.
    virtual void requestAccess(AccessCompletion completion) = 0;

    // Empty without access.
    virtual QList<Person> allPeople() const = 0;
    int personCount() const { return int(allPeople().size()); }
    // Contacts whose first name is exactly `firstName` (no trimming, no other name field).
    QList<Person> peopleWithFirstName(const QString &firstName) const;
    // Adds to the book in memory; save() writes it. Both false without access.
    virtual bool addPerson(const Person &person) = 0;
    virtual bool save() = 0;
    // Drops what was added since the last save, e.g. after a save that failed.
    virtual void revert() = 0;

protected:
    static void answerOnWorkerThread(const AccessCompletion &completion, bool granted);
};

} // namespace kit

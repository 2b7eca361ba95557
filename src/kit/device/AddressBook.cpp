/*
 * Helpers shared by every address book: a first-name filter over allPeople(), and the delivery of
 * access answers on a pool thread.
 */
#include "kit/device/AddressBook.h"

#include <QThreadPool>

namespace kit {

QList<Person> AddressBook::peopleWithFirstName(const QString &firstName) const
{
    QList<Person> found;
    const QList<Person> people = allPeople();
    for (const Person &person : people) {
        if (person.firstName == firstName)
            found.append(person);
    }
    return found;
}

void AddressBook::answerOnWorkerThread(const AccessCompletion &completion, bool granted)
{
    // A null completion queues nothing.
    if (!completion)
        return;
    // The completion and answer are captured by value for the pool task.
    QThreadPool::globalInstance()->start([completion, granted] { completion(granted); });
}

} // namespace kit

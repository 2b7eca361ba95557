#pragma once
// AddressBook for tests: contacts in memory; the test sets the access state and the user's answer.
// Access answers come on a worker thread, as the real ones do.
#include "kit/device/AddressBook.h"

namespace kit {

class AddressBookDouble : public AddressBook
{
public:
    AddressBookAccess accessStatus() const override { return m_access; }
    void requestAccess(AccessCompletion completion) override;
    QList<Person> allPeople() const override
    {
        return m_access == AddressBookAccess::Authorized ? m_people : QList<Person>();
    }
    bool addPerson(const Person &person) override;
    bool save() override;
    void revert() override { m_people = m_saved; }

    void setAccessStatus(AddressBookAccess access) { m_access = access; }
    // What a not-determined status becomes when the user is asked.
    void setAnswerToRequest(bool granted) { m_answer = granted; }
    void setPeople(const QList<Person> &people) { m_people = m_saved = people; }
    // Makes every save fail (a full disk), as it would with access.
    void setSaveFails(bool fails) { m_saveFails = fails; }
    // The contacts as last saved.
    QList<Person> savedPeople() const { return m_saved; }
    int requestCount() const { return m_requests; }
    int saveCount() const { return m_saves; }

private:
    AddressBookAccess m_access = AddressBookAccess::NotDetermined;
    bool m_answer = true;
    QList<Person> m_people;
    QList<Person> m_saved;
    bool m_saveFails = false;
    int m_requests = 0;
    int m_saves = 0;
};

} // namespace kit

/*
 * Keeps contacts in memory behind an access state: adding and reading need authorization, save
 * copies the working list to the saved one, revert restores it.
 */
#include "kit/testing/AddressBookDouble.h"

namespace kit {

void AddressBookDouble::requestAccess(AccessCompletion completion)
{
    ++m_requests;
    // Only a not-determined state takes the test's answer; a decided one stays.
    if (m_access == AddressBookAccess::NotDetermined)
        m_access = m_answer ? AddressBookAccess::Authorized : AddressBookAccess::Denied;
    answerOnWorkerThread(completion, m_access == AddressBookAccess::Authorized);
}

bool AddressBookDouble::addPerson(const Person &person)
{
    if (m_access != AddressBookAccess::Authorized)
        return false;
    m_people.append(person);
    return true;
}

bool AddressBookDouble::save()
{
    ++m_saves;
    if (m_access != AddressBookAccess::Authorized || m_saveFails)
        return false;
    m_saved = m_people;
    return true;
}

} // namespace kit

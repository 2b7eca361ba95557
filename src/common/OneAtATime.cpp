#include "common/OneAtATime.h"

#include <QPushButton>

bool OneAtATime::begin(QPushButton *button)
{
    if (m_sending)
        return false;
    if (m_button && m_button != button)
        m_button->setEnabled(true);
    m_button = button;
    if (m_button)
        m_button->setEnabled(false);
    return true;
}

void OneAtATime::done()
{
    m_sending = false;
    if (m_button)
        m_button->setEnabled(true);
    m_button.clear();
}

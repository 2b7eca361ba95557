#pragma once
// A data source or delegate held either weakly (a shared screen: calls stop once it is gone) or
// as a plain pointer (an owner that outlives the view, such as the widget that contains it).
#include <memory>

namespace kit {

template<class T>
class DelegateRef
{
public:
    void set(T *owner)
    {
        m_plain = owner;
        m_weak.reset();
    }
    void set(std::weak_ptr<T> shared)
    {
        m_plain = nullptr;
        m_weak = std::move(shared);
    }
    // Null once a weakly held delegate is gone; holding the result keeps it alive for a call.
    std::shared_ptr<T> lock() const
    {
        if (m_plain)
            return std::shared_ptr<T>(std::shared_ptr<T>(), m_plain); // does not own
        return m_weak.lock();
    }

private:
    T *m_plain = nullptr;
    std::weak_ptr<T> m_weak;
};

} // namespace kit

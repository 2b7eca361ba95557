#pragma once
// A delegate held weakly, as the platform holds its delegates: a call is skipped once the
// delegate is gone, so no callback ever reaches a destroyed object.
#include <memory>
#include <utility>

namespace kit {

template<class Delegate>
class WeakDelegate
{
public:
    void set(std::weak_ptr<Delegate> delegate) { m_delegate = std::move(delegate); }
    std::shared_ptr<Delegate> lock() const { return m_delegate.lock(); }

    // Runs `call` with the delegate while it lives; the strong reference keeps it alive for the call.
    template<class Call>
    void call(Call &&call) const
    {
        if (const std::shared_ptr<Delegate> delegate = m_delegate.lock())
            std::forward<Call>(call)(*delegate);
    }

private:
    std::weak_ptr<Delegate> m_delegate;
};

} // namespace kit

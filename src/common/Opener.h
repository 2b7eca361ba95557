#pragma once
// A typed way to open a screen of another feature: declared in common (common/Openers.h) with the
// arguments the screen takes, its maker registered by the feature that owns the screen. The caller gets the
// screen set up and pushes or presents it; a wrong argument does not compile.
#include <functional>
#include <memory>

namespace kit {
class ViewController;
}

void logUnregisteredOpener(const char *name);

template<class... Args>
class Opener
{
public:
    using Maker = std::function<std::shared_ptr<kit::ViewController>(Args...)>;

    explicit Opener(const char *name) : m_name(name) {}

    // Once, from the owning feature's register…Scenes().
    void registerMaker(Maker maker) { m_maker = std::move(maker); }

    // The new screen set up from `args`; nullptr, with a log line, while the owning feature is not registered.
    std::shared_ptr<kit::ViewController> operator()(Args... args) const
    {
        if (!m_maker) {
            logUnregisteredOpener(m_name);
            return nullptr;
        }
        return m_maker(std::forward<Args>(args)...);
    }

private:
    const char *m_name;
    Maker m_maker;
};

#pragma once
// One module of service actions (e.g. app_login). A module creates its tables in its
// constructor (Database::migrate), registers its handlers in install() and may add
// demo data in seedDemo(), and a market module that many offers in seedOffers(). Modules are listed once in
// Modules.cpp.
#include "standin/Action.h"

#include <memory>

namespace standin {

class Accounts;
class Clock;
class Database;
class PushHub;
class SmsCodes;
class UploadStore;

// The shared services every module may use; they outlive the modules.
struct Services
{
    Database &db;
    Clock &clock;
    SmsCodes &sms;
    UploadStore &uploads;
    PushHub &push;
    Accounts &accounts;
};

class ActionModule
{
public:
    virtual ~ActionModule() = default;
    virtual void install(ActionTable &table) = 0;
    virtual void seedDemo() {}
    // `count` demo offers in a market that holds none yet.
    virtual void seedOffers(int count) { Q_UNUSED(count) }
};

using ModuleFactory = std::unique_ptr<ActionModule> (*)(Services &);

template<class Module>
std::unique_ptr<ActionModule> makeModule(Services &services)
{
    return std::make_unique<Module>(services);
}

// Every module of the stand-in, in the order they are created and seeded.
QList<ModuleFactory> moduleFactories();

} // namespace standin

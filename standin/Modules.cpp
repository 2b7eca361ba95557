#include "standin/ActionModule.h"
#include "standin/LoginActions.h"
#include "standin/UserActions.h"

namespace standin {

QList<ModuleFactory> moduleFactories()
{
    return {
        &makeModule<LoginActions>,
        &makeModule<UserActions>,
    };
}

} // namespace standin

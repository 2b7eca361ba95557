#include "common/LoginState.h"

#include "kit/core/Log.h"
#include "kit/core/UserDefaults.h"

#include <QVariantMap>

namespace LoginState {
namespace {

struct ProfileBranch
{
    QLatin1String name;
    QList<QLatin1String> keys;
};

const QList<ProfileBranch> &profileBranches()
{
    static const QList<ProfileBranch> branches = {
        {QLatin1String("branch_company"),
         {kCarImg, kCarLength, kCarNo, kCarTel, kCarType, kCarWeight, kCustName, kCustMobile, kSystemType}},
        {QLatin1String("branch_user"), {kOldImg, kUserId, kUserLogid, kUserName, kUserPic}},
    };
    return branches;
}

bool isNull(const QVariant &value)
{
    return value.typeId() == QMetaType::Nullptr;
}

} // namespace

bool isDriverType(const QVariant &userType)
{
    const QString type = userType.toString();
    return type == QLatin1String("1") || type == QLatin1String("4");
}

bool copyProfile(const QVariant &result, kit::UserDefaults &defaults)
{
    if (result.typeId() != QMetaType::QVariantMap) {
        qCWarning(lcApp) << "Profile reply without an object in result; the stored profile stays";
        return false;
    }
    const QVariantMap resultMap = result.toMap();
    for (const ProfileBranch &branch : profileBranches()) {
        const QVariant branchValue = resultMap.value(branch.name);
        // A null branch holds null values, which are skipped; a missing one (or one that is not
        // an object) misses every key, which removes them.
        if (isNull(branchValue))
            continue;
        const QVariantMap fields = branchValue.toMap();
        for (const QLatin1String key : branch.keys) {
            const auto value = fields.constFind(key);
            if (value == fields.cend())
                defaults.removeObjectForKey(key);
            else if (!isNull(*value))
                defaults.setObject(*value, key);
        }
    }
    return true;
}

} // namespace LoginState

#pragma once
// The screens one feature opens and another owns, each with the arguments it takes. The owning feature
// registers the maker in its register…Scenes(); callers push or present what the opener returns.
// A feature that needs a crossing adds its opener here, under the owner's heading.
#include "common/Opener.h"

#include <QString>

class MypublishModel;

namespace kit {
class TabBarController;
}

namespace openers {

// account
// The login screen; once logged in it selects tab `selectItem` of `tabs` (0 and no tabs: stays where it is).
inline Opener<const std::shared_ptr<kit::TabBarController> &, int> openLoginScreen{"openLoginScreen"};
// The password change (ChangeSecretViewController) the settings screen pushes.
inline Opener<> openChangeSecret{"openChangeSecret"};

// market
// The goods offer `orderNo` in full; `isBidding` false hides its bid button.
inline Opener<const QString &, bool> openGoodsDetail{"openGoodsDetail"};

// messages
// The consultation thread about the goods offer `orderNo`.
inline Opener<const QString &> openConsultThread{"openConsultThread"};

// waybill
// The driver's receivables (the personal tab's 我的应收).
inline Opener<> openMyReceivable{"openMyReceivable"};

// publish
// The vehicle-offer form pushed for a new offer.
inline Opener<> openNewVehicleOffer{"openNewVehicleOffer"};
// The vehicle-offer form editing (and deleting) the driver's offer `offer`.
inline Opener<const MypublishModel &> openEditVehicleOffer{"openEditVehicleOffer"};

// me: the certification screen's opener goes here.

} // namespace openers

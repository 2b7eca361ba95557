#pragma once
// The user-defaults keys that outlive a screen or a launch, and the one reader and writer of the
// login state among them: who is logged in, the store after a login, the logout, the profile copy.
#include "api/ServicePost.h"
#include "kit/core/UserDefaults.h"

#include <QLatin1String>
#include <QVariant>

#include <optional>

namespace LoginState {

// Login state: `Logined` is 1 after a login, 0 after a logout, absent before the first login.
inline constexpr QLatin1String kLogined("Logined");
inline constexpr QLatin1String kUserNo("user_no");
// "1" or "4" is a driver, any other value a cargo owner.
inline constexpr QLatin1String kUserType("user_type");
bool isDriverType(const QVariant &userType);
inline constexpr QLatin1String kUserName("user_name");
inline constexpr QLatin1String kCarrierAccount("carrier_account");
inline constexpr QLatin1String kPassword("password");

// Push registration id and the first-launch flag.
inline constexpr QLatin1String kPushKey("push_key");
inline constexpr QLatin1String kFirst("first");

// Last known position: degrees as text with two decimals, and the last reverse geocode.
inline constexpr QLatin1String kLatitude("latitude");
inline constexpr QLatin1String kLongitude("longitude");
inline constexpr QLatin1String kProvince("province");
inline constexpr QLatin1String kDistrict("district");
inline constexpr QLatin1String kCity("city");

// Profile copy, from `branch_company` of the reply...
inline constexpr QLatin1String kCarImg("car_img");
inline constexpr QLatin1String kCarLength("car_length");
inline constexpr QLatin1String kCarNo("car_no");
inline constexpr QLatin1String kCarTel("car_tel");
inline constexpr QLatin1String kCarType("car_type");
inline constexpr QLatin1String kCarWeight("car_weight");
inline constexpr QLatin1String kCustName("cust_name");
inline constexpr QLatin1String kCustMobile("cust_mobile");
inline constexpr QLatin1String kSystemType("system_type");
// ...and from `branch_user` (`user_name` is the login state's key).
inline constexpr QLatin1String kOldImg("old_img");
inline constexpr QLatin1String kUserId("user_id");
inline constexpr QLatin1String kUserLogid("user_logid");
inline constexpr QLatin1String kUserPic("user_pic");
// Whose profile the copy is: the `user_no` it was fetched for.
inline constexpr QLatin1String kProfileUserNo("profile_user_no");

// Logged in while `Logined` holds a nonzero integer (absent reads as 0), as the tab gate reads it.
bool isLoggedIn();
QString userNo();
bool hasUserNo();
QString userType();
// Both `user_no` and `user_type` are stored: requests can name the user.
bool hasIdentity();
// Who a request names: the stored `user_no` and `user_type`, or nothing (logged once) when either is missing, in
// which case the caller sends nothing.
std::optional<api::Identity> identity();
// The stored user type is a driver's.
bool isDriver();
// The verifier of the password typed at the last login on this device.
QString passwordVerifier();

// Whether an accepted io_user_login `result` has the shape of a login: an object whose `user_no` is a
// non-empty text or a number and whose `user_name` and `user_type`, where present, are texts or
// numbers (a null or absent one removes the stored value). Any other shape logs nobody in.
bool isLoginResult(const QVariant &result);
// After an accepted login, in this order: `Logined` 1, the account as typed, the password's
// verifier, then `user_name`, `user_no` and `user_type` as `result` holds them (a missing one
// removes the stored value); written to storage at once. A profile copy of another user is removed
// first, so that no screen shows it to this one.
void storeLogin(const QVariantMap &result, const QString &account, const QString &passwordVerifier);
// The logout: `Logined` 0 and the identity removed, written to storage at once. The profile copy,
// the push key, the first-launch flag and the last position stay. It ends the user's session: no answer to a
// request asked before it reaches a screen, and `kLoggedOutNotification` is posted.
void storeLogout();
inline constexpr QLatin1String kLoggedOutNotification("LoggedOut");

// Copies the 14 profile fields of an io_user_info `result` into `defaults`, each under its own
// name: a value the reply holds is written, a null value is skipped (the stored one stays), a
// missing key (or branch) removes the entry. A `result` of the wrong shape (no object, an object with
// neither branch, a branch that is neither an object nor null, a field that is a list, an object or a flag)
// changes nothing and returns false. The copy is marked as the stored `user_no`'s, and
// `kProfileCopiedNotification` is posted: a screen on view that shows the profile shows the new one.
bool copyProfile(const QVariant &result, kit::UserDefaults &defaults = kit::UserDefaults::standard());
inline constexpr QLatin1String kProfileCopiedNotification("ProfileCopied");

} // namespace LoginState

#pragma once
// The user-defaults keys that outlive a screen or a launch, and the profile copy made from the
// reply of app_user/io_user_info.
#include <QLatin1String>
#include <QVariant>

namespace kit {
class UserDefaults;
}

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

// Copies the 14 profile fields of an io_user_info `result` into `defaults`, each under its own
// name: a value the reply holds is written, a null value is skipped (the stored one stays), a
// missing key removes the entry. A `result` that is no object changes nothing and returns false.
bool copyProfile(const QVariant &result, kit::UserDefaults &defaults);

} // namespace LoginState

#pragma once
// The service's keys whose values never reach the log.

namespace api {

// Hands the kit's logger the keys of the service's requests and replies that are secret: passwords and SMS codes,
// the user's number (the market lists send it as `account`), phone numbers and positions. Called once at start-up.
void handSecretKeysToLog();

} // namespace api

#pragma once
// The service module app_login: logging in, registration, SMS codes, password reset, start-up data.
// One function per action; the action's keys and constant values live here and nowhere else.
#include "net/QPMReuqestClient.h"

namespace api::app_login {

using Answered = QPMReuqestClient::EnvelopeBlock;
using Failed = QPMReuqestClient::FailureBlock;

// Logs in with a phone number (or account name) and password.
void io_user_login(const QString &userLogid, const QString &password, Answered answered, Failed failed);

} // namespace api::app_login

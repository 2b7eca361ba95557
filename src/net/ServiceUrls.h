#pragma once
// Where the service's actions live: the base URL is a setting, the paths are fixed.
#include <QString>

// The service's base URL: LUMETRA_API_BASE from the environment, else the compiled-in default,
// without a trailing "/".
QString serviceBaseUrl();

// The absolute URL of one action, e.g. actionUrl("app_user/io_user_info")
// gives "<base>/index.php/api/app_user/io_user_info".
QString actionUrl(const QString &moduleAndAction);

#pragma once
// The service module app_recommend: the recommended logistics companies of the home tab.
// One function per action; the action's keys live here and nowhere else. Each returns the body it sent.
#include "api/ServicePost.h"

namespace api::app_recommend {

// The recommended companies, one reply long. Sent without keys.
QVariantMap io_recommend_list(Answered answered, Failed failed);

// One company (`company`) with its branches (`branch`).
QVariantMap io_recommend_detail(const QString &custId, Answered answered, Failed failed);

} // namespace api::app_recommend

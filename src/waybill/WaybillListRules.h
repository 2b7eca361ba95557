#pragma once
// What the two waybill lists (the state pages and the orders of one waybill) share.
#include "common/PagedListCore.h"
#include "kit/views/TableView.h" // PagedListCore.h reads the table inline

namespace waybill {

// The footer shows after a page that brought ten rows or more while the list holds ten or more; after
// page 1, whatever its reply, it shows exactly while the list holds ten or more; a refused next page
// leaves it as it is.
PagedListCore::FooterRule footerRule();

// For a list whose user defaults hold no `user_no`: nothing is sent, and on the next turn of the event
// loop (while `context` lives) the list hears an empty page, which ends its refresh controls.
void answerWithoutRequest(QObject *context, PagedListCore::Answered answered);

} // namespace waybill

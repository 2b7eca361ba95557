#pragma once
// What the user is told in passing: transient messages for 0.3 seconds, in the window's centre or in the
// centre of one screen's view, and the one text of a request that got no reply.
#include <QString>

class QWidget;

namespace feedback {

// How long a transient message stands.
inline constexpr double kSeconds = 0.3;

// The server-error text: the request failed on its way (no reply, or no server).
QString serverErrorText();
void showServerError();

// `text` for 0.3 seconds in the window's centre.
void showCentred(const QString &text);
// `text` for 0.3 seconds in the centre of `view` (a screen's view below a bar sits lower than the window's
// centre).
void showCentredOn(QWidget *view, const QString &text);

} // namespace feedback

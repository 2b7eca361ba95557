#pragma once
// The waybill actions the lists send and what the user is told of their outcome.
#include <QString>

namespace waybill {

enum class TransportAction { Start, Arrival, Cancel };

// The pending action recorded by a row's start button: "开始运输" starts, any other text arrives.
TransportAction actionOfState(const QString &state);
// The message of a reply with `code` 1, and of any other code.
QString doneText(TransportAction action);
QString refusedText(TransportAction action);

} // namespace waybill

#pragma once
// What an action handler gets and gives back, and the table that maps
// "module/action" to its handler.
#include "standin/Journal.h"

#include <QHash>
#include <QHostAddress>
#include <QUrl>

#include <functional>

namespace standin {

struct ActionRequest
{
    QString action;
    QVariantMap fields;
    QList<FilePart> files;
    QUrl baseUrl;      // where the stand-in is reached, for URLs in replies
    QHostAddress peer; // the client's address

    // The field as text whatever its JSON type; "" (never a null string, which SQL
    // would store as NULL) when absent, null or not a scalar.
    QString text(const QString &key) const;
};

// The reply envelope: code 1 with the payload, or another code with a message text.
struct ActionResult
{
    int code = 1;
    QVariant result;

    static ActionResult ok(const QVariant &result);
    static ActionResult refused(const QString &message, int code = 0);
    QVariantMap envelope() const;
};

using ActionHandler = std::function<ActionResult(const ActionRequest &)>;

class ActionTable
{
public:
    void add(const QString &action, ActionHandler handler);
    // nullptr for an action nobody registered.
    const ActionHandler *find(const QString &action) const;

private:
    QHash<QString, ActionHandler> m_handlers;
};

} // namespace standin

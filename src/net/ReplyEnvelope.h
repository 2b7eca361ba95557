#pragma once
// The {code, result} envelope that every action of the service answers with.
#include <QString>
#include <QVariant>

#include <optional>

// Whether a decoded value is a JSON number (of whichever integer or floating type it decoded to).
bool isJsonNumber(const QVariant &value);

class ReplyEnvelope
{
public:
    // Reads a reply decoded by changeDataToDic. A reply that is not a JSON object, or whose
    // `code` has a type no action answers with, reads like a reply that is not JSON at all:
    // code 0 and no result. A `result` of such a type (null, a number, a flag) reads as absent.
    explicit ReplyEnvelope(const QVariant &decoded);
    // Decodes and reads a raw reply body.
    static ReplyEnvelope fromData(const QByteArray &data);

    // The integer value of `code`: a number is truncated, a text read up to its first
    // non-digit ("1" counts as 1); 0 when absent or unreadable.
    int code() const { return m_code; }
    // The whole reply as decoded (invalid when it was not JSON): some notifications carry it.
    const QVariant &decoded() const { return m_decoded; }
    bool isSuccess() const { return m_code == 1; }

    // `result` as the service sent it (an object, an array or a text); invalid when absent.
    const QVariant &result() const { return m_result; }
    bool resultIsText() const;
    // The text of `result` (a refusal's message, or a list's "nothing to list"); empty otherwise.
    QString resultText() const;
    // The text of `result` whatever `code` holds: the service's message for the screens that show it
    // in any case, also when `code` is null or of a type no action answers with. None when `result` is no text.
    std::optional<QString> messageText() const;
    // `result` as an object or as an array of rows; empty when it is something else.
    QVariantMap resultMap() const;
    QVariantList resultList() const;

private:
    QVariant m_decoded;
    int m_code = 0;
    QVariant m_result;
};

#pragma once
// A reply that a test puts in place of an action's own answer.
#include <QByteArray>
#include <QVariant>

namespace standin {

struct ScriptedReply
{
    enum Kind { Envelope, RawBody, HttpStatus, NeverAnswer, HangUp };

    Kind kind = Envelope;
    // The helpers envelope() and status() take the plain names, so the fields they fill
    // are called envelopeValue and statusCode.
    QVariant envelopeValue; // Envelope: the JSON value answered with status 200
    QByteArray body;        // RawBody: the bytes answered; HttpStatus: an optional body
    int statusCode = 200;   // HttpStatus (and RawBody): the status line's code
    int delayMs = 0;        // the answer leaves after this many milliseconds
    bool sticky = false;    // stays queued and answers every later request too

    static ScriptedReply envelope(const QVariant &value);
    static ScriptedReply raw(const QByteArray &body);
    static ScriptedReply status(int code);
    static ScriptedReply never();
    // Closes the connection without a word of answer.
    static ScriptedReply hangUp();
    ScriptedReply delayed(int ms) const;
    ScriptedReply always() const;
};

} // namespace standin

// Requests per second of the stand-in's login action: 1,000 sequential JSON POSTs from a
// QNetworkAccessManager on loopback to an in-process stand-in. Goal: at least 1,000/s.
#include "BenchFigures.h"
#include "standin/Server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <cstdio>
#include <functional>

namespace {

// Number of timed logins; one warm-up request goes out before them, so kRequests + 1 posts are
// sent in all.
constexpr int kRequests = 1000;

QNetworkRequest loginRequest(const QUrl &base)
{
    // The path is absolute, so resolving it replaces any path the base URL carries and keeps only
    // its scheme, host and port.
    QNetworkRequest request(base.resolved(QUrl(QStringLiteral("/index.php/api/app_login/io_user_login"))));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    return request;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("lumetra.standin.info=false"));
    standin::Server server;
    // This user has the same id and password as the request body below, so every login should be
    // answered with code 1.
    server.createUser({{"user_logid", "13800000001"}, {"user_type", "1"}, {"user_name", "基准"}}, "bench-pass");
    if (!server.start())
        return 1;

    QNetworkAccessManager manager;
    const QNetworkRequest request = loginRequest(server.baseUrl());
    const QByteArray body = QJsonDocument::fromVariant(
                                QVariantMap{{"c_no", "c01"}, {"user_logid", "13800000001"}, {"password", "bench-pass"}})
                                .toJson(QJsonDocument::Compact);

    int sent = 0;
    int accepted = 0;
    QElapsedTimer timer;
    // Each request leaves when the previous answer is in; the first one is a warm-up.
    std::function<void()> next = [&] {
        if (sent == kRequests + 1) {
            app.quit();
            return;
        }
        // When sent is 1, the warm-up's answer has just arrived, so the clock starts right before
        // the first timed post.
        if (sent == 1)
            timer.start();
        ++sent;
        QNetworkReply *reply = manager.post(request, body);
        // Handled on the app's object, with the reply captured by value; calling next() from here
        // sends the following request only once this one has finished.
        QObject::connect(reply, &QNetworkReply::finished, &app, [&, reply] {
            // Inside the handler, sent already counts this reply's request, so sent == 1 is the
            // warm-up's answer and is never counted.
            if (sent > 1 && QJsonDocument::fromJson(reply->readAll()).object().value("code").toInt() == 1)
                ++accepted;
            reply->deleteLater();
            next();
        });
    };
    next();
    app.exec();

    const double seconds = timer.nsecsElapsed() / 1e9;
    std::printf(
        "standin io_user_login: %d sequential requests (%d accepted) in %.3f s = %.0f requests/s (goal >= 1000)\n",
        kRequests, accepted, seconds, kRequests / seconds);
    bench::goal(QStringLiteral("stand-in logins per second"), kRequests / seconds >= 1000,
                QString::number(kRequests / seconds, 'f', 0), QStringLiteral(">= 1000"));
    // The exit code reflects only whether all 1,000 timed logins got code 1, not whether the rate
    // goal was met.
    return accepted == kRequests ? 0 : 1;
}

#pragma once
// The transient message overlay: a short text over the window for a moment, and an activity
// indicator shown in a view while it waits.
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

namespace kit {

class Toast
{
public:
    enum class Position { Top, Center, Bottom };

    // Shows `text` over the key window; a newer message replaces an older one still shown.
    static void showMessage(const QString &text, double seconds, Position position);
    static void showMessage(const QString &text, double seconds, const QPoint &center);
    // With the default duration and position.
    static void showMessage(const QString &text);
    static void setDefaultDuration(double seconds);
    static void setDefaultPosition(Position position);

    // A message as it was shown: how long, and where its centre stood in a window of what size.
    struct Shown
    {
        QString text;
        double seconds = 0;
        QPoint center;
        QSize windowSize;
    };

    // The message on screen now (empty when none) and every message shown so far (for tests).
    static QString visibleText();
    static QStringList history();
    static QList<Shown> shownMessages();
    static void clearHistory();

    static void showActivity(QWidget *view);
    static void hideActivity(QWidget *view);
    static bool isActivityShown(QWidget *view);
};

} // namespace kit

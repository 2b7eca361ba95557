#pragma once
// The pieces detail screens are laid out with: white cards on the grey scrolling page, lines of a grey caption
// and a dark value, the bottom bar's buttons, and the detail request with its activity indicator.
#include "api/ServicePost.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class CustomLabel;
class QGridLayout;
class QPushButton;
class QWidget;

namespace kit {
class ViewController;
}

// A white card.
QWidget *makeDetailCard(QWidget *parent);
// A dark value label of several lines, named `name`.
CustomLabel *makeDetailValueLabel(const char *name, QWidget *parent);
// Caption and value lines, one under the other: the grey captions in one column, the values taking the rest of the
// width. The values move into `parent`.
QGridLayout *makeCaptionRows(const QList<QPair<QString, QWidget *>> &lines, QWidget *parent);
// A card of caption and value lines, one under the other; the values move into the card.
QWidget *makeCaptionCard(QWidget *parent, const QList<QPair<QString, CustomLabel *>> &lines);
// A button of the bottom bar: dark text on white, or white text on any other background; grey while disabled.
QPushButton *makeDetailBarButton(const char *name, const QString &title, const QString &background, QWidget *parent);

// The bottom bar: the buttons side by side, each with its stretch; they move into the bar.
QWidget *makeDetailBar(QWidget *parent, const QList<QPair<QPushButton *, int>> &buttons);
// Lays out a detail screen's `root`: the cards one under the other from the top on the grey scrolling page
// (DetailPage), the bar at the bottom. Cards and bar move into the page.
void layOutDetailPage(QWidget *root, const QList<QWidget *> &cards, QWidget *bar);

// Sends the detail request through `send` with the activity indicator over the screen's view. The reply goes to
// `shown` and a transport failure shows the server-error toast, only while `screen` lives and is open (whileOpen):
// `shown` may use the screen it belongs to.
void requestDetailOf(const std::shared_ptr<kit::ViewController> &screen,
                     const std::function<void(api::Answered, api::Failed)> &send,
                     const std::function<void(const ReplyEnvelope &reply)> &shown);

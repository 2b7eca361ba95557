#pragma once
// The look the shared dialog cards have in common.
class QPushButton;
class QString;
class QWidget;

// Rounds the card's corners by 5/414 of the screen width and clips its content to them.
void styleAsCard(QWidget *card);

// A flat button of a card, drawn by `styleSheet`, that never takes the keyboard focus from a field.
QPushButton *makeCardButton(const QString &name, const QString &title, const QString &styleSheet, QWidget *parent);

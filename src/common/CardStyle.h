#pragma once
// The look the shared dialog cards have in common.
class QWidget;

// Rounds the card's corners by 5/414 of the screen width and clips its content to them.
void styleAsCard(QWidget *card);

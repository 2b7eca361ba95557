#pragma once
// The blue bar the market screens draw themselves (their stack's own bar stays hidden): a title and,
// when `back` is given, a back button that runs it.
#include <QString>

#include <functional>

class QWidget;

QWidget *makeTopBar(QWidget *parent, const QString &title, std::function<void()> back = {});

#pragma once
// The payment card: the loading circle while a payment is processed, then the tick and a success text.
#include "common/LoadingView.h"

#include <QPointer>
#include <QWidget>

class QLabel;

class LoadView : public QWidget
{
    Q_OBJECT
public:
    explicit LoadView(QWidget *parent = nullptr);

    // Rounds the card and puts the circle into its place; the nib calls it once the card is built.
    Q_INVOKABLE void awakeFromNib();

    // Ends the circle with the tick and shows the success text.
    void loaded();
    void setSuccessString(const QString &text);
    QString successString() const;

    QWidget *contentLoadview = nullptr;
    QLabel *successLabel = nullptr;

    LoadingView *loadingView() const { return m_loading; }

private:
    QPointer<LoadingView> m_loading;
};

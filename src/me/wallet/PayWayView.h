#pragma once
// The payment-way sheet of the points pad, laid over its card: alipay or WeChat pay, each with its check mark,
// a row for paying with a new card (which does nothing) and a back mark that takes the sheet away.
#include <QWidget>

class PayWayView : public QWidget
{
    Q_OBJECT
public:
    explicit PayWayView(QWidget *parent = nullptr);

    void back();
    void zfb();
    void weixin();
    void payWithNew();

    QWidget *selectedZFBImageview = nullptr;
    QWidget *selectedWXImageview = nullptr;
};

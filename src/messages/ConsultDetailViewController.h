#pragma once
// The consultation thread about one goods offer; for now a titled screen that shows which offer it is
// about. It takes the offer's number before its view loads.
#include "common/BaseViewController.h"

class ConsultDetailViewController : public BaseViewController
{
    Q_OBJECT
public:
    ConsultDetailViewController();

    // The goods order number whose thread the screen shows; set before the view loads.
    void setConsult_bill(const QString &consultBill) { m_consult_bill = consultBill; }
    QString consult_bill() const { return m_consult_bill; }

protected:
    void viewDidLoad() override;

private:
    QString m_consult_bill;
};

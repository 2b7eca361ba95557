#pragma once
// The company detail: logo and name, phone, contact, score, comments, registered address and description,
// and the branches, from io_recommend_detail with the company's key.
#include "market/BranchDetailViewController.h"

class FirstDetailViewController : public BranchDetailViewController
{
    Q_OBJECT
public:
    FirstDetailViewController();

    const QString &cust_id() const { return m_cust_id; }
    void setCust_id(const QString &custId) { m_cust_id = custId; }

    kit::Label *companyTelLabel = nullptr;
    kit::Label *companyContactLabel = nullptr;
    kit::Label *comment_scoreLabel = nullptr;
    kit::Label *comment_countLabel = nullptr;
    kit::Label *cust_regaddLabel = nullptr;

protected:
    void buildFields() override;
    void request() override;
    QString fillFields(const QVariantMap &result) override;
    QString branchAddress(const QVariantMap &branch) const override;
    qreal fixedContentHeight() const override { return 2266; }

private:
    QString m_cust_id;
};

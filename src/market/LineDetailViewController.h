#pragma once
// The line detail: the company's logo and name, the line's start and end regions, transport type and
// domain, features, rate, transit time and remark, and the company's branches, from io_line_detail with
// the line's key.
#include "market/BranchDetailViewController.h"

class LineDetailViewController : public BranchDetailViewController
{
    Q_OBJECT
public:
    LineDetailViewController();

    const QString &line_id() const { return m_line_id; }
    void setLine_id(const QString &lineId) { m_line_id = lineId; }

    kit::Label *custom_cityLabel = nullptr;
    kit::Label *receiver_cityLabel = nullptr;
    kit::Label *line_typeLabel = nullptr;
    kit::Label *line_domainLabel = nullptr;
    kit::Label *line_featureLabel = nullptr;
    kit::Label *line_rateLabel = nullptr;
    kit::Label *line_timeLabel = nullptr;
    QPushButton *linePriceBtn = nullptr;

    void linePrice();

protected:
    void buildFields() override;
    void request() override;
    QString fillFields(const QVariantMap &result) override;
    QString branchAddress(const QVariantMap &branch) const override;
    qreal fixedContentHeight() const override { return 2536; }

private:
    QString m_line_id;
};

#pragma once
// What the company detail and the line detail share: their bar with the back button, the logo under its
// gradient with the company's name, a scrolling page of fields, the description sized to its text, the branch
// tabs with the selected branch's leader, phone and address, and the call button. Each asks for its record
// once when it loads, showing the activity indicator until the answer.
#include "common/BaseViewController.h"

#include <QPointer>
#include <QString>
#include <QVariantMap>

class BranchTabStrip;
class GradientImageView;
class QPushButton;
class ReplyEnvelope;
struct RequestError;

namespace kit {
class Label;
} // namespace kit

class BranchDetailViewController : public BaseViewController
{
    Q_OBJECT
public:
    // The phone text of the selected branch.
    const QString &branchTel() const { return branch_tel; }

    void back();
    void call();
    void collect();
    void share();
    void address();

    GradientImageView *titleImageView = nullptr;
    kit::Label *company_nameLabel = nullptr;
    kit::Label *branch_leaderLabel = nullptr;
    kit::Label *branch_telLabel = nullptr;
    kit::Label *branch_addLabel = nullptr;
    kit::Label *line_remarkTextview = nullptr;
    BranchTabStrip *strip = nullptr;
    QPushButton *collectBtn = nullptr;
    QPushButton *shareBtn = nullptr;
    QPushButton *addressBtn = nullptr;

protected:
    explicit BranchDetailViewController(const QString &title);

    void viewDidLoad() override;

    // Adds a captioned field to the page and returns its value label.
    kit::Label *addField(const QString &caption, const QString &objectName);
    // A button of the page that does nothing (yet), named `name`.
    static QPushButton *addInertButton(const char *name, const QString &title, QWidget *parent);
    // The same at the right end of the row of the field `value`, whose value gives it room.
    static QPushButton *addRowButton(const char *name, const QString &title, kit::Label *value);
    // Adds the screen's own fields, under the logo.
    virtual void buildFields() = 0;
    // Sends the screen's request, with the answer and failure blocks that route to the hooks below.
    virtual void request() = 0;
    // Fills the screen's own fields from the answer and returns the description text.
    virtual QString fillFields(const QVariantMap &result) = 0;
    // The branch address as this screen writes it.
    virtual QString branchAddress(const QVariantMap &branch) const = 0;
    // The page's height beyond the description, on the 2208 design.
    virtual qreal fixedContentHeight() const = 0;

    void answered(const ReplyEnvelope &reply);
    void failed(const RequestError &error);
    // Blocks for a request that keep the screen alive until the answer, as the screen's one load does.
    std::function<void(const ReplyEnvelope &)> answeredBlock();
    std::function<void(const RequestError &)> failedBlock();

    QString branch_tel;

private:
    void layoutBranchSection();
    void fillBranchFields(const QVariantMap &branch);
    void sizeDescription(const QString &text);

    QString m_title;
    QWidget *m_content = nullptr;
    qreal m_nextFieldTop = 0;
};

#pragma once
// The consultation thread about one goods offer: the goods summary on top, then the messages as bubbles, the
// driver's own on the right. The newest page sits at the bottom: pulling down at the top loads the next older
// page above, pulling up at the bottom reloads the newest. The driver sends a text, calls the shipper and opens
// the offer's detail with its bid. Send, call and detail wait for the first summary a reply brings.
#include "common/list/ListScreen.h"
#include "kit/views/TextField.h"
#include "messages/ConsultDetailLeftTableViewCell.h"
#include "messages/MyConsultDetailModel.h"
#include "messages/MyConsultListModel.h"

#include <QHash>
#include <QPointer>

#include <optional>

class QPushButton;

class ConsultDetailViewController : public ListScreen<MyConsultDetailModel, ConsultDetailLeftTableViewCell>,
                                    public kit::TextFieldDelegate
{
    Q_OBJECT
public:
    ConsultDetailViewController();
    ~ConsultDetailViewController() override;

    // A consultation's number, or a goods offer's order_no (then the driver's thread about it); set before the
    // view loads.
    void setConsult_bill(const QString &consultBill) { m_consult_bill = consultBill; }
    QString consult_bill() const { return m_consult_bill; }
    // The goods summary of the latest reply that brought one.
    const std::optional<MyConsultListModel> &ConsultListModel() const { return m_summary; }

    // The send button: the typed text goes to the offer's thread; the field is emptied at once and gets the
    // text back when the send fails.
    void send();
    // Dials the shipper's number.
    void call();
    // The summary's detail button: the goods offer with its bid button.
    void openGoodsDetail();

    int numberOfRowsInSection(kit::TableView *tableView, int section) override;
    kit::TableViewCell *cellForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;

    QPointer<kit::TextField> inputTextfield;
    QPointer<QPushButton> sendBtn;
    QPointer<QWidget> textfieldSuperview;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void requestWithParams(const PageRequest &page, PagedListCore::Answered answered,
                           PagedListCore::Failed failed) override;
    void configureCell(ConsultDetailLeftTableViewCell &cell, const MyConsultDetailModel &row) override;

private:
    std::optional<QList<MyConsultDetailModel>> messagesOf(const ReplyEnvelope &reply);
    QWidget *buildInputBar(QWidget *parent);
    void observeKeyboard();
    void keyboardWillShow(int keyboardHeight);
    void sendFailed(const QString &text);
    void scrollToLastRow();

    QString m_consult_bill;
    std::optional<MyConsultListModel> m_summary;
    // Each message's row height, measured once per text.
    QHash<QString, qreal> m_rowHeights;
    QPointer<QWidget> m_keyboardSpace;
};

#include "common/list/ListScreenBase.h"

#include "common/LoginState.h"
#include "common/WhileOpen.h"
#include "kit/controllers/OnView.h"

#include <QTimer>
#include <QVBoxLayout>

ListScreenBase::~ListScreenBase() = default;

kit::TableView *ListScreenBase::tableview() const { return m_core ? m_core->tableView() : nullptr; }

void ListScreenBase::setUpList(PagedListCore &list, QWidget *host, const ListOptions &options)
{
    m_core = &list;
    kit::TableView *table = list.tableView();
    table->setObjectName(options.tableName);
    table->setSeparatorStyle(options.separators);
    table->setBackgroundColor(options.background);
    // Sized at once (before the host's layout first runs), and with the host from then on.
    table->setGeometry(host->rect());
    auto *layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table);
    table->setDataSource(std::weak_ptr<kit::TableViewDataSource>(sharedAs<ListScreenBase>()));
    table->setDelegate(std::weak_ptr<kit::TableViewDelegate>(sharedAs<ListScreenBase>()));
    // The list lives as long as this screen, and only it calls its request; it tells the user of a refusal only
    // while the screen is open (held while out of view), of a failure in passing only while he sees it.
    list.setIsOpen([this] { return isInWindow(*this); });
    list.setIsOnView([this] { return isOnView(*this); });
    kit::whenOnViewMayChange(this, [this] {
        if (isOnView(*this))
            cameBackOnView();
    });
    list.setRequest([this](const PageRequest &page, PagedListCore::Answered answered, PagedListCore::Failed failed) {
        requestWithParams(page, std::move(answered), std::move(failed));
    });
}

void ListScreenBase::cameBackOnView() { m_core->cameOnView(); }

// Heard on the next turn of the event loop (while this screen lives), the empty page ends the list's refresh
// controls as any answer does.
std::optional<api::Identity> ListScreenBase::identityOrEmptyPage(const PagedListCore::Answered &answered)
{
    std::optional<api::Identity> identity = LoginState::identity();
    if (!identity) {
        const ReplyEnvelope emptyPage(
            QVariantMap{{QStringLiteral("code"), 1}, {QStringLiteral("result"), QVariantList()}});
        QTimer::singleShot(0, this, [answered, emptyPage] { answered(emptyPage); });
    }
    return identity;
}

#include "common/list/ListScreenBase.h"

#include "common/LoginState.h"
#include "common/list/ListRules.h"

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
    // The list lives as long as this screen, and only it calls its request.
    list.setRequest([this, needsUser = options.needsUser](const PageRequest &page, PagedListCore::Answered answered,
                                                          PagedListCore::Failed failed) {
        if (needsUser && !LoginState::hasIdentity()) {
            answerWithoutRequest(this, std::move(answered));
            return;
        }
        requestWithParams(page, std::move(answered), std::move(failed));
    });
}

#pragma once
// app_line: the dedicated freight lines, each run by one of the recommended companies (whose name, logo,
// phone, score, certificates and branches it shows). A line belongs to the region of its start
// (custom_province, custom_city, custom_country): io_line_num counts the lines per region one level below
// the region asked for, and io_line_list's region filter is on the start.
#include "standin/ActionModule.h"

namespace standin {

class LineActions : public ActionModule
{
public:
    explicit LineActions(Services &services);
    void install(ActionTable &table) override;
    void seedDemo() override;

private:
    ActionResult lineNum(const ActionRequest &request);
    ActionResult lineList(const ActionRequest &request);
    ActionResult lineDetail(const ActionRequest &request);
    QVariantMap lineReply(const ActionRequest &request, QVariantMap row) const;

    Services &m_services;
};

} // namespace standin

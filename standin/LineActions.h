#pragma once
// app_line: the dedicated freight lines. A line belongs to the region of its start (custom_province,
// custom_city, custom_country); io_line_num counts the lines per region one level below the region asked for.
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

    Services &m_services;
};

} // namespace standin

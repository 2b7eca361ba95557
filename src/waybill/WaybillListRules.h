#pragma once
// How the lists of src/waybill lay out their table.
#include "kit/views/TableView.h"

namespace waybill {

// Names a list's table "tableview", greys it, drops its separators and lays it over the whole of `view`.
void fillViewWithTable(QWidget *view, kit::TableView *table);

} // namespace waybill

#pragma once
// An empty screen that nothing opens.
#include "common/BaseViewController.h"

class PublishGoodsViewController : public BaseViewController
{
    Q_OBJECT
};

#pragma once
// The contract tab's controller: its requests carry their own cancel token, ended with the tab.
#include "common/base/base_controller.h"

class ContractController : public BaseController
{
    Q_OBJECT

public:
    using BaseController::BaseController;
};

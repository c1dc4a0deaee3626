#pragma once
// The notice settings page's controller: the page keeps its switches itself, so this holds nothing
// and only marks the page's time on screen.
#include "common/base/base_controller.h"

class MyTeamNotifyController : public BaseController
{
    Q_OBJECT

public:
    explicit MyTeamNotifyController(QObject* parent = nullptr) : BaseController(parent) {}
};

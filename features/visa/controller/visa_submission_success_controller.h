#pragma once
// The submitted pages' Confirm: a physical application tells the shell (232, then 218, so the
// identity sheet comes back for the physical card) and the card tab; both pages then go back.
#include "common/base/base_controller.h"

#include <QVariant>

class VisaSubmissionSuccessController : public BaseController
{
    Q_OBJECT

public:
    explicit VisaSubmissionSuccessController(const QVariant& arguments, QObject* parent = nullptr)
        : BaseController(parent), _arguments(arguments)
    {
    }
    Q_INVOKABLE void onConfirm();

private:
    QVariant _arguments;
};

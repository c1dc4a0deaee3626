#include "features/visa/controller/visa_submission_success_controller.h"

#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "platform/router/router.h"

void VisaSubmissionSuccessController::onConfirm()
{
    if (_arguments.toMap().value(QStringLiteral("cardType")).toString() == QLatin1String("PHYSICAL")) {
        const QVariantMap data{{QStringLiteral("cardType"), QStringLiteral("PHYSICAL")}};
        // The shell's answer to 218 reopens the sheet of the kind that 232 has just set.
        EventBus::eventBus().fire(MessageEvent{232, data});
        EventBus::eventBus().fire(MessageEvent{218, data});
    }
    Router::instance().back();
}

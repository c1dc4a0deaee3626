#include "features/visa/visa_feature.h"

#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "features/visa/controller/visa_asset_controller.h"
#include "features/visa/visa_transfer_accounts.h"
#include "features/visa/widgets/visa_confirm_identity_sheet.h"
#include "features/visa/widgets/visa_security_verification_sheets.h"
#include "platform/core/injection_points.h"
#include "platform/get/get.h"

namespace {
class VisaFeatureListeners : public QObject
{
public:
    Subscription cardApplied;
};
} // namespace

void installVisaFeature()
{
    auto* listeners = Get::tryFind<VisaFeatureListeners>();
    if (!listeners)
        listeners = Get::put(new VisaFeatureListeners(), {}, true);
    listeners->cardApplied = EventBus::eventBus().on<MessageEvent>([](const MessageEvent& e) {
        if (VisaAssetController* c = VisaAssetController::find())
            c->onMessageEvent(e.code, e.data);
    });
    InjectionPoints::report(QStringLiteral("installVisaFeature.cardApplied"), true);
    VisaSecurityVerificationSheets::install();
    VisaConfirmIdentitySheetView::install();
    visa_transfer::install();
}

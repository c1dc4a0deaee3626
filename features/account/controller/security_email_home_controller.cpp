/*
 * Decides whether the bound e-mail may be replaced, opening the form if so and otherwise warning
 * which other item has to be set up first.
 */
#include "features/account/controller/security_email_home_controller.h"

#include "common/base/page_controller_binding.h"
#include "common/utils/navigation.h"
#include "common/widgets/loading.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/account/controller/account_flow.h"
#include "features/account/security/user_fa_repository.h"


namespace {

const bool kSecurityEmailHomeControllerRegistered =
    PageControllerRegistry::add<SecurityEmailHomeController>([] { return new SecurityEmailHomeController(); });

} // namespace

SecurityEmailHomeController::SecurityEmailHomeController(QObject* parent) : SecurityItemHomeController(parent) {}

void SecurityEmailHomeController::handleChangeEmail()
{
    // Stricter than showChange, which counts bound items: with two bound but one enabled, the
    // button shows and a tap leads to the warning.
    if (emailBound() && _state.enabledCount >= 2) {
        Navigation::open(QStringLiteral("/security/emailForm"), QVariantMap{{QStringLiteral("emailFaBizType"), QStringLiteral("UPDATE_BIND")}});
        return;
    }
    const QString key = riskContentKey();
    security_items::warnRisk(this, key, QStringLiteral("go_to_open"));
}

// The first unmet condition wins: google bound, google enabled, mobile bound, mobile enabled. Each
// enable test dereferences its item, so it must stay behind the isBound test.
QString SecurityEmailHomeController::riskContentKey() const
{
    if (!security_items::isBound(_state.ga))
        return QStringLiteral("ravu_risk_warning_bind_2fa_ga_first");
    if (_state.ga->enable.value_or(0) != 1)
        return QStringLiteral("ravu_risk_warning_modify_2fa_ga_first");
    if (!security_items::isBound(_state.mobile))
        return QStringLiteral("ravu_risk_warning_bind_2fa_mobile_first");
    if (_state.mobile->enable.value_or(0) != 1)
        return QStringLiteral("risk_warning_enable_2fa_mobile_first");
    return {};
}

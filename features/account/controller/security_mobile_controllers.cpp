/*
 * Routes the mobile home's rows by bind state and item counts, and runs the switch that turns SMS
 * verification on or off. verifyTarget picks a route and a mode, the page's state object opens it,
 * and the enable controller gets the mode back through setArguments. From that mode faBizType and
 * msgType derive the business type and the message type of the codes. A submit exchanges the
 * entered codes for a result id, uses that id to change the configuration, reloads the bind state
 * and only then shows the success page.
 */
#include "features/account/controller/security_mobile_controllers.h"

#include "common/base/page_controller_binding.h"
#include "common/log/logger.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/account/controller/account_flow.h"
#include "features/account/security/user_fa_repository.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QTimer>


namespace {

// The bool only gives the registration a place to run: both factories are added during static
// initialisation, before a page can ask for its controller.
const bool kSecurityMobileHomeControllerRegistered =
    PageControllerRegistry::add<SecurityMobileHomeController>([] { return new SecurityMobileHomeController(); });
const bool kSecurityMobileEnableControllerRegistered =
    PageControllerRegistry::add<SecurityMobileEnableController>([] { return new SecurityMobileEnableController(); });

// The key must stay the one SecurityMobileEnableController::setArguments reads; under another key
// the mode would fall back to BIND.
QVariantMap mode(const char* value)
{
    return {{QStringLiteral("mobileFaBizType"), QLatin1String(value)}};
}

} // namespace

SecurityMobileHomeController::SecurityMobileHomeController(QObject* parent) : SecurityItemHomeController(parent) {}

// Bound and enabled give four cases, tested in an order that leaves one meaning to each return.
// Bound with enable 1 and enabledCount 3 opens the page in DISABLE mode; the same with
// enabledCount 2 gives "risk"; bound with enable 0 gives ENABLE.
QPair<QString, QVariantMap> SecurityMobileHomeController::verifyTarget() const
{
    const bool bound = security_items::isBound(_state.mobile);
    // A missing mobile item or a missing enable value counts as off.
    const bool enableFlag = _state.mobile && _state.mobile->enable.value_or(0) == 1;
    if (!bound && !enableFlag)
        return {QStringLiteral("/security/mobileBind"), mode("BIND")};
    if (bound && !enableFlag)
        return {QStringLiteral("/security/mobileEnable"), mode("ENABLE")};
    // What remains here is an item flagged on without being bound. The empty route makes
    // handleVerify open nothing.
    if (!bound)
        return {};
    if (_state.enabledCount > 2)
        return {QStringLiteral("/security/mobileEnable"), mode("DISABLE")};
    // A marker, not a route: handleVerify must compare against it before it passes a route to
    // Navigation.
    return {QStringLiteral("risk"), {}};
}

void SecurityMobileHomeState::setController(SecurityMobileHomeController* controller)
{
    updateProperty(this, _controller, controller, &SecurityMobileHomeState::controllerChanged);
}

void SecurityMobileHomeState::initState()
{
    // The page asks once more after its first turn, beside the controller's own start.
    QTimer::singleShot(0, this, [self = QPointer<SecurityMobileHomeState>(this)] {
        // The QPointer turns null when the controller is destroyed, so a page closed before this
        // turn skips the refresh.
        if (self && self->_controller)
            account_flow::start(self->_controller->refreshData());
    });
}

void SecurityMobileHomeState::handleVerify()
{
    if (!_controller)
        return;
    const auto [route, args] = _controller->verifyTarget();
    // The marker and the bind route are handled apart; binding goes through openMobileBind with
    // the mode alone, so args serves just the enable route.
    if (route == QLatin1String("risk"))
        handleEnableOther();
    else if (route == QLatin1String("/security/mobileBind"))
        security_items::openMobileBind(QStringLiteral("BIND"));
    else if (!route.isEmpty())
        Navigation::open(route, args);
}

void SecurityMobileHomeState::handleChangeMobile()
{
    if (!_controller)
        return;
    const auto& _state = _controller->_state;
    // The same threshold as showChange: the number itself plus at least one other bound item.
    if (security_items::isBound(_state.mobile) && _state.boundCount >= 2)
        security_items::openMobileBind(QStringLiteral("UPDATE_BIND"));
    else
        handleEnableOther();
}

// The first unmet condition wins, so the order sets which advice is shown. With ga bound but off
// and email off too, the ga_first "modify" key is returned; the email key needs ga to be on. The
// key is empty when both are on.
QString SecurityMobileHomeController::riskContentKey() const
{
    if (!security_items::isBound(_state.ga))
        return QStringLiteral("ravu_risk_warning_bind_2fa_ga_first");
    if (!security_items::isOn(_state.ga))
        return QStringLiteral("ravu_risk_warning_modify_2fa_ga_first");
    if (!security_items::isOn(_state.email))
        return QStringLiteral("ravu_risk_warning_bind_2fa_email_first");
    return {};
}

void SecurityMobileHomeState::handleEnableOther()
{
    if (!_controller)
        return;
    const QString key = _controller->riskContentKey();
    security_items::warnRisk(_controller, key, QStringLiteral("go_to_open"));
}

SecurityMobileEnableController::SecurityMobileEnableController(QObject* parent) : SecurityVerificationController(parent) {}

void SecurityMobileEnableController::setArguments(const QVariantMap& arguments)
{
    const QVariant value = arguments.value(QStringLiteral("mobileFaBizType"));
    // A missing or non-string value becomes BIND, for which faBizType and msgType both return
    // nothing: no check items are fetched and requestCode stops with an error.
    _mode = value.typeId() == QMetaType::QString ? value.toString() : QStringLiteral("BIND");
    logger.d(QStringLiteral(">>>SecurityMobileEnableController::arguments:") + _mode);
}

std::optional<FaBizType> SecurityMobileEnableController::faBizType() const
{
    logger.d(QStringLiteral(">>>mobileFaBizType:") + _mode);
    if (_mode == QLatin1String("DISABLE"))
        return FaBizType::FA_USER_DISABLE;
    if (_mode == QLatin1String("ENABLE"))
        return FaBizType::FA_USER_ENABLE;
    return std::nullopt;
}

// Must cover the same modes as faBizType, since one picks the codes that are sent and the other
// the check they are verified against.
std::optional<MsgType> SecurityMobileEnableController::msgType() const
{
    if (_mode == QLatin1String("DISABLE"))
        return MsgType::USER_2033;
    if (_mode == QLatin1String("ENABLE"))
        return MsgType::USER_2034;
    return std::nullopt;
}

QCoro::Task<bool> SecurityMobileEnableController::switchMobile(bool on, QString emailCode, QString googleCode,
                                                               QString mobileCode, QString faCheckId)
{
    Loading::show(LoadingMaskType::clear);
    bool ok = false;
    try {
        const int biz = faBizTypeCode(on ? FaBizType::FA_USER_ENABLE : FaBizType::FA_USER_DISABLE);
        // verifyCodes takes the mobile code before the google code, the reverse of this method's
        // own parameters. All are strings, so the compiler would not notice a swap.
        const std::optional<User2faModel> result =
            co_await UserFaRepository::shared().verifyCodes(faCheckId, biz, emailCode, mobileCode, googleCode);
        if (result) {
            const QString resultId = result->faResultId.value_or(QString());
            std::optional<QJsonObject> answer;
            if (on)
                answer = co_await UserFaRepository::shared().updateUser2FaConfig(resultId, VerifyType::mobile);
            else
                answer = co_await UserFaRepository::shared().deleteUser2FaConfig(resultId, VerifyType::mobile);
            // Any answer counts as success, even an empty object; without a verification result
            // the flag stays false and no change is requested.
            ok = answer.has_value();
        }
    } catch (const std::exception& e) {
        logger.e((on ? QStringLiteral(">>>>handleEnableMobile:") : QStringLiteral(">>>>handleDisableMobile:"))
                 + QString::fromUtf8(e.what()));
        ok = false;
    } catch (...) {
        logger.e(on ? QStringLiteral(">>>>handleEnableMobile:unknown error")
                    : QStringLiteral(">>>>handleDisableMobile:unknown error"));
        ok = false;
    }
    // Placed after both handlers so that the loading mask comes down on success, refusal and
    // exception alike.
    Loading::dismiss();
    co_return ok;
}

QCoro::Task<bool> SecurityMobileEnableController::handleEnableMobile(QString emailCode, QString googleCode,
                                                                     QString mobileCode, QString faCheckId)
{
    co_return co_await switchMobile(true, emailCode, googleCode, mobileCode, faCheckId);
}

QCoro::Task<bool> SecurityMobileEnableController::handleDisableMobile(QString emailCode, QString googleCode,
                                                                      QString mobileCode, QString faCheckId)
{
    co_return co_await switchMobile(false, emailCode, googleCode, mobileCode, faCheckId);
}

QCoro::Task<bool> SecurityMobileEnableController::handleSubmit(QString emailCode, QString mobileCode, QString googleCode,
                                                               std::optional<FaBizType> faBizType, QString faCheckId)
{
    const auto hold = _submit.tryHold();
    if (!hold)
        co_return false;
    // Copied before the first co_await, because the controller may be destroyed while a request
    // runs and the flag must outlive it.
    const std::shared_ptr<bool> alive = this->alive();
    bool ok = false;
    // Set to 7 or 5 by the branch taken and read only once ok is true. A business type other than
    // these two leaves ok false and ends below.
    int outcome = 0;
    if (faBizType == FaBizType::FA_USER_DISABLE) {
        ok = co_await handleDisableMobile(emailCode, googleCode, mobileCode, faCheckId);
        if (ok)
            CommonSnackBar::showSuccess(lt(QStringLiteral("tips_successfully_closed")));
        outcome = 7;
    } else if (faBizType == FaBizType::FA_USER_ENABLE) {
        ok = co_await handleEnableMobile(emailCode, googleCode, mobileCode, faCheckId);
        if (ok)
            CommonSnackBar::showSuccess(lt(QStringLiteral("tips_successfully_enabled")));
        outcome = 5;
    }
    if (!ok)
        co_return false;
    // Awaited so that the reload has finished before the page is replaced; skipped when no setting
    // controller is registered.
    if (SecuritySettingController* setting = Get::tryFind<SecuritySettingController>())
        co_await setting->getBindStatus();
    // A closed page is not navigated, yet the result is still true because the switch itself went
    // through.
    if (*alive)
        Router::instance().replace(QStringLiteral("/security/gaSuccess"), QVariantMap{{QStringLiteral("0"), outcome}});
    co_return true;
}

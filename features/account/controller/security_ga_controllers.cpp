/*
 * Drives the pages that bind, enable, disable and replace Google authentication. The home state
 * picks the action from what is bound and enabled, and opens the secret page for a first bind or
 * the form for the rest. The form turns the entered codes into a check result id and spends it on
 * the request for its action. In a replacement the form unbinds first, then passes that result id
 * to the secret page, which binds the new secret with it. A card flow marker travels along in the
 * route arguments.
 */
#include "features/account/controller/security_ga_controllers.h"
#include "features/account/apis/user_repository.h"

#include "common/base/page_controller_binding.h"
#include "common/log/logger.h"
#include "common/network/api_client.h"
#include "common/network/submit_failure.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "common/widgets/loading_scope.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/account/controller/account_flow.h"
#include "features/account/controller/security_ga_success_controller.h"
#include "platform/core/clock.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "platform/vendors/clipboard/clipboard.h"

#include <QTimer>


namespace {

// These constants exist for their initialisers, which add each page's factory to the registry
// while static objects are being set up.
const bool kSecurityGAHomeControllerRegistered =
    PageControllerRegistry::add<SecurityGAHomeController>([] { return new SecurityGAHomeController(); });
const bool kSecurityGASecretKeyControllerRegistered =
    PageControllerRegistry::add<SecurityGASecretKeyController>([] { return new SecurityGASecretKeyController(); });
const bool kSecurityGAFormControllerRegistered =
    PageControllerRegistry::add<SecurityGAFormController>([] { return new SecurityGAFormController(); });

// Accepts only a real bool: a missing key gives an invalid variant and so false, and the text
// "true" counts as false too.
bool boolArg(const QVariantMap& args, const char* key)
{
    const QVariant v = args.value(QLatin1String(key));
    return v.typeId() == QMetaType::Bool && v.toBool();
}

// Reads the marker from the route on top at the time of the call, so the result changes with
// navigation.
QString currentMarker()
{
    return security_ga::cardFlowMarker(Router::instance().arguments().toMap().value(QStringLiteral("fromVisa")));
}

// The outcome goes under the key "0". handleSubmit passes 0 for a bind, 2 for enabling, 3 for
// disabling and 11 for a completed replacement.
void replaceWithResult(int outcome, const QString& marker, bool fromWithdraw)
{
    Router::instance().replace(QStringLiteral("/security/gaSuccess"),
                               QVariantMap{{QStringLiteral("0"), outcome},
                                           {QStringLiteral("fromVisa"), marker},
                                           {QStringLiteral("fromWithdraw"), fromWithdraw}});
}

// Does nothing when no settings controller is registered, so callers can await it without checking
// first.
QCoro::Task<> refreshSettingsTab()
{
    if (SecuritySettingController* setting = Get::tryFind<SecuritySettingController>())
        co_await setting->getBindStatus();
}

} // namespace

// Brings the two forms of the argument down to one string: text passes unchanged, true becomes
// "1", and false, a missing value or another type gives an empty string, which means no card flow.
QString security_ga::cardFlowMarker(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    if (value.typeId() == QMetaType::Bool && value.toBool())
        return QStringLiteral("1");
    return {};
}

void security_ga::copySecret(const QString& secret, qint64 clearAfterMs)
{
    if (secret.isEmpty())
        return;
    Clipboard::instance().setText(secret);
    // Not tied to the page: the clipboard is cleared even when the user has left it.
    Clock::instance().singleShot(clearAfterMs, [secret] {
        // Takes the secret as a parameter because the clipboard read suspends, and a capture would
        // die with the temporary closure.
        account_flow::start([](QString secret) -> QCoro::Task<> {
            const std::optional<QString> held = co_await Clipboard::instance().getText();
            // Clears only what was put there: if the user has copied something else in the
            // meantime, the texts differ and theirs stays.
            if (held && *held == secret)
                Clipboard::instance().setText(QString());
        }(secret));
    });
}

// Matching is exact and case-sensitive, and an unknown action gives nothing. msgTypeOf knows the
// same four actions, so a new one has to be added to both, and to the form's handlers.
std::optional<FaBizType> security_ga::bizTypeOf(const QString& action)
{
    if (action == QLatin1String("DISABLE"))
        return FaBizType::FA_USER_DISABLE;
    if (action == QLatin1String("ENABLE"))
        return FaBizType::FA_USER_ENABLE;
    if (action == QLatin1String("BIND"))
        return FaBizType::BIND_GOOGLE;
    if (action == QLatin1String("UNBIND"))
        return FaBizType::UNBIND_GOOGLE;
    return std::nullopt;
}

std::optional<MsgType> security_ga::msgTypeOf(const QString& action)
{
    if (action == QLatin1String("DISABLE"))
        return MsgType::USER_2033;
    if (action == QLatin1String("ENABLE"))
        return MsgType::USER_2034;
    if (action == QLatin1String("BIND"))
        return MsgType::USER_2013;
    if (action == QLatin1String("UNBIND"))
        return MsgType::USER_2014;
    return std::nullopt;
}

// ---- home -----------------------------------------------------------------------------------------

SecurityGAHomeController::SecurityGAHomeController(QObject* parent) : SecurityCenterHomeController(parent) {}

QCoro::Task<> SecurityGAHomeController::refreshData()
{
    // The overlay comes down on every path, a throw included.
    const LoadingScope loading(LoadingMaskType::clear);
    // One after the other, so the overlay stays up until the security level has been answered as
    // well.
    co_await getBindStatus(false);
    co_await UserFaRepository::shared().getSecurityLevel(false);
}

QString SecurityGAHomeController::marker() const
{
    return currentMarker();
}

void SecurityGAHomeState::setController(SecurityGAHomeController* controller)
{
    updateProperty(this, _controller, controller, &SecurityGAHomeState::controllerChanged);
}

void SecurityGAHomeState::initState()
{
    // The page asks once more after its first turn, beside the controller's own start.
    QTimer::singleShot(0, this, [self = QPointer<SecurityGAHomeState>(this)] {
        if (self && self->_controller)
            account_flow::start(self->_controller->refreshData());
    });
}

void SecurityGAHomeState::handleVerify()
{
    if (!_controller)
        return;
    const auto& _state = _controller->_state;
    const bool bound = security_items::isBound(_state.ga);
    const bool enabled = _state.ga && _state.ga->enable.value_or(0) == 1;
    // Neither bound nor enabled means a first bind, which starts at the secret page. Its
    // controller is put in place before the page opens.
    if (!bound && !enabled) {
        Get::put(new SecurityGASecretKeyController());
        Navigation::open(QStringLiteral("/security/gaSecretKey"), QVariantMap{{QStringLiteral("gaFaBizType"), QStringLiteral("BIND")}, {QStringLiteral("fromVisa"), _controller->marker()}});
    } else if (bound && !enabled) {
        Navigation::open(QStringLiteral("/security/gaForm"), QVariantMap{{QStringLiteral("gaFaBizType"), QStringLiteral("ENABLE")}, {QStringLiteral("fromVisa"), _controller->marker()}});
    } else if (bound && enabled) {
        // Disabling needs more than two enabled items, this one included: with three the form
        // opens, with two the user is told to enable another first.
        if (_state.enabledCount > 2)
            Navigation::open(QStringLiteral("/security/gaForm"), QVariantMap{{QStringLiteral("gaFaBizType"), QStringLiteral("DISABLE")}});
        else
            handleEnableOther();
    }
}

void SecurityGAHomeState::handleChangeGA()
{
    if (!_controller)
        return;
    const auto& _state = _controller->_state;
    if (!security_items::isBound(_state.ga))
        return;
    // Replacing counts bound items, not enabled ones, and two are enough. The form starts with
    // UNBIND; the new bind follows from its success.
    if (_state.boundCount >= 2)
        Navigation::open(QStringLiteral("/security/gaForm"), QVariantMap{{QStringLiteral("gaFaBizType"), QStringLiteral("UNBIND")}});
    else
        handleEnableOther();
}

// Names the first gap in the order mobile bound, mobile on, e-mail on. An e-mail that is not on
// gets the enable message; there is no separate one for binding it.
QString SecurityGAHomeController::riskContentKey() const
{
    if (!security_items::isBound(_state.mobile))
        return QStringLiteral("ravu_risk_warning_bind_2fa_mobile_first");
    if (!security_items::isOn(_state.mobile))
        return QStringLiteral("risk_warning_enable_2fa_mobile_first");
    if (!security_items::isOn(_state.email))
        return QStringLiteral("risk_warning_enable_2fa_email_first");
    return {};
}

void SecurityGAHomeState::handleEnableOther()
{
    if (!_controller)
        return;
    const QString key = _controller->riskContentKey();
    security_items::warnRisk(_controller, key, QStringLiteral("sure"));
}

// ---- secret key ------------------------------------------------------------------------------------

SecurityGASecretKeyController::SecurityGASecretKeyController(QObject* parent) : SecurityVerificationController(parent) {}

void SecurityGASecretKeyController::onInit()
{
    SecurityVerificationController::onInit();
    // Both fetches are started without waiting, so neither delays the other or the page.
    account_flow::start(fetchWithdrawRiskRule());
    account_flow::start(_getGoogleSecret());
}

void SecurityGASecretKeyController::onClose()
{
    SecurityVerificationController::onClose();
    // Reports the end of the card flow only when the user leaves without going on. After
    // handleBind has opened the form, the form carries the marker, and a report here would end a
    // flow still in progress.
    if (!_nextPressed && !_fromVisa.isEmpty()) {
        postSecurityFlowEndedToCardFlow();
    }
}

void SecurityGASecretKeyController::setArguments(const QVariantMap& arguments)
{
    _faResultId = account_flow::textArg(arguments, "faResultId");
    _isUpdateBind = boolArg(arguments, "isUpdateBind");
    _fromVisa = security_ga::cardFlowMarker(arguments.value(QStringLiteral("fromVisa")));
    _fromWithdraw = boolArg(arguments, "fromWithdraw");
    Q_EMIT secretChanged();
    account_flow::start(_getGoogleSecret());
}

QCoro::Task<> SecurityGASecretKeyController::_getGoogleSecret()
{
    // The shared flag outlives the controller. It is copied before the await and checked after it,
    // before a member is touched.
    const std::shared_ptr<bool> alive = this->alive();
    // Without the secret nothing can be bound: its failure is said like a tap's.
    const std::optional<QString> key = co_await UserRepository::getGoogleSecret(submit_failure::sayAsSubmit);
    if (!*alive || !key)
        co_return;
    // An empty key from the server leaves the current secret as it is and sends no signal.
    if (!key->isEmpty()) {
        _secretKey = *key;
        Q_EMIT secretChanged();
    }
}

QCoro::Task<bool> SecurityGASecretKeyController::handleBindGoogle(QString googleCode)
{
    // Binding here needs the result id that the form passed on after unbinding. Without it, or
    // before the secret has arrived, no request is sent and the caller gets false.
    if (_faResultId.isEmpty() || _secretKey.isEmpty())
        co_return false;
    const LoadingScope loading(LoadingMaskType::clear);
    const std::optional<QJsonObject> answer =
        co_await UserFaRepository::shared().bindGoogleAuth(_faResultId, googleCode, _secretKey);
    co_return answer.has_value();
}

// Second half of a replacement: binds the new secret, refreshes the settings, then shows the
// success page with outcome 11, the same one the form uses for a replacement.
QCoro::Task<> SecurityGASecretKeyController::bindAfterUnbind(QString googleCode)
{
    // Kept for the whole coroutine, so a repeated tap ends here while the first bind is pending.
    const auto hold = _submit.tryHold();
    if (!hold)
        co_return;
    const std::shared_ptr<bool> alive = this->alive();
    const bool ok = co_await handleBindGoogle(googleCode);
    if (!*alive)
        co_return;
    if (!ok) {
        CommonSnackBar::showError(lt(QStringLiteral("ravu_network_unstable")));
        co_return;
    }
    co_await refreshSettingsTab();
    CommonSnackBar::showSuccess(lt(QStringLiteral("tips_successfully_changed")));
    Router::instance().replace(QStringLiteral("/security/gaSuccess"), QVariantMap{{QStringLiteral("0"), 11}});
}

void SecurityGASecretKeyController::copyKey()
{
    if (_secretKey.isEmpty())
        return;
    security_ga::copySecret(_secretKey);
    CommonSnackBar::showSuccess(lt(QStringLiteral("tips_copied_successful")));
}

void SecurityGASecretKeyController::handleBind(const QString& googleCode)
{
    // In a replacement the code is entered on this page and bound at once. In a first bind the
    // code is not used here; the form collects it together with the other checks.
    if (_isUpdateBind) {
        if (!codeError(googleCode, QStringLiteral("security_google_authentication")).isEmpty())
            return;
        account_flow::start(bindAfterUnbind(googleCode));
        return;
    }
    // Has to be set before the form opens, so that a later onClose does not report the flow as
    // ended.
    _nextPressed = true;
    Navigation::open(QStringLiteral("/security/gaForm"), QVariantMap{{QStringLiteral("googleSecret"), _secretKey},
                                 {QStringLiteral("isUpdateBind"), false},
                                 {QStringLiteral("gaFaBizType"), QStringLiteral("BIND")},
                                 {QStringLiteral("fromVisa"), currentMarker()},
                                 {QStringLiteral("fromWithdraw"), _fromWithdraw}});
}

// ---- form ------------------------------------------------------------------------------------------

SecurityGAFormController::SecurityGAFormController(QObject* parent) : SecurityVerificationController(parent) {}

void SecurityGAFormController::setArguments(const QVariantMap& arguments)
{
    _secretKey = account_flow::textArg(arguments, "googleSecret");
    _isUpdateBind = boolArg(arguments, "isUpdateBind");
    const QString action = account_flow::textArg(arguments, "gaFaBizType");
    // A missing action means BIND. An unknown text is kept as it is, and handleSubmit then returns
    // false without sending anything.
    _action = action.isEmpty() ? QStringLiteral("BIND") : action;
    _fromWithdraw = boolArg(arguments, "fromWithdraw");
    _fromVisa = security_ga::cardFlowMarker(arguments.value(QStringLiteral("fromVisa")));
    Q_EMIT actionChanged();
    Q_EMIT itemsChanged();
}

// Asks the server which check belongs to the action, then trades the codes for a result id. Gives
// nothing if either step fails; an id absent from the check goes on as an empty string.
QCoro::Task<std::optional<QString>> SecurityGAFormController::exchange(FaBizType biz, QString emailCode, QString mobileCode,
                                                                       QString googleCode)
{
    const std::optional<FaCheckItemResp> check =
        co_await UserFaRepository::shared().getFaCheckItemResp(QString(), biz, QString());
    if (!check)
        co_return std::nullopt;
    const QString checkId = check->faCheckId.value_or(QString());
    const QString checkResultId = check->faResultId.value_or(QString());
    co_return co_await fetchFaResultId(biz, checkId, emailCode, mobileCode, googleCode, checkResultId);
}

QCoro::Task<bool> SecurityGAFormController::handleBindGoogle(QString emailCode, QString mobileCode, QString googleCode)
{
    // Serves BIND and UNBIND only; the other two actions belong to handleEnableDisableGoogle.
    if (_action != QLatin1String("BIND") && _action != QLatin1String("UNBIND"))
        co_return false;
    const bool unbind = _action == QLatin1String("UNBIND");
    const std::shared_ptr<bool> alive = this->alive();
    // Shown and dismissed by hand, so nothing between here and the dismiss may return early. Both
    // catch blocks fall through to it.
    Loading::show(LoadingMaskType::clear);
    bool ok = false;
    try {
        const FaBizType biz = unbind ? FaBizType::UNBIND_GOOGLE : FaBizType::BIND_GOOGLE;
        const std::optional<QString> resultId = co_await exchange(biz, emailCode, mobileCode, googleCode);
        if (resultId && *alive) {
            // Stored for the replacement: after an unbind, handleSubmit gives this id to the
            // secret page, whose bind then needs no further check.
            _faResultId = *resultId;
            std::optional<QJsonObject> answer;
            if (unbind)
                answer = co_await UserFaRepository::shared().unBindGoogleAuth(*resultId);
            else if (!_secretKey.isEmpty())
                answer = co_await UserFaRepository::shared().bindGoogleAuth(*resultId, googleCode, _secretKey);
            ok = answer.has_value();
        }
    } catch (const std::exception& e) {
        logger.e(QStringLiteral(">>>>handleBindGoogle:") + QString::fromUtf8(e.what()));
        ok = false;
    } catch (...) {
        logger.e(QStringLiteral(">>>>handleBindGoogle:unknown error"));
        ok = false;
    }
    Loading::dismiss();
    co_return ok;
}

QCoro::Task<bool> SecurityGAFormController::handleEnableDisableGoogle(QString emailCode, QString mobileCode, QString googleCode)
{
    // The counterpart of handleBindGoogle, with the same exchange and overlay handling. Disabling
    // deletes the google entry from the user's configuration, enabling updates it.
    if (_action != QLatin1String("ENABLE") && _action != QLatin1String("DISABLE"))
        co_return false;
    const bool disable = _action == QLatin1String("DISABLE");
    Loading::show(LoadingMaskType::clear);
    bool ok = false;
    try {
        const FaBizType biz = disable ? FaBizType::FA_USER_DISABLE : FaBizType::FA_USER_ENABLE;
        const std::optional<QString> resultId = co_await exchange(biz, emailCode, mobileCode, googleCode);
        if (resultId) {
            // Two awaits in one conditional expression trip GCC 12 (a temporary destroyed twice).
            std::optional<QJsonObject> answer;
            if (disable)
                answer = co_await UserFaRepository::shared().deleteUser2FaConfig(*resultId, VerifyType::google);
            else
                answer = co_await UserFaRepository::shared().updateUser2FaConfig(*resultId, VerifyType::google);
            ok = answer.has_value();
        }
    } catch (const std::exception& e) {
        logger.e(QStringLiteral(">>>>handleEnableDisableGoogle:") + QString::fromUtf8(e.what()));
        ok = false;
    } catch (...) {
        logger.e(QStringLiteral(">>>>handleEnableDisableGoogle:unknown error"));
        ok = false;
    }
    Loading::dismiss();
    co_return ok;
}

// The last two parameters are unnamed because they are not used: the action comes from _action,
// and exchange fetches a check id of its own.
QCoro::Task<bool> SecurityGAFormController::handleSubmit(QString emailCode, QString mobileCode, QString googleCode,
                                                         std::optional<FaBizType>, QString)
{
    const auto hold = _submit.tryHold();
    if (!hold)
        co_return false;
    const std::shared_ptr<bool> alive = this->alive();
    bool ok = false;
    if (_action == QLatin1String("ENABLE") || _action == QLatin1String("DISABLE"))
        ok = co_await handleEnableDisableGoogle(emailCode, mobileCode, googleCode);
    else if (_action == QLatin1String("BIND") || _action == QLatin1String("UNBIND"))
        ok = co_await handleBindGoogle(emailCode, mobileCode, googleCode);
    if (!ok || !*alive)
        co_return ok;
    co_await refreshSettingsTab();
    // Asked again because the refresh suspends too, and the user may have left the page during it.
    if (!*alive)
        co_return ok;
    // Overwritten on every path that reaches replaceWithResult. Only the four known actions can
    // succeed, so the final else is UNBIND, and that branch returns before the call.
    int outcome = -1;
    // Must come before the plain BIND test, which would otherwise also take a replacement and
    // report 0 instead of 11.
    if (_action == QLatin1String("BIND") && _isUpdateBind) {
        CommonSnackBar::showSuccess(lt(QStringLiteral("tips_successfully_changed")));
        outcome = 11;
    } else if (_action == QLatin1String("BIND")) {
        CommonSnackBar::showSuccess(lt(QStringLiteral("tips_successfully_bound")));
        outcome = 0;
    } else if (_action == QLatin1String("ENABLE")) {
        CommonSnackBar::showSuccess(lt(QStringLiteral("tips_successfully_enabled")));
        outcome = 2;
    } else if (_action == QLatin1String("DISABLE")) {
        CommonSnackBar::showSuccess(lt(QStringLiteral("tips_successfully_closed")));
        outcome = 3;
    } else {
        CommonSnackBar::showSuccess(lt(QStringLiteral("tips_successfully_unbound")));
        if (SecurityGAHomeController* home = Get::tryFind<SecurityGAHomeController>())
            account_flow::start(home->refreshData());
        Get::put(new SecurityGASecretKeyController());
        // Drops the pages above the profile before the secret page opens, so going back from there
        // does not lead to the finished unbind form.
        Router::instance().popUntil([](const RouteInfo& r) { return r.name == QLatin1String("/user/editProfile"); });
        Navigation::open(QStringLiteral("/security/gaSecretKey"), QVariantMap{{QStringLiteral("isUpdateBind"), true}, {QStringLiteral("faResultId"), _faResultId}});
        co_return ok;
    }
    replaceWithResult(outcome, _fromVisa, _fromWithdraw);
    co_return ok;
}

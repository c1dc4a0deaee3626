#include "features/account/controller/security_bind_form_controller.h"

#include "common/log/logger.h"
#include "common/widgets/common_snack_bar.h"
#include "features/account/controller/account_flow.h"
#include "features/account/controller/captcha_controller.h"
#include "features/account/controller/code_countdown.h"
#include "features/account/controller/security_ga_controllers.h"
#include "features/account/controller/security_ga_success_controller.h"
#include "features/account/login/authorize_controller.h"
#include "platform/router/router.h"


SecurityBindFormController::SecurityBindFormController(QObject* parent) : SecurityVerificationController(parent) {}

void SecurityBindFormController::onClose()
{
    SecurityVerificationController::onClose();
    // Left without success: the card flow that opened the form hears of it.
    if (!_isSuccess && !_fromVisa.isEmpty()) {
        postSecurityFlowEndedToCardFlow();
    }
}

QString SecurityBindFormController::newTapLabel() const
{
    return codeSendLabel(_newResentEnabled, _newCounting, _newCountdownSeconds, "send_verification_code");
}

QString SecurityBindFormController::emailTapLabel() const
{
    return codeSendLabel(emailResentEnabled(), emailCounting(), emailCountdownSeconds(), "send_verification_code");
}

QString SecurityBindFormController::mobileTapLabel() const
{
    return codeSendLabel(mobileResentEnabled(), mobileCounting(), mobileCountdownSeconds(), "send_verification_code");
}

void SecurityBindFormController::applyMode(const QVariantMap& arguments, const QString& modeKey, FaBizType bind,
                                           FaBizType update)
{
    const QVariant value = arguments.value(modeKey);
    _mode = value.typeId() == QMetaType::QString ? value.toString() : QStringLiteral("BIND");
    _fromVisa = security_ga::cardFlowMarker(arguments.value(QStringLiteral("fromVisa")));
    logger.d(QStringLiteral(">>>") + QLatin1String(metaObject()->className()) + QStringLiteral("::arguments:") + _mode);
    Q_EMIT modeChanged();
    if (_mode == QLatin1String("BIND"))
        account_flow::start(_getFaCheckItem(bind));
    else if (_mode == QLatin1String("UPDATE_BIND"))
        account_flow::start(_getFaCheckItem(update));
}

void SecurityBindFormController::resetCountdown()
{
    _newTimer.cancel();
    _newCountdownSeconds = 60;
    _newResentEnabled = false;
    _newCounting = false;
    SecurityVerificationController::resetCountdown();
}

void SecurityBindFormController::startNewTimer()
{
    startCodeCountdown({_newCountdownSeconds, _newResentEnabled, _newCounting, _newTimer}, this,
                       [this] { Q_EMIT countdownChanged(); });
}

QCoro::Task<bool> SecurityBindFormController::handleSendDynamicCode(MsgType msgType, bool isMobile, bool isNew,
                                                                    QString passToken, QString receiveAddress)
{
    const std::shared_ptr<bool> alive = this->alive();
    const std::optional<QString> token = passToken;
    const std::optional<QString> countryCode = codeCountryCode();
    const bool bySms = isMobile || (isNew && newAddressIsMobile());
    const bool ok = co_await handleSendCode(msgType, bySms, receiveAddress, false, countryCode, token);
    if (!ok || !*alive)
        co_return ok;
    if (isMobile)
        startMobileTimer();
    else if (isNew)
        startNewTimer();
    else
        startEmailTimer();
    co_return ok;
}

void SecurityBindFormController::fetchRiskRules()
{
    account_flow::start(fetchWithdrawRiskRule());
}

void SecurityBindFormController::sendCode(bool isMobile, bool isNew, const QString& newAddress, MsgType bindType,
                                          MsgType updateType)
{
    QString address;
    if (isMobile) {
        if (mobileCounting())
            return;
    } else if (isNew) {
        const QString error = newAddressError(newAddress);
        if (!error.isEmpty()) {
            CommonSnackBar::showWarn(error);
            return;
        }
        if (_newCounting)
            return;
        address = newAddress;
    } else if (emailCounting()) {
        return;
    }
    const MsgType type = (isNew || _mode == QLatin1String("BIND")) ? bindType : updateType;
    CaptchaController* captcha = captchaController();
    if (!captcha)
        return;
    const std::shared_ptr<bool> alive = this->alive();
    account_flow::start(captcha->verify([this, alive, type, isMobile, isNew, address](const QVariantMap& result) {
        if (!*alive)
            return;
        const QString token = result.value(QStringLiteral("pass_token")).toString();
        account_flow::start([](SecurityBindFormController* self, std::shared_ptr<bool> alive, MsgType type,
                               bool isMobile, bool isNew, QString token, QString address) -> QCoro::Task<> {
            const bool sent = co_await self->handleSendDynamicCode(type, isMobile, isNew, token, address);
            if (sent && *alive)
                CommonSnackBar::showSuccess(lt(QStringLiteral("tips_verification_code_sent")));
        }(this, alive, type, isMobile, isNew, token, address));
    }));
}

std::optional<bool> SecurityBindFormController::submitMode(const QString& newAddress, const QString& newCode,
                                                           const QString& emailCode, const QString& mobileCode,
                                                           const QString& googleCode) const
{
    if (!newAddressError(newAddress).isEmpty() || !codeError(newCode, QString()).isEmpty()
        || (isBindEmail() && !codeError(emailCode, QString()).isEmpty())
        || (isBindMobile() && !codeError(mobileCode, QString()).isEmpty())
        || (isBindGoogle() && !codeError(googleCode, QString()).isEmpty()))
        return std::nullopt;
    if (_mode == QLatin1String("UPDATE_BIND"))
        return true;
    if (_mode == QLatin1String("BIND"))
        return false;
    return std::nullopt;
}

QCoro::Task<> SecurityBindFormController::afterBound(bool update)
{
    if (update)
        co_await AuthorizeController::instance().logout();
    else
        co_await AuthorizeController::instance().getCurrentUserInfo(true);
}

void SecurityBindFormController::announceResult(SecurityBindFormController* self, const std::shared_ptr<bool>& alive,
                                                bool update, const QString& changedTip, int resultPage,
                                                const std::function<void()>& onBound)
{
    if (update) {
        // The sign-out has put "/login" on top: the message is shown there and no result page
        // covers the sign-in screen.
        CommonSnackBar::showSuccess(lt(changedTip));
        if (*alive)
            self->_isSuccess = true;
        return;
    }
    CommonSnackBar::showSuccess(lt(QStringLiteral("tips_successfully_bound")));
    if (onBound)
        onBound();
    if (!*alive)
        return;
    self->_isSuccess = true;
    const QString marker = security_ga::cardFlowMarker(Router::instance().arguments().toMap().value(QStringLiteral("fromVisa")));
    Router::instance().replace(QStringLiteral("/security/gaSuccess"),
                               QVariantMap{{QStringLiteral("0"), resultPage}, {QStringLiteral("fromVisa"), marker}});
}

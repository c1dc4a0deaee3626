#include "features/account/controller/security_email_form_controller.h"

#include "common/base/page_controller_binding.h"
#include "common/log/logger.h"
#include "common/utils/validate_util.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/account/controller/account_flow.h"
#include "features/account/controller/captcha_controller.h"
#include "features/account/controller/security_center_home_controller.h"
#include "features/account/controller/security_email_home_controller.h"
#include "features/account/controller/security_ga_controllers.h"
#include "features/account/controller/security_ga_success_controller.h"
#include "features/account/login/authorize_controller.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

using account_flow::lt;

namespace {

const bool kRegistered =
    PageControllerRegistry::add<SecurityEmailFormController>([] { return new SecurityEmailFormController(); });

QString tapLabel(bool resend, bool counting, int seconds)
{
    if (resend)
        return lt(QStringLiteral("resend"));
    if (counting)
        return QString::number(seconds) + QLatin1Char('s');
    return lt(QStringLiteral("send_verification_code"));
}

} // namespace

SecurityEmailFormController::SecurityEmailFormController(QObject* parent) : SecurityVerificationController(parent) {}

void SecurityEmailFormController::onClose()
{
    SecurityVerificationController::onClose();
    // Left without success: the card flow that opened the form hears of it.
    if (!_isSuccess && !_fromVisa.isEmpty()) {
        Q_EMIT SecurityFlowEvents::instance().messageEvent(
            218, {{QStringLiteral("dataProvider"), QStringLiteral("1111")}, {QStringLiteral("message"), QStringLiteral("22222")}});
    }
}

QString SecurityEmailFormController::newEmailLabel() const
{
    return tapLabel(_newEmailResentEnabled, _newEmailCounting, _newEmailCountdownSeconds);
}

QString SecurityEmailFormController::emailTapLabel() const
{
    return tapLabel(emailResentEnabled(), emailCounting(), emailCountdownSeconds());
}

QString SecurityEmailFormController::mobileTapLabel() const
{
    return tapLabel(mobileResentEnabled(), mobileCounting(), mobileCountdownSeconds());
}

void SecurityEmailFormController::setArguments(const QVariantMap& arguments)
{
    const QVariant mode = arguments.value(QStringLiteral("emailFaBizType"));
    _emailFaBizType = mode.typeId() == QMetaType::QString ? mode.toString() : QStringLiteral("BIND");
    _fromVisa = security_ga::cardFlowMarker(arguments.value(QStringLiteral("fromVisa")));
    logger.d(QStringLiteral(">>>SecurityEmailFormController::arguments:") + _emailFaBizType);
    Q_EMIT modeChanged();
    if (_emailFaBizType == QLatin1String("BIND"))
        account_flow::start(_getFaCheckItem(FaBizType::BIND_EMAIL));
    else if (_emailFaBizType == QLatin1String("UPDATE_BIND"))
        account_flow::start(_getFaCheckItem(FaBizType::UPDATE_EMAIL));
}

void SecurityEmailFormController::resetCountdown()
{
    _newEmailTimer.cancel();
    _newEmailCountdownSeconds = 60;
    _newEmailResentEnabled = false;
    _newEmailCounting = false;
    SecurityVerificationController::resetCountdown();
}

void SecurityEmailFormController::startNewEmailTimer()
{
    cancelNewEmailTimer();
    _newEmailResentEnabled = false;
    _newEmailCountdownSeconds = 60;
    _newEmailCounting = true;
    Q_EMIT countdownChanged();
    _newEmailTimer = Timer::periodic(1000, [this] {
        if (_newEmailCountdownSeconds != 0) {
            _newEmailCounting = true;
            _newEmailResentEnabled = false;
            --_newEmailCountdownSeconds;
        } else {
            _newEmailTimer.cancel();
            _newEmailResentEnabled = true;
            _newEmailCountdownSeconds = 60;
            _newEmailCounting = false;
        }
        Q_EMIT countdownChanged();
    }, this);
}

QCoro::Task<bool> SecurityEmailFormController::handleSendDynamicCode(MsgType msgType, bool isMobile, bool isNew,
                                                                     QString passToken, QString receiveAddress)
{
    const std::shared_ptr<bool> alive = this->alive();
    const std::optional<QString> token = passToken;
    const bool ok = co_await handleSendCode(msgType, isMobile, receiveAddress, false, std::nullopt, token);
    if (!ok || !*alive)
        co_return ok;
    if (isMobile)
        startMobileTimer();
    else if (isNew)
        startNewEmailTimer();
    else
        startEmailTimer();
    co_return ok;
}

void SecurityEmailFormController::fetchRiskRules()
{
    account_flow::start(fetchWithdrawRiskRule());
}

QString SecurityEmailFormController::emailError(const QString& email) const
{
    if (email.isEmpty())
        return lt(QStringLiteral("placeholder_input_email"));
    if (!ValidateUtil::isValidEmail(email))
        return lt(QStringLiteral("error_message_email_format"));
    return {};
}

void SecurityEmailFormController::sendFormCode(bool isMobile, bool isNew, const QString& newEmail)
{
    QString address;
    if (isMobile) {
        if (mobileCounting())
            return;
    } else if (isNew) {
        const QString error = emailError(newEmail);
        if (!error.isEmpty()) {
            CommonSnackBar::showWarn(error);
            return;
        }
        if (_newEmailCounting)
            return;
        address = newEmail;
    } else if (emailCounting()) {
        return;
    }
    const MsgType type = (isNew || _emailFaBizType == QLatin1String("BIND")) ? MsgType::USER_2006 : MsgType::USER_2007;
    CaptchaController* captcha = captchaController();
    if (!captcha)
        return;
    const std::shared_ptr<bool> alive = this->alive();
    account_flow::start(captcha->verify([this, alive, type, isMobile, isNew, address](const QVariantMap& result) {
        if (!*alive)
            return;
        const QString token = result.value(QStringLiteral("pass_token")).toString();
        account_flow::start([](SecurityEmailFormController* self, std::shared_ptr<bool> alive, MsgType type,
                               bool isMobile, bool isNew, QString token, QString address) -> QCoro::Task<> {
            const bool sent = co_await self->handleSendDynamicCode(type, isMobile, isNew, token, address);
            if (sent && *alive)
                CommonSnackBar::showSuccess(lt(QStringLiteral("tips_verification_code_sent")));
        }(this, alive, type, isMobile, isNew, token, address));
    }));
}

QCoro::Task<bool> SecurityEmailFormController::submitEmail(bool update, QString email, QString emailCode,
                                                           QString oldEmailCode, QString googleCode, QString mobileCode,
                                                           QString faCheckId)
{
    Loading::show(LoadingMaskType::clear);
    logger.d(update ? QStringLiteral(">>>faBizType:UPDATE_EMAIL") : QStringLiteral(">>>faBizType:BIND_EMAIL"));
    User2faVerifyReq req;
    req.faCheckId = faCheckId;
    req.faBizType = faBizTypeCode(update ? FaBizType::UPDATE_EMAIL : FaBizType::BIND_EMAIL);
    req.emailCode = oldEmailCode;
    req.mobileCode = mobileCode;
    req.googleCode = googleCode;
    const std::optional<User2faModel> result = co_await UserFaRepository::shared().getFaResult(std::move(req));
    if (!result) {
        Loading::dismiss();
        co_return false;
    }
    const QString resultId = result->faResultId.value_or(QString());
    std::optional<QJsonObject> answer;
    if (update)
        answer = co_await UserFaRepository::shared().updateBindEmail(resultId, email, emailCode);
    else
        answer = co_await UserFaRepository::shared().bindEmail(resultId, email, emailCode);
    if (answer) {
        if (update)
            co_await AuthorizeController::instance().logout();
        else
            co_await AuthorizeController::instance().getCurrentUserInfo(true);
    }
    Loading::dismiss();
    co_return answer.has_value();
}

QCoro::Task<bool> SecurityEmailFormController::handleBindEmail(QString email, QString emailCode, QString oldEmailCode,
                                                               QString googleCode, QString mobileCode, QString faCheckId)
{
    co_return co_await submitEmail(false, email, emailCode, oldEmailCode, googleCode, mobileCode, faCheckId);
}

QCoro::Task<bool> SecurityEmailFormController::handleUpdateBindEmail(QString email, QString emailCode,
                                                                     QString oldEmailCode, QString googleCode,
                                                                     QString mobileCode, QString faCheckId)
{
    co_return co_await submitEmail(true, email, emailCode, oldEmailCode, googleCode, mobileCode, faCheckId);
}

void SecurityEmailFormController::submitForm(const QString& email, const QString& emailCode, const QString& oldEmailCode,
                                             const QString& googleCode, const QString& mobileCode)
{
    if (!emailError(email).isEmpty() || !codeError(emailCode, QString()).isEmpty()
        || (isBindEmail() && !codeError(oldEmailCode, QString()).isEmpty())
        || (isBindMobile() && !codeError(mobileCode, QString()).isEmpty())
        || (isBindGoogle() && !codeError(googleCode, QString()).isEmpty()))
        return;
    const bool update = _emailFaBizType == QLatin1String("UPDATE_BIND");
    if (!update && _emailFaBizType != QLatin1String("BIND"))
        return;
    account_flow::start([](SecurityEmailFormController* self, std::shared_ptr<bool> alive, bool update, QString email,
                           QString emailCode, QString oldEmailCode, QString googleCode, QString mobileCode) -> QCoro::Task<> {
        const QString checkId = self->faCheckId();
        const bool ok = co_await self->submitEmail(update, email, emailCode, oldEmailCode, googleCode, mobileCode, checkId);
        if (!ok)
            co_return;
        if (SecurityCenterHomeController* centre = Get::tryFind<SecurityCenterHomeController>())
            co_await centre->getBindStatus();
        if (update) {
            // The sign-out has put "/login" on top: the message is shown there and no result page
            // covers the sign-in screen.
            CommonSnackBar::showSuccess(lt(QStringLiteral("tips_successfully_changed_email")));
            if (*alive)
                self->_isSuccess = true;
            co_return;
        }
        CommonSnackBar::showSuccess(lt(QStringLiteral("tips_successfully_bound")));
        if (SecurityEmailHomeController* home = Get::tryFind<SecurityEmailHomeController>())
            account_flow::start(home->refreshData());
        if (!*alive)
            co_return;
        self->_isSuccess = true;
        const QString marker = security_ga::cardFlowMarker(Router::instance().arguments().toMap().value(QStringLiteral("fromVisa")));
        Router::instance().replace(QStringLiteral("/security/gaSuccess"),
                                   QVariantMap{{QStringLiteral("0"), 8}, {QStringLiteral("fromVisa"), marker}});
    }(this, alive(), update, email, emailCode, oldEmailCode, googleCode, mobileCode));
}

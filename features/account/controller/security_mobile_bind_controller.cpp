#include "features/account/controller/security_mobile_bind_controller.h"

#include "common/base/page_controller_binding.h"
#include "common/log/logger.h"
#include "common/utils/validate_util.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/account/apis/user_repository.h"
#include "features/account/controller/account_flow.h"
#include "features/account/controller/captcha_controller.h"
#include "features/account/controller/security_center_home_controller.h"
#include "features/account/controller/security_ga_controllers.h"
#include "features/account/controller/security_ga_success_controller.h"
#include "features/account/login/authorize_controller.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

using account_flow::lt;

namespace {

const bool kRegistered =
    PageControllerRegistry::add<SecurityMobileBindController>([] { return new SecurityMobileBindController(); });

QString tapLabel(bool resend, bool counting, int seconds)
{
    if (resend)
        return lt(QStringLiteral("resend"));
    if (counting)
        return QString::number(seconds) + QLatin1Char('s');
    return lt(QStringLiteral("send_verification_code"));
}

} // namespace

SecurityMobileBindController::SecurityMobileBindController(QObject* parent) : SecurityVerificationController(parent) {}

void SecurityMobileBindController::onInit()
{
    SecurityVerificationController::onInit();
    account_flow::start(_getCountryInfo());
}

void SecurityMobileBindController::onClose()
{
    SecurityVerificationController::onClose();
    _newMobileTimer.cancel();
    // Left without success: the card flow that opened the form hears of it.
    if (!_isSuccess && !_fromVisa.isEmpty()) {
        Q_EMIT SecurityFlowEvents::instance().messageEvent(
            218, {{QStringLiteral("dataProvider"), QStringLiteral("1111")}, {QStringLiteral("message"), QStringLiteral("22222")}});
    }
}

QCoro::Task<> SecurityMobileBindController::_getCountryInfo()
{
    const std::shared_ptr<bool> alive = this->alive();
    const std::optional<RegisterCountryResp> resp = co_await UserRepository::listCountries(false);
    if (!*alive || !resp)
        co_return;
    _registerCountryResp = resp;
    for (const CountryInfo& c : resp->countryList.value_or(QList<CountryInfo>())) {
        if (c.countryId && ((resp->ipCountryId && *c.countryId == *resp->ipCountryId)
                            || (resp->defaultCountryId && *c.countryId == *resp->defaultCountryId))) {
            setSelectCountry(c);
            break;
        }
    }
}

void SecurityMobileBindController::setSelectCountry(const std::optional<CountryInfo>& country)
{
    _selectCountry = country;
    Q_EMIT countryChanged();
}

QString SecurityMobileBindController::newMobileLabel() const
{
    return tapLabel(_newMobileResentEnabled, _newMobileCounting, _newMobileCountdownSeconds);
}

QString SecurityMobileBindController::emailTapLabel() const
{
    return tapLabel(emailResentEnabled(), emailCounting(), emailCountdownSeconds());
}

QString SecurityMobileBindController::mobileTapLabel() const
{
    return tapLabel(mobileResentEnabled(), mobileCounting(), mobileCountdownSeconds());
}

void SecurityMobileBindController::setArguments(const QVariantMap& arguments)
{
    const QVariant mode = arguments.value(QStringLiteral("mobileFaBizType"));
    logger.d(QStringLiteral(">>>SecurityMobileBindController::arguments:") + mode.toString());
    _mobileFaBizType = mode.typeId() == QMetaType::QString ? mode.toString() : QStringLiteral("BIND");
    _fromVisa = security_ga::cardFlowMarker(arguments.value(QStringLiteral("fromVisa")));
    Q_EMIT modeChanged();
    if (_mobileFaBizType == QLatin1String("BIND"))
        account_flow::start(_getFaCheckItem(FaBizType::BIND_MOBILE));
    else if (_mobileFaBizType == QLatin1String("UPDATE_BIND"))
        account_flow::start(_getFaCheckItem(FaBizType::UPDATE_MOBILE));
}

void SecurityMobileBindController::resetCountdown()
{
    _newMobileTimer.cancel();
    _newMobileCountdownSeconds = 60;
    _newMobileResentEnabled = false;
    _newMobileCounting = false;
    SecurityVerificationController::resetCountdown();
}

void SecurityMobileBindController::startNewMobileTimer()
{
    _newMobileTimer.cancel();
    _newMobileResentEnabled = false;
    _newMobileCountdownSeconds = 60;
    _newMobileCounting = true;
    Q_EMIT countdownChanged();
    _newMobileTimer = Timer::periodic(1000, [this] {
        if (_newMobileCountdownSeconds != 0) {
            _newMobileCounting = true;
            _newMobileResentEnabled = false;
            --_newMobileCountdownSeconds;
        } else {
            _newMobileTimer.cancel();
            _newMobileResentEnabled = true;
            _newMobileCountdownSeconds = 60;
            _newMobileCounting = false;
        }
        Q_EMIT countdownChanged();
    }, this);
}

QCoro::Task<bool> SecurityMobileBindController::handleSendDynamicCode(MsgType msgType, bool isMobile, bool isNew,
                                                                      QString passToken, QString receiveAddress)
{
    const std::shared_ptr<bool> alive = this->alive();
    const std::optional<QString> token = passToken;
    // The chosen country's dialling code goes with every code of this screen.
    const std::optional<QString> countryCode = _selectCountry ? _selectCountry->code : std::nullopt;
    const bool ok = co_await handleSendCode(msgType, isMobile || isNew, receiveAddress, false, countryCode, token);
    if (!ok || !*alive)
        co_return ok;
    if (isMobile)
        startMobileTimer();
    else if (isNew)
        startNewMobileTimer();
    else
        startEmailTimer();
    co_return ok;
}

void SecurityMobileBindController::fetchRiskRules()
{
    account_flow::start(fetchWithdrawRiskRule());
}

QString SecurityMobileBindController::mobileError(const QString& mobile) const
{
    if (mobile.isEmpty())
        return lt(QStringLiteral("placeholder_input_mobile"));
    if (!ValidateUtil::isValidMobile(mobile))
        return lt(QStringLiteral("error_message_mobile_format"));
    return {};
}

void SecurityMobileBindController::_handleSelectCountry()
{
    account_flow::start([](SecurityMobileBindController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        QVariantMap args;
        args.insert(QStringLiteral("registerCountryResp"),
                    self->_registerCountryResp ? QVariant::fromValue(*self->_registerCountryResp) : QVariant());
        args.insert(QStringLiteral("showCountryCode"), true);
        const QVariant chosen = co_await account_flow::openRoute(QStringLiteral("/register/selectCountry"), args);
        if (!*alive)
            co_return;
        // Coming back without a choice clears the country.
        if (chosen.metaType() == QMetaType::fromType<CountryInfo>())
            self->setSelectCountry(chosen.value<CountryInfo>());
        else
            self->setSelectCountry(std::nullopt);
    }(this, alive()));
}

void SecurityMobileBindController::_handleSendCode(bool isMobile, bool isNew, const QString& newMobile)
{
    QString address;
    if (isMobile) {
        if (mobileCounting())
            return;
    } else if (isNew) {
        const QString error = mobileError(newMobile);
        if (!error.isEmpty()) {
            CommonSnackBar::showWarn(error);
            return;
        }
        if (_newMobileCounting)
            return;
        address = newMobile;
    } else if (emailCounting()) {
        return;
    }
    const MsgType type = (isNew || _mobileFaBizType == QLatin1String("BIND")) ? MsgType::USER_2004 : MsgType::USER_2005;
    CaptchaController* captcha = captchaController();
    if (!captcha)
        return;
    const std::shared_ptr<bool> alive = this->alive();
    account_flow::start(captcha->verify([this, alive, type, isMobile, isNew, address](const QVariantMap& result) {
        if (!*alive)
            return;
        const QString token = result.value(QStringLiteral("pass_token")).toString();
        account_flow::start([](SecurityMobileBindController* self, std::shared_ptr<bool> alive, MsgType type,
                               bool isMobile, bool isNew, QString token, QString address) -> QCoro::Task<> {
            const bool sent = co_await self->handleSendDynamicCode(type, isMobile, isNew, token, address);
            if (sent && *alive)
                CommonSnackBar::showSuccess(lt(QStringLiteral("tips_verification_code_sent")));
        }(this, alive, type, isMobile, isNew, token, address));
    }));
}

QCoro::Task<bool> SecurityMobileBindController::bindOrUpdate(bool update, QString mobile, QString mobileCode,
                                                             QString emailCode, QString googleCode,
                                                             QString oldMobileCode, QString faCheckId)
{
    Loading::show(LoadingMaskType::clear);
    const qint64 countryId = _selectCountry ? _selectCountry->countryId.value_or(0) : 0;
    std::optional<QJsonObject> answer;
    try {
        User2faVerifyReq req;
        req.faCheckId = faCheckId;
        req.faBizType = faBizTypeCode(update ? FaBizType::UPDATE_MOBILE : FaBizType::BIND_MOBILE);
        req.emailCode = emailCode;
        req.mobileCode = oldMobileCode;
        req.googleCode = googleCode;
        const std::optional<User2faModel> result = co_await UserFaRepository::shared().getFaResult(std::move(req));
        if (!result) {
            Loading::dismiss();
            co_return false;
        }
        const QString resultId = result->faResultId.value_or(QString());
        if (update)
            answer = co_await UserFaRepository::shared().updateBindMobile(mobile, mobileCode, resultId, countryId);
        else
            answer = co_await UserFaRepository::shared().bindMobile(mobile, mobileCode, resultId, countryId);
        if (answer) {
            if (update)
                co_await AuthorizeController::instance().logout();
            else
                co_await AuthorizeController::instance().getCurrentUserInfo(true);
        }
    } catch (const std::exception& e) {
        logger.e((update ? QStringLiteral(">>>>handleUpdateBindMobile:") : QStringLiteral(">>>>handleBindMobile:"))
                 + QString::fromUtf8(e.what()));
        answer.reset();
    }
    Loading::dismiss();
    co_return answer.has_value();
}

QCoro::Task<bool> SecurityMobileBindController::handleBindMobile(QString mobile, QString mobileCode, QString emailCode,
                                                                 QString googleCode, QString oldMobileCode,
                                                                 QString faCheckId)
{
    co_return co_await bindOrUpdate(false, mobile, mobileCode, emailCode, googleCode, oldMobileCode, faCheckId);
}

QCoro::Task<bool> SecurityMobileBindController::handleUpdateBindMobile(QString mobile, QString mobileCode,
                                                                       QString emailCode, QString googleCode,
                                                                       QString oldMobileCode, QString faCheckId)
{
    co_return co_await bindOrUpdate(true, mobile, mobileCode, emailCode, googleCode, oldMobileCode, faCheckId);
}

void SecurityMobileBindController::_handleSubmit(const QString& newMobile, const QString& newMobileCode,
                                                 const QString& emailCode, const QString& googleCode,
                                                 const QString& oldMobileCode)
{
    account_flow::start([](SecurityMobileBindController* self, QString a, QString b, QString c, QString d,
                           QString e) -> QCoro::Task<> { co_await self->submitMobile(a, b, c, d, e); }(
        this, newMobile, newMobileCode, emailCode, googleCode, oldMobileCode));
}

QCoro::Task<bool> SecurityMobileBindController::submitMobile(QString newMobile, QString newMobileCode, QString emailCode,
                                                             QString googleCode, QString oldMobileCode)
{
    if (!mobileError(newMobile).isEmpty() || !codeError(newMobileCode, QString()).isEmpty()
        || (isBindEmail() && !codeError(emailCode, QString()).isEmpty())
        || (isBindMobile() && !codeError(oldMobileCode, QString()).isEmpty())
        || (isBindGoogle() && !codeError(googleCode, QString()).isEmpty()))
        co_return false;
    const bool update = _mobileFaBizType == QLatin1String("UPDATE_BIND");
    if (!update && _mobileFaBizType != QLatin1String("BIND"))
        co_return false;
    const std::shared_ptr<bool> alive = this->alive();
    const QString checkId = faCheckId();
    // Hidden fields count as empty; built before the await (GCC 12 and conditionals in co_await).
    const QString shownEmail = isBindEmail() ? emailCode : QString();
    const QString shownGoogle = isBindGoogle() ? googleCode : QString();
    const QString shownOldMobile = isBindMobile() ? oldMobileCode : QString();
    const bool ok = co_await bindOrUpdate(update, newMobile, newMobileCode, shownEmail, shownGoogle, shownOldMobile, checkId);
    if (!ok)
        co_return false;
    if (SecuritySettingController* setting = Get::tryFind<SecuritySettingController>())
        co_await setting->getBindStatus();
    if (update) {
        // The sign-out has put "/login" on top: the message is shown there and no result page
        // covers the sign-in screen.
        CommonSnackBar::showSuccess(lt(QStringLiteral("tips_successfully_changed_mobile")));
        if (*alive)
            _isSuccess = true;
        co_return true;
    }
    CommonSnackBar::showSuccess(lt(QStringLiteral("tips_successfully_bound")));
    if (!*alive)
        co_return true;
    _isSuccess = true;
    const QString marker = security_ga::cardFlowMarker(Router::instance().arguments().toMap().value(QStringLiteral("fromVisa")));
    Router::instance().replace(QStringLiteral("/security/gaSuccess"),
                               QVariantMap{{QStringLiteral("0"), 4}, {QStringLiteral("fromVisa"), marker}});
    co_return true;
}

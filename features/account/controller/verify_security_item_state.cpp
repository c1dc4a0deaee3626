/*
 * Runs the verification step before an authenticator reset, from fetching the check to opening the
 * questionnaire. start() registers the controllers under tag() and loads the check, whose bound
 * means decide which codes are required. sendCode() goes through the captcha to _handleSendCode(),
 * and handleNext() exchanges the typed codes for a result id. Work that outlives a suspension
 * holds a copy of the shared _alive flag and tests it before touching the object again. release()
 * cancels the countdowns and unregisters both controllers.
 */
#include "features/account/controller/verify_security_item_state.h"

#include "common/service/user_session.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/account/controller/account_flow.h"
#include "features/account/controller/captcha_controller.h"
#include "features/account/controller/login_verification_controller.h"
#include "features/account/controller/reset_security_info_verification_controller.h"
#include "features/account/controller/reset_security_item_controller.h"
#include "features/account/security/user_fa_repository.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"

namespace {

// Finds the kind by comparing its code with each enum value from findLoginPwd to REDPACKET_CREATE,
// so a kind declared outside that range is not found. A value that is not a string, or an unknown
// code, gives nothing and leaves the default to the caller.
std::optional<MsgType> msgTypeOf(const QVariant& v)
{
    if (v.typeId() != QMetaType::QString)
        return std::nullopt;
    for (int i = static_cast<int>(MsgType::findLoginPwd); i <= static_cast<int>(MsgType::REDPACKET_CREATE); ++i) {
        if (msgTypeCode(static_cast<MsgType>(i)) == v.toString())
            return static_cast<MsgType>(i);
    }
    return std::nullopt;
}

} // namespace

VerifySecurityItemState::VerifySecurityItemState(QObject* parent) : QObject(parent) {}

// Pending coroutines and the captcha callback share ownership of the flag, so they can still read
// it after this object is gone.
VerifySecurityItemState::~VerifySecurityItemState()
{
    *_alive = false;
}

QObject* VerifySecurityItemState::controller() const
{
    return _controller.data();
}

void VerifySecurityItemState::setEmailCode(const QString& code)
{
    // When updateProperty() reports no change, the button state cannot have moved either.
    if (!updateProperty(this, _emailCode, code, &VerifySecurityItemState::codesChanged))
        return;
    _recalcEnable();
}

void VerifySecurityItemState::setMobileCode(const QString& code)
{
    if (!updateProperty(this, _mobileCode, code, &VerifySecurityItemState::codesChanged))
        return;
    _recalcEnable();
}

void VerifySecurityItemState::start(const QVariant& arguments)
{
    // Instances of its own, under its own tag: the sign-in verification screen below keeps its check
    // and account name for when the user returns to it.
    _captchaController = Get::put(new CaptchaController(), tag());
    _controller = Get::put(new LoginVerificationController(), tag());
    Q_EMIT controllerChanged();
    const QVariantMap args = arguments.toMap();
    // A missing or unknown "msgType" falls back to USER_2017, the member's initial value.
    _msgType = msgTypeOf(args.value(QStringLiteral("msgType"))).value_or(MsgType::USER_2017);
    if (!_controller)
        return;
    _controller->resetCountdown();
    account_flow::start(_fetchFaCheckItemOnEnter());
}

QCoro::Task<> VerifySecurityItemState::_fetchFaCheckItemOnEnter()
{
    // The local copy keeps the flag readable after the await, even if the screen has been
    // destroyed meanwhile.
    const std::shared_ptr<bool> alive = _alive;
    Loading::show(LoadingMaskType::clear);
    QString checkId;
    if (_controller && _controller->faCheckItem())
        checkId = _controller->faCheckItem()->faCheckId.value_or(QString());
    // The check held by this screen's controller comes first; the reset controller's id is used
    // when that one is absent or empty. If neither has one, the request still goes out with an
    // empty id.
    if (checkId.isEmpty()) {
        if (ResetSecurityItemController* reset = Get::tryFind<ResetSecurityItemController>())
            checkId = reset->faCheckId();
    }
    FaCheckItemOptions options;
    options.faCheckId = checkId;
    const FaBizType biz = UserSession::signedIn() ? FaBizType::RESET_GOOGLE : FaBizType::RESET_GOOGLE_UNLOGIN;
    std::optional<FaCheckItemResp> check;
    try {
        check = co_await UserFaRepository::shared().getFaCheckItemResp(QString(), biz, QString(), options);
    } catch (...) {
        // Without this the loading mask would stay up when the request throws; the error itself
        // still goes to whoever runs the coroutine.
        Loading::dismiss();
        throw;
    }
    Loading::dismiss();
    // The flag has to be tested first, since _controller is a member and must not be read once the
    // object is destroyed.
    if (!*alive || !check || !_controller)
        co_return;
    _controller->holdCheckItem(*check);
    // The fetched check can change which means are bound, and with them the codes the button waits
    // for.
    _recalcEnable();
}

// A channel that is not bound counts as satisfied. With only e-mail bound, "123456" enables the
// button whatever the mobile field holds, while "12345" keeps it off. Without a controller it is
// off.
void VerifySecurityItemState::_recalcEnable()
{
    const LoginVerificationController* c = _controller.data();
    const bool enable = c && (!c->isBindEmail() || _emailCode.size() == 6) && (!c->isBindMobile() || _mobileCode.size() == 6);
    updateProperty(this, _nextEnabled, enable, &VerifySecurityItemState::nextEnabledChanged);
}

QString VerifySecurityItemState::codeError(const QString& code, const QString& hintKey) const
{
    // The next step's check passes no hint: an empty code is refused all the same.
    if (code.isEmpty())
        return lt(hintKey.isEmpty() ? QStringLiteral("error_message_6_digit_verification_code") : hintKey);
    // Valid means exactly six characters; the hint key replaces the message for an empty code, not
    // for one of the wrong length.
    if (code.size() == 6)
        return {};
    return lt(QStringLiteral("error_message_6_digit_verification_code"));
}

void VerifySecurityItemState::sendCode(bool isMobile)
{
    LoginVerificationController* c = _controller.data();
    // While the chosen channel counts down, the tap ends here, before a captcha is shown. The
    // other channel is not affected.
    if (!c || (isMobile ? c->mobileCounting() : c->emailCounting()))
        return;
    CaptchaController* captcha = _captchaController ? _captchaController.data() : Get::put(new CaptchaController(), tag());
    const std::shared_ptr<bool> alive = _alive;
    account_flow::start(captcha->verify([this, alive, isMobile](const QVariantMap& result) {
        // The captcha can finish after the screen is gone, so the flag is read before the captured
        // this is used.
        if (!*alive)
            return;
        const QString passToken = result.value(QStringLiteral("pass_token")).toString();
        // The lambda captures nothing and takes its values as parameters, because these are stored
        // in the coroutine frame and survive the await.
        account_flow::start([](VerifySecurityItemState* self, std::shared_ptr<bool> alive, bool isMobile,
                               QString passToken) -> QCoro::Task<> {
            const bool sent = co_await self->_handleSendCode(isMobile, passToken);
            if (sent && *alive)
                CommonSnackBar::showSuccess(lt(QStringLiteral("tips_verification_code_sent")));
        }(this, alive, isMobile, passToken));
    }));
}

QCoro::Task<bool> VerifySecurityItemState::_handleSendCode(bool isMobile, QString passToken)
{
    const QString address = account_flow::userField(isMobile ? "mobile" : "email");
    LoginVerificationController* c = _controller.data();
    // Checked again because time passed in the captcha: another request may have started the
    // countdown, or release() may have cleared the controller.
    if (!c || (isMobile ? c->mobileCounting() : c->emailCounting()))
        co_return false;
    c->setUserName(address);
    co_return co_await c->handleSendCode(_msgType, passToken, isMobile);
}

void VerifySecurityItemState::next()
{
    account_flow::start([](VerifySecurityItemState* self) -> QCoro::Task<> { co_await self->handleNext(); }(this));
}

// Returns true once the questionnaire has been opened. A missing controller, an invalid code for a
// bound channel, a missing check id or an empty result id each give false without a message from
// here; a failing request throws.
QCoro::Task<bool> VerifySecurityItemState::handleNext()
{
    const std::shared_ptr<bool> alive = _alive;
    LoginVerificationController* c = _controller.data();
    if (!c)
        co_return false;
    // Repeats the length rule of the button, since this method can be called without nextEnabled
    // being consulted.
    if ((c->isBindEmail() && !codeError(_emailCode, QString()).isEmpty())
        || (c->isBindMobile() && !codeError(_mobileCode, QString()).isEmpty()))
        co_return false;
    const QString checkId = c->faCheckItem() ? c->faCheckItem()->faCheckId.value_or(QString()) : QString();
    if (checkId.isEmpty())
        co_return false;
    const bool loggedIn = UserSession::signedIn();
    const int biz = loggedIn ? 33 : 43;
    // The check gets only the codes of the bound means, trimmed.
    const QString emailCode = c->isBindEmail() ? _emailCode.trimmed() : QString();
    const QString mobileCode = c->isBindMobile() ? _mobileCode.trimmed() : QString();
    // The questionnaire gets the codes as typed.
    const QVariantMap args{{QStringLiteral("emailCode"), _emailCode},
                           {QStringLiteral("mobileCode"), _mobileCode},
                           {QStringLiteral("faBizType"), biz}};
    Loading::show(LoadingMaskType::clear);
    std::optional<User2faModel> result;
    try {
        result = co_await UserFaRepository::shared().verifyCodes(checkId, biz, emailCode, mobileCode, QString());
    } catch (...) {
        Loading::dismiss();
        throw;
    }
    Loading::dismiss();
    const QString resultId = result ? result->faResultId.value_or(QString()) : QString();
    // From here on the code uses locals and static calls; args was built before the await so that
    // no member has to be read afterwards.
    if (!*alive || resultId.isEmpty())
        co_return false;
    const QString tag = ResetSecurityInfoVerificationController::tag();
    // An instance already registered under the tag is reused. The result id is set before the
    // route opens, so the questionnaire can find it from the start.
    if (!Get::isRegistered<ResetSecurityInfoVerificationController>(tag))
        Get::put(new ResetSecurityInfoVerificationController(), tag);
    Get::find<ResetSecurityInfoVerificationController>(tag)->setFaResultId(resultId);
    Navigation::open(QStringLiteral("/security/infoVerification"), args);
    co_return true;
}

void VerifySecurityItemState::release()
{
    // The timers are cancelled while the pointer still leads to the controller. Once it is
    // cleared, sendCode() and next() return without doing anything.
    if (_controller) {
        _controller->cancelMobileTimer();
        _controller->cancelEmailTimer();
    }
    _controller.clear();
    _captchaController.clear();
    Get::remove<LoginVerificationController>(tag());
    Get::remove<CaptchaController>(tag());
}

// Registering and removing must use the same tag, or release() would leave the controllers behind.
QString VerifySecurityItemState::tag()
{
    return QStringLiteral("verifySecurityItem");
}

/*
 * Takes the codes typed on the verification page, exchanges them for a sign-in token and finishes
 * the sign-in. setArguments fills the state and starts getFaCheckItem, which uses the check handed
 * over by the route or fetches one; applyCheck then sorts its items into e-mail, mobile and
 * authenticator slots. Those slots decide which codes validateAllFields and submit demand. A
 * resend goes through the captcha into handleSendCode, while submit leads to handleLogin. The work
 * runs in coroutines that may outlast the page, so they either test a shared alive flag after a
 * wait or work on copies taken before it.
 */
#include "features/account/controller/login_verification_controller.h"

#include "common/base/page_controller_binding.h"
#include "common/log/logger.h"
#include "common/network/api_client.h"
#include "common/service/analytics_service.h"
#include "common/utils/login_history_util.h"
#include "common/utils/navigation.h"
#include "common/utils/validate_util.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/account/apis/authorize_repository.h"
#include "features/account/apis/user_repository.h"
#include "features/account/controller/account_flow.h"
#include "features/account/controller/captcha_controller.h"
#include "features/account/login/authorize_controller.h"
#include "features/account/security/user_fa_repository.h"
#include "features/account/service/passkey_service.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"
#include "platform/vendors/clipboard/clipboard.h"


namespace {

// The constant exists for its initializer: running it at static initialization registers the
// factory, so no other code has to name this class to create the controller.
const bool kLoginVerificationControllerRegistered =
    PageControllerRegistry::add<LoginVerificationController>([] { return new LoginVerificationController(); });

} // namespace

LoginVerificationController::LoginVerificationController(QObject* parent) : CodeVerificationController(parent) {}

// Coroutines and callbacks hold their own copy of the shared pointer, so the flag outlives the
// controller. Clearing it here makes a later resumption leave before it touches a member.
LoginVerificationController::~LoginVerificationController()
{
    *_alive = false;
}

void LoginVerificationController::onInit()
{
    BaseController::onInit();
    // The returned controller is dropped; the call is made for its effect and is paired with
    // releaseOf in onClose.
    CaptchaController::of(this);
}

void LoginVerificationController::onClose()
{
    CaptchaController::releaseOf(this);
    BaseController::onClose();
    resetCountdown();
}

CaptchaController* LoginVerificationController::captchaController() const
{
    return CaptchaController::of(this);
}

void LoginVerificationController::setIsEnable(bool enable)
{
    updateProperty(this, _isEnable, enable, &LoginVerificationController::isEnableChanged);
}

void LoginVerificationController::setArguments(const QVariantMap& arguments)
{
    // Works on a copy of the key list, so both entries are still in the map when they are read
    // further down.
    QStringList keys = arguments.keys();
    keys.removeAll(QStringLiteral("password"));
    keys.removeAll(QStringLiteral("passToken"));
    // Names only: the values carry the account and the captcha certificate.
    logger.d(QStringLiteral(">>>>LoginVerificationController::arguments:") + keys.join(QLatin1Char(',')));
    _userName = account_flow::textArg(arguments, "userName");
    _password = account_flow::textArg(arguments, "password");
    _countryCode = account_flow::textArg(arguments, "countryCode");
    // Trimming matters because faResetPendingRecordCheck tests these two for emptiness: a value of
    // blanks must count as missing there and fall back to the user name.
    _plainEmail = account_flow::textArg(arguments, "plainEmail").trimmed();
    _plainMobile = account_flow::textArg(arguments, "plainMobile").trimmed();
    const QVariant check = arguments.value(QStringLiteral("faCheckItem"));
    // canConvert alone would also accept another type with a registered conversion. The exact type
    // test takes only a real FaCheckItemResp; for anything else the held check stays as it was,
    // and getFaCheckItem fetches one if there is none.
    if (check.canConvert<FaCheckItemResp>() && check.metaType() == QMetaType::fromType<FaCheckItemResp>())
        _faCheckItem = check.value<FaCheckItemResp>();
    _isFromThirdLogin = arguments.value(QStringLiteral("isFromThirdLogin")).toBool();
    // A missing or null value leaves the optional unset instead of turning into 0, because
    // handleLogin chooses the provider road by whether a value is present.
    const QVariant oauth = arguments.value(QStringLiteral("oauthType"));
    if (oauth.isValid() && !oauth.isNull())
        _oauthType = oauth.toInt();
    const QVariant decoded = arguments.value(QStringLiteral("decodedEmail"));
    if (decoded.isValid() && !decoded.isNull())
        _decodedEmail = decoded.toString();
    Q_EMIT itemsChanged();
    // Must come last: the coroutine reads the user name, password, country code and held check set
    // above. The call does not wait for the pre-check, so the items may arrive later with a second
    // itemsChanged.
    account_flow::start(getFaCheckItem(account_flow::textArg(arguments, "passToken")));
}

void LoginVerificationController::takeItems(const QList<FaItems>& items)
{
    for (const FaItems& item : items) {
        if (item.validateItemType == 0)
            _emailItem = item;
        else if (item.validateItemType == 1)
            _mobileItem = item;
        else if (item.validateItemType == 2)
            _googleItem = item;
    }
}

// Starts at most one countdown, for the first e-mail or mobile item in list order; authenticator
// items are passed over. With kinds 2, 1, 0 the mobile timer starts and the e-mail timer does not.
void LoginVerificationController::applyCheck(const FaCheckItemResp& check)
{
    _email = check.email.value_or(QString());
    _mobile = check.mobile.value_or(QString());
    const QList<FaItems> items = check.faItems.value_or(QList<FaItems>());
    takeItems(items);
    Q_EMIT itemsChanged();
    for (const FaItems& item : items) {
        if (item.validateItemType == 0) {
            startEmailTimer();
            break;
        }
        if (item.validateItemType == 1) {
            startMobileTimer();
            break;
        }
    }
}

// Replaces the state of an earlier check completely. The slots are reset first because takeItems
// only overwrites the kinds it meets, so an old mobile item would otherwise survive a check that
// has none. The country code is replaced too, even by an empty one, and later code requests use
// it.
void LoginVerificationController::holdCheckItem(const FaCheckItemResp& check)
{
    _faCheckItem = check;
    if (!_faCheckItem->faCheckId)
        _faCheckItem->faCheckId = QString();
    _email = check.email.value_or(QString());
    _mobile = check.mobile.value_or(QString());
    _countryCode = check.countryCode.value_or(QString());
    _emailItem.reset();
    _mobileItem.reset();
    _googleItem.reset();
    takeItems(check.faItems.value_or(QList<FaItems>()));
    Q_EMIT itemsChanged();
}

QCoro::Task<> LoginVerificationController::getFaCheckItem(QString passToken)
{
    // Copied into the coroutine frame before the wait, since the member itself is gone if the
    // controller is destroyed meanwhile.
    const std::shared_ptr<bool> alive = _alive;
    if (!_faCheckItem) {
        std::optional<FaCheckItemResp> check = co_await loginByFaBeforeCheck(passToken);
        if (!*alive)
            co_return;
        _faCheckItem = std::move(check);
    }
    // A failed pre-check leaves no held check, so no slot is filled and no countdown starts.
    if (_faCheckItem)
        applyCheck(*_faCheckItem);
}

QCoro::Task<std::optional<FaCheckItemResp>> LoginVerificationController::loginByFaBeforeCheck(QString passToken)
{
    try {
        // The await has to stay inside the try: handing the task back unawaited would let its
        // exception pass this handler. No member is used afterwards, so the alive flag is not
        // needed.
        co_return co_await account_flow::loginByFaBeforeCheck(_userName, _password, _countryCode, std::move(passToken));
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("loginByFaBeforeCheck: ") + QString::fromUtf8(e.what()));
        co_return std::nullopt;
    }
}

QCoro::Task<bool> LoginVerificationController::handleSendCode(MsgType msgType, QString passToken, bool isMobile)
{
    // The hold is a local of the coroutine, so the channel stays taken across the network wait
    // until the function ends. SMS and e-mail have separate guards and do not block each other.
    const auto hold = (isMobile ? _sendSms : _sendEmail).tryHold();
    if (!hold)
        co_return false;
    const std::shared_ptr<bool> alive = _alive;
    SendCodeReq req;
    req.codeType = msgTypeCode(msgType);
    req.countryCode = _countryCode;
    req.puzzleValidateString = passToken;
    // These numbers differ from validateItemType in the check: here 0 is mobile and 2 is e-mail,
    // while there 0 is e-mail and 1 is mobile.
    req.msgType = isMobile ? 0 : 2;
    req.faCheckId = _faCheckItem ? _faCheckItem->faCheckId.value_or(QString()) : QString();
    // A sign-in code is requested by check id with no address set; the other message types name
    // the typed account as the receiver.
    if (msgType != MsgType::faLoginAuth)
        req.receiveAddress = _userName;
    // A reset's code goes to the typed account, whoever is signed in.
    const bool withoutSession = isResetFlow();
    const std::optional<SendCodeResp> answer = co_await account_flow::sendCode(std::move(req), withoutSession);
    if (!*alive)
        co_return false;
    // The countdown starts only on an answer, so a failed send does not lock the resend action.
    if (answer) {
        if (isMobile)
            startMobileTimer();
        else
            startEmailTimer();
    }
    co_return answer.has_value();
}

void LoginVerificationController::resetCountdown()
{
    stopCountdowns();
}

// Only a held item puts a demand on its text, and only the length is compared. With e-mail and
// authenticator items, "123456", "" and "65432" give false; a sixth character in the last one
// gives true, as no mobile item asks for a code.
void LoginVerificationController::validateAllFields(const QString& emailCode, const QString& mobileCode,
                                                    const QString& googleCode)
{
    bool ok = true;
    if (_emailItem)
        ok = ok && emailCode.size() == 6;
    if (_mobileItem)
        ok = ok && mobileCode.size() == 6;
    if (_googleItem)
        ok = ok && googleCode.size() == 6;
    setIsEnable(ok);
}

QCoro::Task<std::optional<FaResetPendingRecordCheckResp>> LoginVerificationController::faResetPendingRecordCheck()
{
    QString email = _plainEmail;
    if (email.isEmpty())
        email = ValidateUtil::isValidEmail(_userName) ? _userName : QString();
    QString mobile = _plainMobile;
    if (mobile.isEmpty())
        mobile = !_userName.isEmpty() && !account_flow::hasNonDigit(_userName) ? _userName : QString();
    co_return co_await UserFaRepository::shared().faResetPendingRecordCheck(email, mobile);
}

QCoro::Task<std::optional<QJsonObject>> LoginVerificationController::handleLogin(QString emailCode, QString mobileCode,
                                                                                 QString googleCode)
{
    // Read before the first answer: the page may close while the sign-in goes on without it.
    const QString userName = _userName;
    const QString countryCode = _countryCode;
    const bool fromThirdLogin = _isFromThirdLogin;
    const std::optional<int> oauthType = _oauthType;
    const std::optional<QString> decodedEmail = _decodedEmail;
    const std::optional<FaCheckItemResp> faCheckItem = _faCheckItem;
    // Each way out below, including both catch blocks, has to dismiss this mask; a new early
    // return must do the same or the mask stays up.
    Loading::show(LoadingMaskType::clear);
    std::optional<AuthorizeToken> token;
    try {
        const QString checkId = faCheckItem ? faCheckItem->faCheckId.value_or(QString()) : QString();
        const std::optional<User2faModel> result =
            co_await UserFaRepository::shared().verifyCodes(checkId, 0, emailCode, mobileCode, googleCode);
        if (!result) {
            Loading::dismiss();
            co_return std::nullopt;
        }
        // The verification's own result id comes first, then the one from the held check. If
        // neither has one, the token request goes out with an empty id.
        QString resultId = result->faResultId.value_or(QString());
        if (resultId.isEmpty() && faCheckItem)
            resultId = faCheckItem->faResultId.value_or(QString());
        // The provider road needs all three values; if one is missing, the ordinary two-factor
        // sign-in is used.
        if (fromThirdLogin && oauthType && decodedEmail)
            token = co_await AuthorizeRepository::loginBy2FaNew(*decodedEmail, resultId, *oauthType);
        else
            token = co_await AuthorizeRepository::loginBy2Fa(resultId);
    } catch (const std::exception& e) {
        logger.e(QStringLiteral(">>>>handleLogin:") + QString::fromUtf8(e.what()));
        Loading::dismiss();
        co_return std::nullopt;
    }
    if (!token || token->isEmpty()) {
        Loading::dismiss();
        co_return std::nullopt;
    }
    try {
        // Awaited before the rest, so a failed login throws past the account request, the success
        // event, the history entry and the navigation.
        co_await AuthorizeController::instance().login(*token);
        co_await ApiClient::instance().post(QStringLiteral("/v1/invest/account/open"),
                                            ApiClient::PostOptions::withoutLoading());
        AnalyticsService::instance().logEvent(
            QStringLiteral("login_success"),
            {{QStringLiteral("login_method"), countryCode.isEmpty() ? QStringLiteral("email") : QStringLiteral("phone")}});
        // Provider sign-ins skip both the login history and the passkey steps and go straight to
        // the navigation.
        if (!fromThirdLogin) {
            LoginHistoryUtil::saveLoginHistory(userName, countryCode);
            if (co_await PasskeyService::instance().isPasskeySupported()) {
                const QString answer = co_await PasskeyService::instance().checkPasskey(userName);
                // This answer opens the binding page in place of navigateAfterLogin, hence the
                // early return with the token. Any other answer continues to the normal
                // navigation, and "success" also stores the user name first.
                if (answer == QStringLiteral("uaa_1007")) {
                    Navigation::open(QString::fromLatin1("/account/passkeyBinding"), QVariantMap{{QString::fromLatin1("userName"), userName}});
                    Loading::dismiss();
                    co_return token->toJsonObject();
                }
                if (answer == QStringLiteral("success"))
                    PasskeyUsernameUtil::savePasskeyUsername(userName);
            }
        }
        account_flow::navigateAfterLogin();
    } catch (const std::exception& e) {
        logger.e(QStringLiteral(">>>>handleLogin:") + QString::fromUtf8(e.what()));
        Loading::dismiss();
        co_return std::nullopt;
    }
    Loading::dismiss();
    co_return token->toJsonObject();
}

void LoginVerificationController::sendCodeAgain(bool isMobile)
{
    // Checked before the event is logged, so taps during a countdown are neither counted nor sent
    // to the captcha.
    if (isMobile ? _mobileCounting : _emailCounting)
        return;
    AnalyticsService::instance().logEvent(analyticsPrefix() + QStringLiteral("resend_click"));
    CaptchaController* captcha = captchaController();
    if (!captcha)
        return;
    const std::shared_ptr<bool> alive = _alive;
    account_flow::start(captcha->verify([this, alive, isMobile](const QVariantMap& result) {
        if (!*alive)
            return;
        // The lambda captures nothing and takes its state as parameters. Parameters are copied
        // into the coroutine frame, whereas captures live in the temporary closure, which is
        // destroyed while the coroutine is still suspended.
        account_flow::start([](LoginVerificationController* self, std::shared_ptr<bool> alive, QString token,
                               bool isMobile) -> QCoro::Task<> {
            const bool sent = co_await self->handleSendCode(self->resendMsgType(), token, isMobile);
            if (sent && *alive)
                CommonSnackBar::showSuccess(lt(QString::fromLatin1("tips_verification_code_sent")));
        }(this, alive, result.value(QStringLiteral("pass_token")).toString(), isMobile));
    }));
}

void LoginVerificationController::submit(const QString& emailCode, const QString& mobileCode, const QString& googleCode)
{
    AnalyticsService::instance().logEvent(QStringLiteral("login_code_next_click"));
    // Applies the length rule to the texts passed in and does not rely on isEnable. The click
    // event above is logged even when this stops the submit; the event below is not.
    if ((_emailItem && emailCode.size() != 6) || (_mobileItem && mobileCode.size() != 6)
        || (_googleItem && googleCode.size() != 6))
        return;
    // E-mail takes precedence: with both items held the type is "email", and with an authenticator
    // item alone it is "unknown".
    AnalyticsService::instance().logEvent(
        QStringLiteral("login_code_submit"),
        {{QStringLiteral("type"), _emailItem ? QStringLiteral("email") : _mobileItem ? QStringLiteral("phone") : QStringLiteral("unknown")}});
    account_flow::start([](LoginVerificationController* self, QString e, QString m, QString g) -> QCoro::Task<> {
        co_await self->handleLogin(e, m, g);
    }(this, emailCode, mobileCode, googleCode));
}

// The clipboard text goes to the authenticator field; the other two codes are those the page had
// at the time of the call. An empty clipboard is passed on as empty text.
void LoginVerificationController::paste(const QString& emailCode, const QString& mobileCode)
{
    const std::shared_ptr<bool> alive = _alive;
    account_flow::start([](LoginVerificationController* self, std::shared_ptr<bool> alive, QString e,
                           QString m) -> QCoro::Task<> {
        const std::optional<QString> text = co_await Clipboard::instance().getText();
        if (!*alive)
            co_return;
        const QString code = text.value_or(QString());
        Q_EMIT self->googleCodeRequested(code);
        self->validateAllFields(e, m, code);
    }(this, alive, emailCode, mobileCode));
}

void LoginVerificationController::forgotSecurityItem()
{
    const std::shared_ptr<bool> alive = _alive;
    account_flow::start([](LoginVerificationController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        const auto pending = co_await self->faResetPendingRecordCheck();
        // No answer leaves the user on this page. Past this test the members are read without
        // another wait, so one alive check covers them up to the navigation.
        if (!*alive || !pending)
            co_return;
        if (pending->hasPending) {
            (void)co_await Navigation::to(QString::fromLatin1("/security/infoVerificationPendingReview"));
            co_return;
        }
        const QString checkId = self->_faCheckItem ? self->_faCheckItem->faCheckId.value_or(QString()) : QString();
        QString mobile = self->_plainMobile;
        QString email = self->_plainEmail;
        // In the reset flow the typed account replaces the plain values from the route, even when
        // it fits neither form and both end up empty.
        if (self->isResetFlow()) {
            mobile = ValidateUtil::isValidMobile(self->_userName) ? self->_userName : QString();
            email = ValidateUtil::isValidEmail(self->_userName) ? self->_userName : QString();
        }
        QVariantMap args;
        args.insert(QString::fromLatin1("mobile"), mobile);
        args.insert(QString::fromLatin1("email"), email);
        args.insert(QString::fromLatin1("faCheckId"), checkId);
        (void)co_await Navigation::to(QString::fromLatin1("/security/resetSecurityItem"), args);
    }(this, alive));
}

void LoginVerificationController::back()
{
    // The prefix is virtual, so a derived page logs this event under its own name.
    AnalyticsService::instance().logEvent(analyticsPrefix() + QStringLiteral("back_click"));
    Router::instance().back();
}

/*
 * Runs a page on which the user proves their identity with codes: it learns which items are
 * required, sends codes after a captcha and passes the entered ones to handleSubmit. startPage
 * loads the risk rules, then stores the arguments and fetches the check items, whose faCheckId
 * goes with later sends and submits. Subclasses steer this through faBizType, msgType and
 * handleSubmit. Work that resumes after a wait tests a copy of the shared _alive flag before
 * touching members, since the page may have closed meanwhile.
 */
#include "features/account/controller/security_verification_controller.h"

#include "common/utils/json_record.h"
#include "common/base/page_controller_binding.h"
#include "common/log/logger.h"
#include "common/service/init_service.h"
#include "common/service/user_service.h"
#include "common/utils/json_record.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/account/apis/user_repository.h"
#include "features/account/controller/account_flow.h"
#include "features/account/controller/captcha_controller.h"
#include "platform/get/get.h"
#include "platform/vendors/clipboard/clipboard.h"
#include "platform/router/router.h"

#include <QJsonDocument>


namespace {

const bool kSecurityVerificationControllerRegistered = PageControllerRegistry::add<SecurityVerificationController>();

} // namespace

SecurityVerificationController::SecurityVerificationController(QObject* parent) : CodeVerificationController(parent) {}

// Suspended coroutines and queued callbacks hold copies of this shared flag. Clearing it is how
// they learn that their object pointer must no longer be used.
SecurityVerificationController::~SecurityVerificationController()
{
    *_alive = false;
}

void SecurityVerificationController::onInit()
{
    BaseController::onInit();
    // Started without being awaited, so the page does not wait for the captcha setup.
    account_flow::start(InitService::instance().applyCaptcha());
}

void SecurityVerificationController::onClose()
{
    CaptchaController::releaseOf(this);
    BaseController::onClose();
    // Drops the addresses, items and check id and stops the countdowns, so nothing of this check
    // stays behind on a closed page.
    reset();
}

// An empty type is no request to clear: the present items stay and nothing is fetched. This
// happens for modes such as BIND in the mobile enable controller.
void SecurityVerificationController::setFaBizType(std::optional<FaBizType> faBizType)
{
    if (faBizType)
        account_flow::start(_getFaCheckItem(*faBizType));
}

QCoro::Task<> SecurityVerificationController::_getFaCheckItem(FaBizType faBizType)
{
    const std::shared_ptr<bool> alive = _alive;
    // Taken before the wait, so that each fetch can tell whether it is still the latest. If fetch
    // A is followed by fetch B and A answers last, A's serial is no longer current and its answer
    // is dropped.
    const quint64 serial = _fetches.supersede();
    UserService* user = Get::tryFind<UserService>();
    // The user id as text, or empty when nobody is signed in.
    const QString puzzle = user && user->isLogin() ? QString::number(user->getUserId()) : QString();
    FaCheckItemOptions options;
    options.isShowLoading = true;
    // Only users with a passkey get changed options: the amount if there is one, and the passkey
    // turned off for this check. For the others _amount is not sent.
    if (user && user->isPasskeyEnable()) {
        if (!_amount.isEmpty())
            options.amount = _amount;
        options.usePasskey = false;
    }
    const std::optional<FaCheckItemResp> answer =
        co_await UserFaRepository::shared().getFaCheckItemResp(QString(), faBizType, puzzle, std::move(options));
    // A later fetch started while this one ran: its answer is the one that counts.
    if (!*alive || !_fetches.isCurrent(serial))
        co_return;
    // Runs before the answer is examined, so a failed fetch also clears the previous items.
    // Otherwise the page could go on submitting the check id of an earlier business type.
    reset();
    if (!answer)
        co_return;
    _email = answer->email.value_or(QString());
    _mobile = answer->mobile.value_or(QString());
    _faCheckId = answer->faCheckId.value_or(QString());
    _countryCode = answer->countryCode.value_or(QString());
    for (const FaItems& item : answer->faItems.value_or(QList<FaItems>())) {
        // A missing type becomes -1 and is ignored like an unknown one. If a type comes twice, the
        // later item replaces the earlier.
        switch (item.validateItemType.value_or(-1)) {
        case 0: _emailItem = item; break;
        case 1: _mobileItem = item; break;
        case 2: _googleItem = item; break;
        default: break;
        }
    }
    Q_EMIT itemsChanged();
}

// Clearing _faCheckId has an effect beyond the display: verifyCodes takes an empty id as the sign
// to request a new one. Countdowns stop too, so a new set of items starts with sending allowed.
void SecurityVerificationController::reset()
{
    resetCountdown();
    _email.clear();
    _mobile.clear();
    _faCheckId.clear();
    _countryCode.clear();
    _emailItem.reset();
    _mobileItem.reset();
    _googleItem.reset();
    Q_EMIT itemsChanged();
}

void SecurityVerificationController::resetCountdown()
{
    stopCountdowns();
}

QCoro::Task<bool> SecurityVerificationController::handleSendCode(MsgType msgType, bool isMobile, QString receiveAddress,
                                                                 bool autoStartTime, std::optional<QString> countryCode,
                                                                 std::optional<QString> passToken,
                                                                 std::optional<QString> tailNumber)
{
    // A code to a new number or e-mail being bound has a guard of its own: tapping its "send" while
    // the user's own number's code is on its way sends it.
    const bool toNewAddress = !receiveAddress.isEmpty() && receiveAddress != userAddress(isMobile);
    // Own SMS and own e-mail have separate guards, so one being sent does not block the other. New
    // numbers and new e-mails share _sendNew. An empty address counts as the user's own.
    const auto hold = (toNewAddress ? _sendNew : isMobile ? _sendSms : _sendEmail).tryHold();
    if (!hold)
        co_return false;
    const std::shared_ptr<bool> alive = _alive;
    SendCodeReq req;
    req.codeType = msgTypeCode(msgType);
    req.receiveAddress = receiveAddress;
    // A given country code wins even if it is an empty string; only an absent one falls back to
    // the user's stored code.
    req.countryCode = countryCode ? *countryCode : account_flow::userField("countryCode");
    req.puzzleValidateString = passToken;
    // The channel is numbered differently from the check items: here 0 is mobile and 2 e-mail,
    // while in _getFaCheckItem 0 is e-mail and 1 mobile.
    req.msgType = isMobile ? 0 : 2;
    req.faCheckId = _faCheckId;
    req.tailNumber = tailNumber.value_or(QString());
    const std::optional<SendCodeResp> answer = co_await account_flow::sendCode(std::move(req));
    // The answer holds only the masked address and the dialling code, never the code.
    if (answer)
        logger.d(QStringLiteral(">>>>data:") + dumpCompactString(answer->toJson()));
    // Past this point members are used, so a send whose page has closed reports false even if the
    // code went out.
    if (!*alive)
        co_return false;
    const bool ok = answer.has_value();
    // The countdown starts only after a successful send; after a failure the user can try again at
    // once.
    if (ok && autoStartTime)
        doStartTimer(isMobile);
    co_return ok;
}

void SecurityVerificationController::doStartTimer(bool isMobile)
{
    if (isMobile)
        startMobileTimer();
    else
        startEmailTimer();
}

// Asks with the addresses from the check answer, not with those userAddress reads from the user's
// record.
QCoro::Task<std::optional<FaResetPendingRecordCheckResp>> SecurityVerificationController::faResetPendingRecordCheck()
{
    co_return co_await UserFaRepository::shared().faResetPendingRecordCheck(_email, _mobile);
}

QCoro::Task<> SecurityVerificationController::fetchWithdrawRiskRule()
{
    const std::shared_ptr<bool> alive = _alive;
    // Old locks are lifted before the request, so they do not show while it runs. The hours keep
    // their values.
    _mobileLockEnabled = _emailLockEnabled = _googleLockEnabled = false;
    Q_EMIT locksChanged();
    const QList<QJsonObject> rules = co_await RiskRepository::getWithdrawRiskRule();
    if (*alive)
        applyWithdrawRiskRules(rules);
}

// Rules are applied in list order, so the last one for an item decides its flag. MOBILE with
// ENABLE and 24 followed by PHONE with DISABLE leaves the mobile lock off, with 24 still in the
// hours.
void SecurityVerificationController::applyWithdrawRiskRules(const QList<QJsonObject>& rules)
{
    for (const QJsonObject& rule : rules) {
        // Going through a variant accepts numbers as well as text; a missing field becomes an
        // empty string and matches no type.
        const QString type = rule.value(QLatin1String("ruleType")).toVariant().toString();
        const bool on = rule.value(QLatin1String("status")).toVariant().toString() == QLatin1String("ENABLE");
        bool* flag = nullptr;
        int* hours = nullptr;
        if (type == QLatin1String("MOBILE") || type == QLatin1String("PHONE")) {
            flag = &_mobileLockEnabled;
            hours = &_mobileLockHours;
        } else if (type == QLatin1String("EMAIL")) {
            flag = &_emailLockEnabled;
            hours = &_emailLockHours;
        } else if (type == QLatin1String("GA") || type == QLatin1String("GOOGLE")) {
            flag = &_googleLockEnabled;
            hours = &_googleLockHours;
        } else {
            // Leaves before flag and hours are used, as both are still null for an unknown type.
            continue;
        }
        *flag = on;
        if (on) {
            // An unreadable duration keeps the earlier hours while the lock is still switched on.
            if (const std::optional<qint64> h = json_record::integerOrTextValue(rule.value(QLatin1String("lockDuration"))))
                *hours = int(*h);
        }
    }
    Q_EMIT locksChanged();
}

QString SecurityVerificationController::primaryButtonText() const
{
    return lt(QStringLiteral("submit"));
}

// The base has nothing to submit to, so submit reports submitted(false) unless a subclass
// overrides this.
QCoro::Task<bool> SecurityVerificationController::handleSubmit(QString, QString, QString, std::optional<FaBizType>,
                                                               QString)
{
    co_return false;
}

void SecurityVerificationController::startPage(const QVariantMap& arguments)
{
    // Needs no arguments, so it starts at once instead of waiting for the next turn.
    account_flow::start(fetchWithdrawRiskRule());
    const std::shared_ptr<bool> alive = _alive;
    // On the next turn of the loop, once the page's first build has finished.
    QMetaObject::invokeMethod(this, [this, alive, arguments] {
        if (!*alive)
            return;
        // Must come before faBizType is read: the mobile enable controller derives its type from
        // the mode stored here, and in the reverse order it would still see BIND and fetch
        // nothing.
        setArguments(arguments);
        setFaBizType(faBizType());
    }, Qt::QueuedConnection);
}

QString SecurityVerificationController::userAddress(bool isMobile)
{
    return account_flow::userField(isMobile ? "mobile" : "email");
}

void SecurityVerificationController::sendCode(bool isMobile)
{
    requestCode(msgType(), isMobile);
}

// The checks run from cheap to costly: countdown, message type, captcha, and only a passed captcha
// leads to handleSendCode. The address and type are fixed at the tap, so changes made while the
// captcha is open do not affect this send.
void SecurityVerificationController::requestCode(std::optional<MsgType> msgType, bool isMobile)
{
    const QString address = userAddress(isMobile);
    // A tap during the countdown is ignored without a message.
    if (isMobile ? mobileCounting() : emailCounting())
        return;
    if (!msgType) {
        CommonSnackBar::showError(QStringLiteral("param error[msgType]"));
        return;
    }
    CaptchaController* captcha = captchaController();
    if (!captcha)
        return;
    const std::shared_ptr<bool> alive = _alive;
    const MsgType type = *msgType;
    account_flow::start(captcha->verify([this, alive, isMobile, address, type](const QVariantMap& result) {
        if (!*alive)
            return;
        const QString token = result.value(QStringLiteral("pass_token")).toString();
        // The coroutine takes its data as parameters, not captures. Parameters are copied into the
        // coroutine frame, while captures would die with the temporary lambda at its first
        // suspension. The other coroutines started from lambdas here do the same.
        account_flow::start([](SecurityVerificationController* self, std::shared_ptr<bool> alive, MsgType type,
                               bool isMobile, QString address, QString token) -> QCoro::Task<> {
            const std::optional<QString> passToken = token;
            // No country code is passed, so the user's stored one applies. The token counts as
            // given even when the captcha result lacks it, and is then an empty string.
            const bool sent = co_await self->handleSendCode(type, isMobile, address, true, std::nullopt, passToken);
            if (sent && *alive)
                CommonSnackBar::showSuccess(lt(QStringLiteral("tips_verification_code_sent")));
        }(this, alive, type, isMobile, address, token));
    }));
}

void SecurityVerificationController::paste()
{
    const std::shared_ptr<bool> alive = _alive;
    account_flow::start([](SecurityVerificationController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        const std::optional<QString> text = co_await Clipboard::instance().getText();
        // Hands the text over by signal; an empty clipboard answer arrives as an empty string.
        if (*alive)
            Q_EMIT self->googleCodeRequested(text.value_or(QString()));
    }(this, alive));
}

void SecurityVerificationController::submit(const QString& emailCode, const QString& mobileCode, const QString& googleCode)
{
    // The google code can be demanded even if the check did not list it, when alwaysShowGoogle
    // says so.
    const bool showGoogle = isBindGoogle() || alwaysShowGoogle();
    // Only the items in use are checked. With e-mail alone bound, an empty mobile code does not
    // hold up the submit. On an error the method returns without emitting submitted.
    if ((isBindEmail() && !codeError(emailCode, QString()).isEmpty())
        || (isBindMobile() && !codeError(mobileCode, QString()).isEmpty())
        || (showGoogle && !codeError(googleCode, QString()).isEmpty()))
        return;
    const std::shared_ptr<bool> alive = _alive;
    account_flow::start([](SecurityVerificationController* self, std::shared_ptr<bool> alive, QString e, QString m,
                           QString g) -> QCoro::Task<> {
        // Read before handleSubmit suspends, so a reset during the request cannot change the id or
        // type being submitted.
        const QString checkId = self->faCheckId();
        const std::optional<FaBizType> biz = self->faBizType();
        const bool ret = co_await self->handleSubmit(e, m, g, biz, checkId);
        logger.d(QStringLiteral(">>>>>_handleSubmit:ret:") + (ret ? QStringLiteral("true") : QStringLiteral("false")));
        // handleSubmit may itself replace the page, as the mobile enable controller does on
        // success, so the object can be gone by now.
        if (*alive)
            Q_EMIT self->submitted(ret);
    }(this, alive, emailCode, mobileCode, googleCode));
}

void SecurityVerificationController::forgotSecurityItem()
{
    const std::shared_ptr<bool> alive = _alive;
    account_flow::start([](SecurityVerificationController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        const auto pending = co_await self->faResetPendingRecordCheck();
        // Without an answer the user stays on the page; a pending reset must not be mistaken for
        // none.
        if (!*alive || !pending)
            co_return;
        if (pending->hasPending) {
            Navigation::open(QStringLiteral("/security/infoVerificationPendingReview"));
        } else {
            const QVariantMap args{{QStringLiteral("mobile"), self->mobile()}, {QStringLiteral("email"), self->email()}};
            Navigation::open(QStringLiteral("/security/resetSecurityItem"), args);
        }
    }(this, alive));
}

void SecurityVerificationController::forgotSecurityItemFromSheet()
{
    // The addresses are taken at the tap, so a refetch that clears them during the check does not
    // empty the arguments of the next page.
    account_flow::start([](SecurityVerificationController* self, std::shared_ptr<bool> alive, QString mobile,
                           QString email) -> QCoro::Task<> {
        const auto pending = co_await self->faResetPendingRecordCheck();
        if (!*alive || !pending)
            co_return;
        // The sheet is closed only once the answer is known, and before the push, so a failed
        // check leaves it open.
        Router::instance().closeBottomSheet();
        if (pending->hasPending)
            Router::instance().push(QStringLiteral("/security/infoVerificationPendingReview"));
        else
            Router::instance().push(QStringLiteral("/security/resetSecurityItem"),
                                    QVariantMap{{QStringLiteral("mobile"), mobile}, {QStringLiteral("email"), email}});
    }(this, _alive, mobile(), email()));
}

CaptchaController* SecurityVerificationController::captchaController() const
{
    return CaptchaController::of(this);
}

// Two kinds of missing result are kept apart: no answer gives nullopt, meaning the verification
// failed, while an answer without an id gives the caller's fallback.
QCoro::Task<std::optional<QString>> SecurityVerificationController::fetchFaResultId(FaBizType biz, QString faCheckId,
                                                                                  QString emailCode, QString mobileCode,
                                                                                  QString googleCode, QString fallback)
{
    const std::optional<User2faModel> result = co_await UserFaRepository::shared().verifyCodes(
        faCheckId, faBizTypeCode(biz), emailCode, mobileCode, googleCode);
    if (!result)
        co_return std::nullopt;
    co_return result->faResultId.value_or(fallback);
}

QCoro::Task<std::optional<QString>> SecurityVerificationController::verifyCodes(FaBizType biz, QString emailCode,
                                                                                 QString mobileCode, QString googleCode)
{
    const std::shared_ptr<bool> alive = _alive;
    Loading::show(LoadingMaskType::clear);
    try {
        QString checkId = faCheckId();
        // The id is empty if no check was fetched or a reset cleared it. One is then requested for
        // the id alone; the addresses and items are not filled in.
        if (checkId.isEmpty()) {
            const auto answer = co_await UserFaRepository::shared().getFaCheckItemResp(QString(), biz, QString());
            if (!answer) {
                Loading::dismiss();
                co_return std::nullopt;
            }
            checkId = answer->faCheckId.value_or(QString());
            // Kept for a later attempt if the page still exists; this run goes on with its local
            // copy either way.
            if (*alive)
                _faCheckId = checkId;
        }
        const std::optional<QString> resultId =
            co_await fetchFaResultId(biz, checkId, emailCode, mobileCode, googleCode);
        Loading::dismiss();
        co_return resultId;
    } catch (const std::exception& e) {
        // An exception ends like a refused verification, with the mask down and nullopt, so
        // callers have a single failure case.
        logger.e(QStringLiteral(">>>>onSubmit:") + QString::fromUtf8(e.what()));
        Loading::dismiss();
        co_return std::nullopt;
    }
}

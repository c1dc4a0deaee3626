/*
 * Takes the account whose password is forgotten and leads it to the code step. _next() reports the
 * account to the server, checks its format and shows the captcha; the captcha's success starts
 * _sendCodeAndOpen(), which gets a check for the account, sends the code and opens the
 * verification page. One submit guard covers the requests before and after the captcha, but not
 * the captcha itself. The file also registers the three reset controllers and holds the helpers
 * their requests share.
 */
#include "features/account/controller/reset_password_controller.h"

#include "common/base/page_controller_binding.h"
#include "common/constant/router_name.h"
#include "common/log/logger.h"
#include "common/network/submit_failure.h"
#include "common/utils/navigation.h"
#include "common/utils/validate_util.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/account/apis/authorize_repository.h"
#include "features/account/apis/user_repository.h"
#include "features/account/controller/account_flow.h"
#include "features/account/controller/captcha_controller.h"
#include "features/account/security/user_fa_repository.h"
#include "platform/router/router.h"

#include <QRegularExpression>


namespace {

// The value exists for its initializer, which registers the controllers at start-up. The chain
// stops at the first add() that returns false.
const bool kResetPasswordControllerRegistered =
    PageControllerRegistry::add<ResetPasswordController>([] { return new ResetPasswordController(); })
    && PageControllerRegistry::add<ResetPasswordVerificationController>(
        [] { return new ResetPasswordVerificationController(); })
    && PageControllerRegistry::add<ResetPasswordConfirmController>([] { return new ResetPasswordConfirmController(); });

// One fixed tag, so each captcha() call asks for the same shared controller.
const QString kCaptchaTag = QStringLiteral("reset");

} // namespace

namespace reset_password {

// The server's reason when it gives one, else the shared failure text: a 5xx or a lost answer has
// no message of its own. The typed account is not signed in, so a 401 signs nobody out.
ApiErrorCallback snackBarOnError()
{
    // Captures nothing, so the callback stays valid however long a request keeps it.
    return [](const ApiException& e) {
        logger.e(QStringLiteral("reset password: %1 (%2)").arg(e.displayText()).arg(e.code.value_or(0)));
        // Code -100 is logged but not shown. An error without a code is logged as 0 and does get a
        // message, since an empty optional differs from -100.
        if (e.code != -100)
            submit_failure::show(submit_failure::text(submit_failure::capture(e)));
        return true;
    };
}

// The typed account's check: the signed-in session has no part in a reset.
FaCheckItemOptions asNobody()
{
    FaCheckItemOptions o;
    o.withoutSession = true;
    return o;
}

} // namespace reset_password

// ---- account step ---------------------------------------------------------------------------------

ResetPasswordController::ResetPasswordController(QObject* parent) : BaseController(parent) {}

ResetPasswordController::~ResetPasswordController()
{
    *_alive = false;
}

CaptchaController* ResetPasswordController::captcha()
{
    return CaptchaController::shared(kCaptchaTag);
}

// Typing removes the old error, and any text enables the button; the format is judged only in
// _next().
void ResetPasswordController::onTextChanged(const QString& text)
{
    _errorText.clear();
    _isEnable = !text.isEmpty();
    Q_EMIT changed();
}

// Returns a translation key, or an empty string for valid input. The order matters: "12" is
// refused as neither kind, "a@b" is judged as an e-mail address because of the @, "12345" as a
// mobile number, and "abc" falls through to the last line.
QString ResetPasswordController::validateInput(const QString& text)
{
    static const QRegularExpression threeDigits(QStringLiteral("^\\d{3,}$"));
    if (text.isEmpty())
        return QStringLiteral("placeholder_input_username");
    if (account_flow::isOneOrTwoDigits(text))
        return QStringLiteral("invalid_phone_email");
    if (text.contains(QLatin1Char('@')))
        return ValidateUtil::isValidEmail(text) ? QString() : QStringLiteral("error_message_email_format");
    if (threeDigits.match(text).hasMatch())
        return ValidateUtil::isValidMobile(text) ? QString() : QStringLiteral("error_message_mobile_format");
    return QStringLiteral("invalid_phone_email");
}

void ResetPasswordController::next(const QString& userName)
{
    account_flow::start(_next(userName));
}

// An exception is logged and ends as an empty result, so the caller has one failure case to
// handle.
QCoro::Task<std::optional<QJsonObject>> ResetPasswordController::forgotPassword(QString userName)
{
    Loading::show(LoadingMaskType::clear);
    std::optional<QJsonObject> data;
    try {
        data = co_await UserFaRepository::shared().forgotPassword(userName, reset_password::snackBarOnError());
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("forgotPassword: ") + QString::fromUtf8(e.what()));
    }
    Loading::dismiss();
    co_return data;
}

QCoro::Task<> ResetPasswordController::_next(QString userName)
{
    const std::shared_ptr<bool> alive = _alive;
    // Not const, because it is released by hand before the coroutine ends.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return;
    const std::optional<QJsonObject> accepted = co_await forgotPassword(userName);
    // The captcha covers the form from here; a dismissed one must leave the button usable.
    hold.release();
    // The flag is tested before the members below are used, as the page may have closed during the
    // request.
    if (!*alive || !accepted)
        co_return;
    const QString key = validateInput(userName);
    if (!key.isEmpty()) {
        _errorText = lt(key);
        Q_EMIT changed();
        co_return;
    }
    if (!ValidateUtil::isValidMobile(userName) && !ValidateUtil::isValidEmail(userName))
        co_return;
    // Runs when the captcha is solved, possibly after the form has closed, so it carries the flag
    // and its own copy of the user name.
    const CaptchaController::OnSuccess onSuccess = [this, alive, userName](const QVariantMap& result) {
        if (*alive)
            account_flow::start(_sendCodeAndOpen(userName, result.value(QString::fromLatin1("pass_token")).toString()));
    };
    const CaptchaController::ErrorListener onError;
    CaptchaController* c = captcha();
    co_await c->verify(onSuccess, onError, false);
}

QCoro::Task<> ResetPasswordController::_sendCodeAndOpen(QString userName, QString token)
{
    const std::shared_ptr<bool> alive = _alive;
    // Taken anew because _next() gave up its hold before the captcha; two captcha answers
    // therefore cannot send two codes at once.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return;
    const QVariantMap sent = co_await handleSendCode(userName, token);
    hold.release();
    // An empty map stands for each way the sending can fail, so no page opens without a code.
    if (!*alive || sent.isEmpty())
        co_return;
    // Any controller from an earlier attempt is removed, so the page starts without that attempt's
    // state.
    Get::remove<ResetPasswordVerificationController>();
    Get::put(new ResetPasswordVerificationController());
    QVariantMap args;
    args.insert(QStringLiteral("userName"), userName);
    args.insert(QStringLiteral("passToken"), token);
    args.insert(QStringLiteral("faCheckItem"), sent.value(QStringLiteral("faCheckItemResp")));
    co_await Navigation::to(QStringLiteral("/reset/verification"), args);
}

// Gets the check for the account first, since the code request carries its id. The map holds the
// send answer and the check, or is empty when no code went out.
QCoro::Task<QVariantMap> ResetPasswordController::handleSendCode(QString userName, QString passToken)
{
    const std::shared_ptr<bool> alive = _alive;
    Loading::show(LoadingMaskType::clear);
    QVariantMap out;
    try {
        const std::optional<FaCheckItemResp> check =
            co_await UserFaRepository::shared().getFaCheckItemResp(userName, FaBizType::RESET_PASSWD, passToken, reset_password::asNobody());
        if (!*alive) {
            // The form closed meanwhile: no code goes out for it.
        } else if (check && !account_flow::checkIsFor(*check, userName)) {
            // The reset acts on the typed account only: a check of any other one sends nothing.
            logger.e(QStringLiteral("reset handleSendCode: the check names another account"));
            CommonSnackBar::showError(lt(QStringLiteral("request_failed")));
        } else if (check) {
            const QList<FaItems> items = check->faItems.value_or(QList<FaItems>());
            SendCodeReq req;
            req.codeType = QStringLiteral("102");
            req.receiveAddress = userName;
            req.puzzleValidateString = passToken;
            // Only the first item decides: type 1 gives msgType 0, while another type or an empty
            // list gives 2.
            req.msgType = !items.isEmpty() && items.first().validateItemType == 1 ? 0 : 2;
            // Ties the code to this check; the same check is passed on to the verification page.
            req.faCheckId = check->faCheckId;
            const std::optional<SendCodeResp> sent = co_await UserRepository::doSendCode(std::move(req), true);
            if (sent)
                out = {{QStringLiteral("sendCodeResp"), toQJsonValue(sent->toJson()).toObject()},
                       {QStringLiteral("faCheckItemResp"), QVariant::fromValue(*check)}};
        }
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("reset handleSendCode: ") + QString::fromUtf8(e.what()));
    }
    // All branches, the closed form included, come through here, so the overlay never outlasts the
    // call.
    Loading::dismiss();
    co_return out;
}

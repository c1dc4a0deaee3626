/*
 * Checks the new password and its repetition, then sends the encrypted password together with the
 * faResultId that came with the route. submit() always validates again before it starts
 * resetPassword(), and on success it returns to the login page. The request is guarded against a
 * second tap and covered by the loading overlay.
 */
#include "features/account/controller/reset_password_confirm_controller.h"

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

// ---- new password step ----------------------------------------------------------------------------

ResetPasswordConfirmController::ResetPasswordConfirmController(QObject* parent) : BaseController(parent) {}

ResetPasswordConfirmController::~ResetPasswordConfirmController()
{
    *_alive = false;
}

void ResetPasswordConfirmController::onInit()
{
    BaseController::onInit();
}

void ResetPasswordConfirmController::setArguments(const QVariantMap& arguments)
{
    // Only the argument names are logged, which keeps the id itself out of the log.
    logger.d(QStringLiteral("reset confirm: arguments ") + arguments.keys().join(QLatin1Char(',')));
    // A missing argument gives an empty id, and resetPassword() then sends nothing.
    _faResultId = arguments.value(QStringLiteral("faResultId")).toString();
    Q_EMIT faResultIdChanged();
    Q_EMIT changed();
}

// Judges both fields on each call and stores one message per field. A mismatch is reported only
// when both passwords are valid by themselves, so an empty first field with a valid second one
// shows just the first field's message.
bool ResetPasswordConfirmController::validate(const QString& password, const QString& confirm)
{
    if (password.isEmpty())
        _passwordError = lt(QStringLiteral("placeholder_input_new_password"));
    else if (!ValidateUtil::isValidPassword(password))
        _passwordError = lt(QStringLiteral("error_message_password_format"));
    else
        _passwordError.clear();
    if (confirm.isEmpty())
        _confirmError = lt(QStringLiteral("placeholder_input_confirm_password"));
    else if (!ValidateUtil::isValidPassword(confirm))
        _confirmError = lt(QStringLiteral("error_message_password_format"));
    else if (ValidateUtil::isValidPassword(password) && password != confirm)
        _confirmError = lt(QStringLiteral("error_message_confirm_password_format"));
    else
        _confirmError.clear();
    // The button state follows from the two messages, so a new check only has to set one of them.
    _isEnable = _passwordError.isEmpty() && _confirmError.isEmpty();
    Q_EMIT changed();
    return _isEnable;
}

void ResetPasswordConfirmController::submit(const QString& password, const QString& confirm)
{
    if (!validate(password, confirm))
        return;
    // The confirm text is passed on as the password: after validate() has succeeded, both texts
    // are equal.
    account_flow::start([](ResetPasswordConfirmController* self, std::shared_ptr<bool> alive,
                           QString password) -> QCoro::Task<> {
        const bool done = co_await self->resetPassword(password);
        // The flag comes first: with the page gone, neither the message nor the navigation may
        // happen.
        if (!*alive || !done)
            co_return;
        CommonSnackBar::showSuccess(lt(QString::fromLatin1("tips_successfully_reset")));
        Router::instance().popUntil(kLoginRoute);
    }(this, _alive, confirm));
}

// Returns true only when the server's answer carried data. A missing id, a missing key, a failed
// encryption and an exception all give false.
QCoro::Task<bool> ResetPasswordConfirmController::resetPassword(QString password)
{
    // Kept until the coroutine ends, so a second submit during the request returns false without
    // touching the overlay.
    const auto hold = _submit.tryHold();
    if (!hold)
        co_return false;
    Loading::show(LoadingMaskType::clear);
    bool done = false;
    try {
        if (!_faResultId.isEmpty()) {
            const std::optional<PublicKey> key = co_await AuthorizeRepository::getPublicKey();
            if (key) {
                const std::optional<QString> encrypted =
                    account_flow::encryptPassword(password, key->publicKey.value_or(QString()), "resetPassword");
                if (!encrypted) {
                    // Never send a reset without its password.
                    CommonSnackBar::showError(lt(QStringLiteral("request_failed")));
                } else {
                    // Belongs to the key used just above, so it must be sent with this encrypted
                    // password and no other.
                    const QString passwdId = key->passwdId.value_or(QString());
                    const ApiErrorCallback onError = reset_password::snackBarOnError();
                    const auto data = co_await UserFaRepository::shared().resetPassword(*encrypted, passwdId, _faResultId, onError);
                    done = data.has_value();
                }
            }
        }
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("resetPassword: ") + QString::fromUtf8(e.what()));
    }
    // No path returns from inside the try, so this single dismiss matches the show above in each
    // case.
    Loading::dismiss();
    co_return done;
}

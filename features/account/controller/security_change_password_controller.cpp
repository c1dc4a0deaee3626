#include "features/account/controller/security_change_password_controller.h"

#include "common/base/page_controller_binding.h"
#include "common/log/logger.h"
#include "common/utils/validate_util.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/account/apis/authorize_repository.h"
#include "features/account/controller/account_flow.h"
#include "features/account/controller/code_countdown.h"
#include "features/account/login/authorize_controller.h"
#include "features/account/models/security_models.h"
#include "platform/router/router.h"


namespace {

const bool kSecurityChangePasswordControllerRegistered = PageControllerRegistry::add<SecurityChangePasswordController>(
    [] { return new SecurityChangePasswordController(); });

} // namespace

SecurityChangePasswordController::SecurityChangePasswordController(QObject* parent)
    : SecurityVerificationController(parent)
{
}

void SecurityChangePasswordController::onInit()
{
    SecurityVerificationController::onInit();
    account_flow::start(_getFaCheckItem(FaBizType::UPDATE_PASSWD));
}

QString SecurityChangePasswordController::oldPasswordError(const QString& oldPassword) const
{
    if (oldPassword.isEmpty())
        return lt(QStringLiteral("placeholder_input_old_login_password"));
    return ValidateUtil::isValidPassword(oldPassword) ? QString() : lt(QStringLiteral("error_message_password_format"));
}

QString SecurityChangePasswordController::newPasswordError(const QString& newPassword, const QString& oldPassword) const
{
    if (newPassword.isEmpty())
        return lt(QStringLiteral("placeholder_input_new_password"));
    if (!oldPassword.isEmpty() && oldPassword == newPassword)
        return lt(QStringLiteral("error_message_new_password_same_as_old"));
    if (!ValidateUtil::isValidPassword(newPassword))
        return lt(QStringLiteral("error_message_password_format"));
    return {};
}

QString SecurityChangePasswordController::confirmPasswordError(const QString& confirm, const QString& newPassword) const
{
    if (confirm.isEmpty())
        return lt(QStringLiteral("placeholder_input_confirm_new_password"));
    if (!newPassword.isEmpty() && newPassword != confirm)
        return lt(QStringLiteral("error_message_password_twice"));
    if (!ValidateUtil::isValidPassword(confirm))
        return lt(QStringLiteral("error_message_password_format"));
    return {};
}

QString SecurityChangePasswordController::sendLabelOf(bool isMobile) const
{
    if (isMobile)
        return codeSendLabel(mobileResentEnabled(), mobileCounting(), mobileCountdownSeconds(), "send_verification_code");
    return codeSendLabel(emailResentEnabled(), emailCounting(), emailCountdownSeconds(), "send_verification_code");
}

QCoro::Task<std::optional<bool>> SecurityChangePasswordController::handleChangePassword(
    QString emailCode, QString mobileCode, QString googleCode, QString oldPassword, QString newPassword,
    QString faCheckId)
{
    const auto hold = _change.tryHold();
    if (!hold)
        co_return std::nullopt;
    const std::shared_ptr<bool> alive = this->alive();
    Loading::show(LoadingMaskType::clear);
    try {
        const std::optional<PublicKey> key = co_await AuthorizeRepository::getPublicKey();
        if (!key) {
            Loading::dismiss();
            co_return std::nullopt;
        }
        const QString publicKey = key->publicKey.value_or(QString());
        const std::optional<QString> oldEncrypted = account_flow::encryptPassword(oldPassword, publicKey, "handleChangePassword");
        const std::optional<QString> newEncrypted = account_flow::encryptPassword(newPassword, publicKey, "handleChangePassword");
        if (!oldEncrypted || !newEncrypted) {
            // Never send a change without both passwords: stop before the codes are spent.
            CommonSnackBar::showError(lt(QStringLiteral("request_failed")));
            Loading::dismiss();
            co_return std::nullopt;
        }
        const std::optional<User2faModel> result = co_await UserFaRepository::shared().verifyCodes(
            faCheckId, faBizTypeCode(FaBizType::UPDATE_PASSWD), emailCode, mobileCode, googleCode);
        // A check that gave no result id authorises nothing: the change would only be refused.
        const QString faResultId = result ? result->faResultId.value_or(QString()) : QString();
        if (faResultId.isEmpty()) {
            Loading::dismiss();
            co_return std::nullopt;
        }
        UpdatePasswordReq update;
        update.faResultId = faResultId;
        update.newPassword = *newEncrypted;
        update.oldPassword = *oldEncrypted;
        update.passwdId = key->passwdId.value_or(QString());
        const std::optional<QJsonObject> answer = co_await UserFaRepository::shared().updatePassword(update.toJson());
        if (answer)
            co_await AuthorizeController::instance().logout();
        Loading::dismiss();
        co_return answer.has_value();
    } catch (const std::exception& e) {
        logger.e(QStringLiteral(">>>>handleChangePassword:") + QString::fromUtf8(e.what()));
    }
    Loading::dismiss();
    co_return std::nullopt;
}

void SecurityChangePasswordController::submitChange(const QString& oldPassword, const QString& newPassword,
                                                    const QString& confirm, const QString& emailCode,
                                                    const QString& mobileCode, const QString& googleCode)
{
    if (!oldPasswordError(oldPassword).isEmpty() || !newPasswordError(newPassword, oldPassword).isEmpty()
        || !confirmPasswordError(confirm, newPassword).isEmpty())
        return;
    if ((isBindEmail() && !codeError(emailCode, QString()).isEmpty())
        || (isBindMobile() && !codeError(mobileCode, QString()).isEmpty())
        || (isBindGoogle() && !codeError(googleCode, QString()).isEmpty()))
        return;
    const std::shared_ptr<bool> alive = this->alive();
    account_flow::start([](SecurityChangePasswordController* self, std::shared_ptr<bool> alive, QString e, QString m,
                           QString g, QString oldPw, QString newPw) -> QCoro::Task<> {
        const QString checkId = self->faCheckId();
        const std::optional<bool> changed = co_await self->handleChangePassword(e, m, g, oldPw, newPw, checkId);
        if (changed && *changed) {
            // The sign-out has already put "/login" above the root; the message is all that is left.
            CommonSnackBar::showSuccess(lt(QStringLiteral("tips_after_changed_password")));
        }
        if (*alive)
            Q_EMIT self->submitted(changed.value_or(false));
    }(this, alive, emailCode, mobileCode, googleCode, oldPassword, confirm));
}

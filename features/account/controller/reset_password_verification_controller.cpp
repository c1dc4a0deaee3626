#include "features/account/controller/reset_password_verification_controller.h"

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

// ---- verification step ----------------------------------------------------------------------------

void ResetPasswordVerificationController::onInit()
{
    BaseController::onInit();
}

CaptchaController* ResetPasswordVerificationController::captchaController() const
{
    return ResetPasswordController::captcha();
}

void ResetPasswordVerificationController::setArguments(const QVariantMap& arguments)
{
    _passToken = arguments.value(QStringLiteral("passToken")).toString();
    LoginVerificationController::setArguments(arguments);
}

QCoro::Task<> ResetPasswordVerificationController::getFaCheckItem(QString passToken)
{
    const std::shared_ptr<bool> alive = _alive;
    if (!_faCheckItem) {
        auto check = co_await UserFaRepository::shared().getFaCheckItemResp(_userName, FaBizType::RESET_PASSWD, passToken,
                                                                            reset_password::asNobody());
        if (!*alive)
            co_return;
        if (check && !account_flow::checkIsFor(*check, _userName)) {
            logger.e(QStringLiteral("reset getFaCheckItem: the check names another account"));
            check.reset();
        }
        _faCheckItem = std::move(check);
    }
    if (_faCheckItem) {
        _countryCode = _faCheckItem->countryCode.value_or(QString());
        applyCheck(*_faCheckItem);
    }
}

QCoro::Task<std::optional<QString>> ResetPasswordVerificationController::handleFaVerify(QString emailCode,
                                                                                        QString mobileCode,
                                                                                        QString googleCode)
{
    const std::shared_ptr<bool> alive = _alive;
    Loading::show(LoadingMaskType::clear);
    const QString checkId = _faCheckItem ? _faCheckItem->faCheckId.value_or(QString()) : QString();
    const std::optional<User2faModel> result = co_await UserFaRepository::shared().verifyCodes(
        checkId, static_cast<int>(FaBizType::RESET_PASSWD), emailCode, mobileCode, googleCode);
    Loading::dismiss();
    if (!*alive || !result)
        co_return std::nullopt;
    co_return result->faResultId.value_or(QString());
}

void ResetPasswordVerificationController::submit(const QString& emailCode, const QString& mobileCode,
                                                 const QString& googleCode)
{
    if ((_emailItem && emailCode.size() != 6) || (_mobileItem && mobileCode.size() != 6)
        || (_googleItem && googleCode.size() != 6))
        return;
    account_flow::start([](ResetPasswordVerificationController* self, std::shared_ptr<bool> alive, QString e, QString m,
                           QString g) -> QCoro::Task<> {
        const std::optional<QString> resultId = co_await self->handleFaVerify(e, m, g);
        if (!*alive || !resultId)
            co_return;
        const QString userName = self->userName();
        Get::remove<ResetPasswordConfirmController>();
        Get::put(new ResetPasswordConfirmController());
        QVariantMap args;
        args.insert(QString::fromLatin1("userName"), userName);
        args.insert(QString::fromLatin1("faResultId"), *resultId);
        (void)co_await Navigation::to(QString::fromLatin1("/reset/confirm"), args);
    }(this, _alive, emailCode, mobileCode, googleCode));
}

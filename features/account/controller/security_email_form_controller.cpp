/*
 * Validates the e-mail form, has its codes sent, and carries a bind or a replacement through to
 * its result. The page's submit enters at submitForm, where submitMode settles which of the two it
 * is. Both then meet in submitEmail, which trades the security codes for a result id and spends
 * that id on the repository call. After a success the security centre's bind status is reloaded
 * before the result is announced.
 */
#include "features/account/controller/security_email_form_controller.h"

#include "common/base/page_controller_binding.h"
#include "common/log/logger.h"
#include "common/utils/validate_util.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "common/widgets/loading_scope.h"
#include "features/account/controller/account_flow.h"
#include "features/account/controller/security_center_home_controller.h"
#include "features/account/controller/security_email_home_controller.h"
#include "platform/get/get.h"


namespace {

const bool kSecurityEmailFormControllerRegistered =
    PageControllerRegistry::add<SecurityEmailFormController>([] { return new SecurityEmailFormController(); });

} // namespace

SecurityEmailFormController::SecurityEmailFormController(QObject* parent) : SecurityBindFormController(parent) {}

// Gives the base class the argument's name and the two business types, bind first and replace
// second. The e-mail home opens this page with UPDATE_BIND under that name.
void SecurityEmailFormController::setArguments(const QVariantMap& arguments)
{
    applyMode(arguments, QStringLiteral("emailFaBizType"), FaBizType::BIND_EMAIL, FaBizType::UPDATE_EMAIL);
}

QString SecurityEmailFormController::emailError(const QString& email) const
{
    // Tested ahead of the format, so an untouched field asks for input instead of complaining
    // about a malformed address.
    if (email.isEmpty())
        return lt(QStringLiteral("placeholder_input_email"));
    if (!ValidateUtil::isValidEmail(email))
        return lt(QStringLiteral("error_message_email_format"));
    return {};
}

void SecurityEmailFormController::sendFormCode(bool isMobile, bool isNew, const QString& newEmail)
{
    sendCode(isMobile, isNew, newEmail, MsgType::USER_2006, MsgType::USER_2007);
}

QCoro::Task<bool> SecurityEmailFormController::handleBindEmail(QString email, QString emailCode, QString oldEmailCode,
                                                              QString googleCode, QString mobileCode, QString faCheckId)
{
    co_return co_await submitEmail(false, email, emailCode, oldEmailCode, googleCode, mobileCode, faCheckId);
}

QCoro::Task<bool> SecurityEmailFormController::handleUpdateBindEmail(QString email, QString emailCode, QString oldEmailCode,
                                                                    QString googleCode, QString mobileCode,
                                                                    QString faCheckId)
{
    co_return co_await submitEmail(true, email, emailCode, oldEmailCode, googleCode, mobileCode, faCheckId);
}

QCoro::Task<bool> SecurityEmailFormController::submitEmail(bool update, QString email, QString emailCode,
                                                           QString oldEmailCode, QString googleCode, QString mobileCode,
                                                           QString faCheckId)
{
    // Held until the coroutine ends, so a second submit during a pending one returns false without
    // sending anything.
    const auto hold = _submit.tryHold();
    if (!hold)
        co_return false;
    // The overlay goes with the scope on every path, a throw included.
    const LoadingScope loading(LoadingMaskType::clear);
    try {
        logger.d(update ? QStringLiteral(">>>faBizType:UPDATE_EMAIL") : QStringLiteral(">>>faBizType:BIND_EMAIL"));
        const FaBizType biz = update ? FaBizType::UPDATE_EMAIL : FaBizType::BIND_EMAIL;
        // The order of the codes changes here: this method takes google before mobile,
        // fetchFaResultId takes mobile before google. All are plain strings, so the compiler would
        // not notice a swap.
        const std::optional<QString> resultId =
            co_await fetchFaResultId(biz, faCheckId, oldEmailCode, mobileCode, googleCode);
        if (!resultId)
            co_return false;
        std::optional<QJsonObject> answer;
        if (update)
            answer = co_await UserFaRepository::shared().updateBindEmail(*resultId, email, emailCode);
        else
            answer = co_await UserFaRepository::shared().bindEmail(*resultId, email, emailCode);
        // Reached only with an answer from the server, and still under the overlay. A missing
        // answer skips it and returns false.
        if (answer)
            co_await afterBound(update);
        co_return answer.has_value();
    } catch (const std::exception& e) {
        logger.e((update ? QStringLiteral(">>>>handleUpdateBindEmail:") : QStringLiteral(">>>>handleBindEmail:"))
                 + QString::fromUtf8(e.what()));
    }
    co_return false;
}

void SecurityEmailFormController::submitForm(const QString& email, const QString& emailCode, const QString& oldEmailCode,
                                             const QString& googleCode, const QString& mobileCode)
{
    const std::optional<bool> update = submitMode(email, emailCode, oldEmailCode, mobileCode, googleCode);
    if (!update)
        return;
    // A coroutine lambda must not capture: the closure is a temporary and is gone after the first
    // suspension. Everything it needs therefore comes as a by-value parameter, which lives in the
    // coroutine frame.
    account_flow::start([](SecurityEmailFormController* self, std::shared_ptr<bool> alive, bool update, QString email,
                           QString emailCode, QString oldEmailCode, QString googleCode, QString mobileCode) -> QCoro::Task<> {
        const QString checkId = self->faCheckId();
        // Only the chosen branch creates a task, so one request chain runs, and the single await
        // below serves both modes.
        auto bind = update ? self->handleUpdateBindEmail(email, emailCode, oldEmailCode, googleCode, mobileCode, checkId)
                           : self->handleBindEmail(email, emailCode, oldEmailCode, googleCode, mobileCode, checkId);
        const bool ok = co_await std::move(bind);
        if (!ok)
            co_return;
        if (SecurityCenterHomeController* centre = Get::tryFind<SecurityCenterHomeController>())
            co_await centre->getBindStatus();
        announceResult(self, alive, update, QStringLiteral("tips_successfully_changed_email"), 8, [] {
            // Looked up when the callback runs, not captured, because the home page may not exist
            // by then.
            if (SecurityEmailHomeController* home = Get::tryFind<SecurityEmailHomeController>())
                account_flow::start(home->refreshData());
        });
    }(this, alive(), *update, email, emailCode, oldEmailCode, googleCode, mobileCode));
}

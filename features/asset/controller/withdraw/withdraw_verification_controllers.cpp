/*
 * Runs the security check step of a withdrawal for both form generations, registering one page
 * controller for each. A submit hands the entered codes and the check id to the live form, which
 * performs the withdrawal and then finishes it, navigation included. The form carries the outcome,
 * so handleSubmit returns false on every path. After a plain failure the page stays usable with a
 * newly fetched check.
 */
#include "features/asset/controller/withdraw/withdraw_verification_controllers.h"

#include "common/base/page_controller_binding.h"
#include "features/asset/controller/withdraw/withdraw_form_controller.h"
#include "platform/get/get.h"

#include <QPointer>

namespace {
const bool kV1 = PageControllerRegistry::add<WithdrawSecurityVerificationController>(
    [] { return new WithdrawSecurityVerificationController(); });
const bool kV2 = PageControllerRegistry::add<WithdrawSecurityVerificationControllerV2>(
    [] { return new WithdrawSecurityVerificationControllerV2(); });
} // namespace

WithdrawSecurityVerificationControllerBase::WithdrawSecurityVerificationControllerBase(bool v2, QObject* parent)
    : SecurityVerificationController(parent), _v2(v2)
{
}

void WithdrawSecurityVerificationControllerBase::resetCountdown()
{
    // Resets are dropped while handleSubmit fetches a replacement check; at other times the base
    // behaviour applies.
    if (!_keepCountdowns)
        SecurityVerificationController::resetCountdown();
}

// The codes are taken by value because the coroutine frame must still own them after a suspension.
QCoro::Task<bool> WithdrawSecurityVerificationControllerBase::handleSubmit(QString emailCode, QString mobileCode,
                                                                          QString googleCode, std::optional<FaBizType>,
                                                                          QString faCheckId)
{
    if (_busy)
        co_return false;
    // With no form of this generation registered, the submit ends before the busy flag is raised.
    WithdrawFormController* form = _v2 ? static_cast<WithdrawFormController*>(Get::tryFind<WithdrawControllerV2>())
                                       : static_cast<WithdrawFormController*>(Get::tryFind<WithdrawController>());
    if (!form)
        co_return false;
    QPointer<WithdrawSecurityVerificationControllerBase> self(this);
    QPointer<WithdrawFormController> owner(form);
    _busy = true;
    Q_EMIT submitBusyChanged();
    const WithdrawSubmitResult result = co_await form->handleWithdraw(emailCode, mobileCode, googleCode, faCheckId);
    if (owner) {
        if (_v2 && !result.orderChanged)
            owner->logWithdrawDualVerification(WithdrawFormController::regularWithdrawFailReason(result),
                                               result.success ? QStringLiteral("success") : QStringLiteral("fail"),
                                               WithdrawFormController::withdrawOrderIdFromApiResponse(result.response));
        // Held through the navigation that follows, so the page cannot submit again meanwhile.
        co_await owner->finishSubmission(result, true);
    }
    // An unknown outcome, a changed order or a refusal fetches no new check, even though success
    // is false.
    if (self && !result.success && !result.outcomeUnknown() && !result.orderChanged && !result.refused()) {
        // The check was spent on a try that failed: the next try gets a fresh one. The codes sent stay
        // valid, so their resend countdowns keep running.
        _keepCountdowns = true;
        co_await _getFaCheckItem(FaBizType::withdraw);
        // The page can be destroyed during the fetch, so self is tested again before its members
        // are written.
        if (self)
            _keepCountdowns = false;
    }
    if (self) {
        _busy = false;
        Q_EMIT submitBusyChanged();
    }
    co_return false;
}

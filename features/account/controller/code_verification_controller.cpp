/*
 * Gives the mobile and email channels the same countdown over separate sets of fields, and one
 * shared check of a typed code. A start hands references to this object's own fields and timer to
 * startCodeCountdown, whose ticks write them and raise countdownChanged.
 */
#include "features/account/controller/code_verification_controller.h"

#include "features/account/controller/account_flow.h"
#include "features/account/controller/code_countdown.h"

QString CodeVerificationController::emailSendLabel() const
{
    return codeSendLabel(_emailResentEnabled, _emailCounting, _emailCountdownSeconds, _idleSendKey);
}

QString CodeVerificationController::mobileSendLabel() const
{
    return codeSendLabel(_mobileResentEnabled, _mobileCounting, _mobileCountdownSeconds, _idleSendKey);
}

void CodeVerificationController::startMobileTimer()
{
    startCodeCountdown({_mobileCountdownSeconds, _mobileResentEnabled, _mobileCounting, _mobileTimer}, this,
                       [this]() { Q_EMIT countdownChanged(); });
}

void CodeVerificationController::startEmailTimer()
{
    startCodeCountdown({_emailCountdownSeconds, _emailResentEnabled, _emailCounting, _emailTimer}, this,
                       [this]() { Q_EMIT countdownChanged(); });
}

void CodeVerificationController::stopCountdowns()
{
    // The timers go first: one left running would write its seconds over the reset values at the
    // next tick.
    _mobileTimer.cancel();
    _emailTimer.cancel();
    _mobileCountdownSeconds = 60;
    _emailCountdownSeconds = 60;
    // Resend is cleared as well as counting, so the labels fall back to _idleSendKey rather than
    // "resend".
    _mobileResentEnabled = _mobileCounting = _emailResentEnabled = _emailCounting = false;
    Q_EMIT countdownChanged();
}

QString CodeVerificationController::codeError(const QString& code, const QString& hintKey) const
{
    // The submit checks pass no hint: an empty code is refused all the same.
    if (code.isEmpty())
        return lt(hintKey.isEmpty() ? QStringLiteral("error_message_6_digit_verification_code") : hintKey);
    if (code.size() != 6)
        return lt(QStringLiteral("error_message_6_digit_verification_code"));
    return {};
}

/*
 * Runs the PIN sheets and the card details sheet. QML calls submit, which passes through the
 * activation or change method into _send, where the guard, validation, request and closing happen
 * in that order. The verification proof is held until a request is sent and then cleared. A
 * refused request closes the sheet and calls the callback that reopens the verification.
 */
#include "features/visa/widgets/visa_pin_sheets.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/utils/common_util.h"
#include "common/utils/localized_string.h"
#include "common/widgets/common_snack_bar.h"
#include "features/visa/apis/visa_repository.h"
#include "features/visa/controller/visa_card_rules.h"
#include "features/visa/widgets/visa_sheet_host.h"
#include "l10n/lt_runtime.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <utility>

namespace {
const bool kPinRegistered = PageControllerRegistry::add<VisaModifyPinController>();
const bool kDetailRegistered = PageControllerRegistry::add<VisaCardDetailController>();
} // namespace

VisaModifyPinController::VisaModifyPinController(bool create, QString faResultId, std::function<void()> verifyAgain,
                                                 QObject* parent)
    : BaseController(parent), _create(create), _faResultId(std::move(faResultId)), _verifyAgain(std::move(verifyAgain))
{
}

// _create selects the rule set, so the same three arguments mean different things in the two
// modes. The rules return a text key, where an empty key means accepted, and the key is translated
// here.
QString VisaModifyPinController::validateInput(const QString& first, const QString& second, const QString& third) const
{
    const QString key = _create ? visa_rules::validateActivation(first, second, third)
                                : visa_rules::validateModifyPin(first, second, third);
    return key.isEmpty() ? QString() : LtRuntime::textByKey(key);
}

QString VisaModifyPinController::digitsOnly(const QString& text, int maxLength) const
{
    return visa_rules::digitsOnly(text, maxLength);
}

void VisaModifyPinController::submit(const QString& first, const QString& second, const QString& third)
{
    // The mode and the strings travel as parameters of a lambda without captures, so they stay in
    // the coroutine frame while the request runs.
    AppErrorZone::run([](VisaModifyPinController* self, QString a, QString b, QString c) -> QCoro::Task<> {
        if (self->_create)
            (void)co_await self->submitActivateCard(a, b, c);
        else
            (void)co_await self->submitModifyPin(a, b, c);
    }(this, first, second, third));
}

// Differs from submitModifyPin in its parameter names only. _send chooses the request by _create,
// not by which of the two was called.
QCoro::Task<bool> VisaModifyPinController::submitActivateCard(QString pin, QString repeatPin, QString code)
{
    co_return co_await _send(pin, repeatPin, code);
}

QCoro::Task<bool> VisaModifyPinController::submitModifyPin(QString oldPin, QString newPin, QString repeatNewPin)
{
    co_return co_await _send(oldPin, newPin, repeatNewPin);
}

QCoro::Task<bool> VisaModifyPinController::_send(QString first, QString second, QString third)
{
    // One at a time: a second tap while this one is on its way sends nothing.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return false;
    // Runs before the proof is taken, so refused input keeps both the sheet and the proof for
    // another try.
    if (const QString error = validateInput(first, second, third); !error.isEmpty()) {
        CommonSnackBar::showWarn(error);
        co_return false;
    }
    const std::shared_ptr<bool> alive = _alive;
    // The service takes the proof whatever it answers: it is never sent twice.
    const QString proof = std::exchange(_faResultId, QString());
    bool ok = false;
    // The argument order differs from the input order: activation inputs (PIN, repeat, code) are
    // sent as code, then PIN. A change sends old PIN, then new PIN. The repeated PIN serves the
    // local check and is not sent.
    if (_create)
        ok = co_await VisaRepository::visaPhysicalActive(third, first, proof);
    else
        ok = co_await VisaRepository::visaPhysicalModifyPin(first, second, proof);
    // If the sheet went away meanwhile, the outcome is returned without closing whatever sheet is
    // now on top.
    if (!*alive)
        co_return ok;
    // Both members are copied first, because closing the sheet may destroy the controller and the
    // lines below still need them.
    const bool create = _create;
    const std::function<void()> verifyAgain = _verifyAgain;
    Router::instance().closeBottomSheet();
    if (ok) {
        CommonSnackBar::showSuccess(LtRuntime::textByKey(
            QString::fromLatin1(create ? "visa_physical_card_activate_success" : "visa_pin_modify_success")));
    } else if (verifyAgain) {
        verifyAgain();
    }
    co_return ok;
}

QCoro::Task<> VisaPinSheet::show(bool create, QString faResultId, std::function<void()> verifyAgain)
{
    // The name and the page below must follow the same flag, since one controller class serves
    // both sheets.
    const QString name = create ? QStringLiteral("visaCreatePinSheet") : QStringLiteral("visaModifyPinSheet");
    auto* controller = new VisaModifyPinController(create, std::move(faResultId), std::move(verifyAgain));
    (void)co_await visa_sheet_host::open(controller, create ? VisaCreatePinSheet::url : VisaModifyPinSheet::url, name);
}

void VisaCardDetailController::copyCardNumber()
{
    CommonUtil::copyWithNotice(_cardNumber, LocalizedString::local(QStringLiteral("复制成功"), QStringLiteral("copy_success")));
}

QCoro::Task<> VisaCardDetailSheet::show(QString cardNumber, QString cvv, QString expiry)
{
    // All three values are strings, so the order (number, cvv, expiry) is not checked by the
    // compiler.
    auto* controller = new VisaCardDetailController(std::move(cardNumber), std::move(cvv), std::move(expiry));
    (void)co_await visa_sheet_host::open(controller, url, QStringLiteral("visaCardDetailSheet"));
}

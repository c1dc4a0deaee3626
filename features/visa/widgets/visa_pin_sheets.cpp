#include "features/visa/widgets/visa_pin_sheets.h"

#include "app/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/widgets/common_snack_bar.h"
#include "features/visa/apis/visa_repository.h"
#include "features/visa/controller/visa_card_rules.h"
#include "l10n/lt_runtime.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "platform/vendors/clipboard/clipboard.h"

namespace {
const bool kPinRegistered = PageControllerRegistry::add<VisaCreatePinController>();
const bool kDetailRegistered = PageControllerRegistry::add<VisaCardDetailController>();

template<class C>
QCoro::Task<QVariant> openSheet(C* controller, const QString& url, const QString& name)
{
    Get::remove<C>();
    Get::put(controller);
    RoutePage page;
    page.component = QUrl(url);
    DialogOptions options;
    options.name = name;
    QVariant result;
    try {
        result = co_await Router::instance().bottomSheet(page, options);
    } catch (...) {
        Get::remove<C>();
        throw;
    }
    Get::remove<C>();
    co_return result;
}
} // namespace

VisaCreatePinController::VisaCreatePinController(bool create, QString faResultId, QObject* parent)
    : BaseController(parent), _create(create), _faResultId(std::move(faResultId))
{
}

QString VisaCreatePinController::validateInput(const QString& first, const QString& second, const QString& third) const
{
    const QString key = _create ? visa_rules::validateActivation(first, second, third)
                                : visa_rules::validateModifyPin(first, second, third);
    return key.isEmpty() ? QString() : LtRuntime::textByKey(key);
}

QString VisaCreatePinController::digitsOnly(const QString& text, int maxLength) const
{
    return visa_rules::digitsOnly(text, maxLength);
}

void VisaCreatePinController::submit(const QString& first, const QString& second, const QString& third)
{
    AppErrorZone::run([](VisaCreatePinController* self, QString a, QString b, QString c) -> QCoro::Task<> {
        if (self->_create)
            (void)co_await self->submitActivateCard(a, b, c);
        else
            (void)co_await self->submitModifyPin(a, b, c);
    }(this, first, second, third));
}

QCoro::Task<bool> VisaCreatePinController::submitActivateCard(QString pin, QString repeatPin, QString code)
{
    // One at a time: a second tap while this one is on its way sends nothing.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return false;
    if (const QString error = validateInput(pin, repeatPin, code); !error.isEmpty()) {
        CommonSnackBar::showWarn(error);
        co_return false;
    }
    const std::shared_ptr<bool> alive = _alive;
    const bool ok = co_await VisaRepository::visaPhysicalActive(code, pin, _faResultId);
    if (!ok || !*alive)
        co_return false;
    CommonSnackBar::showSuccess(LtRuntime::textByKey(QStringLiteral("visa_physical_card_activate_success")));
    Router::instance().closeBottomSheet();
    co_return true;
}

QCoro::Task<bool> VisaCreatePinController::submitModifyPin(QString oldPin, QString newPin, QString repeatNewPin)
{
    // One at a time: a second tap while this one is on its way sends nothing.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return false;
    if (const QString error = validateInput(oldPin, newPin, repeatNewPin); !error.isEmpty()) {
        CommonSnackBar::showWarn(error);
        co_return false;
    }
    const std::shared_ptr<bool> alive = _alive;
    const bool ok = co_await VisaRepository::visaPhysicalModifyPin(oldPin, newPin, _faResultId);
    if (!ok || !*alive)
        co_return false;
    CommonSnackBar::showSuccess(LtRuntime::textByKey(QStringLiteral("visa_pin_modify_success")));
    Router::instance().closeBottomSheet();
    co_return true;
}

QCoro::Task<> VisaPinSheet::show(bool create, QString faResultId)
{
    (void)co_await openSheet(new VisaCreatePinController(create, std::move(faResultId)), url,
                             create ? QStringLiteral("visaCreatePinSheet") : QStringLiteral("visaModifyPinSheet"));
}

void VisaCardDetailController::copyCardNumber()
{
    Clipboard::instance().setText(_cardNumber);
    CommonSnackBar::showSuccess(LtRuntime::textByKey(QStringLiteral("copy_success")));
}

QCoro::Task<> VisaCardDetailSheet::show(QString cardNumber, QString cvv, QString expiry)
{
    (void)co_await openSheet(new VisaCardDetailController(std::move(cardNumber), std::move(cvv), std::move(expiry)), url,
                             QStringLiteral("visaCardDetailSheet"));
}

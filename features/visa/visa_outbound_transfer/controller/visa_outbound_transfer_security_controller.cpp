/*
 * Exchanges the typed verification codes for a check result and hands its id back through the
 * router. When the caller brings no check id, handleSubmit first requests one with the amount that
 * setArguments stored, so the arguments must be set before submitting. A busy flag spans both
 * requests and is released on success and on failure.
 */
#include "features/visa/visa_outbound_transfer/controller/visa_outbound_transfer_security_controller.h"

#include "common/base/page_controller_binding.h"
#include "common/widgets/loading.h"
#include "features/account/security/user_fa_repository.h"
#include "l10n/lt_runtime.h"
#include "platform/router/router.h"

namespace {
// Runs during static initialisation, so the page is registered without an explicit call.
const bool kVisaOutboundTransferSecurityControllerRegistered = PageControllerRegistry::add<VisaOutboundTransferSecurityController>(
    [] { return new VisaOutboundTransferSecurityController(); });
} // namespace

QString VisaOutboundTransferSecurityController::primaryButtonText() const
{
    return LtRuntime::textByKey(QStringLiteral("visa_outbound_confirm_transfer"));
}

void VisaOutboundTransferSecurityController::setArguments(const QVariantMap& arguments)
{
    setAmount(arguments.value(QStringLiteral("amount")).toString());
}

QCoro::Task<bool> VisaOutboundTransferSecurityController::handleSubmit(QString emailCode, QString mobileCode,
                                                                       QString googleCode, std::optional<FaBizType>,
                                                                       QString faCheckId)
{
    if (_busy)
        co_return false;
    std::weak_ptr<bool> alive = this->alive();
    _busy = true;
    Loading::show();
    try {
        if (faCheckId.isEmpty()) {
            FaCheckItemOptions options;
            options.amount = amount().trimmed();
            options.usePasskey = false;
            const auto item = co_await UserFaRepository::shared().getFaCheckItemResp(
                QString(), FaBizType::visaOutboundTransfer, QString(), options);
            faCheckId = item ? item->faCheckId.value_or(QString()) : QString();
        }
        const auto result = co_await UserFaRepository::shared().verifyCodes(
            faCheckId, faBizTypeCode(FaBizType::visaOutboundTransfer), emailCode, mobileCode, googleCode);
        // Comes before the alive test, because the loading display has to close even if the
        // controller is gone.
        Loading::dismiss();
        if (alive.expired())
            co_return false;
        _busy = false;
        const QString id = result ? result->faResultId.value_or(QString()).trimmed() : QString();
        if (!id.isEmpty())
            Router::instance().back(id);
    } catch (...) {
        Loading::dismiss();
        // Released before the rethrow, so that another attempt is possible.
        if (!alive.expired())
            _busy = false;
        throw;
    }
    // The result travels through the router, so even a passed check returns false here.
    co_return false;
}

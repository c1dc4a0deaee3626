#include "features/visa/controller/visa_outbound_services.h"

#include "features/visa/visa_outbound_transfer/controller/visa_outbound_transfer_flow_controller.h"
#include "features/visa/visa_outbound_transfer/visa_outbound_adaptive_amount.h"
#include "features/visa/visa_outbound_transfer/visa_outbound_transfer_nav.h"
#include "l10n/lt_text.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QQmlEngine>

std::optional<VisaOutboundTransferStatusPageArgs> VisaOutboundTransferStatusView::_resolvePageArgs(const QVariant& arguments)
{
    if (arguments.metaType() == QMetaType::fromType<VisaOutboundTransferStatusPageArgs>())
        return arguments.value<VisaOutboundTransferStatusPageArgs>();
    if (arguments.metaType() == QMetaType::fromType<VisaOutboundOrderDetail>())
        return VisaOutboundTransferStatusPageArgs{arguments.value<VisaOutboundOrderDetail>(), false};
    return std::nullopt;
}

std::optional<VisaOutboundOrderDetail> VisaOutboundTransferStatusView::_resolveDetailFromController()
{
    auto* flow = Get::tryFind<VisaOutboundTransferFlowController>();
    return flow ? flow->outboundOrderDetail() : std::nullopt;
}

QString VisaOutboundTransferStatusView::_amountText(const std::optional<VisaOutboundOrderDetail>& detail)
{
    const QString fiat = detail ? VisaRemittanceJson::trimmed(detail->fiatAmount) : QString();
    if (!fiat.isEmpty()) {
        const QString currency = VisaRemittanceJson::trimmed(detail->fiatCurrency);
        return currency.isEmpty() ? fiat : fiat + QLatin1Char(' ') + currency;
    }
    auto* flow = Get::tryFind<VisaOutboundTransferFlowController>();
    if (const OptText fromFlow = flow ? flow->receiveFiatAmountText() : std::nullopt; fromFlow && !fromFlow->isEmpty())
        return *fromFlow;
    return QStringLiteral("--");
}

VisaOutboundTransferStatusView::VisaOutboundTransferStatusView(const QVariant& arguments, QObject* parent)
    : QObject(parent)
{
    const auto args = _resolvePageArgs(arguments);
    _fromRecent = args && args->fromRecent;
    std::optional<VisaOutboundOrderDetail> detail = args ? args->detail : std::nullopt;
    if (!detail)
        detail = _resolveDetailFromController();
    switch (visaRemittanceOrderListUiStatus(detail ? detail->status : std::nullopt)) {
    case VisaRemittanceOrderUiStatus::success:
        _status = QStringLiteral("success");
        break;
    case VisaRemittanceOrderUiStatus::failed:
        _status = QStringLiteral("failed");
        break;
    case VisaRemittanceOrderUiStatus::processing:
        _status = QStringLiteral("processing");
        break;
    }
    _wallet = detail ? VisaRemittanceJson::trimmed(detail->walletType).toUpper() : QString();
    _amount = _amountText(detail);
}

QString VisaOutboundTransferStatusView::image() const
{
    return QStringLiteral("assets/images/visa/icon_transfer_%1.png").arg(_status);
}

QString VisaOutboundTransferStatusView::_statusTitle() const
{
    return lt(_status == QLatin1String("success")  ? "visa_outbound_status_success"
              : _status == QLatin1String("failed") ? "visa_outbound_status_failed"
                                                   : "visa_outbound_status_processing");
}

QString VisaOutboundTransferStatusView::_statusDescription() const
{
    if (_status == QLatin1String("success"))
        return _wallet == QLatin1String("PAYPAL") ? QString() : lt("visa_outbound_status_success_alipay_desc");
    return lt(_status == QLatin1String("failed") ? "visa_outbound_status_failed_desc"
                                                 : "visa_outbound_status_processing_desc");
}

void VisaOutboundTransferStatusView::_finishFlow(bool fromRecent)
{
    Router& router = Router::instance();
    if (fromRecent) {
        router.back();
        return;
    }
    if (Get::tryFind<VisaOutboundTransferFlowController>())
        Get::remove<VisaOutboundTransferFlowController>({}, true);
    // Leaves the whole flow at once: back to the app's first route.
    for (int i = 0; i < 32 && router.canPop() && router.currentRoute() != QLatin1String("/"); ++i)
        router.back();
}

QObject* VisaOutboundServices::flow(const QString& cardId) const
{
    QObject* f = VisaOutboundTransferFlowController::findOrStart(cardId);
    QQmlEngine::setObjectOwnership(f, QQmlEngine::CppOwnership);
    return f;
}

QObject* VisaOutboundServices::statusView(QObject* page, const QVariant& arguments) const
{
    return new VisaOutboundTransferStatusView(arguments, page);
}

double VisaOutboundServices::sharedFontSize(const QFont& base, const QStringList& texts, double maxWidth) const
{
    return VisaOutboundAdaptiveAmountTextHelper::resolveSharedFontSize(base, texts, maxWidth);
}

bool VisaOutboundServices::fits(const QFont& base, const QString& text, double maxWidth) const
{
    return VisaOutboundAdaptiveAmountTextHelper::fits(base, text, maxWidth);
}

#include "features/visa/controller/visa_outbound_services.h"

#include "features/visa/visa_outbound_transfer/controller/visa_outbound_transfer_flow_controller.h"
#include "features/visa/visa_outbound_transfer/visa_outbound_adaptive_amount.h"
#include "features/visa/visa_outbound_transfer/visa_outbound_transfer_nav.h"
#include "l10n/lt_text.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QQmlEngine>

VisaOutboundTransferStatusView::VisaOutboundTransferStatusView(const QVariant& arguments, QObject* parent)
    : QObject(parent)
{
    std::optional<VisaOutboundOrderDetail> detail;
    if (arguments.canConvert<VisaOutboundTransferStatusPageArgs>() && arguments.metaType() == QMetaType::fromType<VisaOutboundTransferStatusPageArgs>()) {
        const auto args = arguments.value<VisaOutboundTransferStatusPageArgs>();
        detail = args.detail;
        _fromRecent = args.fromRecent;
    } else if (arguments.metaType() == QMetaType::fromType<VisaOutboundOrderDetail>()) {
        detail = arguments.value<VisaOutboundOrderDetail>();
    }
    auto* flow = Get::tryFind<VisaOutboundTransferFlowController>();
    if (!detail && flow)
        detail = flow->outboundOrderDetail();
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
    const QString fiat = detail ? VisaRemittanceJson::trimmed(detail->fiatAmount) : QString();
    if (!fiat.isEmpty()) {
        const QString currency = VisaRemittanceJson::trimmed(detail->fiatCurrency);
        _amount = currency.isEmpty() ? fiat : fiat + QLatin1Char(' ') + currency;
    } else if (const OptText fromFlow = flow ? flow->receiveFiatAmountText() : std::nullopt; fromFlow && !fromFlow->isEmpty()) {
        _amount = *fromFlow;
    } else {
        _amount = QStringLiteral("--");
    }
}

QString VisaOutboundTransferStatusView::image() const
{
    return QStringLiteral("assets/images/visa/icon_transfer_%1.png").arg(_status);
}

QString VisaOutboundTransferStatusView::title() const
{
    return lt(_status == QLatin1String("success")  ? "visa_outbound_status_success"
              : _status == QLatin1String("failed") ? "visa_outbound_status_failed"
                                                   : "visa_outbound_status_processing");
}

QString VisaOutboundTransferStatusView::description() const
{
    if (_status == QLatin1String("success"))
        return _wallet == QLatin1String("PAYPAL") ? QString() : lt("visa_outbound_status_success_alipay_desc");
    return lt(_status == QLatin1String("failed") ? "visa_outbound_status_failed_desc"
                                                 : "visa_outbound_status_processing_desc");
}

void VisaOutboundTransferStatusView::finish()
{
    Router& router = Router::instance();
    if (_fromRecent) {
        router.back();
        return;
    }
    if (Get::tryFind<VisaOutboundTransferFlowController>())
        Get::remove<VisaOutboundTransferFlowController>({}, true);
    // Leaves the whole flow: every outbound page lies under this one.
    for (int i = 0; i < 16 && router.canPop() && VisaOutboundTransferNav::isOutboundRoute(router.currentRoute()); ++i)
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

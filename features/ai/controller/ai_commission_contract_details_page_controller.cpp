/*
 * Shows one closed contract of an AI order from the records passed in by the page before it. The
 * arguments are read once into the order item, the order info and the order id, and view()
 * flattens them into ready-made display strings on each call. A request for the contract is also
 * sent on start, but its answer is dropped, so nothing on the page waits for it.
 */
#include "features/ai/controller/ai_commission_contract_details_page_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/utils/common_util.h"
#include "common/widgets/common_snack_bar.h"
#include "features/ai/repository/ai_repository.h"
#include "features/ai/utils/ai_figures.h"
#include "l10n/lt_runtime.h"
#include "platform/router/router.h"

namespace {

const bool kAiCommissionContractDetailsPageControllerRegistered = PageControllerRegistry::add<AiCommissionContractDetailsPageController>(
    [] { return new AiCommissionContractDetailsPageController(); });

// Accepts either a JSON object or a variant map. A missing argument becomes an empty object, so
// the record is still built.
template<class R>
R readRecord(const QVariant& v)
{
    const QJsonObject json = v.canConvert<QJsonObject>() ? v.toJsonObject() : QJsonObject::fromVariantMap(v.toMap());
    // The records come from the list that read them; a link's hand-made arguments read leniently.
    return R::fromJson(json, AiReadMode::lenient);
}

} // namespace

AiCommissionContractDetailsPageController::AiCommissionContractDetailsPageController(QObject* parent) : BaseController(parent) {}

void AiCommissionContractDetailsPageController::onInit()
{
    BaseController::onInit();
    // The arguments come first because the request below takes its id from the order item. A
    // readArguments call made before onInit is kept.
    if (!_argumentsRead)
        readArguments(Router::instance().arguments());
    AppErrorZone::run(getAiOrderContractList());
}

void AiCommissionContractDetailsPageController::readArguments(const QVariant& arguments)
{
    _argumentsRead = true;
    const QVariantMap map = arguments.toMap();
    orderItem = readRecord<AiContractOrderListOrdersVOList>(map.value(QStringLiteral("orderItem")));
    orderInfo = readRecord<AiOrderInfoEntity>(map.value(QStringLiteral("orderInfo")));
    orderId = map.value(QStringLiteral("orderId")).toString();
}

// Only a format error is swallowed here; any other failure leaves the coroutine and reaches the
// AppErrorZone that runs it.
QCoro::Task<> AiCommissionContractDetailsPageController::getAiOrderContractList()
{
    const QString id = orderItem.id.value_or(QString());
    try {
        (void)co_await AiRepository::getAiOrderContractInfo(id);
    } catch (const AiFormatError&) {
        // the page never reads the answer
    }
}

AiContractDetailsView AiCommissionContractDetailsPageController::view() const
{
    const QString symbol = orderItem.symbol.value_or(QString());
    // Splits at the first underscore: "BTC_USDT" gives base BTC and quote USDT. Without an
    // underscore the whole symbol is the base and the quote stays empty.
    const QString base = symbol.section(u'_', 0, 0);
    const QString quote = symbol.contains(u'_') ? symbol.section(u'_', 1) : QString();
    const QString profit = orderItem.closeProfit.value_or(QString());
    const std::optional<double> rate = orderInfo.dailyReturnRate.real();
    AiContractDetailsView v;
    v.icon = orderInfo.icon.value_or(QString());
    v.productName = orderInfo.productName.value_or(QString());
    // The yearly rate is the daily one times 365, without compounding: 0.5 shows as 182.50% here
    // and 0.50% below. A missing rate shows dashes, not zero.
    v.apy = rate ? QString::number(*rate * 365, 'f', 2) + QStringLiteral("% ") : QStringLiteral("--% ");
    v.daily = rate ? QString::number(*rate, 'f', 2) + QStringLiteral("% ") : QStringLiteral("--% ");
    v.orderId = orderId;
    v.symbol = symbol;
    v.fillType = orderItem.getfillTypeStr();
    v.closeDirection = orderItem.getcloseDirectionStr();
    v.margin = orderItem.getmarginTypeStr() + QStringLiteral("·") + orderItem.openLeverage.value_or(QString());
    // A minus anywhere in the text keeps it as it is; otherwise a plus is put in front, so "12.5"
    // becomes "+12.5" and "0" becomes "+0".
    v.closedPnl = (profit.contains(u'-') ? profit : u'+' + profit) + u' ' + quote;
    v.ratio = ai_figures::exactPercentage(orderItem.closeYieldRate.value_or(QString()));
    v.entryPrice = orderItem.avgPrice.value_or(QString()) + u' ' + quote;
    v.closePrice = orderItem.sellAvgPrice.value_or(QString()) + u' ' + quote;
    // Volume is counted in the base currency, unlike the prices, profit and fee around it.
    v.volume = orderItem.volume.value_or(QString()) + u' ' + base;
    // Kept apart from the text, since a missing date and an empty one both end as an empty string.
    v.hasOpenDate = orderItem.openDate.has_value();
    v.openDate = orderItem.openDate.value_or(QString());
    v.closeDate = orderItem.closeDate.value_or(QString());
    v.fee = orderItem.commission.value_or(QString()) + u' ' + quote;
    v.contractId = orderItem.id.value_or(QString());
    v.role = orderItem.role.value_or(QString());
    return v;
}

// Copies the order id from the arguments, while copyOrderNumber copies the contract's own id, the
// one view() shows as contractId.
void AiCommissionContractDetailsPageController::copyHostingId()
{
    CommonUtil::copyWithNotice(orderId, LtRuntime::textByKey(QStringLiteral("copied_to_clipboard")));
}

void AiCommissionContractDetailsPageController::copyOrderNumber()
{
    CommonUtil::copyWithNotice(orderItem.id.value_or(QString()), LtRuntime::textByKey(QStringLiteral("copied_to_clipboard")));
}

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

QCoro::Task<> AiCommissionContractDetailsPageController::getAiOrderContractList()
{
    const QString id = orderItem.id.value_or(QString());
    try {
        (void)co_await AiRepository::getAiOrderContractInfo(id);
    } catch (const AiFormatError&) {
        // the page never reads the answer
    }
}

QVariantMap AiCommissionContractDetailsPageController::view() const
{
    const QString symbol = orderItem.symbol.value_or(QString());
    const QString base = symbol.section(u'_', 0, 0);
    const QString quote = symbol.contains(u'_') ? symbol.section(u'_', 1) : QString();
    const QString profit = orderItem.closeProfit.value_or(QString());
    const std::optional<double> rate = orderInfo.dailyReturnRate.real();
    const QString commission = orderItem.commission.value_or(QString()) + u' ' + quote;
    return {{"icon", orderInfo.icon.value_or(QString())},
            {"productName", orderInfo.productName.value_or(QString())},
            {"apy", rate ? QString::number(*rate * 365, 'f', 2) + QStringLiteral("% ") : QStringLiteral("--% ")},
            {"daily", rate ? QString::number(*rate, 'f', 2) + QStringLiteral("% ") : QStringLiteral("--% ")},
            {"orderId", orderId},
            {"symbol", symbol},
            {"fillType", orderItem.getfillTypeStr()},
            {"closeDirection", orderItem.getcloseDirectionStr()},
            {"margin", orderItem.getmarginTypeStr() + QStringLiteral("·") + orderItem.openLeverage.value_or(QString())},
            {"closedPnl", (profit.contains(u'-') ? profit : u'+' + profit) + u' ' + quote},
            {"ratio", ai_figures::exactPercentage(orderItem.closeYieldRate.value_or(QString()))},
            {"entryPrice", orderItem.avgPrice.value_or(QString()) + u' ' + quote},
            {"closePrice", orderItem.sellAvgPrice.value_or(QString()) + u' ' + quote},
            {"volume", orderItem.volume.value_or(QString()) + u' ' + base},
            {"hasOpenDate", orderItem.openDate.has_value()},
            {"openDate", orderItem.openDate.value_or(QString())},
            {"closeDate", orderItem.closeDate.value_or(QString())},
            {"fee", commission},
            {"contractId", orderItem.id.value_or(QString())},
            {"role", orderItem.role.value_or(QString())}};
}

void AiCommissionContractDetailsPageController::copyHostingId()
{
    CommonUtil::copyWithNotice(orderId, LtRuntime::textByKey(QStringLiteral("copied_to_clipboard")));
}

void AiCommissionContractDetailsPageController::copyOrderNumber()
{
    CommonUtil::copyWithNotice(orderItem.id.value_or(QString()), LtRuntime::textByKey(QStringLiteral("copied_to_clipboard")));
}

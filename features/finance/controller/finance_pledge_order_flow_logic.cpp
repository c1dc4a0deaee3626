#include "features/finance/controller/finance_pledge_order_flow_logic.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "features/finance/apis/finance_common_repository.h"
#include "features/finance/utils/localized_string.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"
#include "platform/router/router.h"

#include <QPointer>

namespace {

const bool kFinancePledgeOrderFlowLogicRegistered =
    PageControllerRegistry::add<FinancePledgeOrderFlowLogic>([] { return new FinancePledgeOrderFlowLogic(); });

} // namespace

void FinancePledgeOrderFlowLogic::readArguments(const QVariant& arguments)
{
    _read = true;
    const QVariantMap map = arguments.toMap();
    if (!map.isEmpty())
        _summary = FinanceOrderSummery::fromJson(QJsonObject::fromVariantMap(map));
}

void FinancePledgeOrderFlowLogic::onInit()
{
    BaseController::onInit();
    AppErrorZone::run(fetchHoldCoinIncomeRate());
    if (!_read)
        readArguments(Router::instance().arguments());
}

QCoro::Task<> FinancePledgeOrderFlowLogic::fetchHoldCoinIncomeRate()
{
    QPointer<FinancePledgeOrderFlowLogic> self(this);
    const std::optional<QString> rate = co_await FinanceCommonRepository::fetchFinanceHoldCoinIncomeRate();
    if (!self || !rate)
        co_return;
    _rate = *rate;
    Q_EMIT rateChanged();
}

QVariantList FinancePledgeOrderFlowLogic::stages() const
{
    const auto time = [this](QString FinanceOrderSummery::*field) {
        return _summary ? LocalizedString::toLocalTime((*_summary).*field) : QString();
    };
    return {QVariantMap{{"title", lt("finance_order_time_order")}, {"text", time(&FinanceOrderSummery::orderTime)}, {"last", false}},
            QVariantMap{{"title", lt("finance_order_time_income")}, {"text", time(&FinanceOrderSummery::calculaTime)}, {"last", false}},
            QVariantMap{{"title", lt("finance_order_time_incoming")},
                        {"text", time(&FinanceOrderSummery::interestTime) + u'\n' + lt("finance_order_time_send_desc")},
                        {"last", false}},
            QVariantMap{{"title", lt("finance_order_time_end")}, {"text", time(&FinanceOrderSummery::settleTime)}, {"last", true}}};
}

QVariantList FinancePledgeOrderFlowLogic::steps(bool second) const
{
    const QString rateDesc = LtRuntime::messageByKey(QStringLiteral("finance_order_flow_2_desc"), {_rate});
    // The third step of the second form names a dividend figure the page is not given: the
    // holding income rate stands in.
    QString third = lt("str_finance_staking_progress3_content");
    third.replace(QStringLiteral("%1$s"), _rate);
    if (second)
        return {QVariantMap{{"text", lt("str_finance_staking_progress1_title")}, {"highlight", lt("str_finance_staking_progress1_title_high_light")}, {"desc", QString()}},
                QVariantMap{{"text", lt("finance_order_flow_2")}, {"highlight", lt("finance_dividend_earning")}, {"desc", rateDesc}},
                QVariantMap{{"text", lt("str_finance_staking_progress3_title")}, {"highlight", lt("str_finance_staking_progress3_title_high_light")}, {"desc", third}}};
    return {QVariantMap{{"text", lt("finance_order_flow_1")}, {"highlight", lt("finance_pledge_earning")}, {"desc", QString()}},
            QVariantMap{{"text", lt("finance_order_flow_2")}, {"highlight", lt("finance_dividend_earning")}, {"desc", rateDesc}},
            QVariantMap{{"text", lt("finance_order_flow_3")}, {"highlight", lt("finance_plateform_earning")}, {"desc", lt("finance_order_flow_3_desc")}}};
}

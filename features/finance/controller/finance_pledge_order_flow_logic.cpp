/*
 * Builds the texts of the staking process pages: a title, three steps and four dated stages, each
 * in two wordings picked by a `second` flag on every call. The order summary comes in once as page
 * arguments, either handed to readArguments directly or taken from the router in onInit. The
 * income rate is fetched on its own and reaches the page through rateChanged. Until either arrives
 * the builders still return full lists, with blank times and the placeholder rate.
 */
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

/// The first page's texts come from the earn catalogue (with its default text), the second's from Lt.
QString flowText(bool second, const char* key, const char* defaultText)
{
    // Only the first form carries a default text; for the second, `defaultText` is ignored and the
    // key alone decides.
    return second ? lt(key) : LocalizedString::local(QString::fromUtf8(defaultText), QString::fromLatin1(key));
}

} // namespace

void FinancePledgeOrderFlowLogic::readArguments(const QVariant& arguments)
{
    // Set even when the arguments turn out empty, so a caller that hands them over before onInit
    // keeps the router's arguments from being read over them.
    _read = true;
    const QVariantMap map = arguments.toMap();
    // An empty map leaves the summary unset instead of parsing it into a blank one, which is how
    // stages() knows there are no times to show.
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
    // A failed fetch keeps the rate already shown and emits nothing; `self` guards against the
    // page closing during the wait.
    if (!self || !rate)
        co_return;
    _rate = *rate;
    Q_EMIT rateChanged();
}

QVariantList FinancePledgeOrderFlowLogic::stages(bool second) const
{
    // Takes a pointer to the summary's time field, so one helper serves all the stages. Without a
    // summary it returns an empty string, and the third stage's text is then a line break followed
    // by its payout sentence.
    const auto time = [this](QString FinanceOrderSummery::*field) {
        return _summary ? LocalizedString::toLocalTime((*_summary).*field) : QString();
    };
    return {QVariantMap{{"title", flowText(second, "finance_order_time_order", "质押")}, {"text", time(&FinanceOrderSummery::orderTime)}, {"last", false}},
            QVariantMap{{"title", flowText(second, "finance_order_time_income", "开始计息")}, {"text", time(&FinanceOrderSummery::calculaTime)}, {"last", false}},
            QVariantMap{{"title", flowText(second, "finance_order_time_incoming", "收益发放")},
                        {"text", time(&FinanceOrderSummery::interestTime) + u'\n'
                                     + flowText(second, "finance_order_time_send_desc", "此后每日结算收益并发放至理财账户")},
                        {"last", false}},
            QVariantMap{{"title", flowText(second, "finance_order_time_end", "到期")}, {"text", time(&FinanceOrderSummery::settleTime)}, {"last", true}}};
}

QString FinancePledgeOrderFlowLogic::title(bool second) const
{
    return flowText(second, "finance_order_flow_title", "质押流程");
}

QVariantList FinancePledgeOrderFlowLogic::steps(bool second) const
{
    // The rate is filled in at call time. These are plain invokables without a change signal of
    // their own, so a page has to call steps() again after rateChanged to replace the "-%"
    // placeholder.
    const QString rateDesc = second ? LtRuntime::messageByKey(QStringLiteral("finance_order_flow_2_desc"), {_rate})
                                    : LocalizedString::local(QStringLiteral("收益以DUDI代币发放，每日持币收益率为{rate}。"),
                                                             QStringLiteral("finance_order_flow_2_desc"), QVariantList{_rate});
    // The third step of the second form names a dividend figure the page is not given: the
    // holding income rate stands in.
    QString third = lt("str_finance_staking_progress3_content");
    third.replace(QStringLiteral("%1$s"), _rate);
    if (second)
        return {QVariantMap{{"text", lt("str_finance_staking_progress1_title")}, {"highlight", lt("str_finance_staking_progress1_title_high_light")}, {"desc", QString()}},
                QVariantMap{{"text", lt("finance_order_flow_2")}, {"highlight", lt("finance_dividend_earning")}, {"desc", rateDesc}},
                QVariantMap{{"text", lt("str_finance_staking_progress3_title")}, {"highlight", lt("str_finance_staking_progress3_title_high_light")}, {"desc", third}}};
    return {QVariantMap{{"text", flowText(false, "finance_order_flow_1", "质押代币+QV获取每日收益")}, {"highlight", flowText(false, "finance_pledge_earning", "质押收益")}, {"desc", QString()}},
            QVariantMap{{"text", flowText(false, "finance_order_flow_2", "质押收益每日可产生持币分红")}, {"highlight", flowText(false, "finance_dividend_earning", "分红")}, {"desc", rateDesc}},
            QVariantMap{{"text", flowText(false, "finance_order_flow_3", "参与")}, {"highlight", flowText(false, "finance_plateform_earning", "平台分红")},
                        {"desc", flowText(false, "finance_order_flow_3_desc", "收益以DUDI代币发放，可参与平台分红（即将开放）。DUDI与QV按1:1固定兑换。")}}};
}

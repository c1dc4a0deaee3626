#include "features/asset/controller/fund_record_controllers.h"

#include "common/extensions/date_time_ext.h"
#include "common/extensions/number_format_extension.h"
#include "features/asset/controller/fund_record_rows.h"
#include "features/asset/fund_records/event_contract_bill_title.h"
#include "features/asset/repository/asset_repository.h"
#include "features/common/pages/select_date_sheets.h"
#include "l10n/lt_text.h"
#include "features/asset/utils/amount_value.h"

#include <QJsonObject>

using namespace fund_record_rows;

EventContractFundRecordController::EventContractFundRecordController(QObject* parent) : BillHistoryController(parent)
{
    _range = lastThirtyDays();
}

namespace {
QString eventFilterLabel(EventContractFundTypeFilter f)
{
    switch (f) {
    case EventContractFundTypeFilter::bonus: return lt("event_contract_fund_record_bonus");
    case EventContractFundTypeFilter::expenditure: return lt("event_contract_fund_record_expenditure");
    case EventContractFundTypeFilter::all: break;
    }
    return lt("all");
}
} // namespace

QString EventContractFundRecordController::typesQueryParam() const
{
    switch (_type) {
    case EventContractFundTypeFilter::bonus: return QStringLiteral("EVENT_CONTRACT_SETTLE_WIN_USER");
    case EventContractFundTypeFilter::expenditure: return QStringLiteral("EVENT_CONTRACT_OPEN");
    case EventContractFundTypeFilter::all: break;
    }
    return QStringLiteral("EVENT_CONTRACT_OPEN,EVENT_CONTRACT_SETTLE_WIN_USER,EVENT_CONTRACT_CASH_FEEDBACK,"
                          "EVENT_CONTRACT_FEEDBACK_POOL,EVENT_CONTRACT_FREE_FEEDBACK,EVENT_CONTRACT_DOUBLE_PROFIT_BONUS");
}

QVariantList EventContractFundRecordController::filters() const
{
    return {filter(QStringLiteral("date"), lt("fund_record_date_picker")),
            filter(QStringLiteral("type"), eventFilterLabel(_type))};
}

void EventContractFundRecordController::tapFilter(const QString& key)
{
    if (key == QLatin1String("date")) {
        const auto changed = [this](const DateRange& range) {
            if (range != _range)
                changeFilterTime(range);
        };
        pickDateFilter(_range, changed, false);
    } else if (key == QLatin1String("type")) {
        showEventContractTypeFilterBottomSheet();
    }
}

void EventContractFundRecordController::showEventContractTypeFilterBottomSheet()
{
    QVariantList choices;
    for (auto f : {EventContractFundTypeFilter::all, EventContractFundTypeFilter::bonus,
                   EventContractFundTypeFilter::expenditure})
        choices << choice(QString::number(int(f)), eventFilterLabel(f), f == _type);
    // No title, closes by dragging, sized with its content.
    pickChoiceFilter(
        choices, QString(),
        [this](const QString& picked) { selectBillTypeFilter(EventContractFundTypeFilter(std::clamp(picked.toInt(), 0, 2))); },
        true);
}

void EventContractFundRecordController::selectBillTypeFilter(EventContractFundTypeFilter filter)
{
    if (filter == _type)
        return;
    _type = filter;
    filtersUpdated();
}

QCoro::Task<> EventContractFundRecordController::fetch(Ticket t)
{
    const auto alive = _alive;
    const std::optional<QString> after = t.after();
    auto answer = co_await AssetRepository::instance().getEventContractBillList(
        _range.startTime, _range.endTime, after, t.first, typesQueryParam());
    if (*alive)
        apply(t, std::move(answer));
}

QString EventContractFundRecordController::amountText(const SpotBill& bill)
{
    const Decimal v = amountOrZero(bill.amount).abs();
    const QString sign = bill.side.value_or(QString()) == QLatin1String("ADD") ? QStringLiteral("+") : QStringLiteral("-");
    return sign + DecimalNumberFormatExtension::formatDown(v, 2, true) + QLatin1Char(' ') + upper(bill.currency);
}

QVariantList EventContractFundRecordController::buildRows() const
{
    QVariantList rows;
    for (const SpotBill& b : records()) {
        QVariantMap row = billRow(EventContractBillTitle::eventContractSpotBillTitle(b.type.value_or(QString()), b.remark.value_or(QString())),
                                  b.displayTime(), amountText(b), b.side, QStringLiteral("brand"), QStringLiteral("negative"));
        row.insert(QStringLiteral("timeRole"), QStringLiteral("textSecondary"));
        rows << row;
    }
    return rows;
}

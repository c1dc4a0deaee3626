/*
 * Runs the history list of bills queried as SpotBillType::other, narrowed by one currency and a
 * date range that starts as lastThirtyDays(). A filter tap opens a picker, and its choice comes
 * back through changeFilterCurrency or changeFilterTime, which ignore an unchanged value and
 * otherwise call filtersUpdated. fetch requests a page with the current filters and hands the
 * answer to apply; buildRows and openDetail then read the held records.
 */
#include "features/asset/controller/fund_record_controllers.h"

#include "common/extensions/date_time_ext.h"
#include "common/utils/navigation.h"
#include "features/asset/controller/fund_record_rows.h"
#include "features/asset/repository/asset_repository.h"
#include "features/common/pages/select_date_sheets.h"
#include "l10n/lt_text.h"

#include <QJsonObject>

using namespace fund_record_rows;

// ---- bills -----------------------------------------------------------------------------------

void BillHistoryController::changeFilterTime(const DateRange& range)
{
    // Both ends must match to count as unchanged; moving just one of them is a new range and
    // reaches filtersUpdated.
    if (range.startTime == _range.startTime && range.endTime == _range.endTime)
        return;
    _range = range;
    filtersUpdated();
}

OtherHistoryController::OtherHistoryController(QObject* parent) : BillHistoryController(parent)
{
    _range = lastThirtyDays();
}

// The keys given here are the strings tapFilter compares with, so a renamed key must change in
// both methods or its tap does nothing.
QVariantList OtherHistoryController::filters() const
{
    return {filter(QStringLiteral("currency"), currencyLabel(_currency)),
            filter(QStringLiteral("date"), lt("fund_record_date_picker"))};
}

void OtherHistoryController::tapFilter(const QString& key)
{
    if (key == QLatin1String("currency"))
        pickCurrencyFilter(_currency, [this](const QString& currency) { changeFilterCurrency(currency); });
    else if (key == QLatin1String("date"))
        pickDateFilter(_range, [this](const DateRange& range) { changeFilterTime(range); });
}

void OtherHistoryController::changeFilterCurrency(const QString& currency)
{
    if (currency == _currency)
        return;
    _currency = currency;
    filtersUpdated();
}

QCoro::Task<> OtherHistoryController::loadBillList(std::optional<QString> fromId)
{
    // The test is on presence, not content: an id holding an empty string still goes to
    // loadPageAfter.
    if (!fromId)
        co_await loadPage(true);
    else
        co_await loadPageAfter(*fromId);
}

QCoro::Task<> OtherHistoryController::fetch(Ticket t)
{
    // Copied into the coroutine's own frame, because the controller may be gone when the request
    // ends. After the await this copy must be read before any member is touched.
    const auto alive = _alive;
    const std::optional<QString> after = t.after();
    auto answer = co_await AssetRepository::instance().getOtherBillList(
        _currency, _range.startTime, _range.endTime, after, t.first, SpotBillType::other);
    if (*alive)
        apply(t, std::move(answer));
}

QVariantList OtherHistoryController::buildRows() const
{
    QVariantList rows;
    for (const SpotBill& b : records()) {
        const SpotBillType kind = b.otherTypeEnum();
        // The coin over the time; the amount, two spaces and the coin over the bill's kind.
        QVariantMap row = billRow(upper(b.currency), b.displayTime(), b.displayAmountPre() + QStringLiteral("  ") + upper(b.currency),
                                  b.side);
        row.insert(QStringLiteral("status"), spot_bill_type::displayOtherName(kind, b.remark));
        rows << row;
    }
    return rows;
}

void OtherHistoryController::openDetail(int index)
{
    const SpotBill* bill = recordAt(index);
    if (!bill)
        return;
    const SpotBill& b = *bill;
    // Absent text fields become empty strings, while an absent timestamp becomes an invalid
    // QVariant, so the detail page can tell it from time 0.
    QVariantMap m{{QStringLiteral("id"), b.id.value_or(QString())},
                  {QStringLiteral("currency"), b.currency.value_or(QString())},
                  {QStringLiteral("amount"), b.amount.value_or(QString())},
                  {QStringLiteral("side"), b.side.value_or(QString())},
                  {QStringLiteral("type"), b.type.value_or(QString())},
                  {QStringLiteral("remark"), b.remark.value_or(QString())},
                  {QStringLiteral("timestamp"), b.timestamp ? QVariant(*b.timestamp) : QVariant()}};
    Navigation::open(QStringLiteral("/asset/fundRecord/otherDetail"), m);
}

#include "features/asset/controller/fund_record_controllers.h"

#include "common/extensions/date_time_ext.h"
#include "common/utils/navigation.h"
#include "features/asset/controller/fund_record_rows.h"
#include "features/asset/repository/asset_repository.h"
#include "features/common/pages/select_date_sheets.h"
#include "l10n/lt_text.h"

#include <QJsonObject>

using namespace fund_record_rows;

// ---- deposits --------------------------------------------------------------------------------

namespace deposit_status {
std::optional<int> code(DepositStatus s)
{
    switch (s) {
    case DepositStatus::pending: return 2;
    case DepositStatus::done: return 3;
    case DepositStatus::all: break;
    }
    return std::nullopt;
}
QString displayName(DepositStatus s)
{
    switch (s) {
    case DepositStatus::pending: return lt("status_in_progress");
    case DepositStatus::done: return lt("status_done");
    case DepositStatus::all: break;
    }
    return lt("all");
}
} // namespace deposit_status

DepositHistoryController::DepositHistoryController(QObject* parent)
    : DepositPagedList(parent), _range(lastThirtyDays())
{
}

QVariantList DepositHistoryController::filters() const
{
    return {filter(QStringLiteral("currency"), currencyLabel(_currency)), filter(QStringLiteral("date"), lt("date")),
            filter(QStringLiteral("status"), _status == DepositStatus::all ? lt("status") : deposit_status::displayName(_status))};
}

void DepositHistoryController::tapFilter(const QString& key)
{
    if (key == QLatin1String("currency")) {
        pickCurrencyFilter(_currency, [this](const QString& currency) { changeFilterCurrency(currency); });
    } else if (key == QLatin1String("date")) {
        pickDateFilter(_range, [this](const DateRange& range) { changeFilterTime(range); });
    } else if (key == QLatin1String("status")) {
        QVariantList choices;
        for (DepositStatus s : {DepositStatus::all, DepositStatus::pending, DepositStatus::done})
            choices << choice(QString::number(int(s)), deposit_status::displayName(s), s == _status);
        pickChoiceFilter(choices, lt("asset_select_status"), [this](const QString& picked) {
            changeFilterStatus(DepositStatus(std::clamp(picked.toInt(), 0, 2)));
        });
    }
}

void DepositHistoryController::changeFilterCurrency(const QString& currency)
{
    _currency = currency;
    filtersUpdated();
}

void DepositHistoryController::changeFilterStatus(DepositStatus status)
{
    _status = status;
    filtersUpdated();
}

void DepositHistoryController::changeFilterTime(const DateRange& range)
{
    _range = range;
    filtersUpdated();
}

QCoro::Task<> DepositHistoryController::fetch(Ticket t)
{
    const auto alive = _alive;
    AssetRepository::DepositQuery q;
    q.currency = orNone(_currency);
    q.status = deposit_status::code(_status);
    q.startTime = _range.startTime;
    q.endTime = _range.endTime;
    q.showloading = t.first;
    const int page = t.first ? 1 : t.cursor.toInt();
    auto answer = co_await AssetRepository::instance().getDepositHistoryList(page, kPageSize, q);
    if (*alive)
        apply(t, std::move(answer));
}

QVariantList DepositHistoryController::buildRows() const
{
    QVariantList rows;
    for (const DepositHistory& d : records()) {
        const bool done = d.status == 3;
        // Status colours, apart from the rise/fall pair the user may swap.
        rows << row(lt("do_charge") + QLatin1Char(' ') + upper(d.currency), d.displayTime(),
                    QStringLiteral("+") + grouped(d.amount), done ? QStringLiteral("paletteCyan") : QStringLiteral("red3"),
                    d.displayStatus(), QStringLiteral("textTertiary"));
    }
    return rows;
}

void DepositHistoryController::openDetail(int index)
{
    if (const auto* record = recordAt(index))
        Navigation::open(QStringLiteral("/asset/fundRecord/depositDetail"), record->toJson().toVariantMap());
}

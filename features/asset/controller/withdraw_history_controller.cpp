/*
 * Turns the user's filters into paged withdrawal requests and the returned records into display
 * rows. Each filter change stores its value and then calls filtersUpdated(); fetch() reads the
 * stored filters when it runs and passes the reply to apply() with its ticket. Steps that wait,
 * for a sheet or a reply, keep their own copy of the shared _alive flag and test it before they
 * touch the controller again.
 */
#include "features/asset/controller/fund_record_controllers.h"

#include "common/extensions/date_time_ext.h"
#include "common/utils/navigation.h"
#include "features/asset/apis/withdraw_repository.h"
#include "features/asset/controller/fund_record_rows.h"
#include "features/asset/repository/asset_repository.h"
#include "features/common/pages/select_date_sheets.h"
#include "l10n/lt_text.h"

#include <QJsonObject>

using namespace fund_record_rows;

// ---- withdrawals -----------------------------------------------------------------------------

namespace {
// Three statuses have a colour of their own; every other value falls through to blue3.
QString withdrawStatusRole(WithdrawStatus s)
{
    switch (s) {
    case WithdrawStatus::success: return QStringLiteral("cyan3");
    case WithdrawStatus::fail: return QStringLiteral("red3");
    case WithdrawStatus::cancel: return QStringLiteral("textPrimary");
    default: break;
    }
    return QStringLiteral("blue3");
}
} // namespace

// Returns nothing when the sheet gives no choice, so the caller keeps both the type and the range.
// The type travels as its key and comes back through fromKey(), so the two must stay inverse to
// each other.
QCoro::Task<std::optional<std::pair<WithdrawType, DateRange>>> SelectWithdrawOtherFilterBottomDialog::show(WithdrawType type,
                                                                                                      DateRange range)
{
    QVariantList options;
    for (WithdrawType w : {WithdrawType::all, WithdrawType::chain, WithdrawType::internal})
        options << choice(withdraw_type::key(w), withdraw_type::displayName(w), w == type);
    const auto r = co_await pickOtherFilter(
        QUrl(QStringLiteral("qrc:/App/features/asset/pages/fund_record/SelectWithdrawOtherFilterBottomDialog.qml")),
        lt("withdraw_type"), options, withdraw_type::key(type), range);
    if (!r)
        co_return std::nullopt;
    co_return std::pair{withdraw_type::fromKey(r->key), r->range};
}

WithdrawHistoryController::WithdrawHistoryController(QObject* parent)
    : WithdrawPagedList(parent), _range(lastThirtyDays())
{
}

QVariantList WithdrawHistoryController::filters() const
{
    // The currency and status captions follow the choice made, while the date caption stays the
    // plain label whatever range is set.
    return {filter(QStringLiteral("currency"), currencyLabel(_currency)), filter(QStringLiteral("date"), lt("date")),
            filter(QStringLiteral("status"),
                   _status == WithdrawStatus::all ? lt("status") : withdraw_status::displayName(_status))};
}

void WithdrawHistoryController::tapFilter(const QString& key)
{
    if (key == QLatin1String("currency")) {
        pickCurrencyFilter(_currency, [this](const QString& currency) { changeFilterCurrency(currency); });
    } else if (key == QLatin1String("date")) {
        // The lambda captures nothing and takes all it needs as parameters: parameters are copied
        // into the coroutine frame, while captures would die with the temporary lambda as soon as
        // the sheet suspends it.
        runFilterSheet([](WithdrawHistoryController* self, std::shared_ptr<bool> alive, WithdrawType type,
                          DateRange range) -> QCoro::Task<> {
            const auto picked = co_await SelectWithdrawOtherFilterBottomDialog::show(type, range);
            // The flag is tested first, because the controller may be destroyed while the sheet is
            // open and self would then dangle.
            if (*alive && picked)
                self->changeFilterTypeAndTime(picked->first, picked->second);
        }(this, _alive, _type, _range));
    } else if (key == QLatin1String("status")) {
        QVariantList choices;
        // Counts through the enum by number, so the values must run without gaps from 0 and cancel
        // must stay the last one offered.
        for (int i = 0; i <= int(WithdrawStatus::cancel); ++i) {
            const auto s = WithdrawStatus(i);
            choices << choice(withdraw_status::key(s), withdraw_status::displayName(s), s == _status);
        }
        pickChoiceFilter(choices, lt("asset_select_status"), [this](const QString& picked) {
            changeFilterStatus(withdraw_status::fromKey(picked));
        });
    }
}

void WithdrawHistoryController::changeFilterCurrency(const QString& currency)
{
    _currency = currency;
    filtersUpdated();
}

void WithdrawHistoryController::changeFilterStatus(WithdrawStatus status)
{
    _status = status;
    filtersUpdated();
}

void WithdrawHistoryController::changeFilterTypeAndTime(WithdrawType type, const DateRange& range)
{
    _type = type;
    _range = range;
    filtersUpdated();
}

QCoro::Task<> WithdrawHistoryController::fetch(Ticket t)
{
    // A copy of the pointer, since the member itself cannot be read once the controller is gone.
    const auto alive = _alive;
    // The first load asks for page 1; later ones read the page number from the cursor, so a cursor
    // of "3" asks for page 3.
    const int page = t.first ? 1 : t.cursor.toInt();
    auto answer = co_await AssetRepository::instance().getWithdrawHistoryList(
        orNone(_currency), withdraw_status::codes(_status), withdraw_type::serverKey(_type), _range.startTime,
        _range.endTime, page, t.first);
    if (*alive)
        apply(t, std::move(answer));
}

QVariantList WithdrawHistoryController::buildRows() const
{
    QVariantList rows;
    for (const WithdrawHistory& w : records()) {
        // The amount carries a minus and red3 whatever the status; only the status text changes
        // its colour.
        rows << row(lt("asset_bill_type_withdraw") + QLatin1Char(' ') + upper(w.currency), w.displayTime(),
                    QStringLiteral("-") + grouped(w.realAmount), QStringLiteral("red3"),
                    withdraw_status::displayName(w.statusEnum()), withdrawStatusRole(w.statusEnum()));
    }
    return rows;
}

void WithdrawHistoryController::openDetail(int index)
{
    if (const auto* record = recordAt(index))
        Navigation::open(QStringLiteral("/asset/fundRecord/withdrawDetail"), record->toJson().toVariantMap());
}

// Changes the loaded copy in place, without a new request. Before any list has loaded there is
// nothing to change and the call returns.
void WithdrawHistoryController::markCancelled(const QString& id)
{
    if (!_list || !_list->items)
        return;
    for (WithdrawHistory& w : *_list->items)
        if (w.id == id)
            w.status = 5;
    rowsUpdated();
}

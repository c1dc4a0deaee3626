/*
 * Keeps the filters of the trade history list (symbol, side and date range), and turns its records
 * into rows for QML. A tap on a filter opens a sheet; a confirmed choice is stored in the fields
 * and announced through filtersUpdated(). fetch() reads those fields for the request and hands the
 * answer back with its ticket to the paged base, whose records buildRows() then formats. Sheets
 * and requests can outlast the controller, so each continuation tests a copy of _alive first.
 */
#include "features/asset/controller/fund_record_controllers.h"

#include "common/extensions/date_time_ext.h"
#include "features/asset/controller/fund_record_rows.h"
#include "features/asset/repository/asset_repository.h"
#include "features/common/pages/select_date_sheets.h"
#include "features/common/pages/select_symbol_bottom_dialog.h"
#include "l10n/lt_text.h"

#include <QJsonObject>

using namespace fund_record_rows;

// ---- trades ----------------------------------------------------------------------------------

QCoro::Task<std::optional<std::pair<std::optional<TradeSide>, DateRange>>>
SelectTradeOtherFilterBottomDialog::show(std::optional<TradeSide> side, DateRange range)
{
    // The sheet works with string keys, and "all" stands for an empty side.
    const QString current = side ? tradeSideKey(*side) : QStringLiteral("all");
    const QVariantList options{choice(QStringLiteral("all"), lt("all"), current == QLatin1String("all")),
                               choice(QStringLiteral("BUY"), lt("trade_side_buy"), current == QLatin1String("BUY")),
                               choice(QStringLiteral("SELL"), lt("trade_side_sell"), current == QLatin1String("SELL"))};
    const auto r = co_await pickOtherFilter(
        QUrl(QStringLiteral("qrc:/App/features/asset/pages/fund_record/SelectTradeOtherFilterBottomDialog.qml")),
        lt("trade_side"), options, current, range);
    // Two levels of optional are in play: an empty result means the sheet was left without a
    // choice and nothing changes, whereas a result with an empty side is a real choice of both
    // sides.
    if (!r)
        co_return std::nullopt;
    co_return std::pair{tradeSideFromKey(r->key), r->range};
}

// The range starts filled with the last thirty days, so even the first request is bounded in time.
TradeHistoryController::TradeHistoryController(QObject* parent) : TradePagedList(parent), _range(lastThirtyDays())
{
}

// Only the first underscore becomes a slash: "btc_usdt" is shown as "BTC/USDT", and a symbol
// without an underscore is merely put in capitals. An empty symbol stands for every pair.
QVariantList TradeHistoryController::filters() const
{
    QString pair = _symbol.toUpper();
    if (const qsizetype i = pair.indexOf(QLatin1Char('_')); i >= 0)
        pair.replace(i, 1, QStringLiteral("/"));
    return {filter(QStringLiteral("symbol"), _symbol.isEmpty() ? lt("asset_all_symbol") : pair),
            filter(QStringLiteral("date"), lt("fund_record_date_picker"))};
}

void TradeHistoryController::tapFilter(const QString& key)
{
    const auto alive = _alive;
    if (key == QLatin1String("symbol")) {
        // The coroutine lambda captures nothing and takes its data as parameters. Parameters are
        // copied into the coroutine frame, while captures would vanish with the temporary lambda
        // at the first suspension.
        runFilterSheet([](TradeHistoryController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
            const auto picked = co_await SelectSymbolBottomDialog::show(self->_symbol);
            if (*alive && picked)
                self->changeFilterSymbol(*picked);
        }(this, alive));
    } else if (key == QLatin1String("date")) {
        // Side and range are handed over by value, so the sheet opens with the filters as they
        // were at the tap. The key "date" covers both, as they share one sheet.
        runFilterSheet([](TradeHistoryController* self, std::shared_ptr<bool> alive, std::optional<TradeSide> side,
                          DateRange range) -> QCoro::Task<> {
            const auto picked = co_await SelectTradeOtherFilterBottomDialog::show(side, range);
            if (*alive && picked)
                self->changeFilterSideAndTime(picked->first ? std::optional<QString>(tradeSideKey(*picked->first)) : std::nullopt,
                                              picked->second);
        }(this, alive, filterSide(), _range));
    }
}

// The field must be set before filtersUpdated(), since fetch() reads the symbol from it.
void TradeHistoryController::changeFilterSymbol(const QString& symbol)
{
    _symbol = symbol;
    filtersUpdated();
}

// Side and range are stored together and announced once, so no request goes out with the new side
// and the old range.
void TradeHistoryController::changeFilterSideAndTime(std::optional<QString> side, const DateRange& range)
{
    _side = std::move(side);
    _range = range;
    filtersUpdated();
}

// The filters are read when the request is made, not when it returns. The ticket goes back to
// apply() with the answer, which ties the answer to the request it belongs to.
QCoro::Task<> TradeHistoryController::fetch(Ticket t)
{
    const auto alive = _alive;
    const std::optional<QString> after = t.after();
    auto answer = co_await AssetRepository::instance().getTradeHistoryList(
        orNone(_symbol), _side, _range.startTime, _range.endTime, after, t.first);
    if (*alive)
        apply(t, std::move(answer));
}

QVariantList TradeHistoryController::buildRows() const
{
    QVariantList rows;
    for (const TradeHistory& h : records()) {
        const QString base = h.base(), quote = h.quote();
        const bool sell = h.isSell();
        // Each line holds a label, a value and a flag, which is set for the trade amount alone.
        // Price and trade amount are counted in the quote coin, quantity in the base coin, and the
        // fee in its own currency, which may be neither.
        const QVariantList lines{
            QVariantList{lt("price"), grouped(h.price) + QLatin1Char(' ') + quote, false},
            QVariantList{lt("trade_quantity"), grouped(h.quantity) + QLatin1Char(' ') + base, false},
            QVariantList{lt("fee"), grouped(h.fee) + QLatin1Char(' ') + upper(h.feeCurrency), false},
            QVariantList{lt("trade_amount"), grouped(h.quoteQty) + QLatin1Char(' ') + quote, true},
            QVariantList{lt("trade_role"), h.role() == TradeRole::taker ? lt("taker") : lt("marker"), false},
            QVariantList{lt("time"), h.displayTime(), false}};
        rows << QVariantMap{{QStringLiteral("pair"), base + QLatin1Char('/') + quote},
                            {QStringLiteral("sell"), sell},
                            {QStringLiteral("side"), sell ? lt("trade_side_sell") : lt("trade_side_buy")},
                            {QStringLiteral("lines"), lines}};
    }
    return rows;
}

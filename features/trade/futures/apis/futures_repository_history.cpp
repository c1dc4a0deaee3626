// The futures history screen's five lists (orders, TP/SL, take-overs, auto-deleveraging, bills).
#include "features/trade/futures/apis/futures_repository.h"

#include "features/trade/futures/apis/futures_query.h"

#include <QLoggingCategory>
#include <memory>

Q_LOGGING_CATEGORY(lcFuturesHistoryLists, "ravu.futures.history")

namespace {
// The five lists share one page size: the order, TP/SL and auto-deleveraging lists send it as
// "size" beside a page number, the take-over and bill lists as "limit" beside a row id.
constexpr int kHistoryPageSize = 20;

// An absent value and an empty one are treated alike, so a filter cleared to "" adds no key.
// Callers run it after the fixed keys are in place, which keeps optional keys at the end of the
// query.
void putGiven(FuturesQuery& q, const char* key, const std::optional<QString>& value)
{
    if (value && !value->isEmpty())
        q.insert(QString::fromLatin1(key), *value);
}

// A page of object rows, or none when the request or a row failed: a failed page never reads as
// an empty one. Quiet: the request layer says nothing.
QCoro::Task<std::optional<QJsonArray>> futuresHistoryRows(QString path, FuturesQuery query, bool quiet)
{
    // Path and query are taken by value because the coroutine's frame must own them across the
    // suspension; a reference could outlive the caller's string.
    Request::GetArgs args;
    query.applyTo(args);
    // Shared by pointer because the handler moves into the request along with args while this
    // coroutine still has to read the flag. If the handler ran and get() nevertheless returns, the
    // response says nothing about the list, so the flag is checked before the rows are read.
    const auto quietFailure = std::make_shared<bool>(false);
    if (quiet)
        args.apiErrorHandler = [quietFailure](const ApiException&) { return *quietFailure = true; };
    try {
        const Request::Response r = co_await Request::instance().get(std::move(path), std::move(args));
        if (*quietFailure)
            co_return std::nullopt;
        const QJsonArray rows = FuturesRepository::_readPagedItems(r);
        // One bad row drops the page: an object followed by 3 gives none, not one row, so a caller
        // never pages on from a list with holes. An empty array passes the loop and is returned as
        // a page without rows.
        for (const QJsonValue& v : rows)
            if (!v.isObject())
                co_return std::nullopt;
        co_return rows;
    } catch (const std::exception& e) {
        // Request failures and reader errors derived from std::exception end here as a log line
        // and none, so callers test the optional instead of catching.
        qCWarning(lcFuturesHistoryLists) << "history page not loaded:" << e.what();
        co_return std::nullopt;
    }
}
} // namespace

QCoro::Task<std::optional<QJsonArray>> FuturesRepository::entrustListHistory(qint64 endTime, std::optional<bool> forceClose,
                                                                             int page, qint64 startTime, QString state,
                                                                             std::optional<QString> symbol,
                                                                             std::optional<QString> type, bool welfareAccount)
{
    // "type" is always sent, empty for no filter.
    FuturesQuery q{{QStringLiteral("state"), state},
                  {QStringLiteral("type"), type.value_or(QString())},
                  {QStringLiteral("startTime"), QString::number(startTime)},
                  {QStringLiteral("endTime"), QString::number(endTime)},
                  {QStringLiteral("welfareAccount"), welfareAccount ? QStringLiteral("true") : QStringLiteral("false")},
                  {QStringLiteral("page"), QString::number(page)},
                  {QStringLiteral("size"), QString::number(kHistoryPageSize)}};
    putGiven(q, "symbol", symbol);
    // Three states: unset leaves the key out, while true and false are both sent, so an explicit
    // false is a different request from no filter.
    if (forceClose)
        q.insert(QStringLiteral("forceClose"), *forceClose ? QStringLiteral("true") : QStringLiteral("false"));
    co_return co_await futuresHistoryRows(_futuresTrade() + QStringLiteral("/order/list"), std::move(q), true);
}

QCoro::Task<std::optional<QJsonArray>> FuturesRepository::stopProfitLossListHistory(qint64 endTime, int page, qint64 startTime,
                                                                                    QString state, std::optional<QString> symbol)
{
    FuturesQuery q{{QStringLiteral("state"), state},
                  {QStringLiteral("isPredict"), QStringLiteral("true")},
                  {QStringLiteral("isDelivery"), QStringLiteral("true")},
                  {QStringLiteral("startTime"), QString::number(startTime)},
                  {QStringLiteral("endTime"), QString::number(endTime)},
                  {QStringLiteral("page"), QString::number(page)},
                  {QStringLiteral("size"), QString::number(kHistoryPageSize)}};
    putGiven(q, "symbol", symbol);
    co_return co_await futuresHistoryRows(_futuresTrade() + QStringLiteral("/entrust/profit-list"), std::move(q), true);
}

// A call without an id sends no cursor; to go on, the caller passes the id of the last row it
// holds.
QCoro::Task<std::optional<QJsonArray>> FuturesRepository::takerOverListHistory(std::optional<QString> id,
                                                                               std::optional<QString> symbol, bool welfareAccount)
{
    // Paged by the last row's id; take-overs have no date range.
    FuturesQuery q{{QStringLiteral("direction"), QStringLiteral("NEXT")},
                  {QStringLiteral("limit"), QString::number(kHistoryPageSize)},
                  {QStringLiteral("welfareAccount"), welfareAccount ? QStringLiteral("true") : QStringLiteral("false")}};
    putGiven(q, "symbol", symbol);
    putGiven(q, "id", id);
    // Not quiet: no error handler is installed, so the request layer reports a failure in its
    // default way, and a thrown one still comes back as none.
    co_return co_await futuresHistoryRows(_futuresUser() + QStringLiteral("/taker-over/list"), std::move(q), false);
}

QCoro::Task<std::optional<QJsonArray>> FuturesRepository::autoDeleverageHistory(qint64 endTime, int page, qint64 startTime,
                                                                                std::optional<QString> symbol)
{
    FuturesQuery q{{QStringLiteral("startTime"), QString::number(startTime)},
                  {QStringLiteral("endTime"), QString::number(endTime)},
                  {QStringLiteral("page"), QString::number(page)},
                  {QStringLiteral("size"), QString::number(kHistoryPageSize)}};
    putGiven(q, "symbol", symbol);
    co_return co_await futuresHistoryRows(_futuresUser() + QStringLiteral("/auto-deleverage/history"), std::move(q), false);
}

// Combines a date range with a row cursor. There is no page number, so a caller keeps startTime
// and endTime fixed and moves id to read further.
QCoro::Task<std::optional<QJsonArray>> FuturesRepository::balanceBillsHistory(qint64 endTime, std::optional<QString> id,
                                                                              qint64 startTime, std::optional<QString> symbol,
                                                                              std::optional<QString> type)
{
    // "type" is always sent, empty for all kinds.
    FuturesQuery q{{QStringLiteral("startTime"), QString::number(startTime)},
                  {QStringLiteral("endTime"), QString::number(endTime)},
                  {QStringLiteral("limit"), QString::number(kHistoryPageSize)},
                  {QStringLiteral("type"), type.value_or(QString())}};
    putGiven(q, "symbol", symbol);
    putGiven(q, "id", id);
    co_return co_await futuresHistoryRows(_futuresUser() + QStringLiteral("/balance/bills"), std::move(q), false);
}

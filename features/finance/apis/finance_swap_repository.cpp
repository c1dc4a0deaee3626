/*
 * Asks for one page of the conversion history, ten records at a time, and reads it into a model.
 * Filters join the body only when they hold something. A failed request and an unreadable page
 * both end as nothing, the second with a warning.
 */
#include "features/finance/apis/finance_swap_repository.h"

#include "common/network/api_client.h"
#include "features/finance/apis/finance_answer.h"
#include "platform/core/ordered_json.h"

QCoro::Task<std::optional<FinanceSwapHistoryListModel>> FinanceSwapRepository::fetchSwapHistoryList(
    std::optional<QString> coin, std::optional<QString> startTime, std::optional<QString> endTime, int page,
    bool showLoading)
{
    // Keys in the order the back end documents them.
    OrderedJson body = OrderedJson::object();
    body["page"] = page;
    body["pageSize"] = 10;
    // Blank text counts as no filter: a coin of two spaces leaves the key out.
    if (coin && !coin->trimmed().isEmpty())
        body["coin"] = coin->toStdString();
    // A start date with a blank end sends neither key, so the range is never half open.
    if (startTime && endTime && !startTime->trimmed().isEmpty() && !endTime->trimmed().isEmpty()) {
        body["startTime"] = startTime->toStdString();
        body["endTime"] = endTime->toStdString();
    }
    ApiClient::PostOptions o;
    o.data = QJsonValue(dumpCompactString(body)); // text keeps the key order
    o.isShowLoading = showLoading;
    const auto data = co_await ApiClient::instance().post(QStringLiteral("/v1/earn/account/swap/history"), std::move(o));
    if (!data)
        co_return std::nullopt;
    co_return finance_answer::readOrNothing<FinanceSwapHistoryListModel>(
        "conversion page", [&] { return FinanceSwapHistoryListModel::fromJson(*data); });
}

/*
 * Fetches the supported coins, a purchase address and pages of purchase history through the shared
 * ApiClient. Each coroutine awaits one GET and turns the reply into typed records, or gives
 * std::nullopt when there is no reply to read. No state is kept between calls, so paging and
 * filters are up to the caller.
 */
#include "features/otc/api/otc_repository.h"

#include "common/network/api_client.h"
#include "common/utils/json_record.h"

#include <QJsonArray>

QCoro::Task<std::optional<OtcSupportCoinData>> OtcRepository::getSupportCoin()
{
    const auto data = co_await ApiClient::instance().get(supportCoinPath, ApiClient::GetOptions::withoutLoading());
    // No reply and an empty object count alike as no data, so callers need a single check.
    if (!data || data->isEmpty())
        co_return std::nullopt;
    co_return OtcSupportCoinData::fromJson(*data);
}

// The coin names are taken by value: the coroutine's frame then owns them while the request is
// under way, whatever happens to the caller's strings.
QCoro::Task<std::optional<OtcThirdDepositAddressData>> OtcRepository::getThirdDepositAddress(QString cryptoCoin,
                                                                                             QString fiatCoin)
{
    ApiClient::GetOptions options;
    options.isShowLoading = true;
    options.queryParameters = {{QStringLiteral("faitCoin"), fiatCoin}, {QStringLiteral("cryptoCoin"), cryptoCoin}};
    options.queryOrder = {QStringLiteral("faitCoin"), QStringLiteral("cryptoCoin")};
    const auto data = co_await ApiClient::instance().get(addressPath, std::move(options));
    if (!data || data->isEmpty())
        co_return std::nullopt;
    co_return OtcThirdDepositAddressData::fromJson(*data);
}

// Empty filters are left out rather than sent blank. Page 2 with status "3" and no other filter
// gives pageNum=2, pageSize=20, status=3.
QList<QPair<QString, QString>> OtcRepository::historyQuery(const std::optional<QString>& currency, const QString& status,
                                                           const QString& startTime, const QString& endTime, int pageNum)
{
    QList<QPair<QString, QString>> q{{QStringLiteral("pageNum"), QString::number(pageNum)},
                                     {QStringLiteral("pageSize"), QString::number(pageSize)}};
    if (currency && !currency->isEmpty())
        q.append({QStringLiteral("currency"), *currency});
    if (!status.isEmpty())
        q.append({QStringLiteral("status"), status});
    if (!startTime.isEmpty())
        q.append({QStringLiteral("startTime"), startTime});
    if (!endTime.isEmpty())
        q.append({QStringLiteral("endTime"), endTime});
    return q;
}

QCoro::Task<std::optional<QList<OtcBuyCoinHistoryItem>>> OtcRepository::getBuyCoinHistory(std::optional<QString> currency,
                                                                                           QString status, QString startTime,
                                                                                           QString endTime, int pageNum)
{
    ApiClient::GetOptions options = ApiClient::GetOptions::withoutLoading();
    // Sent in the order built, not sorted by name.
    for (const auto& [key, value] : historyQuery(currency, status, startTime, endTime, pageNum)) {
        // Parameters and order are filled in the same pass, so a filter that was left out appears
        // in neither.
        options.queryParameters.insert(key, value);
        options.queryOrder.append(key);
    }
    const auto data = co_await ApiClient::instance().get(historyPath, std::move(options));
    // Unlike the calls above, an empty object is not stopped here but goes on to the "items"
    // lookup.
    if (!data)
        co_return std::nullopt;
    co_return json_record::records<OtcBuyCoinHistoryItem>(*data, "items");
}

/*
 * Turns each red packet call into a path and options for the shared ApiClient, waits for the
 * answer, unwraps its record and parses it. Plain reads go through get() and recordFrom() and end
 * in an empty optional on failure. Creating and claiming build their own options, because they
 * keep the client's error and return it to the caller.
 */
#include "features/red_package/apis/red_package_repository.h"

#include "common/service/app_repository.h"
#include "common/network/api_client.h"
#include "platform/core/url_path.h"

#include <QJsonArray>
#include <QUrl>

namespace {
using Data = ApiClient::Data;

// The path and query are taken by value, so they live in the coroutine's frame and outlast the
// caller's temporaries.
QCoro::Task<Data> get(QString path, QVariantMap query, bool overlay)
{
    ApiClient::GetOptions options;
    options.queryParameters = std::move(query);
    options.isShowLoading = overlay;
    co_return co_await ApiClient::instance().get(std::move(path), std::move(options));
}

QVariantMap pageQuery(int pageIndex)
{
    return {{QStringLiteral("pageIndex"), pageIndex}, {QStringLiteral("pageSize"), RedPackageRepository::pageSize}};
}

/// The answer's record as T; nothing when the request failed.
template<class T>
std::optional<T> recordFrom(const Data& data)
{
    if (!data)
        return std::nullopt;
    return T::fromJson(RedPackageRepository::recordOf(*data));
}

/// One packet's GET under the overlay; nothing for a code that cannot be a path segment.
template<class T>
QCoro::Task<std::optional<T>> getByCode(const char* kind, QString code)
{
    const QString path = RedPackageRepository::codePath(kind, code);
    // An empty path means the code could not be encoded, so nothing is sent.
    if (path.isEmpty())
        co_return std::nullopt;
    co_return recordFrom<T>(co_await get(path, {}, true));
}
} // namespace

QString RedPackageRepository::codePath(const char* kind, const QString& code)
{
    // Kind "detail" and code "AB12" give "/v1/redpacket/digital-bonus/detail/AB12".
    const auto segment = url_path::segment(code);
    return segment ? basePath + QLatin1Char('/') + QLatin1String(kind) + QLatin1Char('/') + *segment : QString();
}

QJsonObject RedPackageRepository::recordOf(const QJsonObject& answer)
{
    const QJsonValue data = answer.value(QLatin1String("data"));
    // {"data":{"a":1}} yields {"a":1}, while {"a":1} or an answer whose data is null is returned
    // whole. Data of another kind goes on to red_packet_json::object.
    if (data.isUndefined() || data.isNull())
        return answer;
    return red_packet_json::object(data, "data");
}

// One request for the switch: the user centre sits below this family and asks the shared client directly.
QCoro::Task<std::optional<bool>> RedPackageRepository::getRedPacketSwitch()
{
    co_return co_await AppRepository::getRedPacketSwitch();
}

QCoro::Task<std::optional<QList<RedPacketCurrencyItem>>> RedPackageRepository::getRedPacketCurrencyList()
{
    const Data data = co_await get(basePath + QStringLiteral("/currency/list"), {}, false);
    if (!data)
        co_return std::nullopt;
    QList<RedPacketCurrencyItem> list;
    // Data that is not an array gives an empty list, which callers can tell from the nullopt of a
    // failed request.
    const QJsonValue v = data->value(QLatin1String("data"));
    if (v.isArray()) {
        for (const QJsonValue& e : v.toArray())
            list.append(RedPacketCurrencyItem::fromJson(red_packet_json::object(e, "a currency")));
    }
    co_return list;
}

QCoro::Task<RepoResult<CreateRedPacketResponse>> RedPackageRepository::createRedPacket(CreateRedPacketRequest request)
{
    // Shared between this coroutine and the callback given to the client: the callback fills it
    // while the request runs, and it is read only once the answer turns out empty.
    auto failure = std::make_shared<RepoError>();
    ApiClient::PostOptions options;
    options.isShowLoading = true;
    options.data = request.toJsonBytes();
    options.errorCallback = RepoError::keptIn(failure);
    const Data data = co_await ApiClient::instance().post(basePath + QStringLiteral("/create"), std::move(options));
    if (!data)
        co_return *failure;
    co_return CreateRedPacketResponse::fromJson(recordOf(*data));
}

QCoro::Task<std::optional<SendHistoryListResponse>> RedPackageRepository::getSendRecords(bool isShowLoading, int pageIndex)
{
    co_return recordFrom<SendHistoryListResponse>(
        co_await get(basePath + QStringLiteral("/send/records"), pageQuery(pageIndex), isShowLoading));
}

QCoro::Task<std::optional<ReceiveHistoryListResponse>> RedPackageRepository::getReceiveRecords(bool isShowLoading,
                                                                                               int pageIndex)
{
    co_return recordFrom<ReceiveHistoryListResponse>(
        co_await get(basePath + QStringLiteral("/receive/records"), pageQuery(pageIndex), isShowLoading));
}

QCoro::Task<std::optional<RedPacketDetailResponse>> RedPackageRepository::getRedPacketDetail(QString code)
{
    // Not a coroutine itself: it hands back getByCode's task, which owns the moved code.
    return getByCode<RedPacketDetailResponse>("detail", std::move(code));
}

QCoro::Task<RepoResult<ReceiveRedPacketResponse>> RedPackageRepository::receiveRedPacket(QString code)
{
    // Does not use getByCode, which would reduce a failure to an empty optional and lose the
    // reason.
    const QString path = codePath("receive", code);
    if (path.isEmpty())
        co_return RepoError::failedOne();
    auto failure = std::make_shared<RepoError>();
    ApiClient::GetOptions options;
    options.isShowLoading = true;
    // Set before the call, so that a failure is already stored when the wait ends.
    options.errorCallback = RepoError::keptIn(failure);
    const Data data = co_await ApiClient::instance().get(path, std::move(options));
    if (!data)
        co_return *failure;
    co_return ReceiveRedPacketResponse::fromJson(recordOf(*data));
}

#include "features/ai/repository/ai_repository.h"

#include "common/network/api_client.h"
#include "platform/core/ordered_json.h"

#include <QJsonArray>

// The pledge calls read leniently: their pages and records never fail on an unexpected kind.

namespace {

using Data = ApiClient::Data;

QCoro::Task<bool> pledgePost(QString path, QJsonObject body)
{
    ApiClient::PostOptions o;
    o.isShowLoading = true;
    o.data = QJsonValue(body);
    const Data data = co_await ApiClient::instance().post(std::move(path), std::move(o));
    co_return data.has_value();
}

/// A pledge write that moves money: done, or the failure the client has said.
QCoro::Task<RepoResult<>> pledgeSubmit(QString path, RequestBody body)
{
    auto failure = std::make_shared<RepoError>();
    ApiClient::PostOptions o;
    o.isShowLoading = true;
    o.data = std::move(body);
    o.errorCallback = RepoError::keptIn(failure);
    if (!co_await ApiClient::instance().post(std::move(path), std::move(o)))
        co_return *failure;
    co_return RepoResult<>::done();
}

std::optional<bool> booleanData(const Data& data)
{
    if (!data)
        return std::nullopt;
    const QJsonValue v = data->value(QLatin1String("data"));
    return v.isBool() ? std::optional<bool>(v.toBool()) : std::nullopt;
}

void addIfPositive(QVariantMap& query, const char* key, qint64 value)
{
    if (value > 0)
        query.insert(QString::fromLatin1(key), value);
}

QVariantMap pageQuery(const AiRepository::PledgePageRequest& r)
{
    QVariantMap q{{QStringLiteral("page"), r.page}, {QStringLiteral("size"), 20}};
    addIfPositive(q, "productId", r.productId);
    addIfPositive(q, "startTime", r.startTime);
    addIfPositive(q, "endTime", r.endTime);
    return q;
}

// The pledge service reads its query in this order.
const QStringList kPageOrder{QStringLiteral("page"), QStringLiteral("size"), QStringLiteral("productId"),
                             QStringLiteral("flowType"), QStringLiteral("startTime"), QStringLiteral("endTime"),
                             QStringLiteral("filterAllowed")};

template<class Page>
QCoro::Task<std::optional<Page>> pledgePage(QString path, bool overlay, QVariantMap query)
{
    const Data data = co_await ai_frame::getData(std::move(path), overlay, std::move(query), kPageOrder);
    if (!data)
        co_return std::nullopt;
    co_return Page::fromJson(QJsonValue(*data));
}

/// {"<listKey>": [...], "<amountKey>": "..."}, keys in that order.
RequestBody listAndAmount(const char* listKey, const QStringList& list, const char* amountKey, const QString& amount)
{
    OrderedJson ids = OrderedJson::array();
    for (const QString& t : list)
        ids.push_back(t.toStdString());
    OrderedJson body = OrderedJson::object();
    body[listKey] = ids;
    body[amountKey] = amount.toStdString();
    return RequestBody(QJsonValue(dumpCompactString(body)));
}

} // namespace

QCoro::Task<std::optional<bool>> AiRepository::getAiPledgeRegistrationStatus()
{
    co_return booleanData(co_await ai_frame::getData(pledgeRegistrationStatusPath, false));
}

QCoro::Task<bool> AiRepository::saveAiPledgeRegistrationSignature(QString signature)
{
    const QJsonObject body{{QStringLiteral("signature"), signature}};
    co_return co_await pledgePost(pledgeSignaturePath, body);
}

QCoro::Task<std::optional<bool>> AiRepository::getAiPledgeHasBeenPledged()
{
    co_return booleanData(co_await ai_frame::getData(pledgeHasBeenPledgedPath, false));
}

QCoro::Task<std::optional<QList<AiPledgeEligibleOrder>>>
AiRepository::getAiPledgeEligibleOrders(qint64 startTime, qint64 endTime, QVariant filterAllowed, bool isShowLoading)
{
    QVariantMap query;
    addIfPositive(query, "startTime", startTime);
    addIfPositive(query, "endTime", endTime);
    if (filterAllowed.isValid())
        query.insert(QStringLiteral("filterAllowed"), filterAllowed);
    co_return ai_frame::listOf<AiPledgeEligibleOrder>(
        co_await ai_frame::getData(pledgeEligiblePath, isShowLoading, query, kPageOrder));
}

QCoro::Task<RepoResult<>> AiRepository::createAiPledgeOrder(QStringList vevozOrderIds, QString pledgeAmount)
{
    co_return co_await pledgeSubmit(pledgeCreatePath, listAndAmount("vevozOrderIds", vevozOrderIds, "pledgeAmount", pledgeAmount));
}

QCoro::Task<std::optional<AiPledgeOrderPage>> AiRepository::getAiPledgeOrders(PledgePageRequest r)
{
    return pledgePage<AiPledgeOrderPage>(pledgeOrdersPath, r.isShowLoading, pageQuery(r));
}

QCoro::Task<std::optional<AiPledgeOrderPage>> AiRepository::getAiPledgeHistoryOrders(PledgePageRequest r)
{
    return pledgePage<AiPledgeOrderPage>(pledgeHistoryPath, r.isShowLoading, pageQuery(r));
}

QCoro::Task<RepoResult<>> AiRepository::repayAiPledgeOrder(QStringList pledgeOrderIds, QString repayAmount)
{
    co_return co_await pledgeSubmit(pledgeRepayPath, listAndAmount("pledgeOrderIds", pledgeOrderIds, "repayAmount", repayAmount));
}

QCoro::Task<std::optional<AiPledgeFlowPage>> AiRepository::getAiPledgeFlowRecords(PledgePageRequest r)
{
    QVariantMap query{{QStringLiteral("page"), r.page}, {QStringLiteral("size"), 20}};
    if (!r.flowType.isEmpty())
        query.insert(QStringLiteral("flowType"), r.flowType);
    addIfPositive(query, "startTime", r.startTime);
    addIfPositive(query, "endTime", r.endTime);
    co_return co_await pledgePage<AiPledgeFlowPage>(pledgeFlowPath, r.isShowLoading, std::move(query));
}

/*
 * Sends the identity verification requests through the shared ApiClient and turns the answers into
 * typed records. Each call awaits the client and passes an empty answer on as an empty optional;
 * the typed calls decode the object, while the two advanced submissions hand it back raw. The
 * submissions that carry a JSON body share uploadPost for their options. No state is kept here, so
 * calls do not depend on one another. Parameters are taken by value because a coroutine outlives
 * the caller's expression while it waits.
 */
#include "features/kyc/apis/kyc_repository.h"

#include "common/network/api_client.h"
#include "common/utils/json_record.h"
#include "platform/core/ordered_json.h"

namespace {

// Bodies go out in their written key order.
ApiClient::PostOptions uploadPost(const OrderedJson& body)
{
    ApiClient::PostOptions o;
    o.data = dumpCompact(body);
    o.isShowLoading = true;
    o.isUpload = true;
    return o;
}

} // namespace

QCoro::Task<std::optional<KycAuthInfoResp>> KycRepository::getRealAuthInfo()
{
    const auto data = co_await ApiClient::instance().get(infoPath, ApiClient::GetOptions::withoutLoading());
    if (!data)
        co_return std::nullopt;
    co_return KycAuthInfoResp::fromJson(*data);
}

QCoro::Task<std::optional<QString>> KycRepository::getAuthProvider()
{
    const auto data = co_await ApiClient::instance().get(providerPath, ApiClient::GetOptions::withoutLoading());
    if (!data)
        co_return std::nullopt;
    // The answer is the bare "data" value, not a record. An empty result can thus also come from a
    // reply whose "data" gives no text.
    co_return json_record::scalarTextValue(data->value(QLatin1String("data")));
}

QCoro::Task<std::optional<KycOcrCardData>> KycRepository::sendOcrCard(KycOcrCardRequestModel model)
{
    const auto data = co_await ApiClient::instance().post(ocrPath, uploadPost(model.toOrderedJson()));
    if (!data)
        co_return std::nullopt;
    co_return KycOcrCardData::fromJson(*data);
}

QCoro::Task<std::optional<QJsonObject>> KycRepository::advanceAuth(KycAdvanceAuthRequestModel model)
{
    // The raw object is kept so that the caller can pass the result, empty or not, straight to
    // reviewFailedReason.
    co_return co_await ApiClient::instance().post(advancePath, uploadPost(model.toOrderedJson()));
}

QCoro::Task<std::optional<QJsonObject>> KycRepository::advanceRealAuth(KycAdvanceRealAuthRequestModel model)
{
    co_return co_await ApiClient::instance().post(advanceRealPath, uploadPost(model.toOrderedJson()));
}

QCoro::Task<std::optional<KycLivenessTokenResp>> KycRepository::kycLivenessTokenApi(QString dbCountryId)
{
    const QVariantMap query{{QStringLiteral("dbCountryId"), dbCountryId}};
    const auto data = co_await ApiClient::instance().get(livenessTokenPath, ApiClient::GetOptions::withoutLoading(query));
    if (!data)
        co_return std::nullopt;
    co_return KycLivenessTokenResp::fromJson(*data);
}

QCoro::Task<std::optional<KycResetStatusResponse>> KycRepository::resetStatus()
{
    // Unlike the other reads here, this one asks for the loading display.
    ApiClient::GetOptions o;
    o.isShowLoading = true;
    const auto data = co_await ApiClient::instance().get(resetStatusPath, std::move(o));
    if (!data)
        co_return std::nullopt;
    co_return KycResetStatusResponse::fromJson(*data);
}

QCoro::Task<std::optional<KycResetApplyResponse>> KycRepository::resetApply(std::shared_ptr<CancelToken> cancelToken,
                                                                            KycResetApplyRequest request)
{
    ApiClient::PostOptions o = uploadPost(request.toOrderedJson());
    // The token has to be in the options before they are moved into post; the request shares its
    // ownership from then on.
    o.cancelToken = std::move(cancelToken);
    const auto data = co_await ApiClient::instance().post(resetApplyPath, std::move(o));
    if (!data)
        co_return std::nullopt;
    co_return KycResetApplyResponse::fromJson(*data);
}

QString KycRepository::reviewFailedReason(const std::optional<QJsonObject>& response)
{
    // A failed submission and an answer without a reason both give "", so the text alone cannot
    // tell them apart.
    if (!response)
        return {};
    return json_record::scalarTextValue(response->value(QLatin1String("reviewFailedReason"))).value_or(QString());
}

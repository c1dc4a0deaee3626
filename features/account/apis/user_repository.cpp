#include "features/account/apis/user_repository.h"
#include "common/log/logger.h"
#include "common/network/interceptors/common_interceptor.h"
#include "common/utils/json_record.h"

#include "platform/core/url_path.h"
#include "features/account/controller/account_flow.h"
#include "platform/vendors/chat/chat_sdk.h"

namespace {

// The chat profile follows the account's; its outcome never matters to the caller.
QCoro::Task<> setChatProfile(std::optional<QString> nickName, std::optional<QString> faceUrl)
{
    try {
        (void)co_await ChatSdk::instance().setSelfInfo(std::move(nickName), std::move(faceUrl));
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("chat profile not updated: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        logger.d(QStringLiteral("chat profile not updated"));
    }
}

QCoro::Task<std::optional<QJsonObject>> putProfileField(QString path, QString key, QString value,
                                                        ApiErrorCallback onError = {})
{
    ApiClient::PutOptions o = ApiClient::PutOptions::withoutLoading(QJsonValue(QJsonObject{{key, value}}));
    o.errorCallback = std::move(onError);
    co_return co_await ApiClient::instance().put(std::move(path), std::move(o));
}

} // namespace

QCoro::Task<std::optional<UserInfo>> UserRepository::getUserInfo(QString accessToken)
{
    ApiClient::GetOptions o = ApiClient::GetOptions::withoutLoading();
    o.headers.set("Authorization", accessToken.toUtf8());
    const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/user/getUserInfo"), std::move(o));
    // An empty record would stand for a signed-out user while the token is live.
    if (!data || data->isEmpty())
        co_return std::nullopt;
    co_return UserInfo::fromJson(*data);
}

QCoro::Task<bool> UserRepository::revokeToken(QString accessToken)
{
    ApiClient::GetOptions o = ApiClient::GetOptions::withoutLoading();
    o.headers.set("Authorization", accessToken.toUtf8());
    // A 401 of another request may sign the user out while this is on its way; the answer still counts.
    CommonInterceptor::outlivesSignIn(o.headers);
    const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/uaa/authorize/token/revoke"), std::move(o));
    co_return data.has_value();
}

QCoro::Task<std::optional<QString>> UserRepository::getGoogleSecret(ApiErrorCallback onError)
{
    ApiClient::GetOptions o;
    o.isShowLoading = true;
    o.errorCallback = std::move(onError);
    const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/user/getGoogleSecret"), std::move(o));
    if (!data)
        co_return std::nullopt;
    const QJsonValue key = data->value(QLatin1String("googleSecretKey"));
    if (!key.isString())
        co_return std::nullopt;
    co_return key.toString();
}

QCoro::Task<bool> UserRepository::closeUser(QString faResultId)
{
    QJsonObject body;
    if (!faResultId.isEmpty())
        body.insert(QStringLiteral("faResultId"), faResultId);
    ApiClient::DeleteOptions o = ApiClient::DeleteOptions::withoutLoading(QJsonValue(body));
    const auto answer = co_await ApiClient::instance().delete_(QStringLiteral("/v1/user/close"), std::move(o));
    co_return answer.has_value();
}

QCoro::Task<std::optional<RegisterCountryResp>> UserRepository::listCountries(bool isShowLoading)
{
    ApiClient::GetOptions o;
    o.isShowLoading = isShowLoading;
    o.queryParameters.insert(QStringLiteral("userBehaviorEnum"), QStringLiteral("REG"));
    const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/user/country/countryInfos"), std::move(o));
    // A null data reads as no countries, not as a failure.
    if (!data)
        co_return std::nullopt;
    co_return RegisterCountryResp::fromJson(*data);
}

QCoro::Task<std::optional<SendCodeResp>> UserRepository::doSendCode(SendCodeReq req, bool withoutSession)
{
    ApiClient::PostOptions o = ApiClient::PostOptions::withoutLoading();
    if (withoutSession)
        CommonInterceptor::withoutSession(o.headers);
    o.queryParameters.insert(QStringLiteral("codeType"), req.codeType);
    o.data = dumpCompact(req.toJson());
    const auto data = co_await ApiClient::instance().post(QStringLiteral("/v1/user/msg/doSendCode"), std::move(o));
    if (!data)
        co_return std::nullopt;
    co_return SendCodeResp::fromJson(*data);
}

QCoro::Task<std::optional<AuthorizeToken>> UserRepository::registerUser(RegisterReq req,
                                                                       std::shared_ptr<CancelToken> cancelToken,
                                                                       ApiErrorCallback onError, QString label)
{
    ApiClient::PostOptions o = ApiClient::PostOptions::withoutLoading();
    o.cancelToken = std::move(cancelToken);
    o.errorCallback = std::move(onError);
    if (!label.isEmpty())
        o.queryParameters.insert(QStringLiteral("label"), label);
    o.data = dumpCompact(req.toJson());
    const auto data = co_await ApiClient::instance().post(QStringLiteral("/v1/user/reg"), std::move(o));
    if (!data || data->isEmpty())
        co_return std::nullopt;
    co_return AuthorizeToken::fromJson(*data);
}

QCoro::Task<std::optional<IpInterceptResp>> UserRepository::checkCountryIpIsIntercept(QString userName)
{
    ApiClient::GetOptions o = ApiClient::GetOptions::withoutLoading({{QStringLiteral("userName"), userName}});
    const auto data =
        co_await ApiClient::instance().get(QStringLiteral("/v1/user/country/checkCountryIpIsIntercept"), std::move(o));
    if (!data)
        co_return std::nullopt;
    co_return IpInterceptResp::fromJson(*data);
}

QCoro::Task<int> UserRepository::checkRecommendCode(QString code)
{
    // "", "." and ".." cannot be a code; they would name another path.
    const auto segment = url_path::segment(code);
    if (!segment)
        co_return 0;
    const QString path = QStringLiteral("/v1/user/checkRecommendCode/") + *segment;
    const auto data = co_await ApiClient::instance().get(path, ApiClient::GetOptions::withoutLoading());
    if (!data)
        co_return -1;
    // Only a true "data" says the code exists; anything else, or nothing, is no.
    co_return data->value(QStringLiteral("data")).toBool(false) ? 1 : 0;
}

QCoro::Task<bool> UserRepository::checkCode(QString userName, QString countryCode, QString dynamicCode)
{
    ApiClient::PostOptions o;
    OrderedJson body = OrderedJson::object();
    body["userName"] = userName.toStdString();
    body["countryCode"] = countryCode.toStdString();
    body["dynamicCode"] = dynamicCode.toStdString();
    o.data = dumpCompact(body);
    const auto data = co_await ApiClient::instance().post(QStringLiteral("/v1/user/check-code"), std::move(o));
    co_return data.has_value();
}

QCoro::Task<std::optional<QJsonObject>> UserRepository::updateNickName(QString nickName, ApiErrorCallback onError)
{
    auto data = co_await putProfileField(QStringLiteral("/v1/user/nick-name"), QStringLiteral("nickName"), nickName,
                                         std::move(onError));
    if (data)
        account_flow::start(setChatProfile(nickName, std::nullopt));
    co_return data;
}

QCoro::Task<std::optional<QJsonObject>> UserRepository::updateHeadImage(QString headImg)
{
    auto data = co_await putProfileField(QStringLiteral("/v1/user/head-img"), QStringLiteral("headImg"), headImg);
    if (data)
        account_flow::start(setChatProfile(std::nullopt, headImg));
    co_return data;
}

QCoro::Task<QString> UserRepository::checkUserExist(QString name, std::optional<QString> countryCode,
                                                    std::shared_ptr<CancelToken> cancelToken)
{
    ApiClient::GetOptions o = ApiClient::GetOptions::withoutLoading({{QStringLiteral("name"), name}});
    o.cancelToken = std::move(cancelToken);
    o.errorCallback = hideApiError;
    if (countryCode)
        o.queryParameters.insert(QStringLiteral("countryCode"), *countryCode);
    const ApiClient::Data data = co_await ApiClient::instance().get(QStringLiteral("/v1/user/check/checkUserInfo"), std::move(o));
    if (!data)
        co_return QString();
    // A transfer goes to this id: a fraction is no id, never user "0".
    co_return json_record::textOrIntegerValue(data->value(QLatin1String("userId"))).value_or(QString());
}

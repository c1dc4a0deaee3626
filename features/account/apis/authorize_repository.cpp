#include "features/account/apis/authorize_repository.h"
#include "features/account/apis/user_repository.h"

#include "common/network/interceptors/common_interceptor.h"
#include "platform/core/ordered_json.h"
#include "platform/core/url_path.h"
#include "common/service/user_service.h"
#include "features/account/models/fa_record_answer.h"
#include "platform/get/get.h"

#include <QJsonDocument>

namespace {

std::optional<AuthorizeToken> tokenOf(const std::optional<QJsonObject>& data)
{
    if (!data)
        return std::nullopt;
    return AuthorizeToken::fromJson(*data);
}

} // namespace

QCoro::Task<std::optional<PublicKey>> AuthorizeRepository::getPublicKey()
{
    // The body is the empty object "{}", not nothing.
    ApiClient::PostOptions o = ApiClient::PostOptions::withoutLoading(QJsonValue(QJsonObject()));
    const auto data = co_await ApiClient::instance().post(QStringLiteral("/v1/uaa/authorize/passwd/publicKey"), std::move(o));
    if (!data)
        co_return std::nullopt;
    co_return PublicKey::fromJson(*data);
}

QCoro::Task<std::optional<FaCheckItemResp>> AuthorizeRepository::loginByFaBeforeCheck(Login2faReq req)
{
    ApiClient::PostOptions o = ApiClient::PostOptions::withoutLoading(dumpCompact(req.toJson()));
    const auto data =
        co_await ApiClient::instance().post(QStringLiteral("/v1/uaa/authorize/v2/loginByFaBeforeCheck"), std::move(o));
    co_return faRecordOf<FaCheckItemResp>(data, "loginByFaBeforeCheck");
}

QCoro::Task<std::optional<ThirdLoginResp>> AuthorizeRepository::thirdLogin(QString idToken, int oauthType,
                                                                           ApiErrorCallback errorCallback)
{
    ApiClient::PostOptions o;
    QJsonObject body;
    body.insert(QStringLiteral("idToken"), idToken);
    body.insert(QStringLiteral("oauthType"), oauthType);
    o.data = QJsonValue(body);
    o.errorCallback = std::move(errorCallback);
    const auto data = co_await ApiClient::instance().post(QStringLiteral("/v1/uaa/authorize/third-login"), std::move(o));
    if (!data)
        co_return std::nullopt;
    co_return ThirdLoginResp::fromJson(*data);
}

QCoro::Task<std::optional<ApplyCaptchaResp>> AuthorizeRepository::applyCaptcha()
{
    ApiClient::GetOptions o = ApiClient::GetOptions::withoutLoading({{QStringLiteral("type"), 2}});
    const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/app/public/captcha/apply"), std::move(o));
    if (!data)
        co_return std::nullopt;
    co_return ApplyCaptchaResp::fromJson(*data);
}

QCoro::Task<std::optional<QString>> AuthorizeRepository::captchaValidate(QVariantMap params)
{
    ApiClient::PostOptions o;
    o.queryParameters = std::move(params);
    const auto data = co_await ApiClient::instance().post(QStringLiteral("/v1/app/public/captcha/validate"), std::move(o));
    if (!data || data->value(QStringLiteral("passed")).toBool() != true)
        co_return std::nullopt;
    const QJsonValue certificate = data->value(QStringLiteral("certificate"));
    if (!certificate.isString())
        co_return std::nullopt;
    co_return certificate.toString();
}

QCoro::Task<std::optional<AuthorizeToken>> AuthorizeRepository::loginBy2Fa(QString faResultId)
{
    const auto id = url_path::segment(faResultId);
    if (!id)
        co_return std::nullopt;
    const QString path = QStringLiteral("/v1/uaa/authorize/loginBy2Fa/") + *id;
    const auto data = co_await ApiClient::instance().get(path, ApiClient::GetOptions::withoutLoading());
    co_return tokenOf(data);
}

QCoro::Task<std::optional<AuthorizeToken>> AuthorizeRepository::loginBy2FaNew(QString email, QString faResultId,
                                                                              int oauthType)
{
    // In this key order: a QJsonObject would sort them.
    OrderedJson body = OrderedJson::object();
    body["faResultId"] = faResultId.toStdString();
    body["email"] = email.toStdString();
    body["oauthType"] = oauthType;
    body["oauthStep"] = 2;
    ApiClient::PostOptions o = ApiClient::PostOptions::withoutLoading(dumpCompact(body));
    const auto data = co_await ApiClient::instance().post(QStringLiteral("/v1/uaa/authorize/loginBy2FaNew"), std::move(o));
    co_return tokenOf(data);
}

QCoro::Task<std::optional<QJsonObject>> AuthorizeRepository::getQrcodeKey(QString qrKey, int scanStatus,
                                                                          ApiErrorCallback onError)
{
    ApiClient::GetOptions o = ApiClient::GetOptions::withoutLoading(
        {{QStringLiteral("qrKey"), qrKey}, {QStringLiteral("scanStatus"), scanStatus}});
    o.errorCallback = std::move(onError);
    co_return co_await ApiClient::instance().get(QStringLiteral("/v1/uaa/authorize/token/qrKey"), std::move(o));
}

QCoro::Task<std::optional<QJsonObject>> AuthorizeRepository::qrcodeLogin(QJsonObject req, std::optional<qint64> accountId)
{
    ApiClient::GetOptions o = ApiClient::GetOptions::withoutLoading(req.toVariantMap());
    // The report's fields go out in the order the back end documents, not sorted.
    o.queryOrder = {QStringLiteral("qrKey"), QStringLiteral("timestamp"), QStringLiteral("sign"), QStringLiteral("scanStatus")};
    if (accountId)
        o.headers.set("account-id", QByteArray::number(*accountId));
    co_return co_await ApiClient::instance().get(QStringLiteral("/v1/uaa/authorize/token/qrLogin"), std::move(o));
}

QCoro::Task<bool> ApiAuthorizeApi::revokeToken()
{
    QString access;
    if (UserService* user = Get::tryFind<UserService>())
        access = user->authToken().accessToken().value_or(QString());
    co_return co_await UserRepository::revokeToken(access);
}

QCoro::Task<std::optional<UserInfo>> ApiAuthorizeApi::getUserInfo(const QString& accessToken)
{
    co_return co_await UserRepository::getUserInfo(accessToken);
}

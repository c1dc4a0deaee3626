#include "features/account/security/user_fa_repository.h"

#include "common/log/logger.h"
#include "platform/get/get.h"

#include <QUrlQuery>

namespace {

QVariantMap toQuery(const QJsonObject& json)
{
    return json.toVariantMap();
}

} // namespace

UserFaRepository& UserFaRepository::shared()
{
    if (UserFaRepository* registered = Get::tryFind<UserFaRepository>())
        return *registered;
    static UserFaRepository plain;
    return plain;
}

QCoro::Task<std::optional<QJsonObject>> UserFaRepository::getFaCheckItem(const QString& userName, FaBizType faBizType,
                                                                         const QString& puzzleValidateString,
                                                                         FaCheckItemOptions options)
{
    ApiClient::GetOptions o;
    o.isShowLoading = options.isShowLoading;
    o.queryParameters.insert(QStringLiteral("userName"), userName);
    o.queryParameters.insert(QStringLiteral("faBizType"), faBizTypeCode(faBizType));
    o.queryParameters.insert(QStringLiteral("puzzleValidateString"), puzzleValidateString);
    if (options.faCheckId)
        o.queryParameters.insert(QStringLiteral("faCheckId"), *options.faCheckId);
    if (options.amount)
        o.queryParameters.insert(QStringLiteral("amount"), *options.amount);
    if (options.usePasskey)
        o.queryParameters.insert(QStringLiteral("usePasskey"), *options.usePasskey);
    co_return co_await ApiClient::instance().get(QStringLiteral("/v1/user/fa/getFaCheckItem"), std::move(o));
}

QCoro::Task<std::optional<FaCheckItemResp>> UserFaRepository::getFaCheckItemResp(QString userName, FaBizType faBizType,
                                                                                 QString puzzleValidateString,
                                                                                 FaCheckItemOptions options)
{
    const std::optional<QJsonObject> data =
        co_await getFaCheckItem(userName, faBizType, puzzleValidateString, std::move(options));
    if (!data)
        co_return std::nullopt;
    try {
        co_return FaCheckItemResp::fromJson(*data);
    } catch (const FaFormatError& e) {
        logger.e(QStringLiteral("getFaCheckItem: malformed answer: ") + QString::fromUtf8(e.what()));
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<User2faModel>> UserFaRepository::getFaResult(User2faVerifyReq req)
{
    ApiClient::GetOptions o;
    o.isShowLoading = false;
    o.queryParameters = toQuery(req.toJson());
    const std::optional<QJsonObject> data =
        co_await ApiClient::instance().get(QStringLiteral("/v1/user/fa/getFaResult"), std::move(o));
    if (!data)
        co_return std::nullopt;
    try {
        co_return User2faModel::fromJson(*data);
    } catch (const FaFormatError& e) {
        logger.e(QStringLiteral("getFaResult: malformed answer: ") + QString::fromUtf8(e.what()));
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<FaResetPendingRecordCheckResp>> UserFaRepository::faResetPendingRecordCheck(QString email,
                                                                                                      QString mobile)
{
    ApiClient::GetOptions o;
    o.queryParameters.insert(QStringLiteral("mobile"), mobile);
    o.queryParameters.insert(QStringLiteral("email"), email);
    const std::optional<QJsonObject> data =
        co_await ApiClient::instance().get(QStringLiteral("/v1/user/fa/reset/pendingRecordCheck"), std::move(o));
    if (!data)
        co_return std::nullopt;
    co_return FaResetPendingRecordCheckResp::fromJson(*data);
}

QCoro::Task<std::optional<QJsonObject>> UserFaRepository::forgotPassword(QString userName, ApiErrorCallback onError)
{
    ApiClient::PutOptions o;
    o.isShowLoading = false;
    o.errorCallback = std::move(onError);
    o.headers.set("Content-Type", "application/x-www-form-urlencoded");
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("userName"), userName);
    o.data = form.toString(QUrl::FullyEncoded).toUtf8();
    co_return co_await ApiClient::instance().put(QStringLiteral("/v1/user/fa/item/do/forget/pswd"), std::move(o));
}

QCoro::Task<std::optional<QJsonObject>> UserFaRepository::resetPassword(QString newLoginPwd, QString passwdId,
                                                                        QString faResultId, ApiErrorCallback onError)
{
    ApiClient::PutOptions o;
    o.isShowLoading = false;
    o.errorCallback = std::move(onError);
    QJsonObject body;
    body.insert(QStringLiteral("newLoginPwd"), newLoginPwd);
    body.insert(QStringLiteral("passwdId"), passwdId);
    body.insert(QStringLiteral("faResultId"), faResultId);
    o.data = QJsonValue(body);
    co_return co_await ApiClient::instance().put(QStringLiteral("/v1/user/fa/item/resetPasswd"), std::move(o));
}

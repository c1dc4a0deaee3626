#include "features/account/security/user_fa_repository.h"

#include "common/network/interceptors/common_interceptor.h"
#include "common/network/submit_failure.h"
#include "features/account/models/fa_record_answer.h"
#include "common/network/quiet_get.h"
#include "platform/core/ordered_json.h"
#include "platform/get/get.h"

#include <QUrlQuery>

namespace {

QVariantMap toQuery(const QJsonObject& json)
{
    return json.toVariantMap();
}

const QStringList kMobileThenEmail{QStringLiteral("mobile"), QStringLiteral("email")};

/// A JSON body written in the order of its pairs.
QByteArray userFaBody(std::initializer_list<std::pair<const char*, OrderedJson>> pairs)
{
    OrderedJson body = OrderedJson::object();
    for (const auto& [key, value] : pairs)
        body[key] = value;
    return dumpCompact(body);
}

OrderedJson userFaText(const QString& s)
{
    return s.toStdString();
}

} // namespace

QString faBizTypeName(FaBizType type)
{
    const char* name = nullptr;
    switch (type) {
    case FaBizType::BIND_GOOGLE: name = "BIND_GOOGLE"; break;
    case FaBizType::UNBIND_GOOGLE: name = "UNBIND_GOOGLE"; break;
    case FaBizType::BIND_MOBILE: name = "BIND_MOBILE"; break;
    case FaBizType::UPDATE_MOBILE: name = "UPDATE_MOBILE"; break;
    case FaBizType::BIND_EMAIL: name = "BIND_EMAIL"; break;
    case FaBizType::UPDATE_EMAIL: name = "UPDATE_EMAIL"; break;
    case FaBizType::UPDATE_PASSWD: name = "UPDATE_PASSWD"; break;
    case FaBizType::RESET_PASSWD: name = "RESET_PASSWD"; break;
    case FaBizType::RESET_GOOGLE: name = "RESET_GOOGLE"; break;
    case FaBizType::RESET_GOOGLE_UNLOGIN: name = "RESET_GOOGLE_UNLOGIN"; break;
    case FaBizType::FA_USER_ENABLE: name = "FA_USER_ENABLE"; break;
    case FaBizType::FA_USER_DISABLE: name = "FA_USER_DISABLE"; break;
    case FaBizType::CLOSE_USER: name = "CLOSE_USER"; break;
    case FaBizType::withdraw: name = "withdraw"; break;
    case FaBizType::saveWithdrawAddress: name = "saveWithdrawAddress"; break;
    case FaBizType::saveWithdrawInnerAddress: name = "saveWithdrawInnerAddress"; break;
    case FaBizType::deleteWithdrawAddress: name = "deleteWithdrawAddress"; break;
    case FaBizType::checkRavuCardCVV: name = "checkRavuCardCVV"; break;
    case FaBizType::checkMVKCardCVV: name = "checkMVKCardCVV"; break;
    case FaBizType::checkMVKCardFreeze: name = "checkMVKCardFreeze"; break;
    case FaBizType::checkMVKCardOpen: name = "checkMVKCardOpen"; break;
    case FaBizType::CreateMVKCardOpen: name = "CreateMVKCardOpen"; break;
    case FaBizType::ModifyMVKCardPin: name = "ModifyMVKCardPin"; break;
    case FaBizType::redPacketCreate: name = "redPacketCreate"; break;
    case FaBizType::visaOutboundTransfer: name = "visaOutboundTransfer"; break;
    }
    return name ? QStringLiteral("FaBizType.") + QLatin1String(name) : QString();
}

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
    o.queryOrder = {QStringLiteral("userName"),  QStringLiteral("faBizType"), QStringLiteral("puzzleValidateString"),
                    QStringLiteral("faCheckId"), QStringLiteral("amount"),    QStringLiteral("usePasskey")};
    if (options.withoutSession)
        CommonInterceptor::withoutSession(o.headers);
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
    co_return faRecordOf<FaCheckItemResp>(data, "getFaCheckItem");
}

QCoro::Task<std::optional<User2faModel>> UserFaRepository::getFaResult(User2faVerifyReq req)
{
    const OrderedJson fields = req.toJson();
    ApiClient::GetOptions o = ApiClient::GetOptions::withoutLoading(toQuery(toQJsonValue(fields).toObject()));
    // The query keeps the record's order (the map above is sorted).
    for (auto it = fields.begin(); it != fields.end(); ++it)
        o.queryOrder.push_back(QString::fromStdString(it.key()));
    const std::optional<QJsonObject> data =
        co_await ApiClient::instance().get(QStringLiteral("/v1/user/fa/getFaResult"), std::move(o));
    co_return faRecordOf<User2faModel>(data, "getFaResult");
}

QCoro::Task<std::optional<User2faModel>> UserFaRepository::verifyCodes(QString faCheckId, int faBizType, QString emailCode,
                                                                       QString mobileCode, QString googleCode)
{
    User2faVerifyReq req;
    req.faCheckId = std::move(faCheckId);
    req.faBizType = faBizType;
    req.emailCode = std::move(emailCode);
    req.mobileCode = std::move(mobileCode);
    req.googleCode = std::move(googleCode);
    co_return co_await getFaResult(std::move(req));
}

QCoro::Task<std::optional<FaResetPendingRecordCheckResp>> UserFaRepository::faResetPendingRecordCheck(QString email,
                                                                                                      QString mobile)
{
    ApiClient::GetOptions o;
    o.queryOrder = kMobileThenEmail;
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
    ApiClient::PutOptions o = ApiClient::PutOptions::withoutLoading();
    o.errorCallback = std::move(onError);
    // The typed account's request: the signed-in session has no part in it.
    CommonInterceptor::withoutSession(o.headers);
    o.headers.set("Content-Type", "application/x-www-form-urlencoded");
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("userName"), userName);
    o.data = form.toString(QUrl::FullyEncoded).toUtf8();
    co_return co_await ApiClient::instance().put(QStringLiteral("/v1/user/fa/item/do/forget/pswd"), std::move(o));
}

QCoro::Task<std::optional<QJsonObject>> UserFaRepository::resetPassword(QString newLoginPwd, QString passwdId,
                                                                        QString faResultId, ApiErrorCallback onError)
{
    ApiClient::PutOptions o = ApiClient::PutOptions::withoutLoading();
    o.errorCallback = std::move(onError);
    CommonInterceptor::withoutSession(o.headers);
    o.data = userFaBody({{"newLoginPwd", userFaText(newLoginPwd)}, {"passwdId", userFaText(passwdId)}, {"faResultId", userFaText(faResultId)}});
    co_return co_await ApiClient::instance().put(QStringLiteral("/v1/user/fa/item/resetPasswd"), std::move(o));
}

QCoro::Task<std::optional<QJsonObject>> UserFaRepository::postBody(QString path, RequestBody body, bool isShowLoading)
{
    ApiClient::PostOptions o;
    o.isShowLoading = isShowLoading;
    o.data = std::move(body);
    co_return co_await ApiClient::instance().post(path, std::move(o));
}

QCoro::Task<std::optional<UserFaResp>> UserFaRepository::getUser2FaConfig(qint64 accountId, bool isShowLoading)
{
    ApiClient::GetOptions o;
    o.isShowLoading = isShowLoading;
    o.headers.set("account-id", QByteArray::number(accountId));
    const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/user/fa"), std::move(o));
    co_return faRecordOf<UserFaResp>(data, "getUser2FaConfig");
}

QCoro::Task<std::optional<QJsonObject>> UserFaRepository::updatePassword(QJsonObject req)
{
    co_return co_await postBody(QStringLiteral("/v1/user/fa/item/updatePasswd"), QJsonValue(req));
}

QCoro::Task<std::optional<QJsonObject>> UserFaRepository::getSecurityLevel(bool isShowLoading)
{
    ApiClient::GetOptions o;
    o.isShowLoading = isShowLoading;
    o.queryParameters.insert(QStringLiteral("faCheckId"), QString());
    co_return co_await ApiClient::instance().get(QStringLiteral("/v1/user/fa/item/getSecurityLevel"), std::move(o));
}

QCoro::Task<std::optional<QJsonObject>> UserFaRepository::bindEmail(QString faResultId, QString email, QString emailCode)
{
    const QByteArray body = userFaBody({{"faResultId", userFaText(faResultId)}, {"email", userFaText(email)}, {"emailCode", userFaText(emailCode)}});
    co_return co_await postBody(QStringLiteral("/v1/user/fa/item/bindEmail"), body);
}

QCoro::Task<std::optional<QJsonObject>> UserFaRepository::updateBindEmail(QString faResultId, QString email, QString emailCode)
{
    const QByteArray body = userFaBody({{"faResultId", userFaText(faResultId)}, {"email", userFaText(email)}, {"emailCode", userFaText(emailCode)}});
    co_return co_await postBody(QStringLiteral("/v1/user/fa/item/updateBindEmail"), body);
}

QCoro::Task<std::optional<QJsonObject>> UserFaRepository::bindMobile(QString mobile, QString mobileCode, QString faResultId,
                                                                     qint64 countryId)
{
    const QByteArray body = userFaBody({{"mobile", userFaText(mobile)}, {"mobileCode", userFaText(mobileCode)},
                                         {"faResultId", userFaText(faResultId)}, {"countryId", countryId}});
    co_return co_await postBody(QStringLiteral("/v1/user/fa/item/bindMobile"), body);
}

QCoro::Task<std::optional<QJsonObject>> UserFaRepository::updateBindMobile(QString mobile, QString mobileCode,
                                                                           QString faResultId, qint64 countryId)
{
    const QByteArray body = userFaBody({{"mobile", userFaText(mobile)}, {"mobileCode", userFaText(mobileCode)},
                                         {"faResultId", userFaText(faResultId)}, {"countryId", countryId}});
    co_return co_await postBody(QStringLiteral("/v1/user/fa/item/updateBindMobile"), body);
}

QCoro::Task<std::optional<QJsonObject>> UserFaRepository::bindGoogleAuth(QString faResultId, QString googleCode,
                                                                         QString googleSecret)
{
    const QByteArray body = userFaBody({{"faResultId", userFaText(faResultId)}, {"googleCode", userFaText(googleCode)},
                                         {"googleSecret", userFaText(googleSecret)}});
    co_return co_await postBody(QStringLiteral("/v1/user/fa/item/bindGoogleAuth"), body);
}

QCoro::Task<std::optional<QJsonObject>> UserFaRepository::unBindGoogleAuth(QString faResultId)
{
    const QJsonObject body{{QStringLiteral("faResultId"), faResultId}};
    co_return co_await postBody(QStringLiteral("/v1/user/fa/item/unBindGoogleAuth"), QJsonValue(body));
}

QCoro::Task<std::optional<QJsonObject>> UserFaRepository::updateUser2FaConfig(QString faResultId, VerifyType verifyType)
{
    const QByteArray body = userFaBody({{"faResultId", userFaText(faResultId)}, {"type", userFaText(verifyTypeText(verifyType))}});
    ApiClient::PutOptions o = ApiClient::PutOptions::withoutLoading(body);
    // The settings read shares the path, so it stays off the submit list.
    o.errorCallback = submit_failure::sayAsSubmit;
    co_return co_await ApiClient::instance().put(QStringLiteral("/v1/user/fa"), std::move(o));
}

QCoro::Task<std::optional<QJsonObject>> UserFaRepository::deleteUser2FaConfig(QString faResultId, VerifyType verifyType)
{
    const QByteArray body = userFaBody({{"faResultId", userFaText(faResultId)}, {"type", userFaText(verifyTypeText(verifyType))}});
    ApiClient::DeleteOptions o = ApiClient::DeleteOptions::withoutLoading(body);
    // The settings read shares the path, so it stays off the submit list.
    o.errorCallback = submit_failure::sayAsSubmit;
    co_return co_await ApiClient::instance().delete_(QStringLiteral("/v1/user/fa"), std::move(o));
}

QCoro::Task<std::optional<QJsonObject>> UserFaRepository::resetGoogle(QJsonObject req)
{
    co_return co_await postBody(QStringLiteral("/v1/user/fa/reset/resetGoogle"), QJsonValue(req), true);
}

QCoro::Task<std::optional<QJsonObject>> UserFaRepository::resetGoogle(QByteArray orderedBody)
{
    ApiClient::PostOptions o;
    o.isShowLoading = true;
    o.data = std::move(orderedBody);
    co_return co_await ApiClient::instance().post(QStringLiteral("/v1/user/fa/reset/resetGoogle"), std::move(o));
}

QCoro::Task<std::optional<QList<FaUserItem>>> UserFaRepository::getFaUserItems(QString email, QString mobile)
{
    ApiClient::GetOptions o;
    o.queryOrder = kMobileThenEmail;
    o.queryParameters.insert(QStringLiteral("mobile"), mobile);
    o.queryParameters.insert(QStringLiteral("email"), email);
    const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/user/fa/user-items"), std::move(o));
    if (!data)
        co_return std::nullopt;
    co_return FaUserItem::listFromApiMap(*data);
}

QCoro::Task<std::optional<QJsonObject>> UserFaRepository::getSpotCurrencyOptions()
{
    co_return co_await ApiClient::instance().get(QStringLiteral("/v1/user/public/common/spot/currency/options"),
                                                 ApiClient::GetOptions::withoutLoading());
}

QCoro::Task<std::optional<QJsonObject>> UserFaRepository::getSpotSymbolOptions()
{
    co_return co_await ApiClient::instance().get(QStringLiteral("/v1/user/public/common/spot/symbol/options"),
                                                 ApiClient::GetOptions::withoutLoading());
}

QList<QJsonObject> RiskRepository::riskRulesOf(const QJsonObject& answer)
{
    QList<QJsonObject> out;
    const QJsonValue data = answer.value(QStringLiteral("data"));
    if (!data.isArray())
        return out;
    for (const QJsonValue& v : data.toArray()) {
        if (v.isObject())
            out.append(v.toObject());
    }
    return out;
}

std::optional<WithdrawRiskReasonResp> RiskRepository::riskReasonOf(const QJsonObject& answer)
{
    if (answer.contains(QStringLiteral("banned")) || answer.contains(QStringLiteral("riskRule")))
        return WithdrawRiskReasonResp::fromJson(answer);
    const QJsonValue data = answer.value(QStringLiteral("data"));
    if (data.isObject())
        return WithdrawRiskReasonResp::fromJson(data.toObject());
    return std::nullopt;
}

QCoro::Task<QList<QJsonObject>> RiskRepository::getWithdrawRiskRule()
{
    const auto data = co_await quietGet(QStringLiteral("/v1/risk/private/withdraw/riskRule"));
    co_return data ? riskRulesOf(*data) : QList<QJsonObject>();
}

QCoro::Task<std::optional<WithdrawRiskReasonResp>> RiskRepository::getWithdrawRiskReason()
{
    const auto data = co_await quietGet(QStringLiteral("/v1/risk/private/withdraw/riskReason"));
    if (!data)
        co_return std::nullopt;
    co_return riskReasonOf(*data);
}

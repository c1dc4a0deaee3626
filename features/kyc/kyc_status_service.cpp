#include "features/kyc/kyc_status_service.h"

#include "common/network/api_client.h"
#include "common/service/user_service.h"

#include <QJsonValue>

UserKycAuthStatus KycStatusService::getKycAuthStatus(const std::optional<QJsonObject>& record)
{
    if (!record)
        return UserKycAuthStatus::unverified;
    const QJsonValue vo = record->value(QStringLiteral("userAuthInfoVo"));
    const QJsonValue s = vo.toObject().value(QStringLiteral("status"));
    if (!vo.isObject() || !s.isDouble())
        return UserKycAuthStatus::unverified;
    const QJsonValue a = vo.toObject().value(QStringLiteral("advanceAuthStatus"));
    switch (s.toInt()) {
    case 1:
        return UserKycAuthStatus::basicUnderReview;
    case 3:
        return UserKycAuthStatus::basicRejected;
    case 2:
        if (!a.isDouble() || a.toInt() == 0)
            return UserKycAuthStatus::basicVerification;
        switch (a.toInt()) {
        case 1:
            return UserKycAuthStatus::advancedUnderReview;
        case 2:
            return UserKycAuthStatus::advancedVerification;
        case 3:
            return UserKycAuthStatus::advancedRejected;
        default:
            return UserKycAuthStatus::unverified;
        }
    default:
        return UserKycAuthStatus::unverified;
    }
}

QCoro::Task<> KycStatusService::refreshKycStatus()
{
    UserService* user = Get::tryFind<UserService>();
    if (!user || !user->isLogin())
        co_return;
    ApiClient::GetOptions options;
    options.isShowLoading = false;
    QCoro::Task<ApiClient::Data> fetch = ApiClient::instance().get(QStringLiteral("/v1/user/xkyc/real/auth/info"), options);
    const ApiClient::Data record = co_await fetch;
    const QJsonObject vo = record ? record->value(QStringLiteral("userAuthInfoVo")).toObject() : QJsonObject();
    const QJsonValue status = vo.value(QStringLiteral("status"));
    const QJsonValue country = record ? record->value(QStringLiteral("country")).toObject().value(QStringLiteral("shortName")) : QJsonValue();
    update(getKycAuthStatus(record), status.isDouble() ? status.toInt() : 0, country.isString() ? country.toString() : QString());
}

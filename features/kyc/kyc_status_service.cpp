#include "features/kyc/kyc_status_service.h"

#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "features/kyc/apis/kyc_repository.h"
#include "platform/core/property_update.h"

#include <QJsonValue>

namespace KycL10nStatus {

QString getShortStatus(UserKycAuthStatus status)
{
    switch (status) {
    case UserKycAuthStatus::unverified:
        return QStringLiteral("kyc_status_unverified");
    case UserKycAuthStatus::basicUnderReview:
        return QStringLiteral("kyc_primary_reviewing");
    case UserKycAuthStatus::basicRejected:
    case UserKycAuthStatus::advancedRejected:
        return QStringLiteral("kyc_status_rejected");
    case UserKycAuthStatus::basicVerification:
        return QStringLiteral("kyc_primary_passed");
    case UserKycAuthStatus::advancedUnderReview:
        return QStringLiteral("kyc_advanced_reviewing");
    case UserKycAuthStatus::advancedVerification:
        return QStringLiteral("kyc_advanced_passed");
    }
    return QStringLiteral("kyc_status_unverified");
}

QString getProfileBadgeShortStatus(UserKycAuthStatus status)
{
    switch (status) {
    case UserKycAuthStatus::basicUnderReview:
        return QStringLiteral("status_under_review");
    case UserKycAuthStatus::basicRejected:
        return QStringLiteral("kyc_status_rejected");
    case UserKycAuthStatus::basicVerification:
        return QStringLiteral("kyc_status_verified");
    default:
        return QStringLiteral("kyc_status_unverified");
    }
}

int profileBadgeTone(UserKycAuthStatus status)
{
    switch (status) {
    case UserKycAuthStatus::basicUnderReview:
    case UserKycAuthStatus::advancedUnderReview:
        return 1;
    case UserKycAuthStatus::basicRejected:
    case UserKycAuthStatus::advancedRejected:
        return 2;
    case UserKycAuthStatus::basicVerification:
    case UserKycAuthStatus::advancedVerification:
        return 3;
    default:
        return 0;
    }
}

QColor getProfileBadgeForegroundColor(UserKycAuthStatus status, bool dark)
{
    switch (profileBadgeTone(status)) {
    case 1: return QColor::fromRgba(0xFFFECA39);
    case 2: return QColor::fromRgba(0xFFFC495C);
    case 3: return QColor::fromRgba(dark ? 0xFF00D9FF : 0xFF00BDDE);
    default: return QColor::fromRgba(0xFFA0A3A7);
    }
}

QColor getProfileBadgeBackgroundColor(UserKycAuthStatus status, bool dark)
{
    QColor c = getProfileBadgeForegroundColor(status, dark);
    switch (profileBadgeTone(status)) {
    case 1: c.setAlpha(38); return c; // 15 %
    case 2: c.setAlpha(26); return c; // 10 %
    case 3: c.setAlpha(0x1A); return c;
    default: return QColor::fromRgba(0xFFEAEBEC);
    }
}

} // namespace KycL10nStatus

QString RavuCardKycType::getType(RavuCardAuthType type)
{
    return type == RavuCardAuthType::idCard ? QStringLiteral("kyc_type_idcard") : QStringLiteral("kyc_type_passport");
}

KycStatusService::KycStatusService(QObject* parent) : KycStatusProvider(parent)
{
    watchUser();
}

void KycStatusService::watchUser()
{
    UserService* user = Get::tryFind<UserService>();
    if (!user || user == _watchedUser)
        return;
    QObject::disconnect(_userWatch);
    _watchedUser = user;
    // Another account, or none: the held record is not theirs.
    _userWatch = connect(user, &UserService::authTokenChanged, this, [this, user] {
        if (!_authInfo && _authStatus == UserKycAuthStatus::unverified && _recordUserId == 0)
            return;
        if (!user->isLogin() || user->getUserId() != _recordUserId)
            clear();
    });
}

void KycStatusService::setKycAuthStatus(UserKycAuthStatus status)
{
    updateProperty(this, _authStatus, status, &KycStatusService::changed);
}

void KycStatusService::setKycStatus(int status)
{
    updateProperty(this, _status, status, &KycStatusService::changed);
}

UserKycAuthStatus KycStatusService::profileBadgeStatus() const
{
    const auto vo = _authInfo ? _authInfo->userAuthInfoVo : std::nullopt;
    const qint64 s = vo ? vo->status.value_or(0) : 0;
    const qint64 a = vo ? vo->advanceAuthStatus.value_or(0) : 0;
    if (s == 2 || a == 2)
        return UserKycAuthStatus::basicVerification;
    if (s == 1 || a == 1)
        return UserKycAuthStatus::basicUnderReview;
    if (s == 3 || a == 3)
        return UserKycAuthStatus::basicRejected;
    return UserKycAuthStatus::unverified;
}

int KycStatusService::basicStatus() const
{
    const auto vo = _authInfo ? _authInfo->userAuthInfoVo : std::nullopt;
    return vo && vo->status ? int(*vo->status) : -1;
}

int KycStatusService::advancedStatus() const
{
    const auto vo = _authInfo ? _authInfo->userAuthInfoVo : std::nullopt;
    return vo && vo->advanceAuthStatus ? int(*vo->advanceAuthStatus) : -1;
}

void KycStatusService::update(UserKycAuthStatus authStatus, int status, const QString& country)
{
    _authStatus = authStatus;
    _status = status;
    _country = country;
    Q_EMIT changed();
}

void KycStatusService::applyRecord(std::optional<KycAuthInfoResp> record, qint64 userId)
{
    _authInfo = std::move(record);
    _recordUserId = userId;
    _refreshFailed = false;
    _authStatus = getKycAuthStatus(_authInfo);
    const auto vo = _authInfo ? _authInfo->userAuthInfoVo : std::nullopt;
    _status = vo && vo->status ? int(*vo->status) : 0;
    _country = _authInfo && _authInfo->country ? _authInfo->country->shortName.value_or(QString()) : QString();
    Q_EMIT changed();
}

void KycStatusService::clear()
{
    _authInfo.reset();
    _recordUserId = 0;
    _refreshFailed = false;
    _authStatus = UserKycAuthStatus::unverified;
    _status = 0;
    _country.clear();
    Q_EMIT changed();
}

QCoro::Task<> KycStatusService::refreshKycStatus()
{
    watchUser();
    UserService* user = Get::tryFind<UserService>();
    if (!user || !user->isLogin())
        co_return;
    const qint64 userId = user->getUserId();
    const quint64 asked = UserSession::session();
    const std::optional<KycAuthInfoResp> record = co_await KycRepository::getRealAuthInfo();
    // The sign-in may have ended while the request ran (a sign-out, a switch, the same account
    // signed in again): its answer or failure is not the one signed in now.
    if (!UserSession::stillCurrent(asked))
        co_return;
    if (record) {
        applyRecord(record, userId);
        co_return;
    }
    if (_authInfo && _recordUserId == userId) {
        // No answer: this user's last record still stands.
        _refreshFailed = true;
        Q_EMIT changed();
        co_return;
    }
    applyRecord(std::nullopt, userId);
    _refreshFailed = true;
    Q_EMIT changed();
}

void KycStatusService::refresh()
{
    AppErrorZone::run(this, [this]() -> OwnedTask {
        try {
            co_await refreshKycStatus();
        } catch (const KycReadError& e) {
            // The status last read stays.
            logger.w(QStringLiteral("kyc: the status does not read: ") + QString::fromUtf8(e.what()));
        }
    });
}

UserKycAuthStatus KycStatusService::getKycAuthStatus(const std::optional<KycAuthInfoResp>& record)
{
    if (!record || !record->userAuthInfoVo || !record->userAuthInfoVo->status)
        return UserKycAuthStatus::unverified;
    const qint64 s = *record->userAuthInfoVo->status;
    const std::optional<qint64> a = record->userAuthInfoVo->advanceAuthStatus;
    switch (s) {
    case 1:
        return UserKycAuthStatus::basicUnderReview;
    case 3:
        return UserKycAuthStatus::basicRejected;
    case 2:
        if (!a || *a == 0)
            return UserKycAuthStatus::basicVerification;
        switch (*a) {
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

UserKycAuthStatus KycStatusService::getKycAuthStatus(const std::optional<QJsonObject>& record)
{
    if (!record)
        return UserKycAuthStatus::unverified;
    try {
        return getKycAuthStatus(std::optional<KycAuthInfoResp>(KycAuthInfoResp::fromJson(*record)));
    } catch (const KycReadError&) {
        return UserKycAuthStatus::unverified;
    }
}

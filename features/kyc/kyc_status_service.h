#pragma once
// The signed-in user's identity-verification state, app-wide. Registered by the initial binding;
// the home page, the user centre, the card pages and the verification screens read it and ask it
// to refresh. It holds the record of one user only: signing out or switching accounts drops it,
// and a failed refresh keeps that user's last record rather than calling them unverified.
#include "common/service/kyc_status.h"
#include "features/account/models/kyc_auth_info_resp.h"
#include "platform/get/get.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QMetaObject>
#include <QObject>
#include <QString>

/// The texts and badge colours of a status; message keys, which the screens read through Lt.
namespace KycL10nStatus {
/// Short status message key by status (the user centre's level row).
QString getShortStatus(UserKycAuthStatus status);
/// The four-valued badge's message key.
QString getProfileBadgeShortStatus(UserKycAuthStatus status);
/// The badge's colour family: 0 grey, 1 amber, 2 red, 3 brand (the screens map it to theme roles).
int profileBadgeTone(UserKycAuthStatus status);
/// The badge's text colour: grey, amber, red or the theme's brand colour by tone.
QColor getProfileBadgeForegroundColor(UserKycAuthStatus status, bool dark);
/// The badge's background: light grey, or the text colour faded (amber 15 %, red 10 %, brand 0x1A).
QColor getProfileBadgeBackgroundColor(UserKycAuthStatus status, bool dark);
} // namespace KycL10nStatus

/// The card application's document kinds.
enum class RavuCardAuthType { idCard, passport };

namespace RavuCardKycType {
/// The document kind label's message key: the first member an ID card, every later one a passport.
QString getType(RavuCardAuthType type);
} // namespace RavuCardKycType

class KycStatusService : public KycStatusProvider
{
    Q_OBJECT
    Q_PROPERTY(int authStatus READ authStatusIndex NOTIFY changed)
    Q_PROPERTY(int badgeStatus READ badgeStatusIndex NOTIFY changed)
    Q_PROPERTY(QString badgeKey READ badgeKey NOTIFY changed)
    Q_PROPERTY(int badgeTone READ badgeTone NOTIFY changed)
    Q_PROPERTY(QString shortStatusKey READ shortStatusKey NOTIFY changed)
    Q_PROPERTY(int basicStatus READ basicStatus NOTIFY changed)
    Q_PROPERTY(int advancedStatus READ advancedStatus NOTIFY changed)
    Q_PROPERTY(bool hasRecord READ hasRecord NOTIFY changed)
    Q_PROPERTY(bool lastRefreshFailed READ lastRefreshFailed NOTIFY changed)

public:
    explicit KycStatusService(QObject* parent = nullptr);

    static KycStatusService* find() { return Get::find<KycStatusService>(); }

    UserKycAuthStatus kycAuthStatus() const override { return _authStatus; }
    void setKycAuthStatus(UserKycAuthStatus status);
    int kycStatus() const { return _status; }
    void setKycStatus(int status);
    QString kycCountry() const { return _country; }
    const std::optional<KycAuthInfoResp>& kycAuthInfo() const { return _authInfo; }
    int level() const { return _level; }
    /// The user-centre badge: basicVerification, basicUnderReview, basicRejected or unverified.
    UserKycAuthStatus profileBadgeStatus() const override;

    int authStatusIndex() const { return int(_authStatus); }
    int badgeStatusIndex() const { return int(profileBadgeStatus()); }
    QString badgeKey() const { return KycL10nStatus::getProfileBadgeShortStatus(profileBadgeStatus()); }
    int badgeTone() const { return KycL10nStatus::profileBadgeTone(profileBadgeStatus()); }
    QString shortStatusKey() const { return KycL10nStatus::getShortStatus(_authStatus); }
    /// The record's basic / advanced status numbers; -1 when absent.
    int basicStatus() const;
    int advancedStatus() const;
    bool hasRecord() const { return _authInfo.has_value(); }
    /// The last refresh got no answer and no record of this user was held.
    bool lastRefreshFailed() const { return _refreshFailed; }

    /// Sets the values directly (tests and the card pages' own checks).
    void update(UserKycAuthStatus authStatus, int status, const QString& country);
    /// Stores a record of the signed-in user and derives the status, number and country from it.
    void applyRecord(std::optional<KycAuthInfoResp> record, qint64 userId);
    /// Forgets the record (sign-out, another account).
    Q_INVOKABLE void clear();

    /// For a signed-in user: reads the record and updates the values. Nothing for a guest. A record
    /// that does not read throws KycReadError before anything changes.
    QCoro::Task<> refreshKycStatus() override;
    Q_INVOKABLE void refresh();

    static UserKycAuthStatus getKycAuthStatus(const std::optional<KycAuthInfoResp>& record);
    /// The same from the raw JSON of a record (lenient: a record that does not read is unverified).
    static UserKycAuthStatus getKycAuthStatus(const std::optional<QJsonObject>& record);

private:
    void watchUser();

    UserKycAuthStatus _authStatus = UserKycAuthStatus::unverified;
    int _status = 1;
    QString _country;
    std::optional<KycAuthInfoResp> _authInfo;
    qint64 _recordUserId = 0;
    bool _refreshFailed = false;
    int _level = 1;
    QMetaObject::Connection _userWatch;
    QObject* _watchedUser = nullptr;
};

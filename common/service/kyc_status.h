#pragma once
// The signed-in user's identity-verification state as the features below kyc read it: the status,
// a refresh and a change signal. kyc's KycStatusService is the implementation; the app tells find()
// where it is registered (installCommonServices, app/app_wiring.cpp).
#include <QColor>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <functional>

enum class UserKycAuthStatus {
    unverified,
    basicUnderReview,
    basicRejected,
    basicVerification,
    advancedUnderReview,
    advancedRejected,
    advancedVerification
};

namespace UserKycAuthStatusEx {
/// The English description ("Basic Under Review").
QString description(UserKycAuthStatus status);
/// The state's colour, the same in both themes: grey, yellow, red or cyan.
QColor textColor(UserKycAuthStatus status);
/// "UserKycAuthStatus." and the member's name.
QString toString(UserKycAuthStatus status);
} // namespace UserKycAuthStatusEx

class KycStatusProvider : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual UserKycAuthStatus kycAuthStatus() const = 0;
    /// The user-centre badge's four states (verified, under review, rejected, not verified).
    virtual UserKycAuthStatus profileBadgeStatus() const { return UserKycAuthStatus::unverified; }
    /// For a signed-in user: reads the record again and updates the status; nothing for a guest.
    virtual QCoro::Task<> refreshKycStatus() = 0;

    /// The registered provider; nullptr while none is (early start, narrow tests).
    static KycStatusProvider* find();
    static void setFinder(std::function<KycStatusProvider*()> finder);

Q_SIGNALS:
    void changed();
};

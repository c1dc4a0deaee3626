#pragma once
// The signed-in user's identity-verification state, app-wide. Registered by the initial binding;
// the verification screens fill it.
#include "platform/get/get.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QString>

enum class UserKycAuthStatus {
    unverified,
    basicUnderReview,
    basicRejected,
    basicVerification,
    advancedUnderReview,
    advancedRejected,
    advancedVerification
};

class KycStatusService : public QObject
{
    Q_OBJECT

public:
    explicit KycStatusService(QObject* parent = nullptr) : QObject(parent) {}

    static KycStatusService* find() { return Get::find<KycStatusService>(); }

    UserKycAuthStatus kycAuthStatus() const { return _authStatus; }
    int kycStatus() const { return _status; }
    QString kycCountry() const { return _country; }
    int level() const { return _level; }

    void update(UserKycAuthStatus authStatus, int status, const QString& country)
    {
        _authStatus = authStatus;
        _status = status;
        _country = country;
        Q_EMIT changed();
    }

    /// For a signed-in user: reads the identity-verification record and updates the status, the
    /// status number and the country (a failed request counts as no record). Nothing for a guest.
    QCoro::Task<> refreshKycStatus();
    /// The status of a record; nothing (or no "userAuthInfoVo") is unverified.
    static UserKycAuthStatus getKycAuthStatus(const std::optional<QJsonObject>& record);

Q_SIGNALS:
    void changed();

private:
    UserKycAuthStatus _authStatus = UserKycAuthStatus::unverified;
    int _status = 0;
    QString _country;
    int _level = 1;
};

#pragma once
// Records of the security centre: the password change body and the QR web sign-in exchange.
#include "platform/core/ordered_json.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

/// Body of the password change; every value is already encrypted except the result id.
struct UpdatePasswordReq
{
    QString faResultId;
    QString newPassword;
    QString oldPassword;
    QString passwdId;
    QJsonObject toJson() const;
};

/// Steps of the QR web sign-in; the integer is sent as "scanStatus".
enum class ScanStatus { scan = 1, cancel = 2, confirm = 3 };
inline int scanStatusCode(ScanStatus s)
{
    return static_cast<int>(s);
}

/// The signing key handed out for one QR sign-in step. Never logged.
struct QrcodeKeyResp
{
    std::optional<QString> qrKey;
    std::optional<QString> privateKey;
    static QrcodeKeyResp fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};

struct LoginQrcodeReq
{
    QString qrKey;
    QString timestamp;
    QString sign;
    int scanStatus = 1;
    QJsonObject toJson() const;
    /// The text the signature covers.
    static QString signedText(const QString& timestamp, const QString& qrKey);
};

struct LoginQrcodeResp
{
    std::optional<QString> clientIp;
    std::optional<QString> clientIpAddr;
    std::optional<QString> clientDeviceName;
    static LoginQrcodeResp fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};

/// The account's security summary; the integers are carried as the back end sends them.
struct UserSecurityLevel
{
    std::optional<qint64> userId;
    std::optional<int> level;
    std::optional<int> isAuthGoogle;
    std::optional<int> isAuthEmail;
    std::optional<int> isAuthMobile;
    std::optional<QString> mobile;
    std::optional<QString> email;
    static UserSecurityLevel fromJson(const QJsonObject& json);
    /// Keys in the record's written order (not the declaration order).
    OrderedJson toJson() const;
};

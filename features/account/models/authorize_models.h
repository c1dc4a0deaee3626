#pragma once
// Records the sign-in and sign-up requests exchange with the back end.
#include "platform/core/ordered_json.h"
#include "common/models/authorize_token.h"

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <optional>

/// The two account kinds the forms tell apart; stored by name ("email" / "mobile").
enum class RegisterType { email, mobile };
QString registerTypeName(RegisterType type);

struct PublicKey
{
    std::optional<QString> publicKey;
    std::optional<QString> passwdId;
    static PublicKey fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
};

/// The sign-in pre-check request.
struct Login2faReq
{
    QString userName;
    QString loginPwd;
    QString version;
    QString countryCode;
    QString puzzleValidateString;
    QString regChannel = QStringLiteral("RAVU");
    QString passwdId;
    /// The request body, keys in field order.
    OrderedJson toJson() const;
};

struct SendCodeReq
{
    QString codeType;
    std::optional<QString> receiveAddress;
    std::optional<QString> countryCode;
    std::optional<QString> puzzleValidateString;
    int msgType = 2;
    std::optional<QString> faCheckId;
    std::optional<QString> tailNumber;
    /// The request body, keys in field order.
    OrderedJson toJson() const;
};

struct SendCodeResp
{
    std::optional<QString> countryCode;
    std::optional<QString> receiveAddress;
    static SendCodeResp fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
};

struct ThirdLoginResp
{
    std::optional<QString> accessToken;
    std::optional<QString> refreshToken;
    std::optional<UserVo> userVO;
    std::optional<qint64> loginStatus;
    std::optional<QString> mfaId;
    std::optional<int> oauthStep;
    QStringList showMobiles;
    std::optional<QString> mobiles;
    std::optional<QString> email;
    static ThirdLoginResp fromJson(const QJsonObject& json);
    /// The nine keys in field order ("userVO" only when set), an absent value as null.
    OrderedJson toJson() const;
    /// Nothing when the access token is absent or empty.
    std::optional<AuthorizeToken> toAuthorizeToken() const;
};

struct ApplyCaptchaResp
{
    bool enabled = false;
    std::optional<QString> code;
    std::optional<QString> sdkKey;
    static ApplyCaptchaResp fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
};

struct IpInterceptResp
{
    std::optional<QString> ip;
    std::optional<qint64> countryId;
    bool isIntercept = false;
    static IpInterceptResp fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
};

/// The sign-up request, completed step by step (code, then the encrypted password).
struct RegisterReq
{
    QString userName;
    QString dynamicCode;
    QString loginPwd;
    QString passwdId;
    QString countryCode;
    QString recommendCode;
    std::optional<qint64> dbCountryId;
    QString activityCode;
    static RegisterReq fromJson(const QJsonObject& json);
    /// The request body, keys in field order.
    OrderedJson toJson() const;
};

Q_DECLARE_METATYPE(RegisterReq)

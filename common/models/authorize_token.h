#pragma once
// The stored authorisation: {"accessToken", "refreshToken", "userVO", "loginStatus", "mfaId"}, with
// the signed-in account in brief (UserVo). Every field may be absent; an empty token has none.
// It carries secrets: store it only through KeyValueStorage (which keeps it in the secret store)
// and never print it.
#include "platform/core/ordered_json.h"

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <optional>

class UserVo
{
public:
    std::optional<qint64> userId;
    std::optional<QString> userName;
    std::optional<QString> userCode;
    std::optional<qint64> lastAuthTime;
    std::optional<QString> source;
    std::optional<QString> device;
    std::optional<qint64> regCountryId;
    std::optional<qint64> kycAuthCountryId;
    std::optional<qint64> accountId;
    std::optional<qint64> accountLevel;

    static UserVo fromJson(const QJsonObject& json);
    /// All ten keys in their order, an absent one as null.
    OrderedJson toJson() const;
    bool operator==(const UserVo&) const = default;
};

class AuthorizeToken
{
public:
    AuthorizeToken() = default;
    /// A missing, null or non-object "userVO" gives no UserVo.
    static AuthorizeToken fromJson(const QJsonObject& json);
    /// "accessToken", "refreshToken", "userVO" (only when set), "loginStatus", "mfaId"; an absent
    /// value as null.
    OrderedJson toJson() const;
    /// The same, as an object (keys sorted), for the stores and route arguments that take one.
    QJsonObject toJsonObject() const;

    std::optional<QString> accessToken() const { return _accessToken; }
    std::optional<QString> refreshToken() const { return _refreshToken; }
    /// The account in brief, when the token has one.
    std::optional<UserVo> userVO() const { return _userVO; }
    std::optional<qint64> loginStatus() const { return _loginStatus; }
    std::optional<QString> mfaId() const { return _mfaId; }

    /// The account's "userId" / "accountId".
    std::optional<qint64> userId() const { return _userVO ? _userVO->userId : std::nullopt; }
    std::optional<qint64> accountId() const { return _userVO ? _userVO->accountId : std::nullopt; }

    bool isEmpty() const { return *this == AuthorizeToken(); }
    bool operator==(const AuthorizeToken&) const = default;

private:
    std::optional<QString> _accessToken;
    std::optional<QString> _refreshToken;
    std::optional<UserVo> _userVO;
    std::optional<qint64> _loginStatus;
    std::optional<QString> _mfaId;
};

Q_DECLARE_METATYPE(AuthorizeToken)

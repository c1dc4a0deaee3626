#pragma once
// The stored authorisation: {"accessToken", "refreshToken", "userVO": {"userId", "userName",
// "userCode", "lastAuthTime", "source", "device", "regCountryId", "kycAuthCountryId", "accountId",
// "accountLevel"}, "loginStatus", "mfaId"}. Kept as received; an empty token has every field absent.
// It carries secrets: store it only through KeyValueStorage (which keeps it in the secret store)
// and never print it.
#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <optional>

class AuthorizeToken
{
public:
    AuthorizeToken() = default;
    static AuthorizeToken fromJson(const QJsonObject& json) { return AuthorizeToken(json); }
    QJsonObject toJson() const { return _json; }

    std::optional<QString> accessToken() const;
    std::optional<QString> refreshToken() const;
    /// The user record, when the token has one.
    std::optional<QJsonObject> userVO() const;
    std::optional<qint64> loginStatus() const;
    std::optional<QString> mfaId() const;

    /// The user record's "userId" / "accountId".
    std::optional<qint64> userId() const;
    std::optional<qint64> accountId() const;

    bool isEmpty() const { return _json.isEmpty(); }
    bool operator==(const AuthorizeToken& other) const { return _json == other._json; }

private:
    explicit AuthorizeToken(QJsonObject json) : _json(std::move(json)) {}
    QJsonObject _json;
};

Q_DECLARE_METATYPE(AuthorizeToken)

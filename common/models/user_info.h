#pragma once
// The user profile the back end returns and the app stores with the sign-in.
#include "platform/core/ordered_json.h"

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <optional>

// Every key of the record, in its written order, with its kind. The two passwords are checked on
// arrival and then dropped, so they are never held, stored or written.
#define USER_INFO_FIELDS(X_INT, X_TEXT, X_SECRET) \
    X_INT(accountId) \
    X_INT(code) \
    X_INT(miningOpenStatus) \
    X_TEXT(recommendId) \
    X_SECRET(loginPwd) \
    X_TEXT(openId) \
    X_INT(loginAuth) \
    X_INT(syncUserFlag) \
    X_SECRET(safePwd) \
    X_TEXT(lastLoginIp) \
    X_INT(vipLevel) \
    X_INT(futuresOpenStatus) \
    X_INT(realAuth) \
    X_TEXT(vipLevelName) \
    X_TEXT(userVipLevelName) \
    X_INT(userVipLevel) \
    X_TEXT(email) \
    X_TEXT(mobile) \
    X_TEXT(countryCode) \
    X_TEXT(realName) \
    X_TEXT(allCoinContractOpenStatus) \
    X_TEXT(antiFishingCode) \
    X_INT(mobileAuthStatus) \
    X_TEXT(mobileStatusMemo) \
    X_INT(emailAuthStatus) \
    X_TEXT(emailStatusMemo) \
    X_INT(googleAuthStatus) \
    X_TEXT(googleStatusMemo) \
    X_INT(mobileAuth) \
    X_INT(safePwdLevel) \
    X_TEXT(userName) \
    X_INT(userId) \
    X_TEXT(recommendCode) \
    X_INT(loginPwdLevel) \
    X_TEXT(lastLoginTime) \
    X_TEXT(userIdStr) \
    X_INT(googleAuth) \
    X_INT(initialAuth) \
    X_INT(authLevel) \
    X_INT(emailAuth) \
    X_INT(regCountryId) \
    X_INT(kycAuthCountryId) \
    X_INT(lastLoginCountryId) \
    X_TEXT(regTime) \
    X_INT(userAccountLevel) \
    X_TEXT(signType) \
    X_INT(existSubAccount) \
    X_TEXT(mobileAuthTime) \
    X_TEXT(emailAuthTime) \
    X_TEXT(gaAuthTime) \
    X_TEXT(nickName) \
    X_TEXT(headImg) \
    X_INT(imgTimesRemaining) \
    X_INT(nickTimesRemaining)

class UserInfo
{
public:
    UserInfo() = default;
    /// Strict: each key holds its own kind (an integer a whole JSON number within 64 bits, a text a
    /// JSON string) or is absent or null; anything else throws JsonTypeError. Keys the record does
    /// not list are not kept.
    static UserInfo fromJson(const QJsonObject& json);
    /// Every key in the record's order, null where absent; never the passwords.
    OrderedJson toJson() const;

#define USER_INFO_INT_READER(name) std::optional<qint64> name() const;
#define USER_INFO_TEXT_READER(name) std::optional<QString> name() const;
#define USER_INFO_NO_READER(name)
    USER_INFO_FIELDS(USER_INFO_INT_READER, USER_INFO_TEXT_READER, USER_INFO_NO_READER)
#undef USER_INFO_INT_READER
#undef USER_INFO_TEXT_READER
#undef USER_INFO_NO_READER

    /// The one-line name: the nickname when set (even empty), else "+<code> <mobile>" for an account
    /// named by its mobile number, else the account name or "-".
    QString displayUserName() const;
    /// The same record with one field replaced (a value of another kind, or null, clears it).
    UserInfo with(const QString& key, const QJsonValue& value) const;

    /// Every field null: the signed-out record.
    bool isEmpty() const { return _json.isEmpty(); }
    bool operator==(const UserInfo& other) const { return _json == other._json; }

private:
    explicit UserInfo(QJsonObject json) : _json(std::move(json)) {}
    // Only the listed fields that hold a value, each of its own kind.
    QJsonObject _json;
};

Q_DECLARE_METATYPE(UserInfo)

namespace json_field {
/// The entry as an integer: a number cut toward zero, or a text holding a whole number; absent
/// otherwise, a number beyond 64 bits among them.
std::optional<qint64> optionalInt(const QJsonObject& obj, const QString& key);
/// The entry when it is a text, or a number or flag as its text (a whole number in full, 1.5 as
/// "1.5"); absent otherwise.
std::optional<QString> optionalString(const QJsonObject& obj, const QString& key);
} // namespace json_field

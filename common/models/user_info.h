#pragma once
// The user profile the back end returns and the app stores with the sign-in. Kept as received, so
// fields this side does not read survive a store round trip.
#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <optional>

class UserInfo
{
public:
    UserInfo() = default;
    /// Lenient: a field of another type than its own reads as absent. The passwords the back end may
    /// send along are dropped at once, so they are never held or stored.
    static UserInfo fromJson(const QJsonObject& json);
    QJsonObject toJson() const { return _json; }

    /// Present when the field holds a number or a numeric text.
    std::optional<qint64> userId() const;
    std::optional<qint64> accountId() const;
    std::optional<QString> userName() const;
    /// The avatar URL.
    std::optional<QString> headImg() const;
    std::optional<QString> nickName() const;
    std::optional<QString> mobile() const;
    /// The mobile number's dialling code, without "+".
    std::optional<QString> countryCode() const;
    std::optional<QString> email() const;
    std::optional<QString> userIdStr() const;
    std::optional<QString> userVipLevelName() const;
    std::optional<qint64> imgTimesRemaining() const;
    std::optional<qint64> nickTimesRemaining() const;

    // The record's other fields, read the same lenient way (the two passwords are never held).
    std::optional<qint64> code() const;
    std::optional<qint64> miningOpenStatus() const;
    std::optional<QString> recommendId() const;
    std::optional<QString> openId() const;
    std::optional<qint64> loginAuth() const;
    std::optional<qint64> syncUserFlag() const;
    std::optional<QString> lastLoginIp() const;
    std::optional<qint64> vipLevel() const;
    std::optional<qint64> futuresOpenStatus() const;
    std::optional<qint64> realAuth() const;
    std::optional<QString> vipLevelName() const;
    std::optional<qint64> userVipLevel() const;
    std::optional<QString> realName() const;
    std::optional<QString> allCoinContractOpenStatus() const;
    std::optional<QString> antiFishingCode() const;
    std::optional<qint64> mobileAuthStatus() const;
    std::optional<QString> mobileStatusMemo() const;
    std::optional<qint64> emailAuthStatus() const;
    std::optional<QString> emailStatusMemo() const;
    std::optional<qint64> googleAuthStatus() const;
    std::optional<QString> googleStatusMemo() const;
    std::optional<qint64> mobileAuth() const;
    std::optional<qint64> safePwdLevel() const;
    std::optional<QString> recommendCode() const;
    std::optional<qint64> loginPwdLevel() const;
    std::optional<QString> lastLoginTime() const;
    std::optional<qint64> googleAuth() const;
    std::optional<qint64> initialAuth() const;
    std::optional<qint64> authLevel() const;
    std::optional<qint64> emailAuth() const;
    std::optional<qint64> regCountryId() const;
    std::optional<qint64> kycAuthCountryId() const;
    std::optional<qint64> lastLoginCountryId() const;
    std::optional<QString> regTime() const;
    std::optional<qint64> userAccountLevel() const;
    std::optional<QString> signType() const;
    std::optional<qint64> existSubAccount() const;
    std::optional<QString> mobileAuthTime() const;
    std::optional<QString> emailAuthTime() const;
    std::optional<QString> gaAuthTime() const;

    /// The one-line name: the nickname when set (even empty), else "+<code> <mobile>" for an account
    /// named by its mobile number, else the account name or "-".
    QString displayUserName() const;
    /// The same record with one field replaced.
    UserInfo with(const QString& key, const QJsonValue& value) const;

    bool isEmpty() const { return _json.isEmpty(); }
    bool operator==(const UserInfo& other) const { return _json == other._json; }

private:
    explicit UserInfo(QJsonObject json) : _json(std::move(json)) {}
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

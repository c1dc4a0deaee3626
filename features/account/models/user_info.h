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
    static UserInfo fromJson(const QJsonObject& json) { return UserInfo(json); }
    QJsonObject toJson() const { return _json; }

    /// Present when the field holds a number or a numeric text.
    std::optional<qint64> userId() const;
    std::optional<qint64> accountId() const;
    std::optional<QString> userName() const;
    /// The avatar URL.
    std::optional<QString> headImg() const;

    bool isEmpty() const { return _json.isEmpty(); }
    bool operator==(const UserInfo& other) const { return _json == other._json; }

private:
    explicit UserInfo(QJsonObject json) : _json(std::move(json)) {}
    QJsonObject _json;
};

Q_DECLARE_METATYPE(UserInfo)

namespace json_field {
/// The entry as an integer when it is a number or a text holding one; absent otherwise.
std::optional<qint64> optionalInt(const QJsonObject& obj, const QString& key);
/// The entry when it is a text (numbers are written as text); absent otherwise.
std::optional<QString> optionalString(const QJsonObject& obj, const QString& key);
} // namespace json_field

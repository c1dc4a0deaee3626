#pragma once
// Records the share sheets read from the invite back end: the user's invite profile (the code and
// rates every invite link carries), the back end's share contents, and the posters built on the
// device. invite_json holds the strict readers every invite record uses.
//
// Reads are strict: a present value of the wrong JSON type throws JsonTypeError (absent and null
// leave the field empty). Rates travel as fractions of 1 (0.8 is 80 %).
#include "common/models/token_model.h" // JsonTypeError
#include "common/utils/json_record.h"
#include "platform/core/ordered_json.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace invite_json {
// One value of the kind, as the table's fields read it; a present value of another kind throws
// JsonTypeError.
std::optional<double> number(const QJsonObject& json, const QString& key);
std::optional<qint64> integer(const QJsonObject& json, const QString& key);
std::optional<QString> text(const QJsonObject& json, const QString& key);
/// Throws JsonTypeError naming the key and the kind it should have been.
[[noreturn]] void wrongType(const QString& key, const char* wanted);
/// Writes a present value under the key; an absent one leaves the key out.
void put(QJsonObject& o, const char* key, const std::optional<double>& v);
void put(QJsonObject& o, const char* key, const std::optional<qint64>& v);
void put(QJsonObject& o, const char* key, const std::optional<QString>& v);
void put(QJsonObject& o, const char* key, const std::optional<bool>& v);
/// A table's WrongKind that refuses the whole record (wrongType).
inline void refuseWrongKind(QLatin1String key, const char* kind)
{
    wrongType(QString(key), kind);
}
/// The record's fields from its table; a value of another kind refuses the whole record.
template<class R>
R readStrict(const json_record::Fields<R>& fields, const QJsonObject& json)
{
    return fields.read(json, &refuseWrongKind);
}
/// The keys of a written record in the given order, each value as written (keys it lacks left out).
OrderedJson inOrder(const QJsonObject& written, std::initializer_list<const char*> keys);
/// The number's own text: 12, 1.5, 0.29 (never 0.28999…).
QString numberText(double value);
/// rate × 100 cut toward zero, worked out on the rate's shortest decimal text (0.29 gives 29).
int wholePercent(std::optional<double> rate);
} // namespace invite_json

struct InviteProfileInfo
{
    std::optional<double> highCommissionRate;
    std::optional<QString> inviteCode;
    std::optional<double> inviteeCommissionRate;
    std::optional<bool> isLoginLimit;
    std::optional<bool> isPartner;
    std::optional<double> selfCommissionRate;

    static InviteProfileInfo fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    int getHighRate() const { return invite_json::wholePercent(highCommissionRate); }
    int getSelfRate() const { return invite_json::wholePercent(selfCommissionRate); }
    int getInviteeRate() const { return invite_json::wholePercent(inviteeCommissionRate); }
};

/// One poster of a share sheet; built on the device, never read from the back end.
struct inviteBannerEntity
{
    QString globalKey;
    QString imgPath;
    std::optional<QString> title;
    std::optional<QString> desc;
    QString numStr;

    QJsonObject toJson() const;
    /// globalKey, imgPath, title, desc, numStr in that order.
    OrderedJson toOrderedJson() const;
    QVariantMap toVariant() const;
};

struct ShareContentShareContentLanguagesCn
{
    std::optional<QString> title;
    std::optional<QString> content;
    static ShareContentShareContentLanguagesCn fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    /// title, content in that order.
    OrderedJson toOrderedJson() const;
};

struct ShareContentShareContent
{
    std::optional<QMap<QString, ShareContentShareContentLanguagesCn>> languages;
    std::optional<QString> imageUrl;

    static ShareContentShareContent fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    /// languages, imageUrl in that order.
    OrderedJson toOrderedJson() const;
    /// The texts of the app's current language, or nothing.
    std::optional<ShareContentShareContentLanguagesCn> name() const;
    /// The same for a given locale name ("zh_TW", "en_US", "ja").
    std::optional<ShareContentShareContentLanguagesCn> nameFor(const QString& localeName) const;
    /// The keys tried for a locale, in order ("en" closes the list).
    static QStringList keysFor(const QString& localeName);
};

struct ShareContentEntity
{
    std::optional<QList<ShareContentShareContent>> shareContent;
    std::optional<QString> inviteCode;

    static ShareContentEntity fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    /// shareContent, inviteCode in that order.
    OrderedJson toOrderedJson() const;
};

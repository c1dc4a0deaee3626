/*
 * Reads the invite back end's JSON into records, writes them back, and picks the share texts for a
 * language. Reading is all or nothing: a wrong kind anywhere in a record, even in a nested one,
 * throws and leaves the caller without a partial result. Writing has two forms, a plain object and
 * an ordered one built from it, in which nested records are replaced by their own ordered form.
 * The percent and number helpers work from a value's shortest decimal text where binary fractions
 * would show.
 */
#include "features/share/models/share_models.h"

#include "common/network/request_locale.h"
#include "common/utils/json_record.h"
#include "l10n/app_locale.h"
#include "platform/decimal/decimal.h"

#include <QJsonArray>
#include <QLocale>
#include <cmath>

namespace invite_json {
namespace {
// Turns a missing key into JSON null, so callers need only one test for both cases.
QJsonValue present(const QJsonObject& json, const QString& key)
{
    const QJsonValue v = json.value(key);
    return v.isUndefined() || v.isNull() ? QJsonValue() : v;
}
} // namespace

void wrongType(const QString& key, const char* wanted)
{
    throw JsonTypeError(QStringLiteral("%1: not %2").arg(key, QLatin1String(wanted)));
}

void put(QJsonObject& o, const char* key, const std::optional<double>& v)
{
    if (v)
        o.insert(QLatin1String(key), *v);
}
void put(QJsonObject& o, const char* key, const std::optional<qint64>& v)
{
    // A double holds every whole number up to 2^53 exactly.
    if (v)
        o.insert(QLatin1String(key), double(*v));
}
void put(QJsonObject& o, const char* key, const std::optional<QString>& v)
{
    if (v)
        o.insert(QLatin1String(key), *v);
}
void put(QJsonObject& o, const char* key, const std::optional<bool>& v)
{
    if (v)
        o.insert(QLatin1String(key), *v);
}

namespace {
// One value of a record: null and missing are none, any other kind than the field's refuses it.
template <class T>
std::optional<T> strictValue(const QJsonObject& json, const QString& key, std::optional<T> (*read)(const QJsonValue&),
                             const char* kind)
{
    const QJsonValue v = present(json, key);
    const std::optional<T> value = read(v);
    // The reader gives none both for no value and for one it cannot take; only the second is not
    // null here, and only that one throws.
    if (!value && !v.isNull())
        wrongType(key, kind);
    return value;
}
} // namespace

std::optional<double> number(const QJsonObject& json, const QString& key)
{
    return strictValue(json, key, &json_record::numberValue, "a number");
}

std::optional<qint64> integer(const QJsonObject& json, const QString& key)
{
    return strictValue(json, key, &json_record::integerValue, "an integer");
}

std::optional<QString> text(const QJsonObject& json, const QString& key)
{
    return strictValue(json, key, &json_record::stringValue, "a text");
}

QString numberText(double value)
{
    // Infinity and NaN have no usable digits, so they read as 0.
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // Whole values print as integers, 12.0 as 12. The bound keeps the cast well inside qint64's
    // range; from 1e15 on, the shortest form is used.
    if (std::trunc(value) == value && std::abs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// A missing or non-finite rate counts as 0, so a caller cannot tell it from a real rate of 0.
int wholePercent(std::optional<double> rate)
{
    if (!rate || !std::isfinite(*rate))
        return 0;
    // In binary 0.29 × 100 is 28.999…; the rate's own digits give 29.
    const auto d = Decimal::parse(QString::number(*rate, 'g', QLocale::FloatingPointShortest));
    if (!d)
        return 0;
    // Truncates and does not round: 0.125 becomes 12.5 and then 12.
    const Decimal percent = (*d * Decimal(100)).truncate(0);
    return int(percent.toDouble());
}
} // namespace invite_json

using namespace invite_json;

namespace {
// One table serves both reading and writing, so the two cannot drift apart in key names. It is
// built on first use and then shared.
const json_record::Fields<InviteProfileInfo>& inviteProfileInfoFields()
{
    static const json_record::Fields<InviteProfileInfo> fields{
        json_record::number("highCommissionRate", &InviteProfileInfo::highCommissionRate),
        json_record::string("inviteCode", &InviteProfileInfo::inviteCode),
        json_record::number("inviteeCommissionRate", &InviteProfileInfo::inviteeCommissionRate),
        json_record::flag("isLoginLimit", &InviteProfileInfo::isLoginLimit),
        json_record::flag("isPartner", &InviteProfileInfo::isPartner),
        json_record::number("selfCommissionRate", &InviteProfileInfo::selfCommissionRate)};
    return fields;
}
} // namespace

InviteProfileInfo InviteProfileInfo::fromJson(const QJsonObject& j)
{
    return readStrict(inviteProfileInfoFields(), j);
}

QJsonObject InviteProfileInfo::toJson() const
{
    return inviteProfileInfoFields().write(*this);
}

QJsonObject inviteBannerEntity::toJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("globalKey"), globalKey);
    o.insert(QStringLiteral("imgPath"), imgPath);
    // An absent text is written as an explicit null, unlike put, which leaves the key out. All
    // five keys are therefore in the object.
    o.insert(QStringLiteral("title"), title ? QJsonValue(*title) : QJsonValue());
    o.insert(QStringLiteral("desc"), desc ? QJsonValue(*desc) : QJsonValue());
    o.insert(QStringLiteral("numStr"), numStr);
    return o;
}

QVariantMap inviteBannerEntity::toVariant() const
{
    // Absent texts become empty strings here, so a view cannot tell a missing title from an empty
    // one.
    return {{QStringLiteral("globalKey"), globalKey},
            {QStringLiteral("imgPath"), imgPath},
            {QStringLiteral("title"), title.value_or(QString())},
            {QStringLiteral("desc"), desc.value_or(QString())},
            {QStringLiteral("numStr"), numStr}};
}

ShareContentShareContentLanguagesCn ShareContentShareContentLanguagesCn::fromJson(const QJsonObject& j)
{
    using L = ShareContentShareContentLanguagesCn;
    static const json_record::Fields<L> fields{json_record::string("title", &L::title), json_record::string("content", &L::content)};
    return readStrict(fields, j);
}

QJsonObject ShareContentShareContentLanguagesCn::toJson() const
{
    QJsonObject o;
    put(o, "title", title);
    put(o, "content", content);
    return o;
}

ShareContentShareContent ShareContentShareContent::fromJson(const QJsonObject& j)
{
    ShareContentShareContent s;
    const QJsonValue langs = j.value(QStringLiteral("languages"));
    // Missing or null leaves languages unset, while an empty object gives an empty map; toJson
    // keeps that difference by writing {} for the latter.
    if (!langs.isUndefined() && !langs.isNull()) {
        if (!langs.isObject())
            throw JsonTypeError(QStringLiteral("languages: not an object"));
        QMap<QString, ShareContentShareContentLanguagesCn> map;
        const QJsonObject o = langs.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            // A null entry is refused too: null is tolerated for the whole map, not for one
            // language in it.
            if (!it.value().isObject())
                throw JsonTypeError(QStringLiteral("languages.%1: not an object").arg(it.key()));
            map.insert(it.key(), ShareContentShareContentLanguagesCn::fromJson(it.value().toObject()));
        }
        s.languages = map;
    }
    static const json_record::Fields<ShareContentShareContent> fields{
        json_record::string("imageUrl", &ShareContentShareContent::imageUrl)};
    fields.readInto(j, s, &refuseWrongKind);
    return s;
}

QJsonObject ShareContentShareContent::toJson() const
{
    QJsonObject o;
    if (languages) {
        QJsonObject l;
        for (auto it = languages->begin(); it != languages->end(); ++it)
            l.insert(it.key(), it.value().toJson());
        o.insert(QStringLiteral("languages"), l);
    }
    put(o, "imageUrl", imageUrl);
    return o;
}

// Lists lowercase keys from the most specific to the general. For en_US that is en_us, en-us,
// en-us, en, us, en; a repeated key only repeats a lookup. The order decides which texts win.
QStringList ShareContentShareContent::keysFor(const QString& localeName)
{
    // AppLocale has already replaced deprecated subtags (iw -> he, BU -> MM, ...).
    const AppLocale locale = AppLocale::fromName(localeName);
    const QString l = locale.languageCode().toLower();
    const QString c = locale.countryCode().value_or(QString()).toLower();
    // A script appears only in the joined form: zh, Hant and HK give zh-hant-hk, while the
    // language and region pairs stay zh_hk and zh-hk.
    QStringList parts{locale.languageCode()};
    if (!locale.scriptCode().isEmpty())
        parts << locale.scriptCode();
    if (!c.isEmpty())
        parts << c;
    const QString t = parts.join(QLatin1Char('-')).toLower();
    // The region alone decides, whatever the language: en_CN also tries cn first, then en.
    if (c == QLatin1String("cn"))
        return {QStringLiteral("cn"), QStringLiteral("en")};
    if (t == QLatin1String("zh-tw") || c == QLatin1String("tw"))
        return {QStringLiteral("tw"), QStringLiteral("zh_tw"), QStringLiteral("en")};
    QStringList keys;
    if (!l.isEmpty() && !c.isEmpty())
        keys << l + QLatin1Char('_') + c << l + QLatin1Char('-') + c;
    keys << t << l << c << QStringLiteral("en");
    return keys;
}

std::optional<ShareContentShareContentLanguagesCn> ShareContentShareContent::nameFor(const QString& localeName) const
{
    if (localeName.isEmpty() || !languages || languages->isEmpty())
        return std::nullopt;
    // The first key found wins, even if its title or content is empty; later keys do not fill the
    // gaps.
    for (const QString& key : keysFor(localeName)) {
        const auto it = languages->constFind(key);
        if (it != languages->constEnd())
            return *it;
    }
    return std::nullopt;
}

std::optional<ShareContentShareContentLanguagesCn> ShareContentShareContent::name() const
{
    // Without a request locale there are no texts, not even the English ones.
    const auto locale = currentRequestLocale();
    if (!locale)
        return std::nullopt;
    return nameFor(locale->toString());
}

ShareContentEntity ShareContentEntity::fromJson(const QJsonObject& j)
{
    ShareContentEntity e;
    const QJsonValue list = j.value(QStringLiteral("shareContent"));
    if (!list.isUndefined() && !list.isNull()) {
        if (!list.isArray())
            throw JsonTypeError(QStringLiteral("shareContent: not an array"));
        QList<ShareContentShareContent> out;
        for (const QJsonValue& v : list.toArray()) {
            // One bad element refuses the whole list, so the result never silently lacks a poster.
            if (!v.isObject())
                throw JsonTypeError(QStringLiteral("shareContent: an element is not an object"));
            out.append(ShareContentShareContent::fromJson(v.toObject()));
        }
        e.shareContent = out;
    }
    static const json_record::Fields<ShareContentEntity> fields{json_record::string("inviteCode", &ShareContentEntity::inviteCode)};
    fields.readInto(j, e, &refuseWrongKind);
    return e;
}

QJsonObject ShareContentEntity::toJson() const
{
    QJsonObject o;
    json_record::putRecords(o, "shareContent", shareContent);
    put(o, "inviteCode", inviteCode);
    return o;
}

// QJsonObject keeps its keys sorted by name, so the wanted order has to come from the list. A key
// missing from the list is dropped, so a new field must be added there as well.
OrderedJson invite_json::inOrder(const QJsonObject& written, std::initializer_list<const char*> keys)
{
    OrderedJson out = OrderedJson::object();
    for (const char* key : keys) {
        const auto it = written.constFind(QLatin1String(key));
        if (it != written.constEnd())
            out[key] = toOrderedJson(it.value());
    }
    return out;
}

OrderedJson inviteBannerEntity::toOrderedJson() const
{
    return invite_json::inOrder(toJson(), {"globalKey", "imgPath", "title", "desc", "numStr"});
}

OrderedJson ShareContentShareContentLanguagesCn::toOrderedJson() const
{
    return invite_json::inOrder(toJson(), {"title", "content"});
}

OrderedJson ShareContentShareContent::toOrderedJson() const
{
    // The first pass gives languages its place ahead of imageUrl, but its nested texts still come
    // sorted, content before title. The loop below rebuilds them in their own order and assigns
    // them to the same key.
    OrderedJson out = invite_json::inOrder(toJson(), {"languages", "imageUrl"});
    if (languages) {
        OrderedJson l = OrderedJson::object();
        for (auto it = languages->begin(); it != languages->end(); ++it)
            l[it.key().toStdString()] = it.value().toOrderedJson();
        out["languages"] = std::move(l);
    }
    return out;
}

OrderedJson ShareContentEntity::toOrderedJson() const
{
    OrderedJson out = invite_json::inOrder(toJson(), {"shareContent", "inviteCode"});
    // An unset list adds nothing, while an empty one is written as an empty array.
    if (shareContent) {
        OrderedJson list = OrderedJson::array();
        // Each element is converted again from the record, since the copy made through toJson has
        // lost the nested order.
        for (const auto& c : *shareContent)
            list.push_back(c.toOrderedJson());
        out["shareContent"] = std::move(list);
    }
    return out;
}

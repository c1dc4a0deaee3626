/*
 * Reads and writes the advertisement record, a fixed set of 32 language-and-slot entries. keys()
 * lists the names and entry() pairs each with the member at the same index; fromJson and toJson
 * walk keys() and reach the members through entry(), so the two lists must stay in step. A single
 * entry goes through the langFields table in both directions. A wrong type at either level throws
 * out of fromJson, and no half-filled record is returned.
 */
#include "common/models/visa_splash_ad_data.h"

#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"
#include "platform/core/ordered_json.h"

#include <QHash>
#include <QJsonDocument>

namespace {

// Gives jsonOptionalInt the plain C string key that the rows of the table below are built with.
std::optional<qint64> intAt(const QJsonObject& json, const char* key)
{
    return jsonOptionalInt(json, QLatin1String(key));
}

std::optional<QString> textAt(const QJsonObject& json, const char* key)
{
    return jsonOptionalText(json, QLatin1String(key));
}

using json_record::custom;
using Lang = VisaSplashAdLanguageData;
// One row ties a key to its member and its reader. Reading and writing share the rows, so a new
// field needs its member and one row here.
const json_record::Fields<Lang> langFields{
    custom("id", &Lang::id, &intAt), custom("type", &Lang::type, &intAt), custom("lang", &Lang::lang, &textAt),
    custom("title", &Lang::title, &textAt), custom("content", &Lang::content, &textAt),
    custom("link", &Lang::link, &textAt), custom("url", &Lang::url, &textAt),
    custom("templateCode", &Lang::templateCode, &textAt)};

} // namespace

VisaSplashAdLanguageData VisaSplashAdLanguageData::fromJson(const QJsonObject& json)
{
    return langFields.read(json);
}

OrderedJson VisaSplashAdLanguageData::toJson() const
{
    return langFields.writeOrdered(*this, json_record::Absent::null);
}

QString VisaSplashAdLanguageData::toString() const
{
    return dumpCompactString(toJson());
}

const std::array<QString, 32>& VisaSplashAdData::keys()
{
    // Each position must be that of the same member in entry(). The pt_br pair stands last, out of
    // alphabetical order, in both lists.
    static const std::array<QString, 32> all = {
        QStringLiteral("az_0"), QStringLiteral("az_1"), QStringLiteral("cn_0"), QStringLiteral("cn_1"),
        QStringLiteral("en_0"), QStringLiteral("en_1"), QStringLiteral("es_0"), QStringLiteral("es_1"),
        QStringLiteral("id_0"), QStringLiteral("id_1"), QStringLiteral("ja_0"), QStringLiteral("ja_1"),
        QStringLiteral("kk_0"), QStringLiteral("kk_1"), QStringLiteral("ko_0"), QStringLiteral("ko_1"),
        QStringLiteral("mn_0"), QStringLiteral("mn_1"), QStringLiteral("ms_0"), QStringLiteral("ms_1"),
        QStringLiteral("pt_0"), QStringLiteral("pt_1"), QStringLiteral("ru_0"), QStringLiteral("ru_1"),
        QStringLiteral("th_0"), QStringLiteral("th_1"), QStringLiteral("tw_0"), QStringLiteral("tw_1"),
        QStringLiteral("vi_0"), QStringLiteral("vi_1"), QStringLiteral("pt_br_0"), QStringLiteral("pt_br_1"),
    };
    return all;
}

std::optional<VisaSplashAdLanguageData>* VisaSplashAdData::entry(const QString& key)
{
    // These are addresses inside this object, so a pointer handed out is good only while the
    // object lives.
    std::optional<VisaSplashAdLanguageData>* members[32] = {
        &az_0, &az_1, &cn_0, &cn_1, &en_0, &en_1, &es_0, &es_1, &id_0, &id_1, &ja_0, &ja_1, &kk_0, &kk_1, &ko_0, &ko_1,
        &mn_0, &mn_1, &ms_0, &ms_1, &pt_0, &pt_1, &ru_0, &ru_1, &th_0, &th_1, &tw_0, &tw_1, &vi_0, &vi_1, &pt_br_0, &pt_br_1};
    // "en_1" is found at index 5 and gives &en_1. A null result means an unknown key; a known key
    // without an advertisement gives a pointer to an empty optional.
    for (int i = 0; i < 32; ++i)
        if (keys()[i] == key)
            return members[i];
    return nullptr;
}

const std::optional<VisaSplashAdLanguageData>* VisaSplashAdData::entry(const QString& key) const
{
    // Lets both overloads share one table. The other overload only takes addresses and changes
    // nothing, and the return type makes the result const again.
    return const_cast<VisaSplashAdData*>(this)->entry(key);
}

VisaSplashAdData VisaSplashAdData::fromJson(const QJsonObject& json)
{
    VisaSplashAdData data;
    for (const QString& key : keys()) {
        const QJsonValue v = json.value(key);
        // A missing or null key leaves its entry unset and is no error; only another non-object
        // type throws.
        if (v.isUndefined() || v.isNull())
            continue;
        if (!v.isObject())
            throw JsonTypeError(QStringLiteral("\"%1\" is not an object").arg(key));
        *data.entry(key) = VisaSplashAdLanguageData::fromJson(v.toObject());
    }
    return data;
}

OrderedJson VisaSplashAdData::toJson() const
{
    OrderedJson out = OrderedJson::object();
    for (const QString& key : keys()) {
        // e points to an optional: *e asks whether the entry is set, and the second step reaches
        // the entry itself.
        const auto* e = entry(key);
        out[key.toStdString()] = *e ? (*e)->toJson() : OrderedJson(nullptr);
    }
    return out;
}

QString VisaSplashAdData::languageForTag(const QString& tag)
{
    // The match is exact and case-sensitive, which is why "pt-BR" and "pt-br" are both listed.
    // "zh-TW" gives "tw", while a tag outside the table, such as "en-US", gives the empty text.
    static const QHash<QString, QString> byTag = {
        {QStringLiteral("zh-CN"), QStringLiteral("cn")}, {QStringLiteral("en"), QStringLiteral("en")},
        {QStringLiteral("ko-KR"), QStringLiteral("ko")}, {QStringLiteral("ja-JP"), QStringLiteral("ja")},
        {QStringLiteral("vi-VN"), QStringLiteral("vi")}, {QStringLiteral("az"), QStringLiteral("az")},
        {QStringLiteral("ru"), QStringLiteral("ru")},    {QStringLiteral("kk"), QStringLiteral("kk")},
        {QStringLiteral("ms"), QStringLiteral("ms")},    {QStringLiteral("th"), QStringLiteral("th")},
        {QStringLiteral("id"), QStringLiteral("id")},    {QStringLiteral("zh-TW"), QStringLiteral("tw")},
        {QStringLiteral("pt-BR"), QStringLiteral("pt_br")}, {QStringLiteral("pt-br"), QStringLiteral("pt_br")},
    };
    return byTag.value(tag);
}

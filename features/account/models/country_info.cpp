#include "features/account/models/country_info.h"

#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"

#include <QJsonArray>

namespace {

// A country's figures come as numbers (cut toward zero) or as decimal texts, its texts as texts or
// as whole numbers.
constexpr auto countryInt = &json_record::truncatedIntegerOrTextValue;
constexpr auto countryText = &json_record::textOrIntegerValue;

/// The country's figures and texts; the provider kinds and the index letter are read beside them.
using Country = CountryInfo;
const json_record::Fields<Country> countryFields{
    json_record::custom("id", &Country::id, countryInt), json_record::custom("countryId", &Country::countryId, countryInt),
    json_record::custom("name", &Country::name, countryText), json_record::custom("des", &Country::des, countryText),
    json_record::custom("code", &Country::code, countryText),
    json_record::custom("shortName", &Country::shortName, countryText),
    json_record::custom("nationalFlagIcon", &Country::nationalFlagIcon, countryText),
    json_record::custom("nameEn", &Country::nameEn, countryText),
    json_record::custom("providerCode", &Country::providerCode, countryText),
    json_record::custom("isKyc", &Country::isKyc, countryInt)};

} // namespace

CountryInfo CountryInfo::fromJson(const QJsonObject& json)
{
    CountryInfo c = countryFields.read(json);
    const QJsonValue types = json.value(QStringLiteral("providerIdType"));
    if (types.isArray()) {
        QList<qint64> list;
        for (const QJsonValue& t : types.toArray()) {
            if (const auto n = countryInt(t))
                list.append(*n);
        }
        c.providerIdType = list;
    }
    c.tagIndex = c.nameEn && !c.nameEn->isEmpty() ? c.nameEn->left(1) : QString();
    return c;
}

OrderedJson CountryInfo::toJson() const
{
    OrderedJson o = countryFields.writeOrdered(*this, json_record::Absent::null);
    // The provider kinds stand between the provider code and the KYC flag; the index letter last.
    OrderedJson kinds = nullptr;
    if (providerIdType) {
        kinds = OrderedJson::array();
        for (qint64 t : *providerIdType)
            kinds.push_back(t);
    }
    const OrderedJson isKycValue = o["isKyc"];
    o.erase("isKyc");
    o["providerIdType"] = kinds;
    o["isKyc"] = isKycValue;
    o["tagIndex"] = tagIndex.toStdString();
    return o;
}

QJsonObject CountryInfo::toJsonObject() const
{
    return toQJsonValue(toJson()).toObject();
}

QVariantMap CountryInfo::toVariant() const
{
    return {{QStringLiteral("name"), name.value_or(nameEn.value_or(QString()))},
            {QStringLiteral("code"), code.value_or(QString())},
            {QStringLiteral("flag"), nationalFlagIcon.value_or(QString())},
            {QStringLiteral("tag"), tagIndex},
            {QStringLiteral("countryId"), countryId ? QVariant(*countryId) : QVariant()}};
}

RegisterCountryResp RegisterCountryResp::fromJson(const QJsonObject& json)
{
    RegisterCountryResp r;
    r.ipCountryId = countryInt(json.value(QLatin1String("ipCountryId")));
    r.ipCountryCode = countryText(json.value(QLatin1String("ipCountryCode")));
    r.defaultCountryId = countryInt(json.value(QLatin1String("defaultCountryId")));
    r.countryList = json_record::records<CountryInfo>(json, "countryList");
    return r;
}

OrderedJson RegisterCountryResp::toJson() const
{
    OrderedJson o = OrderedJson::object();
    o["ipCountryId"] = toOrderedJson(valueOrNull(ipCountryId));
    o["ipCountryCode"] = toOrderedJson(valueOrNull(ipCountryCode));
    o["defaultCountryId"] = toOrderedJson(valueOrNull(defaultCountryId));
    if (countryList) {
        OrderedJson list = OrderedJson::array();
        for (const CountryInfo& c : *countryList)
            list.push_back(c.toJson());
        o["countryList"] = list;
    }
    return o;
}

std::optional<CountryInfo> RegisterCountryResp::preselected() const
{
    if (!countryList)
        return std::nullopt;
    for (const CountryInfo& c : *countryList) {
        if (c.countryId == ipCountryId || c.countryId == defaultCountryId)
            return c;
    }
    return std::nullopt;
}

std::optional<CountryInfo> RegisterCountryResp::byCode(const QString& code) const
{
    if (!countryList)
        return std::nullopt;
    for (const CountryInfo& c : *countryList) {
        if (c.code.value_or(QString()) == code)
            return c;
    }
    return std::nullopt;
}

#pragma once
// A country of the sign-up country lists, and the list answer itself.
#include "platform/core/ordered_json.h"

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>
#include <optional>

struct CountryInfo
{
    /// Set by the grouped list on the first country of each letter; not part of the JSON.
    bool isShowSuspension = false;
    std::optional<qint64> id;
    std::optional<qint64> countryId;
    std::optional<QString> name;
    std::optional<QString> des;
    std::optional<QString> code;
    std::optional<QString> shortName;
    std::optional<QString> nationalFlagIcon;
    std::optional<QString> nameEn;
    std::optional<QString> providerCode;
    std::optional<QList<qint64>> providerIdType;
    std::optional<qint64> isKyc;
    QString tagIndex;

    static CountryInfo fromJson(const QJsonObject& json);
    /// The twelve keys in field order, nulls included.
    OrderedJson toJson() const;
    /// The same, as an object (keys sorted), for the models and stores that take one.
    QJsonObject toJsonObject() const;
    /// What QML rows read: name, code, flag.
    QVariantMap toVariant() const;
    bool operator==(const CountryInfo& o) const { return toJson() == o.toJson(); }
};

struct RegisterCountryResp
{
    std::optional<qint64> ipCountryId;
    std::optional<QString> ipCountryCode;
    std::optional<qint64> defaultCountryId;
    std::optional<QList<CountryInfo>> countryList;

    static RegisterCountryResp fromJson(const QJsonObject& json);
    /// The three figures, then "countryList" only when set.
    OrderedJson toJson() const;
    /// The first country whose countryId is the IP country or the default one.
    std::optional<CountryInfo> preselected() const;
    /// The first country of the list with this dialling code.
    std::optional<CountryInfo> byCode(const QString& code) const;
};

Q_DECLARE_METATYPE(CountryInfo)
Q_DECLARE_METATYPE(RegisterCountryResp)

#pragma once
// One way to read a record of the back end: a table of its fields, each a key, the kind of value it
// holds and the member it fills, with a default for a member that is not optional. A field that is
// missing, null or of another kind leaves its default (an optional stays empty); nothing throws.
// Whole numbers are taken only when the value is one exactly and fits 64 bits (exactInt64), so a
// field of 1e300, a fraction or an overflowing number reads as absent, never as a wrapped value.
//
//   static const json_record::Fields<CardCenterItem> fields{
//       json_record::integer("id", &CardCenterItem::id),
//       json_record::number("transactionFee", &CardCenterItem::transactionFee),
//       json_record::string("currency", &CardCenterItem::currency)};
//   CardCenterItem c = fields.read(json);
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1String>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace json_record {

// The kinds, read from one value.
/// A JSON string.
std::optional<QString> stringValue(const QJsonValue& value);
/// A JSON number.
std::optional<double> numberValue(const QJsonValue& value);
/// A JSON number that is exactly a whole number within 64 bits (one sent as an integer keeps all
/// its digits); a string is not a number here.
std::optional<qint64> integerValue(const QJsonValue& value);
/// A JSON bool.
std::optional<bool> flagValue(const QJsonValue& value);

template <class R>
struct Field
{
    QLatin1String key;
    std::function<void(R&, const QJsonValue&)> fill;
};

/// A record's table of fields, built once (keep it static) and read per answer.
template <class R>
class Fields
{
public:
    Fields(std::initializer_list<Field<R>> fields) : _fields(fields) {}

    /// A record with every field of the table read from json; members outside the table keep the
    /// record's own defaults.
    R read(const QJsonObject& json) const
    {
        R record{};
        readInto(json, record);
        return record;
    }
    void readInto(const QJsonObject& json, R& record) const
    {
        for (const Field<R>& f : _fields)
            f.fill(record, json.value(f.key));
    }

private:
    std::vector<Field<R>> _fields;
};

namespace detail {
template <class R, class T>
Field<R> optionalField(const char* key, std::optional<T> R::*member, std::optional<T> (*kind)(const QJsonValue&))
{
    return {QLatin1String(key), [member, kind](R& r, const QJsonValue& v) { r.*member = kind(v); }};
}
template <class R, class T>
Field<R> plainField(const char* key, T R::*member, T fallback, std::optional<T> (*kind)(const QJsonValue&))
{
    return {QLatin1String(key), [member, fallback, kind](R& r, const QJsonValue& v) { r.*member = kind(v).value_or(fallback); }};
}
} // namespace detail

template <class R>
Field<R> string(const char* key, std::optional<QString> R::*member)
{
    return detail::optionalField(key, member, &stringValue);
}
template <class R>
Field<R> string(const char* key, QString R::*member, QString fallback = {})
{
    return detail::plainField(key, member, std::move(fallback), &stringValue);
}
template <class R>
Field<R> number(const char* key, std::optional<double> R::*member)
{
    return detail::optionalField(key, member, &numberValue);
}
template <class R>
Field<R> number(const char* key, double R::*member, double fallback = 0)
{
    return detail::plainField(key, member, fallback, &numberValue);
}
template <class R>
Field<R> integer(const char* key, std::optional<qint64> R::*member)
{
    return detail::optionalField(key, member, &integerValue);
}
template <class R>
Field<R> integer(const char* key, qint64 R::*member, qint64 fallback = 0)
{
    return detail::plainField(key, member, fallback, &integerValue);
}
template <class R>
Field<R> flag(const char* key, std::optional<bool> R::*member)
{
    return detail::optionalField(key, member, &flagValue);
}
template <class R>
Field<R> flag(const char* key, bool R::*member, bool fallback = false)
{
    return detail::plainField(key, member, fallback, &flagValue);
}

} // namespace json_record

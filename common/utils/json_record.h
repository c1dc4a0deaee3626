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
#include <type_traits>
#include <utility>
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
template <class T> struct Kind;
template <> struct Kind<QString> { static constexpr auto read = &stringValue; };
template <> struct Kind<double> { static constexpr auto read = &numberValue; };
template <> struct Kind<qint64> { static constexpr auto read = &integerValue; };
template <> struct Kind<bool> { static constexpr auto read = &flagValue; };

template <class M> struct Stored { using type = M; };
template <class T> struct Stored<std::optional<T>> { using type = T; };

/// A field of the member's own kind: an optional member stays empty on a missing value, a plain one
/// takes the fallback.
template <class R, class T>
Field<R> field(const char* key, std::optional<T> R::*member)
{
    return {QLatin1String(key), [member](R& r, const QJsonValue& v) { r.*member = Kind<T>::read(v); }};
}
template <class R, class T>
Field<R> field(const char* key, T R::*member, T fallback = T{})
{
    return {QLatin1String(key), [member, fallback](R& r, const QJsonValue& v) { r.*member = Kind<T>::read(v).value_or(fallback); }};
}

template <class Want, class M, class R, class... Fallback>
Field<R> named(const char* key, M R::*member, Fallback&&... fallback)
{
    static_assert(std::is_same_v<typename Stored<M>::type, Want>, "the member is of another kind");
    return field(key, member, typename Stored<M>::type(std::forward<Fallback>(fallback))...);
}
} // namespace detail

// One per kind; each takes an optional member, or a plain one with an optional fallback.
template <class M, class R, class... F> Field<R> string(const char* key, M R::*m, F&&... f) { return detail::named<QString>(key, m, std::forward<F>(f)...); }
template <class M, class R, class... F> Field<R> number(const char* key, M R::*m, F&&... f) { return detail::named<double>(key, m, std::forward<F>(f)...); }
template <class M, class R, class... F> Field<R> integer(const char* key, M R::*m, F&&... f) { return detail::named<qint64>(key, m, std::forward<F>(f)...); }
template <class M, class R, class... F> Field<R> flag(const char* key, M R::*m, F&&... f) { return detail::named<bool>(key, m, std::forward<F>(f)...); }

} // namespace json_record

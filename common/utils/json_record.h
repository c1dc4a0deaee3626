#pragma once
// One way to read a record of the back end: a table of its fields, each a key, the kind of value it
// holds and the member it fills, with a default for a member that is not optional. A field that is
// missing, null or of another kind leaves its default (an optional stays empty); nothing throws. A
// reader that refuses a record with a value of another kind passes a WrongKind, which is told of it.
// Whole numbers are taken only when the value is one exactly and fits 64 bits (exactInt64), so a
// field of 1e300, a fraction or an overflowing number reads as absent, never as a wrapped value.
//
//   static const json_record::Fields<CardCenterItem> fields{
//       json_record::integer("id", &CardCenterItem::id),
//       json_record::number("transactionFee", &CardCenterItem::transactionFee),
//       json_record::string("currency", &CardCenterItem::currency)};
//   CardCenterItem c = fields.read(json);
//
// The same table writes the record back (fields.write(c)): an empty optional leaves its key out, or
// goes out as null with fields.write(c, json_record::Absent::null).
//
// A record with a leniency of its own (a text that may come as a number, a reader that throws on its
// first value of another kind) keeps its reader and lists it in the table with custom(): one reading
// a value, or one reading the object by key (record::integerIf and the like).
#include "platform/core/ordered_json.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1String>
#include <QList>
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
/// A whole number sent as a number (integerValue: an integer keeps all 64 bits) or as its text
/// (spaces around it allowed); anything else, a fraction among them, is absent.
std::optional<qint64> integerOrTextValue(const QJsonValue& value);
/// A whole number sent as its text (spaces around it allowed); anything but such a text is absent.
std::optional<qint64> integerTextValue(const QJsonValue& value);
/// A number sent as a number or as its text; anything else, "inf" and "nan" among them, is absent.
std::optional<double> numberOrTextValue(const QJsonValue& value);
/// A number cut toward zero to a whole number (an integer keeps all 64 bits; one past 64 bits,
/// NaN or infinity is absent); anything else, a numeric text among them, is absent.
std::optional<qint64> truncatedIntegerValue(const QJsonValue& value);
/// truncatedIntegerValue, or a whole number sent as its text (spaces around it allowed).
std::optional<qint64> truncatedIntegerOrTextValue(const QJsonValue& value);
/// A text as it is, or a whole number (integerValue) as its digits, for an id sent either way; a
/// fraction, a bool, null, a list or an object is absent.
std::optional<QString> textOrIntegerValue(const QJsonValue& value);
/// Any scalar in its text form by toString (safe_convert.h): 12 as "12", 1.5 as "1.5", true as
/// "true"; null, missing, a list or an object is absent.
std::optional<QString> scalarTextValue(const QJsonValue& value);

/// A JSON array.
std::optional<QJsonArray> listValue(const QJsonValue& value);

/// What read finds under the first of keys where it finds anything, for a field the back end names
/// in more than one way (the newest name first); absent when it finds nothing under any of them.
template <class T>
std::optional<T> firstOf(const QJsonObject& json, std::initializer_list<const char*> keys,
                         std::optional<T> (*read)(const QJsonValue&))
{
    for (const char* key : keys)
        if (std::optional<T> found = read(json.value(QLatin1String(key))))
            return found;
    return std::nullopt;
}

/// A whole number read above narrowed to an int member: absent when it is absent or beyond int.
std::optional<int> intIfFits(std::optional<qint64> whole);

/// What records() does with a list entry that is no object: pass it over, or read it as an empty
/// record, which keeps every other record at the place the back end sent it.
enum class NonObject { passOver, readEmpty };
/// The records of the list under key, each read by T::fromJson; absent when the value is no array.
template <class T>
std::optional<QList<T>> records(const QJsonObject& json, const char* key, NonObject other = NonObject::passOver)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (!v.isArray())
        return std::nullopt;
    QList<T> out;
    for (const QJsonValue& e : v.toArray())
        if (e.isObject() || other == NonObject::readEmpty)
            out.append(T::fromJson(e.toObject()));
    return out;
}
/// The writer's side of records(): the key is left out when the list is absent.
template <class T>
void putRecords(QJsonObject& json, const char* key, const std::optional<QList<T>>& items)
{
    if (!items)
        return;
    QJsonArray list;
    for (const T& t : *items) {
        if constexpr (std::is_same_v<decltype(t.toJson()), OrderedJson>)
            list.append(toQJsonValue(t.toJson()));
        else
            list.append(t.toJson());
    }
    json.insert(QLatin1String(key), list);
}

// Loose kinds, for a back end that sends a figure as a number or a text at will (the rules of
// safe_convert.h): any scalar as its text, a number or a numeric text as a whole number cut toward
// zero and clamped, a flag from a bool, a number or "1"/"true" (any case, spaces around it allowed).
// Missing and null give "", 0, false.
QString looseTextValue(const QJsonValue& value);
qint64 looseIntegerValue(const QJsonValue& value);
bool looseFlagValue(const QJsonValue& value);

template <class R>
struct Field
{
    QLatin1String key;
    /// Fills the member from the value; false when the value is not of the field's kind.
    std::function<bool(R&, const QJsonValue&)> fill;
    /// The kind as a reader's message names it ("a number").
    const char* kind = "";
    /// Puts the member under the key; an empty optional puts nothing.
    std::function<void(const R&, QJsonObject&)> put;
    /// When set, fills the member from the whole record instead (a reader by key); fill is unused.
    std::function<void(R&, const QJsonObject&)> take = {};
};

/// How a written record shows an empty optional.
enum class Absent { leftOut, null };

/// Told of a value that is there (neither missing nor null) but of another kind than its field; it
/// may throw, which ends the read.
using WrongKind = std::function<void(QLatin1String key, const char* kind)>;

/// A record's table of fields, built once (keep it static) and read per answer.
template <class R>
class Fields
{
public:
    Fields(std::initializer_list<Field<R>> fields) : _fields(fields) {}

    /// A record with every field of the table read from json; members outside the table keep the
    /// record's own defaults.
    R read(const QJsonObject& json, const WrongKind& wrongKind = {}) const
    {
        R record{};
        readInto(json, record, wrongKind);
        return record;
    }
    /// The fields in the table's order: a WrongKind that throws stops at the first one refused.
    void readInto(const QJsonObject& json, R& record, const WrongKind& wrongKind = {}) const
    {
        for (const Field<R>& f : _fields) {
            if (f.take) {
                f.take(record, json);
                continue;
            }
            const QJsonValue v = json.value(f.key);
            if (!f.fill(record, v) && wrongKind && !v.isNull() && !v.isUndefined())
                wrongKind(f.key, f.kind);
        }
    }

    /// The record's fields of the table as JSON.
    QJsonObject write(const R& record, Absent absent = Absent::leftOut) const
    {
        QJsonObject json;
        for (const Field<R>& f : _fields) {
            f.put(record, json);
            if (absent == Absent::null && !json.contains(f.key))
                json.insert(f.key, QJsonValue(QJsonValue::Null));
        }
        return json;
    }

    /// As write, with the keys in the table's order.
    OrderedJson writeOrdered(const R& record, Absent absent = Absent::leftOut) const
    {
        OrderedJson out = OrderedJson::object();
        for (const Field<R>& f : _fields) {
            QJsonObject one;
            f.put(record, one);
            const std::string key(f.key.data(), size_t(f.key.size()));
            const QJsonValue v = one.value(f.key);
            // A whole number stays whole (6, not 6.0).
            if (one.contains(f.key))
                out[key] = v.isDouble() ? toOrderedJson(v.toVariant()) : toOrderedJson(v);
            else if (absent == Absent::null)
                out[key] = nullptr;
        }
        return out;
    }

private:
    std::vector<Field<R>> _fields;
};

namespace detail {
template <class T> struct Kind;
template <> struct Kind<QString> { static constexpr auto read = &stringValue; static constexpr const char* name = "a text"; };
template <> struct Kind<double> { static constexpr auto read = &numberValue; static constexpr const char* name = "a number"; };
template <> struct Kind<qint64> { static constexpr auto read = &integerValue; static constexpr const char* name = "an integer"; };
template <> struct Kind<bool> { static constexpr auto read = &flagValue; static constexpr const char* name = "a bool"; };

template <class M> struct Stored { using type = M; };
template <class T> struct Stored<std::optional<T>> { using type = T; };

template <class R, class T>
std::function<void(const R&, QJsonObject&)> plainPut(const char* key, T R::*member)
{
    return [member, key = QLatin1String(key)](const R& r, QJsonObject& o) { o.insert(key, QJsonValue(r.*member)); };
}

/// A field of the member's own kind: an optional member stays empty on a missing value, a plain one
/// takes the fallback.
template <class R, class T>
Field<R> field(const char* key, std::optional<T> R::*member)
{
    return {QLatin1String(key), [member](R& r, const QJsonValue& v) { return (r.*member = Kind<T>::read(v)).has_value(); },
            Kind<T>::name, [member, key = QLatin1String(key)](const R& r, QJsonObject& o) {
                if (r.*member)
                    o.insert(key, QJsonValue(*(r.*member)));
            }};
}
template <class R, class T>
Field<R> field(const char* key, T R::*member, T fallback = T{})
{
    return {QLatin1String(key),
            [member, fallback](R& r, const QJsonValue& v) {
                const std::optional<T> read = Kind<T>::read(v);
                r.*member = read.value_or(fallback);
                return read.has_value();
            },
            Kind<T>::name, plainPut<R>(key, member)};
}

template <class R, class T>
Field<R> loose(const char* key, T R::*member, T (*read)(const QJsonValue&), const char* kind)
{
    return {QLatin1String(key),
            [member, read](R& r, const QJsonValue& v) {
                r.*member = read(v);
                return v.isString() || v.isDouble() || v.isBool();
            },
            kind, plainPut<R>(key, member)};
}

/// A custom field's writer: the one given, else the member's own value (an empty optional puts
/// nothing); a member QJsonValue cannot hold is written only by a writer.
template <class R, class M>
std::function<void(const R&, QJsonObject&)> customPut(const char* key, M R::*member, QJsonValue (*write)(const M&))
{
    const QLatin1String k(key);
    if (write)
        return [member, write, k](const R& r, QJsonObject& o) { o.insert(k, write(r.*member)); };
    if constexpr (requires(const M& m) { m.has_value(); QJsonValue(*m); })
        return [member, k](const R& r, QJsonObject& o) {
            if (r.*member)
                o.insert(k, QJsonValue(*(r.*member)));
        };
    else if constexpr (std::is_constructible_v<QJsonValue, const M&>)
        return [member, k](const R& r, QJsonObject& o) { o.insert(k, QJsonValue(r.*member)); };
    else
        return [](const R&, QJsonObject&) {};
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

/// Loose fields fill a plain member; a value that is no scalar counts as of another kind.
template <class R> Field<R> looseString(const char* key, QString R::*m) { return detail::loose<R>(key, m, &looseTextValue, "a text or a number"); }
template <class R> Field<R> looseInteger(const char* key, qint64 R::*m) { return detail::loose<R>(key, m, &looseIntegerValue, "a whole number"); }
template <class R> Field<R> looseFlag(const char* key, bool R::*m) { return detail::loose<R>(key, m, &looseFlagValue, "a flag"); }

/// A field read by a reader of the record's own from its value; the member takes what it gives. A
/// value of another kind is one that leaves an optional member empty. Written as the member's own
/// value (an empty optional as absent) unless a writer is given.
template <class R, class M>
Field<R> custom(const char* key, M R::*member, std::type_identity_t<M (*)(const QJsonValue&)> read,
                 std::type_identity_t<QJsonValue (*)(const M&)> write = nullptr)
{
    return {QLatin1String(key),
            [member, read](R& r, const QJsonValue& v) {
                r.*member = read(v);
                if constexpr (requires { (r.*member).has_value(); })
                    return (r.*member).has_value();
                else
                    return true;
            },
            "", detail::customPut<R>(key, member, write)};
}
/// A field read by a reader that takes the record and the key (it may throw, which ends the read).
template <class R, class M>
Field<R> custom(const char* key, M R::*member, std::type_identity_t<M (*)(const QJsonObject&, const char*)> read,
                 std::type_identity_t<QJsonValue (*)(const M&)> write = nullptr)
{
    return {QLatin1String(key), [](R&, const QJsonValue&) { return true; }, "", detail::customPut<R>(key, member, write),
            [member, read, key](R& r, const QJsonObject& json) { r.*member = read(json, key); }};
}
/// A plain member read by a reader that may find nothing (numberOrTextValue, record::text): it then
/// takes its type's empty value, so a record without the key reads as one with a zero or empty field.
template <class R, class T>
Field<R> custom(const char* key, T R::*member, std::type_identity_t<std::optional<T> (*)(const QJsonValue&)> read,
                 std::type_identity_t<QJsonValue (*)(const T&)> write = nullptr)
{
    return {QLatin1String(key),
            [member, read](R& r, const QJsonValue& v) {
                r.*member = read(v).value_or(T{});
                return true;
            },
            "", detail::customPut<R>(key, member, write)};
}
template <class R, class T>
Field<R> custom(const char* key, T R::*member,
                 std::type_identity_t<std::optional<T> (*)(const QJsonObject&, const char*)> read,
                 std::type_identity_t<QJsonValue (*)(const T&)> write = nullptr)
{
    return {QLatin1String(key), [](R&, const QJsonValue&) { return true; }, "", detail::customPut<R>(key, member, write),
            [member, read, key](R& r, const QJsonObject& json) { r.*member = read(json, key).value_or(T{}); }};
}

} // namespace json_record

#pragma once
// Field kinds of the AI records and the macros that turn one field table into a record's members,
// reader and writer. A table lists `F(Kind, key)` pairs; the key is both the JSON key and the member:
//
//   #define AI_FIELDS_Foo(F) F(ak::Any, id) F(ak::Text, name) F(ak::ListOf<Bar>, items)
//   struct Foo { AI_RECORD(Foo, AI_FIELDS_Foo) };      // header
//   AI_RECORD_DEFINE(Foo, AI_FIELDS_Foo)                // source
//
// A strict reader throws AiFormatError when a value has another kind than its field; a lenient one
// leaves such a field without value and skips list elements it cannot read. Absent and null keys
// give no value in both. Writers write every field, no value as null: toOrderedJson in the table's
// order (the order the service and the records' text form use), toJson as a Qt object (keys sorted).
#include "common/market/record_readers.h"
#include "platform/core/ordered_json.h"
#include "platform/decimal/decimal.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <cmath>
#include <optional>

/// A successful answer whose content does not fit its record; distinct from "no result".
class AiFormatError : public RecordParseError
{
public:
    using RecordParseError::RecordParseError;
};

enum class AiReadMode { strict, lenient };

/// A value kept exactly as it came: number, text, flag, list or object; null and absent are "none".
class AiAny
{
public:
    AiAny() = default;
    AiAny(QJsonValue v) : _v(v.isNull() ? QJsonValue(QJsonValue::Undefined) : std::move(v)) {}
    AiAny(const char* text) : AiAny(QJsonValue(QString::fromUtf8(text))) {}
    AiAny(const QString& text) : AiAny(QJsonValue(text)) {}
    AiAny(int n) : AiAny(QJsonValue(n)) {}
    AiAny(qint64 n) : AiAny(QJsonValue(n)) {}
    AiAny(double n) : AiAny(QJsonValue(n)) {}
    AiAny(bool b) : AiAny(QJsonValue(b)) {}

    bool has_value() const { return !_v.isUndefined(); }
    explicit operator bool() const { return has_value(); }
    const QJsonValue& json() const { return _v; }
    bool isNumber() const { return _v.isDouble(); }
    bool isText() const { return _v.isString(); }

    /// The plain text form: a text as it is, a number in its shortest form ("1", "0.35"), a flag as
    /// "true"/"false", "" for none, lists and objects.
    QString text() const;
    /// The text form with grouping commas removed, read as a decimal; nothing when not a number.
    std::optional<Decimal> decimal() const;
    /// The number as it came, or the text read as a binary floating-point number; nothing otherwise.
    std::optional<double> real() const;
    /// A whole number (a number or a numeric text); nothing otherwise.
    std::optional<qint64> integer() const;
    /// Equal to the number n (a text "1" is not the number 1).
    bool isNumber(double n) const { return _v.isDouble() && _v.toDouble() == n; }

    friend bool operator==(const AiAny& a, const AiAny& b) { return a._v == b._v; }

private:
    QJsonValue _v{QJsonValue::Undefined};
};

namespace ai_num {
/// The shortest decimal text that reads back as value ("127.74999999999999" for 0.35 × 365).
QString shortestText(double value);
/// shortestText read back as a decimal; zero for NaN and infinities.
Decimal shortest(double value);
/// A text read as a decimal after removing grouping commas; nothing when not a number.
std::optional<Decimal> parseLoose(const QString& text);
} // namespace ai_num

namespace ai_kind {

/// Reports a value of the wrong kind: throws in strict mode; the caller leaves the field empty.
void wrongKind(AiReadMode mode, const char* key, const char* expected);
bool isNone(const QJsonValue& v);
/// Whether a kind reads v: false for a missing or null value, and for one of the wrong kind after
/// reporting it.
inline bool readable(const QJsonValue& v, AiReadMode mode, const char* key, bool rightKind, const char* expected)
{
    if (isNone(v))
        return false;
    if (!rightKind)
        wrongKind(mode, key, expected);
    return rightKind;
}

/// A list read element by element: take adds to out what it reads of one element, or reports it.
template<class T, class Take>
std::optional<QList<T>> readList(const QJsonValue& v, AiReadMode mode, const char* key, const char* expected, Take take)
{
    if (!readable(v, mode, key, v.isArray(), expected))
        return std::nullopt;
    QList<T> out;
    const QJsonArray a = v.toArray();
    out.reserve(a.size());
    for (const QJsonValue& e : a)
        take(e, out);
    return out;
}

/// A list as a JSON array, each element as put writes it; no list writes null.
template<class T, class Put>
QJsonValue writeList(const std::optional<QList<T>>& t, Put put)
{
    if (!t)
        return QJsonValue();
    QJsonArray a;
    for (const T& e : *t)
        a.append(put(e));
    return a;
}

/// A kind kept as an optional value of a JSON type, written back as that value or null.
template<class T>
struct Optional
{
    using type = std::optional<T>;
    static QJsonValue write(const type& t) { return t ? QJsonValue(*t) : QJsonValue(); }
};

struct Any
{
    using type = AiAny;
    static type read(const QJsonValue& v, AiReadMode, const char*) { return AiAny(v); }
    static QJsonValue write(const type& t) { return t.has_value() ? t.json() : QJsonValue(); }
};

/// A JSON number kept as it came, so its text form is the number's own.
struct NumberAny
{
    using type = AiAny;
    static type read(const QJsonValue& v, AiReadMode mode, const char* key)
    {
        return readable(v, mode, key, v.isDouble(), "a number") ? AiAny(v) : AiAny();
    }
    static QJsonValue write(const type& t) { return t.has_value() ? t.json() : QJsonValue(); }
};

struct Text : Optional<QString>
{
    static type read(const QJsonValue& v, AiReadMode mode, const char* key);
};

struct Flag : Optional<bool>
{
    static type read(const QJsonValue& v, AiReadMode mode, const char* key);
};

/// A JSON number converted to an integer, truncated toward zero.
struct Integer : Optional<qint64>
{
    static type read(const QJsonValue& v, AiReadMode mode, const char* key);
};

/// A JSON number as binary floating point.
struct Real : Optional<double>
{
    static type read(const QJsonValue& v, AiReadMode mode, const char* key);
};

/// A list whose every element is a number.
struct RealList
{
    using type = std::optional<QList<double>>;
    static type read(const QJsonValue& v, AiReadMode mode, const char* key);
    static QJsonValue write(const type& t);
};

/// A list whose every element is a number, each truncated to an integer.
struct IntegerList
{
    using type = std::optional<QList<qint64>>;
    static type read(const QJsonValue& v, AiReadMode mode, const char* key)
    {
        return readList<qint64>(v, mode, key, "a list of numbers", [mode, key](const QJsonValue& e, QList<qint64>& out) {
            if (const std::optional<qint64> n = Integer::read(e, mode, key))
                out.append(*n);
            else if (isNone(e))
                wrongKind(mode, key, "a list of numbers");
        });
    }
    static QJsonValue write(const type& t)
    {
        return writeList(t, [](qint64 n) { return QJsonValue(n); });
    }
};

/// A JSON list kept as it came, its elements not read.
struct RawList : Optional<QJsonArray>
{
    static type read(const QJsonValue& v, AiReadMode mode, const char* key)
    {
        if (!readable(v, mode, key, v.isArray(), "a list"))
            return std::nullopt;
        return v.toArray();
    }
};

/// A JSON object kept as it is (further details of a record).
struct Object : Optional<QJsonObject>
{
    static type read(const QJsonValue& v, AiReadMode mode, const char* key);
};

/// Lenient by nature: any scalar as its text form; lists and objects give no value.
struct TextForm : Optional<QString>
{
    static type read(const QJsonValue& v, AiReadMode, const char*);
};

/// Lenient by nature: a number or a numeric text as an integer; anything else gives no value.
struct LenientInteger : Optional<qint64>
{
    static type read(const QJsonValue& v, AiReadMode, const char*);
};

template<class R>
struct ListOf
{
    using type = std::optional<QList<R>>;
    static type read(const QJsonValue& v, AiReadMode mode, const char* key)
    {
        return readList<R>(v, mode, key, "a list", [mode, key](const QJsonValue& e, QList<R>& out) {
            if (e.isObject())
                out.append(R::fromJson(e.toObject(), mode));
            else
                wrongKind(mode, key, "a list of objects");
        });
    }
    static QJsonValue write(const type& t)
    {
        return writeList(t, [](const R& r) { return QJsonValue(r.toJson()); });
    }
};

template<class R>
struct Nested
{
    using type = std::optional<R>;
    static type read(const QJsonValue& v, AiReadMode mode, const char* key)
    {
        if (!readable(v, mode, key, v.isObject(), "an object"))
            return std::nullopt;
        return R::fromJson(v.toObject(), mode);
    }
    static QJsonValue write(const type& t) { return t ? QJsonValue(t->toJson()) : QJsonValue(); }
};

/// A nested record read only when the value is an object; anything else gives no value.
template<class R>
struct LenientNested
{
    using type = std::optional<R>;
    static type read(const QJsonValue& v, AiReadMode, const char*)
    {
        if (!v.isObject())
            return std::nullopt;
        return R::fromJson(v.toObject(), AiReadMode::lenient);
    }
    static QJsonValue write(const type& t) { return t ? QJsonValue(t->toJson()) : QJsonValue(); }
};

/// An object kept only when the value is one.
struct LenientObject : Optional<QJsonObject>
{
    static type read(const QJsonValue& v, AiReadMode, const char*)
    {
        return v.isObject() ? std::optional<QJsonObject>(v.toObject()) : std::nullopt;
    }
};

/// The key must be present with a value of kind K.
template<class K>
struct Required
{
    using type = typename K::type;
    static type read(const QJsonValue& v, AiReadMode mode, const char* key)
    {
        if (isNone(v))
            wrongKind(mode, key, "a value (required)");
        return K::read(v, mode, key);
    }
    static QJsonValue write(const type& t) { return K::write(t); }
};

/// Set by the client only: an answer may leave it out or send null, nothing else.
template<class K>
struct ClientOnly
{
    using type = typename K::type;
    static type read(const QJsonValue& v, AiReadMode mode, const char* key)
    {
        if (!isNone(v))
            wrongKind(mode, key, "nothing (a client-side field)");
        return type{};
    }
    static QJsonValue write(const type& t) { return K::write(t); }
};

/// Read but never written.
template<class K>
struct ReadOnly
{
    using type = typename K::type;
    static type read(const QJsonValue& v, AiReadMode mode, const char* key) { return K::read(v, mode, key); }
    static constexpr bool skipWrite = true;
};

/// A nested record in its own key order (a hand-written record without one: its Qt object).
template<class R>
OrderedJson orderedRecord(const R& r)
{
    if constexpr (requires { r.toOrderedJson(); })
        return r.toOrderedJson();
    else
        return ::toOrderedJson(r.toJson());
}

/// A kind's value in the table's key order: nested records keep their own order.
template<class K>
struct OrderedWrite
{
    template<class T>
    static OrderedJson write(const T& t) { return ::toOrderedJson(K::write(t)); }
};
template<class R>
struct OrderedWrite<ListOf<R>>
{
    static OrderedJson write(const typename ListOf<R>::type& t)
    {
        if (!t)
            return OrderedJson();
        OrderedJson a = OrderedJson::array();
        for (const R& r : *t)
            a.push_back(orderedRecord(r));
        return a;
    }
};
template<class R>
struct OrderedWrite<Nested<R>>
{
    static OrderedJson write(const std::optional<R>& t) { return t ? orderedRecord(*t) : OrderedJson(); }
};
template<class R>
struct OrderedWrite<LenientNested<R>>
{
    static OrderedJson write(const std::optional<R>& t) { return t ? orderedRecord(*t) : OrderedJson(); }
};
template<class K>
struct OrderedWrite<Required<K>> : OrderedWrite<K>
{};
template<class K>
struct OrderedWrite<ClientOnly<K>> : OrderedWrite<K>
{};

template<class K, class = void>
struct Writes : std::true_type
{};
template<class K>
struct Writes<K, std::void_t<decltype(K::skipWrite)>> : std::false_type
{};

template<class K, class T>
void writeField(QJsonObject& o, const char* key, const T& value)
{
    if constexpr (Writes<K>::value)
        o.insert(QLatin1String(key), K::write(value));
}

template<class K, class T>
void writeOrderedField(OrderedJson& o, const char* key, const T& value)
{
    if constexpr (Writes<K>::value)
        o[key] = OrderedWrite<K>::write(value);
}

} // namespace ai_kind

namespace ak = ai_kind;

#define AI_FIELD_DECLARE(K, name) typename K::type name{};
#define AI_FIELD_READ(K, name) r.name = K::read(j.value(QLatin1String(#name)), mode, #name);
#define AI_FIELD_WRITE(K, name) ::ai_kind::writeField<K>(o, #name, name);
#define AI_FIELD_WRITE_ORDERED(K, name) ::ai_kind::writeOrderedField<K>(o, #name, name);

/// Members, reader, writer and equality of a record from its field table.
#define AI_RECORD(Name, FIELDS)                                                                                   \
    FIELDS(AI_FIELD_DECLARE)                                                                                      \
    static Name fromJson(const QJsonObject& json, AiReadMode mode = AiReadMode::strict);                          \
    QJsonObject toJson() const;                                                                                   \
    OrderedJson toOrderedJson() const;                                                                            \
    friend bool operator==(const Name&, const Name&) = default;

#define AI_RECORD_DEFINE(Name, FIELDS)                                                                            \
    Name Name::fromJson(const QJsonObject& j, AiReadMode mode)                                                    \
    {                                                                                                             \
        Name r;                                                                                                   \
        FIELDS(AI_FIELD_READ)                                                                                     \
        return r;                                                                                                 \
    }                                                                                                             \
    QJsonObject Name::toJson() const                                                                              \
    {                                                                                                             \
        QJsonObject o;                                                                                            \
        FIELDS(AI_FIELD_WRITE)                                                                                    \
        return o;                                                                                                 \
    }                                                                                                             \
    OrderedJson Name::toOrderedJson() const                                                                       \
    {                                                                                                             \
        OrderedJson o = OrderedJson::object();                                                                    \
        FIELDS(AI_FIELD_WRITE_ORDERED)                                                                            \
        return o;                                                                                                 \
    }

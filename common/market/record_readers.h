#pragma once
// Field readers shared by the trade records. Two styles, as each record reads: strict readers throw
// RecordParseError when a present value has the wrong type; "If" readers leave the field absent.
// A missing or null key is absent in both.
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <type_traits>
#include <stdexcept>
#include <string>

/// A payload of the wrong shape; the frame or response carrying it is dropped.
class RecordParseError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

namespace record {
/// A field written back: null when absent, an integer as a JSON number.
template<class T>
QJsonValue orNull(const std::optional<T>& v)
{
    if (!v)
        return QJsonValue(QJsonValue::Null);
    if constexpr (std::is_same_v<T, qint64>)
        return QJsonValue(double(*v));
    else
        return QJsonValue(*v);
}
std::optional<QString> text(const QJsonObject& json, const char* key);   ///< throws when present and not text
std::optional<qint64> integer(const QJsonObject& json, const char* key); ///< throws when present and not integer
std::optional<bool> boolean(const QJsonObject& json, const char* key);   ///< throws when present and not a boolean
std::optional<double> number(const QJsonObject& json, const char* key);   ///< throws when present and not a number
/// A strict reader above whose refusal is the record's own error, made from the same message
/// ("not a text: key"); a function of (json, key), so a table's custom() takes it as it is:
/// &record::strictAs<KycReadError, &record::text>.
template <class Error, auto read>
auto strictAs(const QJsonObject& json, const char* key) -> decltype(read(json, key))
{
    try {
        return read(json, key);
    } catch (const RecordParseError& e) {
        throw Error(e.what());
    }
}
std::optional<QString> textIf(const QJsonObject& json, const char* key);   ///< absent when another type
std::optional<qint64> integerIf(const QJsonObject& json, const char* key); ///< absent when another type
std::optional<bool> boolIf(const QJsonObject& json, const char* key);      ///< absent when another type

/// A list of whole numbers; absent unless the key holds a list. Any other element throws error.
std::optional<QList<qint64>> integerList(const QJsonObject& json, const char* key, const std::string& error);
/// A list of texts; absent unless the key holds a list. Any other element throws error.
std::optional<QStringList> textList(const QJsonObject& json, const char* key, const std::string& error);
/// A list of any scalars, each in its text form (json_record::scalarTextValue: 2 as "2", true as
/// "true"); absent when missing or null, throws when present and not a list. A null, list or object
/// element has no text and is passed over.
std::optional<QStringList> scalarTextList(const QJsonObject& json, const char* key);

/// A list of records read by reader; absent unless the key holds a list with at least one element.
/// An element that is not an object throws error.
template<class T, class Reader>
std::optional<QList<T>> objectList(const QJsonObject& json, const char* key, const std::string& error, Reader reader)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (!v.isArray() || v.toArray().isEmpty())
        return std::nullopt;
    QList<T> out;
    for (const QJsonValue& e : v.toArray()) {
        if (!e.isObject())
            throw RecordParseError(error);
        out.append(reader(e.toObject()));
    }
    return out;
}
} // namespace record

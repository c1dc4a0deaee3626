/*
 * Converts between Qt's JSON and variant types and OrderedJson, writes compact text, and parses
 * text under a nesting limit. The toOrderedJson() overloads call one another: the elements of a
 * container go back through the overload for their type, and a variant type without a case of its
 * own goes by way of QJsonValue. Each parse function has jsonDepthWithin() run first, directly or
 * through another parse function, so text nested too deeply is refused before a parser sees it.
 * Failures come back as values: nothing, undefined or discarded.
 */
#include "platform/core/ordered_json.h"

#include <QDate>
#include <QDateTime>
#include <QJsonDocument>
#include <QStringList>
#include <QUrl>
#include <cmath>

namespace {
// JSON has no NaN or infinity, so these become null. A finite value stays a floating-point number
// even when it is whole: 3.0 is written as "3.0".
OrderedJson number(double d)
{
    if (!std::isfinite(d))
        return nullptr;
    return d;
}

std::string utf8(const QString& s)
{
    const QByteArray b = s.toUtf8();
    // The length is passed along so that a NUL character inside the text doesn't cut it short.
    return std::string(b.constData(), size_t(b.size()));
}

// The elements of a list as an array, in order.
template <class List>
OrderedJson arrayOf(const List& list)
{
    // Made an array before the loop, so an empty list gives [] and not null.
    OrderedJson out = OrderedJson::array();
    for (const typename List::value_type& v : list)
        out.push_back(toOrderedJson(v));
    return out;
}

// The entries of a keyed container as an object, in the container's own order.
template <class Map>
OrderedJson objectOf(const Map& map)
{
    // Made an object before the loop, so an empty map gives {} and not null.
    OrderedJson out = OrderedJson::object();
    for (auto it = map.begin(); it != map.end(); ++it)
        out[utf8(it.key())] = toOrderedJson(it.value());
    return out;
}
} // namespace

OrderedJson toOrderedJson(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    // OrderedJson has no undefined value, so the difference from null is lost here.
    case QJsonValue::Undefined:
        return nullptr;
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double: {
        // Qt keeps integers apart from doubles internally; keep "1" from turning into "1.0".
        const QVariant v = value.toVariant();
        if (v.typeId() == QMetaType::LongLong)
            return v.toLongLong();
        return number(value.toDouble());
    }
    case QJsonValue::String:
        return utf8(value.toString());
    case QJsonValue::Array:
        return toOrderedJson(value.toArray());
    case QJsonValue::Object:
        return toOrderedJson(value.toObject());
    }
    return nullptr;
}

OrderedJson toOrderedJson(const QJsonObject& object)
{
    return objectOf(object);
}

OrderedJson toOrderedJson(const QJsonArray& array)
{
    return arrayOf(array);
}

OrderedJson toOrderedJson(const QVariant& value)
{
    if (!value.isValid())
        return nullptr;
    // Checked ahead of the switch because a type registered at run time has no constant id that a
    // case label could name. The value is handed on as it is, with its key order.
    if (value.metaType() == QMetaType::fromType<OrderedJson>())
        return value.value<OrderedJson>();
    switch (value.typeId()) {
    case QMetaType::Nullptr:
        return nullptr;
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        // Kept unsigned, as values above 9223372036854775807 would turn negative in a signed
        // 64-bit integer.
        return value.toULongLong();
    case QMetaType::Float:
    case QMetaType::Double:
        return number(value.toDouble());
    case QMetaType::QString:
        return utf8(value.toString());
    // The bytes are taken as text without a check that they are UTF-8; dumpCompact() replaces the
    // sequences that are not.
    case QMetaType::QByteArray: {
        const QByteArray b = value.toByteArray();
        return std::string(b.constData(), size_t(b.size()));
    }
    case QMetaType::QStringList: {
        // Strings are converted directly here, as the elements are QString and need no detour
        // through a variant.
        OrderedJson out = OrderedJson::array();
        for (const QString& s : value.toStringList())
            out.push_back(utf8(s));
        return out;
    }
    case QMetaType::QVariantList:
        return arrayOf(value.toList());
    case QMetaType::QVariantMap:
        return objectOf(value.toMap());
    // A hash has no fixed key order, so the order of the members may differ from one run to the
    // next.
    case QMetaType::QVariantHash:
        return objectOf(value.toHash());
    case QMetaType::QJsonValue:
        return toOrderedJson(value.toJsonValue());
    case QMetaType::QJsonObject:
        return toOrderedJson(value.toJsonObject());
    case QMetaType::QJsonArray:
        return toOrderedJson(value.toJsonArray());
    case QMetaType::QJsonDocument: {
        const QJsonDocument doc = value.toJsonDocument();
        if (doc.isObject())
            return toOrderedJson(doc.object());
        if (doc.isArray())
            return toOrderedJson(doc.array());
        // A null document is neither object nor array.
        return nullptr;
    }
    case QMetaType::QDateTime:
        return utf8(value.toDateTime().toString(Qt::ISODateWithMs));
    case QMetaType::QDate:
        return utf8(value.toDate().toString(Qt::ISODate));
    case QMetaType::QUrl:
        return utf8(value.toUrl().toString());
    default:
        break;
    }
    // Anything else Qt knows how to express in JSON (enums, other sequences...).
    return toOrderedJson(QJsonValue::fromVariant(value));
}

QJsonValue toQJsonValue(const OrderedJson& value)
{
    switch (value.type()) {
    case OrderedJson::value_t::null:
    case OrderedJson::value_t::discarded:
        return QJsonValue::Null;
    case OrderedJson::value_t::boolean:
        return value.get<bool>();
    case OrderedJson::value_t::number_integer:
        return qint64(value.get<std::int64_t>());
    case OrderedJson::value_t::number_unsigned: {
        const auto u = value.get<std::uint64_t>();
        // Qt's JSON holds integers as signed 64-bit. Larger values become doubles and lose their
        // low digits: 18446744073709551615 turns into 18446744073709551616.
        if (u <= quint64(std::numeric_limits<qint64>::max()))
            return qint64(u);
        return double(u);
    }
    case OrderedJson::value_t::number_float:
        return value.get<double>();
    case OrderedJson::value_t::string: {
        const auto& s = value.get_ref<const std::string&>();
        return QString::fromUtf8(s.data(), qsizetype(s.size()));
    }
    case OrderedJson::value_t::array: {
        QJsonArray out;
        for (const auto& v : value)
            out.append(toQJsonValue(v));
        return out;
    }
    case OrderedJson::value_t::object: {
        // QJsonObject sorts its keys, so the order kept by OrderedJson ends here: {"b":1,"a":2}
        // comes back with "a" first.
        QJsonObject out;
        for (auto it = value.begin(); it != value.end(); ++it)
            out.insert(QString::fromStdString(it.key()), toQJsonValue(it.value()));
        return out;
    }
    case OrderedJson::value_t::binary:
        return QJsonValue::Null;
    }
    return QJsonValue::Null;
}

QByteArray dumpCompact(const OrderedJson& value)
{
    const std::string s = value.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
    return QByteArray(s.data(), qsizetype(s.size()));
}

QString dumpCompactString(const OrderedJson& value)
{
    return QString::fromUtf8(dumpCompact(value));
}

// Counts open brackets without checking that they pair up, which is left to the parser. With a
// limit of 2, "[[1]]" reaches depth 2 and passes, while "[[[" fails at its third bracket.
bool jsonDepthWithin(const QByteArray& text, int limit)
{
    int depth = 0;
    JsonStringTracker strings;
    // Going byte by byte is enough for UTF-8: the bytes of a multi-byte character are all above
    // 127 and can't look like a bracket or quote.
    for (const char c : text) {
        // Brackets inside a string open nothing. The tracker keeps state from one character to the
        // next, so it has to be given each one, in order.
        if (!strings.outside(c))
            continue;
        switch (c) {
        case '[':
        case '{':
            if (++depth > limit)
                return false;
            break;
        case ']':
        case '}':
            --depth;
            break;
        default:
            break;
        }
    }
    return true;
}

QJsonDocument parseJsonDocument(const QByteArray& text, QJsonParseError* error)
{
    if (!jsonDepthWithin(text)) {
        // Filled in as the Qt parser would do, so callers check a single error. The offset is 0
        // because the depth check doesn't report where it stopped.
        if (error) {
            error->error = QJsonParseError::DeepNesting;
            error->offset = 0;
        }
        return {};
    }
    return QJsonDocument::fromJson(text, error);
}

std::optional<QJsonObject> parseJsonObject(const QByteArray& text)
{
    QJsonParseError error{};
    const QJsonDocument doc = parseJsonDocument(text, &error);
    // Valid JSON with another top level, such as "[1]", is refused as well.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

OrderedJson parseOrderedJson(const QByteArray& text, QString* error)
{
    if (!jsonDepthWithin(text)) {
        if (error)
            *error = QStringLiteral("JSON nested deeper than %1 levels").arg(kMaxJsonDepth);
        // Discarded marks a failure and can't be mistaken for null, which is the proper result of
        // parsing "null".
        return OrderedJson(OrderedJson::value_t::discarded);
    }
    try {
        // The parser throws on bad syntax; the handler below turns that into the same discarded
        // value as too deep nesting.
        return OrderedJson::parse(text.constBegin(), text.constEnd());
    } catch (const OrderedJson::exception& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return OrderedJson(OrderedJson::value_t::discarded);
    }
}

QJsonValue parseJsonValue(const QByteArray& text, QString* error)
{
    const OrderedJson j = parseOrderedJson(text, error);
    // Has to come before the conversion, which maps discarded to null. This way a failure gives
    // Undefined and the text "null" gives Null.
    if (j.is_discarded())
        return QJsonValue(QJsonValue::Undefined);
    return toQJsonValue(j);
}

#pragma once
// Bridges between Qt's JSON/variant types and nlohmann's order-keeping JSON, for texts whose
// key order is part of the format (socket frames, stored texts, signed payloads).
//
// QJsonObject and QVariantMap sort their keys, so order survives only where the source keeps it:
// lists, and ordered_json values that callers built themselves (also when carried in a QVariant).
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <nlohmann/json.hpp>
#include <optional>

using OrderedJson = nlohmann::ordered_json;
Q_DECLARE_METATYPE(nlohmann::ordered_json)

OrderedJson toOrderedJson(const QJsonValue& value);
OrderedJson toOrderedJson(const QJsonObject& object);
OrderedJson toOrderedJson(const QJsonArray& array);
/// Lists keep their order; a QVariant holding an OrderedJson is taken as it is. Byte arrays are
/// read as UTF-8 text; a NaN or infinite number becomes null.
OrderedJson toOrderedJson(const QVariant& value);

/// The reverse; object keys end up sorted, as QJsonObject keeps them.
QJsonValue toQJsonValue(const OrderedJson& value);

/// Compact UTF-8 text (no spaces). Invalid UTF-8 inside strings is replaced, never thrown.
QByteArray dumpCompact(const OrderedJson& value);
QString dumpCompactString(const OrderedJson& value);

/// Deepest nesting of lists and objects accepted from outside input (frames, envelopes, stored
/// texts). Deeper text is refused before any parser or converter recurses into it.
inline constexpr int kMaxJsonDepth = 256;

/// Follows JSON string literals one character at a time, so a one-pass scanner can tell structure from
/// text: brackets, commas and the quotes themselves inside or around a string are not structure.
class JsonStringTracker
{
public:
    /// Takes the next character; true when it stands outside every string and is not a quote.
    bool outside(char c)
    {
        if (_inString) {
            if (_escaped)
                _escaped = false;
            else if (c == '\\')
                _escaped = true;
            else if (c == '"')
                _inString = false;
            return false;
        }
        if (c == '"') {
            _inString = true;
            return false;
        }
        return true;
    }

private:
    bool _inString = false;
    bool _escaped = false;
};

/// True when text nests lists and objects at most `limit` deep. One pass, no recursion; brackets
/// inside strings do not count. Says nothing else about whether text is valid JSON.
bool jsonDepthWithin(const QByteArray& text, int limit = kMaxJsonDepth);

/// QJsonDocument::fromJson behind the depth bound. Deeper text gives an empty document and a
/// QJsonParseError::DeepNesting error.
QJsonDocument parseJsonDocument(const QByteArray& text, QJsonParseError* error = nullptr);
/// A JSON object text (a stored value, a push extension, a page's arguments) read behind the depth
/// bound; nothing for an empty, malformed or too deep text, or one that holds no object.
std::optional<QJsonObject> parseJsonObject(const QByteArray& text);

/// Parses any JSON text (also a bare scalar) within the depth bound. On failure: a discarded value (is_discarded())
/// and, when asked, the reason in error.
OrderedJson parseOrderedJson(const QByteArray& text, QString* error = nullptr);
/// Same, as a QJsonValue; QJsonValue::Undefined on failure.
QJsonValue parseJsonValue(const QByteArray& text, QString* error = nullptr);

#pragma once
// The simdjson side of the frame reader, for the sources that read frames straight into records.
// Only .cpp files include it, so the library stays out of every other compile.
#ifndef SIMDJSON_THREADS_ENABLED
#define SIMDJSON_THREADS_ENABLED 1 // as Debian's library is built; it changes the parser's layout
#endif
#include <simdjson.h>

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <memory>
#include <optional>
#include <string_view>

namespace json_frame {

namespace od = simdjson::ondemand;

/// Bytes with the zeroed tail simdjson reads past the end into.
class Padded
{
public:
    explicit Padded(std::string_view text)
    {
        _bytes.reserve(qsizetype(text.size() + simdjson::SIMDJSON_PADDING));
        _bytes.append(text.data(), qsizetype(text.size()));
        _bytes.append(qsizetype(simdjson::SIMDJSON_PADDING), '\0');
        _size = text.size();
    }
    explicit Padded(const QByteArray& text) : Padded(std::string_view(text.constData(), std::size_t(text.size()))) {}
    simdjson::padded_string_view view() const
    {
        return simdjson::padded_string_view(_bytes.constData(), _size, std::size_t(_bytes.size()));
    }
    const QByteArray& bytes() const { return _bytes; }
    std::size_t size() const { return _size; }

private:
    QByteArray _bytes;
    std::size_t _size = 0;
};

/// The thread's parser; a reader that starts while another is still reading gets one of its own,
/// so a listener that reads a frame inside another frame's delivery cannot spoil the outer one.
class ParserLease
{
public:
    ParserLease();
    ~ParserLease();
    ParserLease(const ParserLease&) = delete;
    ParserLease& operator=(const ParserLease&) = delete;
    od::parser& operator*() { return *_parser; }
    od::parser* operator->() { return _parser; }

private:
    od::parser* _parser;
    std::unique_ptr<od::parser> _own;
};

inline QString toQString(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

/// Any value as a QJsonValue, depth levels below the limit at most. False (with error) on
/// malformed or too deep input.
bool readValue(od::value value, QJsonValue& out, int depth, QString* error);

/// The text of a string value; nothing for other types. Errors other than a wrong type throw.
std::optional<std::string_view> stringOf(od::value value);

/// The text of a string value straight from the input when it holds no escape (nearly every
/// socket figure), without the parser's copy; nothing when it has one or is no string.
inline std::optional<std::string_view> plainText(od::value& value)
{
    const std::string_view token = value.raw_json_token();
    if (token.empty() || token.front() != '"')
        return std::nullopt;
    // Before any backslash the first quote closes the string (the parser checked it has one).
    for (std::size_t i = 1; i < token.size(); ++i) {
        if (token[i] == '"')
            return token.substr(1, i - 1);
        if (token[i] == '\\')
            break;
    }
    return std::nullopt;
}

/// A field's key as unescaped_key() gives it, straight from the input when it holds no escape.
inline simdjson::error_code keyOf(od::field& field, std::string_view& out)
{
    const char* raw = field.key().raw();
    for (const char* p = raw; *p != '\\'; ++p) {
        if (*p == '"') {
            out = std::string_view(raw, std::size_t(p - raw));
            return simdjson::SUCCESS;
        }
    }
    return field.unescaped_key().get(out);
}

/// True when nothing but white space follows what was read of doc.
inline bool atEnd(od::document& doc)
{
    return doc.current_location().error() == simdjson::OUT_OF_BOUNDS;
}

/// The message of a simdjson error, as a reader's exception carries it.
[[noreturn]] void throwError(simdjson::error_code code, const char* what);

} // namespace json_frame

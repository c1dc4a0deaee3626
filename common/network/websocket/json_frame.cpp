/*
 * Turns the bytes of a socket message into Qt JSON or into a routed frame, walking them with
 * simdjson's forward-only parser. readObject pads the bytes, then readFields and readValue call
 * each other down the nesting to build a QJsonObject. Frame::read walks just the top level, notes
 * where "data" lies and leaves the full reading to object(), which later runs over the same
 * buffer. Text that does not open as an object goes to Qt's parser, which tells other JSON from
 * malformed text. Parsers are borrowed through ParserLease for as long as a reading lasts.
 */
#include "common/network/websocket/json_frame.h"

#include "common/network/websocket/json_frame_simd.h"
#include "platform/core/ordered_json.h"

#include <QJsonArray>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace json_frame {

namespace {

// Kept for the life of the thread so that its buffers are reused from frame to frame. Starting a
// new document on it invalidates the values and views of the previous one.
thread_local od::parser t_parser;
// Set while a lease holds t_parser; being thread-local, it needs no lock.
thread_local bool t_busy = false;

QString message(simdjson::error_code code)
{
    return QString::fromUtf8(simdjson::error_message(code));
}

// The result is false in either case, so a caller can report and leave in one statement; a null
// error just drops the reason.
bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

// JSON's number grammar: no leading zeros, no bare signs or points, which strtod would take.
bool isJsonNumber(std::string_view t)
{
    std::size_t i = 0;
    // Takes a run of digits and tells whether there was at least one, which is what refuses "1."
    // and "1e+".
    auto digits = [&] {
        const std::size_t from = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i;
        return i > from;
    };
    if (i < t.size() && t[i] == '-')
        ++i;
    // A leading zero ends the whole part at once: "030" stops at index 1 and fails the length
    // check at the end, while "0.5" goes on to its fraction.
    if (i < t.size() && t[i] == '0')
        ++i;
    else if (!digits())
        return false;
    if (i < t.size() && t[i] == '.') {
        ++i;
        if (!digits())
            return false;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        if (!digits())
            return false;
    }
    return i == t.size();
}

// Numbers the on-demand parser refuses but Qt reads as doubles: whole numbers beyond 64 bits,
// exponents past its range that still give a finite value (0e400).
bool numberFromToken(od::value& value, double& out)
{
    std::string_view token = value.raw_json_token();
    // The token may run on past the number into white space, so it is cut at the first delimiter;
    // the copy also gives strtod the terminating zero it needs.
    const std::string text(token.substr(0, token.find_first_of(" \t\r\n,]}")));
    char* end = nullptr;
    // Overflow comes back as infinity and is refused by isfinite, so 1e400 fails while 0e400 gives
    // 0. The grammar check is needed as well, since strtod would take "0x10" whole.
    const double d = std::strtod(text.c_str(), &end);
    if (!isJsonNumber(text) || end != text.c_str() + text.size() || !std::isfinite(d))
        return false;
    out = d;
    return true;
}

bool readFields(od::object object, QJsonObject& out, int depth, QString* error)
{
    // The first error ends the walk with the members read so far still in out, so callers discard
    // it on false.
    for (auto member : object) {
        od::field field;
        if (auto e = std::move(member).get(field))
            return fail(error, message(e));
        std::string_view key;
        if (auto e = field.unescaped_key().get(key))
            return fail(error, message(e));
        // The key's text lives in the parser's buffer only until the value is read.
        const QString name = toQString(key);
        QJsonValue child;
        // The depth goes up by one per level: readPadded starts at 1, so a member of the outermost
        // object is read at depth 2.
        if (!readValue(field.value(), child, depth + 1, error))
            return false;
        out.insert(name, child); // a repeated key keeps its last value, as Qt's reader does
    }
    return true;
}

// The verdict on text the on-demand parser did not take as an object, as Qt's reader gives it:
// quiet for other JSON values, a reason for text that is not JSON or nests too deep. Text Qt takes
// as an object but simdjson refuses (invalid UTF-8 inside a string) is malformed too.
bool qtVerdict(const QByteArray& bytes, QString* error, simdjson::error_code simdError)
{
    // A second full parse, paid only for text that failed to open as an object. The function
    // returns true for malformed text and false for valid JSON of another type, in which case
    // error stays untouched.
    QJsonParseError parseError;
    const QJsonDocument doc = parseJsonDocument(bytes, &parseError);
    if (parseError.error == QJsonParseError::NoError) {
        if (!doc.isObject())
            return false;
        // Here the two parsers disagree, so simdjson's own reason is given; a zero code carries no
        // useful message and gets a fixed text instead.
        if (error)
            *error = simdError ? message(simdError) : QStringLiteral("unreadable frame");
        return true;
    }
    if (parseError.error == QJsonParseError::DeepNesting) {
        if (error)
            *error = parseError.errorString();
        return true;
    }
    // The document parser takes only objects and arrays; a bare number or text is valid JSON.
    QString reason;
    if (!parseJsonValue(bytes, &reason).isUndefined())
        return false;
    if (error)
        *error = reason.isEmpty() ? parseError.errorString() : reason;
    return true;
}

// size is the length of the text and capacity that of the whole buffer; simdjson wants at least
// SIMDJSON_PADDING bytes between the two. The returned object holds copies, so the buffer may go
// once this returns.
std::optional<QJsonObject> readPadded(const char* data, std::size_t size, std::size_t capacity, QString* error,
                                      Verdict* verdict)
{
    auto malformed = [&](const QString& why) -> std::optional<QJsonObject> {
        if (verdict)
            *verdict = Verdict::malformed;
        fail(error, why);
        return std::nullopt;
    };
    // Declared before doc, so the parser is given back only after the document that uses it is
    // gone, on every way out.
    ParserLease parser;
    od::document doc;
    od::json_type type;
    simdjson::error_code status = parser->iterate(data, size, capacity).get(doc);
    if (!status)
        status = doc.type().get(type);
    // type is set only when status is zero; testing status first keeps an unset type from being
    // read.
    if (status || type != od::json_type::object) {
        QString reason;
        // Wraps the bytes without copying them, and with size rather than capacity, so that Qt's
        // parser does not meet the padding zeros.
        if (qtVerdict(QByteArray::fromRawData(data, qsizetype(size)), &reason, status))
            return malformed(reason);
        if (verdict)
            *verdict = Verdict::notAnObject;
        return std::nullopt;
    }
    od::object object;
    if (auto e = doc.get_object().get(object))
        return malformed(message(e));
    QJsonObject out;
    QString reason;
    if (!readFields(object, out, 1, &reason))
        return malformed(reason);
    // The walk ends at the closing brace of the first object, so {"a":1}{"b":2} gets this far and
    // is refused here.
    if (!atEnd(doc))
        return malformed(QStringLiteral("garbage at the end of the frame"));
    if (verdict)
        *verdict = Verdict::object;
    return out;
}

} // namespace

// A lease has to end on the thread that made it, as the flag it sets and clears is that thread's
// own.
ParserLease::ParserLease()
{
    if (!t_busy) {
        t_busy = true;
        _parser = &t_parser;
    } else {
        _own = std::make_unique<od::parser>();
        _parser = _own.get();
    }
}

// An empty _own means this lease held t_parser. A nested lease leaves the flag set, because the
// outer one is still reading; clearing it would hand t_parser to the next lease in the middle of a
// document.
ParserLease::~ParserLease()
{
    if (!_own)
        t_busy = false;
}

void throwError(simdjson::error_code code, const char* what)
{
    throw std::runtime_error(std::string(what) + ": " + simdjson::error_message(code));
}

// The view points into the parser's buffer, so it must be copied before the parser starts another
// document.
std::optional<std::string_view> stringOf(od::value value)
{
    std::string_view s;
    const auto e = value.get_string().get(s);
    if (!e)
        return s;
    if (e == simdjson::INCORRECT_TYPE)
        return std::nullopt;
    throwError(e, "malformed text");
}

// The type is judged by the value's first character, so each case still checks the error of its
// getter. out is written only on success.
bool readValue(od::value value, QJsonValue& out, int depth, QString* error)
{
    // Checked before anything is read, which bounds the recursion and with it the stack; scalars
    // count as a level too.
    if (depth > kMaxJsonDepth)
        return fail(error, QStringLiteral("the frame nests deeper than %1 levels").arg(kMaxJsonDepth));
    od::json_type type;
    if (auto e = value.type().get(type))
        return fail(error, message(e));
    switch (type) {
    case od::json_type::object: {
        od::object object;
        if (auto e = value.get_object().get(object))
            return fail(error, message(e));
        QJsonObject o;
        if (!readFields(object, o, depth, error))
            return false;
        out = o;
        return true;
    }
    case od::json_type::array: {
        od::array array;
        if (auto e = value.get_array().get(array))
            return fail(error, message(e));
        QJsonArray a;
        for (auto element : array) {
            od::value v;
            if (auto e = std::move(element).get(v))
                return fail(error, message(e));
            QJsonValue child;
            if (!readValue(v, child, depth + 1, error))
                return false;
            a.append(child);
        }
        out = a;
        return true;
    }
    case od::json_type::string: {
        std::string_view s;
        if (auto e = value.get_string().get(s))
            return fail(error, message(e));
        out = toQString(s);
        return true;
    }
    case od::json_type::number: {
        od::number n;
        // Signed comes first: 9223372036854775807 stays an integer, while 9223372036854775808 fits
        // just the unsigned type and becomes a double. 18446744073709551616 fits neither, makes
        // get_number fail and goes to the reading from text below.
        if (!value.get_number().get(n)) {
            // As Qt reads numbers: whole numbers that fit 64 bits stay integers.
            if (n.is_int64())
                out = QJsonValue(qint64(n.get_int64()));
            else if (n.is_uint64())
                out = QJsonValue(double(n.get_uint64()));
            else
                out = QJsonValue(n.get_double());
            return true;
        }
        double d = 0;
        if (!numberFromToken(value, d))
            return fail(error, QStringLiteral("illegal number"));
        out = QJsonValue(d);
        return true;
    }
    case od::json_type::boolean: {
        bool b = false;
        if (auto e = value.get_bool().get(b))
            return fail(error, message(e));
        out = b;
        return true;
    }
    case od::json_type::null: {
        bool isNull = false;
        // A token like "nulx" is typed as null by its first letter; an error and a plain false
        // both refuse it.
        if (value.is_null().get(isNull) || !isNull)
            return fail(error, QStringLiteral("illegal value"));
        out = QJsonValue(QJsonValue::Null);
        return true;
    }
    }
    return fail(error, QStringLiteral("illegal value"));
}

std::optional<QJsonObject> readObject(const QByteArray& bytes, QString* error, Verdict* verdict)
{
    const Padded padded(bytes);
    return readPadded(padded.bytes().constData(), padded.size(), std::size_t(padded.bytes().size()), error, verdict);
}

std::optional<Frame> Frame::read(const QByteArray& bytes, QString* error)
{
    Frame frame;
    frame._size = std::size_t(bytes.size());
    frame._bytes.reserve(bytes.size() + qsizetype(simdjson::SIMDJSON_PADDING));
    frame._bytes.append(bytes);
    frame._bytes.append(qsizetype(simdjson::SIMDJSON_PADDING), '\0');
    // Taken after the last append, because an append may move the buffer. The place of "data" is
    // stored as an offset from it, so it still holds when the frame is moved or copied.
    const char* base = frame._bytes.constData();

    // The verdict is ignored: both outcomes give no frame, and error is filled just for malformed
    // text.
    auto notAFrame = [&](simdjson::error_code e) -> std::optional<Frame> {
        qtVerdict(bytes, error, e);
        return std::nullopt;
    };
    auto malformed = [&](simdjson::error_code e) -> std::optional<Frame> {
        if (error)
            *error = message(e);
        return std::nullopt;
    };
    ParserLease parser;
    od::document doc;
    od::json_type type;
    simdjson::error_code status = parser->iterate(base, frame._size, std::size_t(frame._bytes.size())).get(doc);
    if (!status)
        status = doc.type().get(type);
    if (status || type != od::json_type::object)
        return notAFrame(status);
    od::object object;
    if (auto e = doc.get_object().get(object))
        return malformed(e);
    // Members with other names are stepped over without being decoded, so an error inside them may
    // surface only when object() reads everything.
    for (auto member : object) {
        od::field field;
        if (auto e = std::move(member).get(field))
            return malformed(e);
        std::string_view key;
        if (auto e = field.unescaped_key().get(key))
            return malformed(e);
        od::value value = field.value();
        if (key == "event" || key == "listenKey") {
            // A repeated key overwrites the slot, even with nothing: {"event":"a","event":5}
            // leaves the event absent.
            std::optional<QString>& slot = key == "event" ? frame._event : frame._listenKey;
            std::string_view s;
            const auto e = value.get_string().get(s);
            if (e && e != simdjson::INCORRECT_TYPE)
                return malformed(e);
            slot = e ? std::nullopt : std::optional<QString>(toQString(s));
        } else if (key == "code") {
            double d = 0;
            auto e = value.get_double().get(d);
            // Numbers the parser refuses get a second try from their text: 0e400 is stored as 0,
            // while 1e400 makes the whole frame malformed. A string such as "499" is a wrong type
            // and leaves the code absent.
            if (e && e != simdjson::INCORRECT_TYPE) {
                od::json_type codeType;
                if (value.type().get(codeType) || codeType != od::json_type::number || !numberFromToken(value, d))
                    return malformed(e);
                e = simdjson::SUCCESS;
            }
            frame._code = e ? std::nullopt : std::optional<double>(d);
        } else if (key == "data") {
            od::json_type dataType;
            if (auto e = value.type().get(dataType))
                return malformed(e);
            std::string_view raw;
            simdjson::error_code e = simdjson::SUCCESS;
            // raw_json steps to the matching bracket without decoding what lies between, so
            // whoever reads the text still has to expect broken content.
            if (dataType == od::json_type::object) {
                od::object o;
                e = value.get_object().get(o);
                if (!e)
                    e = o.raw_json().get(raw);
            } else if (dataType == od::json_type::array) {
                od::array a;
                e = value.get_array().get(a);
                if (!e)
                    e = a.raw_json().get(raw);
            } else {
                raw = value.raw_json_token();
            }
            if (e)
                return malformed(e);
            // The raw text runs up to the next token; white space after the value is not its own.
            while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\n' || raw.back() == '\r' || raw.back() == '\t'))
                raw.remove_suffix(1);
            // The raw text is a view into frame._bytes, not a copy, which makes this difference a
            // valid offset.
            frame._dataBegin = std::size_t(raw.data() - base);
            frame._dataSize = raw.size();
        }
    }
    if (!atEnd(doc))
        return malformed(simdjson::TRAILING_CONTENT);
    return frame;
}

const QJsonObject& Frame::object() const
{
    // The first call parses and fills the cache without a lock, so threads sharing a frame need
    // their own guard. A failure is not cached: a later call parses again and throws again.
    if (!_object) {
        QString error;
        auto object = readPadded(_bytes.constData(), _size, std::size_t(_bytes.size()), &error, nullptr);
        if (!object)
            throw std::runtime_error(error.toStdString());
        _object = std::move(*object);
    }
    return *_object;
}

} // namespace json_frame

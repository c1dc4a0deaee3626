#pragma once
// Socket frames read with simdjson's on-demand parser: one reader for both socket users (the core
// channel and the trade sockets).
//
// Frames that arrive many times a second (tickers, order-book updates) are read straight from the
// bytes into their records; everything else is read into a QJsonObject with the numbers as Qt's own
// reader gives them (whole numbers that fit 64 bits as integers, others as doubles), so the record
// readers that take a QJsonObject stay as they are. Decimal figures are taken from their text,
// never through a double.
#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>
#include <string_view>

namespace json_frame {

/// How a text fared as a frame.
enum class Verdict { object, notAnObject, malformed };

/// The whole text as a JSON object. Nothing for other JSON values (verdict notAnObject: the caller
/// decides whether that is worth a word) or for text that is not JSON or nests deeper than
/// kMaxJsonDepth (verdict malformed, error says why).
std::optional<QJsonObject> readObject(const QByteArray& bytes, QString* error = nullptr, Verdict* verdict = nullptr);

/// A frame as the core channel routes it: the members routing needs ("event", "listenKey", "code")
/// read in one pass, "data" kept as its raw text for the listener that reads it, and the whole
/// object built only when a listener asks for it.
class Frame
{
public:
    /// Nothing when bytes is not a JSON object; error says why when it is not JSON at all.
    static std::optional<Frame> read(const QByteArray& bytes, QString* error = nullptr);

    const std::optional<QString>& event() const { return _event; }
    const std::optional<QString>& listenKey() const { return _listenKey; }
    /// "code" when it is a number.
    const std::optional<double>& code() const { return _code; }
    /// The raw JSON text of "data"; empty when the frame has none.
    std::string_view dataText() const { return std::string_view(_bytes.constData() + _dataBegin, _dataSize); }
    /// How many bytes after dataText() the buffer holds (the padding included), for the reader.
    std::size_t dataCapacity() const { return std::size_t(_bytes.size()) - _dataBegin; }
    /// The whole frame as an object, built once; throws std::runtime_error when a part that routing
    /// skipped turns out not to be JSON.
    const QJsonObject& object() const;

private:
    QByteArray _bytes; ///< the text followed by zeroed padding
    std::size_t _size = 0;
    std::size_t _dataBegin = 0;
    std::size_t _dataSize = 0;
    std::optional<QString> _event;
    std::optional<QString> _listenKey;
    std::optional<double> _code;
    mutable std::optional<QJsonObject> _object;
};

} // namespace json_frame

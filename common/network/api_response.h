#pragma once
// The response envelope of every REST answer: {code, msg, msgInfo, data, ts}.
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>
#include <stdexcept>
#include <variant>

/// A value of the envelope has a type the decoder cannot take ("msg" or "ts"); the client treats
/// it as the generic failure.
class ApiFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// A server message key with its arguments and a template the client does not use.
struct MsgInfo
{
    std::optional<QString> template_;
    /// An array or an object.
    std::optional<QJsonValue> args;
    std::optional<QString> code;

    /// Takes "template" and "code" only when they are text, "args" only when it is an array or object.
    static MsgInfo fromJson(const QJsonObject& json);
    /// Only the fields present.
    QJsonObject toJson() const;
    /// "MsgInfo{template: ..., args: ..., code: ...}"
    QString toString() const;

    bool operator==(const MsgInfo&) const = default;
};

struct ApiResponse
{
    /// 0 is success; anything else, or none, a failure.
    std::optional<qint64> code;
    std::optional<QString> msg;
    /// Absent, a bare array (arguments for the key in msg), or a MsgInfo record.
    std::variant<std::monostate, QJsonArray, MsgInfo> msgInfo;
    /// The payload, any JSON value; Undefined when the envelope has none.
    QJsonValue data = QJsonValue(QJsonValue::Undefined);
    std::optional<qint64> ts;

    /// Decodes an envelope; an absent map gives an envelope with every field absent.
    /// Throws ApiFormatError when "msg" is not text or null, or "ts" not an integer or null.
    static ApiResponse fromJson(const std::optional<QJsonObject>& json);
    /// Decodes a response body: empty means absent; anything but a JSON object throws ApiFormatError.
    static ApiResponse fromBody(const QByteArray& body);
    QJsonObject toJson() const;

    bool isSuccess() const { return code == 0; }
    const MsgInfo* msgInfoRecord() const { return std::get_if<MsgInfo>(&msgInfo); }
    const QJsonArray* msgInfoArray() const { return std::get_if<QJsonArray>(&msgInfo); }

    /// The localised error text the envelope names: nothing for code 0 or when no key is named;
    /// else the key's text in the current language (the key itself when unknown) with "{0}",
    /// "{1}", ... replaced by the arguments in order.
    std::optional<QString> errorMsg() const;
};

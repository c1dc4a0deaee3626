#pragma once
// The localised error text of a refused response, from the envelope {code, msg, msgInfo, ...}.
#include <QJsonObject>
#include <QString>
#include <optional>

/// Nothing for code 0 and when the envelope names no message key. The key is the msgInfo record's
/// `code` (or the envelope's `msg` when msgInfo is a bare list), looked up with itself as default
/// and no argument list; then the first "{0}" takes the first argument, the first "{1}" the second,
/// and so on. A record whose `args` is a map yields a non-empty `msg` instead. A key whose message
/// takes arguments has no such text here, and yields nothing.
std::optional<QString> localizedErrorMessage(const QJsonObject& envelope);

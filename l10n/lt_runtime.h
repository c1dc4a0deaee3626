#pragma once
// What the generated accessors call, and the lookups by a key held in a variable (QML, links).
#include <QString>
#include <QVariantList>

namespace LtRuntime {

/// A getter: the key's text, English as the last fallback.
QString text(int keyIndex);
/// A method: the key's message with the arguments in place.
QString message(int keyIndex, const QVariantList& args);

/// As the key's accessor would answer; a key with no accessor is looked up with its English text
/// as default, and a key the app does not know comes back unchanged.
QString textByKey(const QString& key);
/// The key's message with the arguments; a wrong number of arguments gives the English template
/// instead of failing.
QString messageByKey(const QString& key, const QVariantList& args);

// Generated.
/// Arguments a fixed-value accessor passes itself (invalid where the caller supplies one).
QVariantList fixedArguments(int keyIndex);

} // namespace LtRuntime

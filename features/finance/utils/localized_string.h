#pragma once
// Keyed texts of the earn screens, which carry their own default text beside the key.
#include <QJsonObject>
#include <QString>
#include <QVariantList>
#include <optional>

namespace LocalizedString {

/// The key's text, or `defaultText` when no catalogue has one. An empty key gives the default
/// without a lookup. When the default stands and values are given, its {name} marks take the
/// values in order.
QString local(const QString& defaultText, const QString& key,
              const std::optional<QVariantList>& values = std::nullopt);

} // namespace LocalizedString

/// The earn error text of a response: the text of "ERROR_MSG_<code>", else the response's msg.
QString financeErrorMsg(const QJsonObject& envelope);

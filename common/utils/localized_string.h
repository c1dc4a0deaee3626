#pragma once
// Keyed texts that carry their own default text beside the key, and the amount and time texts
// shown with them (the earn screens and the card screens share them).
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

/// The coin's spot scale, ignoring case: its token precision (8 when unknown), or with
/// usePricePrecision the USDT pair's price precision (2 when unknown; USDT itself keeps its token precision).
int spotScale(const QString& coin, bool usePricePrecision);
/// The amount cut toward zero at `scale` places and padded to it; "0.00" for zero or a text that is
/// no number, and 2 grouped places without a coin.
QString formatAtScale(const QString& amount, const QString& coin, int scale, bool useSeparator = true);
/// Rounded up (away from zero) at exactly `scale` places, no grouping.
QString scaleCeilFormat(const QString& amount, int scale);
/// "2024-05-01T08:00:00Z" in device-local time with the pattern; any other text unchanged.
QString toLocalTime(const QString& text, const QString& format = QStringLiteral("yyyy/MM/dd HH:mm"));

} // namespace LocalizedString

/// The error text of an earn or card response: the text of "ERROR_MSG_<code>", else the response's msg.
QString financeErrorMsg(const QJsonObject& envelope);


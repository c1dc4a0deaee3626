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

struct ScaleOptions
{
    bool useSpot = false;
    bool usePricePrecision = false;
    bool useSeparator = true;
};

/// The amount cut toward zero at the coin's scale and padded to it; "0.00" for zero or a text that
/// is no number. Without useSpot the scale is the coin's earn precision (2 when unlisted); with it,
/// the token precision (8 when unknown), or the USDT pair's price precision (2 when unknown).
QString scaleFormat(const QString& amount, const QString& coin, const ScaleOptions& options = {});
/// Rounded up (away from zero) at exactly `scale` places, no grouping.
QString scaleCeilFormat(const QString& amount, int scale);
/// "2024-05-01T08:00:00Z" in device-local time with the pattern; any other text unchanged.
QString toLocalTime(const QString& text, const QString& format = QStringLiteral("yyyy/MM/dd HH:mm"));
/// The fiat text of a USDT amount in the selected currency.
QString fiat(const QString& usdtAmount);

} // namespace LocalizedString

/// The earn error text of a response: the text of "ERROR_MSG_<code>", else the response's msg.
QString financeErrorMsg(const QJsonObject& envelope);

struct ApiResponse;
/// The same for a decoded envelope.
QString financeErrorMsg(const ApiResponse& envelope);

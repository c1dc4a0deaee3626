#pragma once
// Values of the user's trade-screen settings, with the forms they are stored in.
#include <QString>
#include <optional>

/// Which way the rise and fall colours go.
enum class KlineColorType { redUpGreenDown, greenUpRedDown };

/// The stored text: the member's name.
QString klineColorTypeKey(KlineColorType type);
/// The member whose text equals key; nothing for any other text.
std::optional<KlineColorType> klineColorTypeFromKey(const QString& key);

/// Where the order panel sits on a trade page.
enum class OrderLayoutType { left, right };

/// The stored integer code.
int orderLayoutTypeCode(OrderLayoutType type);
namespace OrderLayoutTypeEx {
/// The member whose code equals code; right for any other value.
OrderLayoutType fromInt(qint64 code);
/// left for the text "left" exactly, right for any other text.
OrderLayoutType fromString(const QString& text);
} // namespace OrderLayoutTypeEx
/// "left" / "right".
QString orderLayoutTypeName(OrderLayoutType type);

#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace StringExt {

/// Fills %1$s with the first argument, %2$s with the second, ...; placeholders without an argument stay.
QString format(const QString& text, const QStringList& args);
/// The text's characters (grapheme clusters) joined by zero-width spaces, so a line may break anywhere.
QString fixAutoLines(const QString& text);
/// A decimal text as a percentage without the sign: × 100, two decimals rounded, "," grouping
/// (0.1234 -> "12.34"). Throws std::invalid_argument when the text is not a decimal number.
QString getPercentValue(const QString& text);

} // namespace StringExt

namespace StringNullExtension {

/// The text, or "--" when it is absent or empty.
QString ifNullOrEmpty(const QString& text);
/// The text, or "--" when it is absent; a present empty text stays empty.
QString ifNull(const std::optional<QString>& text);
/// A plain QString is never absent here: ifNullOrEmpty() is the one for it.
QString ifNull(const QString& text) = delete;

} // namespace StringNullExtension

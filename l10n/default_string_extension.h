#pragma once
// Texts that may be absent: a null QString stands for an absent text.
#include <QString>
#include <QStringList>

namespace DefaultStringExtension {

/// Fills %1$s with the first argument, then %2$s with the second, and so on (a filled-in argument
/// that itself holds a later placeholder is filled too). Absent text gives "".
QString format(const QString& text, const QStringList& args);
/// text, or fallback when it is absent or empty.
QString ifNullOrEmpty(const QString& text, const QString& fallback);

} // namespace DefaultStringExtension

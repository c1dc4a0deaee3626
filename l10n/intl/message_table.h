#pragma once
// The message source compiled into the app (generated from l10n/catalogue/): every message key
// in UTF-16 code-unit order with its English text, and, for a message that takes arguments, its
// template split into literal pieces and argument slots and the names of its placeholders.
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <span>
#include <string_view>

namespace MessageTable {

/// One piece of a message function's template: a literal, or the argument at `argument`.
struct Segment
{
    std::u16string_view literal;
    int argument; // < 0 for a literal piece
};

int count();
QStringView key(int index);
/// Index of the key, or -1 when the source has no such key (keys compare case-sensitively).
int indexOf(QStringView key);
/// The English text; for a message function, its template as written.
QStringView englishText(int index);
/// Template pieces of a message function; empty for a fixed text.
std::span<const Segment> segments(int index);
/// Placeholder names in argument order; empty for a fixed text.
std::span<const std::u16string_view> placeholderNames(int index);
int argumentCount(int index);
/// False for the few newer keys that the language-only catalogues never received.
bool inLanguageOnlyCatalogues(int index);

inline QString rawString(QStringView s)
{
    // The tables live in read-only data for the life of the library: no copy needed.
    return QString::fromRawData(s.data(), s.size());
}

} // namespace MessageTable

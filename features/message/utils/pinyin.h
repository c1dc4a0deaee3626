#pragma once
// Chinese to pinyin without tone marks (traditional characters through their simplified forms),
// other characters unchanged; the index letter of a name ("A" to "Z", else "#").
#include <QString>

namespace pinyin {

QString romanise(const QString& text);
/// The upper-cased first character of the romanised name when it is A to Z, else "#".
QString tagLetter(const QString& name);

} // namespace pinyin

#include "l10n/lt_text.h"

namespace {

// Han, kana and the full-width forms: text in these scripts puts no blank between words.
bool unspaced(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x4DBF) || (u >= 0x4E00 && u <= 0x9FFF)
        || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF);
}

} // namespace

QString ltWords(const QStringList& parts)
{
    QString out;
    for (const QString& part : parts) {
        if (part.isEmpty())
            continue;
        if (!out.isEmpty()) {
            const QChar last = out.back();
            const QChar first = part.front();
            if (!last.isSpace() && !first.isSpace() && !unspaced(last) && !unspaced(first))
                out += u' ';
        }
        out += part;
    }
    return out;
}

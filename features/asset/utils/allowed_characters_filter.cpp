/*
 * Cleans field text instead of refusing it: validate strips the disallowed characters in place,
 * moves the cursor to match and accepts whatever is left. The class arrives through setAllow,
 * which builds the expression once for later passes.
 */
#include "features/asset/utils/allowed_characters_filter.h"

AllowedCharactersFilter::AllowedCharactersFilter(QObject* parent) : QValidator(parent)
{
}

void AllowedCharactersFilter::setAllow(const QString& allow)
{
    if (allow == _allow)
        return;
    _allow = allow;
    _re = allow.isEmpty() ? QRegularExpression() : QRegularExpression(QStringLiteral("^%1$").arg(allow));
    Q_EMIT allowChanged();
    Q_EMIT changed();
}

QString AllowedCharactersFilter::filtered(const QString& text, const QRegularExpression& allowed, int* pos)
{
    if (allowed.pattern().isEmpty() || !allowed.isValid())
        return text;
    QString kept;
    kept.reserve(text.size());
    int removedBefore = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (allowed.match(QStringView(text).mid(i, 1)).hasMatch())
            kept.append(text.at(i));
        else if (pos && i < *pos)
            ++removedBefore;
    }
    // With "12 34-5" and the cursor at 5, only the space was removed before it, so the cursor
    // moves to 4.
    if (pos)
        *pos = std::max(0, *pos - removedBefore);
    return kept;
}

QValidator::State AllowedCharactersFilter::validate(QString& input, int& pos) const
{
    input = filtered(input, _re, &pos);
    return Acceptable;
}

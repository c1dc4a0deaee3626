/*
 * Turns stored JSON into translations and renders them. TranslationBundle::fromJson sorts texts by
 * locale and key, and TranslationText::fromJson cuts each into literal and placeholder pieces
 * once, so rendering only joins pieces. find picks the text; render picks a plural form if there
 * is one and fills it in, giving a whole text or nothing.
 */
#include "platform/vendors/translations/translation_bundle.h"

#include "platform/core/text_runs.h"

#include <QJsonArray>
#include <QRegularExpression>

TranslationText::Pieces TranslationText::parse(const QString& text)
{
    // A name starts with a letter and holds letters, digits and underscores. In "{{amount}}" the
    // inner pair matches and the outer braces stay as literal text.
    static const QRegularExpression placeholder(QStringLiteral("\\{([A-Za-z][A-Za-z0-9_]*)\\}"));
    Pieces pieces;
    for (const TextRun& run : splitAtMatches(text, placeholder, 1))
        pieces.push_back({run.text, run.matched});
    return pieces;
}

std::optional<TranslationText> TranslationText::fromJson(const QJsonValue& value)
{
    TranslationText t;
    if (value.isString()) {
        t._pieces = parse(value.toString());
        return t;
    }
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    t._pluralArgument = o.value(QStringLiteral("plural")).toString();
    // An empty plural argument is how render recognises a plain text, so a plural object has to
    // name one.
    if (t._pluralArgument.isEmpty())
        return std::nullopt;
    for (const char* form : {"zero", "one", "two", "few", "many", "other"}) {
        // A form that is absent or not a string is left out; render then treats it as not
        // translated.
        const QJsonValue v = o.value(QLatin1String(form));
        if (v.isString())
            t._forms.insert(QString::fromLatin1(form), parse(v.toString()));
    }
    return t;
}

std::optional<QString> TranslationText::renderPieces(const Pieces& pieces, const QVariantHash& values)
{
    if (pieces.empty())
        return std::nullopt;
    QString out;
    for (const auto& p : pieces) {
        if (!p.placeholder) {
            out += p.text;
            continue;
        }
        const auto it = values.constFind(p.text);
        // An invalid QVariant counts as a missing value. One gap drops the whole text, so a
        // half-filled sentence is never returned.
        if (it == values.constEnd() || !it->isValid())
            return std::nullopt;
        out += it->toString();
    }
    return out;
}

std::optional<QString> TranslationText::render(const QVariantHash& values) const
{
    if (_pluralArgument.isEmpty())
        return renderPieces(_pieces, values);

    const QVariant count = values.value(_pluralArgument);
    // Tests the stored type rather than trying a conversion, so the string "3" is refused although
    // it would convert. A missing argument yields an invalid QVariant and ends in the default
    // branch too.
    switch (count.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::Short: case QMetaType::UShort:
        break;
    default:
        return std::nullopt;
    }
    const double n = count.toDouble();
    // Exact small counts pick their own form where the translation has one; the rest is "other".
    QString form = QStringLiteral("other");
    // With only "one" and "other" stored, a count of 0 stays on "other" and gives "0 items", while
    // 1 gives "1 item".
    if (n == 0 && _forms.contains(QStringLiteral("zero")))
        form = QStringLiteral("zero");
    else if (n == 1 && _forms.contains(QStringLiteral("one")))
        form = QStringLiteral("one");
    else if (n == 2 && _forms.contains(QStringLiteral("two")))
        form = QStringLiteral("two");
    const auto it = _forms.constFind(form);
    // No other form is tried when "other" is needed but absent.
    if (it == _forms.constEnd())
        return std::nullopt;
    return renderPieces(*it, values);
}

std::optional<TranslationBundle> TranslationBundle::fromJson(const QJsonObject& doc)
{
    const QJsonValue translations = doc.value(QStringLiteral("translations"));
    if (!doc.value(QStringLiteral("projectId")).isString() || !translations.isObject())
        return std::nullopt;
    TranslationBundle b;
    b._projectId = doc.value(QStringLiteral("projectId")).toString();
    b._appVersion = doc.value(QStringLiteral("appVersion")).toString();
    const QJsonObject locales = translations.toObject();
    for (auto l = locales.begin(); l != locales.end(); ++l) {
        if (!l->isObject())
            continue;
        QHash<QString, TranslationText> texts;
        const QJsonObject keys = l->toObject();
        for (auto k = keys.begin(); k != keys.end(); ++k) {
            // A value that cannot be parsed costs only its own key; the rest of the locale is
            // kept.
            if (auto t = TranslationText::fromJson(*k))
                texts.insert(k.key(), std::move(*t));
        }
        // Names are stored with underscores and find converts its argument the same way, so
        // "pt-BR" and "pt_BR" meet at one entry.
        b._locales.insert(QString(l.key()).replace(u'-', u'_'), std::move(texts));
    }
    return b;
}

const TranslationText* TranslationBundle::find(const QString& locale, const QString& key) const
{
    QString name = QString(locale).replace(u'-', u'_');
    while (!name.isEmpty()) {
        const auto set = _locales.constFind(name);
        if (set != _locales.constEnd()) {
            const auto it = set->constFind(key);
            // The search ends at the first locale set that exists, even if it lacks the key. The
            // pointer refers into this bundle and is valid only while the bundle is unchanged.
            return it == set->constEnd() ? nullptr : &*it;
        }
        const qsizetype cut = name.lastIndexOf(u'_');
        // Drops the last part: "pt_AO" has its cut at 2 and becomes "pt". Without an underscore
        // the name becomes empty and ends the loop.
        name = cut > 0 ? name.left(cut) : QString();
    }
    return nullptr;
}

/*
 * Answers key lookups straight from the shared MessageTable; a catalogue object stores only its
 * locale name and a flag that hides some keys. A caller gets an entry index from find() and passes
 * it to evaluate(), which does not apply the flag again. evaluate() and the static
 * englishDefault() fill templates the same way and differ in what a wrong argument count yields.
 */
#include "l10n/intl/message_lookup.h"

#include "l10n/intl/message_table.h"

QString messageArgumentText(const QVariant& value)
{
    if (!value.isValid() || value.typeId() == QMetaType::Nullptr)
        return QStringLiteral("null");
    return value.toString();
}

namespace {

QString fill(int entry, const QVariantList& args)
{
    QString out;
    for (const auto& seg : MessageTable::segments(entry)) {
        if (seg.argument < 0)
            out += QStringView(seg.literal);
        else
            out += messageArgumentText(args.at(seg.argument));
    }
    return out;
}

} // namespace

MessageLookup::MessageLookup(QString localeName, bool languageOnly)
    : _localeName(std::move(localeName)), _languageOnly(languageOnly)
{
}

int MessageLookup::find(QStringView key) const
{
    const int index = MessageTable::indexOf(key);
    if (index < 0 || (_languageOnly && !MessageTable::inLanguageOnlyCatalogues(index)))
        return -1;
    return index;
}

std::optional<QString> MessageLookup::evaluate(int entry, const QVariantList* args) const
{
    const qsizetype given = args ? args->size() : 0;
    // A null `args` counts as 0, so an entry taking two arguments gives nullopt here, which a
    // caller can tell from an empty text.
    if (given != MessageTable::argumentCount(entry))
        return std::nullopt;
    if (given == 0)
        return MessageTable::rawString(MessageTable::englishText(entry));
    return fill(entry, *args);
}

int MessageLookup::size() const
{
    if (!_languageOnly)
        return MessageTable::count();
    int n = 0;
    for (int i = 0; i < MessageTable::count(); ++i)
        n += MessageTable::inLanguageOnlyCatalogues(i) ? 1 : 0;
    return n;
}

QString MessageLookup::englishDefault(int entry, const QVariantList* args)
{
    const qsizetype given = args ? args->size() : 0;
    // The zero test is needed because a fixed text has no segments and fill() would return an
    // empty string for it. Past this line `args` cannot be null.
    if (MessageTable::argumentCount(entry) == 0 || given != MessageTable::argumentCount(entry))
        return MessageTable::rawString(MessageTable::englishText(entry));
    return fill(entry, *args);
}

/*
 * Answers from the message table: an unknown key gives nullopt, while a known key without
 * placeholders gives an empty list.
 */
#include "l10n/placeholder_metadata.h"

#include "l10n/intl/message_table.h"

std::optional<QStringList> PlaceholderMetadata::namesFor(const QString& key) const
{
    const int index = MessageTable::indexOf(key);
    if (index < 0)
        return std::nullopt;
    QStringList names;
    for (const auto& n : MessageTable::placeholderNames(index))
        names.append(MessageTable::rawString(n));
    return names;
}

int PlaceholderMetadata::size() const
{
    return MessageTable::count();
}

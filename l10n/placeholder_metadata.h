#pragma once
// Placeholder names of every message key, in argument order: how the over-the-air layer pairs
// positional arguments with the named placeholders of a stored translation.
#include "platform/vendors/translations/translations.h"

class PlaceholderMetadata : public PlaceholderNames
{
public:
    std::optional<QStringList> namesFor(const QString& key) const override;
    int size() const;
};

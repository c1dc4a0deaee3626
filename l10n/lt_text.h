#pragma once
// The one text lookup of the C++ code: a translated text by its key, with or without arguments.
// A key written out at the call (`lt("fee")`) or held in a variable; a key the catalogue lacks
// comes back unchanged. The generated accessors (`Lt::of().fee()`) say the same for a key known
// where the code is written. Lives beside the catalogue's runtime so that every layer reaches it
// without including a feature.
#include "l10n/lt_runtime.h"

#include <QLatin1String>
#include <QStringList>
#include <QString>
#include <QVariantList>

/// The key's text in the current language, English as the last fallback.
inline QString lt(const QString& key)
{
    return LtRuntime::textByKey(key);
}
inline QString lt(QLatin1String key)
{
    return LtRuntime::textByKey(QString(key));
}
inline QString lt(const char* key)
{
    return LtRuntime::textByKey(QString::fromLatin1(key));
}

/// The key's message with the arguments in place (a wrong number of them gives the English template).
inline QString lt(const QString& key, const QVariantList& args)
{
    return LtRuntime::messageByKey(key, args);
}
inline QString lt(QLatin1String key, const QVariantList& args)
{
    return LtRuntime::messageByKey(QString(key), args);
}
inline QString lt(const char* key, const QVariantList& args)
{
    return LtRuntime::messageByKey(QString::fromLatin1(key), args);
}

/// The words and figures of one line ("415", "times"), joined by a space as English writes them.
/// A part that already ends or starts with a blank, and scripts written without spaces between
/// words (Chinese, Japanese), join directly; empty parts are left out.
QString ltWords(const QStringList& parts);

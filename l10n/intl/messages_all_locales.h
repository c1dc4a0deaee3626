#pragma once
// The registry of compiled catalogues: one per locale name, all built into the app library.
#include <QString>
#include <QStringList>

class MessageLookup;

class MessagesAllLocales
{
public:
    /// The 24 locale names in registry order.
    static const QStringList& localeNames();
    /// True for the eight catalogues that carry the language alone (br, es, ja, ko, pt, th, tw, vi).
    static bool isLanguageOnly(const QString& localeName);
    /// True when the tree holds texts written in that locale's language. Only English ones are
    /// written so far; every other catalogue answers with the English texts.
    static bool hasOwnTexts(const QString& localeName);

    /// Registers the catalogue of the verified name with the installed lookup (installing an
    /// empty composite lookup when none is). False when no catalogue fits the name.
    static bool initializeMessages(const QString& localeName);

    /// The catalogue of the verified name, or null.
    static const MessageLookup* _findGeneratedMessagesFor(const QString& localeName);
    /// The catalogue of exactly this name (created at its first use), or null.
    static const MessageLookup* _findExact(const QString& localeName);
    static bool _messagesExistFor(const QString& localeName);
};

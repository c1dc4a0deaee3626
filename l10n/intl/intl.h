#pragma once
// The message facility: the process-wide default locale, the installed message lookup and the
// locale-name rules shared by the catalogue registry and the lookups. UI thread only.
#include <QHash>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>

class MessageLookup;

/// A message lookup as installed in the facility: the composite lookup of compiled catalogues,
/// possibly fronted by the over-the-air layer.
class MessageLookupHandler
{
public:
    using Finder = std::function<const MessageLookup*(const QString& localeName)>;

    virtual ~MessageLookupHandler() = default;
    /// The text of `key` in `locale`: `defaultText` when no catalogue answers; nothing when the
    /// key's message does not take the given arguments. `args` null means no argument list.
    virtual std::optional<QString> lookup(const QString& defaultText, const QString& key,
                                          const QVariantList* args, const QString& locale) = 0;
    /// Registers a locale name, its catalogue being found by `finder`.
    virtual void addLocale(const QString& localeName, const Finder& finder) = 0;
};

/// The compiled catalogues by locale name; remembers the last locale asked.
class CompositeMessageLookup : public MessageLookupHandler
{
public:
    std::optional<QString> lookup(const QString& defaultText, const QString& key,
                                  const QVariantList* args, const QString& locale) override;
    void addLocale(const QString& localeName, const Finder& finder) override;

    bool contains(const QString& localeName) const { return _available.contains(localeName); }
    const MessageLookup* catalogueFor(const QString& locale);

private:
    QHash<QString, const MessageLookup*> _available;
    QString _lastLocale;
    const MessageLookup* _lastLookup = nullptr;
    bool _cacheValid = false;
};

class Intl
{
public:
    /// The locale that every lookup uses; empty before the first locale load.
    static const QString& defaultLocale();
    static void setDefaultLocale(const QString& localeName);

    /// Looks `key` up in the default locale. Nothing when the key's message does not take the
    /// given arguments; callers that hold a key from outside want messageOrDefault instead.
    static std::optional<QString> message(const QString& defaultText, const QString& key,
                                          const QVariantList* args = nullptr);
    /// As message(), but a message that does not take the given arguments yields `defaultText`:
    /// a key read from a link or a server record must never break the screen that shows it.
    static QString messageOrDefault(const QString& defaultText, const QString& key,
                                    const QVariantList* args = nullptr);

    static MessageLookupHandler* lookup();
    /// Installs `handler` as the process-wide lookup, replacing any other.
    static void installLookup(std::unique_ptr<MessageLookupHandler> handler);
    /// Removes the installed lookup and hands it to the caller (to put something in front of it).
    static std::unique_ptr<MessageLookupHandler> takeLookup();

    /// "en-us" -> "en_US": language, underscore, and a region of fewer than four characters in
    /// upper case; other names unchanged.
    static QString canonicalizedLocale(const QString& name);
    /// The language part in lower case ("pt_AO" -> "pt").
    static QString shortLocale(const QString& name);
    /// he/iw, fil/tl, id/in, no/nb stand for each other; any other name for itself.
    static QString deprecatedTwin(const QString& name);
    /// The first of: the name, its canonical form, its short form, their deprecated twins, and
    /// "fallback", that passes `exists`; nothing when none does.
    static std::optional<QString> verifiedLocale(const QString& name,
                                                 const std::function<bool(const QString&)>& exists);

    /// Back to the state of a fresh process (tests).
    static void reset();
};

/*
 * Keeps the process-wide locale and message lookup, and finds the catalogue that fits a locale
 * name. Intl::message() settles the key's spelling and passes it to the installed handler.
 * CompositeMessageLookup then picks a catalogue through Intl::verifiedLocale() and evaluates the
 * entry with the arguments. Until a handler is installed, messages come back as their default
 * text.
 */
#include "l10n/intl/intl.h"

#include "l10n/intl/message_lookup.h"
#include "l10n/intl/message_table.h"

namespace {

struct IntlState
{
    QString defaultLocale;
    std::unique_ptr<MessageLookupHandler> lookup;
};

IntlState& state()
{
    // Created on first use, so it is ready whenever the first caller arrives.
    static IntlState s;
    return s;
}

bool separatorAt(const QString& name, qsizetype i)
{
    // The size is tested first, which keeps at() within the name.
    return name.size() > i && (name.at(i) == u'-' || name.at(i) == u'_');
}

} // namespace

const QString& Intl::defaultLocale()
{
    return state().defaultLocale;
}

void Intl::setDefaultLocale(const QString& localeName)
{
    state().defaultLocale = localeName;
}

std::optional<QString> Intl::message(const QString& defaultText, const QString& key,
                                     const QVariantList* args)
{
    auto& s = state();
    if (!s.lookup)
        return defaultText;
    // A second spelling of a key is looked up as the key, in every layer (translations too).
    const int index = MessageTable::indexOf(key);
    // A key unknown to the table has index -1 and still goes to the handler as given.
    if (index >= 0 && MessageTable::key(index) != key)
        return s.lookup->lookup(defaultText, MessageTable::rawString(MessageTable::key(index)), args, s.defaultLocale);
    return s.lookup->lookup(defaultText, key, args, s.defaultLocale);
}

QString Intl::messageOrDefault(const QString& defaultText, const QString& key, const QVariantList* args)
{
    return message(defaultText, key, args).value_or(defaultText);
}

MessageLookupHandler* Intl::lookup()
{
    return state().lookup.get();
}

void Intl::installLookup(std::unique_ptr<MessageLookupHandler> handler)
{
    // The previous handler is destroyed here, so a pointer obtained earlier from lookup() must not
    // be used afterwards.
    state().lookup = std::move(handler);
}

std::unique_ptr<MessageLookupHandler> Intl::takeLookup()
{
    // Leaves no handler behind: message() answers with default texts until installLookup() is
    // called again.
    return std::move(state().lookup);
}

QString Intl::canonicalizedLocale(const QString& name)
{
    if (name.size() < 5)
        return name;
    // Only a two- or three-letter language is recognised, as in "en-us" or "fil-PH".
    qsizetype sep = separatorAt(name, 2) ? 2 : separatorAt(name, 3) ? 3 : -1;
    if (sep < 0)
        return name;
    QString region = name.mid(sep + 1);
    // "us" becomes "US", while a longer rest such as "Hant" keeps its case.
    if (region.size() < 4)
        region = region.toUpper();
    return name.left(sep) + u'_' + region;
}

QString Intl::shortLocale(const QString& name)
{
    if (separatorAt(name, 2))
        return name.left(2).toLower();
    if (separatorAt(name, 3))
        return name.left(3).toLower();
    // Without a separator, "EN" becomes "en", but a name of four or more characters stays as it
    // is.
    return name.size() >= 4 ? name : name.toLower();
}

QString Intl::deprecatedTwin(const QString& name)
{
    static const QHash<QString, QString> twins = {
        {QStringLiteral("he"), QStringLiteral("iw")},  {QStringLiteral("iw"), QStringLiteral("he")},
        {QStringLiteral("fil"), QStringLiteral("tl")}, {QStringLiteral("tl"), QStringLiteral("fil")},
        {QStringLiteral("id"), QStringLiteral("in")},  {QStringLiteral("in"), QStringLiteral("id")},
        {QStringLiteral("no"), QStringLiteral("nb")},  {QStringLiteral("nb"), QStringLiteral("no")},
    };
    return twins.value(name, name);
}

std::optional<QString> Intl::verifiedLocale(const QString& name,
                                            const std::function<bool(const QString&)>& exists)
{
    const QString canonical = canonicalizedLocale(name);
    const QString shortName = shortLocale(name);
    // Ordered from exact to loose, so a regional catalogue wins over the plain language. With only
    // "he" registered, "iw_IL" fails as name and canonical form, its short form "iw" fails too,
    // and the twin of that, "he", is found.
    const QString candidates[] = {
        name,
        canonical,
        shortName,
        deprecatedTwin(name),
        deprecatedTwin(shortName),
        deprecatedTwin(canonical),
        QStringLiteral("fallback"),
    };
    for (const auto& c : candidates) {
        if (exists(c))
            return c;
    }
    return std::nullopt;
}

void Intl::reset()
{
    state().defaultLocale.clear();
    state().lookup.reset();
}

const MessageLookup* CompositeMessageLookup::catalogueFor(const QString& locale)
{
    // The flag is needed because _lastLocale starts out empty and would match an empty locale
    // before any search was made.
    if (!_cacheValid || locale != _lastLocale) {
        const auto verified = Intl::verifiedLocale(locale, [this](const QString& n) { return _available.contains(n); });
        _lastLocale = locale;
        // A failed search is remembered as null too, so it is not repeated for the same locale.
        _lastLookup = _available.value(verified.value_or(locale), nullptr);
        _cacheValid = true;
    }
    return _lastLookup;
}

std::optional<QString> CompositeMessageLookup::lookup(const QString& defaultText, const QString& key,
                                                      const QVariantList* args, const QString& locale)
{
    const MessageLookup* catalogue = catalogueFor(locale);
    if (!catalogue)
        return defaultText;
    const int entry = catalogue->find(key);
    if (entry < 0)
        return defaultText;
    return catalogue->evaluate(entry, args);
}

void CompositeMessageLookup::addLocale(const QString& localeName, const Finder& finder)
{
    // The first registration of a name wins, and the finder is not asked again.
    if (_available.contains(localeName))
        return;
    const QString canonical = Intl::canonicalizedLocale(localeName);
    // The catalogue is held by plain pointer and not owned, so it must outlive this lookup.
    const MessageLookup* found = finder(canonical);
    if (!found)
        return;
    // Stored under both spellings, so "pt-br" and "pt_BR" are each found at the first candidate.
    _available.insert(localeName, found);
    _available.insert(canonical, found);
    // A locale asked before it was registered must not stay without its catalogue.
    _cacheValid = false;
}

/*
 * Turns a table index or a key name into text through Intl, with the compiled English as the
 * fallback. The functions that take a name find its index first and complete the arguments of keys
 * that have fixed values. Lt::load() prepares what these lookups use: it needs the over-the-air
 * layer, then hands over the metadata, registers the catalogue and sets the default locale.
 */
#include "l10n/lt_runtime.h"

#include "l10n/intl/intl.h"
#include "l10n/intl/message_lookup.h"
#include "l10n/intl/message_table.h"
#include "l10n/intl/messages_all_locales.h"
#include "l10n/l10n_log.h"
#include "l10n/localization_host.h"
#include "l10n/lt.h"
#include "l10n/over_the_air.h"
#include "l10n/placeholder_metadata.h"
#include "platform/vendors/translations/translations.h"

#include <utility>

Q_LOGGING_CATEGORY(lcL10n, "ravu.l10n")

namespace LtRuntime {

QString text(int keyIndex)
{
    static const QVariantList noArguments;
    const QString fallback = MessageTable::rawString(MessageTable::englishText(keyIndex));
    return Intl::message(fallback, MessageTable::rawString(MessageTable::key(keyIndex)), &noArguments)
        .value_or(fallback);
}

QString message(int keyIndex, const QVariantList& args)
{
    // With a wrong number of arguments this is the raw template, so the reader sees its
    // placeholders and not an empty text.
    const QString fallback = MessageLookup::englishDefault(keyIndex, &args);
    return Intl::message(fallback, MessageTable::rawString(MessageTable::key(keyIndex)), &args).value_or(fallback);
}

QString textByKey(const QString& key)
{
    const int index = MessageTable::indexOf(key);
    if (index < 0) {
        static const QVariantList noArguments;
        // An unknown key is passed as its own default, so it shows up as its name unless a lookup
        // has a text for it.
        return Intl::messageOrDefault(key, key, &noArguments);
    }
    const QVariantList fixed = fixedArguments(index);
    if (!fixed.isEmpty())
        return message(index, fixed);
    return messageByKey(key, {});
}

QString messageByKey(const QString& key, const QVariantList& args)
{
    const int index = MessageTable::indexOf(key);
    if (index < 0)
        return Intl::messageOrDefault(key, key, &args);
    QVariantList full = fixedArguments(index);
    if (!full.isEmpty()) {
        // A fixed-value accessor takes only its free arguments; put them in the free slots.
        qsizetype next = 0;
        // Invalid slots are the free ones: {invalid, 20, invalid} with the arguments {a, b}
        // becomes {a, 20, b}. Surplus arguments are ignored, and a slot left over stays invalid
        // and enters the English fallback as "null".
        for (auto& slot : full) {
            if (!slot.isValid() && next < args.size())
                slot = args.at(next++);
        }
    } else {
        full = args;
    }
    const QString fallback = MessageLookup::englishDefault(index, &full);
    return Intl::messageOrDefault(fallback, MessageTable::rawString(MessageTable::key(index)), &full);
}

} // namespace LtRuntime

std::shared_ptr<const Lt> Lt::load(const AppLocale& locale)
{
    // A present but empty country loads as the language alone.
    QString name = locale.countryCode() && locale.countryCode()->isEmpty() ? locale.languageCode() : locale.toString();
    name = Intl::canonicalizedLocale(name);

    OverTheAirLookup* front = OverTheAirLookup::installed();
    if (!front) {
        qCWarning(lcL10n) << "locale" << name << "loaded before the over-the-air layer was started";
        return nullptr;
    }
    if (front->service())
        front->service()->setMetadata(&_metadata());
    // The result is ignored on purpose of completing the load: zh_HK has no catalogue, yet it
    // becomes the default locale and accessors answer in English.
    MessagesAllLocales::initializeMessages(name);
    Intl::setDefaultLocale(name);
    return std::make_shared<const Lt>();
}

const PlaceholderMetadata& Lt::_metadata()
{
    // The service receives the address of this table, so it must outlive the load; being static,
    // it is also the same table for every load.
    static const PlaceholderMetadata table;
    return table;
}

const Lt* Lt::tryOf(const QObject* context)
{
    const LocalizationHost* host = LocalizationHost::forObject(context);
    // Null means either that there is no host or that the host has no texts loaded.
    return host ? host->lt() : nullptr;
}

const Lt& Lt::of(const QObject* context)
{
    if (const Lt* lt = tryOf(context))
        return *lt;
    // Instances hold no state, so this one answers like any other: before the first load with the
    // English defaults. A text read too early shows English instead of taking the screen down.
    static bool warned = false;
    // exchange() returns the previous value, so only the first early read logs the warning.
    if (!std::exchange(warned, true))
        qCWarning(lcL10n) << "texts read before the first locale load";
    static const Lt early;
    return early;
}

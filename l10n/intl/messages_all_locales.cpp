/*
 * Creates the compiled catalogues on demand and connects them to the Intl lookup.
 * initializeMessages() checks a name against the registry, makes sure a lookup is installed and
 * hands it the verified name with _findGeneratedMessagesFor as the finder. The finder verifies
 * again and ends in _findExact(), which fills one slot of a static array. The slots run parallel
 * to localeNames(), so the position of a name there is also the position of its catalogue.
 */
#include "l10n/intl/messages_all_locales.h"

#include "l10n/intl/intl.h"
#include "l10n/intl/message_lookup.h"

#include <array>
#include <memory>

namespace {

constexpr int kLocaleCount = 24;

// Owns the catalogues. No code here resets a filled slot, so the plain pointers that _findExact()
// returns last as long as this array.
std::array<std::unique_ptr<MessageLookup>, kLocaleCount>& catalogues()
{
    static std::array<std::unique_ptr<MessageLookup>, kLocaleCount> c;
    return c;
}

} // namespace

const QStringList& MessagesAllLocales::localeNames()
{
    static const QStringList names = {
        QStringLiteral("en"),    QStringLiteral("az"),    QStringLiteral("br"),    QStringLiteral("es"),
        QStringLiteral("es_ES"), QStringLiteral("id"),    QStringLiteral("ja"),    QStringLiteral("ja_JP"),
        QStringLiteral("kk"),    QStringLiteral("ko"),    QStringLiteral("ko_KR"), QStringLiteral("mn_MN"),
        QStringLiteral("ms"),    QStringLiteral("pt"),    QStringLiteral("pt_BR"), QStringLiteral("pt_PT"),
        QStringLiteral("ru"),    QStringLiteral("th"),    QStringLiteral("th_TH"), QStringLiteral("tw"),
        QStringLiteral("vi"),    QStringLiteral("vi_VN"), QStringLiteral("zh_CN"), QStringLiteral("zh_TW"),
    };
    // A name added to the list needs a higher kLocaleCount too, or its index would run past the
    // catalogue array.
    Q_ASSERT(names.size() == kLocaleCount);
    return names;
}

bool MessagesAllLocales::isLanguageOnly(const QString& localeName)
{
    static const QStringList languageOnly = {
        QStringLiteral("br"), QStringLiteral("es"), QStringLiteral("ja"), QStringLiteral("ko"),
        QStringLiteral("pt"), QStringLiteral("th"), QStringLiteral("tw"), QStringLiteral("vi"),
    };
    return languageOnly.contains(localeName);
}

bool MessagesAllLocales::hasOwnTexts(const QString& localeName)
{
    // The underscore matters: en_US matches, while a longer language code that merely begins with
    // "en" does not.
    return localeName == QLatin1String("en") || localeName.startsWith(QLatin1String("en_"));
}

bool MessagesAllLocales::initializeMessages(const QString& localeName)
{
    const auto verified = Intl::verifiedLocale(localeName, [](const QString& n) { return localeNames().contains(n); });
    if (!verified)
        return false;
    if (!Intl::lookup())
        Intl::installLookup(std::make_unique<CompositeMessageLookup>());
    Intl::lookup()->addLocale(*verified, &MessagesAllLocales::_findGeneratedMessagesFor);
    return true;
}

const MessageLookup* MessagesAllLocales::_findGeneratedMessagesFor(const QString& localeName)
{
    // For es_MX no exact catalogue exists, so verification settles on es and the es catalogue is
    // returned.
    const auto verified = Intl::verifiedLocale(localeName, &MessagesAllLocales::_messagesExistFor);
    return verified ? _findExact(*verified) : nullptr;
}

const MessageLookup* MessagesAllLocales::_findExact(const QString& localeName)
{
    const qsizetype i = localeNames().indexOf(localeName);
    if (i < 0)
        return nullptr;
    auto& slot = catalogues()[size_t(i)];
    if (!slot) {
        // No translated texts are compiled in yet: every catalogue answers with the English
        // texts, the language-only ones without the keys they never received.
        slot = std::make_unique<MessageLookup>(localeName, isLanguageOnly(localeName));
    }
    return slot.get();
}

bool MessagesAllLocales::_messagesExistFor(const QString& localeName)
{
    // Asking is not free of effects: a registered name gets its catalogue created here at the
    // first question.
    return _findExact(localeName) != nullptr;
}

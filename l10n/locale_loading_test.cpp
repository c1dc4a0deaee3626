// Choosing, loading and verifying locales, and what lookups answer in each.
#include "l10n/app_localization_delegate.h"
#include "l10n/intl/message_lookup.h"
#include "l10n/intl/messages_all_locales.h"
#include "l10n/l10n_fixture_test.h"
#include "l10n/supported_locales.h"

namespace {

using LocaleLoadingTest = L10nTest;

// zh_HK counts as supported although the registry holds only zh_CN and zh_TW for Chinese, so
// support does not promise a catalogue.
TEST_F(LocaleLoadingTest, SupportIsDecidedByLanguageAlone)
{
    const struct
    {
        AppLocale locale;
        bool supported;
    } cases[] = {
        {AppLocale("zh", QStringLiteral("HK")), true},
        {AppLocale("pt", QStringLiteral("AO")), true},
        {AppLocale("tw"), true},
        {AppLocale("in"), true}, // the deprecated code of Indonesian
        {AppLocale("ar"), false}, // the UI lists it for the chat kit, but the app has no texts for it
        {AppLocale("fr", QStringLiteral("FR")), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppLocalizationDelegate::isSupported(c.locale), c.supported) << c.locale.toString().toStdString();
    EXPECT_EQ(SupportedLocales::appLocales().size(), 24);
    EXPECT_EQ(SupportedLocales::uiLocales().size(), 41);
}

TEST_F(LocaleLoadingTest, LoadNamesTheLocaleAndMakesItCurrent)
{
    startOverTheAir();
    const struct
    {
        AppLocale locale;
        const char* name;
    } cases[] = {
        {AppLocale("en"), "en"},
        {AppLocale("en", QString()), "en"}, // present but empty country
        {AppLocale("zh", QStringLiteral("CN")), "zh_CN"},
        {AppLocale("en", QStringLiteral("us")), "en_US"},
        {AppLocale("zh", QStringLiteral("TW"), QStringLiteral("Hant")), "zh_Hant_TW"},
    };
    // The loads run one after another in the same Intl state, so each case also shows that a later
    // load replaces the default locale of the one before.
    for (const auto& c : cases) {
        EXPECT_TRUE(Lt::load(c.locale));
        EXPECT_EQ(Intl::defaultLocale(), QString::fromLatin1(c.name));
    }
}

TEST_F(LocaleLoadingTest, LocalesFallBackToTheirLanguageCatalogue)
{
    startOverTheAir();
    // Portuguese of Angola reads the language catalogue, under its own unverified name.
    ASSERT_TRUE(load(QStringLiteral("pt_AO")));
    EXPECT_EQ(Intl::defaultLocale(), QStringLiteral("pt_AO"));
    EXPECT_EQ(lookup(QStringLiteral("cancel"), {}), QStringLiteral("Cancel"));
    // en_US has no catalogue of its own and reads the English one.
    ASSERT_TRUE(load(QStringLiteral("en_US")));
    EXPECT_EQ(lookup(QStringLiteral("cancel"), {}), QStringLiteral("Cancel"));
}

TEST_F(LocaleLoadingTest, LocaleWithoutCatalogueAnswersWithTheCallersDefault)
{
    startOverTheAir();
    // Neither zh_HK nor plain zh is a registered name, so falling back to the language finds
    // nothing either.
    EXPECT_FALSE(MessagesAllLocales::initializeMessages(QStringLiteral("zh_HK")));
    auto lt = load(QStringLiteral("zh_HK"));
    ASSERT_TRUE(lt); // the load completes all the same
    EXPECT_EQ(Intl::defaultLocale(), QStringLiteral("zh_HK"));
    // The helper passes "<default>" as the caller's text and turns a missing result into
    // "<failed>", so this value means that the key was not found, not that its evaluation failed.
    EXPECT_EQ(lookup(QStringLiteral("cancel"), {}), QStringLiteral("<default>"));
    EXPECT_EQ(lt->cancel(), QStringLiteral("Cancel")); // accessors fall back to English
}

TEST_F(LocaleLoadingTest, LanguageOnlyCataloguesLackTheNewerKeys)
{
    startOverTheAir();
    ASSERT_TRUE(load(QStringLiteral("vi")));
    // The vi catalogue hides this key, so the lookup hands back the caller's text. The accessor on
    // the next line passes the English text as its own default and therefore still shows it.
    EXPECT_EQ(lookup(QStringLiteral("futures_bonus_text_15"), {}), QStringLiteral("<default>"));
    EXPECT_EQ(Lt::of().futures_bonus_text_15(), QStringLiteral("Bonus Status"));
    EXPECT_EQ(lookup(QStringLiteral("cancel"), {}), QStringLiteral("Cancel"));

    ASSERT_TRUE(load(QStringLiteral("vi_VN")));
    // vi_VN is not among the language-only names, so its catalogue holds the whole message source,
    // this key included.
    EXPECT_EQ(lookup(QStringLiteral("futures_bonus_text_15"), {}), QStringLiteral("Bonus Status"));
    // size() counts the entries not hidden from language-only catalogues, here 7621. Adding or
    // removing messages in the source changes this expectation.
    EXPECT_EQ(MessagesAllLocales::_findExact(QStringLiteral("vi"))->size(), 7707 - 30 - 56);
}

TEST_F(LocaleLoadingTest, EveryListedLocaleHasItsCatalogue)
{
    for (const auto& l : SupportedLocales::appLocales()) {
        const QString name = l.toString();
        const MessageLookup* catalogue = MessagesAllLocales::_findExact(name);
        ASSERT_TRUE(catalogue) << name.toStdString();
        // The catalogue keeps the name it was created with, so an order mismatch between names and
        // slots would show here.
        EXPECT_EQ(catalogue->localeName(), name);
    }
    EXPECT_FALSE(MessagesAllLocales::_findExact(QStringLiteral("zh")));
    EXPECT_FALSE(MessagesAllLocales::_messagesExistFor(QStringLiteral("fr")));
    // Both sides are pointers, so the test asks for the very same catalogue object, reached once
    // by fallback and once by exact name.
    EXPECT_EQ(MessagesAllLocales::_findGeneratedMessagesFor(QStringLiteral("es_MX")),
              MessagesAllLocales::_findExact(QStringLiteral("es")));
}

TEST_F(LocaleLoadingTest, LoadBeforeTheOverTheAirLayerFails)
{
    EXPECT_EQ(lookup(QStringLiteral("cancel"), {}), QStringLiteral("<default>")); // before any load
    EXPECT_FALSE(load(QStringLiteral("en")));
    // The load gives up before it registers a catalogue or sets the default locale, so the state
    // left by SetUp() is unchanged.
    EXPECT_TRUE(Intl::defaultLocale().isEmpty());
    EXPECT_EQ(lookup(QStringLiteral("cancel"), {}), QStringLiteral("<default>"));
}

TEST_F(LocaleLoadingTest, ReloadingHandsTheSameTableAgainAndRegistersOnce)
{
    startOverTheAir();
    ASSERT_TRUE(load(QStringLiteral("en")));
    ASSERT_TRUE(load(QStringLiteral("ru")));
    ASSERT_TRUE(load(QStringLiteral("en")));
    // The count follows loads, not locales: en is loaded twice and ru once, and each load hands
    // the metadata to the service.
    EXPECT_EQ(ota.metadataCount(), 3);
    EXPECT_EQ(ota.calls().count(QStringLiteral("setMetadata")), 3);
    // Returning to a locale that was registered earlier still makes it the default again.
    EXPECT_EQ(Intl::defaultLocale(), QStringLiteral("en"));
    EXPECT_EQ(lookup(QStringLiteral("cancel"), {}), QStringLiteral("Cancel"));
}

TEST_F(LocaleLoadingTest, LocaleNamesVerifyAgainstWhatExists)
{
    // The hyphen becomes an underscore and the region goes to upper case, while the four-letter
    // script of zh_Hant below keeps its spelling.
    EXPECT_EQ(Intl::canonicalizedLocale(QStringLiteral("en-us")), QStringLiteral("en_US"));
    EXPECT_EQ(Intl::canonicalizedLocale(QStringLiteral("zh_Hant")), QStringLiteral("zh_Hant"));
    EXPECT_EQ(Intl::canonicalizedLocale(QStringLiteral("tw")), QStringLiteral("tw"));

    // Only the current codes id and he are listed, so the deprecated codes in and iw can match
    // through their replacements alone.
    const QStringList known = {QStringLiteral("id"), QStringLiteral("pt"), QStringLiteral("he")};
    const auto exists = [&](const QString& n) { return known.contains(n); };
    EXPECT_EQ(Intl::verifiedLocale(QStringLiteral("in"), exists), QStringLiteral("id"));
    // Two steps are needed here: the region is dropped and the old language code iw is replaced by
    // he.
    EXPECT_EQ(Intl::verifiedLocale(QStringLiteral("iw_IL"), exists), QStringLiteral("he"));
    EXPECT_EQ(Intl::verifiedLocale(QStringLiteral("pt-ao"), exists), QStringLiteral("pt"));
    // Neither fr_FR nor fr is known, so there is no name to fall back to and the result is empty.
    EXPECT_FALSE(Intl::verifiedLocale(QStringLiteral("fr_FR"), exists));
}

} // namespace

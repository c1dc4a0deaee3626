/*
 * Checks what PreferenceUtil saves and reads back, with a temporary storage and reset platform
 * preferences for each test. The fixture opens the storage, keeps a pointer for looking into it
 * directly, and supplies the device locale that the language defaults depend on. Tests write
 * through the setters, in places reopen the storage or make it fail, and then read through the
 * getters, the storage pointer or Preferences to see where a value ended up.
 */
#include "common/utils/preference_util.h"

#include "common/utils/language_utils.h"
#include "common/utils/storage/temp_storage_test.h"
#include "platform/preferences/preferences.h"

#include <gtest/gtest.h>

namespace {

class PreferenceUtilTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Preferences::resetForTest();
        kv = &storage.open();
        // The lambda reads the member at each call, so a test changes the device locale by
        // assigning to device, with no need to install the provider again.
        PreferenceUtil::setDeviceLocaleProvider([this] { return device; });
    }
    void TearDown() override
    {
        // The provider captured this, so it has to go before the fixture is destroyed; a later
        // call would otherwise read a dead object.
        PreferenceUtil::setDeviceLocaleProvider({});
        Preferences::resetForTest();
    }

    TempStorage storage;
    // Not owned: it points at what the last open() or reopen() returned, so tests that go on using
    // it after a reopen assign it again.
    KeyValueStorage* kv = nullptr;
    AppLocale device{QStringLiteral("en"), QStringLiteral("US")};
};

// One row per switch. critical tells whether the value is also expected in Preferences, besides
// the key-value storage.
struct BoolSetting
{
    const char* key;
    bool (*get)();
    bool defaultValue;
    bool critical;
};

TEST_F(PreferenceUtilTest, SwitchesReadTheirDefaultsAndPersistUnderTheirKeys)
{
    // The keys are spelled out because they can't be derived from the getters: the marketing
    // switch sits under a key ending in language, and the input price switch under one about the
    // K-line.
    const BoolSetting settings[] = {
        {"pref.notification.devicePermission", &PreferenceUtil::getNotificationDevicePermission, false, true},
        {"pref.notification.language", &PreferenceUtil::getNotificationMarketingEmails, true, true},
        {"pref.notification.operationalUpdates", &PreferenceUtil::getNotificationOperationalUpdates, true, true},
        {"pref.notification.systemMessage", &PreferenceUtil::getNotificationSystemMessage, true, true},
        {"kTradePageShowKchartIsOn", &PreferenceUtil::getShowKChartOnTradePage, true, false},
        {"kFuturesSettingsKlineIsOn", &PreferenceUtil::getClickInputPrice, true, false},
    };
    for (const BoolSetting& s : settings)
        EXPECT_EQ(s.get(), s.defaultValue) << s.key;

    // Each setter gets the opposite of its default (the first goes false to true, the others true
    // to false), so a value that was not saved would read as the default and fail below.
    PreferenceUtil::setNotificationDevicePermission(true);
    PreferenceUtil::setNotificationMarketingEmails(false);
    PreferenceUtil::setNotificationOperationalUpdates(false);
    PreferenceUtil::setNotificationSystemMessage(false);
    PreferenceUtil::setShowKChartOnTradePage(false);
    PreferenceUtil::setClickInputPrice(false);

    kv = &storage.reopen();
    for (const BoolSetting& s : settings) {
        SCOPED_TRACE(s.key);
        EXPECT_EQ(s.get(), !s.defaultValue);
        // The fallback passed here is the default, so a missing key fails the check instead of
        // passing by luck.
        EXPECT_EQ(kv->getBool(s.key, s.defaultValue), !s.defaultValue) << "stored under its own key";
        EXPECT_EQ(Preferences::instance()->containsKey(s.key), s.critical) << "critical values are mirrored";
    }
}

TEST_F(PreferenceUtilTest, ThemeAndColourSchemeSurviveALostBox)
{
    EXPECT_EQ(PreferenceUtil::getCurrentTheme(), 1);
    EXPECT_EQ(PreferenceUtil::getKlineColorType(), KlineColorType::greenUpRedDown);
    PreferenceUtil::setCurrentTheme(0);
    EXPECT_TRUE(PreferenceUtil::setKlineColorType(KlineColorType::redUpGreenDown));
    EXPECT_EQ(kv->getString("pref.current.kline.color"), "redUpGreenDown");

    // While the box can't open, the getters can't take the values from it. Both values set above
    // differ from the defaults (0 against 1, red up against green up), so reading them back shows
    // that a second copy is used.
    KeyValueStorage::setBoxFailsToOpenForTest(true);
    storage.reopen();
    EXPECT_EQ(PreferenceUtil::getCurrentTheme(), 0);
    EXPECT_EQ(PreferenceUtil::getKlineColorType(), KlineColorType::redUpGreenDown);

    KeyValueStorage::setBoxFailsToOpenForTest(false);
    kv = &storage.reopen();
    // Written straight to the storage, because the setter takes an enum and could not produce an
    // unknown text.
    kv->putString("pref.current.kline.color", "purpleUp");
    EXPECT_EQ(PreferenceUtil::getKlineColorType(), KlineColorType::greenUpRedDown) << "an unknown text reads as the default";
}

TEST_F(PreferenceUtilTest, MarketingSwitchAndNotificationLanguageKeepApart)
{
    LanguageModel ja;
    ja.languageCode = "ja";
    ja.displayName = "日本語（Japanese）";
    EXPECT_TRUE(PreferenceUtil::setNotificationLanguage(ja));
    // The two keys differ by one word, pref.current.notification.language and
    // pref.notification.language. Writing the switch after the language shows that neither
    // overwrites the other.
    PreferenceUtil::setNotificationMarketingEmails(false);
    EXPECT_EQ(kv->getObj("pref.current.notification.language", &LanguageModel::fromJson), ja);
    EXPECT_FALSE(PreferenceUtil::getNotificationMarketingEmails());
}

struct DefaultLanguageCase
{
    AppLocale device;
    QString language;
    std::optional<QString> country;
    QString displayName;
};

TEST_F(PreferenceUtilTest, DefaultLanguageFollowsTheDeviceLanguage)
{
    // Nothing is stored in this test, so the device decides. Spain's country is dropped,
    // unsupported German becomes English, Taiwan still gives Simplified Chinese with CN, the older
    // code "in" becomes "id", and plain Portuguese is kept although it has no display name.
    const DefaultLanguageCase cases[] = {
        {AppLocale("es", QString("ES")), "es", std::nullopt, "Español（Spanish）"},
        {AppLocale("pt"), "pt", std::nullopt, ""},
        {AppLocale("de", QString("DE")), "en", std::nullopt, "English"},
        {AppLocale("zh", QString("TW")), "zh", QString("CN"), "简体中文（Simplified Chinese）"},
        {AppLocale("in", QString("ID")), "id", std::nullopt, "Bahasa Indonesia（Indonesian）"},
        {AppLocale("mn"), "mn", QString("MN"), "Монгол хэл（Mongolian）"},
    };
    for (const DefaultLanguageCase& c : cases) {
        SCOPED_TRACE(c.device.toString().toStdString());
        device = c.device;
        const LanguageModel m = PreferenceUtil::getCurrentLanguage();
        EXPECT_EQ(m.languageCode, c.language);
        EXPECT_EQ(m.countryCode, c.country);
        EXPECT_EQ(m.displayName, c.displayName);
        EXPECT_EQ(m.checked, true);
    }
}

TEST_F(PreferenceUtilTest, StoredLanguageGivesTheLocaleAndABrokenOneFallsBack)
{
    LanguageModel ptBr;
    ptBr.languageCode = "pt";
    ptBr.countryCode = "BR";
    ptBr.displayName = "Portuguese (Brazil)";
    ptBr.checked = true;
    // The device still says en_US, so pt_BR can only come from the stored record.
    PreferenceUtil::setCurrentLocale(ptBr);
    EXPECT_EQ(PreferenceUtil::getCurrentLanguage(), ptBr);
    EXPECT_EQ(PreferenceUtil::getCurrentLocale(), AppLocale("pt", QString("BR")));
    EXPECT_TRUE(Preferences::instance()->containsKey("pref.current.language.new"));

    // The record exists but its languageCode is a number, not text. The result is plain "en"
    // without a country, so it isn't the device's en_US either.
    kv->putObj("pref.current.language.new", QJsonObject{{"displayName", "?"}, {"languageCode", 7}});
    EXPECT_EQ(PreferenceUtil::getCurrentLocale(), AppLocale("en")) << "a record without a language reads as the default";
}

TEST_F(PreferenceUtilTest, LanguageVocabulary)
{
    EXPECT_EQ(LanguageUtils::languageMap().size(), 16);
    EXPECT_EQ(LanguageUtils::getDisplayNameByCode(AppLocale("es", QString("ES"))), "Español（Spanish）");
    EXPECT_EQ(LanguageUtils::getDisplayNameByCode(AppLocale("pt", QString("BR"))), "Portuguese (Brazil)");
    EXPECT_EQ(LanguageUtils::getDisplayNameByCode(AppLocale("zh", QString("TW"))), "繁體中文（Traditional Chinese）");
    // Without a country these have no entry, which is why the "pt" device case above expects an
    // empty display name.
    for (const char* plain : {"pt", "br", "tw"})
        EXPECT_EQ(LanguageUtils::getDisplayNameByCode(AppLocale(plain)), std::nullopt) << plain;

    // Case doesn't matter ("ZH", "Ja"), and "cn" and "hk" stand for Chinese with that country.
    // "TW" and "zh_CN" are not in this vocabulary and fall back to English, as empty text does.
    const std::pair<const char*, AppLocale> conversions[] = {
        {"ZH", AppLocale("zh", QString("CN"))}, {"cn", AppLocale("zh", QString("CN"))}, {"hk", AppLocale("zh", QString("HK"))},
        {"PT", AppLocale("pt", QString("PT"))}, {"pt_br", AppLocale("pt", QString("BR"))}, {"Ja", AppLocale("ja")},
        {"TW", AppLocale("en")},               {"zh_CN", AppLocale("en")},                 {"", AppLocale("en")},
    };
    for (const auto& [code, locale] : conversions)
        EXPECT_EQ(LanguageUtils::convertLocale(code), locale) << code;

    // Hong Kong shares the zh-tw code, Brazil loses its country, and an unsupported or empty code
    // gives "en".
    const std::pair<const char*, const char*> captcha[] = {
        {"zh_HK", "zh-tw"}, {"zh_CN", "zh-cn"}, {"pt_BR", "pt"}, {"mn", "mn"}, {"fr", "en"}, {"", "en"}};
    for (const auto& [code, expected] : captcha)
        EXPECT_EQ(LanguageUtils::getGt4LanguageCode(code), expected) << code;
}

TEST_F(PreferenceUtilTest, FuturesLayoutLivesInThePlatformPreferences)
{
    // These accessors are coroutines, so waitFor() runs each to its end before the result is
    // compared.
    EXPECT_EQ(QCoro::waitFor(PreferenceUtil::getFutureOrderLayoutType()), OrderLayoutType::right);
    EXPECT_TRUE(QCoro::waitFor(PreferenceUtil::setFutureOrderLayoutType(OrderLayoutType::left)));
    EXPECT_EQ(QCoro::waitFor(PreferenceUtil::getFutureOrderLayoutType()), OrderLayoutType::left);
    EXPECT_EQ(Preferences::instance()->getInt("kOrderLayoutType"), orderLayoutTypeCode(OrderLayoutType::left));
    EXPECT_FALSE(kv->containsKey("kOrderLayoutType"));

    // Neither a number that is no layout code nor a text under the integer key may break the
    // getter; both read as the default, right, though left was saved before.
    Preferences::instance()->setInt("kOrderLayoutType", 42);
    EXPECT_EQ(QCoro::waitFor(PreferenceUtil::getFutureOrderLayoutType()), OrderLayoutType::right);
    Preferences::instance()->setString("kOrderLayoutType", "left");
    EXPECT_EQ(QCoro::waitFor(PreferenceUtil::getFutureOrderLayoutType()), OrderLayoutType::right);
}

} // namespace

// The user centre in the app's navigator against the sandbox: from the home route to the user
// centre and the preferences, where the theme and the language change on every open screen at once;
// then sign-out back to a signed-out home, and signing in again.
#include "features/account/account_fixture_test.h"

#include "common/constant/router_name.h"
#include "common/utils/confirming_dialogs_test.h"
#include "features/account/controller/user_home_controller.h"
#include "features/account/preference/preference_language_controller.h"
#include "features/home/controller/home_controller.h"
#include "features/invite/invite_feature.h"
#include "l10n/locale_controller.h"

#include "platform/vendors/translations/translation_bundle.h"
#include "tests/support/sandbox_app_fixture.h"
#include "tests/support/web_pushes.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using account_test::AccountSandboxTest;

class UserCentreFlowTest : public AccountSandboxTest
{
protected:
    void SetUp() override
    {
        AccountSandboxTest::SetUp();
        installInviteFeature(); // the "share" entry's poster sheet
        locale = std::make_unique<ScopedLocale>();
        loadAppFonts();
        updateTheme(Brightness::light);
        auto* locales = Get::put(new LocaleController(AppLocale::fromName("en")), {}, true);
        // As the app's localisation host follows the locale controller.
        QObject::connect(locales, &LocaleController::localeChanged, locales,
                         [this, locales] { locale->setLocale(locales->localeName()); });
        const QUrl home = account_test::writeStubHome(dir);
        ASSERT_FALSE(home.isEmpty());
        Router& router = Router::instance();
        router.setRoutes(RouterName::routerNames());
        // The tab shell stands in as a plain page: this test is about the user centre.
        router.addRoute(GetPage("/", home, RouteTransition::Fade));
        router.toNamed("/");
        page = std::make_unique<PageHarness>();
        ASSERT_TRUE(page->load(QUrl("qrc:/App/app/router/RouterStackView.qml")));
    }
    void TearDown() override
    {
        sandbox_app::closeAppNavigator(page);
        updateTheme(Brightness::light);
        locale.reset();
        UserHomeController::setShareSheetOpener({});
        AccountSandboxTest::TearDown();
    }

    bool idle()
    {
        return page->waitForStackIdle();
    }
    bool at(const QString& route)
    {
        return page->waitFor([&] { return Router::instance().currentRoute() == route; }) && idle();
    }
    /// Taps the item once it is shown and still: a list filled by its controller lays out after the
    /// route has come to rest.
    bool tapWhenShown(const QString& name)
    {
        return page->waitFor([&] { return page->shown(name) != nullptr; }) && page->waitForRest() && page->tapShown(name);
    }

    QTemporaryDir dir;
    std::unique_ptr<ScopedLocale> locale;
    std::unique_ptr<PageHarness> page;
};

TEST_F(UserCentreFlowTest, ThemeAndLanguageFollowAtOnceThenSignOutAndBackIn)
{
    ConfirmingDialogs dialogs;
    signInDemo();
    Router::instance().toNamed("/user/home");
    ASSERT_TRUE(at("/user/home"));
    ASSERT_TRUE(page->waitFor([&] { return page->exists("userHomeEntry_notice"); }));

    ASSERT_TRUE(tapWhenShown("userHomeEntry_preferenceSetting"));
    ASSERT_TRUE(at("/preference/home"));

    // Theme: the user centre underneath switches with the hub.
    ASSERT_TRUE(tapWhenShown("preferenceTheme"));
    ASSERT_TRUE(page->waitFor([] { return AppThemeData::instance().darkMode(); }));
    EXPECT_EQ(page->find<QObject>("userHomeThemeToggle")->property("name").toString(), "icon_light");
    EXPECT_EQ(page->find<QObject>("preferenceTheme")->property("value").toString(), LtRuntime::textByKey("theme_mode_night"));
    page->screenshot("user_centre_flow_dark.png");

    // Language: every open screen shows the new language. The Japanese name of "About Us" comes
    // as a stored translation, so a screen left in English shows.
    locale->translations().setBundle(*TranslationBundle::fromJson(QJsonDocument::fromJson(R"({"projectId": "ravu-test",
        "appVersion": "1.0.0", "translations": {"ja": {"about_us": "会社概要"}}})").object()));
    ASSERT_TRUE(tapWhenShown("preferenceLanguage"));
    ASSERT_TRUE(at("/preference/language"));
    int japanese = -1;
    auto* languages = Get::find<PreferenceLanguageController>();
    for (int i = 0; i < languages->languageList().size(); ++i) {
        if (languages->languageList().at(i).languageCode == "ja" && !languages->languageList().at(i).countryCode)
            japanese = i;
    }
    ASSERT_GE(japanese, 0);
    ASSERT_TRUE(tapWhenShown(QStringLiteral("languageRow%1").arg(japanese)));
    ASSERT_TRUE(at("/preference/home"));
    EXPECT_EQ(Get::find<LocaleController>()->locale().languageCode(), "ja");
    // The user centre underneath is still drawn, now in the chosen language's texts.
    EXPECT_TRUE(page->text("userHomeAboutText").startsWith(QString::fromUtf8("会社概要 v"))) << page->text("userHomeAboutText").toStdString();
    EXPECT_EQ(page->find<QObject>("preferenceLanguage")->property("value").toString(), QString::fromUtf8("日本語（Japanese）"));
    page->screenshot("user_centre_flow_ja.png");

    // Sign-out from the profile editor lands on a signed-out home.
    Router::instance().back();
    ASSERT_TRUE(at("/user/home"));
    Router::instance().toNamed("/user/editProfile");
    ASSERT_TRUE(at("/user/editProfile"));
    ASSERT_TRUE(tapWhenShown("profileLogout"));
    ASSERT_TRUE(page->waitFor([&] { return !user().isLogin(); }));
    ASSERT_TRUE(at("/"));
    EXPECT_TRUE(user().userInfo().isEmpty());

    // And back in.
    signInDemo();
    EXPECT_TRUE(user().isLogin());
    Router::instance().toNamed("/user/home");
    ASSERT_TRUE(at("/user/home"));
    EXPECT_TRUE(page->waitFor([&] { return page->exists("userHomeEntry_notice") && page->item("userHomeEntry_notice")->isVisible(); }));
}


// The VIP card shows the home controller's level, and each entry leads where it should: the share
// sheet for "Share App", the configured web page for the activity cell, and back from the message
// list the unread counts are read again.
TEST_F(UserCentreFlowTest, TheVipCardAndEachEntryLeadWhereTheyShould)
{
    signInDemo();
    HomeController* home = Get::put(new HomeController(), {}, true);
    await(home->_loadVipLevelNotice());
    await(home->refreshActiveH5Switch());
    ASSERT_EQ(home->vipLevel(), 8);
    ASSERT_NE(home->vipRateText(), "--");
    ASSERT_TRUE(home->activityH5Enabled());
    Router::instance().toNamed("/user/home");
    ASSERT_TRUE(at("/user/home"));
    ASSERT_TRUE(page->waitFor([&] { return page->exists("userHomeEntry_notice"); }));

    EXPECT_EQ(page->text("userProfileVipGreeting"), "Dear SVIP2 user");
    EXPECT_EQ(page->text("userProfileVipRate"), home->vipRateText());
    EXPECT_TRUE(page->find<QObject>("userProfileVipLogo")->property("source").toString().endsWith("/my_team/vip8.png"));
    page->tap("userProfileVipCard");
    ASSERT_TRUE(at("/myTeam/main/userLevel"));
    const QVariantMap level = Router::instance().arguments().toMap();
    EXPECT_EQ(level.value("myLevel").toString(), "8");
    EXPECT_EQ(level.value("myLevelName").toString(), "SVIP2");
    Router::instance().back();
    ASSERT_TRUE(at("/user/home"));

    // With the back end's web switch on, the activity cell opens its web page.
    // (The web page refuses the sandbox's plain address and closes again: its arguments are read
    // as it opens.)
    EXPECT_FALSE(page->exists("userHomeEntry_activity"));
    WebPushes pushes;
    page->tap("userHomeEntry_activityH5");
    ASSERT_TRUE(page->waitFor([&] { return !pushes.web.isEmpty(); }));
    const QVariantMap web = pushes.web;
    EXPECT_TRUE(web.value("url").toString().endsWith(home->activityH5Path())) << web.value("url").toString().toStdString();
    if (Router::instance().currentRoute() == "/webView")
        Router::instance().back();
    ASSERT_TRUE(at("/user/home"));

    page->tap("userHomeEntry_share");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("shareInviteBottomDialog"); }));
    Router::instance().closeDialog();
    ASSERT_TRUE(page->waitFor([&] { return !page->exists("shareInviteBottomDialog"); }));
    EXPECT_EQ(Router::instance().currentRoute(), "/user/home") << "no page opens behind the sheet";

    const qsizetype unreadReads = sandbox().requests("/v1/message/public/letter-notice/group").size();
    page->tap("userHomeEntry_notice");
    ASSERT_TRUE(at("/home/message/messageList"));
    Router::instance().back();
    ASSERT_TRUE(at("/user/home"));
    EXPECT_TRUE(page->waitFor([&] { return sandbox().requests("/v1/message/public/letter-notice/group").size() > unreadReads; }))
        << "the unread counts are read again once the list closes";
}

} // namespace

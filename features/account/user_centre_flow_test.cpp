// The user centre in the app's navigator against the sandbox: from the home route to the user
// centre and the preferences, where the theme and the language change on every open screen at once;
// then sign-out back to a signed-out home, and signing in again.
#include "features/account/account_fixture_test.h"

#include "common/constant/router_name.h"
#include "common/service/locale_controller.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/account/preference/preference_language_controller.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using account_test::AccountSandboxTest;

/// Confirms every dialog at once, as a user tapping its OK button.
class ConfirmingDialogs : public OkDialogPresenter
{
public:
    ConfirmingDialogs() { setOkDialogPresenter(this); }
    ~ConfirmingDialogs() override { setOkDialogPresenter(nullptr); }
    QCoro::Task<> present(const QObject*, OkDialogOptions options) override
    {
        titles << options.title;
        if (options.onTapOk)
            options.onTapOk();
        co_return;
    }
    QStringList titles;
};

const char* kHome = R"(
import QtQuick
Rectangle {
    property string routeName
    property var routeArguments
    objectName: "stubHome"
    color: "white"
}
)";

class UserCentreFlowTest : public AccountSandboxTest
{
protected:
    void SetUp() override
    {
        AccountSandboxTest::SetUp();
        locale = std::make_unique<ScopedLocale>();
        loadAppFonts();
        updateTheme(Brightness::light);
        auto* locales = Get::put(new LocaleController(AppLocale::fromName("en")), {}, true);
        // As the app's localisation host follows the locale controller.
        QObject::connect(locales, &LocaleController::localeChanged, locales,
                         [this, locales] { locale->setLocale(locales->localeName()); });
        ASSERT_TRUE(dir.isValid());
        QFile f(dir.filePath("Home.qml"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kHome);
        f.close();
        Router& router = Router::instance();
        router.setRoutes(RouterName::routerNames());
        // The tab shell stands in as a plain page: this test is about the user centre.
        router.addRoute(GetPage("/", QUrl::fromLocalFile(f.fileName()), RouteTransition::Fade));
        router.toNamed("/");
        page = std::make_unique<PageHarness>();
        ASSERT_TRUE(page->load(QUrl("qrc:/App/app/router/RouterStackView.qml")));
    }
    void TearDown() override
    {
        page.reset();
        Router::instance().reset();
        Router::instance().setRoutes({});
        OverlayHost::instance().clear();
        updateTheme(Brightness::light);
        locale.reset();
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

    page->tap("userHomeEntry_preferenceSetting");
    ASSERT_TRUE(at("/preference/home"));

    // Theme: the user centre underneath switches with the hub.
    page->tap("preferenceTheme");
    ASSERT_TRUE(page->waitFor([] { return AppThemeData::instance().darkMode(); }));
    EXPECT_EQ(page->find<QObject>("userHomeThemeToggle")->property("name").toString(), "icon_light");
    EXPECT_EQ(page->find<QObject>("preferenceTheme")->property("value").toString(), LtRuntime::textByKey("theme_mode_night"));
    page->screenshot("user_centre_flow_dark.png");

    // Language: every open screen shows the new language.
    page->tap("preferenceLanguage");
    ASSERT_TRUE(at("/preference/language"));
    int japanese = -1;
    auto* languages = Get::find<PreferenceLanguageController>();
    for (int i = 0; i < languages->languageList().size(); ++i) {
        if (languages->languageList().at(i).languageCode == "ja" && !languages->languageList().at(i).countryCode)
            japanese = i;
    }
    ASSERT_GE(japanese, 0);
    page->tap(QStringLiteral("languageRow%1").arg(japanese));
    ASSERT_TRUE(at("/preference/home"));
    EXPECT_EQ(Get::find<LocaleController>()->locale().languageCode(), "ja");
    // The user centre underneath is still drawn, now in the chosen language's texts.
    EXPECT_TRUE(page->text("userHomeAboutText").contains(" v"));
    EXPECT_EQ(page->find<QObject>("preferenceLanguage")->property("value").toString(), QString::fromUtf8("日本語（Japanese）"));
    page->screenshot("user_centre_flow_ja.png");

    // Sign-out from the profile editor lands on a signed-out home.
    Router::instance().back();
    ASSERT_TRUE(at("/user/home"));
    Router::instance().toNamed("/user/editProfile");
    ASSERT_TRUE(at("/user/editProfile"));
    page->tap("profileLogout");
    ASSERT_TRUE(page->waitFor([&] { return !user().isLogin(); }, 5000));
    ASSERT_TRUE(at("/"));
    EXPECT_TRUE(user().userInfo().isEmpty());

    // And back in.
    signInDemo();
    EXPECT_TRUE(user().isLogin());
    Router::instance().toNamed("/user/home");
    ASSERT_TRUE(at("/user/home"));
    EXPECT_TRUE(page->waitFor([&] { return page->exists("userHomeEntry_notice") && page->item("userHomeEntry_notice")->isVisible(); }));
}

} // namespace

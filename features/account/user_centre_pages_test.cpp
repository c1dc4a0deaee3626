// The user centre's screens in both themes against the sandbox: the user centre for a guest and a
// signed-in user, the preference pages, the profile editor's sheets and the test build's pages.
#include "features/account/account_fixture_test.h"

#include "common/config/flavors.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "common/theme/themed_image.h"
#include "common/utils/preference_util.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/account/controller/edit_nickname_controller.h"
#include "features/account/controller/edit_profile_controller.h"
#include "features/account/preference/preference_about_controller.h"
#include "features/account/preference/preference_language_controller.h"
#include "features/account/preference/preference_setting_controller.h"
#include "l10n/locale_controller.h"
#include "l10n/lt.h"
#include "l10n/lt_runtime.h"
#include "platform/router/router.h"
#include "tests/support/submit_failure_cases.h"

#include <QColor>
#include <QFile>
#include <QFont>
#include <QHash>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>

namespace {

using account_test::AccountPageTest;

// Widgets loaded on their own are addressed by appending a file name to this prefix, so the
// trailing slash has to stay.
const QString kWidgets = QStringLiteral("qrc:/App/features/account/widgets/user_center/");

// Counts the entries on show from a fixed list of twelve names: a guest is expected to see 7 of
// them, a signed-in user 12. An entry with a name outside the list is not counted, so a new entry
// type has to be added here as well as to the picture check in UserCentreForAGuest.
int countEntries(PageHarness& page)
{
    int n = 0;
    for (const char* type : {"level", "invite", "redPackage", "activity", "notice", "preferenceSetting", "clear", "network",
                             "share", "help", "contractRebate", "twoFaFundSecurity"}) {
        const QString name = QStringLiteral("userHomeEntry_") + QLatin1String(type);
        // The existence test comes first so that item() is asked only for names that are present;
        // an absent entry and a hidden one both count as not shown.
        if (page.exists(name) && page.item(name)->isVisible())
            ++n;
    }
    return n;
}

/// The picture an icon draws: the icon set's file of its name when bundled, else the app's own file.
QByteArray drawnPicture(QQuickItem* icon)
{
    // An iconName of "x" would look for ":/icons/ui/x.svg"; when no such resource exists, the name
    // property is taken as a resource path instead.
    const QString bundled = ":/icons/ui/" + icon->property("iconName").toString() + ".svg";
    QFile file(QFile::exists(bundled) ? bundled : ":/" + icon->property("name").toString());
    // A file that cannot be opened gives an empty array, which the caller has to reject itself;
    // otherwise two missing pictures would compare as equal.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Depth-first search through the visual children, returning the first match or null. Names such as
// userHomeEntryIcon repeat in every entry, so a lookup over the whole page could not tell which
// entry an icon belongs to. The item itself is not tested against the name, and it must not be
// null.
QQuickItem* childNamed(QQuickItem* item, const QString& name)
{
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == name)
            return child;
        // A child's whole subtree is searched before its next sibling, so a deep match in an
        // earlier branch wins over a shallow one in a later branch.
        if (QQuickItem* found = childNamed(child, name))
            return found;
    }
    return nullptr;
}

// Starts each test signed out, by way of the false handed to the base fixture. A test may still
// sign in halfway, as UserCentreForAGuest does.
class GuestPagesTest : public AccountPageTest
{
protected:
    GuestPagesTest() : AccountPageTest(false) {}
    void SetUp() override
    {
        AccountPageTest::SetUp();
        // English is fixed before any page loads, because tests compare literal text such as
        // "English" and "About Us v".
        Get::put(new LocaleController(AppLocale::fromName("en")));
        // The about controller is reset for each guest test, so the waits for the version text
        // start from the same state whatever ran before.
        PreferenceAboutController::resetForTest();
    }
};

// The same set-up with a signed-in user, for the rows and pages that a guest does not get.
class SignedInPagesTest : public AccountPageTest
{
protected:
    SignedInPagesTest() : AccountPageTest(true) {}
    void SetUp() override
    {
        AccountPageTest::SetUp();
        Get::put(new LocaleController(AppLocale::fromName("en")));
    }
};

// The test build's back-end switch: a round button whose two-line label is made to fit inside it.
TEST_P(GuestPagesTest, QaBuildSwitchFitsItsLabel)
{
    // The flavour is a global shared by all tests in the process. It is copied into the guard by
    // value, so it is put back even when a failed ASSERT returns from the test early.
    const auto flavor = F::currentFlavor;
    F::currentFlavor = Flavor::qa;
    auto restore = qScopeGuard([flavor] { F::currentFlavor = flavor; });
    // This is narrower than the 375 the designs are drawn for, a factor of 340 / 375, about 0.91.
    // It is set before the page loads.
    ScreenUtil::instance().configure(340, 720);
    auto screen = qScopeGuard([] { ScreenUtil::instance().resetForTest(); });
    ASSERT_TRUE(load("UserHomePage.qml"));
    QQuickItem* button = page->item("userHomeQaEnvSwitch");
    QQuickItem* label = page->item("userHomeQaEnvLabel");
    ASSERT_TRUE(button->isVisible());
    // Exactly two lines means that the label has neither been joined into one nor wrapped into a
    // third; the drawn text is then measured against the button's width and height.
    EXPECT_EQ(label->property("lineCount").toInt(), 2);
    EXPECT_LE(label->property("contentWidth").toReal(), button->width());
    EXPECT_LE(label->property("contentHeight").toReal(), button->height());
    page->screenshot(shot("user_home_qa"));
}

// One page is followed from guest to signed-in user to the chat route. The order matters:
// signInDemo() changes the state for everything after it, so the guest checks have to come first.
TEST_P(GuestPagesTest, UserCentreForAGuest)
{
    ASSERT_TRUE(load("UserHomePage.qml"));
    // The count must reach exactly 7; a page that settles on 6 or 8 entries runs into the time
    // limit and fails here.
    ASSERT_TRUE(page->waitFor([&] { return countEntries(*page) == 7; }));
    EXPECT_TRUE(page->item("userProfileHeaderGuest")->isVisible());
    EXPECT_FALSE(page->item("userHomeScan")->isVisible());
    EXPECT_FALSE(page->item("userHomeSwitchAccount")->isVisible());
    EXPECT_FALSE(page->item("userHomeQaEnvSwitch")->isVisible()) << "production builds have no back-end switch";
    // The toggle offers the other theme: a sun in the dark theme, a moon in the light one, 30 × 30.
    QQuickItem* toggle = page->item("userHomeThemeToggle");
    EXPECT_EQ(toggle->property("name").toString(), GetParam() == PageTheme::Dark ? "icon_light" : "icon_dark");
    EXPECT_EQ(QSizeF(toggle->width(), toggle->height()), QSizeF(30, 30));
    EXPECT_EQ(toggle->property("status").toInt(), ThemedImage::Ready);
    // The lone seventh entry keeps a third of the width in the first column.
    QQuickItem* lone = page->item("userHomeEntry_twoFaFundSecurity");
    EXPECT_EQ(lone->x(), 0);
    // Seven entries in rows of three leave one in the last row. In a grid 343 wide it should take
    // about 114.3, and the tolerance of 0.5 also accepts a width rounded to 114.
    EXPECT_NEAR(lone->width(), page->item("userHomeGrid")->width() / 3, 0.5);
    // The version text is waited for, and only its beginning is compared, so a new version number
    // does not break the test.
    ASSERT_TRUE(page->waitFor([&] { return page->text("userHomeAboutText").startsWith("About Us v"); }));
    // The picture under "Welcome to" is drawn in either theme, not left blank.
    EXPECT_EQ(page->item("userProfileGuestPicture")->property("status").toInt(), ThemedImage::Ready);
    EXPECT_EQ(page->item("userProfileStartJourneyText")->property("color").value<QColor>(), QColor(Qt::black))
        << "black on the gradient in both themes";
    page->screenshot(shot("user_home_guest"));

    // Signing in swaps header and entries at once.
    signInDemo();
    // The page is not loaded again: the five further entries have to appear on the one already
    // showing.
    ASSERT_TRUE(page->waitFor([&] { return countEntries(*page) == 12; }));
    EXPECT_TRUE(page->item("userHomeScan")->isVisible());
    EXPECT_EQ(page->item("userHomeScan")->property("status").toInt(), ThemedImage::Ready);
    EXPECT_TRUE(page->item("userHomeScan")->property("loadedPath").toString().endsWith("home/scan.svg"));
    EXPECT_EQ(page->text("userProfileName"), QStringLiteral("demo"));
    // Name, UID line and badge stack without gaps but the 4 under the UID line.
    {
        QQuickItem* name = page->item("userProfileName");
        QQuickItem* uidLine = page->item("userProfileUidLine");
        QQuickItem* badge = page->item("profileKycBadge");
        // The y values can be compared directly only while the three items share a parent, since
        // y() is relative to it.
        EXPECT_DOUBLE_EQ(uidLine->y(), name->y() + name->height());
        // The 4 is the UID line's own bottom padding and therefore already part of its height, so
        // the badge starts exactly at the line's lower edge with nothing added.
        EXPECT_DOUBLE_EQ(badge->y(), uidLine->y() + uidLine->height());
        EXPECT_EQ(uidLine->property("bottomPadding").toReal(), 4);
    }
    // The chat bot offers the VIP entry to a signed-in user only.
    ASSERT_TRUE(page->waitFor([&] { return page->item("vipCustomerServiceEntry")->isVisible(); }));
    EXPECT_EQ(page->text("vipCustomerServiceName"), QStringLiteral("Morventa Lina"));
    EXPECT_GT(page->item("vipCustomerServiceEntry")->height(), 0);
    page->screenshot(shot("user_home_signed_in"));
    // The VIP card and each state of the verification badge in this theme's colours.
    const bool dark = GetParam() == PageTheme::Dark;
    QQuickItem* card = page->item("userProfileVipCard");
    EXPECT_EQ(card->property("color").value<QColor>(), QColor(dark ? "#00161A" : "#F2FCFD"));
    // The border is a grouped property, so it is read as an object first and its colour from that.
    // Both sides are compared as rgba values to include the alpha: 0x4D is 77 of 255, about 30 %.
    // QColor::fromRgba keeps that alpha, which the plain QColor constructor for a QRgb ignores.
    EXPECT_EQ(card->property("border").value<QObject*>()->property("color").value<QColor>().rgba(),
              QColor::fromRgba(dark ? 0xFF004855 : 0x4D00BDDE).rgba());
    // Expected colours for one status value, written as 0xAARRGGBB.
    struct BadgeLook { int status; QRgb text, background; };
    // An alpha of 0x26 is about 15 % and 0x1A about 10 %, while status 0 has an opaque background.
    // Only status 3 differs between the themes.
    const BadgeLook looks[] = {{0, 0xFFA0A3A7, 0xFFEAEBEC}, {1, 0xFFFECA39, 0x26FECA39}, {2, 0xFFFC495C, 0x1AFC495C},
                               {3, dark ? 0xFF00D9FFu : 0xFF00BDDEu, dark ? 0x1A00D9FFu : 0x1A00BDDEu}};
    QQuickItem* badge = page->item("profileKycBadge");
    for (const BadgeLook& l : looks) {
        SCOPED_TRACE(l.status);
        // The status is written straight onto the badge, so all four looks can be checked without
        // the account having to go through them.
        badge->setProperty("status", l.status);
        EXPECT_EQ(badge->property("textColor").value<QColor>().rgba(), l.text);
        EXPECT_EQ(badge->property("backgroundColor").value<QColor>().rgba(), l.background);
    }
    // Every entry and the switch-account button draw a picture of their own.
    QHash<QByteArray, QString> drawnBy;
    // Checks one icon and records its picture under its owner's name. The ASSERT leaves only this
    // lambda, so an entry without an icon is reported and the remaining ones are still checked.
    const auto ownPicture = [&](const QString& who, QQuickItem* icon) {
        ASSERT_NE(icon, nullptr) << who.toStdString();
        EXPECT_TRUE(icon->property("drawn").toBool()) << who.toStdString();
        const QByteArray picture = drawnPicture(icon);
        EXPECT_FALSE(picture.isEmpty()) << who.toStdString();
        // File contents are compared rather than names, so two differently named files holding the
        // same drawing are caught too. The check has to run before the insert below, or each
        // picture would find itself.
        EXPECT_FALSE(drawnBy.contains(picture)) << who.toStdString() << " draws the picture of " << drawnBy.value(picture).toStdString();
        drawnBy.insert(picture, who);
    };
    for (const char* type : {"level", "invite", "redPackage", "activity", "notice", "preferenceSetting", "clear", "network",
                             "share", "help", "contractRebate", "twoFaFundSecurity"}) {
        const QString entry = QStringLiteral("userHomeEntry_") + QLatin1String(type);
        // The search is limited to the one entry, because all entries use the same object name for
        // their icon.
        ownPicture(entry, childNamed(page->item(entry), QStringLiteral("userHomeEntryIcon")));
    }
    ownPicture(QStringLiteral("userHomeSwitchAccount"), page->item("userHomeSwitchAccount"));
    // The chat page itself is not under test, so its route is registered with an empty address;
    // what counts is that the tap leads to this route with the right parameter.
    Router::instance().addRoute(GetPage(QStringLiteral("/home/message/messageChatPage"), QUrl()));
    page->tap("vipCustomerServiceStartChat");
    ASSERT_TRUE(page->waitFor([&] { return Router::instance().currentRoute() == "/home/message/messageChatPage"; }));
    EXPECT_EQ(Router::instance().parametersMap().value("userID").toString(), "@customer_service_account_vip");
}

TEST_P(GuestPagesTest, PreferenceHubForAGuest)
{
    ASSERT_TRUE(load("PreferenceSettingPage.qml"));
    // The counterpart is in PreferenceRowsStackWithoutOverlap, where a signed-in user gets this
    // row.
    EXPECT_FALSE(page->item("preferenceNotification")->isVisible());
    EXPECT_EQ(page->find<QObject>("preferenceLanguage")->property("value").toString(), "English");
    // The expected text is looked up by key, so the check holds whatever the wording of the
    // translation.
    EXPECT_EQ(page->find<QObject>("preferenceTheme")->property("value").toString(),
              LtRuntime::textByKey(GetParam() == PageTheme::Dark ? "theme_mode_night" : "theme_mode_day"));
    EXPECT_EQ(page->item("preferenceColorIcon")->rotation(), 0);
    page->screenshot(shot("preference_home"));
    // The rise/fall sheet: titled, at least 60 % of the screen high.
    page->tap("preferenceColor");
    ASSERT_TRUE(page->waitFor([] { return Router::instance().isBottomSheetOpen(); }));
    // The result is optional and is tested before it is dereferenced two lines on.
    const std::optional<RouteInfo> top = Router::instance().top();
    ASSERT_TRUE(top);
    // The title and minimum height are read from the properties of the router's top entry, not
    // measured on a drawn sheet.
    const QVariantMap frame = top->page.properties;
    EXPECT_EQ(frame.value("title").toString(), LtRuntime::textByKey("color_preference"));
    // A screen 800 high would ask for a sheet of at least 480.
    EXPECT_NEAR(frame.value("minHeight").toDouble(), 0.6 * ScreenUtil::instance().screenHeight(), 0.5);
    // The router is shared by the whole process, so the sheet is closed rather than left open for
    // the next test.
    Router::instance().closeBottomSheet();
}

// Lengths are design units: on a wider phone margins, icons and pictures widen with the text.
TEST_P(GuestPagesTest, LengthsFollowTheScreenWidth)
{
    ScreenUtil::instance().configure(414, 896);
    const auto restore = qScopeGuard([] { ScreenUtil::instance().resetForTest(); });
    // The factor is 1.104, so a 24-wide icon becomes 26.496. The tolerance of 0.01 is tight enough
    // that a length left at 24, or rounded to 26, fails.
    const double f = 414.0 / 375.0;
    ASSERT_TRUE(load("PreferenceSettingPage.qml"));
    EXPECT_NEAR(page->item("preferenceColorIcon")->width(), 24 * f, 0.01);
    // The row's own x is relative to its parent, so its corner is mapped to the page to get the
    // real margin: 16 becomes 17.664.
    EXPECT_NEAR(page->item("preferenceLanguage")->mapToItem(page->item("preferenceSettingPage"), {0, 0}).x(), 16 * f, 0.01);
    // Assigning alone would build the new harness before destroying the old one; the reset ends
    // the first page before the next one exists.
    page.reset();
    page = std::make_unique<PageHarness>();
    ASSERT_TRUE(load("UserHomePage.qml"));
    EXPECT_NEAR(page->item("userProfileGuestPicture")->width(), 168 * f, 0.01);
    // The button keeps a margin of 16 design units on either side, hence the 32 taken off the
    // header's width.
    EXPECT_NEAR(page->item("userProfileStartJourney")->width(), page->item("userProfileHeader")->width() - 32 * f, 0.01);
    EXPECT_NEAR(page->item("userHomeEntryIcon")->width(), 32 * f, 0.01);
    EXPECT_NEAR(page->item("userHomeGrid")->x(), 16 * f, 0.01);
    page.reset();
    page = std::make_unique<PageHarness>();
    ASSERT_TRUE(load("UserProfilePage.qml"));
    EXPECT_NEAR(page->item("userProfileSearch")->width(), 24 * f, 0.01);
}

// The preference pages, their rows and the update offer take their lengths in design units as well.
TEST_P(GuestPagesTest, PreferenceLengthsFollowTheScreenWidth)
{
    ScreenUtil::instance().configure(414, 896);
    const auto restore = qScopeGuard([] { ScreenUtil::instance().resetForTest(); });
    const double f = 414.0 / 375.0;
    // Registered before the loop, since the first case loads ColorPreference.qml on its own,
    // without a page around it.
    Get::put(new PreferenceSettingController());
    // One item whose width is measured. The widget flag chooses between the widget folder and the
    // page folder, and designWidth is the width on a screen 375 wide.
    struct Case
    {
        const char* file;
        bool widget;
        const char* item;
        double designWidth;
    };
    // For the update offer, 343 is the 375 of the design less two margins of 16. On this screen it
    // becomes 378.672, which is again 414 less two scaled margins of 17.664.
    const Case cases[] = {
        {"ColorPreference.qml", true, "colorCardRadio", 16},
        {"AboutCheckUpdate.qml", true, "aboutCheckUpdate", 343},
        {"PreferenceAboutPage.qml", false, "aboutAppIcon", 60},
        {"PreferenceThemePage.qml", false, "preferenceItemCheck", 16},
        {"NetworkStatusPage.qml", false, "networkAutoSwitch", 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        page = std::make_unique<PageHarness>();
        // The screen factor alone does not size the view, so each load also gets a frame 414 wide
        // to match the configured screen.
        ASSERT_TRUE(c.widget ? page->load(QUrl(kWidgets + c.file), {}, {{414, 600}, false})
                             : page->load(kPages + c.file, {}, {{414, 896}, true}));
        EXPECT_NEAR(page->item(c.item)->width(), c.designWidth * f, 0.01) << c.item;
    }
    // The proxy page's two buttons stand 10 apart.
    page = std::make_unique<PageHarness>();
    ASSERT_TRUE(page->load(kPages + "DebugPage.qml", {}, {{414, 896}, true}));
    QQuickItem* close = page->item("debugCloseProxy");
    // The gap is the distance between the two left edges less the width of the left button, which
    // is the one that closes the proxy; 10 design units become 11.04 here.
    EXPECT_NEAR(page->item("debugSetProxy")->x() - close->x() - close->width(), 10 * f, 0.01);
    // A settings row shares its line between title and value, 8 apart; a long title leaves the value its half.
    page = std::make_unique<PageHarness>();
    ASSERT_TRUE(page->load(kPages + "PreferenceSettingPage.qml", {}, {{414, 896}, true}));
    QQuickItem* title = childNamed(page->item("preferenceLanguage"), "settingTitle");
    QQuickItem* value = childNamed(page->item("preferenceLanguage"), "settingValue");
    // childNamed() gives null for a name it does not find, so both are checked before their sizes
    // are read.
    ASSERT_TRUE(title && value);
    EXPECT_NEAR(title->width(), value->width(), 0.01);
    EXPECT_NEAR(value->x() - title->x() - title->width(), 8 * f, 0.01);
    // The harness belongs to the fixture and would outlive the local guard. Dropping it here means
    // that no page is alive when the guard resets the screen.
    page.reset();
}

TEST_P(GuestPagesTest, LanguagePage)
{
    // The controller is registered before the page that works with it is loaded.
    Get::put(new PreferenceLanguageController());
    ASSERT_TRUE(load("PreferenceLanguagePage.qml", {{"title", "Language"}, {"isNotificationLanguage", false}}));
    ASSERT_TRUE(page->waitFor([&] { return page->exists("languageRow0"); }));
    // SetUp chose "en", so the first row has to be the selected one.
    EXPECT_TRUE(page->find<QObject>("languageRow0")->property("selected").toBool());
    EXPECT_FALSE(page->find<QObject>("languageRow1")->property("selected").toBool());
    page->screenshot(shot("preference_language"));
}

TEST_P(GuestPagesTest, CurrencyPage)
{
    ASSERT_TRUE(load("PreferenceCurrencyPage.qml"));
    // Rows are numbered from 0, so the presence of row 9 means that the tenth has arrived.
    ASSERT_TRUE(page->waitFor([&] { return page->exists("currencyRow9"); }, 5000)) << "the sandbox offers ten currencies";
    EXPECT_EQ(page->find<QObject>("currencyRow1")->property("text").toString(), "EUR");
    // Every currency shows the logo the server gives it: none is left on the loading or empty coin.
    ASSERT_TRUE(page->waitFor([&] {
        // The list is fetched again on each poll, so logos created while waiting are taken in.
        const QList<QObject*> logos = page->findAll("netWorkImagePicture");
        // The size is tested first because all_of is true for an empty list, which would let the
        // wait succeed before a single logo exists.
        return logos.size() == 10
            && std::all_of(logos.begin(), logos.end(), [](QObject* o) { return o->property("status").toInt() == 1; });
    }, 5000)) << "a currency logo did not load";
    EXPECT_TRUE(page->findAll("currencyLogoPlaceholder").isEmpty());
    page->screenshot(shot("preference_currency"));
}

TEST_P(GuestPagesTest, ThemePageAndAbout)
{
    ASSERT_TRUE(load("PreferenceThemePage.qml"));
    // A single comparison covers both runs: the night row is selected in the dark theme and not
    // selected in the light one.
    EXPECT_EQ(page->find<QObject>("themeNight")->property("selected").toBool(), GetParam() == PageTheme::Dark);
    page->screenshot(shot("preference_theme"));
    page.reset();
    page = std::make_unique<PageHarness>();
    ASSERT_TRUE(load("PreferenceAboutPage.qml"));
    ASSERT_TRUE(page->waitFor([&] { return page->text("aboutVersion").contains("v"); }));
    EXPECT_EQ(page->item("aboutVersion")->property("color").value<QColor>(), QColor("#808080"));
    EXPECT_EQ(page->item("aboutAppIcon")->property("status").toInt(), ThemedImage::Ready);
    page->screenshot(shot("preference_about"));
}

TEST_P(GuestPagesTest, NetworkStatusPage)
{
    ASSERT_TRUE(load("NetworkStatusPage.qml"));
    ASSERT_TRUE(page->waitFor([&] { return page->exists("networkLine0"); }));
    // Until measured, a line shows an 18-wide ring of stroke 2 in cyan3.
    QQuickItem* spinner = page->item("networkLineSpinner0");
    ASSERT_TRUE(spinner);
    EXPECT_EQ(spinner->property("size").toReal(), 18);
    EXPECT_EQ(spinner->property("lineWidth").toReal(), 2);
    EXPECT_EQ(spinner->property("color").value<QColor>(), AppThemeData::instance().currentColors()->cyan3());
    // The label may exist before it is shown, so both are required; the long limit leaves time for
    // a real measurement.
    ASSERT_TRUE(page->waitFor([&] { return page->exists("networkLineLatency0") && page->item("networkLineLatency0")->isVisible(); },
                              10000));
    // Either outcome is accepted, a time in ms or the time-out text, so the test does not depend
    // on how fast the line answers.
    EXPECT_TRUE(page->text("networkLineLatency0").endsWith("ms") ||
                page->text("networkLineLatency0") == LtRuntime::textByKey("network_connection_time_out"));
    EXPECT_TRUE(page->text("networkCurrentLineText").startsWith("(Line"));
    page->screenshot(shot("network_status"));
}

// The same page is loaded twice, first with the flavour the test run starts with and then as a qa
// build; only the second may show the form.
TEST_P(GuestPagesTest, TestBuildPagesStayEmptyInProduction)
{
    ASSERT_TRUE(load("DebugPage.qml"));
    EXPECT_FALSE(page->item("debugForm")->isVisible());
    // The first page is dropped before the flavour changes, and the second load reads the new
    // value from the start.
    page.reset();

    // Saved only now, after the production half of the test, and restored by the guard on every
    // way out.
    const auto flavor = F::currentFlavor;
    F::currentFlavor = Flavor::qa;
    auto restore = qScopeGuard([flavor] { F::currentFlavor = flavor; });
    page = std::make_unique<PageHarness>();
    ASSERT_TRUE(load("DebugPage.qml"));
    EXPECT_TRUE(page->item("debugForm")->isVisible());
    page->screenshot(shot("debug_proxy"));
}

// The developer shortcuts are there in every build (the page is reached only by its route name).
TEST_P(GuestPagesTest, UserProfileShortcuts)
{
    ASSERT_TRUE(load("UserProfilePage.qml"));
    EXPECT_TRUE(page->item("userProfileButtons")->isVisible());
    // White semi-bold 16 labels on the selected-tab colour, in both themes.
    const AppColors& colours = *AppThemeData::instance().currentColors();
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i);
        // The background is found inside its own button, because all text buttons use the same
        // object name for it.
        QQuickItem* fill = page->item("userProfileButton" + n)->findChild<QQuickItem*>("xTextButtonBackground");
        QQuickItem* label = page->item("userProfileButtonLabel" + n);
        ASSERT_TRUE(fill && label) << i;
        EXPECT_EQ(fill->property("color").value<QColor>(), colours.navigationTabSelectedColor()) << i;
        EXPECT_EQ(label->property("color").value<QColor>(), QColor(Qt::white)) << i;
        EXPECT_EQ(label->property("font").value<QFont>().weight(), QFont::DemiBold) << i;
        EXPECT_EQ(page->item("userProfileButton" + n)->height(), 40) << i;
    }
    // The fifth button fills the info text. Only its beginning is compared, which is enough to
    // show that the page sees a guest.
    page->tap("userProfileButton4");
    EXPECT_TRUE(page->text("userProfileInfo").startsWith("isLogin: false"));
    page->screenshot(shot("user_profile_dev"));
}

// Four small widgets are each loaded alone in a fresh harness, so none of them depends on the page
// that normally holds it.
TEST_P(GuestPagesTest, SmallPieces)
{
    ASSERT_TRUE(page->load(QUrl(kWidgets + "EmptyNoLoginWidget.qml"), {}, {{375, 120}, true}));
    EXPECT_EQ(page->text("emptyNoLoginTips"), LtRuntime::textByKey("tips_empty_no_login"));
    // Two 32-high buttons on the theme's grey, 12 apart.
    for (const char* name : {"emptyNoLoginRegister", "emptyNoLoginLogin"}) {
        QQuickItem* button = page->item(name);
        EXPECT_EQ(button->height(), 32) << name;
        EXPECT_EQ(button->findChild<QQuickItem*>("xTextButtonBackground")->property("color").value<QColor>(),
                  AppThemeData::instance().currentColors()->bgGrey()) << name;
    }
    // The distance between the left edges less the first button's width leaves the gap, here at
    // the design width and so exactly 12.
    EXPECT_DOUBLE_EQ(page->item("emptyNoLoginLogin")->x() - page->item("emptyNoLoginRegister")->x()
                         - page->item("emptyNoLoginRegister")->width(), 12);
    page->screenshot(shot("empty_no_login"));
    page.reset();
    page = std::make_unique<PageHarness>();
    ASSERT_TRUE(page->load(QUrl(QStringLiteral("qrc:/App/common/widgets/SelectPickerMedia.qml")), {{"showCancel", false}}, {{375, 200}, true}));
    EXPECT_FALSE(page->item("pickerCancel")->isVisible());
    // The camera and album rows draw the chooser's own pictures.
    for (const char* name : {"pickerCameraIcon", "pickerAlbumIcon"}) {
        // Each picture is waited for on its own before its name is checked, since loading may
        // finish after the item exists.
        ASSERT_TRUE(page->waitFor([&] { return page->item(name)->property("status").toInt() == int(ThemedImage::Ready); })) << name;
        EXPECT_EQ(page->item(name)->property("name").toString(),
                  QString(name) == "pickerCameraIcon" ? "icon_select_dialog_carme" : "icon_select_dialog_image");
    }
    page->screenshot(shot("select_picker_media"));
    page.reset();
    page = std::make_unique<PageHarness>();
    // An alertType of 0 makes the update a forced one, which is why Cancel has to be hidden below.
    QVariantMap info{{"url", "https://apps.example-ravu.com"}, {"description", "Faster"}, {"alertType", 0}, {"build", 183}};
    ASSERT_TRUE(page->load(QUrl(kWidgets + "AboutCheckUpdate.qml"), {{"versionInfo", info}, {"latestVersion", "1.8.3"}},
                           {{375, 400}, false}));
    EXPECT_FALSE(page->item("aboutCheckUpdateCancel")->isVisible()) << "a forced update offers no Cancel";
    EXPECT_EQ(page->text("aboutCheckUpdateVersion"), "1.8.3");
    page->screenshot(shot("about_check_update"));
    page.reset();
    page = std::make_unique<PageHarness>();
    Get::put(new PreferenceSettingController());
    ASSERT_TRUE(page->load(QUrl(kWidgets + "ColorPreference.qml"), {}, {{375, 520}, true}));
    // Green for rising is the choice expected at the start; the last line of the test depends on
    // it when it puts the setting back.
    EXPECT_TRUE(page->find<QObject>("colorCardGreenUp")->property("selected").toBool());
    for (QObject* bar : page->findAll("colorCardBar")) {
        auto* item = qobject_cast<QQuickItem*>(bar);
        ASSERT_TRUE(item);
        // The coin is taken to be the first child of the bar's parent, so placing another item
        // ahead of it in the card would make the distance below measure the wrong thing.
        QQuickItem* coin = item->parentItem()->childItems().first();
        EXPECT_DOUBLE_EQ(item->x() - (coin->x() + coin->width()), 34) << "34 between the coin and its bar";
        EXPECT_EQ(item->height(), 32);
    }
    page->tap("colorCardRedUp");
    ASSERT_TRUE(page->waitFor([&] { return page->find<QObject>("colorCardRedUp")->property("selected").toBool(); }));
    page->screenshot(shot("color_preference"));
    // The tap changed a setting that is kept beyond this widget. It is set back and waited for, so
    // later tests again start with green for rising.
    await(Get::find<PreferenceSettingController>()->changeKlineColorType(KlineColorType::greenUpRedDown));
}

// The row reports taps but leaves the decision to its parent: the picture follows isChecked, which
// nothing sets during the two taps.
TEST_P(GuestPagesTest, AgreementRowAndLetterHeader)
{
    ASSERT_TRUE(page->load(QUrl(kWidgets + "UserArgument.qml"), {{"errorText", ""}}, {{375, 80}, true}));
    QObject* row = page->root();
    // The signal is declared in QML and has no C++ member to point to, so the spy needs the string
    // form.
    QSignalSpy changed(row, SIGNAL(changed(bool)));
    const QString unticked = page->find<QObject>("userArgumentTick")->property("loadedPath").toString();
    page->tap("userArgumentTick");
    page->tap("userArgumentTick");
    // The number of signals is asserted first, because reading entries 0 and 1 from a shorter list
    // would be out of range.
    ASSERT_EQ(changed.size(), 2);
    EXPECT_TRUE(changed.at(0).at(0).toBool()) << "the first tap reports true";
    EXPECT_FALSE(changed.at(1).at(0).toBool());
    EXPECT_EQ(page->find<QObject>("userArgumentTick")->property("loadedPath").toString(), unticked)
        << "the picture follows only what the parent passes back";
    // Here the test plays the parent's part and passes the tick back, after which the picture has
    // to change.
    row->setProperty("isChecked", true);
    row->setProperty("errorText", LtRuntime::textByKey("ravu_tips_agree_terms_of_service"));
    EXPECT_NE(page->find<QObject>("userArgumentTick")->property("loadedPath").toString(), unticked);
    // The row was loaded with an empty errorText; once text is set, the error line has to take up
    // some height.
    EXPECT_GT(page->item("userArgumentError")->height(), 0);
    page->screenshot(shot("user_argument"));
    page.reset();

    page = std::make_unique<PageHarness>();
    ASSERT_TRUE(page->load(QUrl(QStringLiteral("qrc:/App/common/widgets/SuspensionTag.qml")), {{"tag", "A"}}, {{375, 40}, true}));
    EXPECT_EQ(page->text("suspensionTagText"), "A");
    page->screenshot(shot("suspension_tag"));
}

TEST_P(SignedInPagesTest, PreferenceRowsStackWithoutOverlap)
{
    ASSERT_TRUE(load("PreferenceSettingPage.qml"));
    ASSERT_TRUE(page->waitFor([&] { return page->item("preferenceNotification")->isVisible(); }));
    // Starting below zero lets the first row pass even if it begins at the very top of the scene.
    qreal bottom = -1;
    for (const char* name : {"preferenceLanguage", "preferenceCurrency", "preferenceTheme", "preferenceNotification", "preferenceColor"}) {
        QQuickItem* row = page->item(name);
        // Scene coordinates make the rows comparable whatever their parents are.
        const qreal top = row->mapToScene(QPointF()).y();
        EXPECT_GE(row->height(), 48) << name;
        EXPECT_GE(top, bottom) << name << " starts inside the row above it";
        // A row that starts at 100 and is 48 high ends at 148, so the next one may start at 148 or
        // lower down but not at 147.
        bottom = top + row->height();
    }
    // The colour row's icon and arrow sit at the right end, as every row's value does.
    QQuickItem* colour = page->item("preferenceColor");
    QQuickItem* icon = page->item("preferenceColorIcon");
    const qreal rowRight = colour->mapToScene(QPointF(colour->width(), 0)).x();
    // The 40 is an upper limit for everything to the right of the icon, the arrow and the margin
    // included.
    EXPECT_LE(rowRight - icon->mapToScene(QPointF(icon->width(), 0)).x(), 40);
    page->screenshot(shot("preference_home_signed_in"));
}

TEST_P(SignedInPagesTest, NotificationPage)
{
    ASSERT_TRUE(load("PreferenceNotificationPage.qml"));
    ASSERT_TRUE(page->waitFor([&] { return page->find<QObject>("notificationLanguage")->property("value").toString() == "English"; }));
    EXPECT_TRUE(page->find<QObject>("switchSystemMessage")->property("value").toBool());
    QQuickItem* tips = page->item("operationalUpdatesTips");
    // The wait ends with whatever picture gets loaded; the comparison after it then shows a wrong
    // path by name instead of a bare time-out.
    ASSERT_TRUE(page->waitFor([&] { return !tips->property("loadedPath").toString().isEmpty(); }));
    // The same path is expected in both themes.
    EXPECT_EQ(tips->property("loadedPath").toString(), "assets/ravu_images/account/tips.svg");
    EXPECT_EQ(QSizeF(tips->width(), tips->height()), QSizeF(14, 14));
    page->screenshot(shot("preference_notification"));
}

// Goes through the ways a submit can fail and checks that neither the switch nor the stored
// preference moves. It then lets one change through on the same page, which shows that the
// failures did not leave the switch stuck.
TEST_P(SignedInPagesTest, ANotificationSwitchTheServerDidNotTakeStaysAndSaysWhy)
{
    ASSERT_TRUE(load("PreferenceNotificationPage.qml"));
    QObject* toggle = page->find<QObject>("switchSystemMessage");
    // The switch has to be on before the first tap, because every failure case expects it to
    // remain on.
    ASSERT_TRUE(page->waitFor([&] { return toggle->property("value").toBool(); }));
    const QString path = QStringLiteral("/v1/message/private/user-notice-config");
    const std::vector<SubmitFailureCase> cases = submitFailureCases(QStringLiteral("Too many changes today"), true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The failure is armed before the tap, so that the request sent by the tap is the one that
        // meets it.
        armFailure(sandbox(), path, c);
        page->tap("switchSystemMessage");
        // Each round expects a count of exactly one answer, so the count has to start afresh for
        // every case. Waiting for the loading overlay to go as well means that the errors are read
        // after the request has been dealt with.
        ASSERT_TRUE(page->waitFor([&] { return sandbox().answered(path) == 1 && !Loading::isShowing(); }));
        // The whole list is compared, so a second message or a repeated one fails as well.
        EXPECT_EQ(shownErrors(), QStringList{c.shown});
        EXPECT_TRUE(toggle->property("value").toBool()) << "the switch stays where the server keeps it";
        EXPECT_TRUE(PreferenceUtil::getNotificationSystemMessage());
    }
    // Taken, it moves.
    sandbox().clearReceived();
    page->tap("switchSystemMessage");
    ASSERT_TRUE(page->waitFor([&] { return !toggle->property("value").toBool(); }));
}

// Three screens follow one another, each in its own harness: the profile page, the nickname editor
// and the avatar chooser. The controllers of the last two are registered just before their loads.
TEST_P(SignedInPagesTest, EditProfileRowsAndSheets)
{
    ASSERT_TRUE(load("UserEditProfilePage.qml"));
    // The address is masked at first, and the tap on the account row further down reveals it in
    // full.
    ASSERT_TRUE(page->waitFor([&] { return page->text("profileUserName") == "de***@ravu.test"; }, 5000));
    EXPECT_EQ(page->text("profileFeeLevelValue"), "VIP1");
    EXPECT_EQ(page->item("profileFeeLevelValue")->property("color").value<QColor>(), QColor("#00BDDE")) << "the same in both themes";
    EXPECT_EQ(page->item("profileUid")->property("color").value<QColor>(), QColor("#808080"));
    EXPECT_EQ(page->item("profileAvatarEdit")->property("status").toInt(), ThemedImage::Ready);
    const QList<QObject*> icons = page->findAll("profileRowIcon");
    // One icon for each of the six rows measured below.
    ASSERT_EQ(icons.size(), 6);
    for (QObject* icon : icons)
        EXPECT_EQ(icon->property("status").toInt(), ThemedImage::Ready) << icon->property("source").toString().toStdString();
    for (const char* row : {"profileFeeLevel", "profileKyc", "profileNickRow", "profileAccount", "profileUidRow", "profileSwitchAccount"})
        EXPECT_EQ(page->item(row)->height(), 44) << row << ": one line of 14 fits the 44 minimum";
    EXPECT_EQ(page->text("profileNickName"), "demo");
    page->tap("profileAccount");
    ASSERT_TRUE(page->waitFor([&] { return page->text("profileUserName") == "demo@ravu.test"; }));
    page->screenshot(shot("user_edit_profile"));

    // The header collapses with the list, short as it is, down to the pinned tab bar; the other tab
    // opens under the same header; a pull back down opens it again.
    QQuickItem* header = page->item("profileHeader");
    QQuickItem* list = page->item("profileTabContent");
    EXPECT_EQ(header->height(), 220);
    EXPECT_EQ(header->y(), 0);
    // Drags the list by dy from its centre and returns whether it came to rest in time. The way is
    // split into ten moves, for -400 at -40, -80 and so on down to -400, since a Flickable takes
    // over only once the pointer has passed the drag threshold. Multiplying before dividing keeps
    // the last step exactly at dy.
    const auto drag = [&](int dy) {
        const QPoint from = list->mapToScene(QPointF(list->width() / 2, list->height() / 2)).toPoint();
        QTest::mousePress(page->window(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(page->window(), from + QPoint(0, dy * step / 10));
        QTest::mouseRelease(page->window(), Qt::LeftButton, {}, from + QPoint(0, dy));
        // The list may go on moving after the release, so positions are read only once it has
        // stopped.
        return page->waitFor([&] { return !list->property("moving").toBool(); });
    };
    ASSERT_TRUE(drag(-400));
    // The header is 220 high and stops at -180, which leaves 40 showing for the pinned tab bar,
    // although the drag was 400 long.
    EXPECT_EQ(header->y(), -180);
    const qreal tabsTop = page->item("profileTabs")->mapToScene(QPointF(0, 0)).y();
    EXPECT_EQ(tabsTop, list->mapToScene(QPointF(0, 0)).y()) << "the tab bar stays at the top";
    page->tap("profileTab1");
    // Changing tabs must not open the header again; the pull on the first tab below does that.
    EXPECT_EQ(header->y(), -180);
    page->screenshot(shot("user_edit_profile_collapsed"));
    page->tap("profileTab0");
    ASSERT_TRUE(drag(400));
    // A pull of 400 is more than the 180 needed, and the header has to stop at 0 rather than
    // follow further.
    EXPECT_EQ(header->y(), 0);
    page.reset();

    Get::put(new EditNicknameController());
    page = std::make_unique<PageHarness>();
    ASSERT_TRUE(page->load(QUrl(account_test::kPages + "UserEditNicknamePage.qml"), {{"initialNickName", "demo"}, {"remainingTimes", 0}}, {{375, 300}, true}));
    // With remainingTimes at 0 and the name unchanged, the confirm button is expected to look
    // dimmed.
    EXPECT_NEAR(page->item("nicknameConfirm")->opacity(), 0.4, 0.01);
    EXPECT_TRUE(page->item("nicknameConfirm")->findChild<QQuickItem*>("xTextButtonBackground")) << "the standard text button";
    page->screenshot(shot("user_edit_nickname"));
    page.reset();

    Get::put(new EditProfileController());
    page = std::make_unique<PageHarness>();
    ASSERT_TRUE(page->load(QUrl(kWidgets + "SelectProfileView.qml"), {}, {{375, 450}, true}));
    page->tap("defaultAvatar1");
    // Object names count from 0 and the picture files from 1, so defaultAvatar1 stands for
    // Avatar-2.png.
    EXPECT_TRUE(page->root()->property("selectedDefaultAvatar").toString().endsWith("/avatar/Avatar-2.png"));
    EXPECT_TRUE(page->item("defaultAvatar1Check")->isVisible());
    page->screenshot(shot("select_profile_default"));
    // Gives the scene x of an item's middle, so that the underline and a tab can be compared even
    // if their widths or parents differ.
    const auto centreOf = [&](const char* name) {
        QQuickItem* it = page->item(name);
        return it->mapToScene(QPointF(it->width() / 2, 0)).x();
    };
    EXPECT_DOUBLE_EQ(centreOf("selectProfileTabIndicator"), centreOf("selectProfileTab0"));
    page->tap("selectProfileTab1");
    // A value of exactly 1.0 marks the end of the slide, so the checks below do not run halfway
    // through it.
    ASSERT_TRUE(page->waitFor([&] { return page->root()->property("pagePosition").toReal() == 1.0; })) << "the upload tab slides in";
    // The underline gets a wait of its own, because its movement need not end at the same moment
    // as the page's.
    ASSERT_TRUE(page->waitFor([&] { return centreOf("selectProfileTabIndicator") == centreOf("selectProfileTab1"); }))
        << "the underline moves with it";
    // The avatar picked on the first tab does not count here: whether the choice can be confirmed
    // depends on the tab being shown.
    EXPECT_FALSE(page->root()->property("canConfirm").toBool()) << "Upload has no picture yet";
    for (const char* name : {"uploadAvatarPlaceholder", "uploadAvatarAdd"})
        EXPECT_EQ(page->item(name)->property("status").toInt(), ThemedImage::Ready) << name;
    page->screenshot(shot("select_profile_upload"));
}

// The TEST_P bodies run only once their suite has been instantiated; the theme given here is what
// GetParam() returns.
INSTANTIATE_PAGE_THEMES(GuestPagesTest);
// A new suite in this file needs a line of its own like this one, or its tests are never run.
INSTANTIATE_PAGE_THEMES(SignedInPagesTest);

} // namespace

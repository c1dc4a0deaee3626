#include "ravu_source_dir.h"
#include "app/app_entry.h"
#include "common/theme/app_colors.h"
#include "common/theme/app_theme_data.h"
#include "tests/support/page_harness.h"

#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

using ::testing::HasSubstr;

namespace {

QUrl testdata(const char* name)
{
    return QUrl::fromLocalFile(QStringLiteral(RAVU_SOURCE_DIR "/tests/support/testdata/") + QLatin1String(name));
}

class CountController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    int count() const { return _count; }
    Q_INVOKABLE void increment()
    {
        ++_count;
        Q_EMIT countChanged();
    }
Q_SIGNALS:
    void countChanged();

private:
    int _count = 0;
};

// Runs fn with gtest failures captured instead of reported, and returns their messages.
template <class Fn>
std::vector<std::string> capturedFailures(Fn fn)
{
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        fn();
    }
    std::vector<std::string> messages;
    for (int i = 0; i < results.size(); ++i)
        messages.push_back(results.GetTestPartResult(i).message());
    return messages;
}

} // namespace

TEST(PageHarness, DrivesAFormThroughItsController)
{
    CountController controller;
    PageHarness page;
    ASSERT_TRUE(page.load(testdata("Form.qml"), {{"controller", QVariant::fromValue(&controller)}, {"greeting", "Hi"}}));

    EXPECT_EQ(page.text("greeting"), "Hi");
    EXPECT_EQ(page.item("countButton")->width(), page.find<QQuickItem>("countButton")->width());

    page.tap("countButton");
    EXPECT_EQ(controller.count(), 1);
    EXPECT_EQ(page.text("countLabel"), "Taps: 1");

    EXPECT_FALSE(page.item("lateBox")->isVisible());
    page.tap("countButton");
    EXPECT_TRUE(page.waitFor([&] { return page.item("lateBox")->isVisible(); }, 1000));

    // Typed as keys, so the field's maximum length applies as it would for a user.
    page.typeText("nameField", "Ada Lovelace");
    EXPECT_EQ(page.text("nameField"), "Ada Love");
    EXPECT_EQ(page.text("echo"), "Typed: Ada Love");
    page.setText("nameField", "");
    page.typeText("nameField", QStringLiteral("価格 1.5"));
    EXPECT_EQ(page.text("echo"), QStringLiteral("Typed: 価格 1.5"));

    // The page does not own what it was handed.
    page.load(testdata("Form.qml"), {{"controller", QVariant::fromValue(&controller)}});
    EXPECT_EQ(page.text("countLabel"), "Taps: 2");
}

TEST(PageHarness, ReportsWhatItCannotFindOrReach)
{
    CountController controller;
    PageHarness page;
    ASSERT_TRUE(page.load(testdata("Form.qml"), {{"controller", QVariant::fromValue(&controller)}}));

    try {
        page.item("noSuchThing");
        FAIL() << "expected PageHarnessError";
    } catch (const PageHarnessError& e) {
        // The message lists what is there, to spot a typo at once.
        EXPECT_THAT(e.what(), HasSubstr("no object named 'noSuchThing'"));
        EXPECT_THAT(e.what(), HasSubstr("countButton"));
    }
    EXPECT_FALSE(page.exists("noSuchThing"));
    EXPECT_THROW(page.tap("hiddenButton"), PageHarnessError);
    EXPECT_THROW(page.find<QQuickWindow>("countButton"), PageHarnessError);
    EXPECT_THROW(page.text("lateBox"), PageHarnessError);
    EXPECT_EQ(controller.count(), 0);
}

TEST(PageHarness, SavesAScreenshotOfThePhoneSizedWindow)
{
    CountController controller;
    PageHarness page;
    ASSERT_TRUE(page.load(testdata("Form.qml"), {{"controller", QVariant::fromValue(&controller)}}));
    page.tap("countButton");
    page.tap("countButton");

    const QString path = page.screenshot("support/form");
    EXPECT_TRUE(path.endsWith("/screenshots/support/form.png")) << path.toStdString();
    const QImage shot(path);
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), QSize(375, 812));
    // The tomato box was rendered, not just a blank window.
    QQuickItem* box = page.item("lateBox");
    const QPoint inBox = box->mapToScene(QPointF(box->width() / 2, box->height() / 2)).toPoint();
    EXPECT_EQ(QColor(shot.pixel(inBox)), QColor("tomato"));
}

TEST(PageHarness, FailsTheTestOnQmlWarningsAndErrors)
{
    struct Case
    {
        const char* file;
        const char* expected;
    };
    const Case cases[] = {
        {"BindingWarning.qml", "missingObject is not defined"},
        {"ConsoleWarning.qml", "deliberate console warning"},
        {"Broken.qml", "NoSuchType is not a type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto failures = capturedFailures([&] {
            PageHarness page;
            page.load(testdata(c.file));
        });
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_THAT(failures[0], HasSubstr(c.expected));
        EXPECT_THAT(failures[0], HasSubstr(c.file));
    }
}

TEST(PageHarness, ExpectedWarningsPassAndMissingOnesFail)
{
    {
        PageHarness page;
        page.expectWarning("deliberate console warning");
        ASSERT_TRUE(page.load(testdata("ConsoleWarning.qml")));
        EXPECT_EQ(page.warnings().size(), 1);
    }
    const auto failures = capturedFailures([&] {
        PageHarness page;
        page.expectWarning(QRegularExpression("never.*said"));
        page.load(testdata("BindingWarning.qml"));
    });
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_THAT(failures[0], HasSubstr("missingObject"));
    EXPECT_THAT(failures[1], HasSubstr("never.*said"));
}

TEST(PageHarness, EveryTextMustResolveToTheAppFont)
{
    {
        // Texts, inputs, labels and controls that name no family take the app font.
        PageHarness page;
        ASSERT_TRUE(page.load(testdata("Typefaces.qml"), {}, PageLoadOptions{{375, 400}, false}));
        for (const char* name : {"plainText", "plainInput", "plainEdit", "plainLabel", "plainField"})
            EXPECT_TRUE(PageHarness::appFontFamilies().contains(
                QFontInfo(page.item(name)->property("font").value<QFont>()).family()))
                << name;
    }
    // A text in another typeface fails the test, even a hidden one, and says which.
    const auto failures = capturedFailures([&] {
        PageHarness page;
        page.load(testdata("Typefaces.qml"), {{"otherFamilyShown", true}}, PageLoadOptions{{375, 400}, false});
    });
    ASSERT_GE(failures.size(), 1u);
    EXPECT_THAT(failures[0], HasSubstr("otherFamily"));
    EXPECT_THAT(failures[0], HasSubstr("Typefaces.qml"));
}

TEST(PageHarness, LoadsTheAppRootThroughTheAppModule)
{
    PageHarness page;
    QObject* root = page.load("qrc:/App/app/ravuApp.qml");
    ASSERT_TRUE(root);
    ASSERT_EQ(page.window(), root);
    EXPECT_EQ(page.window()->size(), QSize(375, 812));
    EXPECT_TRUE(page.item("routerStackView")->isVisible());
    EXPECT_FALSE(page.grab().isNull());
}

class ThemedHarnessTest : public ThemedPageTest
{
protected:
    void SetUp() override
    {
        // Stands in for the hook the theme code installs.
        setThemeHook([](PageHarness& page, PageTheme theme) { page.setContextProperty("testTheme", pageThemeName(theme)); });
        ThemedPageTest::SetUp();
    }
    void TearDown() override
    {
        ThemedPageTest::TearDown();
        setThemeHook(nullptr);
    }
};

TEST_P(ThemedHarnessTest, AppliesTheThemeBeforeLoading)
{
    ASSERT_TRUE(page().load(testdata("Themed.qml")));
    EXPECT_EQ(page().text("themeLabel"), pageThemeName(theme()));
    EXPECT_EQ(shotName("themed"), "themed_" + pageThemeName(theme()) + ".png");
}

INSTANTIATE_PAGE_THEMES(ThemedHarnessTest);

// Without a hook of their own, pages take the app's colours of the theme under test, and a widget
// with no background is seen on that theme's page colour: a dark run that drew the light colours, or
// white text on a white window, would look right in every check but the picture.
class AppThemedHarnessTest : public ThemedPageTest
{
};

TEST_P(AppThemedHarnessTest, PagesTakeTheAppColoursOfTheThemeUnderTest)
{
    const AppColors& colours = AppThemeData::colorsFor(theme() == PageTheme::Dark ? Brightness::dark : Brightness::light);
    ASSERT_NE(AppThemeData::colorsFor(Brightness::dark).textPrimary(), AppThemeData::colorsFor(Brightness::light).textPrimary());
    ASSERT_TRUE(page().load(testdata("AppThemed.qml"), {}, {{375, 100}, false}));
    EXPECT_EQ(page().item("appThemedText")->property("color").value<QColor>(), colours.textPrimary());
    EXPECT_EQ(page().window()->color(), colours.bgCommonPrimary());
}

INSTANTIATE_PAGE_THEMES(AppThemedHarnessTest);

#include "page_harness_test.moc"

// These tests use App only through its QML module; the linker (--as-needed) drops a library whose
// symbols nothing references, so take one.
void (*keepAppLinked)(QQmlApplicationEngine&) = &appMain;

TEST(PageHarness, RestsOnlyOnceNothingMoves)
{
    PageHarness page;
    QObject* root = page.load(testdata("Sliding.qml"));
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(page.waitForRest(2000));
    root->setProperty("moved", true);
    ASSERT_TRUE(page.waitForRest());
    EXPECT_EQ(page.item("box")->x(), 200) << "rested mid-slide";
    root->setProperty("marquee", true);
    EXPECT_FALSE(page.waitForRest(400));
}

// The shared components as a user meets them, in both themes: bars, buttons, toasts and the
// loading overlay in the overlay layer, placeholders, copy rows, choice boxes and the page view.
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "common/theme/text_styles.h"
#include "common/widgets/widget_page_test.h"
#include "platform/router/router.h"
#include "platform/vendors/clipboard/clipboard.h"
#include "tests/support/virtual_time.h"

#include <QImage>
#include <QQuickItem>
#include <QSignalSpy>

namespace {

// Adds nothing to the base; it gives the cases below a suite name of their own, which the last
// line of the namespace instantiates for the page themes.
class ComponentsPageTest : public WidgetPageTest
{};

// A property that does not exist reads as an invalid QColor, so a misspelt name fails the
// comparison instead of crashing. The object itself must not be null.
QColor colorOf(QObject* o, const char* property = "color")
{
    return o->property(property).value<QColor>();
}

TEST_P(ComponentsPageTest, AppBars)
{
    // The host counts back presses and icon taps in properties of its own, which the test reads
    // back through page().root().
    ASSERT_TRUE(loadHost("Bars", R"(
        Column {
            id: host
            width: 375
            property int backs: 0
            property int taps: 0
            CommonAppBar { objectName: "withBack"; width: 375; title: "Security"; backCallback: () => parent.backs += 1 }
            CommonAppBar { objectName: "noLeading"; width: 375; title: "Centred"; showLeading: false; showBottomLine: true }
            AppToolbar { objectName: "toolbar"; width: 375; title: "Deposit"; includeStatusBar: false
                rightIcons: [ToolbarIconData { icon: "assets/image/svg/icon_question.svg"; size: 18; onTap: host.taps += 1 }] }
            AppToolbar { objectName: "bareToolbar"; width: 375; title: "Withdraw"; includeStatusBar: false }
            AppNavBar { objectName: "navBar"; width: 375; title: "BTCUSDT Perpetual" }
        })"));
    // Both app bars hold a title of this name; the lookup is expected to give the first in the
    // column.
    EXPECT_EQ(page().text("commonAppBarTitle"), "Security");
    page().tap("commonAppBarBack");
    EXPECT_EQ(page().root()->property("backs").toInt(), 1);

    // An empty left slot keeps its minimum width, so the title stays centred.
    const auto leadings = page().findAll("commonAppBarLeading");
    // The list is indexed below, so a wrong count has to end the test here. Entry 1 belongs to the
    // bar with showLeading false.
    ASSERT_EQ(leadings.size(), 2);
    EXPECT_DOUBLE_EQ(qobject_cast<QQuickItem*>(leadings[1])->width(), ScreenUtil::instance().w(24));
    EXPECT_DOUBLE_EQ(page().item("noLeading")->height(), 49) << "48 + 0.5, ending on a whole pixel at 1x";

    QQuickItem* icon = page().item("appToolbarIcon_0");
    // The 18-pixel picture has 15 above and below it, which makes an area of 48 to tap.
    EXPECT_DOUBLE_EQ(icon->height(), 18 + 2 * 15);
    page().tap("appToolbarIcon_0");
    EXPECT_EQ(page().root()->property("taps").toInt(), 1) << "a tap runs the button's own action";
    EXPECT_EQ(page().findAll("appToolbarIcons").size(), 1) << "the toolbar without icons shows nothing on the right";

    // Compared with the depth after the tap, so the test does not depend on how many routes are
    // open when it starts.
    const int depth = Router::instance().depth();
    page().tap("appNavBarBack"); // nothing to pop: nothing happens
    EXPECT_EQ(Router::instance().depth(), depth);
    EXPECT_EQ(page().text("appNavBarTitle"), "BTCUSDT Perpetual");
    page().screenshot(shotName("app_bars"));
}

TEST_P(ComponentsPageTest, Buttons)
{
    // The buttons add 1, 100 and 10 to the same counter, so the sum tells which of them fired and
    // how often. The disabled one has the 100, which would stand out at once.
    ASSERT_TRUE(loadHost("Buttons", R"(
        Column {
            width: 375
            spacing: 8
            property int presses: 0
            XTextButton { objectName: "enabledButton"; width: 200; backgroundColor: "#ff00bdde"; onPressed: parent.presses += 1
                TokenText { token: "medium14textOnBtn"; text: "Confirm" } }
            XTextButton { objectName: "disabledButton"; width: 200; enabled: false; onPressed: parent.presses += 100
                TokenText { token: "medium14textOnBtn"; text: "Confirm" } }
            XTextButton { objectName: "outlinedButton"; width: 200; outlined: true; backgroundColor: "red"
                TokenText { token: "medium14textPrimary"; text: "Cancel" } }
            XOutlinedButton { objectName: "outlined"; radius: 4; onPressed: parent.presses += 10
                padding: ({ left: 6, top: 3, right: 10, bottom: 5 })
                TokenText { objectName: "outlinedLabel"; token: "regular14textPrimary"; text: "Outlined" } }
        })"));
    page().tap("enabledButton");
    page().tap("disabledButton");
    page().tap("outlined");
    // One press of the enabled button and one of the outlined one make 1 + 10 = 11; had the
    // disabled button reacted, it would be 111.
    EXPECT_EQ(page().root()->property("presses").toInt(), 11);

    auto backgrounds = page().findAll("xTextButtonBackground");
    // Only the three XTextButtons have a background of this name, in the order they are declared:
    // enabled, disabled, outlined.
    ASSERT_EQ(backgrounds.size(), 3);
    EXPECT_EQ(colorOf(backgrounds[1]), AppThemeData::instance().currentColors()->btnNormalDisabled());
    EXPECT_EQ(colorOf(backgrounds[2]).alpha(), 0) << "outlined ignores its background colour";
    EXPECT_DOUBLE_EQ(page().item("enabledButton")->height(), 40);
    // A four-sided padding lies around the outlined button's label.
    QQuickItem* outlinedLabel = page().item("outlinedLabel");
    // Left 6 and right 10 make the 16, top 3 and bottom 5 the 8 below. With unequal sides, a
    // padding that used one value for both would give 12 or 20 instead.
    EXPECT_DOUBLE_EQ(page().item("outlined")->width(), outlinedLabel->width() + 16);
    EXPECT_DOUBLE_EQ(page().item("outlined")->height(), outlinedLabel->height() + 8);
    page().screenshot(shotName("buttons"));
}

TEST_P(ComponentsPageTest, ToastInTheOverlayLayer)
{
    // Put in place before the page loads, so the debounce and the phases of the toast move only
    // when the test advances the time.
    ScopedVirtualClock time;
    ASSERT_TRUE(loadHost("Toast", R"(
        Item {
            width: 375; height: 400
            Rectangle { anchors.fill: parent; color: AppThemeData.colors.bgCommonPrimary }
            OverlayLayer { anchors.fill: parent }
        })"));
    CommonSnackBar::showSuccess("Order Placed Successfully");
    // The debounce ends here and the toast enters the overlay layer, with its text already
    // readable while it slides in.
    time.advance(800);
    page().settle();
    EXPECT_EQ(page().text("basicSnackBarMessage"), "Order Placed Successfully");
    time.advance(900);
    page().settle();
    // The slide is waited for apart from the clock, and 0 is its resting place. The result is not
    // asserted: if the toast had not arrived, the checks of its centre below would fail.
    page().waitFor([&] { return page().find<QObject>("topSnackBar")->property("slide").toDouble() == 0; }, 2000);
    // It rests in the middle of the overlay, both ways.
    QQuickItem* box = page().item("topSnackBarContent");
    QQuickItem* layer = page().item("topSnackBar");
    // Mapped into the layer's coordinates, so both centres are measured from the same origin.
    const QRectF rest = box->mapRectToItem(layer, QRectF(0, 0, box->width(), box->height()));
    EXPECT_NEAR(rest.center().x(), layer->width() / 2, 1);
    EXPECT_NEAR(rest.center().y(), layer->height() / 2, 1);
    EXPECT_EQ(box->acceptedMouseButtons(), Qt::NoButton) << "taps pass through to the page beneath";
    page().screenshot(shotName("toast"));

    page().tap("basicSnackBarIconTap");
    // The toast had just begun its 2500 ms on screen, so only the tap can have started the exit.
    EXPECT_EQ(SnackBarState::instance().phase(), SnackBarState::Phase::exiting);
    // This is the length of the exit, after which finish() dismisses the overlay entry and the
    // item is gone.
    time.advance(300);
    page().settle();
    EXPECT_FALSE(page().exists("topSnackBar"));
}

TEST_P(ComponentsPageTest, ToastSizesOnAWideScreen)
{
    // On a 450-wide screen the w units scale by 1.2; the paddings, the gap and the text size do not.
    ScreenUtil::instance().configure(450, 812, false);
    ScopedVirtualClock time;
    ASSERT_TRUE(loadHost("Toast", R"(
        Item {
            width: 450; height: 400
            OverlayLayer { anchors.fill: parent }
        })"));
    CommonSnackBar::showSuccess("Saved");
    time.advance(800);
    page().settle();
    const ScreenUtil& s = ScreenUtil::instance();
    QQuickItem* message = page().item("basicSnackBarMessage");
    QQuickItem* icon = page().item("basicSnackBarIcon");
    EXPECT_NEAR(fontPixelSize(message->property("font").value<QFont>()), 14, 0.01);
    EXPECT_NEAR(message->height(), 20, 0.01) << "one 20-px line, not 20/14 of the font's own line";
    // At a scale of 1.2 the icon is 22 × 1.2 = 26.4 wide, which puts the text at 16 + 26.4 + 8 =
    // 50.4.
    EXPECT_DOUBLE_EQ(icon->width(), s.w(22));
    EXPECT_DOUBLE_EQ(icon->x(), 16);
    EXPECT_DOUBLE_EQ(icon->y(), 10);
    EXPECT_DOUBLE_EQ(message->x(), 16 + s.w(22) + 8);
    EXPECT_DOUBLE_EQ(page().item("basicSnackBarBox")->property("radius").toDouble(), s.w(8));
    // showSuccess() sets no background, so present() leaves that property out and the box shows
    // its own dark grey.
    EXPECT_EQ(page().item("basicSnackBarBox")->property("color").value<QColor>().rgba(), 0xFF3D3D3Du);
}

TEST_P(ComponentsPageTest, TitledErrorToastIsWhiteOnRedWithoutAnIconForTwoSeconds)
{
    ScopedVirtualClock time;
    ASSERT_TRUE(loadHost("Toast", R"(
        Item {
            width: 375; height: 400
            Rectangle { anchors.fill: parent; color: AppThemeData.colors.bgCommonPrimary }
            OverlayLayer { anchors.fill: parent }
        })"));
    CommonSnackBar::showTitledError("Network Error", "Please try again");
    // Only the debounce has passed, so the texts and colours are checked while the toast is still
    // entering.
    time.advance(SnackBarState::debounceMs);
    page().settle();
    EXPECT_EQ(page().text("basicSnackBarTitle"), "Network Error");
    EXPECT_EQ(page().text("basicSnackBarMessage"), "Please try again");
    EXPECT_EQ(colorOf(page().item("basicSnackBarTitle")).rgba(), 0xFFFFFFFFu);
    EXPECT_EQ(colorOf(page().item("basicSnackBarMessage")).rgba(), 0xFFFFFFFFu);
    // The fill given by showTitledError() has to reach the box unchanged through the overlay
    // properties.
    EXPECT_EQ(colorOf(page().item("basicSnackBarBox")).rgba(), 0xFFEF454Au);
    EXPECT_FALSE(page().item("basicSnackBarIcon")->isVisible());
    EXPECT_DOUBLE_EQ(page().item("basicSnackBarTitle")->x(), 16) << "the text takes the icon's place";
    time.advance(SnackBarState::entranceMs);
    page().settle();
    page().screenshot(shotName("toast_titled_error"));
    // The 2000 ms run from the end of the entrance. One millisecond short of them the toast must
    // still be shown, and the next one starts the exit.
    time.advance(1999);
    EXPECT_EQ(SnackBarState::instance().phase(), SnackBarState::Phase::shown);
    time.advance(1);
    EXPECT_EQ(SnackBarState::instance().phase(), SnackBarState::Phase::exiting) << "2 s, not the standard 2.5 s";
}

TEST_P(ComponentsPageTest, LoadingOverlayBlocksTouchesUnlessMaskIsNone)
{
    ScopedVirtualClock time;
    ASSERT_TRUE(loadHost("Loading", R"(
        Item {
            width: 375; height: 400
            property int taps: 0
            Rectangle { anchors.fill: parent; color: AppThemeData.colors.bgCommonPrimary }
            MouseArea { objectName: "below"; anchors.fill: parent; onClicked: parent.taps += 1 }
            OverlayLayer { anchors.fill: parent }
        })"));
    // The overlay is up in this mode as well; only the item that catches touches is hidden, so the
    // tap reaches the area below.
    Loading::show(LoadingMaskType::none);
    page().settle();
    EXPECT_FALSE(page().item("loadingOverlayBlocker")->isVisible());
    page().tap("below");
    EXPECT_EQ(page().root()->property("taps").toInt(), 1);

    // Called without a dismissal in between: the new mask takes effect on the overlay already
    // showing.
    Loading::show(LoadingMaskType::black);
    page().settle();
    EXPECT_TRUE(page().item("loadingOverlayBlocker")->isVisible());
    page().tap("below");
    EXPECT_EQ(page().root()->property("taps").toInt(), 1) << "blocked";
    // The indicator plays the loading animation of the theme.
    QQuickItem* animation = page().item("loadingIndicatorAnimation");
    // The slash is part of the test, as "/light_jz.json" also ends in "jz.json" and would pass for
    // the dark file without it.
    EXPECT_TRUE(animation->property("source").toString().endsWith(theme() == PageTheme::Dark ? "/jz.json" : "/light_jz.json"));
    // The value is looked up by name in the item's meta-object, so the test needs no header of the
    // animation type. A key that is not found gives -1.
    const int ready = animation->metaObject()->enumerator(animation->metaObject()->indexOfEnumerator("Status")).keyToValue("Ready");
    ASSERT_TRUE(page().waitFor([&] { return animation->property("status").toInt() == ready; }));
    // The mask should have its final colour before pixels are compared with it, so the fade-in is
    // given time to end.
    page().waitFor([&] { return page().item("loadingOverlay")->opacity() == 1.0; }, 500);
    // Its first frame may come a little after it starts playing.
    const QRectF box = animation->mapRectToScene(QRectF(0, 0, animation->width(), animation->height()));
    // Counts the pixels in the animation's box that differ from the mask. The page beneath is one
    // flat colour, so whatever differs was drawn by the overlay.
    const auto drawn = [&] {
        const QImage shot = page().grab();
        // A corner pixel, far from the centred indicator, serves as the sample of the bare mask.
        const QColor mask = shot.pixelColor(2, 2);
        int pixels = 0;
        for (int y = int(box.top()); y < int(box.bottom()); ++y)
            for (int x = int(box.left()); x < int(box.right()); ++x)
                pixels += shot.pixelColor(x, y) != mask ? 1 : 0;
        return pixels;
    };
    // Each try grabs the window anew until a frame with enough drawn pixels turns up; more than 50
    // are asked for, so a few stray ones do not pass as the animation.
    EXPECT_TRUE(page().waitFor([&] { return drawn() > 50; })) << "the animation shows over the mask: " << drawn();
    page().screenshot(shotName("loading_black"));
    EXPECT_FALSE(page().item("loadingOverlayStatus")->isVisible()) << "no line without a status";

    // A status line sits under the indicator.
    Loading::show(LoadingMaskType::black, QStringLiteral("Loading in progress..."));
    page().settle();
    QQuickItem* status = page().item("loadingOverlayStatus");
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(page().text("loadingOverlayStatus"), "Loading in progress...");
    EXPECT_GE(status->mapToScene(QPointF(0, 0)).y(), box.bottom());
    page().screenshot(shotName("loading_status"));

    // One dismissal is enough after three calls to show, and the overlay leaves the page once its
    // closing time has run.
    Loading::dismiss();
    time.advance(LoadingState::closingMs);
    page().settle();
    EXPECT_FALSE(page().exists("loadingOverlay"));
}

TEST_P(ComponentsPageTest, PlaceholdersTipsAndRows)
{
    // Takes the place of the clipboard in use, so the copied text can be read back from it.
    RecordingClipboard clipboard;
    Clipboard* previous = Clipboard::setInstance(&clipboard);
    ASSERT_TRUE(loadHost("Placeholders", R"(
        Column {
            width: 375
            spacing: 8
            EmptyDataWidget { objectName: "empty" }
            ErrorDataWidget { objectName: "error"; topSpace: 8; bottomSpace: 8 }
            NetImageWidget { objectName: "badUrl"; width: 48; height: 48; url: "ftp://host/a.png" }
            NetImageWidget { objectName: "nullUrl"; width: 48; height: 48; url: "null" }
            TipsMessage { width: 375; level: "warn"; message: "Check the network before you withdraw." }
            CopyWidget { width: 375; title: "Link"; value: "https://app.com/register?inviteCode=ABCDEFGHIJKLMNOP" }
            SelectableContainer { objectName: "chosen"; width: 80; height: 30; selected: true; hideCheckMark: true }
            SelectableContainer { objectName: "plain"; width: 80; height: 30; filled: true }
            SpeechBubble {
                objectName: "bubble"; nipHeight: 4; padding: ({ left: 6, top: 3, right: 10, bottom: 5 })
                TokenText { objectName: "bubbleText"; token: "regular12white"; text: "25%" }
            }
            VipOfficialBadge { type: "vip" }
        })", QSize(375, 900)));
    const auto messages = page().findAll("emptyDataMessage");
    // ErrorDataWidget shows its text in an item of the same name, so entry 0 is the empty state
    // and entry 1 the error.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0]->property("text").toString(), "No Data Available");
    EXPECT_EQ(messages[1]->property("text").toString(), "Network Failure, please try again later");
    // The message's measured height goes into the sum, so the check holds whatever line height the
    // font has.
    EXPECT_DOUBLE_EQ(page().item("empty")->height(),
                     70 + ScreenUtil::instance().w(60) + 8 + qobject_cast<QQuickItem*>(messages[0])->height() + 70);

    for (const char* name : {"badUrl", "nullUrl"}) {
        // Neither the ftp address nor the word "null" may start a download; both images show the
        // placeholder instead.
        EXPECT_FALSE(page().item(name)->property("requested").toBool()) << name;
    }
    EXPECT_TRUE(page().findAll("netImagePlaceholder").size() == 2);

    page().tap("copyWidgetButton");
    EXPECT_EQ(clipboard.text(), "https://app.com/register?inviteCode=ABCDEFGHIJKLMNOP");
    // The call is read from calls(), which is filled before the debounce, so there is no need to
    // wait for the toast to appear.
    ASSERT_FALSE(SnackBarState::instance().calls().isEmpty());
    EXPECT_EQ(SnackBarState::instance().calls().last().text, "Copied to clipboard");

    const auto checks = page().findAll("selectableContainerCheck");
    // Entry 0 is the chosen box: hideCheckMark wins over selected.
    EXPECT_FALSE(qobject_cast<QQuickItem*>(checks[0])->isVisible());
    const auto boxes = page().findAll("selectableContainerBox");
    const QColor disabled = AppThemeData::instance().currentColors()->inputBgDisabled();
    // Entry 1 is the plain box, where filled gives the face and the border the same colour, so no
    // outline can be seen.
    EXPECT_EQ(colorOf(boxes[1]), disabled);
    EXPECT_EQ(boxes[1]->property("border").value<QObject*>()->property("color").value<QColor>(), disabled);

    // The nip's centre lies on the bubble's bottom edge.
    QQuickItem* bubble = page().item("speechBubbleBody");
    QQuickItem* nip = page().item("speechBubbleNip");
    // Half of the nip lies over the bubble and half hangs out below it.
    EXPECT_DOUBLE_EQ(nip->y() + nip->height() / 2, bubble->height());
    // The four-sided padding lies around the child.
    QQuickItem* bubbleText = page().item("bubbleText");
    EXPECT_DOUBLE_EQ(bubble->width(), bubbleText->width() + 16);
    EXPECT_DOUBLE_EQ(bubble->height(), bubbleText->height() + 8);
    // The widths above only prove the sum 6 + 10; this offset proves that the 6 is on the left.
    EXPECT_DOUBLE_EQ(bubbleText->mapToItem(bubble, QPointF(0, 0)).x(), 6);
    page().screenshot(shotName("placeholders"));
    Clipboard::setInstance(previous);
}

TEST_P(ComponentsPageTest, TextLinesAreTheirStatedMultipleOfTheTextSize)
{
    // A stated line height is a multiple of the text size, not of the font's own (taller) line.
    ASSERT_TRUE(loadHost("LineHeights", R"(
        Column {
            width: 375
            TipsMessage { width: 375; level: "info"; message: "First line\nSecond line" }
            RavuTipsMessage { width: 375; message: "First line\nSecond line" }
            InputField { width: 375; errorText: "First line\nSecond line"; style: TextStyles.medium(AppTheme.colors.white78, 16) }
            VipOfficialBadge { type: "official" }
            LeftTitleRightValueWidget {
                width: 375; title: "Fee"; value: "0.1 USDT"
                padding: ({ left: 10, top: 2, right: 10, bottom: 2 })
                valueStyle: TextStyles.bold(AppTheme.colors.textPrimary, 15)
            }
            TopTitleBottomValueWidget {
                title: "24h High"; value: "68,120.50"
                constraints: ({ minWidth: 120, maxWidth: -1, minHeight: 0, maxHeight: 40 })
            }
        })"));
    const ScreenUtil& s = ScreenUtil::instance();
    // Pairs each text item with the height one of its lines should have. For a 12-pixel text the
    // first row gives 1.6 × 12 = 19.2, so the item with two lines must be 38.4 high.
    const struct
    {
        const char* item;
        double lineHeight;
    } lines[] = {
        {"tipsMessageText", 1.6 * s.sp(12)},
        {"ravuTipsMessageText", 16.0 / 12 * s.sp(12)},
        {"inputFieldError", 1.3 * s.sp(12)},
    };
    for (const auto& l : lines)
        EXPECT_NEAR(page().item(l.item)->height(), 2 * l.lineHeight, 0.01) << l.item;
    EXPECT_DOUBLE_EQ(page().item("vipOfficialBadgeLabel")->height(), 10 + 2 + 2);

    // The hint keeps regular 14sp when only the entered text has a style of its own.
    const QFont hint = page().item("inputFieldTextHint")->property("font").value<QFont>();
    // The field was given a medium style of size 16, so a hint that took it over would fail both
    // checks.
    EXPECT_EQ(hint.weight(), QFont::Normal);
    EXPECT_NEAR(fontPixelSize(hint), s.sp(14), 0.01);

    QQuickItem* value = page().item("leftTitleRightValue");
    EXPECT_DOUBLE_EQ(value->y(), 2);
    // The value ends at the right padding, at 365, whatever the width of its text.
    EXPECT_DOUBLE_EQ(value->x() + value->width(), 375 - 10);
    EXPECT_EQ(value->property("font").value<QFont>().weight(), QFont::Bold);
    EXPECT_NEAR(fontPixelSize(value->property("font").value<QFont>()), 15, 0.01);
    // The label-over-value box takes its constraints' least width; its texts keep their own.
    EXPECT_DOUBLE_EQ(page().item("topTitleBottomValueWidget")->width(), 120);
    EXPECT_LT(page().item("topTitleBottomValue")->width(), 120);
    page().screenshot(shotName("tips_and_badges"));
}

TEST_P(ComponentsPageTest, PageViewHeightFollowsThePage)
{
    // The three pages differ in height, so the height of the view alone tells which page it has
    // settled on. A duration of 0 keeps the first changes free of a slide.
    ASSERT_TRUE(loadHost("Pages", R"(
        Column {
            width: 375
            property alias view: view
            ExpandablePageView {
                id: view
                objectName: "pages"
                width: 375
                pageAnimationDuration: 0
                pages: [
                    Component { Rectangle { height: 80; color: "teal" } },
                    Component { Rectangle { height: 200; color: "orange" } },
                    Component { Rectangle { height: 140; color: "plum" } }
                ]
            }
        })"));
    QQuickItem* view = page().item("pages");
    ASSERT_TRUE(page().waitFor([&] { return view->height() == 80; }));
    view->setProperty("currentIndex", 1);
    ASSERT_TRUE(page().waitFor([&] { return view->height() == 200; }));
    view->setProperty("currentIndex", 0);
    ASSERT_TRUE(page().waitFor([&] { return view->height() == 80; }));
    page().screenshot(shotName("page_view"));

    // A slide past a page to the third ends on the third: the pages it passes are reported, and
    // do not become the target.
    QSignalSpy reported(view, SIGNAL(pageChanged(int)));
    view->setProperty("pageAnimationDuration", 120);
    view->setProperty("currentIndex", 2);
    // The height alone is not enough: 140 lies between the 80 and the 200 of the pages passed, so
    // it could be met in mid-slide.
    ASSERT_TRUE(page().waitFor([&] { return view->height() == 140 && !view->property("moving").toBool(); }));
    EXPECT_EQ(view->property("currentIndex").toInt(), 2);
    ASSERT_FALSE(reported.isEmpty());
    // Only the last report is fixed; how many pages are reported on the way is left open.
    EXPECT_EQ(reported.constLast().at(0).toInt(), 2);
}

TEST_P(ComponentsPageTest, LoadingDotsCycleEverySecond)
{
    ScopedVirtualClock time;
    ASSERT_TRUE(loadHost("Dots", R"(LoadingDotsTextWidget { text: Lt.text("options_confirming") })"));
    // The list starts with what shows before any time has passed, so four steps of a second give
    // five entries.
    QStringList seen{page().text("loadingDots")};
    for (int i = 0; i < 4; ++i) {
        time.advance(1000);
        seen << page().text("loadingDots");
    }
    // One round has four states, the empty one included, so the fifth entry is the first again.
    EXPECT_EQ(seen, (QStringList{".", "..", "...", "", "."}));
    EXPECT_EQ(page().text("loadingDotsText"), "Confirming");
}

TEST_P(ComponentsPageTest, ImagesFollowTheTheme)
{
    ASSERT_TRUE(loadHost("Images", R"(
        Row {
            ExImage { objectName: "homeTab"; name: "icon_tab_home_1" }
            ExImage { objectName: "marketTab"; name: "icon_tab_market_1" }
            SafeSvgAsset { objectName: "blank"; path: "  " }
        })"));
    const bool dark = theme() == PageTheme::Dark;
    // The folder follows the theme, and the file is named without the "icon_" of the requested
    // name.
    EXPECT_EQ(page().item("homeTab")->property("loadedPath").toString(),
              dark ? "assets/image/dark/tab_home_1.png" : "assets/image/light/tab_home_1.png");
    // The market icon is tinted with the theme's text colour.
    EXPECT_EQ(page().item("marketTab")->property("tint").value<QColor>(),
              AppThemeData::instance().currentColors()->textPrimary());
    EXPECT_DOUBLE_EQ(page().item("homeTab")->width(), 20);
    // A path of nothing but spaces counts as none, and the item takes up no width.
    EXPECT_DOUBLE_EQ(page().item("blank")->width(), 0);

    // Switches to the other theme while the page is up, so the image already loaded has to change
    // its path by itself.
    updateTheme(dark ? Brightness::light : Brightness::dark);
    page().settle();
    EXPECT_EQ(page().item("homeTab")->property("loadedPath").toString(),
              dark ? "assets/image/light/tab_home_1.png" : "assets/image/dark/tab_home_1.png");
    // Back to the theme the window is painted for, as the page ends in it.
    updateTheme(dark ? Brightness::dark : Brightness::light);
    page().settle();
}

TEST_P(ComponentsPageTest, ListHoldsBackNewRowsWhileScrolling)
{
    ASSERT_TRUE(loadHost("Lists", R"(
        Item {
            width: 375; height: 300
            property alias view: view
            property var rows: ["BTC", "ETH"]
            ScrollingNoRebuildView {
                id: view
                objectName: "holdingView"
                anchors.fill: parent
                items: parent.rows
                builder: Component {
                    ListView {
                        property var items: []
                        objectName: "rows"
                        model: items
                        headerPositioning: ListView.OverlayHeader
                        header: AppSliverPersistentHeaderDelegate {
                            fixedHeight: 32
                            width: 375
                            child: Component { Rectangle { color: AppThemeData.colors.bg2
                                TokenText { anchors.centerIn: parent; token: "medium12textSecondary"; text: "Pair" } } }
                        }
                        delegate: TokenText { required property var modelData; height: 28; token: "regular14textPrimary"; text: modelData }
                    }
                }
            }
        })"));
    // The same list object is read before and after the scroll, so the new row has to arrive in
    // this list and not in a rebuilt one.
    QObject* list = page().find<QObject>("rows");
    EXPECT_EQ(list->property("count").toInt(), 2);
    auto* state = page().item("holdingView")->property("viewState").value<QObject*>();
    // Stands in for a drag: the start and end of the scroll are reported by name on the view's
    // state object, so the test controls exactly when each happens.
    QMetaObject::invokeMethod(state, "scrollStarted");
    // The host's rows change at once, but the list must keep its two until the scroll ends.
    page().root()->setProperty("rows", QStringList{"BTC", "ETH", "SOL"});
    page().settle();
    EXPECT_EQ(list->property("count").toInt(), 2) << "held back while scrolling";
    QMetaObject::invokeMethod(state, "scrollEnded");
    page().settle();
    EXPECT_EQ(list->property("count").toInt(), 3);
    EXPECT_DOUBLE_EQ(page().item("appSliverPersistentHeader")->height(), 32);
    page().screenshot(shotName("list_holding_rows"));
}

TEST_P(ComponentsPageTest, AListBelowTheBuildersRootIsWatchedToo)
{
    // Here the builder's root is a plain Item that takes the rows, and the list is its child, so
    // the view has to find the list further down.
    ASSERT_TRUE(loadHost("NestedList", R"(
        Item {
            width: 375; height: 300
            property var rows: ["BTC"]
            ScrollingNoRebuildView {
                objectName: "holdingView"
                anchors.fill: parent
                items: parent.rows
                builder: Component {
                    Item {
                        property var items: []
                        ListView {
                            objectName: "nestedRows"
                            anchors.fill: parent
                            model: parent.items
                            delegate: TokenText { required property var modelData; height: 28; text: modelData }
                        }
                    }
                }
            }
        })"));
    QObject* list = page().find<QObject>("nestedRows");
    // Raises the list's own movement signal, where the test before spoke to the view's state; this
    // shows that the view listens to the inner list.
    QMetaObject::invokeMethod(list, "movementStarted");
    page().root()->setProperty("rows", QStringList{"BTC", "ETH"});
    page().settle();
    EXPECT_EQ(list->property("count").toInt(), 1) << "held back while the inner list moves";
    QMetaObject::invokeMethod(list, "movementEnded");
    page().settle();
    // The row held back arrives when the movement ends, without the host setting its rows again.
    EXPECT_EQ(list->property("count").toInt(), 2);
}

INSTANTIATE_PAGE_THEMES(ComponentsPageTest);

} // namespace

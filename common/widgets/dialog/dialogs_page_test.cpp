/*
 * Drives the OK, success and warning dialogs, the bottom sheets and the dropdown through the real
 * navigator and checks what the user would see and what the caller gets back. A typical case opens
 * a route, waits until a named item exists, measures or taps it, and then waits for the opener's
 * task to learn how it closed. The expected sizes are worked out for a screen of 375 by 812. The
 * presenter and ScreenUtil are shared by the whole process, so what a case or the fixture changes
 * there is put back afterwards.
 */
#include "common/widgets/dialog/app_dialogs.h"
#include "common/theme/screen_util.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "common/widgets/navigator_fixture_test.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "tests/support/blank_routes.h"
#include "tests/support/page_harness.h"

#include <QCoro/QCoroTask>
#include <QFont>
#include <QQuickItem>
#include <QTest>

namespace {

// Sheet content used by several cases. Its button closes the route with "picked", so a case can
// tell a choice from a dismissal. The width falls back to 0 while the item has no parent, and
// greeting stays empty when a case passes no properties.
const QByteArray kSheetContent = R"(
import QtQuick
import App
Column {
    property string greeting
    width: parent ? parent.width : 0
    TokenText { objectName: "sheetGreeting"; text: greeting; token: "regular14textPrimary" }
    XTextButton {
        objectName: "sheetPick"
        width: 200
        backgroundColor: AppThemeData.colors.btnPrimary
        onPressed: Router.closeBottomSheet("picked")
        TokenText { token: "medium14textOnBtn"; text: "Pick" }
    }
}
)";

/// Shows the navigator's stack (pages, dialogs, sheets) over a blank root page.
class DialogsPageTest : public NavigatorPageTest
{
protected:
    void SetUp() override
    {
        NavigatorPageTest::SetUp();
        // showOkDialog draws through whichever presenter is installed, so this has to happen
        // before a case opens an OK dialog.
        RouterOkDialogPresenter::install();
        content = files.write("SheetContent.qml", kSheetContent);
    }
    void TearDown() override
    {
        // Takes back the presenter installed in SetUp, which would otherwise outlive this fixture.
        setOkDialogPresenter(nullptr);
        NavigatorPageTest::TearDown();
    }
    QByteArray rootPage() const override { return blank_routes::kThemedPage; }

    QUrl content;
};

} // namespace

// The two buttons run in opposite order: OK closes the route and then acts, so its action may open
// another route; cancel acts while the dialog is still up. Each action logs isDialogOpen at the
// moment it runs, which is how the order becomes visible.
TEST_P(DialogsPageTest, OkDialogClosesBeforeOkActsAndCancelActsBeforeClosing)
{
    // The actions capture this list by reference, so each dialog has to be closed before the case
    // returns; waiting for its task makes sure of that.
    QStringList log;
    OkDialogOptions o;
    o.title = "Cancel all orders";
    o.content = "All open orders of this pair will be cancelled.";
    o.onTapOk = [&] { log << QString("ok, dialog open: %1").arg(router().isDialogOpen()); };
    auto closed = showOkDialog(nullptr, o);
    ASSERT_TRUE(page().waitFor([&] { return page().exists("okDialog"); }));
    EXPECT_EQ(page().text("okDialogTitle"), "Cancel all orders");
    const double width = page().item("okDialog")->width();
    // 375 * 0.95 is 356.25.
    EXPECT_NEAR(width, 375 * 0.95, 0.5) << "portrait width";
    // Line heights are multiples of the text size (1.5 for the title, 20/14 for the body).
    const ScreenUtil& s = ScreenUtil::instance();
    const struct
    {
        const char* item;
        double lineHeight;
    } lines[] = {{"okDialogTitle", 1.5 * s.sp(16)}, {"okDialogContent", 20.0 / 14 * s.sp(14)}};
    // The height must be a whole number of line boxes, whatever the wrapping: a title of 16 with a
    // 24 line measures 24 on one line and 48 on two.
    for (const auto& l : lines) {
        QQuickItem* text = page().item(l.item);
        EXPECT_NEAR(text->height(), text->property("lineCount").toInt() * l.lineHeight, 0.01) << l.item;
    }
    page().screenshot(shotName("ok_dialog"));
    page().tap("okDialogOk");
    // The boolean is formatted as a number, so 0 means the route was already closed when the
    // action ran.
    EXPECT_EQ(log, QStringList{"ok, dialog open: 0"});
    QCoro::waitFor(closed);

    OkDialogOptions stay;
    stay.content = "Only a body";
    stay.twoButtons = true;
    // With this off, OK runs its action and leaves the route alone, so the same dialog can then be
    // used to test cancel.
    stay.dismissOnTapOk = false;
    stay.onTapOk = [&] { log << "ok2"; };
    stay.onTapCancel = [&] { log << QString("cancel, dialog open: %1").arg(router().isDialogOpen()); };
    auto closed2 = showOkDialog(nullptr, stay);
    ASSERT_TRUE(page().waitFor([&] { return page().exists("okDialogOk"); }));
    page().tap("okDialogOk");
    EXPECT_TRUE(router().isDialogOpen()) << "OK leaves it open when it does not dismiss";
    page().tap("okDialogCancel");
    EXPECT_FALSE(router().isDialogOpen());
    // The log now holds three entries: the first dialog's OK, "ok2" and this one.
    EXPECT_EQ(log.last(), "cancel, dialog open: 1");
    QCoro::waitFor(closed2);
}

TEST_P(DialogsPageTest, StatedLineHeightsAreMultiplesOfTheTextSize)
{
    // A proportional line height multiplies the font's own (taller) line, so a one-line text would stand
    // about a third too high: the line box must be the stated multiple of the text size itself.
    OkDialogOptions o;
    o.title = "Cancel all orders";
    o.content = "Only a body";
    auto closed = showOkDialog(nullptr, o);
    ASSERT_TRUE(page().waitFor([&] { return page().exists("okDialogContent"); }));
    struct Row { const char* name; double pixels; double line; };
    // The expected boxes are 16 * 1.5 = 24 and 14 * 20 / 14 = 20. A title a third too high would
    // measure about 32, far outside the 0.5 tolerance.
    for (const Row& r : {Row{"okDialogTitle", 16, 24}, Row{"okDialogContent", 14, 20}}) {
        QQuickItem* text = page().item(r.name);
        EXPECT_DOUBLE_EQ(ScreenUtil::instance().fontPixels(text->property("font").value<QFont>()), r.pixels) << r.name;
        EXPECT_NEAR(text->property("lineHeight").toReal(), r.line, 0.01) << r.name;
        EXPECT_NEAR(text->property("implicitHeight").toReal(), r.line, 0.5) << r.name << ": one line is one line box";
    }
    page().tap("okDialogOk");
    QCoro::waitFor(closed);
}

TEST_P(DialogsPageTest, TipPictureConfirmationWithWidgetsConstraintsAndPadding)
{
    // Cancel all orders: the tip picture above a centred title; a title widget is not shown then.
    const QUrl titleWidget = files.write("TitleWidget.qml", "import QtQuick\nText { objectName: \"customTitle\"; text: \"custom\" }\n");
    const QUrl body = files.write("Body.qml", R"(
import QtQuick
import App
TokenText { objectName: "customBody"; property string pair; token: "regular14textSecondary"; text: "Cancel every order of " + pair }
)");
    // The OK widget is handed over as a ready component, while the title and body widgets are
    // given by URL, so both ways of supplying a widget are covered. The options keep only a
    // pointer to it, so it must live until the dialog has closed.
    QQmlComponent okButton(&page().engine());
    okButton.setData(R"(
import QtQuick
import App
Rectangle { objectName: "customOk"; radius: height / 2; color: AppTheme.colors.negative
    TokenText { anchors.centerIn: parent; token: "semiBold14textWhite"; text: "Cancel all" } }
)", QUrl("qrc:/custom_ok.qml"));
    // A syntax error in the inline QML shows up here with its message instead of as a missing item
    // later.
    ASSERT_TRUE(okButton.isReady()) << okButton.errorString().toStdString();

    int ok = 0;
    OkDialogOptions o;
    o.title = "Cancel all orders";
    o.titleWidget.source = titleWidget;
    o.hasTipImg = true;
    // No component is given, so the body is built from its URL; the map fills the pair property,
    // which ends up in the displayed text.
    o.contentWidget = DialogWidget{nullptr, body, {{"pair", "BTC/USDT"}}};
    o.contentTextAlign = Qt::AlignHCenter;
    o.okWidget.component = &okButton;
    o.onTapOk = [&] { ++ok; };
    auto closed = showOkDialog(nullptr, o);
    ASSERT_TRUE(page().waitFor([&] { return page().exists("customBody"); }));
    EXPECT_TRUE(page().item("okDialogTipImage")->isVisible());
    // With a tip picture the title is drawn by an item of its own, okDialogTipTitle, and takes its
    // text from the plain title.
    EXPECT_EQ(page().text("okDialogTipTitle"), "Cancel all orders");
    EXPECT_EQ(page().item("okDialogTipTitle")->property("horizontalAlignment").toInt(), Qt::AlignHCenter);
    EXPECT_FALSE(page().exists("customTitle")) << "the tip picture's title replaces a title widget";
    EXPECT_EQ(page().text("customBody"), "Cancel every order of BTC/USDT");
    EXPECT_TRUE(page().item("customOk")->isVisible());
    page().screenshot(shotName("ok_dialog_tip_picture"));
    page().tap("okDialogOk");
    EXPECT_EQ(ok, 1) << "the OK widget keeps the tap and its action";
    QCoro::waitFor(closed);

    // Without a tip picture the title widget shows; constraints and padding shape the box.
    OkDialogOptions shaped;
    shaped.title = "ignored";
    shaped.titleWidget.source = titleWidget;
    shaped.content = "Centred";
    shaped.contentTextAlign = Qt::AlignHCenter;
    // The order is minimum width, maximum width, minimum height, maximum height. Equal widths pin
    // the box at exactly 300, while the height may settle between 200 and 400.
    shaped.constraints = BoxConstraints{300, 300, 200, 400};
    // QMarginsF takes left, top, right, bottom, so the 40 checked below is the top and the 10 is
    // the left side.
    shaped.padding = QMarginsF(10, 40, 10, 30);
    auto closed2 = showOkDialog(nullptr, shaped);
    ASSERT_TRUE(page().waitFor([&] { return page().exists("customTitle"); }));
    QQuickItem* box = page().item("okDialog");
    EXPECT_DOUBLE_EQ(box->width(), 300);
    EXPECT_GE(box->height(), 200);
    EXPECT_EQ(page().item("okDialogContent")->property("horizontalAlignment").toInt(), Qt::AlignHCenter);
    EXPECT_NEAR(page().item("customTitle")->mapToItem(box, QPointF(0, 0)).y(), 40, 0.5) << "top padding";
    // The title starts 26 in from the box edge: the 10 of left padding and a further 16 that
    // belongs to the dialog's layout.
    EXPECT_NEAR(page().item("customTitle")->mapToItem(box, QPointF(0, 0)).x(), 10 + 16, 0.5) << "side padding";
    // No cancel action was set; the tap must still close the dialog and complete the task.
    page().tap("okDialogCancel");
    QCoro::waitFor(closed2);
}

TEST_P(DialogsPageTest, SingleButtonDialogShowsAnOkBar)
{
    OkDialogOptions o;
    // Fifteen characters repeated 200 times make 3000, far more than fits under the height limit
    // of 812 * 0.75 = 609.
    o.content = QString("A long notice. ").repeated(200);
    o.twoButtons = false;
    auto closed = showOkDialog(nullptr, o);
    // A dialog with one button shows a bar under its own name, okDialogOkBar, in place of the
    // okDialogOk and okDialogCancel pair.
    ASSERT_TRUE(page().waitFor([&] { return page().exists("okDialogOkBar"); }));
    EXPECT_LE(page().item("okDialog")->height(), 812 * 0.75 + 0.5) << "a long body scrolls inside the box";
    EXPECT_TRUE(page().item("okDialogOkBar")->isVisible());
    page().screenshot(shotName("ok_dialog_single"));
    page().tap("okDialogOkBar");
    QCoro::waitFor(closed);
    EXPECT_FALSE(router().isDialogOpen());
}

TEST_P(DialogsPageTest, BottomDialogGivesWhatItsContentClosesWithAndNothingWhenDismissed)
{
    auto picked = showBottomDialog(RoutePage{content, {{"greeting", "Hello"}}}, "Select Account");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("sheetGreeting"); }));
    EXPECT_EQ(page().text("bottomDialogTitle"), "Select Account");
    EXPECT_EQ(page().text("sheetGreeting"), "Hello");
    page().screenshot(shotName("bottom_dialog"));
    page().tap("sheetPick");
    // The value passed to Router.closeBottomSheet in the content comes back unchanged as the
    // task's result.
    EXPECT_EQ(QCoro::waitFor(picked), QVariant("picked"));

    BottomDialogOptions tall;
    // Far above the limit on purpose: the sheet must come out at 812 - 76 = 736, not at 5000.
    tall.fixedHeight = 5000;
    auto dismissed = showBottomDialog(RoutePage{content, {}}, QString(), tall);
    ASSERT_TRUE(page().waitFor([&] { return page().exists("sheetPick"); }));
    EXPECT_NEAR(page().item("bottomDialogFrame")->height(), 812 - 76, 0.5) << "capped at the screen less 76h";
    EXPECT_FALSE(page().item("bottomDialogTitleRow")->isVisible()) << "no title: the handle sits right above the content";
    tapOutside();
    EXPECT_EQ(QCoro::waitFor(dismissed), QVariant());

    // The QML opener keeps a height given as a share of the screen.
    BottomSheets sheets;
    // This object was not created by a QML engine and gets no callback, so the call only opens the
    // sheet. The coroutine holds its own copies and does not need the object afterwards.
    sheets.showBottomDialog(content, {}, QString(), {{"fixedHeightFraction", 0.5}}, QJSValue());
    ASSERT_TRUE(page().waitFor([&] { return page().exists("sheetPick"); }));
    EXPECT_NEAR(page().item("bottomDialogFrame")->height(), 812 * 0.5, 0.5);
    tapOutside();
    // The QML opener returns nothing to wait for, so the closing is watched through the router.
    ASSERT_TRUE(page().waitFor([&] { return !router().isBottomSheetOpen(); }));

    auto padded = showBottomDialogWithPadding(RoutePage{content, {}}, "Nickname");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("bottomDialogClose"); }));
    page().screenshot(shotName("bottom_dialog_padding"));
    page().tap("bottomDialogClose");
    EXPECT_EQ(QCoro::waitFor(padded), QVariant());
    // Pulling its header down closes it too.
    auto dragged = showBottomDialogWithPadding(RoutePage{content, {}}, "Nickname");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("bottomDialogPaddingHeader"); }));
    // The header has to stop moving first, or the scene point computed below would miss it.
    ASSERT_TRUE(page().waitForRest());
    {
        QQuickItem* header = page().item("bottomDialogPaddingHeader");
        const QPoint start = header->mapToScene(QPointF(header->width() / 3, header->height() / 2)).toPoint();
        QTest::mousePress(page().window(), Qt::LeftButton, {}, start);
        // Ten moves of 10 pixels, 8 ms apart, give the sheet a gradual drag of 100 pixels instead
        // of a single jump.
        for (int i = 1; i <= 10; ++i)
            QTest::mouseMove(page().window(), start + QPoint(0, i * 10), 8);
        QTest::mouseRelease(page().window(), Qt::LeftButton, {}, start + QPoint(0, 100));
    }
    // This wait can fail the case if the drag did not close the sheet; going straight to
    // QCoro::waitFor would block until the task finished.
    ASSERT_TRUE(page().waitFor([&] { return dragged.isReady(); }));
    EXPECT_EQ(QCoro::waitFor(dragged), QVariant());

    auto custom = showBottomDialogWithCustom(RoutePage{content, {}});
    ASSERT_TRUE(page().waitFor([&] { return page().exists("bottomDialogCustomHandle"); }));
    page().screenshot(shotName("bottom_dialog_custom"));
    tapOutside();
    EXPECT_EQ(QCoro::waitFor(custom), QVariant());
}

TEST_P(DialogsPageTest, AContentTallerThanTheCapScrollsInsideTheSheet)
{
    // Forty rows of 50 make 2000, well over the 736 the sheet may take, so the rest can only be
    // reached by scrolling.
    const QUrl rows = files.write("ManyRows.qml", R"(
import QtQuick
import App
Column {
    width: parent ? parent.width : 0
    Repeater {
        model: 40
        TokenText {
            required property int index
            objectName: "sheetRow" + index
            height: 50
            text: "Option " + index
            token: "medium14textPrimary"
        }
    }
}
)");
    auto sheet = showBottomDialog(RoutePage{rows, {}}, "Network");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("sheetRow39"); }));
    QQuickItem* frame = page().item("bottomDialogFrame");
    QQuickItem* scroller = page().item("bottomDialogScroller");
    EXPECT_NEAR(frame->height(), 812 - 76, 0.5) << "capped at the screen less 76h";
    // The frame and the scroller have different parents, so both are mapped to the scene before
    // their edges are compared.
    const QRectF box = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()));
    const QRectF view = scroller->mapRectToScene(QRectF(0, 0, scroller->width(), scroller->height()));
    EXPECT_LE(view.bottom(), box.bottom() + 0.5) << "the content stays inside the sheet";
    EXPECT_TRUE(scroller->property("interactive").toBool());
    EXPECT_NEAR(scroller->property("contentHeight").toDouble(), 40 * 50, 0.5);
    page().settle();
    // The furthest scroll position is the content height less the visible height; with a 600 high
    // view it would be 2000 - 600 = 1400.
    scroller->setProperty("contentY", scroller->property("contentHeight").toDouble() - scroller->height());
    page().settle();
    QQuickItem* last = page().item("sheetRow39");
    // Measured again after the scroll, and contains asks for the entire row, not just a part of
    // it, to be inside the frame.
    const QRectF shown = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()));
    const QRectF row = last->mapRectToScene(QRectF(0, 0, last->width(), last->height()));
    EXPECT_TRUE(shown.contains(row)) << "the last row scrolls into view: " << row.y() << "+" << row.height() << " in "
                                     << shown.y() << "+" << shown.height();
    page().screenshot(shotName("bottom_dialog_scrolled"));
    tapOutside();
    EXPECT_EQ(QCoro::waitFor(sheet), QVariant());

    // A content that fits needs no scrolling.
    auto small = showBottomDialog(RoutePage{content, {}}, "Select Account");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("sheetPick"); }));
    EXPECT_FALSE(page().item("bottomDialogScroller")->property("interactive").toBool());
    tapOutside();
    EXPECT_EQ(QCoro::waitFor(small), QVariant());
}

TEST_P(DialogsPageTest, SuccessAndWarningDialogs)
{
    int pressed = 0;
    // The message writes one amount with a space and one without.
    showSuccessDialog("Congratulations", "You received 20 USDT and 5USDT of vouchers", "Use now", [&] { ++pressed; });
    ASSERT_TRUE(page().waitFor([&] { return page().exists("successDialogButton"); }));
    EXPECT_TRUE(page().text("successDialogMessage").contains("<b><font color=\"#00BDDE\">20 USDT</font></b>"));
    // Waits for the opening animation to reach full size so the screenshot is steady; the result
    // is not checked.
    page().waitFor([&] { return page().item("successDialog")->scale() == 1; });
    page().screenshot(shotName("success_dialog"));
    page().tap("successDialogButton");
    // The action here only counts, so the dialog stays open after the press and needs its own
    // close button.
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(router().isDialogOpen()) << "closing is the action's business";
    page().tap("successDialogClose");
    EXPECT_FALSE(router().isDialogOpen());

    auto warned = WarningDialog::show("Deposits on this network are paused.", "I know", "Notice");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("warningDialogButton"); }));
    page().screenshot(shotName("warning_dialog"));
    page().tap("warningDialogButton");
    EXPECT_EQ(QCoro::waitFor(warned), QVariant());
}

TEST_P(DialogsPageTest, SheetsKeepClearOfTheHomeIndicatorAndTheSuccessDialogOfTheScreen)
{
    auto first = showBottomDialog(RoutePage{content, {}}, "Select Account");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("sheetPick"); }));
    // The height without an inset is the baseline, so the check below does not depend on how tall
    // the content is.
    const double plain = page().item("bottomDialogFrame")->height();
    tapOutside();
    // The first sheet must be gone before the second opens, because items are looked up by name
    // and both use the same ones.
    QCoro::waitFor(first);

    ScreenUtil::instance().setBottomSafeInset(34);
    auto second = showBottomDialog(RoutePage{content, {}}, "Select Account");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("sheetPick"); }));
    EXPECT_NEAR(page().item("bottomDialogFrame")->height(), plain + 34, 0.5) << "the bottom safe area pads the sheet";
    tapOutside();
    QCoro::waitFor(second);
    // ScreenUtil is a single shared instance, so the inset is cleared before anything else is
    // measured.
    ScreenUtil::instance().setBottomSafeInset(0);

    showSuccessDialog("Congratulations", QString("You received 20 USDT. ").repeated(300), "Use now", [] {});
    ASSERT_TRUE(page().waitFor([&] { return page().exists("successDialogScroll"); }));
    // 0.8 * 812 is 649.6, and the repeated message is much longer than that.
    EXPECT_LE(page().item("successDialogScroll")->height(), 0.8 * 812 + 0.5) << "a long message scrolls";
    router().closeDialog();
}

TEST_P(DialogsPageTest, DropdownSheetMarksTheSelectionAndClosesBeforeTheOwnerActs)
{
    // sheetOpenWhenChosen starts as true, so finding it false at the end proves that the handler
    // ran and that the sheet was already closed by then.
    const QUrl host = files.write("Dropdown.qml", R"(
import QtQuick
import App
DropdownContainer {
    property var chosen: null
    property bool sheetOpenWhenChosen: true
    label: "All types"
    sheetTitle: "Coupon type"
    items: [{ title: "All types", key: "all" }, { title: "Trading", key: "trade" }, { title: "Earn", key: "earn" }]
    selectedItem: ({ title: "Trading", key: "trade" })
    onItemChosen: (item) => { chosen = item; sheetOpenWhenChosen = Router.isBottomSheetOpen }
}
)");
    // Swaps the blank root for the dropdown page. Setting the routes does not rebuild the stack by
    // itself here; offAllNamed then opens "/" anew from the new table.
    router().setRoutes({GetPage("/", host, RouteTransition::None)});
    router().offAllNamed("/");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("dropdownContainer"); }));
    page().tap("dropdownContainer");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("dialogItem_earn"); }));
    EXPECT_TRUE(page().item("dialogItemTick")->isVisible());
    page().screenshot(shotName("dropdown_sheet"));
    // A row's text and tick keep their logical sizes on a wider phone.
    ScreenUtil::instance().configure(430, 932);
    page().settle();
    EXPECT_EQ(page().item("dialogItemTick")->width(), 12);
    for (QQuickItem* child : page().item("dialogItem_trade")->childItems()) {
        if (child->property("text").toString() == "Trading") {
            EXPECT_DOUBLE_EQ(ScreenUtil::instance().fontPixels(child->property("font").value<QFont>()), 16);
        }
    }
    // Returns to the default screen before the tap, so the wider metrics do not reach the rest of
    // the case or later ones.
    ScreenUtil::instance().resetForTest();
    page().settle();
    page().tap("dialogItem_earn");
    QObject* dropdown = page().item("dropdownContainer");
    // The choice is reported only after the sheet closes, so it is waited for rather than read
    // right after the tap.
    EXPECT_TRUE(page().waitFor([&] { return dropdown->property("chosen").toMap().value("key") == "earn"; }));
    EXPECT_FALSE(dropdown->property("sheetOpenWhenChosen").toBool());
}

// The cases are parameterised and run only through an instantiation such as this one.
INSTANTIATE_PAGE_THEMES(DialogsPageTest);

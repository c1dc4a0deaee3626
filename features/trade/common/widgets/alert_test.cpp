/*
 * Opens the alert forms on the navigator's stack, presses their buttons and checks how they look
 * and what they return. Each show call gives a task that stays pending while the alert is open; a
 * button or closeAlert ends it, and awaiting it yields the result. The options' callbacks refer to
 * locals of the test, so the task is awaited before those go out of scope.
 */
#include "common/widgets/alert.h"

#include "common/widgets/navigator_fixture_test.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "tests/support/await_task.h"
#include "tests/support/page_harness.h"

#include <QTest>

namespace {

// The tests find this content by the name sheetLine. The width falls back to 300 while the column
// has no parent.
const char* kSheetBody = R"(import QtQuick
import App
Column {
    width: parent ? parent.width : 300
    TokenText { objectName: "sheetLine"; token: "regular14textSecondary"; text: "Transfers between accounts are free." }
}
)";

/// The navigator's stack over a blank page, so alerts open as they do in the app.
class TradeAlertTest : public NavigatorPageTest
{
};

} // namespace

TEST_P(TradeAlertTest, DialogClosesOnlyThroughItsButtonsAndGivesTheCallersResult)
{
    QStringList log;
    AlertOptions o;
    o.title = "Cancel all orders";
    // The text holds a backslash and an n, not a line break; the dialog turns the pair into a real
    // one, as the check of alertContent shows.
    o.content = "All open orders of this pair\\nwill be cancelled.";
    o.negativeText = "Cancel";
    o.negativeOnPressed = [&] { log << "negative"; closeAlert("cancel"); };
    o.positiveOnPressed = [&] { log << "positive"; closeAlert("confirm"); };
    QCoro::Task<std::optional<QString>> shown = showBasicDialog("Confirm", o);
    ASSERT_TRUE(page().waitFor([&] { return page().exists("alertPositive"); }));
    EXPECT_EQ(page().text("alertContent"), "All open orders of this pair\nwill be cancelled.");
    // It grows in from nothing to its full size and stays there.
    QQuickItem* dialog = page().item("alertBasic");
    // Read right after the dialog appears, because the growing soon ends and the scale is then 1.
    EXPECT_LT(dialog->scale(), 1.0);
    ASSERT_TRUE(page().waitFor([&] { return dialog->scale() == 1.0; }));
    page().settle();
    page().screenshot(shotName("trade_alert_basic"));
    tapOutside();
    EXPECT_TRUE(router().isDialogOpen()) << "a tap outside leaves it open";
    page().tap("alertPositive");
    // The result is the value that the positive callback passed to closeAlert.
    EXPECT_EQ(test_tasks::await(std::move(shown)), std::optional<QString>("confirm"));
    EXPECT_EQ(log, QStringList{"positive"});

    // Buttons without callbacks close it with nothing.
    QCoro::Task<std::optional<QString>> plain = showBasicDialog("OK", AlertOptions{.content = "Saved"});
    ASSERT_TRUE(page().waitFor([&] { return page().exists("alertPositive"); }));
    // Without a negativeText the button still exists in the tree but is hidden, so it can be
    // looked up and asked.
    EXPECT_FALSE(page().item("alertNegative")->isVisible());
    page().tap("alertPositive");
    EXPECT_EQ(test_tasks::await(std::move(plain)), std::nullopt);
}

TEST_P(TradeAlertTest, V2StacksItsButtonsAndShowsItsIcon)
{
    AlertOptions o;
    o.content = "Your order was placed.";
    o.negativeText = "View order";
    o.actionsVertical = true;
    o.iconType = AlertV2IconType::success;
    QCoro::Task<std::optional<QString>> shown = showBasicV2Dialog("Continue trading", "Order placed", o);
    ASSERT_TRUE(page().waitFor([&] { return page().exists("alertPositiveTop"); }));
    // Positions are compared only at full scale, as they shift while the dialog grows.
    ASSERT_TRUE(page().waitFor([&] { return page().item("alertBasic")->scale() == 1.0; }));
    // The form has two positive buttons, one above the negative and one in the usual place;
    // actionsVertical decides which is shown.
    EXPECT_TRUE(page().item("alertPositiveTop")->isVisible());
    EXPECT_FALSE(page().item("alertPositive")->isVisible());
    // Both are mapped to the scene to share one origin, where a smaller y is higher up.
    EXPECT_LT(page().item("alertPositiveTop")->mapToScene({}).y(), page().item("alertNegative")->mapToScene({}).y())
        << "positive on top";
    page().settle();
    page().screenshot(shotName("trade_alert_v2"));
    page().tap("alertNegative");
    EXPECT_EQ(test_tasks::await(std::move(shown)), std::nullopt);
}

TEST_P(TradeAlertTest, BottomSheetShowsTheCallersContentAndItsNegativeButtonOnlyCloses)
{
    bool negativeRan = false;
    AlertOptions o;
    o.negativeText = "Later";
    o.negativeOnPressed = [&] { negativeRan = true; };
    QCoro::Task<std::optional<QString>> shown =
        showBasicBottomDialog(files.write("SheetBody.qml", kSheetBody), "Transfer", "Transfer funds", o);
    ASSERT_TRUE(page().waitFor([&] { return page().exists("sheetLine"); }));
    // Checked without a wait, unlike in the dialogs, since there is no growing to sit out.
    EXPECT_EQ(page().item("alertBasic")->scale(), 1.0) << "the sheet does not grow in";
    page().settle();
    page().screenshot(shotName("trade_alert_bottom"));
    page().tap("alertNegative");
    EXPECT_EQ(test_tasks::await(std::move(shown)), std::nullopt);
    // Looked at after the task has ended, so a call made while closing would show as well.
    EXPECT_FALSE(negativeRan);
}

// A message longer than the screen is held to 80 % of its height and scrolls; only the V2 positive
// label shrinks to fit, the basic form's keeps its size.
TEST_P(TradeAlertTest, ALongMessageScrollsInsideEightyPercentAndOnlyV2LabelsShrink)
{
    const QString longText = QStringLiteral("A line of the terms that goes on.\\n").repeated(80);
    struct Case
    {
        const char* form;
        // In Qt Quick 0 is FixedSize and 1 is HorizontalFit, which shrinks the text to the width.
        int labelMode; // Text.fontSizeMode of the positive label
    };
    for (const Case& c : {Case{"basic", 0}, Case{"v2", 1}}) {
        SCOPED_TRACE(c.form);
        AlertOptions o;
        o.content = longText;
        const bool v2 = QLatin1String(c.form) == QLatin1String("v2");
        QCoro::Task<std::optional<QString>> shown =
            v2 ? showBasicV2Dialog("I have read the terms and agree to all of them", "Terms", o)
               : showBasicDialog("I have read the terms and agree to all of them", o);
        ASSERT_TRUE(page().waitFor([&] { return page().exists("alertPositive"); }));
        page().settle();
        QQuickItem* frame = page().item("alertFrame");
        // The half pixel allows for rounding: a window 800 high lets the frame reach 640.5.
        EXPECT_LE(frame->height(), frame->window()->height() * 0.8 + 0.5);
        EXPECT_TRUE(page().find<QObject>("alertScroll")->property("interactive").toBool()) << "the message scrolls";
        EXPECT_EQ(page().find<QObject>("alertPositiveLabel")->property("fontSizeMode").toInt(), c.labelMode);
        ASSERT_TRUE(page().waitFor([&] { return page().item("alertBasic")->scale() == 1.0; }));
        page().screenshot(shotName(QStringLiteral("trade_alert_long_") + c.form));
        // Closed from code, as the buttons are not under test here. Awaiting the task lets this
        // alert finish before the next pass looks up the same object names.
        closeAlert(QString());
        test_tasks::await(std::move(shown));
    }
}

// Supplies the themes as parameters; the TEST_P bodies above run once for each.
INSTANTIATE_PAGE_THEMES(TradeAlertTest);

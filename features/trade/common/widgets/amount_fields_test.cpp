// The amount fields as a user drives them: minus and plus between the bounds, typed values held in
// range and snapped to the step, the suffix only while not editing; the futures input box enabled
// and disabled.
#include "common/theme/app_theme_data.h"
#include "common/theme/text_styles.h"
#include "common/widgets/widgets_fixture_test.h"
#include "features/trade/common/widgets/focus_amount_field.h"
#include "tests/support/page_harness.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A field set up like the leverage box, with a list of what it reports. The connected lambda
// captures this, so the object has to stay where it was built.
struct Leverage
{
    FocusAmountFieldState field;
    QStringList reported;
    Leverage(const char* step, const char* max, const char* initial)
    {
        field.setSuffix("X");
        field.setStep(step);
        field.setMinimum("1");
        field.setMaximum(max);
        field.setInitialValue(initial);
        // Connected after the setters, so whatever the field does while being configured stays out
        // of reported, and the lists compared below start with the first user action.
        QObject::connect(&field, &FocusAmountFieldState::valueChanged, [this](const QString& v) { reported << v; });
    }
};

} // namespace

TEST(FocusAmountField, PlusAndMinusStayOnTheGridAndWithinTheBounds)
{
    Leverage l("1", "125", "10");
    EXPECT_EQ(l.field.text(), "10X");
    l.field.add();
    EXPECT_EQ(l.field.text(), "11X");
    // setText takes the text as shown when not editing, suffix included. It puts the field
    // straight on a bound, without 114 presses of plus.
    l.field.setText("125X");
    l.field.add();
    EXPECT_EQ(l.field.text(), "125X") << "plus stops at the maximum";
    l.field.setText("1X");
    l.field.sub();
    EXPECT_EQ(l.field.text(), "1X");
    // The list holds 11 from the first plus and 1 from the return to the minimum. Neither the jump
    // to 125X nor the plus held there adds an entry.
    EXPECT_EQ(l.reported, (QStringList{"11", "1"}));

    Leverage coarse("10", "125", "120");
    coarse.field.add();
    EXPECT_EQ(coarse.field.text(), "130X") << "plus is only blocked at or above the maximum";
    // A plain subtraction would give 15 - 10 = 5. The expected 10 shows that minus from a value
    // off the grid stops at the next multiple of the step below it.
    coarse.field.setText("15X");
    coarse.field.sub();
    EXPECT_EQ(coarse.field.text(), "10X");
    coarse.field.setText("5X");
    coarse.field.sub();
    EXPECT_EQ(coarse.field.text(), "1X") << "never below the minimum, even off the grid";
}

TEST(FocusAmountField, EmptyFieldsAndTheStepAlone)
{
    Leverage l("1", "125", "10");
    // With no number to work on, minus leaves the text fully empty, without even a suffix, while
    // plus brings in 1. Step and minimum are both 1 here, so this case doesn't tell which of them
    // supplies that value.
    l.field.setText("");
    l.field.sub();
    EXPECT_EQ(l.field.text(), "");
    l.field.add();
    EXPECT_EQ(l.field.text(), "1X");
    // Focus is simulated by calling focusChanged directly, since no window exists in this test.
    // Gaining it strips the suffix: 1X becomes 1.
    l.field.focusChanged(true);
    EXPECT_EQ(l.field.text(), "1");
    l.field.sub();
    EXPECT_EQ(l.field.text(), "") << "while editing, minus on the step alone empties the field";
    l.field.focusChanged(false);
    // Losing focus puts the suffix back even when there is no number, so an empty field shows X
    // alone.
    EXPECT_EQ(l.field.text(), "X");
    EXPECT_TRUE(l.reported.isEmpty()) << "none of these report a value";
}

TEST(FocusAmountField, TypedValuesAreHeldInRange)
{
    Leverage l("1", "125", "10");
    l.field.focusChanged(true);
    EXPECT_EQ(l.field.text(), "10");
    // One value below the minimum, one above the maximum, one exactly on it and one inside the
    // range, which must pass through unchanged.
    const struct { const char* typed; const char* shown; } cases[] = {{"0", "1"}, {"300", "125"}, {"125", "125"}, {"37", "37"}};
    for (const auto& c : cases) {
        l.field.change(c.typed);
        EXPECT_EQ(l.field.text(), c.shown) << c.typed;
    }
    // What is reported is the held value, not the typed one: 300 arrives as 125. Typing 125
    // straight after that reports 125 again, so a listener must expect repeats.
    EXPECT_EQ(l.reported, (QStringList{"1", "125", "125", "37"}));
    l.field.focusChanged(false);
    EXPECT_EQ(l.field.text(), "37X");
}

namespace {

// Both live fields push to one log. Price entries carry a prefix, so they can't be mistaken for
// leverage values, which are logged bare. The leverage box covers x from 16 to 216, and the touch
// test relies on the free space to its right.
const char* kFields = R"(import QtQuick
import App
import App.features.trade
Rectangle {
    property var log: []
    width: 375; height: 260
    color: AppTheme.colors.pagePrimary
    Column {
        x: 16; y: 16; spacing: 16
        FocusAmountField { objectName: "leverage"; width: 200; step: "1"; minimum: "1"; maximum: "125"; suffix: "X"; initialValue: "10"
                           onValueChanged: (v) => log.push(v) }
        FuturesInputView { objectName: "price"; width: 300; label: "Price"; unit: "USDT"; onChanged: (t) => log.push("price " + t) }
        FuturesInputView { objectName: "disabled"; width: 300; enabled: false; label: "Market price"; unit: "USDT" }
    }
}
)";

using AmountFieldsPageTest = ThemedQmlFilesTest;

} // namespace

TEST_P(AmountFieldsPageTest, StepsTypesAndShowsTheDisabledBox)
{
    ASSERT_TRUE(page().load(files.write("Fields.qml", kFields)));
    page().tap("leveragePlus");
    EXPECT_EQ(page().item("leverage")->property("text").toString(), "11X");
    page().typeText("futuresInputViewFieldInput", "123.5");
    // The tap on plus comes before any typing, so its 11 has to be the first entry. The price is
    // only searched for, because typing may log intermediate texts as well.
    EXPECT_EQ(page().root()->property("log").toStringList().first(), "11");
    EXPECT_TRUE(page().root()->property("log").toStringList().contains("price 123.5"));
    auto* disabled = page().item("disabled");
    EXPECT_FALSE(disabled->property("floating").toBool());
    {
        // The order input style (primary) and the order hint style (regular, secondary), of one size.
        const AppColors& c = AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light);
        QQuickItem* input = page().item("futuresInputViewFieldInput");
        EXPECT_EQ(input->property("color").value<QColor>(), c.textPrimary());
        // Both boxes are of the same QML type, so the label is looked up under the disabled box
        // and not across the page, where the price box's own label could be found.
        QQuickItem* hint = disabled->findChild<QQuickItem*>("futuresInputViewLabel");
        ASSERT_TRUE(hint);
        EXPECT_EQ(hint->property("color").value<QColor>(), c.textSecondary());
        EXPECT_NEAR(fontPixelSize(hint->property("font").value<QFont>()), fontPixelSize(input->property("font").value<QFont>()), 0.5);
        EXPECT_EQ(hint->property("font").value<QFont>().weight(), QFont::Normal);
        EXPECT_EQ(hint->property("lineHeightMode").toInt(), 1 /* FixedHeight */);
        // In FixedHeight mode lineHeight is a number of pixels, not a factor, so a line height of
        // 1.0 shows up as the font's pixel size.
        EXPECT_NEAR(hint->property("lineHeight").toDouble(), fontPixelSize(hint->property("font").value<QFont>()), 0.5)
            << "line height 1.0 of the hint style";
    }
    page().settle();
    page().screenshot(shotName("trade_amount_fields"));
}

// Editing the leverage ends with a finger anywhere else: the suffix comes back. A mouse there leaves
// the field being edited.
TEST_P(AmountFieldsPageTest, ATouchOutsideEndsTheEdit)
{
    // The body runs once per theme. The static keeps a single registered touch device for all
    // those runs.
    static QPointingDevice* finger = QTest::createTouchDevice();
    ASSERT_TRUE(page().load(files.write("Fields.qml", kFields)));
    QQuickItem* input = page().item("leverageTextInput");
    input->forceActiveFocus();
    // The suffix disappearing is the sign that the edit has really begun. Without this wait, the
    // final check for 10X could pass on a field that never left its resting state.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page().item("leverage")->property("text").toString() == "10"; }));
    // x = 300 lies to the right of the leverage box, which ends at 216.
    const QPoint outside(300, 240);
    QTest::mouseClick(page().window(), Qt::LeftButton, {}, outside);
    EXPECT_TRUE(input->hasActiveFocus()) << "a mouse outside keeps the edit";
    // A touch sequence is sent when its temporary object is destroyed at the end of the statement,
    // so press and release are two statements and arrive as two events.
    QTest::touchEvent(page().window(), finger).press(0, outside);
    QTest::touchEvent(page().window(), finger).release(0, outside);
    EXPECT_FALSE(input->hasActiveFocus());
    EXPECT_EQ(page().item("leverage")->property("text").toString(), "10X");
}

INSTANTIATE_PAGE_THEMES(AmountFieldsPageTest);

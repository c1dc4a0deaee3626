/*
 * Builds small QML pages from the shared components, drives them with typed text, mouse, touch and
 * clipboard, and checks what they show and report. loadHost() wraps a test's QML in a themed root
 * rectangle; callbacks in that QML record into properties of the root, which the C++ side reads
 * back. Tests that depend on the time install a virtual clock before they load the page, so that
 * dates and delays are fixed. Effects that need a few frames, such as opening menus and turning
 * wheels, are awaited with waitFor(), while direct effects are checked at once.
 */
#include "common/theme/app_theme_data.h"
#include "common/theme/design_text_styles.h"
#include "common/theme/screen_util.h"
#include "common/utils/scoped_time_zone_test.h"
#include "common/widgets/ex_text_editing_controller.h"
#include "common/widgets/widgets_fixture_test.h"
#include "features/trade/market/seckill/seckill_banner_widget_state.h"
#include "features/trade/market/seckill/seckill_repository.h"
#include "platform/router/router.h"
#include "tests/support/page_harness.h"
#include "tests/support/virtual_time.h"
#include "tests/support/scoped_instance.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <cmath>
#include <QTest>

namespace {

class SharedComponentsPageTest : public ThemedPageTest
{
protected:
    // The body is pasted as text into the root Rectangle, so a property it declares belongs to the
    // returned object, and parent in its outermost items is that rectangle. Tests assert the
    // result before they use it, since a page that fails to load has no root to read.
    QObject* loadHost(const QByteArray& body, const QVariantMap& props = {})
    {
        const QUrl url = files.write("Host.qml", "import QtQuick\nimport App\nimport App.features.trade\nRectangle {\n color: AppThemeData.colors.pagePrimary\n"
                                                 + body + "\n}\n");
        return page().load(url, props);
    }
    QmlFiles files;
};

// Takes a QObject because it serves items as well as border objects, which are not items. An
// object without a colour property gives an invalid QColor, which equals no valid colour, so the
// comparison fails instead of passing by chance.
QColor colorOf(QObject* o)
{
    return o->property("color").value<QColor>();
}

class FakeSeckill : public SeckillRepository
{
public:
    // An empty optional is a request without an answer, which differs from an answer with an empty
    // list.
    std::optional<QList<SeckillActivityModel>> answer;
    int calls = 0;
    QCoro::Task<std::optional<QList<SeckillActivityModel>>> getSeckillActivityGuide() override
    {
        ++calls;
        // The delay runs on the virtual clock, so the call stays open until the test advances the
        // time by 10 ms.
        co_await Clock::instance().delay(10);
        // Read after the delay, so the value set at that moment counts. The const view forces a
        // copy: moving the list out would leave nothing for the next request.
        co_return std::as_const(answer);
    }
};

} // namespace

TEST_P(SharedComponentsPageTest, InputAndSearchFields)
{
    ExTextEditingController amount;
    QObject* root = loadHost(R"(
    property QtObject amountController
    property var reported: []
    property var searched: []
    property bool pinDone: false
    property int clearedCount: 0
    Column {
        x: 16; y: 16; width: parent.width - 32; spacing: 12
        InputField {
            objectName: "passwordField"
            hintText: "Password"
            validator: (text) => text.length < 8 ? "At least 8 characters" : null
        }
        InputField { objectName: "fallbackBorderField"; border: "red" }
        InputField { objectName: "enabledBorderField"; enabledBorder: "red" }
        ExTextField {
            objectName: "amountWrapper"
            width: parent.width
            controller: amountController
            AppTextField { objectName: "amountField"; height: 40; hintText: "Amount"; onChanged: (t) => reported.push(t) }
        }
        PinCode { objectName: "pin"; width: parent.width; onCompleted: pinDone = true }
        SearchBox { objectName: "search"; width: parent.width; onChanged: (t) => searched.push(t); onClear: clearedCount++
                    controller: ExTextEditingController { objectName: "searchCtl" } }
        SearchBarWidget { width: parent.width }
        SearchHighlightText { objectName: "highlight"; width: parent.width; text: "Read the rules. Learn more."; keyword: "Learn more."
                              style: TextStyles.regular("#808080", 12); highlightStyle: TextStyles.semiBold("#00bdde", 13) }
    }
)", {{"amountController", QVariant::fromValue(static_cast<QObject*>(&amount))}});
    ASSERT_TRUE(root);

    amount.setTextWithFormat("12.5");
    // The comparison is with the whole list, so it also proves that the text was reported once and
    // not twice.
    EXPECT_EQ(root->property("reported").toStringList(), QStringList{"12.5"}) << "text set by code reaches the field's callback";
    EXPECT_EQ(page().text("amountFieldInput"), "12.5");

    QQuickItem* field = page().item("passwordField");
    EXPECT_EQ(page().item("passwordFieldBox")->height(), 48) << "one line of 14sp in a 48-pixel box";
    // Three characters are fewer than the eight the validator asks for, so this edit brings up the
    // error message while the field still has the focus.
    page().typeText("passwordFieldTextInput", "abc");
    EXPECT_EQ(field->property("stateWord").toString(), "focus") << "a focused field in error keeps the focus outline";
    EXPECT_EQ(page().text("passwordFieldError"), "At least 8 characters");
    EXPECT_EQ(page().item("passwordFieldText")->property("cursorColor").value<QColor>(),
              AppThemeData::instance().currentColors()->textInputBorder())
        << "while an error shows the cursor is the input-border teal";
    page().typeText("searchBoxFieldInput", "btc");
    EXPECT_TRUE(page().item("searchBoxClear")->isVisible());
    page().tap("searchBoxClear");
    // Clearing counts as a change too: the page gets an empty text through onChanged besides the
    // call to onClear.
    EXPECT_EQ(root->property("searched").toStringList().last(), "");
    EXPECT_EQ(root->property("clearedCount").toInt(), 1);
    EXPECT_FALSE(page().item("searchBoxClear")->isVisible());
    // The controller is created inline in the QML and has no property on the root, so it is looked
    // up by its object name.
    QObject* searchCtl = root->findChild<QObject*>("searchCtl");
    page().typeText("searchBoxFieldInput", "eth");
    EXPECT_EQ(searchCtl->property("text").toString(), "eth") << "typed text reaches the page's controller";
    page().tap("searchBoxClear");
    EXPECT_EQ(searchCtl->property("text").toString(), "");
    searchCtl->setProperty("text", "sol");
    EXPECT_EQ(page().text("searchBoxFieldInput"), "sol") << "text the page writes shows";
    EXPECT_FALSE(page().item("searchBoxClear")->isVisible()) << "the clear button waits for a typed change";

    // The two fields differ in the property that carries the red: given as border it leaves the
    // unfocused outline transparent, given as enabledBorder it colours it.
    EXPECT_EQ(colorOf(page().item("fallbackBorderFieldBox")->property("border").value<QObject*>()), QColor(Qt::transparent))
        << "the fallback outline is never the enabled state's";
    EXPECT_EQ(colorOf(page().item("enabledBorderFieldBox")->property("border").value<QObject*>()), QColor(Qt::red));

    page().typeText("pinCodeInput", "12345");
    EXPECT_FALSE(root->property("pinDone").toBool());
    // Cells are numbered from 0, so after five digits the sixth cell, number 5, is the current
    // one.
    QQuickItem* cursor = page().item("pinCursor_5");
    EXPECT_TRUE(cursor->isVisible()) << "the current cell shows the cursor";
    EXPECT_EQ(cursor->width(), 2);
    EXPECT_EQ(colorOf(cursor), AppThemeData::instance().currentColors()->themeNormal());
    EXPECT_FALSE(page().item("pinCursor_4")->isVisible());
    // typeText() adds to what is there: this is the sixth digit, and it completes the code.
    page().typeText("pinCodeInput", "6");
    EXPECT_TRUE(root->property("pinDone").toBool());

    // The phrase in its own style, tappable; the rest in the given style.
    const QString marked = page().text("highlightLabel");
    // The label holds rich text in which the keyword is a link; its style is written into the
    // markup, while the rest of the sentence takes the label's own font and colour, checked
    // further down.
    EXPECT_TRUE(marked.contains("<a href=\"keyword\"")) << marked.toStdString();
    for (const char* css : {"color:#00bdde", "font-weight:600", "font-size:13px", "text-decoration:none"})
        EXPECT_TRUE(marked.contains(css)) << css << " in " << marked.toStdString();
    // The label stays at the 12 pixels of the base style although the link inside it is set to 13.
    EXPECT_NEAR(fontPixelSize(page().item("highlightLabel")->property("font").value<QFont>()), 12, 0.01);
    EXPECT_EQ(page().item("highlightLabel")->property("color").value<QColor>(), QColor("#808080"));
    page().screenshot(shotName("input_and_search_fields"));
}

// A finger outside the focused field closes the keyboard; a mouse click there leaves the focus.
TEST_P(SharedComponentsPageTest, ATouchOutsideTheFieldTakesItsFocus)
{
    // Static, so that one touch device is registered and then used again when the test runs for
    // another theme.
    static QPointingDevice* finger = QTest::createTouchDevice();
    ASSERT_TRUE(loadHost(R"(
    InputField { objectName: "touchedField"; x: 16; y: 16; width: 200; hintText: "Name" }
)"));
    QQuickItem* input = page().item("touchedFieldTextInput");
    input->forceActiveFocus();
    ASSERT_TRUE(input->hasActiveFocus());
    // The point lies well below the field, which starts at y = 16. Mouse and touch go to the same
    // point, so the kind of device is the one difference between the two checks.
    QTest::mouseClick(page().window(), Qt::LeftButton, {}, QPoint(100, 300));
    EXPECT_TRUE(input->hasActiveFocus()) << "a mouse outside keeps the focus";
    // The event is sent when the temporary sequence is destroyed at the end of the statement, so
    // press and release arrive as two separate events, as from a real finger.
    QTest::touchEvent(page().window(), finger).press(0, QPoint(100, 300));
    QTest::touchEvent(page().window(), finger).release(0, QPoint(100, 300));
    EXPECT_FALSE(input->hasActiveFocus()) << "a touch outside takes it";

    input->forceActiveFocus();
    // Ten units in from the left edge and half-way down, mapped to window coordinates, which the
    // touch functions expect.
    const QPoint inside = input->mapToScene(QPointF(10, input->height() / 2)).toPoint();
    QTest::touchEvent(page().window(), finger).press(0, inside);
    QTest::touchEvent(page().window(), finger).release(0, inside);
    EXPECT_TRUE(input->hasActiveFocus()) << "a touch on the field keeps it";
}

// A key the formatter refuses goes back to the text shown, also one the owner wrote while the field
// had the focus (an owner that writes figures binds again after each edit).
TEST_P(SharedComponentsPageTest, AFieldThatRefusesAKeyGoesOnShowingItsOwnersText)
{
    // The formatter returns the old text for anything that contains an x, which is how a key is
    // refused. The change handler stores the typed text in owned and then binds the field to it
    // again; without that binding, the later write to owned would not reach the field.
    QObject* root = loadHost(R"(
    property string owned: "1"
    AppTextField {
        id: owner
        objectName: "ownedField"; x: 16; y: 16; width: 200; height: 40
        text: owned
        formatters: [{ formatText: (old, t) => t.indexOf("x") >= 0 ? old : t }]
        onChanged: (typed) => { owned = typed; owner.text = Qt.binding(() => owned) }
    }
)");
    ASSERT_TRUE(root);
    // The keys come one by one: 2 turns "1" into "12", which is accepted, then "12x" is refused
    // and the field falls back to "12".
    page().typeText("ownedFieldInput", "2x");
    EXPECT_EQ(page().text("ownedFieldInput"), "12");
    root->setProperty("owned", "7");
    EXPECT_EQ(page().text("ownedFieldInput"), "7") << "the owner's figure, written after a refused key";
    // "7x" is refused and must fall back to 7. A field that remembered its last typed text would
    // go back to 12 here.
    page().typeText("ownedFieldInput", "x");
    EXPECT_EQ(page().text("ownedFieldInput"), "7") << "not the text typed before the owner wrote";
}

// The selection menu offers what the field can do now: a right click on a filled field offers
// paste and select all; after select all, cut and copy; a hidden text is neither cut nor copied.
TEST_P(SharedComponentsPageTest, TheSelectionMenuOffersWhatTheFieldCanDo)
{
    QObject* root = loadHost(R"(
    AppTextField { objectName: "menuField"; x: 16; y: 200; width: 200; height: 40; text: "12.5" }
    AppTextField { objectName: "pinField"; x: 16; y: 300; width: 200; height: 40; text: "secret"; echoMode: TextInput.Password }
)");
    ASSERT_TRUE(root);
    // Paste is among the entries expected below, so the clipboard gets a known text first. It
    // differs from the field's 12.5, which lets the copy check tell the two apart.
    QGuiApplication::clipboard()->setText(QStringLiteral("7"));
    // Collects the entries now visible, in this fixed order; the expected lists below have to name
    // them in the same order.
    const auto offered = [&] {
        QStringList names;
        for (const char* n : {"cut", "copy", "paste", "selectAll"})
            if (page().shown(QStringLiteral("appTextFieldMenu_") + QLatin1String(n)))
                names << QLatin1String(n);
        return names;
    };
    const auto rightClick = [&](const char* name) {
        QQuickItem* field = page().item(name);
        const QPoint centre = field->mapToScene(QPointF(field->width() / 2, field->height() / 2)).toPoint();
        QTest::mouseClick(page().window(), Qt::RightButton, {}, centre);
    };
    rightClick("menuFieldInput");
    ASSERT_TRUE(page().waitFor([&] { return page().shown("appTextFieldMenu") != nullptr; }));
    // Nothing is selected yet, so there is nothing to cut or copy.
    EXPECT_EQ(offered(), (QStringList{"paste", "selectAll"}));
    page().tap("appTextFieldMenu_selectAll");
    // Select all leaves the menu open and changes its entries: with the whole text selected, cut
    // and copy appear and select all goes.
    ASSERT_TRUE(page().waitFor([&] { return offered() == QStringList({"cut", "copy", "paste"}); }));
    page().tap("appTextFieldMenu_copy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "12.5");
    // The menu has to be gone before the second field is tried, or the next wait would be
    // satisfied by the old menu.
    ASSERT_TRUE(page().waitFor([&] { return page().shown("appTextFieldMenu") == nullptr; })) << "a choice closes the menu";

    rightClick("pinFieldInput");
    ASSERT_TRUE(page().waitFor([&] { return page().shown("appTextFieldMenu") != nullptr; }));
    page().tap("appTextFieldMenu_selectAll");
    // The text is selected at this point, as it was in the first field when cut and copy were
    // offered, so their absence comes from the password mode.
    ASSERT_TRUE(page().waitFor([&] { return offered() == QStringList({"paste"}); })) << "a hidden text is neither cut nor copied";
    // Selected text draws in the selection's own colours, which the page's audit does not read.
    QMetaObject::invokeMethod(page().item("pinFieldInput"), "deselect");
}

TEST_P(SharedComponentsPageTest, InputFieldOptionsAndThePinCodesPasteCheck)
{
    QObject* root = loadHost(R"(
    property var pastes: []
    property bool allowPaste: false
    Column {
        x: 16; y: 16; width: parent.width - 32; spacing: 12
        InputField {
            objectName: "emailField"
            hintText: "E-mail"
            style: AppTheme.styles.medium16textPrimary
            hintStyle: AppTheme.styles.regular12textTertiary
            keyboardType: "emailAddress"
            textInputAction: "next"
            autofocus: true
            textAlign: TextInput.AlignRight
            cursorColor: "#ff0000"
            enabledBorder: "#00ff00"
            focusedBorder: "#0000ff"
        }
        InputField { objectName: "codeField"; keyboardType: "number"; textInputAction: "done" }
        InputField { objectName: "offField"; enabled: false; border: "#00ff00" }
        InputField { objectName: "ctlField"; controller: ExTextEditingController { objectName: "ctl"; text: "7" } }
        InputField { objectName: "startEndField"; contentPadding: ({start: 2, top: 2, end: 2, bottom: 2}) }
        InputField { objectName: "alwaysField"; autovalidateMode: "always"; validator: (t) => t.length ? "" : "Required" }
        InputField { objectName: "laterField"; validator: (t) => t.length ? "" : "Required" }
        PinCode {
            objectName: "pin"; width: parent.width
            beforeTextPaste: (text) => { pastes.push(text); return allowPaste }
        }
    }
)");
    ASSERT_TRUE(root);
    QQuickItem* email = page().item("emailFieldTextInput");
    EXPECT_TRUE(email->hasActiveFocus()) << "autofocus";
    EXPECT_EQ(email->property("horizontalAlignment").toInt(), Qt::AlignRight);
    EXPECT_TRUE(email->property("inputMethodHints").toInt() & Qt::ImhEmailCharactersOnly);
    // The expected style is resolved against the palette of the theme under test, because the
    // token's colour differs between dark and light.
    const TextStyle medium16 = DesignTextStyles::tokenStyle("medium16textPrimary", AppThemeData::instance().darkMode()
                                                                                       ? AppThemeData::darkColors()
                                                                                       : AppThemeData::lightColors())
                                   .value();
    EXPECT_EQ(email->property("font").value<QFont>().weight(), QFont::Medium);
    EXPECT_EQ(email->property("color").value<QColor>(), medium16.color.value());
    // The 12 of the hint's token is a design size, so it is compared after scaling with sp(), not
    // as plain pixels.
    EXPECT_NEAR(fontPixelSize(page().item("emailFieldTextHint")->property("font").value<QFont>()), ScreenUtil::instance().sp(12), 0.01);
    // Autofocus has given this field the focus, so its focusedBorder applies here; the
    // enabledBorder colour is checked once the focus has moved on.
    EXPECT_EQ(page().item("emailFieldBox")->property("border").value<QObject*>()->property("color").value<QColor>(),
              QColor("#0000ff")) << "the given focused outline";
    EXPECT_EQ(page().item("offFieldBox")->property("border").value<QObject*>()->property("color").value<QColor>(),
              QColor(Qt::transparent)) << "a disabled field keeps the normal outline";
    EXPECT_TRUE(page().item("codeFieldTextInput")->property("inputMethodHints").toInt() & Qt::ImhDigitsOnly);
    // The line break stands for the Enter key, which triggers the field's input action: next here,
    // done for the code field below.
    page().typeText("emailFieldTextInput", "a@b.c\n");
    EXPECT_FALSE(email->hasActiveFocus()) << "the next action moves the focus on";
    EXPECT_TRUE(page().item("codeFieldTextInput")->hasActiveFocus());
    page().typeText("codeFieldTextInput", "12\n");
    EXPECT_FALSE(page().item("codeFieldTextInput")->hasActiveFocus()) << "the done action ends editing";
    // The same box as before, now without the focus, so the outline has changed from blue to
    // green.
    EXPECT_EQ(page().item("emailFieldBox")->property("border").value<QObject*>()->property("color").value<QColor>(),
              QColor("#00ff00")) << "the given outline of an unfocused field";

    QObject* ctl = root->findChild<QObject*>("ctl");
    EXPECT_EQ(page().text("ctlFieldTextInput"), "7") << "the field starts from its controller";
    // Both directions are checked in turn: 8 written to the controller shows in the field, then a
    // typed 9 is added behind it and the controller reads 89.
    ctl->setProperty("text", "8");
    EXPECT_EQ(page().text("ctlFieldTextInput"), "8") << "text the code sets reaches the field";
    page().typeText("ctlFieldTextInput", "9");
    EXPECT_EQ(ctl->property("text").toString(), "89") << "typed text reaches the controller";
    // The field hands out its inner text input as focusNode, so a page can give or take the focus
    // without knowing the field's structure.
    EXPECT_EQ(page().item("ctlField")->property("focusNode").value<QQuickItem*>(), page().item("ctlFieldTextInput"));
    // A start/end inset is not a plain four-sided one: the default padding stays (no NaN box).
    EXPECT_DOUBLE_EQ(page().item("startEndFieldBox")->height(), page().item("codeFieldBox")->height());
    EXPECT_DOUBLE_EQ(page().item("startEndFieldText")->x(), ScreenUtil::instance().w(16));
    // Both fields are empty and have the same validator, so the one thing that decides whether the
    // message shows before an edit is autovalidateMode.
    EXPECT_TRUE(page().item("alwaysFieldError")->isVisible()) << "validated before any edit";
    EXPECT_FALSE(page().item("laterFieldError")->isVisible()) << "validated only once edited";

    QGuiApplication::clipboard()->setText("123456");
    // The paste shortcut goes to the item with the focus, so the code input has to take it before
    // the keys are sent.
    page().item("pinCodeInput")->forceActiveFocus();
    QTest::keySequence(page().window(), QKeySequence::Paste);
    // The hook receives the whole clipboard text and is asked before anything is inserted; while
    // it returns false the code stays empty.
    EXPECT_EQ(root->property("pastes").toStringList(), QStringList{"123456"});
    EXPECT_EQ(page().text("pinCodeInput"), "") << "a refused paste leaves the code as it was";
    root->setProperty("allowPaste", true);
    // The same paste again, with the hook now returning true, fills all six cells.
    QTest::keySequence(page().window(), QKeySequence::Paste);
    EXPECT_EQ(page().text("pinCodeInput"), "123456");
    page().screenshot(shotName("input_field_options"));
}

TEST_P(SharedComponentsPageTest, DatePickersAndFilterBars)
{
    // The clock stands on the day that the QML below uses as its reference. JavaScript counts
    // months from 0, so new Date(2026, 2, 10) is 10 March there, while QDate(2026, 3, 10) is the
    // same day here.
    ScopedVirtualClock time(QDateTime(QDate(2026, 3, 10), QTime(9, 0), Qt::UTC));
    // The router is shared by the whole process. Resetting it at the start also clears a sheet
    // left open by a test that stopped early, which the reset at the end cannot do.
    Router::instance().reset();
    QObject* root = loadHost(R"(
    property var changes: []
    Flickable {
        anchors.fill: parent
        contentHeight: col.height
        Column {
            id: col
            x: 16; width: parent.width - 32; spacing: 16
            DateFilterWidget {
                objectName: "plainBar"
                referenceTime: new Date(2026, 2, 10, 9, 0)
                show90DayLimitTip: true
                onDateRangeChanged: (r) => changes.push(r.startTime)
            }
            DateFilterAiWidget { referenceTime: new Date(2026, 2, 10, 9, 0) }
            DateFilterAiExchangeWidget { referenceTime: new Date(2026, 2, 10, 9, 0) }
            ScrollDatePicker {
                objectName: "wheels"
                width: parent.width; height: 184
                minDate: new Date(2025, 0, 1); maxDate: new Date(2026, 2, 10); selectedDate: new Date(2026, 1, 14)
            }
        }
    }
)");
    ASSERT_TRUE(root);
    page().tap("datePreset_1");
    EXPECT_EQ(root->property("changes").toList().size(), 1);
    // A second tap on the same preset must not report again, so the count stays at 1.
    page().tap("datePreset_1");
    EXPECT_EQ(root->property("changes").toList().size(), 1) << "the selected chip does nothing";
    // The wheels are set to 14 February, so the row for day 14 shows that they have been filled,
    // which the screenshot needs.
    EXPECT_TRUE(page().waitFor([&] { return page().exists("dateRow_day_14"); }));
    page().screenshot(shotName("date_filter_bars"));

    page().tap("dateFilterStart");
    ASSERT_TRUE(Router::instance().isBottomSheetOpen()) << "a date box opens the range picker";
    Router::instance().reset();
}

TEST_P(SharedComponentsPageTest, DateRangePickerSheet)
{
    ScopedVirtualClock time(QDateTime(QDate(2026, 3, 10), QTime(9, 0), Qt::UTC));
    QObject* root = loadHost(R"(
    DateRangePicker {
        objectName: "rangePicker"
        width: parent.width
        startTime: new Date(2026, 1, 1)
        endTime: new Date(2026, 2, 1)
        isSelectStart: true
    }
)");
    ASSERT_TRUE(root);
    // The start is given as new Date(2026, 1, 1), with months counted from 0, hence February in
    // the text.
    EXPECT_EQ(page().text("dateRangeStartText"), "2026/02/01");
    // Choosing the end box turns the wheels from the start date to the end date, 1 March, which
    // the next checks wait for.
    page().tap("dateRangeEndBox");
    EXPECT_TRUE(page().waitFor([&] { return page().exists("dateRow_day_1"); }));
    QObject* month = page().findAll("month").first();
    // Index 1 is March here, so index 0 stands for February, the month of the start date, and not
    // for January.
    EXPECT_TRUE(page().waitFor([&] { return month->property("currentIndex").toInt() == 1; }))
        << "the month wheel rests on March: " << month->property("currentIndex").toInt() << " of " << month->property("count").toInt();
    // Rows are as high as the 40-unit band, and the selected row sits on it.
    QQuickItem* wheels = page().item("dateRangeWheels");
    const double extent = wheels->property("itemExtent").toDouble();
    QQuickItem* day = page().item("dateRow_day_1");
    EXPECT_DOUBLE_EQ(day->height(), extent);
    // The band is in the middle of the wheels, so its centre is taken from their height and mapped
    // to the scene, where it can be compared with a row inside a wheel.
    const double bandCentre = wheels->mapToScene(QPointF(0, wheels->height() / 2)).y();
    // The wheel may still be turning, so the row's position is read again on each try until it is
    // less than half a pixel from the band's centre.
    EXPECT_TRUE(page().waitFor([&] { return std::abs(day->mapToScene(QPointF(0, extent / 2)).y() - bandCentre) < 0.5; }))
        << "selected row centre " << day->mapToScene(QPointF(0, extent / 2)).y() << " vs band " << bandCentre;
    // The sheet's options objects reach every wheel: wrapping rows, one text set on all three.
    auto* options = wheels->property("options").value<QObject*>();
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->property("isLoop").toBool());
    EXPECT_DOUBLE_EQ(options->property("diameterRatio").toDouble(), 3);
    for (const char* name : {"year", "month", "day"}) {
        QObject* wheel = page().findAll(name).first();
        // Compares pointers: each wheel must hold the very object of the sheet, not an equal copy,
        // so that a change to the options reaches all three.
        EXPECT_EQ(wheel->property("options").value<QObject*>(), options) << name;
        auto* detail = wheel->property("scrollViewOptions").value<QObject*>();
        ASSERT_TRUE(detail) << name;
        EXPECT_EQ(detail->property("selectedTextStyle").toString(), "medium16textPrimary") << name;
        EXPECT_EQ(detail->property("textStyle").toString(), "regular16textSecondary") << name;
    }
    // Rows lie on a drum three wheel-heights across: the second row below sits a little under two rows down.
    QQuickItem* below = page().item("dateRow_day_3");
    // The drum's diameter is diameterRatio, 3, times the wheel's height, so its radius is half of
    // that.
    const double radius = 3 * page().findAll("day").first()->property("height").toDouble() / 2;
    const double drop = below->mapToScene(QPointF(0, extent / 2)).y() - day->mapToScene(QPointF(0, extent / 2)).y();
    // On the drum, and drawn smaller by the perspective (0.01) as it lies deeper.
    const double angle = 2 * extent / radius;
    // Were the wheel 200 high with rows of 40, the radius would be 300 and the angle 0.267: the
    // sine gives 79.1, the perspective divides it by 1.106, and the row would sit about 71.5 below
    // the band, not the flat 80.
    EXPECT_NEAR(drop, radius * std::sin(angle) / (1 + 0.01 * radius * (1 - std::cos(angle))), 0.05);
    // Mapping the rectangle to the scene applies the row's transforms, so the width compared is
    // the one drawn, not the one laid out.
    EXPECT_LT(below->mapRectToScene(QRectF(0, 0, below->width(), 1)).width(), below->width()) << "narrower as it turns away";
    page().screenshot(shotName("date_range_picker"));
}

TEST_P(SharedComponentsPageTest, SliderSwitchAndTabIndicators)
{
    QObject* root = loadHost(R"(
    property var amounts: []
    property var toggles: []
    Column {
        x: 16; y: 24; width: parent.width - 32; spacing: 24
        AppSliderBar { objectName: "leverage"; width: 208; maxValue: 125; unit: "X"; showLabels: true; onChanged: (a, f) => amounts.push(a) }
        AppSliderBar { width: 300; maxValue: 100; unit: "%"; initialValue: 0.5 }
        Row {
            spacing: 16
            ToggleSwitch { objectName: "switchOn"; value: true; onToggle: (v) => toggles.push(v) }
            ToggleSwitch { objectName: "switchOff"; value: false; enabled: false; onToggle: (v) => toggles.push(v) }
        }
        Row {
            spacing: 8
            ExUnderlineTabIndicator { width: 80; height: 36; indicatorWidth: 24; borderRadius: 2 }
            TabSizeIndicator { width: 80; height: 36 }
            TabSizeIndicator { width: 80; height: 36; rounded: true; borderSide: ({color: AppTheme.colors.textPrimary, width: 3}) }
            RoundedUnderlineTabIndicator { width: 80; height: 36 }
        }
        FixedWidthTabUnderline { width: 80; height: 36 }
    }
)");
    ASSERT_TRUE(root);
    QQuickItem* slider = page().item("leverage");
    // Nodes 8 wide on a bar 208 wide leave 200 to share out; a quarter of that puts the second
    // node's left edge at 50, and 4 more reaches its centre.
    const QPointF onNode = slider->mapToScene(QPointF(50 + 4, slider->height() / 2)); // inside the second node
    QTest::mouseClick(page().window(), Qt::LeftButton, {}, onNode.toPoint());
    const QVariantList amounts = root->property("amounts").toList();
    ASSERT_EQ(amounts.size(), 2) << "down and up";
    // A quarter of the maximum of 125 is 31.25, which reads as 31 in whole numbers.
    EXPECT_EQ(amounts.at(0).toInt(), 31);
    // At the left end the bubble reads the minimum, the report is 0 and the bubble sits past the edge.
    QTest::mousePress(page().window(), Qt::LeftButton, {}, slider->mapToScene(QPointF(1, slider->height() / 2)).toPoint());
    // The button is still held down, because the bubble is checked while the user presses; the
    // release follows after the last bubble check.
    QQuickItem* bubble = page().item("nodeSliderBubble");
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_EQ(page().item("nodeSliderBubbleText")->property("text").toString(), "1X");
    // Label and report differ on purpose at this end: the bubble says 1X while the page receives
    // 0.
    EXPECT_EQ(root->property("amounts").toList().last().toInt(), 0);
    // The bubble's free way is the bar's width less its own, and the position is 2 percent of that
    // before the left edge. A bubble 28 wide would sit at -0.02 * 180 = -3.6.
    EXPECT_NEAR(bubble->x(), -0.02 * (slider->width() - bubble->width()), 0.01);
    QTest::mouseRelease(page().window(), Qt::LeftButton, {}, slider->mapToScene(QPointF(1, slider->height() / 2)).toPoint());

    page().tap("switchOn");
    page().tap("switchOff");
    // The one entry is false, the value the tapped switch asks for, as it stood on true. The page
    // records the request without changing value, so the switch must still be on afterwards.
    EXPECT_EQ(root->property("toggles").toList(), QVariantList{false}) << "a disabled switch ignores taps";
    EXPECT_TRUE(page().item("switchOn")->property("value").toBool()) << "the owner decides the value";
    page().screenshot(shotName("slider_switch_indicators"));
}

TEST_P(SharedComponentsPageTest, SeckillBannerHidesWithoutActivities)
{
    ScopedVirtualClock time;
    FakeSeckill repo;
    // Declared after the fake, so it is destroyed before it, and the shared instance does not
    // outlast the object it points to. It must also be in place before the page loads and asks for
    // activities.
    ScopedInstance<SeckillRepository> useRepo(repo);
    SeckillActivityModel a;
    a.activityId = "a1";
    a.activityName = "AI Bot flash sale";
    // 90,000 ms after the activity's own nowTime is one minute and thirty seconds, the 01:30
    // expected from the countdown.
    a.startTime = Clock::instance().nowMs() + 90'000;
    a.nowTime = Clock::instance().nowMs();
    repo.answer = QList<SeckillActivityModel>{a};
    QObject* root = loadHost(R"(
    SeckillBannerWidget { objectName: "banner"; y: 16; width: parent.width; bannerType: "watchlist" }
)");
    ASSERT_TRUE(root);
    // Lets the fake's 10 ms delay run out, so that the first request is answered and the banner
    // can open.
    time.advance(10);
    EXPECT_TRUE(page().waitFor([&] { return page().item("banner")->height() == 120; }));
    QObject* countdown = page().item("vevozCountdownBanner")->property("countdown").value<QObject*>();
    ASSERT_TRUE(countdown);
    EXPECT_EQ(countdown->property("minutesText").toString() + ":" + countdown->property("secondsText").toString(), "01:30");
    page().screenshot(shotName("seckill_banner"));
    // From here on a request yields no answer, and the banner is expected to fold to height 0. The
    // 5000 ms give it time to ask again, and the 10 ms after that complete the delay of that
    // request.
    repo.answer.reset();
    time.advance(5000);
    time.advance(10);
    EXPECT_TRUE(page().waitFor([&] { return page().item("banner")->height() == 0; }));
}

TEST_P(SharedComponentsPageTest, GallerySectionShowsEveryPieceWithSampleData)
{
    PageLoadOptions options;
    // Much higher than a phone's window, to get the long gallery into one screenshot. This test
    // writes its own page because loadHost() takes no load options.
    options.windowSize = QSize(375, 2000);
    const QUrl url = files.write("Gallery.qml", R"(
import QtQuick
import App
Rectangle {
    color: AppThemeData.colors.bgCommonPrimary
    SharedComponentsGallerySection { width: parent.width }
}
)");
    ASSERT_TRUE(page().load(url, {}, options));
    // The date wheels are filled after the page has loaded, so the screenshot waits for one of
    // their rows.
    EXPECT_TRUE(page().waitFor([&] { return page().exists("dateRow_day_24"); }));
    page().screenshot(shotName("shared_components_gallery"));
}

// GoogleTest combines tests and parameters when the run starts, not at this point in the source,
// so the test defined below gets its themes as well.
INSTANTIATE_PAGE_THEMES(SharedComponentsPageTest);

TEST_P(SharedComponentsPageTest, ATabStripKeepsTheSelectedTabWhollyInView)
{
    QObject* root = loadHost(R"(
    property int current: 0
    Flickable {
        id: strip
        objectName: "strip"
        width: 200; height: 40
        contentWidth: row.width + 32
        flickableDirection: Flickable.HorizontalFlick
        clip: true
        TabStripFollower { flickable: strip; tab: tabs.count > current ? tabs.itemAt(current) : null; margin: 16 }
        Row {
            id: row
            x: 16; spacing: 20
            Repeater {
                id: tabs
                model: ["Current Hosting", "Historical Hosting", "Exchange", "Capital Flow"]
                Text { objectName: "tab" + index; height: 40; text: modelData; font.pixelSize: 14; color: AppThemeData.colors.textPrimary }
            }
        }
    }
)");
    ASSERT_TRUE(root);
    auto* strip = page().find<QQuickItem>("strip");
    // If the tabs nearly fitted, every one would be in view without any scrolling and the checks
    // below would prove nothing.
    ASSERT_GT(strip->property("contentWidth").toReal(), 2 * strip->width()) << "the strip must overflow for this check";
    const auto contentX = [&] { return strip->property("contentX").toReal(); };
    // Mapping into the strip takes the scroll position into account: the first tab, at x = 16 in
    // the content, has its left edge at 16 when contentX is 0 and at -134 when it is 150.
    const auto wholly = [&](int i) {
        QQuickItem* tab = page().item(QStringLiteral("tab%1").arg(i));
        const QRectF r = tab->mapRectToItem(strip, QRectF(0, 0, tab->width(), tab->height()));
        return r.left() >= 0 && r.right() <= strip->width();
    };
    // A jump to the far end, a step back, and back to the start: each shows its tab whole.
    for (int i : {3, 2, 1, 0}) {
        // The loop starts at 3 because 0 is already selected; each value is therefore a real
        // change that the follower must react to.
        root->setProperty("current", i);
        EXPECT_TRUE(page().waitFor([&] { return wholly(i); })) << "tab " << i << " at contentX " << contentX();
    }
    // The first tab begins at 16 and the margin is 16, so 16 - 16 = 0 brings back the very start,
    // with the space before the tab in view.
    EXPECT_EQ(contentX(), 0) << "the first tab brings the strip back to its start";

    // A flick of the user's own stays until the selection moves.
    strip->setProperty("contentX", 150);
    // Gives the follower time to act before the position is read; at 150 the left edge of the
    // selected tab is out of view, so pulling it back would show as a changed contentX.
    page().settle();
    EXPECT_EQ(contentX(), 150);
    // A new selection ends the user's own position, and the strip follows again.
    root->setProperty("current", 1);
    EXPECT_TRUE(page().waitFor([&] { return wholly(1); }));
}

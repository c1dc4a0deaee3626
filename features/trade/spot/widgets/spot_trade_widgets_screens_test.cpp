// Every trade-page piece rendered in both themes, with the behaviour a user sees on it.
#include "features/trade/common/global_state/spot_provider.h"
#include "features/trade/common/notifier/trade_notifiers.h"
#include "features/trade/common/widgets/depth_bars.h"
#include "features/trade/spot/pages/spot_trade_asset_state.h"
#include "features/trade/futures/widgets/futures_head_market_widget_state.h"
#include "features/trade/spot/pages/spot_trade_page_state.h"
#include "features/trade/spot/widgets/spot_advance_open_widget_state.h"
#include "features/trade/spot/widgets/spot_input_min_hint_widget.h"
#include "features/trade/spot/widgets/spot_trade_right_widget_state.h"
#include "tests/support/page_harness.h"
#include "common/theme/screen_util.h"
#include <QFont>
#include "tests/support/virtual_time.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

namespace {

// Ends with a slash, so a file name can be appended as it is.
const QString kWidgets = QStringLiteral("qrc:/App/features/trade/spot/widgets/");

// The pair most tests here share. Its figures come back in expected texts: two price decimals turn
// 65009.5 into 65,009.50, and the minimum of 5 in the QUOTE_QTY filter is the one the hint bar
// names.
SpotMarketConfig btc()
{
    return SpotMarketConfig::fromJson(QJsonObject{
        {"symbol", "btc_usdt"}, {"displayName", "BTC_USDT"}, {"baseCurrency", "btc"}, {"quoteCurrency", "usdt"},
        {"pricePrecision", 2}, {"quantityPrecision", 4}, {"quoteCurrencyPrecision", 2}, {"tradingEnabled", true},
        {"filters", QJsonArray{QJsonObject{{"filter", "QUOTE_QTY"}, {"min", "5"}}}}});
}

// The tests are parameterised by theme, and the instantiation at the end of the file is what makes
// them run. A body therefore runs once for each theme and must not rely on what an earlier run
// left behind.
class SpotTradeWidgetScreens : public ThemedPageTest
{
protected:
    void SetUp() override
    {
        ThemedPageTest::SetUp();
        resetSpotProvidersForTest();
    }
    // The base class finishes its own teardown first, then the shared state is put back. The hint
    // is a singleton like the providers, so a bar left showing would otherwise carry over into the
    // next test.
    void TearDown() override
    {
        ThemedPageTest::TearDown();
        resetSpotProvidersForTest();
        SpotInputMinHintWidget::instance().resetForTest();
    }
    // The second option is false for a piece that is given its size here. The notes list passes
    // true by hand, because it is to be as wide as the page makes it.
    PageLoadOptions box(int w, int h) { return PageLoadOptions{{w, h}, false}; }
};

TEST_P(SpotTradeWidgetScreens, OrderBookColumn)
{
    QList<DepthItemModel> asks, bids;
    // Eight levels a side are more than the six rows shown, so the book also has to cut the list.
    // Asks run from 65,010.50 up and bids from 64,990.00 down, both best first. The ratios grow
    // with depth in eighths and ninths, so neighbouring bars differ in length.
    for (int i = 0; i < 8; ++i) {
        asks << DepthItemModel{QString("65,0%1.50").arg(10 + i), QString::number(0.5 + i), QString::number(0.5 + i), (i + 1) / 8.0, i == 1};
        bids << DepthItemModel{QString("64,9%1.00").arg(90 - i), QString::number(1.2 + i), QString::number(1.2 + i), (i + 1) / 9.0, false};
    }
    spotListSellProvider().assignAll(asks);
    spotListBuyProvider().assignAll(bids);
    SpotTradeRightWidgetState book;
    book.setMarketConfig(btc());
    book.setSteps({"0.01", "0.1"});
    book.chooseStep(0);
    TickerModel t;
    t.symbol = "btc_usdt";
    t.lastPrice = "65009.5";
    spotTickerProvider().set(t);
    // The QML piece gets a pointer to the state on the stack and doesn't own it. What the test
    // does to book from here on reaches the drawn rows through its signals and models.
    ASSERT_TRUE(page().load(kWidgets + "SpotTradeRightWidget.qml", {{"book", QVariant::fromValue(&book)}}, box(170, 372)));
    page().settle();
    EXPECT_EQ(page().findAll("askRow").size(), 6);
    EXPECT_EQ(page().findAll("bidRow").size(), 6);
    EXPECT_EQ(page().text("bookLastPrice"), "65,009.50");

    // Each bar spans its level's share of the row beside the dot, from the right edge.
    std::vector<DepthBars*> sides;
    for (const char* name : {"askBars", "bidBars"})
        sides.push_back(qobject_cast<DepthBars*>(page().item(name)));
    // A missing item or one of another type gives null from the cast, and the lambda below uses
    // both pointers unchecked.
    ASSERT_TRUE(sides[0] && sides[1]);
    // True once no bar of either side is still moving. A bar measured halfway through its slide
    // would have a width between the old share and the new.
    const auto settled = [&] {
        for (DepthBars* bars : sides)
            for (int i = 0; i < bars->count(); ++i)
                if (bars->sliding(i))
                    return false;
        return true;
    };
    ASSERT_TRUE(page().waitFor(settled, 3000));
    const double span = sides[0]->span();
    // Guards the width check: with a span of 0 each expected width would be 0 as well, and empty
    // bars would pass.
    ASSERT_GT(span, 100);
    for (int side = 0; side < 2; ++side) {
        const QVariantList shown = side ? book.bidRows() : book.askRows();
        // Bars and rows are matched by index, so the counts must agree before they are compared.
        ASSERT_EQ(shown.size(), sides[side]->count());
        for (int i = 0; i < shown.size(); ++i) {
            const QRectF bar = sides[side]->barRect(i);
            // On a span of 160, a ratio of 0.125 gives a bar of 20. The tolerance of 1 leaves room
            // for rounding to whole pixels.
            EXPECT_NEAR(bar.width(), std::round(shown[i].toMap().value("ratio").toDouble() * span), 1.0) << side << i;
            // A bar of no width has no right edge worth checking.
            if (!bar.isEmpty()) {
                EXPECT_NEAR(bar.right(), sides[side]->width(), 0.01) << side << i;
            }
        }
    }
    page().screenshot(shotName("spot_order_book"));

    // A new depth changes the rows in place: the same row items show the new prices.
    const QList<QObject*> rows = page().findAll("askRow") + page().findAll("bidRow");
    QList<DepthItemModel> moved = asks;
    moved[0].price = "65,111.50";
    spotListSellProvider().assignAll(moved);
    // Reads the texts afresh at each call, so the wait below sees the items as they are at that
    // moment and not a list taken before the push.
    const auto prices = [&] {
        QStringList out;
        for (QObject* o : page().findAll("askPrice"))
            out << o->property("text").toString();
        return out;
    };
    ASSERT_TRUE(page().waitFor([&] { return prices().contains("65,111.50"); })) << prices().join(" | ").toStdString();
    EXPECT_EQ(page().findAll("askRow") + page().findAll("bidRow"), rows);

    // A deeper level slides its bar to the new share instead of jumping.
    QList<DepthItemModel> deeper = asks;
    for (DepthItemModel& level : deeper)
        level.ratio = 1.0;
    // Row 0 shows level 5, whose ratio was 6 / 8 = 0.75, so its bar has a quarter of the span to
    // travel.
    spotListSellProvider().assignAll(deeper);
    // Has to catch the bar on its way. One that jumped would never report sliding, and the wait
    // would run out.
    ASSERT_TRUE(page().waitFor([&] { return sides[0]->sliding(0); })) << "the bar jumped";
    ASSERT_TRUE(page().waitFor(settled, 3000));
    EXPECT_NEAR(sides[0]->barRect(0).width(), std::round(span), 1.0);
    // Puts the varied ratios back, so the next screenshot doesn't show a column of full bars.
    spotListSellProvider().assignAll(asks);
    page().settle();

    book.chooseMode(1);
    page().settle();
    // Twelve rows are drawn although the side has eight levels; the four above them are
    // placeholders. The bid rows are gone altogether and not merely hidden, since none is found.
    EXPECT_EQ(page().findAll("askRow").size(), 12);
    EXPECT_EQ(page().findAll("bidRow").size(), 0);
    page().screenshot(shotName("spot_order_book_asks"));
}

// The side's one tap area gives the level of the row under the finger; only own levels show the dot.
TEST_P(SpotTradeWidgetScreens, OrderBookRowsTapTheirOwnLevel)
{
    QList<DepthItemModel> asks, bids;
    for (int i = 0; i < 8; ++i) {
        asks << DepthItemModel{QString("65,0%1.50").arg(10 + i), "1", "1", 0.5, i == 1};
        bids << DepthItemModel{QString("64,9%1.00").arg(90 - i), "2", "2", 0.5, i == 2};
    }
    // Both sides are published before the book is made, and the taps below still give their
    // prices. A new book must take up what the providers already hold, not just later changes.
    spotListSellProvider().assignAll(asks);
    spotListBuyProvider().assignAll(bids);
    SpotTradeRightWidgetState book;
    book.setMarketConfig(btc());
    ASSERT_TRUE(page().load(kWidgets + "SpotTradeRightWidget.qml", {{"book", QVariant::fromValue(&book)}}, box(170, 372)));
    // The clicks are aimed by item position, so the layout has to be finished first.
    page().settle();
    QStringList tapped;
    QObject::connect(&book, &SpotTradeRightWidgetState::depthTapped, [&](const QString& p, const QString&) { tapped << p; });
    struct Case { const char* rows; int row; double at; }; // at: where in the row's height the finger lands
    // The touches at 0.1 and 0.9 land close to a row's edge. They show that the tap area divides
    // its height at the same places where the rows are drawn, which a touch in the middle could
    // not tell.
    const Case cases[] = {{"askRow", 5, 0.5}, {"askRow", 4, 0.1}, {"askRow", 0, 0.9}, {"bidRow", 0, 0.9}, {"bidRow", 3, 0.5}};
    for (const Case& c : cases) {
        // An index past the end yields null here instead of an invalid access, and the assertion
        // then names the row. The lookup counts on items being found from top to bottom.
        auto* row = qobject_cast<QQuickItem*>(page().findAll(c.rows).value(c.row));
        ASSERT_TRUE(row) << c.rows << c.row;
        // The click goes to the window, not to the item, so the point is turned into scene
        // coordinates. It thus passes through whatever lies on top, as a finger would.
        const QPointF p = row->mapToScene(QPointF(row->width() / 2, row->height() * c.at));
        QTest::mouseClick(page().window(), Qt::LeftButton, {}, p.toPoint());
    }
    // Asks run bottom-up (row 5 is the best ask); the top ask row is past the rows shown beside the price.
    EXPECT_EQ(tapped, (QStringList{"65,010.50", "65,011.50", "65,015.50", "64,990.00", "64,987.00"}));

    QStringList marked;
    for (const char* name : {"askMine", "bidMine"}) {
        const QList<QObject*> dots = page().findAll(name);
        // Rows without an own order have a dot too, only invisible, so the position in this list
        // is the row number.
        for (int i = 0; i < dots.size(); ++i)
            if (qobject_cast<QQuickItem*>(dots[i])->isVisible())
                marked << QString("%1 %2").arg(name).arg(i);
    }
    // The own ask is level 1, drawn on row 5 - 1 = 4. Bids run downwards, so level 2 is simply row
    // 2.
    EXPECT_EQ(marked, (QStringList{"askMine 4", "bidMine 2"}));
}

TEST_P(SpotTradeWidgetScreens, MinimumHintBar)
{
    auto& hint = SpotInputMinHintWidget::instance();
    // Loads the minimum from the pair before the flags are set. Buying together with an amount
    // then selects the wording, and the 5 and the upper-case quote currency come from the pair.
    hint.initStatus(btc());
    hint.setIsBuy(true);
    hint.setIsAmount(true);
    hint.setShowOrderAmountHintView(true);
    ASSERT_TRUE(page().load(kWidgets + "SpotInputMinHintWidget.qml", {{"hint", QVariant::fromValue(&hint)}}, box(375, 40)));
    page().settle();
    EXPECT_EQ(page().text("minHintText"), "Min. Buy Amount 5 USDT");
    page().screenshot(shotName("spot_min_hint"));
    page().tap("minHintDone");
    // The tap has to reach the shared state, not just hide the drawn bar.
    EXPECT_FALSE(hint.showOrder());

    // On a wider phone the text's room (at most 200) and the margins grow with the screen.
    struct Reset { ~Reset() { ScreenUtil::instance().resetForTest(); } } reset;
    ScreenUtil::instance().configure(414, 600);
    const double w = ScreenUtil::instance().scaleWidth();
    // The tap on Done above switched the bar off, so it is switched on again before the second
    // load.
    hint.setShowOrderAmountHintView(true);
    ASSERT_TRUE(page().load(kWidgets + "SpotInputMinHintWidget.qml", {{"hint", QVariant::fromValue(&hint)}}, box(414, 44)));
    page().settle();
    QQuickItem* bar = qobject_cast<QQuickItem*>(page().root());
    QQuickItem* text = page().item("minHintText");
    QQuickItem* done = page().item("minHintDone");
    EXPECT_NEAR(text->x(), 14 * w, 0.01);
    // The text takes the full 200 units allowed to it on this screen, and the unit is read back
    // from ScreenUtil instead of being worked out here.
    EXPECT_NEAR(text->width(), 200 * w, 0.01);
    EXPECT_NEAR(bar->width() - done->x() - done->width(), 12 * w, 0.01);
}

TEST_P(SpotTradeWidgetScreens, OpeningCountdownAndNoticeStrips)
{
    // Declared first, so the timers and the state made below are destroyed before the clock they
    // run on.
    ScopedVirtualClock time;
    StartTimerController start;
    SpotAdvanceOpenWidgetState countdown;
    countdown.setStartTimerController(&start);
    countdown.setNowMillis(0);
    // 3,725,000 ms from a present of 0 is 1 hour, 2 minutes and 5 seconds, which fills three
    // number boxes.
    countdown.setNextStateTime(3'725'000);
    start.start();
    ASSERT_TRUE(page().load(kWidgets + "SpotAdvanceOpenWidget.qml", {{"countdown", QVariant::fromValue(&countdown)}},
                            box(375, 40)));
    page().settle();
    EXPECT_EQ(page().findAll("countdownNumber").size(), 3);
    page().screenshot(shotName("spot_opening_countdown"));

    PageHarness strips;
    ASSERT_TRUE(strips.load(kWidgets + "MainTipsWarningWidget.qml", {}, box(375, 20)));
    // Loaded without any properties, the strip has nothing to tell and must hide itself.
    EXPECT_FALSE(qobject_cast<QQuickItem*>(strips.root())->isVisible());
    PageHarness risk;
    QObject* r = risk.load(kWidgets + "SpotRiskWarningWidget.qml", {}, box(375, 36));
    ASSERT_TRUE(r);
    // The signal is declared in QML and has no C++ member to point at, so it is named by its text
    // signature. That signature has to match the QML declaration exactly, or the spy hears
    // nothing.
    QSignalSpy closed(r, SIGNAL(close()));
    risk.settle();
    risk.screenshot(shotName("spot_risk_warning"));
    risk.tap("riskWarningClose");
    EXPECT_EQ(closed.count(), 1);
    // The strip hides by itself as well as telling its owner, so it disappears even if nobody
    // handles the signal.
    EXPECT_FALSE(r->property("visible").toBool());
}

TEST_P(SpotTradeWidgetScreens, MarketHeader)
{
    // The page state is given no market, so the header must cope with empty data; the change then
    // reads as a signed zero.
    SpotTradePageState state;
    QObject* root = page().load(kWidgets + "SpotHeadMarketWidget.qml", {{"pageState", QVariant::fromValue(&state)}}, box(375, 52));
    ASSERT_TRUE(root);
    QSignalSpy toggled(root, SIGNAL(chartToggle(bool)));
    QSignalSpy more(root, SIGNAL(more()));
    page().settle();
    EXPECT_EQ(page().text("spotChange"), "+0.00%");
    // Taken before the tap, to compare with the tint while the chart shows. The check asks for a
    // difference and not for a fixed colour, because the colours depend on the theme.
    const QColor off = page().item("chartSwitch")->property("colorFilter").value<QColor>();
    page().tap("chartSwitch");
    ASSERT_EQ(toggled.count(), 1);
    // The signal carries the state being switched to: the first tap turns the chart on.
    EXPECT_TRUE(toggled.first().first().toBool());
    // Each control is its own picture; the switch takes the brand colour while the chart shows.
    const struct { const char* name; const char* path; } icons[] = {
        {"chartSwitch", "assets/images/common/new_kline_icon.svg"},
        {"klineLink", "assets/images/common/new_trade_detail.svg"},
        {"moreButton", "assets/images/trade/icon_more.svg"},
    };
    for (const auto& i : icons)
        EXPECT_EQ(page().item(i.name)->property("path").toString(), i.path) << i.name;
    EXPECT_EQ(page().item("spotSymbolArrow")->property("name").toString(), "icon_arrow_down");
    EXPECT_NE(page().item("chartSwitch")->property("colorFilter").value<QColor>(), off) << "tinted while the chart shows";
    page().tap("moreButton");
    EXPECT_EQ(more.count(), 1);
    page().screenshot(shotName("spot_market_header"));
}

// The header, the countdown and the notes keep their design lengths in screen units on a wider, lower phone.
TEST_P(SpotTradeWidgetScreens, HeaderCountdownAndNotesScaleWithTheScreen)
{
    // The screen size is global, so it is put back by a destructor. That also runs when a failed
    // assertion leaves the test early, and the following tests keep their usual size.
    struct Reset { ~Reset() { ScreenUtil::instance().resetForTest(); } } reset;
    ScreenUtil::instance().configure(414, 600);
    const double w = ScreenUtil::instance().scaleWidth(), h = ScreenUtil::instance().scaleHeight();
    struct Size { const char* item; const char* property; double expected; };
    // Compares lengths by item and property name. A misspelt property reads as 0 and fails, since
    // the lengths expected here are above zero.
    auto check = [](PageHarness& harness, std::initializer_list<Size> sizes) {
        for (const Size& s : sizes)
            EXPECT_NEAR(harness.item(s.item)->property(s.property).toDouble(), s.expected, 0.01) << s.item << " " << s.property;
    };

    SpotTradePageState state;
    ASSERT_TRUE(page().load(kWidgets + "SpotHeadMarketWidget.qml", {{"pageState", QVariant::fromValue(&state)}}, box(414, 60)));
    page().settle();
    // The height is measured in width units as well. With one unit for both directions the picture
    // keeps its shape on a screen whose two scales differ.
    check(page(), {{"klineLink", "implicitWidth", 20 * w}, {"moreButton", "implicitHeight", 20 * w}});
    const QQuickItem* area = page().item("spotSymbolArea");
    // Mapped to the root because x alone would give the offset inside the direct parent.
    EXPECT_NEAR(area->mapToItem(qobject_cast<QQuickItem*>(page().root()), QPointF()).x(), 16 * w, 0.5);

    ScopedVirtualClock time;
    StartTimerController start;
    SpotAdvanceOpenWidgetState countdown;
    countdown.setStartTimerController(&start);
    countdown.setNowMillis(0);
    // 90,061,000 ms is 1 day, 1 hour, 1 minute and 1 second, so this countdown also reaches into
    // days.
    countdown.setNextStateTime(90'061'000);
    start.start();
    PageHarness open;
    ASSERT_TRUE(open.load(kWidgets + "SpotAdvanceOpenWidget.qml", {{"countdown", QVariant::fromValue(&countdown)}}, box(414, 44)));
    open.settle();
    check(open, {{"countdownNumber", "width", 20 * w}, {"countdownNumber", "radius", 3 * w}});
    // The height mixes the two units: the number box is 20 in width units, like its width, while
    // the room above and below it adds up to 16 in height units.
    EXPECT_NEAR(qobject_cast<QQuickItem*>(open.root())->implicitHeight(), 20 * w + 16 * h, 0.01);

    const QVariantList notes{QVariantMap{{"nftId", "VN-1"}, {"amount", "100"}, {"amountText", "100"}, {"name", "VNOTE"},
                                         {"cardName", "VNOTE"}, {"available", true}, {"frozen", false}}};
    PageHarness list;
    ASSERT_TRUE(list.load(QStringLiteral("qrc:/App/features/trade/spot/pages/NftCouponAsset.qml"),
                          {{"notes", notes}, {"signedIn", true}}, PageLoadOptions{{414, 200}, true}));
    list.settle();
    check(list, {{"notesHeader", "height", 40 * h}, {"noteRow", "height", 50 * h + 1}}); // the row and its divider
    PageHarness picker;
    ASSERT_TRUE(picker.load(QStringLiteral("qrc:/App/features/trade/spot/widgets/softnote/SoftnoteSelectSoftnoteWidget.qml"),
                            {{"notes", notes}}, box(414, 220)));
    picker.settle();
    // 40 by 32, both in width units, keeps the note picture at 5 to 4 on any screen.
    check(picker, {{"softnotePicture", "width", 40 * w}, {"softnotePicture", "height", 32 * w}, {"softnoteItem", "radius", 4 * w}});
}

TEST_P(SpotTradeWidgetScreens, InputFilters)
{
    struct Case { int decimals; QString typed; QString kept; };
    // The filter works on the text after each key, so the order of typing matters. For 1a2b.3 the
    // text goes 1, 1, 12, 12, then the point, then 12.3. In 1.2.3 the second point is dropped but
    // the digit after it stays.
    const Case cases[] = {
        {2, "12.345", "12.34"},  // at most N digits after the point
        {0, "1.5", "15"},        // no point at all
        {4, "1a2b.3", "12.3"},   // only digits and the first point
        {4, "1.2.3", "1.23"},
        {2, "0012", "12"},       // zeros before the first digit are dropped
    };
    for (const Case& c : cases) {
        // A new harness for each case gives an empty field; text left from the case before would
        // change what the filter lets through.
        PageHarness h;
        ASSERT_TRUE(h.load(kWidgets + "AmountTradeEt.qml", {{"objectName", "price"}, {"decimals", c.decimals}}, box(200, 40)));
        h.typeText("priceField", c.typed);
        EXPECT_EQ(h.text("priceField"), c.kept) << c.typed.toStdString();
    }
    // the price takes no 31st character; the amount field has no such limit
    PageHarness price;
    ASSERT_TRUE(price.load(kWidgets + "AmountTradeEt.qml", {{"objectName", "price"}}, box(200, 40)));
    // The extra key is refused and the 30 characters already typed stay as they are.
    price.typeText("priceField", QString(31, u'1'));
    EXPECT_EQ(price.text("priceField").size(), 30);
    QObject* amount = page().load(kWidgets + "ChangeUnitEt.qml",
                                  {{"objectName", "quantity"}, {"unitName", "BTC"}, {"labelText", "Quantity"}, {"hasError", true}},
                                  box(200, 40));
    ASSERT_TRUE(amount);
    QSignalSpy unitTaps(amount, SIGNAL(unitTap()));
    // 35 keys go past the limit of the price field, and all of them stay, even with the error
    // state on.
    page().typeText("quantityField", QString(35, u'2'));
    EXPECT_EQ(page().text("quantityField").size(), 35);
    EXPECT_FALSE(page().item("quantityUnitArrow")->isVisible());
    page().tap("quantityUnit"); // a fixed unit ignores taps
    EXPECT_EQ(unitTaps.count(), 0);
    // Turns the fixed unit into a choice on the living item. The tap must work from then on
    // without the piece being loaded again.
    amount->setProperty("unitSwitchable", true);
    page().settle();
    page().tap("quantityUnit");
    EXPECT_EQ(unitTaps.count(), 1);
    page().screenshot(shotName("spot_change_unit_et"));
}

// The filter is the user's: a figure the owner writes, focused or not, is shown whole and never
// comes back as an edit; a key typed after it is filtered and reported as the user's own.
TEST_P(SpotTradeWidgetScreens, AFigureTheOwnerWritesIsNeverFilteredIntoAnEdit)
{
    // The two pieces take the owner's figure through differently named properties, text in one and
    // value in the other, so the name is part of the case.
    struct Case { const char* qml; const char* name; const char* ownerProperty; bool focused; };
    const Case cases[] = {
        {"ChangeUnitEt.qml", "total", "text", true},
        {"ChangeUnitEt.qml", "total", "text", false},
        {"AmountTradeEt.qml", "price", "value", true},
        {"AmountTradeEt.qml", "price", "value", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.qml) + (c.focused ? " focused" : " unfocused"));
        PageHarness h;
        QObject* box = h.load(kWidgets + c.qml, {{"objectName", c.name}, {"decimals", 2}}, PageLoadOptions{{200, 40}, false});
        ASSERT_TRUE(box);
        const QString field = QString::fromLatin1(c.name) + "Field";
        QSignalSpy edits(box, SIGNAL(textEdited(QString)));
        h.typeText(field, "12");
        // Typing has already caused edits, so this count is the base against which silence is
        // measured once the owner writes.
        const qsizetype typed = edits.count();
        ASSERT_EQ(typed, 2) << "one edit a key";
        // Typing left the focus in the field, so the unfocused cases have to give it up
        // explicitly. The assertion that follows confirms that the case really starts as its name
        // says.
        if (!c.focused)
            h.item(field)->setFocus(false);
        ASSERT_EQ(h.item(field)->hasActiveFocus(), c.focused);
        // Six decimals in a field limited to two: if the filter touched the owner's figure, it
        // would show as 4998.32 and come back as an edit.
        box->setProperty(c.ownerProperty, "4998.328478");
        h.settle();
        EXPECT_EQ(h.text(field), "4998.328478");
        EXPECT_EQ(edits.count(), typed) << "the owner's figure was reported as typed";
        // The next key is the user's, so now the whole text is filtered: 4998.3284781 is cut to
        // two decimals and becomes 4998.32. The edit must carry this filtered text, or the owner
        // would keep a figure that the field doesn't show.
        if (c.focused) {
            h.typeText(field, "1");
            ASSERT_EQ(edits.count(), typed + 1);
            EXPECT_EQ(edits.last().first().toString(), h.text(field));
            EXPECT_EQ(h.text(field), "4998.32");
        }
    }
}

// Enabled, the label floats: 14 (price) or 12 (amount) sp in the field, 10 sp above the text once
// the field has focus or text; a disabled amount field shows it as a hint that never floats.
TEST_P(SpotTradeWidgetScreens, LabelsFloatOverTheirFields)
{
    struct Case { const char* qml; const char* name; double resting; };
    const Case cases[] = {{"AmountTradeEt.qml", "price", 14}, {"ChangeUnitEt.qml", "quantity", 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qml);
        PageHarness h;
        ASSERT_TRUE(h.load(kWidgets + c.qml, {{"objectName", c.name}, {"labelText", "Label"}}, box(200, 40)));
        const QString label = QString::fromLatin1(c.name) + "Label", field = QString::fromLatin1(c.name) + "Field";
        // Reads the font anew at each call, so the same lambda serves before and after the label
        // floats.
        const auto size = [&] { return h.item(label)->property("font").value<QFont>().pointSizeF(); };
        EXPECT_TRUE(h.item(label)->isVisible());
        EXPECT_NEAR(size(), ScreenUtil::instance().spFont(c.resting), 0.01);
        // One key gives the field both focus and text, and the label shrinks from its resting size
        // to 10 sp.
        h.typeText(field, "1");
        EXPECT_NEAR(size(), ScreenUtil::instance().spFont(10), 0.01);
        // The label's lower edge may reach at most 2 into the text's area; the field's top padding
        // is the room kept for it.
        EXPECT_LE(h.item(label)->y() + h.item(label)->height(), h.item(field)->property("topPadding").toDouble() + 2)
            << "the floating label sits above the text";
        h.screenshot(shotName(QStringLiteral("spot_%1_label_floating").arg(QString::fromLatin1(c.name))));
    }
    PageHarness disabled;
    ASSERT_TRUE(disabled.load(kWidgets + "ChangeUnitEt.qml", {{"objectName", "total"}, {"labelText", "Fill Amount"}, {"enabled", false}}, box(200, 40)));
    // The label item still exists but is hidden, and its wording moves to the placeholder. Showing
    // both would print the same words twice.
    EXPECT_FALSE(disabled.item("totalLabel")->isVisible());
    EXPECT_EQ(disabled.item("totalField")->property("placeholderText").toString(), "Fill Amount");
}

TEST_P(SpotTradeWidgetScreens, PriceFieldShowsMarketWhenDisabled)
{
    ASSERT_TRUE(page().load(kWidgets + "AmountTradeEt.qml",
                            {{"objectName", "price"}, {"enabled", false}, {"fixedText", "Market"}, {"labelText", "Price"}},
                            box(200, 40)));
    page().settle();
    // A disabled price field shows the fixed text in place of a figure, with no value set.
    EXPECT_EQ(page().text("priceField"), "Market");
    page().screenshot(shotName("spot_amount_trade_et"));
}

TEST_P(SpotTradeWidgetScreens, UnitDialogAndGeneralSettings)
{
    // The current unit equals the quote unit, so the quote entry has to be the marked one. The
    // comparison is by name, which means the caller must pass all three in the same spelling.
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/spot/pages/dialogs/UnitSelectDialog.qml"),
                            {{"currentUnit", "USDT"}, {"quoteUnit", "USDT"}, {"baseUnit", "BTC"}}, box(375, 140)));
    page().settle();
    EXPECT_FALSE(page().find<QObject>("unitBase")->property("selected").toBool());
    EXPECT_TRUE(page().find<QObject>("unitQuote")->property("selected").toBool());
    page().screenshot(shotName("spot_unit_dialog"));

    PageHarness sheet;
    // The spot entries in the futures menu's grid: deposit, transfer, preferences, fee rate, then the favourite.
    ASSERT_TRUE(sheet.load(QStringLiteral("qrc:/App/features/trade/futures/widgets/FuturesMoreSheet.qml"),
                           {{"entries", FuturesMoreTypeEx::menuEntries(false, true)}}, box(375, 330)));
    sheet.settle();
    // The object names are built from the enum's number, so this lookup follows the enum if its
    // values are rearranged.
    EXPECT_EQ(sheet.findAll("futuresMore_" + QString::number(int(FuturesMoreType::recharge))).size(), 1);
    EXPECT_EQ(sheet.findAll("futuresMore_" + QString::number(int(FuturesMoreType::cancelFavorites))).size(), 1);
    EXPECT_EQ(sheet.findAll("futuresMore_" + QString::number(int(FuturesMoreType::calculator))).size(), 0);
    sheet.screenshot(shotName("spot_general_settings"));
}

TEST_P(SpotTradeWidgetScreens, AssetTab)
{
    SpotTradeAssetState assets;
    // With the filter on, coins outside the pair would be left out and the count of other rows
    // below would be 0.
    assets.setPairOnly(false);
    QList<SpotHttpBalance> balances;
    // btc comes twice and usdt not at all. The first btc entry wins, so the pair shows 0.5 and not
    // 9, and the missing quote coin gets a row with dashes. That leaves eth and sol as the two
    // others.
    for (auto [coin, amount] : {std::pair{"btc", "0.5"}, std::pair{"eth", "5"}, std::pair{"btc", "9"}, std::pair{"sol", "120.5"}}) {
        SpotHttpBalance b;
        b.json = QJsonObject{{"currency", coin}, {"availableAmount", amount}};
        balances << b;
    }
    assets.setInputs(balances, btc());
    // the quote coin the user holds none of still has its row; a repeated coin shows once
    ASSERT_EQ(assets.pairRows().size(), 2);
    EXPECT_EQ(assets.pairRows()[0].toMap()["amount"].toString(), "0.5");
    EXPECT_EQ(assets.pairRows()[1].toMap()["amount"].toString(), "--");
    EXPECT_EQ(assets.otherRows().size(), 2);
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/spot/pages/SpotTradeAsset.qml"),
                            {{"assets", QVariant::fromValue(&assets)}}, box(375, 320)));
    page().settle();
    EXPECT_EQ(page().findAll("otherAssetRow").size(), 2);
    // The amounts stand at the row's right edge, 16 in.
    for (QObject* o : page().findAll("assetAmount")) {
        auto* amount = qobject_cast<QQuickItem*>(o);
        ASSERT_TRUE(amount);
        // The point at the amount's full width is its right edge. Mapped to the page it should be
        // at 375 - 16 = 359, however long the number is.
        const QPointF right = amount->mapToItem(page().item("spotTradeAsset"), QPointF(amount->width(), 0));
        EXPECT_NEAR(right.x(), 375 - 16, 1.0) << amount->property("text").toString().toStdString();
    }
    page().screenshot(shotName("spot_trade_asset"));
    // a new balance updates the rows in place: the same row shows the new amount
    QObject* first = page().findAll("pairAssetRow").value(0);
    ASSERT_TRUE(first);
    balances[0].json["availableAmount"] = "0.75";
    // The whole list is handed over again with one figure changed, which is how a balance update
    // arrives; the state has to match the rows by itself.
    assets.setInputs(balances, btc());
    page().settle();
    EXPECT_EQ(page().findAll("pairAssetRow").value(0), first);
    EXPECT_EQ(first->findChild<QObject*>("assetAmount")->property("text").toString(), "0.75");
    page().tap("pairOnlyCheck");
    page().settle();
    // The tap must change the state object itself, and the rows of other coins then leave the
    // page.
    EXPECT_TRUE(assets.pairOnly());
    EXPECT_EQ(page().findAll("otherAssetRow").size(), 0);
}

TEST_P(SpotTradeWidgetScreens, NotesListAndPicker)
{
    // The amount and its shown text are separate fields: 1000 is given along with 1,000, so the
    // page is handed the text ready for display. The second note is frozen and not available, the
    // opposite of the first.
    const QVariantList notes{
        QVariantMap{{"nftId", "VN-1"}, {"amount", "100"}, {"amountText", "100"}, {"name", "VNOTE"}, {"cardName", "VNOTE"}, {"available", true}, {"frozen", false}},
        QVariantMap{{"nftId", "VN-2"}, {"amount", "1000"}, {"amountText", "1,000"}, {"name", "VNOTE"}, {"cardName", "VNOTE"}, {"available", false}, {"frozen", true}}};
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/spot/pages/NftCouponAsset.qml"),
                            {{"notes", notes}, {"signedIn", true}}, PageLoadOptions{{375, 200}, true})); // as wide as the page makes it
    page().settle();
    EXPECT_EQ(page().findAll("noteRow").size(), 2);
    // Asks whether the item exists before fetching it, because the empty state need not have been
    // created while there are notes.
    EXPECT_FALSE(page().exists("notesEmpty") && page().item("notesEmpty")->isVisible());
    page().screenshot(shotName("spot_note_list"));
    // signed out: the header and the empty state, whatever notes were given
    page().root()->setProperty("signedIn", false);
    page().settle();
    EXPECT_EQ(page().findAll("noteRow").size(), 0);

    PageHarness picker;
    ASSERT_TRUE(picker.load(QStringLiteral("qrc:/App/features/trade/spot/widgets/softnote/SoftnoteSelectSoftnoteWidget.qml"),
                            {{"notes", notes}}, box(375, 220)));
    picker.settle();
    EXPECT_EQ(picker.findAll("softnoteItem").size(), 2);
    // Each note shows the note picture of this theme; a frozen note its frozen form.
    const QList<QObject*> pictures = picker.findAll("softnotePicture");
    ASSERT_EQ(pictures.size(), 2);
    // The dark theme has its own picture files, so the expected name depends on the theme this run
    // was started with.
    const QString suffix = theme() == PageTheme::Dark ? "_dark.webp" : ".webp";
    EXPECT_EQ(pictures.at(0)->property("source").toString(), "assets/icons/softnote_logo" + suffix);
    EXPECT_EQ(pictures.at(1)->property("source").toString(), "assets/icons/softnote_frozen_logo" + suffix);
    picker.screenshot(shotName("spot_note_picker"));
    PageHarness empty;
    ASSERT_TRUE(empty.load(QStringLiteral("qrc:/App/features/trade/spot/widgets/softnote/SoftnoteSelectSoftnoteWidget.qml"), {},
                           box(375, 320)));
    // The empty state is not judged until firstFrame has turned false; checking earlier would look
    // at a picker that is still coming up.
    ASSERT_TRUE(empty.waitFor([&] { return !empty.root()->property("firstFrame").toBool(); }));
    EXPECT_TRUE(empty.item("softnoteEmpty")->isVisible());

    PageHarness values;
    ASSERT_TRUE(values.load(QStringLiteral("qrc:/App/features/trade/spot/pages/dialogs/SelectVOVozCouponValueDialog.qml"),
                            {{"values", QStringList{"100", "500", "1000"}}}, box(160, 108)));
    values.settle();
    EXPECT_EQ(values.findAll("faceValue").size(), 3);
    values.screenshot(shotName("spot_face_values"));
}

// Creates the runs for the themes. The name must be that of the fixture, and without this line the
// TEST_P bodies above would not run.
INSTANTIATE_PAGE_THEMES(SpotTradeWidgetScreens);

} // namespace

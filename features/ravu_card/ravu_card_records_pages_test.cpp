// The card's record screens in the app's navigator as the demo account, in both themes: the fund
// flows of both tabs with their filter sheets (Reset, Confirm, the query that follows), each detail
// group, the transaction history with its day chips, the card and date sheets, and its details.
#include "common/theme/screen_util.h"
#include "common/constant/router_name.h"
#include "common/service/currency_service.h"
#include "common/theme/app_fonts.h"
#include "common/theme/app_theme_data.h"
#include "common/widgets/dialog/app_dialogs.h"
#include "features/account/account_fixture_test.h"
#include "features/ravu_card/apis/ravu_card_repository.h"
#include "features/ravu_card/controller/ravu_card_fund_record_controller.h"
#include "features/ravu_card/controller/ravu_card_transaction_record_logic.h"
#include "l10n/lt_runtime.h"
#include "platform/router/router.h"

#include <QQuickItem>
#include <QScopeGuard>
#include <QUrlQuery>

namespace {

using account_test::AccountSandboxTest;
using account_test::DemoNavigatorTest;

// Runs each test once per theme, with GetParam() holding the theme. The tests drive the pages by
// object name through page and then read what the app sent from the sandbox's request log, so most
// helpers here look at either the shown items or that log. Nothing is cached between calls: each
// helper looks its item or request up afresh, which lets the same helpers be polled inside
// waitFor.
class RavuCardRecordsPageTest : public DemoNavigatorTest
{
protected:
    void beforeSignIn() override
    {
        // The sandbox takes its time from the test's clock, so record times and date ranges can be
        // compared without drifting with the machine's clock. The lambda holds this, so it is
        // valid just as long as the fixture lives.
        sandbox().setNow([this] { return clock().now().toMSecsSinceEpoch(); });
    }
    void putServices() override
    {
        Get::put(new CurrencyService(), {}, true);
    }
    // The theme name at the end keeps the pictures of the two themes apart: "bank_card_sheet"
    // becomes "ravu_card_bank_card_sheet_", then the theme name, then ".png".
    QString shot(const QString& name) const { return "ravu_card_" + name + "_" + pageThemeName(GetParam()) + ".png"; }
    bool shows(const QString& name) { return page->shown(name) != nullptr; }
    /// Every fund-flow page asked for has been answered, delivered and laid out.
    void flowAnswered()
    {
        // Both counts are read again on each poll, so a request sent while waiting is waited for
        // as well. The helper returns void because the ASSERT macros return from the function they
        // stand in.
        ASSERT_TRUE(page->waitFor([&] { return sandbox().answered(RavuCardRepository::fundFlowPagePath) == flowRequests(); }));
        // An answer counted by the sandbox may still be queued for the app. Events are pumped
        // first so that the wait for rest sees the new rows and not the list before them.
        ScopedVirtualClock::pumpEvents();
        ASSERT_TRUE(page->waitForRest());
    }
    // Both tabs use the same path, so currencyTypeEnum is what tells their requests apart. At
    // least one request must have gone out, because last() needs a non-empty list.
    QUrlQuery lastFlowQuery() { return sandbox().requests(RavuCardRepository::fundFlowPagePath).last().query; }
    qsizetype flowRequests() { return sandbox().requests(RavuCardRepository::fundFlowPagePath).size(); }
    // Reads the state object the sheet exposes as a property. The filter sheet must be shown when
    // this is called, since the item found is dereferenced without a check.
    QObject* sheetState() { return page->shown("ravuFundFilterSheet")->property("sheetState").value<QObject*>(); }
    bool optionSelected(const char* list, int i)
    {
        // The property is a list of maps, one for each option. The index must lie inside the list,
        // while a map without "selected" simply reads as false.
        return sheetState()->property(list).toList().at(i).toMap().value("selected").toBool();
    }
    void back()
    {
        // The stack has to settle before the caller looks for rows again, or it could still find
        // the page that is leaving.
        Router::instance().back();
        ASSERT_TRUE(page->waitForStackIdle());
    }
    // Starts on a list page and ends on the same one, so calls can follow one another. The row is
    // the object name of an item inside the list row, and the name labels both the picture and the
    // failure messages.
    void openDetailAndShoot(const QString& row, const QString& name)
    {
        ASSERT_TRUE(page->waitFor([&] { return shows(row); })) << row.toStdString();
        ASSERT_TRUE(page->tapShown(row));
        ASSERT_TRUE(page->waitForStackIdle());
        // One helper serves two detail pages, and whichever status icon turns up first tells which
        // page was opened. The prefix chosen from it below names all the other items looked up.
        ASSERT_TRUE(page->waitFor([&] { return shows("ravuFundDetailStatusIcon") || shows("ravuTransactionDetailStatusIcon"); }))
            << name.toStdString();
        ASSERT_TRUE(page->waitForRest());
        // Both details keep the divider under the common rows; their group titles differ in weight.
        const bool transaction = shows("ravuTransactionDetailStatusIcon");
        const QString prefix = transaction ? "ravuTransactionDetail" : "ravuFundDetail";
        EXPECT_TRUE(shows(prefix + "BaseDivider")) << name.toStdString();
        // The first group title is optional: a detail without one skips the weight check instead
        // of failing.
        if (auto* title = page->shown(prefix + "GroupTitle0")) {
            EXPECT_EQ(title->property("font").value<QFont>().weight(), transaction ? QFont::Bold : QFont::Medium) << name.toStdString();
        }
        // Each label takes the row less what its value actually takes (12 apart), so it elides only
        // when the row is full.
        QList<QQuickItem*> todo{page->window()->contentItem()};
        // Counts the label and value pairs really measured. The list above is a work stack: each
        // item taken from its end puts its children back on, so the whole window is walked without
        // recursion.
        int labels = 0;
        while (!todo.isEmpty()) {
            QQuickItem* label = todo.takeLast();
            todo.append(label->childItems());
            if (!label->isVisible() || !label->objectName().startsWith(prefix + "Label_"))
                continue;
            // Skips the prefix and the six characters of "Label_". With "ravuFundDetail", 14
            // characters long, the key starts at position 20, so the rest of the name is what
            // label and value share.
            const QString key = label->objectName().mid(prefix.size() + 6);
            // Looking among direct children keeps the match inside the label's own row, so an item
            // elsewhere on the page with the same name is not taken for its value.
            QQuickItem* value = label->parentItem()->findChild<QQuickItem*>(prefix + "Value_" + key, Qt::FindDirectChildrenOnly);
            if (!value || !value->isVisible())
                continue;
            ++labels;
            // In a row 300 wide with a value of 180, the label must be 108 wide, as 108 + 180 + 12
            // = 300. Half a pixel is left for rounding in the text measurement.
            EXPECT_NEAR(label->width() + value->width() + 12, label->parentItem()->width(), 0.5)
                << name.toStdString() << ": " << key.toStdString();
        }
        // Without this count, renamed items would leave the loop with nothing to compare and the
        // check would pass empty.
        EXPECT_GT(labels, 0) << name.toStdString();
        page->screenshot(shot(name));
        back();
    }
    // Approves the order through the sandbox's own review route, outside any page. The tests call
    // it before they open a page, so the card data is already changed when the history loads.
    void issuePhysical()
    {
        ApiClient::PostOptions o;
        o.isShowLoading = false;
        o.data = QJsonValue(QJsonObject{{"merOrderNo", "QV7000"}, {"approve", true}});
        await(ApiClient::instance().post("/sandbox/ravuCard/review", std::move(o)));
    }
};

// One long walk in which each part builds on the last: the filters stay with their tabs, and the
// request count goes on growing, so moving a step also changes what the later ones start from.
TEST_P(RavuCardRecordsPageTest, FundRecordsTabsFilterSheetsAndDetailGroups)
{
    Router::instance().toNamed("/daRara/fundRecord");
    ASSERT_TRUE(page->waitForStackIdle());
    ASSERT_TRUE(page->waitFor([&] { return shows("ravuFundFiatTag0"); }));
    // Fiat is the tab open at first although it is the second one: "ravuFundTab1" is fiat and
    // "ravuFundTab0" is crypto.
    EXPECT_EQ(lastFlowQuery().queryItemValue("currencyTypeEnum"), "FIAT_CURRENCY");
    EXPECT_EQ(flowRequests(), 1) << "only the fiat tab loads at first";
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("fund_records_fiat"));
    {
        // The tabs scroll sideways and end where the filter starts, so a long label never runs under it.
        QQuickItem* tabs = page->shown("ravuFundTabBar");
        QQuickItem* filter = page->shown("ravuFundFilter");
        ASSERT_TRUE(tabs && filter);
        // The type is tested by class name because Qt keeps the Flickable's C++ class in its
        // private headers.
        EXPECT_TRUE(tabs->inherits("QQuickFlickable") && tabs->clip());
        // Both points are turned into scene coordinates, since the two items need not share a
        // parent. The right edge of the tabs is compared with the left edge of the filter, with
        // half a pixel of slack.
        EXPECT_LE(tabs->mapToScene(QPointF(tabs->width(), 0)).x(), filter->mapToScene(QPointF(0, 0)).x() + 0.5);
    }

    // The crypto tab, its sheet: a choice, Reset, Confirm.
    ASSERT_TRUE(page->tapShown("ravuFundTab0"));
    // The query is awaited before the rows: it shows that the tap itself made the tab load, and
    // the tag after it shows that the answer was drawn.
    ASSERT_TRUE(page->waitFor([&] { return lastFlowQuery().queryItemValue("currencyTypeEnum") == "CRYPTO_CURRENCY"; }));
    ASSERT_TRUE(page->waitFor([&] { return shows("ravuFundCryptoTag0"); }));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("fund_records_crypto"));
    ASSERT_TRUE(page->tapShown("ravuFundFilter"));
    ASSERT_TRUE(page->waitFor([&] { return shows("ravuFundFilterSheet"); }));
    EXPECT_FALSE(shows("ravuFilterCard0")) << "the crypto sheet has no card types";
    ASSERT_TRUE(page->tapShown("ravuFilterBill1"));
    ASSERT_TRUE(page->waitFor([&] { return optionSelected("billOptions", 1); }));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("fund_filter_crypto"));
    ASSERT_TRUE(page->tapShown("sheetReset"));
    // Option 0 is the choice without a bill type. Reset puts it back, undoing the tap on option 1.
    ASSERT_TRUE(page->waitFor([&] { return optionSelected("billOptions", 0); }));
    EXPECT_TRUE(Router::instance().isBottomSheetOpen()) << "reset keeps the sheet open";
    ASSERT_TRUE(page->tapShown("ravuFilterBill2"));
    // Counted after the last option tap and just before Confirm, so a higher count afterwards
    // comes from confirming.
    qsizetype before = flowRequests();
    ASSERT_TRUE(page->tapShown("sheetConfirm"));
    // Waits for the sheet to close and for the new request together. Reading the last query
    // earlier could return the one sent when the tab was opened.
    ASSERT_TRUE(page->waitFor([&] { return !Router::instance().isBottomSheetOpen() && flowRequests() > before; }));
    EXPECT_EQ(lastFlowQuery().queryItemValue("transactionTypeEnum"), "TRANSFER");
    // A new filter starts again at page 1, whatever page the list had reached before.
    EXPECT_EQ(lastFlowQuery().queryItemValue("pageNum"), "1");

    // The fiat tab keeps its own filter; its sheet with both grids.
    ASSERT_TRUE(page->tapShown("ravuFundTab1"));
    // Coming back to the fiat tab asks for its list again. The query must carry no bill type,
    // although the crypto tab has just been set to TRANSFER.
    ASSERT_TRUE(page->waitFor([&] { return lastFlowQuery().queryItemValue("currencyTypeEnum") == "FIAT_CURRENCY"; }));
    EXPECT_FALSE(lastFlowQuery().hasQueryItem("transactionTypeEnum"));
    ASSERT_TRUE(page->tapShown("ravuFundFilter"));
    // The third card type is a better sign than the sheet itself, because the card grid is what
    // sets the fiat sheet apart from the crypto one.
    ASSERT_TRUE(page->waitFor([&] { return shows("ravuFilterCard2"); }));
    EXPECT_TRUE(optionSelected("billOptions", 0));
    EXPECT_TRUE(optionSelected("cardOptions", 0));
    ASSERT_TRUE(page->tapShown("ravuFilterBill2"));
    ASSERT_TRUE(page->tapShown("ravuFilterCard2"));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("fund_filter_fiat"));
    before = flowRequests();
    ASSERT_TRUE(page->tapShown("sheetConfirm"));
    ASSERT_TRUE(page->waitFor([&] { return flowRequests() > before; }));
    // The same position means different things in the two sheets: "ravuFilterBill2" sent TRANSFER
    // from the crypto sheet and sends REMITTANCE here.
    EXPECT_EQ(lastFlowQuery().queryItemValue("transactionTypeEnum"), "REMITTANCE");
    EXPECT_EQ(lastFlowQuery().queryItemValue("cardTypeEnums"), "VISA_K");

    // A dismissed sheet changes nothing.
    ASSERT_TRUE(page->tapShown("ravuFundFilter"));
    ASSERT_TRUE(page->waitFor([&] { return shows("ravuFilterBill0"); }));
    ASSERT_TRUE(page->tapShown("ravuFilterBill0"));
    before = flowRequests();
    Router::instance().closeBottomSheet();
    ASSERT_TRUE(page->waitFor([&] { return !Router::instance().isBottomSheetOpen(); }));
    // Gives a request set off by closing the sheet the time to show up before the count is
    // compared.
    ASSERT_TRUE(page->waitForRest());
    EXPECT_EQ(flowRequests(), before);
    // The count doubles as the index of the next request in the log: after five requests, at(5) is
    // the sixth. It is used further down to prove which request came next.
    const qsizetype closedAt = before;
    EXPECT_EQ(Get::find<RavuCardFiatCurrencyFundRecordTabController>()->filterParams().billType, ravuCardFiatCurrencyBillType::remit);

    // The remittance detail (a failed one among them shows its reason).
    openDetailAndShoot("ravuFundFiatAmount0", "fund_detail_remittance");
    // Sets the filter on the controller without going through the sheet. The empty second member
    // leaves the card type open, and the third is the date range.
    Get::find<RavuCardFiatCurrencyFundRecordTabController>()->setFilterParams({ravuCardFiatCurrencyBillType::deposit, {}, lastThirtyDays()});
    ASSERT_TRUE(page->waitFor([&] { return lastFlowQuery().queryItemValue("transactionTypeEnum") == "RECHARGE"; }));
    // The next page asked for after the sheet closed is this one: closing it loaded nothing.
    EXPECT_EQ(sandbox().requests(RavuCardRepository::fundFlowPagePath).at(closedAt).query.queryItemValue("transactionTypeEnum"), "RECHARGE");
    // Rows are named by position, so "ravuFundFiatAmount0" already exists from the previous
    // filter. Without this wait the helper could open a remittance instead of a deposit.
    flowAnswered();
    openDetailAndShoot("ravuFundFiatAmount0", "fund_detail_deposit");
    for (const auto& [type, name] : {std::pair{RavuCardVisaCardType::virtual_, "fund_detail_virtual_trade"},
                                     std::pair{RavuCardVisaCardType::physical, "fund_detail_physical_trade"}}) {
        Get::find<RavuCardFiatCurrencyFundRecordTabController>()->setFilterParams({ravuCardFiatCurrencyBillType::trade, type, lastThirtyDays()});
        // The card type has to be part of the condition. Both rounds ask for TRADE, so with the
        // type alone the second round would be satisfied at once by the first round's query.
        ASSERT_TRUE(page->waitFor([&] { return lastFlowQuery().queryItemValue("transactionTypeEnum") == "TRADE"
                                               && lastFlowQuery().queryItemValue("cardTypeEnums") == ravu_card_type::serverKey(type); }));
        flowAnswered();
        openDetailAndShoot("ravuFundFiatAmount0", name);
    }
    // A crypto card issuance (older than the default range).
    ASSERT_TRUE(page->tapShown("ravuFundTab0"));
    ASSERT_TRUE(page->waitFor([&] { return lastFlowQuery().queryItemValue("currencyTypeEnum") == "CRYPTO_CURRENCY"; }));
    // Lets the tab's own load finish before the filter changes, so that its answer cannot arrive
    // in the middle of the next step.
    flowAnswered();
    // The range runs from the first millisecond after the epoch to one past the sandbox's present,
    // so even a record stamped right now falls inside. The crypto filter has no card type, hence
    // two members instead of three.
    Get::find<RavuCardCryptoCurrencyFundRecordTabController>()->setFilterParams(
        {ravuCardCryptoCurrencyBillType::openCard, DateRange{1, sandbox().nowMs() + 1}});
    ASSERT_TRUE(page->waitFor([&] { return lastFlowQuery().queryItemValue("transactionTypeEnum") == "CARD_ISSUE"; }));
    flowAnswered();
    openDetailAndShoot("ravuFundCryptoAmount0", "fund_detail_card_issue");
}

// Follows the history from the card it opens on to the other one, then opens details from the list
// as it stands after that switch.
TEST_P(RavuCardRecordsPageTest, TransactionHistoryWithDayChipsSheetsAndDetails)
{
    issuePhysical();
    Router::instance().toNamed("/ravuCard/transaction/records");
    ASSERT_TRUE(page->waitForStackIdle());
    // "--" stands in for the balance until the figure is there. The rows and the balance are
    // awaited together because either may come first.
    ASSERT_TRUE(page->waitFor([&] { return shows("ravuRecordsDay0") && page->text("ravuRecordsBalance") != "--"; }));
    EXPECT_EQ(page->text("ravuRecordsBalance").left(4), "HKD ");
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("transaction_records"));
    // The chips end in a drop-down triangle; the card name stops at 82 logical pixels.
    EXPECT_TRUE(shows("ravuRecordsCardChipTriangle"));
    EXPECT_LE(page->item("ravuRecordsCardChipText")->width(), 82.0);

    ASSERT_TRUE(page->tapShown("ravuRecordsCardChip"));
    ASSERT_TRUE(page->waitFor([&] { return shows("ravuBankCard1"); }));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("bank_card_sheet"));
    // Taken once the page is open, and used below to see the choice itself and not just its effect
    // on the screen.
    auto* logic = Get::find<ravuCardTransactionRecordLogic>();
    ASSERT_TRUE(page->tapShown("ravuBankCard0"));
    // The index changes with the choice, but the balance needs an answer of its own, so the
    // currency is awaited separately: HKD before, USD for card 0.
    ASSERT_TRUE(page->waitFor([&] { return !Router::instance().isBottomSheetOpen() && logic->currentBankCardIndex() == 0; }));
    ASSERT_TRUE(page->waitFor([&] { return page->text("ravuRecordsBalance").startsWith("USD "); }));

    ASSERT_TRUE(page->tapShown("ravuRecordsDateChip"));
    ASSERT_TRUE(page->waitFor([&] { return Router::instance().isBottomSheetOpen(); }));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("transaction_date_sheet"));
    // The sheet is opened for its picture alone. Closing it without a choice leaves the list as it
    // was for the details below.
    Router::instance().closeBottomSheet();
    ASSERT_TRUE(page->waitFor([&] { return !Router::instance().isBottomSheetOpen(); }));

    // A detail of each kind the list holds: the first row of each.
    auto* records = Get::find<ravuCardTransactionController>();
    // The details are picked by index, so the list has to be filled first.
    ASSERT_TRUE(page->waitFor([&] { return records->itemCount() >= 20; }));
    QSet<int> seen;
    for (int i = 0; i < records->itemCount() && seen.size() < 4; ++i) {
        const auto r = records->getItemAt(i);
        const int kind = int(r->kind());
        // Rows that open nothing, kinds already seen and rows after the seventh are passed over. A
        // kind is noted only when its detail is opened, so a row without one does not use up its
        // kind.
        if (!r->opensDetail() || seen.contains(kind) || i > 6)
            continue;
        seen.insert(kind);
        openDetailAndShoot("ravuRecordsAmount" + QString::number(i), "transaction_detail_kind" + QString::number(kind));
    }
    // The mix of rows at the top is not fixed, so two kinds are enough even though the loop would
    // take up to four.
    EXPECT_GE(seen.size(), 2);
}

// These screens are drawn in logical pixels: on a wider phone their type, gaps and boxes keep their size.
TEST_P(RavuCardRecordsPageTest, SizesStayFixedOnAWiderScreen)
{
    // Set before any page opens, so that every item is laid out under the wider screen from the
    // start.
    ScreenUtil::instance().configure(414, 896);
    // The screen size lives in a shared instance. The guard resets it even when an ASSERT leaves
    // the test early, so later tests do not inherit this phone.
    const auto restore = qScopeGuard([] { ScreenUtil::instance().resetForTest(); });
    // Proves the premise: scaling must really enlarge 12 here, otherwise a scaled size and a fixed
    // one would be equal and the checks below would tell nothing.
    ASSERT_GT(ScreenUtil::instance().w(12), 12);
    struct Case
    {
        const char* item;
        const char* property; // "font" reads the drawn type size in pixels
        double value;
    };
    // Stops at the first item not shown, since its properties could not be read. A wrong size is
    // reported and the rest of the list still runs.
    const auto check = [&](std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            QQuickItem* item = page->shown(c.item);
            ASSERT_NE(item, nullptr) << c.item;
            // A font is not a number, so its drawn pixel size is worked out by ScreenUtil. Any
            // other property is read directly as a double.
            const double got = QByteArray(c.property) == "font"
                ? ScreenUtil::instance().fontPixels(item->property("font").value<QFont>())
                : item->property(c.property).toDouble();
            EXPECT_NEAR(got, c.value, 0.01) << c.item << "." << c.property;
        }
    };

    issuePhysical();
    Router::instance().toNamed("/daRara/fundRecord");
    ASSERT_TRUE(page->waitForStackIdle());
    ASSERT_TRUE(page->waitFor([&] { return shows("ravuFundFiatTag0"); }));
    ASSERT_TRUE(page->waitForRest());
    check({{"ravuFundTabText0", "font", 12}, {"ravuFundFiatAmount0", "font", 14}, {"ravuFundTabBar", "height", 36}});
    // Measures the gap between the tab bar and the pages: with the bar 36 high, the pages have to
    // start at y = 48.
    EXPECT_NEAR(page->shown("ravuFundPages")->y() - page->shown("ravuFundTabBar")->height(), 12, 0.01);

    ASSERT_TRUE(page->tapShown("ravuFundFilter"));
    ASSERT_TRUE(page->waitFor([&] { return shows("ravuFilterCard0"); }));
    ASSERT_TRUE(page->waitForRest());
    check({{"ravuFilterBill0", "height", 40}, {"ravuFilterBillGrid", "rowSpacing", 12}, {"ravuFilterBillGrid", "columnSpacing", 12},
           {"ravuFilterBillTitle", "font", 14}, {"sheetConfirm", "height", 40}, {"sheetConfirm", "radius", 6},
           {"ravuFilterButtons", "spacing", 12}, {"sheetConfirmLabel", "font", 16}, {"sheetResetLabel", "font", 16}});
    Router::instance().closeBottomSheet();
    ASSERT_TRUE(page->waitFor([&] { return !Router::instance().isBottomSheetOpen(); }));

    ASSERT_TRUE(page->tapShown("ravuFundFiatAmount0"));
    ASSERT_TRUE(page->waitForStackIdle());
    ASSERT_TRUE(page->waitFor([&] { return shows("ravuFundDetailStatusIcon"); }));
    ASSERT_TRUE(page->waitForRest());
    check({{"ravuFundDetailAmount", "font", 18}, {"ravuFundDetailStatusIcon", "width", 45}});
    // Every value keeps to 180 pixels, every label to type size 12.
    int values = 0;
    QList<QQuickItem*> todo{page->window()->contentItem()};
    while (!todo.isEmpty()) {
        QQuickItem* item = todo.takeLast();
        todo.append(item->childItems());
        if (!item->isVisible())
            continue;
        if (item->objectName().startsWith("ravuFundDetailValue_")) {
            ++values;
            // The 0.01 on top absorbs floating-point error. A value may be narrower than the
            // limit, so this is an upper bound and not an equality.
            EXPECT_LE(item->width(), 180.01) << item->objectName().toStdString();
        }
        if (item->objectName().startsWith("ravuFundDetailLabel_")) {
            EXPECT_NEAR(ScreenUtil::instance().fontPixels(item->property("font").value<QFont>()), 12, 0.01);
        }
    }
    // Guards against a walk that met no value at all and so compared nothing.
    EXPECT_GT(values, 0);
    back();

    Router::instance().toNamed("/ravuCard/transaction/records");
    ASSERT_TRUE(page->waitForStackIdle());
    ASSERT_TRUE(page->waitFor([&] { return shows("ravuRecordsDay0") && page->text("ravuRecordsBalance") != "--"; }));
    ASSERT_TRUE(page->waitForRest());
    check({{"ravuRecordsBalance", "font", 14}, {"ravuRecordsIncome", "font", 12}, {"ravuRecordsAmount0", "font", 14}});
    EXPECT_LE(page->item("ravuRecordsCardChipText")->width(), 82.0);
}

// Supplies the theme parameter. It stands in the same namespace as the fixture so that the name
// resolves, and without it the parameterised tests above would have nothing to run with.
INSTANTIATE_PAGE_THEMES(RavuCardRecordsPageTest);

} // namespace

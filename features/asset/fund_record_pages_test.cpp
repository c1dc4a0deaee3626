// The fund records in the app's navigator against the sandbox, in both themes: a deposit, a
// withdrawal, a transfer and a trade made through the app's client appear in their tabs and
// details; the withdrawal under review is cancelled and its amount is available again; a second
// cancel is refused; every tab, sheet and detail page is drawn.
#include "common/constant/router_name.h"
#include "common/service/currency_service.h"
#include "common/theme/app_fonts.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "common/widgets/dialog/app_dialogs.h"
#include "features/account/account_fixture_test.h"
#include "features/asset/apis/transfer_repository.h"
#include "features/asset/apis/withdraw_repository.h"
#include "features/asset/controller/fund_record_controllers.h"
#include "features/asset/repository/asset_repository.h"
#include "l10n/lt_text.h"
#include "platform/decimal/decimal.h"
#include "platform/router/router.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QUuid>

namespace {

using account_test::AccountSandboxTest;
using account_test::DemoNavigatorTest;

class FundRecordPageTest : public DemoNavigatorTest
{
protected:
    void putServices() override
    {
        Get::put(new CurrencyService(), {}, true);
    }
    QString shot(const QString& name) const { return "fund_record_" + name + "_" + pageThemeName(GetParam()) + ".png"; }
    void openTab(int i)
    {
        QMetaObject::invokeMethod(page->item("fundRecordPage"), "select", Q_ARG(QVariant, i));
    }
    bool shows(const QString& name) { return page->exists(name) && page->item(name)->isVisible(); }
    QJsonObject post(const QString& path, const QJsonObject& body)
    {
        ApiClient::PostOptions o;
        o.isShowLoading = false;
        o.data = QJsonDocument(body).toJson(QJsonDocument::Compact);
        const auto data = await(ApiClient::instance().post(path, std::move(o)));
        return data.value_or(QJsonObject());
    }
    QString available(const QString& coin)
    {
        const auto a = await(AssetRepository::instance().getSpotAsset(coin));
        return a ? a->availableAmount.value_or(QString()) : QString();
    }
};

} // namespace

TEST_P(FundRecordPageTest, RecordsMadeThroughTheAppAppearAndAWithdrawalUnderReviewIsCancelled)
{
    const QString before = available("usdt");
    post("/sandbox/deposit/credit", {{"currency", "usdt"}, {"amount", "77"}});
    TransferRequest t{QUuid::createUuid().toString(QUuid::WithoutBraces), "SPOT", "FUTURES_U", "USDT", "12"};
    ASSERT_TRUE(await(TransferRepository::transfer(t)).ok());
    TransferRequest back{QUuid::createUuid().toString(QUuid::WithoutBraces), "FUTURES_U", "SPOT", "USDT", "5"};
    ASSERT_TRUE(await(TransferRepository::transfer(back)).ok());
    post("/v1/spot/order/order", {{"symbol", "btc_usdt"}, {"side", "BUY"}, {"type", "MARKET"}, {"quoteQty", "10"}});
    const QString withdrawalId = post("/sandbox/withdraw/create", {{"currency", "usdt"}, {"amount", "33"}}).value("id").toString();
    ASSERT_FALSE(withdrawalId.isEmpty());
    const QString frozen = available("usdt");
    EXPECT_NE(frozen, before);

    Router::instance().toNamed("/asset/fundRecord");
    ASSERT_TRUE(page->waitFor([&] { return Get::isRegistered<DepositHistoryController>(); }, 5000));
    // The app runs on virtual time and the sandbox on its own: the lists read the sandbox's days.
    DateRange range;
    range.startTime = 0;
    range.endTime = sandbox().nowMs() + 86'400'000LL;
    Get::find<DepositHistoryController>()->changeFilterTime(range);
    Get::find<WithdrawHistoryController>()->changeFilterTypeAndTime(WithdrawType::all, range);
    Get::find<TransferHistoryController>()->changeFilterTime(range);
    Get::find<TradeHistoryController>()->changeFilterSideAndTime(std::nullopt, range);
    Get::find<OtherHistoryController>()->changeFilterTime(range);
    ASSERT_TRUE(page->waitFor([&] { return page->exists("depositRowTitle1"); }, 5000));
    EXPECT_EQ(page->text("depositRowAmount0"), "+77");
    // The newest deposit is still confirming: the pending colour, never the fall colour; a credited one
    // the credited colour. Status colours, not the rise/fall pair.
    const AppColors& colours = AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light);
    const auto colourOf = [&](const QString& name) { return page->item(name)->property("color").value<QColor>(); };
    EXPECT_EQ(page->text("depositRowStatus0"), LtRuntime::textByKey("status_in_progress"));
    EXPECT_EQ(colourOf("depositRowAmount0"), colours.red3());
    EXPECT_NE(colourOf("depositRowAmount0"), colours.negative());
    EXPECT_EQ(page->text("depositRowStatus1"), LtRuntime::textByKey("status_done"));
    EXPECT_EQ(colourOf("depositRowAmount1"), colours.paletteCyan());
    // The tab bar: the shared 16 x 3 indicator under the selected label, semi-bold; the others medium.
    EXPECT_EQ(page->item("fundRecordTabIndicator0")->objectName(), "fundRecordTabIndicator0");
    EXPECT_DOUBLE_EQ(page->item("fundRecordTabIndicator0")->width(), 16);
    EXPECT_DOUBLE_EQ(page->item("fundRecordTabIndicator0")->height(), 3);
    EXPECT_TRUE(page->item("fundRecordTabIndicator0")->isVisible());
    EXPECT_FALSE(page->item("fundRecordTabIndicator1")->isVisible());
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("deposit_tab"));

    page->tap("depositRow0");
    ASSERT_TRUE(page->waitFor([&] { return shows("depositDetailAmount"); }, 5000));
    EXPECT_EQ(page->text("depositDetailAmount"), "+77 USDT");
    ASSERT_TRUE(page->waitForRest());
    {
        // An on-chain deposit: its rows in order, grey labels, values wrapping to three lines, 16 between rows.
        QStringList labels;
        for (int i = 0; page->exists(QString("detailRowLabel%1").arg(i)); ++i)
            labels << page->text(QString("detailRowLabel%1").arg(i));
        EXPECT_EQ(labels, QStringList({"Network", "Type", "Status", "Deposit Account", "Address", "TxID", "Time"}));
        EXPECT_EQ(page->text("detailRowValue1"), "On-Chain Deposit");
        EXPECT_EQ(page->item("detailRowLabel0")->property("color").value<QColor>(), AppThemeData::instance().color("textTertiary"));
        EXPECT_EQ(page->item("detailRowValue0")->property("maximumLineCount").toInt(), 3);
        EXPECT_EQ(page->item("detailRowCopy5")->width(), 16);
        EXPECT_TRUE(page->item("detailRowCopy5")->isVisible()) << "the hash row always offers its copy";
        EXPECT_EQ(page->item("detailRow1")->y() - (page->item("detailRow0")->y() + page->item("detailRow0")->height()), 16);
    }
    page->screenshot(shot("deposit_detail"));
    Router::instance().back();

    page->tap("fundRecordTab2");
    ASSERT_TRUE(page->waitFor([&] { return shows("transferRowAmount1"); }, 5000));
    // Each carries its direction's sign: into the spot account +, out of it -.
    EXPECT_EQ(page->text("transferRowAmount0"), "+5 USDT");
    EXPECT_EQ(page->text("transferRowTo0"), "Spot");
    EXPECT_EQ(page->text("transferRowAmount1"), "-12 USDT");
    EXPECT_EQ(page->text("transferRowTo1"), "Futures");
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("transfer_tab"));

    openTab(4);
    ASSERT_TRUE(page->waitFor([&] { return shows("tradeRowPair0"); }, 5000));
    EXPECT_EQ(page->text("tradeRowPair0"), "BTC/USDT");
    // A trade's side keeps its own colours whichever way the user colours rises; labels are grey.
    for (const bool greenUp : {true, false}) {
        AppThemeData::changeKlineTypeColor(greenUp);
        page->settle();
        const bool sell = page->text("tradeRowSide0") == lt("trade_side_sell");
        EXPECT_EQ(page->item("tradeRowSide0")->property("color").value<QColor>(), QColor(sell ? "#FC495C" : "#00B7D4")) << greenUp;
        EXPECT_EQ(page->item("tradeRowLabel0_0")->property("color").value<QColor>(), QColor("#808080")) << greenUp;
    }
    AppThemeData::changeKlineTypeColor(true);
    ASSERT_TRUE(page->waitForRest());
    {
        const auto sceneY = [&](const char* name) { return page->item(name)->mapToScene(QPointF(0, 0)).y(); };
        EXPECT_EQ(sceneY("tradeRowLabel0_1") - sceneY("tradeRowLabel0_0"), 18 + 12) << "lines 12 apart";
    }
    page->screenshot(shot("trade_tab"));
    {
        // The side-and-date sheet's opener: preset to sell, tap Buy and confirm.
        const DateRange month = lastThirtyDays();
        auto opened = SelectTradeOtherFilterBottomDialog::show(TradeSide::sell, month);
        ASSERT_TRUE(page->waitFor([&] { return shows("otherFilterOption_BUY"); }, 5000));
        ASSERT_TRUE(page->waitForRest());
        page->tap("otherFilterOption_BUY");
        page->tap("sheetConfirm");
        const auto picked = await(std::move(opened));
        ASSERT_TRUE(picked.has_value());
        EXPECT_EQ(picked->first, TradeSide::buy);
        EXPECT_EQ(picked->second.startTime, month.startTime);
    }

    for (const auto& [tab, name] : {std::pair{3, "eventContract"}, std::pair{5, "otc"}, std::pair{6, "other"}}) {
        openTab(tab);
        ASSERT_TRUE(page->waitForRest());
        page->screenshot(shot(QString::fromLatin1(name) + "_tab"));
    }
    ASSERT_TRUE(page->waitFor([&] { return shows("otherRowTitle0"); }, 5000));
    page->tap("otherRow0");
    ASSERT_TRUE(page->waitFor([&] { return shows("otherDetailAmount"); }, 5000));
    // A credit reads without a sign, its currency apart, under the success mark; the rows end on the remark.
    EXPECT_FALSE(page->text("otherDetailAmount").startsWith('+')) << page->text("otherDetailAmount").toStdString();
    EXPECT_FALSE(page->text("otherDetailCurrency").isEmpty());
    EXPECT_EQ(page->item("otherDetailIcon")->property("status").toInt(), 1) << "the success mark did not load";
    EXPECT_EQ(page->text("detailRowLabel3"), lt("withdraw_address_note"));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("other_detail"));
    Router::instance().back();

    openTab(1);
    ASSERT_TRUE(page->waitFor([&] { return shows("withdrawRowStatus0") && page->text("withdrawRowStatus0") == "Under Review"; }, 5000));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("withdraw_tab"));

    page->tap("withdrawFilter_currency");
    ASSERT_TRUE(page->waitFor([&] { return shows("selectCurrencyCheck_all"); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("currency_sheet"));
    // The search box: 64 short of the screen while idle, a search key, letters and digits only.
    EXPECT_EQ(page->item("selectCurrencySearch")->width(), page->window()->width() - 64);
    EXPECT_EQ(page->item("selectCurrencySearch")->findChild<QQuickItem*>("searchBoxField")->property("enterKeyType").toInt(),
              int(Qt::EnterKeySearch));
    page->tap("selectCurrencyRow_all");
    ASSERT_TRUE(page->waitFor([&] { return !Router::instance().isBottomSheetOpen(); }));

    // The status sheet marks the current status with the sheet check mark in white78, rows 56 high.
    page->tap("withdrawFilter_status");
    ASSERT_TRUE(page->waitFor([&] { return Router::instance().isBottomSheetOpen() && !page->findAll("billTypeCheck_all").isEmpty(); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    {
        QQuickItem* check = nullptr;
        for (QObject* o : page->findAll("billTypeCheck_all"))
            if (auto* i = qobject_cast<QQuickItem*>(o); i && i->isVisible())
                check = i;
        ASSERT_NE(check, nullptr);
        EXPECT_TRUE(check->property("source").toString().endsWith("assets/image/svg/icon_sheet_select.svg"));
        EXPECT_EQ(check->property("tint").value<QColor>(), AppThemeData::instance().color("white78"));
        EXPECT_EQ(check->parentItem()->height(), 56);
    }
    page->screenshot(shot("status_sheet"));
    Router::instance().closeBottomSheet();
    ASSERT_TRUE(page->waitFor([&] { return !Router::instance().isBottomSheetOpen(); }));

    page->tap("withdrawFilter_date");
    ASSERT_TRUE(page->waitFor([&] { return shows("otherFilterOption_chain"); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("other_filters_sheet"));
    Router::instance().closeBottomSheet();
    ASSERT_TRUE(page->waitFor([&] { return !Router::instance().isBottomSheetOpen(); }));
    {
        // The sheet's opener hands back the confirmed type and range, preset to what it was given.
        const DateRange month = lastThirtyDays();
        auto opened = SelectWithdrawOtherFilterBottomDialog::show(WithdrawType::internal, month);
        ASSERT_TRUE(page->waitFor([&] { return shows("otherFilterOption_chain"); }, 5000));
        ASSERT_TRUE(page->waitForRest());
        page->tap("otherFilterOption_chain");
        page->tap("sheetConfirm");
        const auto picked = await(std::move(opened));
        ASSERT_TRUE(picked.has_value());
        EXPECT_EQ(picked->first, WithdrawType::chain);
        EXPECT_EQ(picked->second.startTime, month.startTime);
        EXPECT_EQ(picked->second.endTime, month.endTime);
    }

    page->tap("withdrawRow0");
    ASSERT_TRUE(page->waitFor([&] { return shows("withdrawDetailCancel"); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("withdraw_detail"));
    {
        // Amount and rows at fixed point sizes: a scaled screen does not grow them.
        const auto pointsOf = [&](const QString& name) { return page->item(name)->property("font").value<QFont>().pointSizeF(); };
        const ScreenUtil& screen = ScreenUtil::instance();
        EXPECT_DOUBLE_EQ(pointsOf("withdrawDetailAmount"), screen.pxFont(24));
        EXPECT_NEAR(page->item("withdrawDetailAmount")->property("minimumPointSize").toDouble(), screen.pxFont(12), 1.0);
        EXPECT_DOUBLE_EQ(pointsOf("detailRowLabel0"), screen.pxFont(12));
        EXPECT_DOUBLE_EQ(pointsOf("detailRowValue0"), screen.pxFont(12));
    }
    auto* detail = page->find<WithdrawDetailController>("withdrawDetailController");
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->record().id, withdrawalId);
    // Fully shown, the page asks the address book about the address, once per return to full view.
    const auto lookups = [&] { return sandbox().requests(WithdrawRepository::addressesPath).size(); };
    ASSERT_TRUE(page->waitFor([&] { return detail->addressSaved().has_value(); }, 5000));
    const qsizetype asked = lookups();
    EXPECT_GE(asked, 1);
    detail->onPageVisibility(0.5);
    detail->onPageVisibility(1.0);
    ASSERT_TRUE(page->waitFor([&] { return lookups() == asked + 1; }, 5000));

    // Two confirmations in a row: one cancel request.
    bool first = false;
    auto start = [&]() -> QCoro::Task<> { first = co_await detail->cancel(true); };
    auto running = start();
    EXPECT_TRUE(detail->cancelling());
    EXPECT_FALSE(detail->canCancel()) << "Cancel stays off until the answer";
    EXPECT_FALSE(await(detail->cancel(true)));
    ASSERT_TRUE(page->waitFor([&] { return !detail->cancelling(); }, 5000));
    EXPECT_TRUE(first);
    EXPECT_EQ(sandbox().requests("/v1/spot/wallet/withdraw/cancel/" + withdrawalId).size(), 1);
    EXPECT_EQ(Decimal::fromString(available("usdt")), Decimal::fromString(frozen) + Decimal(33))
        << "the amount is available again";

    // The server refuses a cancel of a withdrawal no longer under review.
    EXPECT_FALSE(await(WithdrawRepository::cancelWithdraw(withdrawalId)));
}

TEST_P(FundRecordPageTest, ThePurchaseDetailShowsItsPlaceholdersWhateverItIsOpenedWith)
{
    // Opened with a purchase record: nothing of it is bound, every value is the placeholder.
    const QVariantMap purchase{{"id", "p-1"}, {"currency", "usdt"}, {"amount", "25.5"}, {"status", 3},
                               {"address", "TQ1x"}, {"transactionId", "0xab"}, {"chain", "TRC20"}};
    Router::instance().toNamed("/asset/fundRecord/buyCoinDetail", purchase);
    ASSERT_TRUE(page->waitFor([&] { return shows("buyCoinDetailRowValue8"); }, 5000)) << "the page is built";
    EXPECT_EQ(page->text("commonAppBarTitle"), "Buy Crypto Details");
    EXPECT_EQ(page->text("buyCoinDetailAmount"), "-");
    QStringList labels, values;
    for (int i = 0; i < 9; ++i) {
        labels << page->text(QString("buyCoinDetailRowLabel%1").arg(i));
        values << page->text(QString("buyCoinDetailRowValue%1").arg(i));
    }
    EXPECT_EQ(labels, (QStringList{"Name", "Payment Method", "Payment Amount", "Price", "Network", "Deposit Account",
                                   "Address", "TxID", "date"}));
    EXPECT_EQ(values, (QStringList{"", "-", "-", "-", "-", "-", "-", "-", ""}));
    ASSERT_TRUE(page->waitForStackIdle());
    page->screenshot(shot("buy_coin_detail"));
}

INSTANTIATE_PAGE_THEMES(FundRecordPageTest);

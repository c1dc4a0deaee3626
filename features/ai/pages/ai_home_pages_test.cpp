// The AI home and the subscription page against the sandbox in both themes: a fresh sign-up opens
// its AI account from the home page, opens a product, binds an inviter in the guidance sheet, is
// sent to deposit first, then subscribes from spot and sees the success dialog while the spot
// balance and the AI orders follow; a funding coupon, then a trial coupon are applied. Every page,
// sheet and dialog of the subscription is shot, as are the home page's states.
#include "features/ai/pages/ai_home_pages_fixture_test.h"
#include "common/theme/screen_util.h"

#include <QScopeGuard>

// The run is one story whose stages depend on their order. The account is opened before a product
// can open, the refused code comes before the accepted one, and the submit that asks for a deposit
// comes before addDeposit. The order pointer is set anew when the second product opens, because
// openOrderPage removes the earlier controller from Get.
TEST_P(AiHomePagesTest, AFreshSignUpSubscribesFromSpot)
{
    signIn(demo_session::kFresh);
    // The controller goes into Get before the page is loaded, the same order openOrderPage keeps.
    // The raw pointer stays in use for the checks below, so nothing before them may remove the
    // controller.
    auto* home = Get::put(new AiHomePageController());
    ASSERT_TRUE(page().load(pages + "AiHomePage.qml"));
    // State 1 is the loaded state the page tests wait for; the failed state is 3. The missing
    // account is part of the condition because the first tap below depends on it.
    ASSERT_TRUE(page().waitFor([home] { return home->loadState() == 1 && !home->hasAiAccount(); }, 8000));
    page().settle();
    EXPECT_EQ(home->flexibleCards().size(), 1);
    EXPECT_EQ(home->fixedCards().size(), 2);
    EXPECT_TRUE(page().item("aiHomeFixedTitle")->isVisible());
    page().screenshot(shotName("ai_home_without_account"));

    // Without an account a card offers to open one; after that the next tap checks, the one after opens.
    home->openProduct("flexible", 0);
    ASSERT_TRUE(topIs(RouteKind::Dialog, "AlertBasic.qml"));
    // The alert's controller is taken from the properties of the top route, and its button is
    // pressed through it instead of through a drawn dialog. topProperties reads the last entry of
    // the router's stack, so the check that the alert is on top has to come first.
    qobject_cast<AlertBasicController*>(topProperties().value("alert").value<QObject*>())->pressPositive();
    ASSERT_TRUE(page().waitFor([] { return SnackBarState::instance().property("text").toString() == "AI account opened successfully"; }, 5000));
    home->openProduct("fixed", 0);
    ASSERT_TRUE(page().waitFor([home] { return home->hasAiAccount(); }, 5000));
    // The tap that finds the new account must not navigate as well. Without this check, a version
    // that opened the product at once would also pass the wait after the next tap.
    EXPECT_NE(Router::instance().currentRoute(), "/ravu/ai/createOrder");
    home->openProduct("fixed", 0);
    ASSERT_TRUE(page().waitFor([] { return Router::instance().currentRoute() == "/ravu/ai/createOrder"; }, 5000));
    // The first fixed card carries product 2. The rest of the tests use that id for the fixed-term
    // product and id 1 for the flexible one, AI Daily.
    EXPECT_EQ(Router::instance().arguments().toMap().value("mProductId").toString(), "2");

    // The product page: no inviter yet, so the guidance sheet comes first; its last step binds.
    AiCreateOrderPageController* order = openOrderPage("2");
    ASSERT_TRUE(topIs(RouteKind::BottomSheet, "OrderGuidanceDialog.qml"));
    EXPECT_TRUE(order->needBindInviter());
    EXPECT_FALSE(order->hasDeposited()) << "a fresh sign-up has made no deposit";
    // USDT is chosen with the helper's default minimum of 100, which belongs to this fixed
    // product. The flexible product below passes 10 instead. The helper waits for the minimum too,
    // so the form's figures are in USDT before they are read.
    payInUsdt(order);
    // One page of signals holds 20. The scroll further down brings the second page, which is why
    // 40 are expected there.
    EXPECT_EQ(order->tradeSignals().size(), 20);
    page().screenshot(shotName("ai_order_fixed_evaluation"));
    {
        // The form's look: the banner's arrow, the amount row's order (input, coin, Max) and the
        // full-width primary "Submit Hosting".
        const AppColors& colors = AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light);
        EXPECT_EQ(page().item("aiBindInviteArrow")->property("status").toInt(), ThemedImage::Ready);
        // Positions are compared in scene coordinates, since the three items need not share a
        // parent and their own x values could not be compared then.
        const auto xOf = [this](const char* name) { return page().item(name)->mapToScene(QPointF()).x(); };
        EXPECT_LT(xOf("aiOrderAmountInput"), xOf("aiOrderCoin"));
        EXPECT_LT(xOf("aiOrderCoin"), xOf("aiOrderMax"));
        QQuickItem* submit = page().item("aiOrderSubmit");
        EXPECT_EQ(submit->height(), 40);
        EXPECT_EQ(submit->width(), page().window()->width() - 32);
        EXPECT_EQ(submit->findChild<QQuickItem*>("xTextButtonBackground")->property("color").value<QColor>(), colors.btnPrimary());
        EXPECT_EQ(page().item("aiOrderSubmitLabel")->property("color").value<QColor>(), colors.textOnBtn());
        EXPECT_EQ(page().text("aiOrderSubmitLabel"), "Submit Hosting");
        // The header's "Orders (24h)" runs the count into its unit with no blank.
        const QVariantList stats = order->header().stats;
        ASSERT_EQ(stats.size(), 4);
        EXPECT_EQ(stats[2].toMap().value("label").toString(), "Orders (24h)");
        EXPECT_EQ(stats[2].toMap().value("value").toString(), "932times");
    }
    // The sheet's controller is found in Get and driven directly. Steps count from 0, so five
    // calls of next() go from step 0 to step 5, the last of the six, where the code is entered.
    auto* guidance = Get::find<OrderGuidanceController>();
    EXPECT_EQ(guidance->totalSteps(), 6);
    for (int i = 0; i < 5; ++i)
        guidance->next();
    EXPECT_EQ(guidance->currentStep(), 5);
    // A code of spaces goes out as typed and is refused: it never binds "no inviter".
    const auto binds = [this] { return sandbox.server().requests(AiRepository::changeParentPath); };
    guidance->setInviteCode("   ");
    // Spaces count as a code here, so the button is open and the service has to do the refusing.
    // An empty code is different: TheSheetsAndDialogs shows that it sends nothing.
    ASSERT_TRUE(guidance->canComplete());
    guidance->complete();
    const auto refused = [] {
        const QList<SnackBarMessage> calls = SnackBarState::instance().calls();
        return !calls.isEmpty() && calls.last().text == "The invitation code is invalid.";
    };
    // Both halves are needed. The request count shows that the code was sent, and the last snack
    // bar message shows that the answer has come back, so the state read next is the state after
    // the refusal.
    ASSERT_TRUE(page().waitFor([&] { return binds().size() == 1 && refused(); }, 5000));
    EXPECT_EQ(binds().first().query.queryItemValue("code"), "   ");
    EXPECT_TRUE(order->needBindInviter());
    // After a refusal the sheet must stay open, because the second attempt goes through the same
    // guidance controller.
    EXPECT_TRUE(Router::instance().isBottomSheetOpen());
    guidance->setInviteCode("RAVU2026");
    guidance->complete();
    ASSERT_TRUE(page().waitFor([order] { return !order->needBindInviter(); }, 5000));
    EXPECT_EQ(order->inviteCode(), "RAVU2026");
    EXPECT_FALSE(Router::instance().isBottomSheetOpen());

    // Scrolling near the end pages the signals in.
    order->onMainScrollNearBottom(900, 1000);
    ASSERT_TRUE(page().waitFor([order] { return order->tradeSignals().size() == 40; }, 5000));
    // The radar and the benchmark yields come separately from the signals, so they get their own
    // wait before the page is scrolled to them and measured.
    ASSERT_TRUE(page().waitFor([order] { return !order->radarValues().isEmpty() && !order->btcCumulativeYields().isEmpty(); }, 5000));
    page().settle();
    scrollTo("aiOrderRadar");
    {
        QQuickItem* radar = page().item("aiOrderRadar");
        QQuickItem* box = page().item("aiOrderRadarBox");
        ASSERT_TRUE(radar && box);
        // The item is wider than its chart by titleOverflow on each side, to leave room for the
        // titles. Half of 230 is 115, and a side title ends at 91 × sin 60° + 7 + 80, about 165.8
        // from the centre. The overflow must therefore be at least about 50.8.
        const double overflow = radar->property("titleOverflow").toDouble();
        EXPECT_EQ(QSizeF(radar->width() - 2 * overflow, radar->height()), QSizeF(230, 290)) << "the radar's own area";
        // A side title, 80 wide and 7 off its axis's end (R = 91), fits beside the chart, not pushed over it.
        EXPECT_GE(115 + overflow, 91 * std::sin(M_PI / 3) + 7 + 80);
        EXPECT_EQ(box->property("border").value<QObject*>()->property("width").toReal(), 1.0);
        EXPECT_EQ(radar->property("axes").toStringList().size(), 6);
        const AppColors& colors = AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light);
        EXPECT_EQ(radar->property("labelColor").value<QColor>(), colors.textSecondary()) << "titles";
        EXPECT_EQ(radar->property("valueColor").value<QColor>(), colors.textPrimary()) << "values";
    }
    // The chart draws once the benchmarks are in (in its bordered box), not the empty view.
    ASSERT_TRUE(page().waitFor([this, order] {
        // The chart's point count has to equal the number of yield dates. A chart still without
        // its data would hold fewer points, and the screenshot below would catch it half filled.
        return page().item("aiOrderYieldChart")->property("count").toInt() == int(order->yieldDates().size());
    }, 3000)) << page().item("aiOrderYieldChart")->property("ethYields").toList().size() << " ETH days shown";
    EXPECT_EQ(page().item("aiOrderYieldBox")->property("border").value<QObject*>()->property("width").toReal(), 1.0);
    page().settle();
    page().screenshot(shotName("ai_order_fixed_radar_and_yields"));
    {
        // New figures over the same days move the lines there over 150 ms.
        QQuickItem* chart = page().item("aiOrderYieldChart");
        // The current values are copied and each is raised by 0.01. The number of points stays the
        // same, so the days match and only the heights of the lines change.
        QVariantList moved = chart->property("orderYields").toList();
        ASSERT_FALSE(moved.isEmpty());
        for (QVariant& v : moved)
            v = v.toDouble() + 0.01;
        chart->setProperty("orderYields", moved);
        // The progress is read straight after the list is set, before events run again. After a
        // settle the 150 ms could already be over and the value back at 1.
        EXPECT_LT(chart->property("_progress").toReal(), 1.0) << "the lines are on their way";
        EXPECT_TRUE(page().waitFor([chart] { return chart->property("_progress").toReal() >= 1.0; }, 3000));
    }
    scrollTo("aiOrderSignal_1");
    // A day header, then the signal in columns: local time, side, AI-formatted prices, signed margin.
    EXPECT_EQ(page().text("aiOrderSignalsTitle"), "AI Real-Time Trading Signals （BTCUSDT Perp）");
    EXPECT_EQ(page().text("aiOrderFundamentals"), "Fundamentals（BTCUSDT Perp）");
    EXPECT_FALSE(page().text("aiOrderRadarAverage").isEmpty());
    ASSERT_TRUE(page().exists("aiOrderSignalDay_0"));
    {
        // Day headers and signals share one row index. Row 0 is the day header, so the first
        // signal stands in row 1 and its cells are named aiOrderSignalCell_1_ followed by the
        // column.
        const AiTradingsignalsEntity& first = order->tradeSignals().first();
        const QDateTime at = ai_figures::signalCloseTime(first);
        EXPECT_EQ(page().text("aiOrderSignalCell_1_0"), at.toString("HH:mm:ss"));
        EXPECT_EQ(page().text("aiOrderSignalCell_1_1"), first.positionSide == QStringLiteral("LONG") ? "Long" : "Short");
        EXPECT_EQ(page().text("aiOrderSignalCell_1_4"), ai_figures::signedPercent(first.closeYieldRate.value_or(QString())));
        // The line above compares the cell with the same helper that may have formatted it, so a
        // lost sign could pass there. This one looks at the sign by itself.
        EXPECT_TRUE(page().text("aiOrderSignalCell_1_4").startsWith('+') || page().text("aiOrderSignalCell_1_4").startsWith('-'));
    }
    page().screenshot(shotName("ai_order_fixed_signals"));

    // Submitting before any deposit asks for one.
    order->setAmountText("150");
    order->submit();
    ASSERT_TRUE(topIs(RouteKind::Dialog, "AlertBasic.qml"));
    Router::instance().closeDialog();

    // With a deposit made, an AI Daily order goes from spot: progress, success, the balance and the orders follow.
    addDeposit(990001);
    // The baseline is read after the deposit, so the 500 is not taken for a movement. The order
    // must then lower it by exactly 150.
    const Decimal before = spotUsdt();
    // aiOrders gives -1 when the list cannot be read. If both reads failed, the later check would
    // compare -1 with 0 and fail, so an unreadable list cannot pass for a new order.
    const int ordersBefore = aiOrders();
    // The counter is declared before the subscription whose handler refers to it, so it is
    // destroyed after the subscription. The comparison adds 1 for each message of type 227 and 0
    // for others.
    int created = 0;
    const Subscription sub = EventBus::eventBus().on<MessageEvent>([&](const MessageEvent& e) { created += e.msg_type == 227; });
    order = openOrderPage("1");
    ASSERT_TRUE(page().waitFor([order] { return order->hasDeposited() && !order->needBindInviter(); }, 5000));
    // The placing text is started by hand so that its first step can be read without an order on
    // its way. The fixed product's text in TheSheetsAndDialogs speaks of minting instead.
    order->startPlacingStatus();
    EXPECT_EQ(order->placingStatus(), "Confirming custody funds, adapting VeVoz strategy...") << "no mint for a flexible product";
    payInUsdt(order, "10");
    order->setAmountText("150");
    // setAmountText is followed by amountChange, which brings the estimates up to date with the
    // new amount before mintQuantity is read. 150 gives 150.00 here, while the fixed product keeps
    // back 0.2 percent.
    order->amountChange();
    EXPECT_EQ(order->mintQuantity(), "150.00") << "a flexible product bears no swap fee";
    page().settle();
    page().screenshot(shotName("ai_order_flexible_amount"));
    const auto couponLoads = [this] { return sandbox.server().requests(AiRepository::couponListPath).size(); };
    // The page has already asked for coupons by now, so the reload after the order is recognised
    // by a count above this one and not by a fixed number.
    const qsizetype couponsBefore = couponLoads();
    order->submit();
    ASSERT_TRUE(topIs(RouteKind::Dialog, "SubmitSuccessDialog.qml"));
    {
        // The coupons reload behind the dialog with the loading overlay, as every coupon load.
        bool covered = LoadingState::instance().visible();
        // The overlay may come and go between two polls of waitFor, so its change signal is
        // watched and covered remembers whether it was ever up. It starts from the present state
        // in case the overlay is already shown.
        const QMetaObject::Connection watch = QObject::connect(&LoadingState::instance(), &LoadingState::changed, [&covered] {
            covered = covered || LoadingState::instance().visible();
        });
        EXPECT_TRUE(page().waitFor([&] { return couponLoads() > couponsBefore; }, 5000));
        page().settle();
        // The connection has no context object and its lambda refers to a local variable. It must
        // be cut before the block ends, or a later change of the overlay would write to a variable
        // that no longer exists.
        QObject::disconnect(watch);
        EXPECT_TRUE(covered);
    }
    // The dialog's properties are copied while it is on top, since topProperties would return
    // another route's once it is closed.
    const QVariantMap fields = topProperties();
    EXPECT_EQ(fields.value("productName").toString(), "AI Daily");
    EXPECT_EQ(fields.value("amountText").toString(), "150 USDT");
    EXPECT_FALSE(fields.value("isFixedTerm").toBool());
    EXPECT_FALSE(fields.value("orderId").toString().isEmpty());
    EXPECT_EQ(fields.value("productId").toString(), "1");
    EXPECT_TRUE(order->amountText().isEmpty());
    EXPECT_EQ(spotUsdt(), before - Decimal(150));
    EXPECT_EQ(aiOrders(), ordersBefore + 1);
    EXPECT_EQ(created, 1);
    // Closing with the result "details" does what the dialog's Details button leads to: the page
    // waiting on the dialog opens the commission details.
    Router::instance().closeDialog("details");
    ASSERT_TRUE(page().waitFor([] { return Router::instance().currentRoute() == "/ravu/ai/commissionDetails"; }, 5000));
}

// A product of no kind: nothing under the app bar, and no way to submit it.
TEST_P(AiHomePagesTest, AProductWithoutATypeShowsOnlyTheAppBar)
{
    signInDemoWithInviter();
    // The route answers for product 2 only, its id being put into the path template. It has to be
    // in place before the controller is made, because the product is read on opening. The type is
    // sent as an explicit null, with a valid id and name beside it.
    sandbox.server().addRoute("GET", QString(AiRepository::productDetailTemplate).replace("%1$s", "2"), [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"id", 2}, {"productName", "AI 30D"}, {"productType", QJsonValue::Null}});
    });
    // These steps do by hand what openOrderPage does, because that helper also waits for coins and
    // signals, while this test needs only the product. The old page goes first, so that it is not
    // left on screen with its controller removed.
    dropPage();
    Get::remove<AiCreateOrderPageController>();
    auto* c = new AiCreateOrderPageController();
    c->readArguments(QVariantMap{{"mProductId", "2"}});
    Get::put(c);
    ASSERT_TRUE(page().load(pages + "AiCreateOrderPage.qml"));
    // Waiting for the name as well as the state proves that the stubbed answer was read, so the
    // absent form below comes from the null type and not from a page still loading.
    ASSERT_TRUE(page().waitFor([c] { return c->loadState() == 1 && c->productName() == "AI 30D"; }, 8000));
    page().settle();
    // exists is asked instead of isVisible: without a type the form must not be built at all, not
    // merely hidden.
    EXPECT_FALSE(page().exists("aiOrderSubmit"));
    EXPECT_FALSE(page().exists("aiOrderFlick"));
    EXPECT_TRUE(page().exists("aiOrderShare")) << "the app bar stays";
    page().screenshot(shotName("ai_order_no_type"));
}

// On a short phone the form's rows grow with the height scale while its widths stay.
TEST_P(AiHomePagesTest, TheFormsRowHeightsFollowTheScreensHeight)
{
    signInDemoWithInviter();
    ScreenUtil::instance().configure(375, 560); // a short phone: heights grow by a quarter
    // ScreenUtil is shared by all tests in the process. The guard restores it even when a failed
    // ASSERT leaves the test early, so the short screen does not reach the next test.
    const auto reset = qScopeGuard([] { ScreenUtil::instance().resetForTest(); });
    openOrderPage("2");
    const struct { const char* name; double height; } rows[] = {
        {"aiOrderYieldRow", 35}, {"aiOrderCouponRow", 27.5}, {"aiOrderAvailableRow", 25}};
    // The expected heights are the plain ones times 1.25: 28 gives 35, 22 gives 27.5 and 20 gives
    // 25.
    for (const auto& r : rows)
        EXPECT_EQ(page().item(r.name)->height(), r.height) << r.name;
    EXPECT_EQ(page().item("aiOrderSubmit")->width(), page().window()->width() - 32) << "widths keep the width scale";
    // The submit button's parent is the bar around it. It follows the height scale too, 68 × 1.25
    // = 85, although the button's width above does not change.
    EXPECT_EQ(page().item("aiOrderSubmit")->parentItem()->height(), 85);
}

// The subscription page's sheets and dialogs on a short phone: stated heights grow with the height scale,
// widths keep the width scale.
TEST_P(AiHomePagesTest, TheSheetsHeightsFollowTheScreensHeight)
{
    ScreenUtil::instance().configure(375, 560); // heights grow by a quarter
    const auto reset = qScopeGuard([] { ScreenUtil::instance().resetForTest(); });
    // The window stays 812 high while ScreenUtil is told of a screen 560 high. The larger heights
    // measured below therefore come from the height scale and not from the size of the window.
    const PageLoadOptions sheet{QSize(375, 812), false};
    // The three controllers are made directly with sample values, so this test needs no sign-in
    // and no order page. Layout alone is measured.
    auto* guidance = Get::put(new OrderGuidanceController(false, {}));
    auto* bind = Get::put(new BindInvitationCodeDialogController({}, {}, "bind"));
    auto* accounts = Get::put(new SwitchPaymentAccountController(
        QVariantList{QVariantMap{{"id", 0}, {"name", "Spot Account"}, {"available", "0.00 USDT "}, {"selected", true}}}, {}));
    struct Size
    {
        const char* item;
        double height;
    };
    // A step of -1 marks a file without steps; the guidance sheet comes three times with different
    // ones. The heights are those of TheSheetsAndDialogs times 1.25: the step area 580 becomes
    // 725, the bind step's 330 becomes 412.5, a picker header 56 becomes 70 and a 40-high button
    // 50.
    const struct
    {
        QString file;
        QVariantMap props;
        int step;
        QList<Size> sizes;
    } cases[] = {
        {"OrderGuidanceDialog.qml", {{"ctrl", QVariant::fromValue<QObject*>(guidance)}}, 0,
         {{"aiGuidanceStepArea", 725}, {"aiGuidanceNext", 50}, {"aiGuidancePicture", 257.5}, {"aiSheetHandle", 5}}},
        {"OrderGuidanceDialog.qml", {{"ctrl", QVariant::fromValue<QObject*>(guidance)}}, 4,
         {{"aiGuidanceVideo", 591.25}, {"aiGuidancePlayMark", 75}}},
        {"OrderGuidanceDialog.qml", {{"ctrl", QVariant::fromValue<QObject*>(guidance)}}, 5,
         {{"aiGuidanceStepArea", 412.5}, {"aiGuidanceBindPicture", 125}, {"aiGuidanceComplete", 50}}},
        {"BindInvitationCodeDialog.qml", {{"ctrl", QVariant::fromValue<QObject*>(bind)}}, -1,
         {{"aiBindInviteTitleRow", 75}, {"aiBindInviteSetup", 50}}},
        {"SwitchPaymentAccountDialog.qml", {{"ctrl", QVariant::fromValue<QObject*>(accounts)}}, -1,
         {{"aiSheetPickerHeader", 70}, {"aiAccountRow_0", 62.5}, {"aiAccountConfirm", 50}}},
        {"SubmitSuccessDialog.qml", {{"productName", "AI 30D"}, {"isFixedTerm", true}}, -1,
         {{"aiSuccessShare", 50}, {"aiSuccessPicture", 90}}},
        {"VeVozOrderGuideWidget.qml", {{"width", 375}}, -1, {{"aiOrderGuideStart", 55}}},
    };
    for (const auto& c : cases) {
        // The guidance sheet appears in several cases, so the trace carries the step as well as
        // the file name. Otherwise a failure could not be told apart from one at another step.
        SCOPED_TRACE(c.file.toStdString() + " " + std::to_string(c.step));
        // The step is set before the sheet loads, because it decides which items are there to be
        // measured. The controller is shared by all cases, so each guidance case must set its own.
        if (c.step >= 0)
            guidance->setCurrentStep(c.step);
        ASSERT_TRUE(page().load(widgets + c.file, c.props, sheet));
        page().settle();
        for (const Size& s : c.sizes)
            EXPECT_DOUBLE_EQ(page().item(s.item)->height(), s.height) << s.item;
        if (c.step == 0) {
            EXPECT_EQ(page().item("aiGuidancePicture")->width(), 343) << "widths keep the width scale";
        }
    }
}

// Two coupons are used one after the other on the same demo account. The funding coupon adds to
// what the user pays and keeps the input open, while the trial coupon sets the whole amount and
// closes it. The second half counts on the order made in the first.
TEST_P(AiHomePagesTest, AFundingCouponThenATrialCoupon)
{
    signInDemoWithInviter();
    AiCreateOrderPageController* order = openOrderPage("2");
    // Coupons, deposit and inviter are read from the service separately, so all three are waited
    // for. An unread deposit or inviter could divert the submit below into another dialog.
    ASSERT_TRUE(page().waitFor([order] { return order->hasCoupons() && order->hasDeposited() && !order->needBindInviter(); }, 5000));
    // A funding coupon pins USDT; typing below its minimum keeps it with the tip.
    order->chooseCoupon(510006);
    ASSERT_TRUE(page().waitFor([order] { return order->isFundingCouponSelected(); }, 5000));
    EXPECT_EQ(order->selectedCoinName(), "USDT");
    EXPECT_TRUE(order->amountText().isEmpty());
    // setAmountTextByUser is used because typing is what is tested here: the coupon must survive
    // an amount too small for it. 300 raises the tip, and 600 is then accepted by the submit.
    order->setAmountTextByUser("300");
    EXPECT_TRUE(order->shouldShowFundingMinOrderInlineTips());
    order->setAmountTextByUser("600");
    // The sum is (600 + 200) × 0.998 = 798.40, so the swap fee of 1.60 is taken from the coupon's
    // part as well as from the user's.
    EXPECT_EQ(order->mintQuantity(), "798.40") << "600 and the 200 of the coupon, less the swap fee";
    page().settle();
    page().screenshot(shotName("ai_order_funding_coupon"));
    // This baseline serves both halves: one more order is expected after the funding coupon and
    // two more after the trial coupon.
    const int ordersBefore = aiOrders();
    order->submit();
    ASSERT_TRUE(topIs(RouteKind::Dialog, "SubmitSuccessDialog.qml"));
    Router::instance().closeDialog();
    EXPECT_EQ(aiOrders(), ordersBefore + 1);
    ASSERT_TRUE(page().waitFor([order] { return !order->isFundingCouponSelected(); }, 5000)) << "the used coupon is gone";

    // A trial coupon from the route: the amount is the coupon's, the input is closed, no checks apply.
    order = openOrderPage("1", 510001);
    ASSERT_TRUE(page().waitFor([order] { return order->isCashCouponSelected(); }, 5000));
    EXPECT_EQ(order->amountText(), "100.0");
    EXPECT_FALSE(order->canEditAmountInput());
    // The amount counts as valid although the user typed nothing, since it comes from the coupon.
    EXPECT_TRUE(order->isAmountValid());
    EXPECT_FALSE(order->autoRenewal());
    page().settle();
    EXPECT_FALSE(page().item("aiOrderMax")->isVisible());
    page().screenshot(shotName("ai_order_flexible_trial_coupon"));
    order->submit();
    ASSERT_TRUE(topIs(RouteKind::Dialog, "SubmitSuccessDialog.qml"));
    Router::instance().closeDialog();
    EXPECT_EQ(aiOrders(), ordersBefore + 2);

    // Tab 1 holds the guidelines and tab 0 the signals. The page must settle before the rules are
    // looked for and scrolled to.
    order->setTabIndex(1);
    page().settle();
    EXPECT_TRUE(page().item("aiOrderRules")->isVisible());
    scrollTo("aiOrderRules");
    page().screenshot(shotName("ai_order_guidelines"));
    // The AI Daily guidelines end with the weekly rates.
    EXPECT_TRUE(page().item("aiOrderWeeklyRateTable")->isVisible());
    // Row names count from 0, so row 9 being visible means the payout table has at least ten rows.
    EXPECT_TRUE(page().item("aiOrderPayoutTable_row_9")->isVisible());
    scrollTo("aiOrderPayoutTable");
    page().screenshot(shotName("ai_order_guidelines_tables"));
}

TEST_P(AiHomePagesTest, TheSubscriptionCardAddsBalanceGuardsReinvestAndTakesNestedTaps)
{
    // The app's own route table is installed before any page opens. The end of this test goes to
    // the transfer page and back, and reads the parameters that the route was opened with.
    Router::instance().setRoutes(RouterName::routerNames());
    signInDemoWithInviter();
    AiCreateOrderPageController* order = openOrderPage("2");
    ASSERT_TRUE(page().waitFor([order] { return order->hasDeposited() && !order->needBindInviter(); }, 5000));
    // The coupon row is always there: the chosen coupon, "Available (n)" or "No Available Coupons".
    EXPECT_TRUE(page().item("aiOrderCouponSection")->isVisible());
    // The number of coupons is taken from the service instead of being written down, so the text
    // is checked against whatever the sandbox offers this account. The empty case is forced
    // further down.
    const auto listed = await(AiRepository::couponList(QStringLiteral("2"), false));
    ASSERT_TRUE(listed.has_value());
    EXPECT_EQ(page().text("aiOrderCouponText"),
              listed->isEmpty() ? QStringLiteral("No Available Coupons") : QStringLiteral("Available (%1)").arg(listed->size()));
    // The header's bot, the rate's rise mark and its arrow are drawn; the arrow turns with the details.
    for (const char* name : {"aiOrderBot", "aiOrderApyUp", "aiOrderApyArrow"})
        EXPECT_EQ(page().shown(name) ? page().shown(name)->property("status").toInt() : -1, ThemedImage::Ready) << name;
    // The starting state of the header is read, not assumed. The checks then hold whichever way
    // the page opens, and the state is put back afterwards for the steps below.
    const bool headerOpen = order->property("isInfoExpanded").toBool();
    EXPECT_EQ(page().item("aiOrderApyArrow")->rotation(), headerOpen ? 180 : 0);
    order->setProperty("isInfoExpanded", !headerOpen);
    EXPECT_EQ(page().item("aiOrderApyArrow")->rotation(), headerOpen ? 0 : 180);
    order->setProperty("isInfoExpanded", headerOpen);

    // "Expected Profit(USDQ)" heads the estimates; the Minted Amount comes first under it and explains
    // the swap and the mint; each estimate has its picture.
    ASSERT_TRUE(order->showMintAmount());
    scrollTo("aiOrderProfitHeader");
    // Scene coordinates are used again because the rows may have different parents. They grow
    // downwards, so a greater y means lower on the page: coupon row, then profit header, then
    // minted amount, then daily estimate.
    const auto yOf = [this](const char* name) { return page().item(name)->mapToScene(QPointF()).y(); };
    EXPECT_GT(yOf("aiOrderMinted"), yOf("aiOrderProfitHeader"));
    EXPECT_LT(yOf("aiOrderMinted"), yOf("aiOrderDaily"));
    EXPECT_GT(yOf("aiOrderMinted"), yOf("aiOrderCouponSection"));
    EXPECT_GT(page().item("aiOrderProfitInfo")->width(), 0) << "the header's info icon is drawn";
    const struct
    {
        const char* icon;
        const char* file;
    } icons[] = {{"aiOrderMintedIcon", "ai_detail_cast.svg"},
                 {"aiOrderDailyIcon", "ai_detail_earn.svg"},
                 {"aiOrderMaturityIcon", "ai_detail_profit.svg"}};
    for (const auto& k : icons) {
        EXPECT_TRUE(page().item(k.icon)->isVisible()) << k.icon;
        EXPECT_TRUE(page().item(k.icon)->property("source").toString().endsWith(k.file)) << k.icon;
    }
    page().tap("aiOrderMintedLabel");
    ASSERT_TRUE(topIs(RouteKind::Dialog, "AlertBasic.qml"));
    {
        auto* rules = qobject_cast<AlertBasicController*>(topProperties().value("alert").value<QObject*>());
        ASSERT_TRUE(rules);
        // The title and content below are built from this name. Were it empty on both sides, those
        // comparisons would still agree and prove nothing about it.
        ASSERT_FALSE(order->productName().isEmpty());
        EXPECT_EQ(rules->title(), order->productName() + " Product Rules");
        EXPECT_EQ(rules->content(),
                  "After hosting " + order->productName() + ", the system will proceed with:\n"
                  "1. Swap hosted tokens into MVT at spot price (deducting spot exchange fee), MVT is Morventa platform token;\n"
                  "2. Mint MVT into USDQ for smart invest, USDQ is 1:1 pegged to USDT, and is the main profit certificate for AI Smart Invest.");
        EXPECT_EQ(rules->positiveText(), "OK");
        EXPECT_FALSE(rules->hasNegative());
    }
    Router::instance().closeDialog();
    page().settle();

    // With no coupon at all the row says so.
    sandbox.server().addRoute("GET", AiRepository::couponListPath, [](const SandboxRequest&) { return SandboxReply::ok(QJsonArray{}); });
    await(order->couponList(QStringLiteral("2"), false));
    page().settle();
    EXPECT_EQ(page().text("aiOrderCouponText"), QStringLiteral("No Available Coupons"));

    // "Max APY" explains itself and leaves the statistics folded as they were.
    const bool expanded = order->isInfoExpanded();
    scrollTo("aiOrderMaxApy");
    page().tap("aiOrderMaxApy");
    ASSERT_TRUE(topIs(RouteKind::Dialog, "AlertBasic.qml"));
    Router::instance().closeDialog();
    EXPECT_EQ(order->isInfoExpanded(), expanded);

    // Auto Reinvest goes off only after "Waiving returns".
    ASSERT_TRUE(order->isMintProduct());
    // Setting the value through the controller asks nothing, so the test can start from "on". Only
    // the tap on the icon below raises the question.
    order->setAutoRenewal(true);
    page().settle();
    ASSERT_TRUE(page().item("aiOrderAutoRenewal")->isVisible()) << "no coupon is chosen";
    scrollTo("aiOrderAutoRenewalRow");
    page().tap("aiOrderAutoRenewalIcon");
    ASSERT_TRUE(topIs(RouteKind::Dialog, "AlertBasic.qml"));
    EXPECT_TRUE(order->autoRenewal()) << "asked first";
    // Closing the alert without a result stands for dismissing it. That must not count as consent,
    // so the renewal stays on.
    Router::instance().closeDialog();
    EXPECT_TRUE(order->autoRenewal()) << "dismissed: kept";
    page().tap("aiOrderAutoRenewalIcon");
    ASSERT_TRUE(topIs(RouteKind::Dialog, "AlertBasic.qml"));
    {
        auto* waive = qobject_cast<AlertBasicController*>(topProperties().value("alert").value<QObject*>());
        ASSERT_TRUE(waive);
        EXPECT_EQ(waive->negativeText(), "Waiving returns");
        // Here it is the negative button that carries out the change. A dismissal and a press of
        // that button must therefore lead to different results, which the two taps check in turn.
        waive->pressNegative();
    }
    page().settle();
    EXPECT_FALSE(order->autoRenewal()) << "waived: off";

    // The add icon: Transfer goes to the transfer page into the paying account with the coin.
    const struct
    {
        bool spot, ai;
        const char* toAccount;
    } accounts[] = {{false, true, "INVEST"}, {true, false, "SPOT"}};
    Router::instance().offAllNamed(QStringLiteral("/")); // the transfer page then opens above it, and goes back to it
    for (const auto& k : accounts) {
        order->chooseAccounts(k.spot, k.ai);
        page().settle();
        scrollTo("aiOrderAvailableRow");
        page().tap("aiOrderAddBalance");
        ASSERT_TRUE(topIs(RouteKind::BottomSheet, "AddBalanceDialog.qml")) << k.toAccount;
        // The coin is read before the sheet closes and the route changes. It is put in lower case
        // because the transfer page gets it that way, so USDT is expected as usdt.
        const QString coin = order->selectedCoinName().toLower();
        // The result is the index of the chosen entry. 0 is Deposit and 1 is Transfer, as the
        // texts checked in TheSheetsAndDialogs show.
        Router::instance().closeBottomSheet(1);
        ASSERT_TRUE(page().waitFor([] { return Router::instance().currentRoute() == "/transfer"; }, 5000)) << k.toAccount;
        EXPECT_EQ(Router::instance().parameters().value("toAccount"), QString::fromLatin1(k.toAccount));
        EXPECT_EQ(Router::instance().parameters().value("coin"), coin);
        Router::instance().back();
        ASSERT_TRUE(page().waitFor([] { return Router::instance().currentRoute() == "/"; }, 5000));
    }

    // The account sheet ticks the page's own entries: closed without "Confirm", the choice stays and the
    // sheet reopens with the tick as left.
    ASSERT_EQ(order->payAccountType(), 0);
    order->showSwitchPaymentAccount();
    ASSERT_TRUE(page().waitFor([] { return Get::tryFind<SwitchPaymentAccountController>() != nullptr; }, 5000));
    // toggle(1) ticks the second account beside the first. Because the rows belong to the page,
    // the tick can outlive the sheet, while payAccountType changes only on "Confirm".
    Get::find<SwitchPaymentAccountController>()->toggle(1);
    Router::instance().closeBottomSheet();
    // The old sheet's controller must be gone before the sheet is opened again. Otherwise the next
    // wait would find the old one at once and the tick would be read from the wrong controller.
    ASSERT_TRUE(page().waitFor([] { return Get::tryFind<SwitchPaymentAccountController>() == nullptr; }, 5000));
    EXPECT_EQ(order->payAccountType(), 0);
    EXPECT_TRUE(order->accountRows().value(1).toMap().value("selected").toBool());
    order->showSwitchPaymentAccount();
    ASSERT_TRUE(page().waitFor([] { return Get::tryFind<SwitchPaymentAccountController>() != nullptr; }, 5000));
    EXPECT_TRUE(Get::find<SwitchPaymentAccountController>()->accountList().value(1).toMap().value("selected").toBool());
    Router::instance().closeBottomSheet();
    ASSERT_TRUE(page().waitFor([] { return Get::tryFind<SwitchPaymentAccountController>() == nullptr; }, 5000));
}

// The service accepts the order but answers with a record that cannot be read. The order then
// counts as placed: the form is emptied and a snack bar takes the place of the success dialog. The
// second part shows the opposite, a refusal, where the amount is kept.
TEST_P(AiHomePagesTest, AnAcceptedOrderWhoseRecordDoesNotReadIsStillAnOrder)
{
    signInDemoWithInviter();
    AiCreateOrderPageController* order = openOrderPage("1");
    ASSERT_TRUE(page().waitFor([order] { return order->hasDeposited() && !order->needBindInviter(); }, 5000));
    payInUsdt(order, "10");
    // The reply says ok, but its id is an array where a single value belongs, so reading the
    // record fails after the order has been accepted.
    sandbox.server().addRoute("POST", AiRepository::createOrderPath,
                              [](const SandboxRequest&) { return SandboxReply::ok(QJsonObject{{"id", QJsonArray{1}}}); });
    // The first answer is held back so that the second tap falls while the order is on its way.
    // Without the hold the reply could arrive first and the tap would meet a form already emptied.
    sandbox.server().injectHttpFault(AiRepository::createOrderPath, SandboxHttpFault::held(1));
    order->setAmountText("150");
    order->submit();
    // The second tap may come only after the first request has reached the sandbox. The count of 1
    // is then the starting point for showing that the tap adds none.
    ASSERT_TRUE(page().waitFor([this] { return sandbox.server().requests(AiRepository::createOrderPath).size() == 1; }, 5000));
    order->submit(); // a second tap while the order is on its way
    page().settle();
    EXPECT_EQ(sandbox.server().requests(AiRepository::createOrderPath).size(), 1);
    EXPECT_TRUE(ai_subscription::isPlacingDialogOpen()) << "the first order is still on its way";
    EXPECT_EQ(sandbox.server().releaseHeld(AiRepository::createOrderPath), 1);
    ASSERT_TRUE(page().waitFor([] { return SnackBarState::instance().property("text").toString() == "Custodianship Successful"; }, 5000));
    EXPECT_EQ(sandbox.server().requests(AiRepository::createOrderPath).size(), 1) << "the second tap sent nothing";
    EXPECT_FALSE(ai_subscription::isPlacingDialogOpen());
    EXPECT_TRUE(order->amountText().isEmpty()) << "cleared, so it is not sent twice";

    // A refused order keeps the amount and shows the service's message.
    sandbox.server().addRoute("POST", AiRepository::createOrderPath,
                              [](const SandboxRequest&) { return SandboxReply::fail(800004, "Insufficient balance"); });
    const auto sent = [this] { return sandbox.server().requests(AiRepository::createOrderPath).size(); };
    // Received requests add up over the whole test, so the refused order is recognised by one more
    // than this count.
    const qsizetype before = sent();
    order->setAmountText("150");
    order->submit();
    // The placing dialog has to be closed as well. The request count alone rises before the
    // refusal is handled, and the amount and dialogs would be read too early.
    ASSERT_TRUE(page().waitFor([&] { return sent() == before + 1 && !ai_subscription::isPlacingDialogOpen(); }, 5000));
    EXPECT_EQ(order->amountText(), "150");
    EXPECT_FALSE(Router::instance().isDialogOpen()) << "no success dialog for a refused order";
}

// An order booked but answered with a 500: the user reads "outcome unknown", the form empties, the
// balances load again and the order list opens before another Submit can go; one order on the wire.
TEST_P(AiHomePagesTest, AnOrderOfUnknownOutcomeShowsTheRecordsBeforeAnotherSubmit)
{
    signInDemoWithInviter();
    AiCreateOrderPageController* order = openOrderPage("1");
    ASSERT_TRUE(page().waitFor([order] { return order->hasDeposited() && !order->needBindInviter(); }, 5000));
    payInUsdt(order, "10");
    // The page must come to rest before the record of requests is cleared. A balance request still
    // left from loading would otherwise look like the reload that is expected after the order.
    ASSERT_TRUE(page().waitForRest());
    // Earlier snack bar texts are dropped as well, so the message found at the end can only come
    // from this order.
    SnackBarState::instance().resetForTest();
    sandbox.server().clearReceived();
    sandbox.server().injectHttpFault(AiRepository::createOrderPath, SandboxHttpFault::failedAfterHandling(500, 1));
    order->setAmountText("150");
    order->submit();
    ASSERT_TRUE(page().waitFor([] { return Router::instance().currentRoute() == "/ravu/ai/investment/list"; }, 8000))
        << "the order list opens";
    // The count stays at 1, so the client does not repeat the order by itself after the 500. A
    // repeat could book it twice, since the sandbox had already handled the first.
    EXPECT_EQ(sandbox.server().requests(AiRepository::createOrderPath).size(), 1);
    EXPECT_FALSE(sandbox.server().requests("/v1/spot/balance/balances").isEmpty()) << "the balances are asked again";
    EXPECT_TRUE(order->amountText().isEmpty()) << "the same sum is not sent again unseen";
    EXPECT_FALSE(ai_subscription::isPlacingDialogOpen());
    EXPECT_TRUE(page().waitFor([] { return SnackBarState::instance().property("text").toString() == submit_failure::outcomeUnknownText(); }, 3000));
}

TEST_P(AiHomePagesTest, TheHomePageStates)
{
    // Signed out: the products and banners still show.
    auto* home = Get::put(new AiHomePageController());
    ASSERT_TRUE(page().load(pages + "AiHomePage.qml"));
    // Banners and the advantage rows are loaded apart from the products, so state 1 alone would
    // not guarantee that they are there for the checks and the picture.
    ASSERT_TRUE(page().waitFor([home] { return home->loadState() == 1 && home->bannerCount() > 0 && !home->advantageRows().isEmpty(); }, 8000));
    page().settle();
    EXPECT_EQ(home->flexibleCards().value(0).toMap().value("returnFigure").toString(), "109.50%");
    // The named pictures are drawn, and the banners slide 800 ms from page to page.
    for (const char* name : {"aiHomeStar", "aiHomeBot", "aiHomeIntro_0", "aiChipIcon", "aiCardTipIcon"})
        EXPECT_EQ(page().shown(name) ? page().shown(name)->property("status").toInt() : -1, ThemedImage::Ready) << name;
    EXPECT_EQ(page().item("aiHomeRecommendTitle")->property("color").value<QColor>(), QColor("#D09217"));
    {
        // A long tag text wraps inside a quarter of the screen; the holders' count is not held in.
        QQuickItem* tag = page().shown("aiCardTag1");
        ASSERT_NE(tag, nullptr);
        // The height with the short text is the measure of one line. The tag must grow beyond it
        // once the long text wraps, while the holders' count must keep exactly its own such
        // height.
        const qreal oneLine = tag->height();
        const QVariant tagText = tag->property("text");
        const QString longText = QStringLiteral("Withdraw whenever you like, any day of the week");
        tag->setProperty("text", longText);
        page().settle();
        EXPECT_GT(tag->height(), oneLine);
        const auto labelWidth = [](QQuickItem* chip) { return chip->findChild<QQuickItem*>("aiChipLabel")->width(); };
        // The half unit allows for rounding of the text width. On a window 375 wide the limit is
        // 93.75, so up to 94.25 passes.
        EXPECT_LE(labelWidth(tag), page().window()->width() / 4.0 + 0.5);
        QQuickItem* count = page().shown("aiCardTag2");
        ASSERT_NE(count, nullptr);
        const QVariant countText = count->property("text");
        count->setProperty("text", longText);
        page().settle();
        EXPECT_EQ(count->height(), oneLine);
        EXPECT_GT(labelWidth(count), page().window()->width() / 4.0);
        // Both texts are put back before the screenshot, which would otherwise show the long
        // sample sentence.
        count->setProperty("text", countText);
        tag->setProperty("text", tagText);
        page().settle();
    }
    QQuickItem* banners = page().item("aiHomeBannerView");
    EXPECT_EQ(banners->property("highlightMoveDuration").toInt(), 800);
    // With a single banner there is nothing to turn to, so the step is skipped then.
    if (home->bannerCount() > 1) {
        banners->setProperty("currentIndex", 1);
        EXPECT_EQ(home->bannerIndex(), 1) << "a swipe moves the controller's page";
    }
    page().screenshot(shotName("ai_home_signed_out"));
    dropPage();

    signIn();
    home = Get::put(new AiHomePageController());
    ASSERT_TRUE(page().load(pages + "AiHomePage.qml"));
    ASSERT_TRUE(page().waitFor([home] { return home->loadState() == 1; }, 8000));
    page().settle();
    page().screenshot(shotName("ai_home_signed_in"));
    {
        // The pull-down is the shared refresh area: it reloads the products and ends when they come.
        QQuickItem* refresh = page().item("aiHomeRefresh");
        ASSERT_NE(refresh, nullptr);
        // The refresh area and the home controller must share one refresh controller. That is what
        // lets beginRefresh below stand in for a real pull on the page.
        EXPECT_EQ(refresh->property("controller").value<QObject*>(), home->refreshController());
        // The products were already loaded with the page, so exactly one request more than this
        // shows that the refresh asked once.
        const qsizetype before = sandbox.server().requests(AiRepository::productListPath).size();
        home->refreshController()->beginRefresh();
        EXPECT_TRUE(home->refreshing());
        ASSERT_TRUE(page().waitFor([&] { return sandbox.server().requests(AiRepository::productListPath).size() == before + 1; }, 5000));
        ASSERT_TRUE(page().waitFor([home] { return !home->refreshing(); }, 5000)) << "the answer ends the refresh";
        EXPECT_EQ(home->loadState(), 1);
    }
    {
        // Two recommended cards turn endlessly: back from the first is the last.
        const auto product = [](int id) {
            return ProductListItems::fromJson(QJsonObject{{"id", id}, {"productName", QString("AI %1").arg(id)}, {"productType", 0},
                                                          {"isRecommended", true}, {"dailyReturnRate", 0.3}});
        };
        // The products are set directly, with no request. Both are marked as recommended, so the
        // carousel holds two cards whatever the sandbox offers.
        home->setProductsForTest({product(7), product(3)}, {});
        page().settle();
        QQuickItem* carousel = page().item("aiHomeRecommendList");
        ASSERT_EQ(carousel->property("count").toInt(), 2);
        EXPECT_TRUE(carousel->property("interactive").toBool());
        EXPECT_EQ(carousel->property("currentIndex").toInt(), 0);
        // Going back from index 0 of two cards must wrap to index 1. The controller's
        // recommendIndex has to follow the view, as it does for the banners.
        QMetaObject::invokeMethod(carousel, "decrementCurrentIndex");
        EXPECT_EQ(carousel->property("currentIndex").toInt(), 1);
        EXPECT_EQ(home->property("recommendIndex").toInt(), 1);
        page().settle();
        page().screenshot(shotName("ai_home_two_recommended"));
    }
    dropPage();

    // The delay is set up before the controller is made, so that it applies to the page's first
    // load. It keeps the answer away long enough for the placeholder to be seen and measured.
    sandbox.server().injectHttpFault(AiRepository::productListPath, SandboxHttpFault::delayed(800, 1));
    home = Get::put(new AiHomePageController());
    ASSERT_TRUE(page().load(pages + "AiHomePage.qml"));
    EXPECT_TRUE(page().item("loadStateSkeleton")->isVisible());
    // Ten shimmering placeholder bars, 76 high, in the loading colours of the theme.
    EXPECT_EQ(page().findAll("loadStateSkeletonBar").size(), 10);
    EXPECT_EQ(page().item("loadStateSkeletonBar")->height(), 76);
    {
        QQuickItem* bar = page().item("loadStateSkeletonBar");
        // The bar is measured in scene coordinates so that its distance to the window's edges, 16
        // on both sides, includes the margins of the items around it.
        const QRectF r = bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()));
        EXPECT_NEAR(r.left(), 16, 0.5);
        EXPECT_NEAR(r.right(), page().window()->width() - 16, 0.5);
    }
    page().screenshot(shotName("ai_home_loading"));
    ASSERT_TRUE(page().waitFor([home] { return home->loadState() == 1; }, 8000));
    dropPage();

    sandbox.server().injectHttpFault(AiRepository::productListPath, SandboxHttpFault::withStatus(500, 5));
    home = Get::put(new AiHomePageController());
    ASSERT_TRUE(page().load(pages + "AiHomePage.qml"));
    // State 3 is the failed state. The fault is injected before the controller exists, because the
    // load begins with it.
    ASSERT_TRUE(page().waitFor([home] { return home->loadState() == 3; }, 8000));
    page().settle();
    page().screenshot(shotName("ai_home_failed"));
}

TEST_P(AiHomePagesTest, TheSheetsAndDialogs)
{
    signInDemoWithInviter();
    const PageLoadOptions sheet{QSize(375, 812), false};
    AiCreateOrderPageController* order = openOrderPage("2");
    // In the app the placing dialog sits above the order page; here each sheet replaces the page, which
    // would take the controller the dialog is handed with it.
    page().root()->setProperty("deleteOnClose", false);
    // The guarded pointer turns null if the controller is destroyed after all. The loop below
    // asserts it before each load, so a lost controller gives a readable failure instead of a
    // crash.
    const QPointer<AiCreateOrderPageController> orderAlive(order);
    struct Shot
    {
        const char* file;
        QVariantMap props;
        const char* shot;
    };
    auto* bind = Get::put(new BindInvitationCodeDialogController({}, {}, "create"));
    auto* guidance = Get::put(new OrderGuidanceController(false, {}));
    // This sheet gets the rows of the real order page, while the other two controllers above need
    // no data from it.
    auto* accounts = Get::put(new SwitchPaymentAccountController(order->accountRows(), {}));
    // The bind dialog has to stay last in the list: the checks after the loop, down to the tap on
    // "Setup", work on whatever was loaded last. The properties are taken from the order here,
    // before the first sheet replaces its page.
    const QList<Shot> shots{
        {"SwitchPaymentCoinDialog.qml", {{"coins", order->coinRows()}, {"selectedIndex", 0}}, "ai_sheet_coin"},
        {"SwitchPaymentAccountDialog.qml", {{"ctrl", QVariant::fromValue<QObject*>(accounts)}}, "ai_sheet_account"},
        {"ProfitRulesSheet.qml", {{"productName", "AI Daily"}, {"isFixedTerm", false}, {"weeklyRows", AiCreateOrderPageController::weeklyRateRows()}}, "ai_sheet_rules"},
        {"AddBalanceDialog.qml", {{"selectedIndex", -1}, {"items", AiCreateOrderPageController::addBalanceItems()}}, "ai_sheet_add_balance"},
        {"AiPlacingOrderDialog.qml", {{"ctrl", QVariant::fromValue<QObject*>(order)}}, "ai_dialog_placing"},
        {"SubmitSuccessDialog.qml",
         {{"productName", "AI 30D"}, {"amountText", "150 USDT"}, {"estimatedEarnings", "20.21"}, {"orderId", "9"}, {"productId", "2"},
          {"isFixedTerm", true}},
         "ai_dialog_success"},
        {"BindInvitationCodeDialog.qml", {{"ctrl", QVariant::fromValue<QObject*>(bind)}}, "ai_dialog_bind"},
    };
    // A list longer than the sheet scrolls to its last row.
    {
        // The same coin row is repeated 30 times. All rows then carry the same object name, so
        // findAll returns them together and the last can be picked out.
        QVariantList many;
        for (int i = 0; i < 30; ++i)
            many << order->coinRows().value(0);
        ASSERT_TRUE(page().load(widgets + "SwitchPaymentCoinDialog.qml", {{"coins", many}, {"selectedIndex", 0}}, {QSize(375, 640), false}));
        page().settle();
        auto* body = page().find<QQuickItem>("aiSheetBody");
        EXPECT_TRUE(body->property("interactive").toBool());
        EXPECT_LE(page().root()->property("height").toReal(), 640) << "the sheet stays within the window";
        // The greatest scroll position is the content's height less the visible height. At that
        // position the lower edge of the last row must lie within the body, with 1 unit allowed
        // for rounding.
        body->setProperty("contentY", body->property("contentHeight").toReal() - body->height());
        page().settle();
        const QList<QObject*> rows = page().findAll("aiCoinRow_" + many.first().toMap().value("name").toString());
        ASSERT_EQ(rows.size(), 30);
        const auto* last = qobject_cast<QQuickItem*>(rows.last());
        ASSERT_TRUE(last);
        EXPECT_LE(last->mapToItem(body, QPointF(0, last->height())).y(), body->height() + 1) << "the last row is reached";
        page().screenshot(shotName("ai_sheet_coin_long"));
    }
    // Minting is asserted first because the placing text depends on it. The dialog in the loop
    // must then speak of minting USDQ assets.
    ASSERT_TRUE(order->isMintProduct());
    order->startPlacingStatus();
    for (const Shot& s : shots) {
        ASSERT_TRUE(orderAlive) << s.file;
        ASSERT_TRUE(page().load(widgets + s.file, s.props, sheet)) << s.file;
        page().settle();
        page().screenshot(shotName(s.shot));
        const QString file = QString::fromLatin1(s.file);
        if (file == "ProfitRulesSheet.qml") {
            // The earnings rules, with the rate by holding week for the flexible product.
            EXPECT_EQ(page().text("aiProfitRulesText"), lt("ai_text_flexible_profit_rules"));
            EXPECT_TRUE(page().item("aiProfitRulesWeekly")->isVisible());
            // 500 high, a 60-high header with the bold 14 title and its close icon, rules at line height
            // 2, six weeks of 32-high rows.
            EXPECT_EQ(page().root()->property("height").toReal(), 500);
            EXPECT_EQ(page().item("aiProfitRulesHeader")->height(), 60);
            EXPECT_EQ(page().text("aiProfitRulesTitle"), "AI Daily Earnings Rules");
            EXPECT_EQ(page().item("aiProfitRulesTitle")->property("font").value<QFont>().weight(), QFont::Bold);
            EXPECT_TRUE(page().exists("aiProfitRulesClose"));
            EXPECT_EQ(page().item("aiProfitRulesText")->property("lineHeight").toReal(), 2 * 14.0) << "twice the 14 text size";
            EXPECT_EQ(page().item("aiProfitRulesWeek_5")->height(), 32);
            EXPECT_FALSE(page().exists("aiProfitRulesWeek_6"));
            EXPECT_EQ(page().item("aiProfitRulesWeeklyHead")->property("color").value<QColor>(),
                      AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light).inputBackground());
            EXPECT_EQ(page().root()->property("color").value<QColor>(),
                      AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light).bgCommonPrimary())
                << "the page background";
        } else if (file == "SubmitSuccessDialog.qml") {
            // "Details" on the secondary button colour, "Share" on the primary one.
            const auto& colors = AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light);
            EXPECT_EQ(page().item("aiSuccessDetails")->property("backgroundColor").value<QColor>(), colors.btnSecondary());
            EXPECT_EQ(page().item("aiSuccessShare")->property("backgroundColor").value<QColor>(), colors.btnPrimary());
            EXPECT_EQ(page().item("aiSuccessShare")->height(), 40);
            // The pair 24 below the rows; "Refer & Earn" hangs in that gap, 4 below the rows, 20 from the right.
            QQuickItem* actions = page().item("aiSuccessActions");
            QQuickItem* badge = page().item("aiSuccessBadge");
            EXPECT_EQ(page().item("aiSuccessButtons")->y(), 24);
            EXPECT_EQ(badge->y(), 4);
            EXPECT_EQ(actions->width() - badge->x() - badge->width(), 20);
            EXPECT_GT(badge->y() + badge->height(), 24) << "its pointer reaches into the pair";
        } else if (file == "AiPlacingOrderDialog.qml") {
            EXPECT_EQ(page().text("aiPlacingStatus"), "Confirming custody funds, minting USDQ assets");
        } else if (file == "AddBalanceDialog.qml") {
            EXPECT_EQ(page().text("aiAddBalanceText_0"), "Deposit");
            EXPECT_EQ(page().text("aiAddBalanceText_1"), "Transfer");
        }
        // The three pickers share one frame, so their header, close icon, hidden title and
        // background are checked together, apart from what each sheet has for itself.
        if (file == "SwitchPaymentAccountDialog.qml" || file == "SwitchPaymentCoinDialog.qml" || file == "AddBalanceDialog.qml") {
            // The pickers' frame: a 56-high header with its close icon, rows 50 high.
            EXPECT_EQ(page().item("aiSheetPickerHeader")->height(), 56) << s.file;
            EXPECT_TRUE(page().item("aiSheetClose")->isVisible()) << s.file;
            EXPECT_FALSE(page().item("aiSheetTitle")->isVisible()) << s.file;
            // On the page colour in both themes.
            EXPECT_EQ(page().root()->property("color").value<QColor>(),
                      AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light).bgCommonPrimary())
                << s.file;
        }
        if (file == "SwitchPaymentAccountDialog.qml") {
            EXPECT_EQ(page().item("aiAccountRow_0")->height(), 50);
            EXPECT_EQ(page().item("aiAccountConfirm")->height(), 40);
            EXPECT_EQ(page().item("aiAccountConfirm")->property("backgroundColor").value<QColor>(),
                      AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light).btnPrimary());
            EXPECT_TRUE(page().item("aiAccountConfirm")->isEnabled()) << "with nothing ticked it does nothing, but stays a button";
        } else if (file == "SubmitSuccessDialog.qml") {
            EXPECT_EQ(page().text("aiSuccessEarningsLabel"), "Est. Earnings");
            EXPECT_EQ(page().text("aiSuccessEarnings"), "20.21 USDQ");
            EXPECT_EQ(page().item("aiSuccessPicture")->property("status").toInt(), ThemedImage::Ready);
            EXPECT_EQ(page().text("aiSuccessShareTip"), "Refer & Earn");
            EXPECT_EQ(page().item("aiSuccessTipPointer")->property("status").toInt(), ThemedImage::Ready);
            // The card's stated look: 32 from the screen's sides, title 18, rows 14, the estimate in #00ADCB.
            QQuickItem* card = page().item("aiSubmitSuccessDialog");
            EXPECT_EQ(card->width(), page().window()->width() - 64);
            EXPECT_EQ(page().item("aiSuccessTitle")->property("size").toInt(), 18);
            EXPECT_EQ(page().item("aiSuccessEarnings")->property("color").value<QColor>(), QColor("#00ADCB"));
            EXPECT_EQ(page().item("aiSuccessDetails")->height(), 40);
            EXPECT_EQ(page().item("aiSuccessDetails")->property("text").toString(), "Details");
            EXPECT_TRUE(page().exists("aiSuccessClose"));
        }
    }
    EXPECT_EQ(page().text("aiBindInviteLink"), "Skip");
    EXPECT_EQ(page().text("aiBindInviteTip"), "*To manage, please bind the invite code first");
    EXPECT_EQ(page().text("aiBindInviteNote"), "*Once the invite code is bound, it cannot be changed");
    EXPECT_EQ(page().item("aiBindInviteSetup")->height(), 40);
    {
        // The card sits on the page colour and "Setup" is the primary button.
        const AppColors& colors = AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light);
        EXPECT_EQ(page().item("aiBindInviteDialog")->property("color").value<QColor>(), colors.bgCommonPrimary());
        EXPECT_EQ(page().item("aiBindInviteSetup")->property("backgroundColor").value<QColor>(), colors.btnPrimary());
    }
    EXPECT_TRUE(page().item("aiBindInviteLink")->property("font").value<QFont>().underline());
    EXPECT_EQ(page().text("aiBindInviteInput"), "");
    // The record is cleared because signing in with an inviter has already sent a bind request.
    // Without this the check for no request would find that one.
    sandbox.server().clearReceived();
    page().tap("aiBindInviteSetup");
    page().settle();
    EXPECT_TRUE(sandbox.server().requests(AiRepository::changeParentPath).isEmpty()) << "an empty code sends nothing";
    // The sheet is loaded anew for each step with the one guidance controller. The step is set
    // first and the counter shows it from 1, so step 0 reads 1/6.
    for (int step = 0; step < 6; ++step) {
        guidance->setCurrentStep(step);
        ASSERT_TRUE(page().load(widgets + "OrderGuidanceDialog.qml", {{"ctrl", QVariant::fromValue<QObject*>(guidance)}}, sheet));
        page().settle();
        EXPECT_EQ(page().text("aiGuidanceCounter"), QString("%1/6").arg(step + 1));
        if (step == 1) {
            EXPECT_EQ(page().text("aiGuidanceBullet0"), "•  Morventa's self-developed VYN strategy large model has self-learning and dynamic optimization capabilities.");
            EXPECT_EQ(page().text("aiGuidanceBullet2"), "•  Supports automatic adaptation to bull markets, bear markets, and volatile markets, ensuring long-term stable operation.");
        }
        EXPECT_EQ(page().item("aiGuidanceStepArea")->height(), step == 5 ? 330 : 580) << step;
        EXPECT_EQ(page().item("aiSheetHandle")->width(), 40);
        // The sheet sits on the page colour; the forward button is the primary one, "Previous Step" the secondary.
        const AppColors& colors = AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light);
        EXPECT_EQ(page().item("aiOrderGuidanceSheet")->property("color").value<QColor>(), colors.bgCommonPrimary());
        QQuickItem* forward = page().item(step == 5 ? "aiGuidanceComplete" : "aiGuidanceNext");
        EXPECT_EQ(forward->property("backgroundColor").value<QColor>(), colors.btnPrimary());
        EXPECT_EQ(forward->height(), 40);
        // The first step has nothing to go back to, so "Previous Step" is looked up from the
        // second step on.
        if (step > 0) {
            EXPECT_EQ(page().item("aiGuidancePrevious")->property("backgroundColor").value<QColor>(), colors.btnSecondary());
        }
        if (step == 5) {
            // Counter, picture, then title; the input stays open while the skip box is ticked.
            QQuickItem* picture = page().item("aiGuidanceBindPicture");
            EXPECT_LT(page().item("aiGuidanceCounter")->y(), picture->y());
            EXPECT_LT(picture->y(), page().item("aiGuidanceTitle")->y());
            EXPECT_NEAR(picture->height() / picture->width(), 100.0 / 343.0, 0.01);
            EXPECT_TRUE(page().item("aiGuidanceCode")->isEnabled());
        }
        if (step == 4) {
            // The video box: 343 by 473 on its own dark ground. This process plays no video, so the
            // spinner gives way to the player's empty view at a square ratio.
            QQuickItem* video = page().item("aiGuidanceVideo");
            EXPECT_EQ(video->property("color").value<QColor>(), QColor("#060813"));
            EXPECT_NEAR(video->height() / video->width(), 473.0 / 343.0, 0.01);
            EXPECT_TRUE(guidance->videoReady());
            EXPECT_FALSE(page().item("aiGuidanceVideoBusy")->isVisible());
            QQuickItem* view = page().item("aiGuidanceVideoView");
            EXPECT_TRUE(view->isVisible());
            EXPECT_EQ(view->width(), video->width());
            EXPECT_EQ(view->height(), video->width()) << "ratio 1";
            EXPECT_EQ(guidance->videoPlayer()->volume(), 0.0) << "set up muted";
            EXPECT_FALSE(guidance->videoPlayer()->isLooping());
            EXPECT_TRUE(guidance->videoUrl().endsWith("/video/ai_video.mp4"));
            // A portrait clip fits the box's height.
            guidance->videoPlayer()->reportInitialized(QSizeF(720, 1280));
            EXPECT_NEAR(view->width() / view->height(), 720.0 / 1280.0, 0.01);
            EXPECT_NEAR(view->height(), video->height(), 0.5);
            // The sound switch: 0.5, then 0 again, on the player too.
            page().tap("aiGuidanceSound");
            EXPECT_EQ(guidance->volume(), 0.5);
            EXPECT_EQ(guidance->videoPlayer()->volume(), 0.5);
            page().tap("aiGuidanceSound");
            EXPECT_EQ(guidance->volume(), 0.0);
            // A tap while the player says it is not playing asks it to play; while it plays, pauses.
            QSignalSpy plays(guidance->videoPlayer(), &OrderGuidanceVideoPlayer::playRequested);
            QSignalSpy pauses(guidance->videoPlayer(), &OrderGuidanceVideoPlayer::pauseRequested);
            guidance->setPlaying(false);
            page().tap("aiGuidanceVideo");
            EXPECT_EQ(plays.size(), 1);
            EXPECT_TRUE(guidance->isPlaying());
            // The report takes the place of the player's answer to the play request. The next tap
            // goes by it and therefore asks for a pause.
            guidance->videoPlayer()->reportPlaying(true);
            page().tap("aiGuidanceVideo");
            EXPECT_EQ(pauses.size(), 1);
            EXPECT_FALSE(guidance->isPlaying());
            EXPECT_TRUE(page().item("aiGuidancePlayMark")->isVisible());
            EXPECT_GE(page().item("aiGuidancePlayMark")->property("naturalSize").toSizeF().width(), 60)
                << "the play mark is shipped at least at its 60 units";
            // The player is reported as stopped again, so its state agrees with the paused
            // controller before the screenshot and the next step.
            guidance->videoPlayer()->reportPlaying(false);
            page().settle();
        }
        page().screenshot(shotName(QString("ai_sheet_guidance_%1").arg(step + 1).toLatin1().constData()));
    }
    // The navigator's dismissal leaves the guide at any step, with no result: nothing is bound.
    {
        guidance->setCurrentStep(2);
        // The task is kept and awaited only after the sheet is closed. Awaiting it here would
        // never end, since its result comes with the closing that happens further down.
        QCoro::Task<QVariant> shown = Router::instance().bottomSheet(RoutePage{QUrl(widgets + "OrderGuidanceDialog.qml"), {}});
        ASSERT_TRUE(Router::instance().isBottomSheetOpen());
        ASSERT_TRUE(page().load(widgets + "OrderGuidanceDialog.qml", {{"ctrl", QVariant::fromValue<QObject*>(guidance)}}, sheet));
        page().settle();
        Router::instance().closeBottomSheet();
        ASSERT_TRUE(page().waitFor([] { return !Router::instance().isBottomSheetOpen(); }));
        // An invalid QVariant means that no result was given. The caller can tell this from a
        // completed guide and binds nothing.
        EXPECT_FALSE(await(std::move(shown)).isValid());
    }
    // A fixed-term product has one rate: no weekly table.
    ASSERT_TRUE(page().load(widgets + "ProfitRulesSheet.qml", {{"productName", ""}, {"isFixedTerm", true}}, sheet));
    page().settle();
    // The title is the name followed by " Earnings Rules". With an empty name the leading blank
    // remains, and the expected text contains it.
    EXPECT_EQ(page().text("aiProfitRulesTitle"), " Earnings Rules") << "a product without a name";
    EXPECT_EQ(page().text("aiProfitRulesText"), lt("ai_text_flexible_profit_rules"));
    EXPECT_FALSE(page().item("aiProfitRulesWeekly")->isVisible());
}

TEST_P(AiHomePagesTest, BannersTurnEveryFourSecondsUnlessHeldOrCoveredAndAPageFromTheCardSheetSays220)
{
    sandbox.server().addRoute("GET", "/v1/app/public/banner/listNew", [](const SandboxRequest&) {
        QJsonArray list;
        for (int id : {801, 802, 803})
            list.append(QJsonObject{{"id", id}, {"templateCode", "app_aibotlist_banner"}, {"title", "VeVoz"}, {"pic", ""}, {"url", ""}});
        return SandboxReply::ok(list);
    });
    // The virtual clock is set up before the controller is made, so that the banner timer runs on
    // it from the start. The seconds below then pass without real waiting.
    ScopedVirtualClock clock;
    auto* home = new AiHomePageController();
    // The arguments are read before the controller goes into Get, in the same order as in
    // openOrderPage. This flag is what the end of the test relies on, where removing the
    // controller sends message 220.
    home->readArguments(QVariantMap{{"fromVisa", true}});
    Get::put(home);
    ASSERT_TRUE(page().waitFor([home] { return home->bannerCount() == 3; }, 8000));
    // One millisecond short of 4 s nothing may turn, and the next one must turn the page. The pair
    // fixes the interval from both sides.
    clock.advance(3999);
    EXPECT_EQ(home->bannerIndex(), 0);
    clock.advance(1);
    EXPECT_EQ(home->bannerIndex(), 1);
    home->setBannerHeld(true);
    clock.advance(12000);
    EXPECT_EQ(home->bannerIndex(), 1) << "held";
    home->setBannerHeld(false);
    // Letting go starts a whole interval: after 4000 ms the index moves by exactly one, from 1 to
    // 2. The next turn goes from 2, the last of three, back to 0.
    clock.advance(4000);
    EXPECT_EQ(home->bannerIndex(), 2);
    clock.advance(4000);
    EXPECT_EQ(home->bannerIndex(), 0) << "endless";

    // Covered by another page: the clock stops, so nothing turns or logs off screen; back on top it
    // counts a whole 4 s again.
    home->setPageOnScreen(false);
    // 20 s would be five turns, and from index 0 of three that ends at 2. Index 0 afterwards
    // therefore shows that the timer really stood still.
    clock.advance(20000);
    EXPECT_EQ(home->bannerIndex(), 0) << "covered";
    home->setPageOnScreen(true);
    clock.advance(3999);
    EXPECT_EQ(home->bannerIndex(), 0);
    clock.advance(1);
    EXPECT_EQ(home->bannerIndex(), 1);

    int closed = 0;
    const Subscription sub = EventBus::eventBus().on<MessageEvent>([&](const MessageEvent& e) { closed += e.msg_type == 220; });
    // Removing the controller from Get is what leaving the page comes down to here, as no page was
    // loaded in this test. The subscription above has to exist by then, or the message would pass
    // unheard.
    Get::remove<AiHomePageController>();
    EXPECT_TRUE(page().waitFor([&] { return closed == 1; }, 3000));
}

TEST_P(AiHomePagesTest, AFirstFixedOrderLeadsToTheActivityVoucherInsteadOfTheSuccessDialog)
{
    signIn(demo_session::kFresh);
    // Account, inviter and deposit are arranged through the repository and the sandbox, not
    // through the pages. They are the three things AFreshSignUpSubscribesFromSpot shows to be
    // asked for first, so the submit below can go straight out.
    ASSERT_TRUE(await(AiRepository::openAiAccount()));
    ASSERT_TRUE(await(AiRepository::changeUserParentFather("RAVU2026")));
    addDeposit(990002);
    AiCreateOrderPageController* order = openOrderPage("2");
    ASSERT_TRUE(page().waitFor([order] { return order->hasDeposited() && !order->needBindInviter(); }, 5000));
    payInUsdt(order);
    // 200 is above the fixed product's minimum of 100 and within the 500 deposited, so neither
    // limit stops the order.
    order->setAmountText("200");
    order->amountChange();
    page().settle();
    page().screenshot(shotName("ai_order_fixed_amount"));
    order->submit();
    ASSERT_TRUE(topIs(RouteKind::Dialog, "AlertBasic.qml"));
    auto* alert = qobject_cast<AlertBasicController*>(topProperties().value("alert").value<QObject*>());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "Custodianship Successful");
    EXPECT_TRUE(alert->content().contains("30USDT VeVoz trial vouchers")) << alert->content().toStdString();
    // The whole stack is searched and not just its top, since a success dialog lying under the
    // voucher alert would be wrong too.
    for (const RouteInfo& r : Router::instance().stack())
        EXPECT_FALSE(r.page.component.toString().endsWith("SubmitSuccessDialog.qml"));
}

TEST_P(AiHomePagesTest, SignalPagesShortAndRepeated)
{
    signInDemoWithInviter();
    // Page n holds 20 trades; the second repeats the first page's last close time; the third is short.
    sandbox.server().addRoute("GET", AiRepository::signalsPagePath, [](const SandboxRequest& r) {
        const int pageNo = r.query.queryItemValue("pageNo").toInt();
        const int size = pageNo == 3 ? 7 : r.query.queryItemValue("pageSize").toInt();
        QJsonArray items;
        for (int i = 0; i < size; ++i) {
            // Times fall by a minute per trade. Page 1 covers minutes 0 to 19, page 2 is moved by
            // one and covers 19 to 38, so its first trade repeats page 1's last, and page 3 covers
            // 40 to 46.
            const qint64 t = 1'800'000'000'000LL - (qint64(pageNo - 1) * 20 + i - (pageNo == 2 ? 1 : 0)) * 60'000LL;
            items.append(QJsonObject{{"closeTime", t}, {"positionSide", i % 2 ? "LONG" : "long"}});
        }
        return SandboxReply::ok(QJsonObject{{"items", items}});
    });
    AiCreateOrderPageController* order = openOrderPage("2");
    EXPECT_EQ(order->tradeSignals().size(), 20);
    // Even items are sent as "long" and odd ones as "LONG". The first marker must therefore not be
    // a buy and the second must, which shows that the side is compared with its case.
    EXPECT_FALSE(order->signalOrderMarkers().first().second) << "only \"LONG\" buys";
    EXPECT_TRUE(order->signalOrderMarkers().at(1).second);
    order->setTabIndex(1);
    // 990 of 1000 would be near enough on the signals tab. On tab 1 the same scroll must load
    // nothing, so it is the tab and not the distance that holds it back.
    order->onMainScrollNearBottom(990, 1000);
    EXPECT_FALSE(order->isLoadingSignals()) << "nothing loads under the guidelines";
    order->setTabIndex(0);
    order->onMainScrollNearBottom(700, 1000);
    EXPECT_FALSE(order->isLoadingSignals()) << "not near the end yet";
    order->onMainScrollNearBottom(850, 1000);
    // The page number is that of the next page to ask for, so 3 means that the second has been
    // taken in. The 20 and 20 trades received make 39, because the shared close time is kept once.
    ASSERT_TRUE(page().waitFor([order] { return !order->isLoadingSignals() && order->signalPageNo() == 3; }, 5000));
    EXPECT_EQ(order->tradeSignals().size(), 39) << "one close time kept once";
    order->onMainScrollNearBottom(1000, 1000);
    // The third page brings 7 trades, fewer than a full page, and that ends the paging: 39 + 7 =
    // 46.
    ASSERT_TRUE(page().waitFor([order] { return !order->isLoadingSignals() && !order->hasMoreSignals(); }, 5000));
    EXPECT_EQ(order->tradeSignals().size(), 46) << "a short page ends the paging";

    // A refresh starts over from the first page.
    AppErrorZone::run(order->refreshTradeSignals());
    ASSERT_TRUE(page().waitFor([order] { return !order->isLoadingSignals() && order->tradeSignals().size() == 20; }, 5000));
    EXPECT_TRUE(order->hasMoreSignals());
}

// Parameterized tests do not run until they are instantiated. This gives each test above its
// theme, which the colour checks read through GetParam.
INSTANTIATE_PAGE_THEMES(AiHomePagesTest);

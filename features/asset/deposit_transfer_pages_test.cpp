// Deposit and transfer against the sandbox, the screens in both themes: the address page (its QR
// code reads back as the address shown, a memo network shows its memo), the network sheet, the
// currency list with its history and search, the transfer page moving funds once however often
// Confirm is tapped, the coin picker, and a deposit credited by the sandbox in the spot tab.
#include "common/constant/router_name.h"
#include "common/service/currency_service.h"
#include "common/theme/app_fonts.h"
#include "common/theme/app_theme_data.h"
#include "common/utils/qr_decoder.h"
#include "common/utils/qr_scan_module.h"
#include "common/utils/storage/key_value_storage.h"
#include "common/network/submit_failure.h"
#include "common/repository/token_repository.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/dialog/app_dialogs.h"
#include "features/account/account_fixture_test.h"
#include "features/ai/ai_feature.h"
#include "features/asset/apis/deposit_repository.h"
#include "features/asset/controller/asset_controller.h"
#include "features/asset/controller/deposit_controller.h"
#include "features/asset/controller/select_deposit_currency_controller.h"
#include "features/asset/controller/transfer_controller.h"
#include "features/asset/models/deposit/token_relation_network_ext.h"
#include "features/asset/repository/asset_repository.h"
#include "features/asset/transfer_page_test.h"
#include "features/finance/finance_feature.h"
#include "features/home/controller/home_controller.h"
#include "features/ravu_card/ravu_card_feature.h"
#include "features/visa/visa_transfer_accounts.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "features/share/controller/screenshot_controller.h"
#include "features/user_guide/user_intro.h"
#include "l10n/lt_text.h"
#include "platform/router/router.h"
#include "sandbox/src/asset/sandbox_asset.h"
#include "sandbox/src/deposit/sandbox_deposit.h"
#include "sandbox/src/spot_trading/sandbox_spot_trading.h"
#include "tests/support/sandbox_app_fixture.h"
#include "features/asset/snack_bar_said_test.h"

#include <QPointer>
#include <QJSEngine>
#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

using asset_test::said;

namespace {

// The comma expression makes the install call an initialiser, so the QR module is installed during
// static initialisation, ahead of the test bodies that load pages.
const bool g_qrModule = (QrScanModule::install(QStringLiteral(RAVU_QRSCAN_MODULE)), true);

using account_test::AccountSandboxTest;

// Base for the tests that drive controllers directly: a signed-in demo user, the account owners
// installed and a filled token list, but no window.
class DepositTransferTest : public AccountSandboxTest
{
protected:
    // The order matters: the sandbox comes first, then the locale and the sign-in, then the
    // features, and the token list last. The wait is part of the setup, because the refresh
    // finishes asynchronously and a test started earlier could meet an empty list. If it times
    // out, GoogleTest skips the test body.
    void SetUp() override
    {
        AccountSandboxTest::SetUp();
        locale = std::make_unique<ScopedLocale>();
        signInDemo();
        // The other accounts' owners answer for them, as after start-up.
        installAiFeature();
        installFinanceFeature();
        installRavuCardFeature();
        visa_transfer::install();
        currency = Get::put(new CurrencyService(), {}, true);
        currency->refreshTokenList();
        ASSERT_TRUE(waitFor([&] { return !currency->tokenList().isEmpty(); }));
    }
    // Undoes SetUp from the top down: routes go first, then the registered controllers and
    // services, then the locale, and the sandbox under them last.
    void TearDown() override
    {
        Router::instance().reset();
        Get::reset();
        locale.reset();
        AccountSandboxTest::TearDown();
    }
    // Held by pointer so that TearDown can end the locale at a chosen point, after the registry is
    // reset and before the base is torn down, instead of when the fixture object is destroyed.
    std::unique_ptr<ScopedLocale> locale;
    CurrencyService* currency = nullptr;
};

// Adds a real navigator window in the theme given by the test parameter, so each test body below
// runs once per theme.
class DepositTransferPageTest : public DepositTransferTest, public ::testing::WithParamInterface<PageTheme>
{
protected:
    // The navigator opens only after the base has signed in and loaded the tokens, so the first
    // page a test opens finds both in place.
    void SetUp() override
    {
        DepositTransferTest::SetUp();
        page = sandbox_app::openAppNavigator(GetParam());
        ASSERT_TRUE(page);
    }
    // The window has to go before the base clears the registry, since its pages work with
    // controllers registered there. The base resets the router again, for the tests that have no
    // window.
    void TearDown() override
    {
        Router::instance().reset();
        page.reset();
        DepositTransferTest::TearDown();
    }
    // The theme name is part of the file name, so the run in one theme doesn't overwrite the
    // picture of the other. For example, "deposit_type" gets "_", the theme name and ".png".
    QString shot(const QString& name) const { return name + "_" + pageThemeName(GetParam()) + ".png"; }
    // The existence check comes first, so an item not created yet gives false instead of a null
    // dereference. That makes it usable inside waitFor. In Qt Quick, isVisible also turns false
    // when a parent is hidden.
    bool shows(const QString& name) { return page->exists(name) && page->item(name)->isVisible(); }
    void open(const QString& route, const QVariant& arguments = {}, const RouteParameters& parameters = {})
    {
        Router::instance().toNamed(route, arguments, parameters);
    }
    /// A click at the item whatever its state, as a finger would land on a disabled button.
    void clickAt(const QString& name)
    {
        // The item must exist. Its centre is mapped to scene coordinates and the press goes to the
        // window, so Qt Quick decides what receives it: a disabled item or one covered by a sheet
        // is treated as it would be for a user.
        QQuickItem* item = page->item(name);
        const QPointF p = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(page->window(), Qt::LeftButton, {}, p.toPoint());
    }
    qint64 userId() { return user().getUserId(); }
    std::unique_ptr<PageHarness> page;
};

} // namespace

// Checks plain records and static helpers only, so it runs without the sandbox fixture.
TEST(DepositRecords, NetworkNamesKeysAndTypes)
{
    const auto net = [](const char* json) { return TokenRelationNetwork::fromJson(QJsonDocument::fromJson(json).object()); };
    EXPECT_EQ(net(R"({"chain":"TRX","protocol":"TRC20"})").networkName(), "TRX(TRC20)");
    EXPECT_EQ(net(R"({"chain":"BTC","protocol":""})").networkName(), "BTC");
    EXPECT_EQ(net(R"({"chain":"BTC"})").networkName(), "BTC");
    // A value of the wrong JSON type counts as absent: the string "1" isn't converted to a number.
    // The second check shows that depositStatus 1 alone doesn't make a network usable when
    // relationDepositStatus is 0.
    const TokenRelationNetwork text = net(R"({"isNeedMemo":"1","depositStatus":1,"relationDepositStatus":0})");
    EXPECT_FALSE(text.isNeedMemo.has_value());
    EXPECT_FALSE(token_network::isDepositUsable(text));
    const QJsonObject json = toQJsonValue(net(R"({"id":3,"chain":"TRX"})").toJson()).toObject();
    // Two fields went in and 21 keys come out: fields without a value are written as null, not
    // left out.
    EXPECT_EQ(json.size(), 21);
    EXPECT_TRUE(json.value("contract").isNull());
    // The fetched address travels on the record but neither in its JSON nor in its equality.
    TokenRelationNetwork withAddress = net(R"({"id":3,"chain":"TRX"})");
    withAddress.address = QString("r1");
    withAddress.memo = QString("77");
    EXPECT_EQ(toQJsonValue(withAddress.toJson()).toObject(), json);
    EXPECT_EQ(withAddress, net(R"({"id":3,"chain":"TRX"})"));
    // The writers keep the records' key order.
    EXPECT_EQ(dumpCompact(net(R"({"withdrawNeedMemo":1,"chain":"TRX","id":3})").toJson()),
              QByteArray(R"({"id":3,"currencyId":null,"currency":null,"chainId":null,"chain":"TRX","protocol":null,)"
                         R"("weight":null,"isNeedMemo":null,"confirmations":null,"depositMinAmount":null,)"
                         R"("withdrawMinAmount":null,"withdrawPrecision":null,"depositStatus":null,"withdrawStatus":null,)"
                         R"("relationDepositStatus":null,"relationWithdrawStatus":null,"contract":null,)"
                         R"("supportDepositSpeed":null,"tradeLink":null,"blockLink":null,"withdrawNeedMemo":1})"));
    EXPECT_EQ(dumpCompact(DepositAddress{QString("r1"), QString("77")}.toJson()), QByteArray(R"({"address":"r1","memo":"77"})"));

    // An object literal passed from QML can reach C++ as a QJSValue instead of a QVariantMap, so
    // that shape is built here too. The engine is declared first because its values may not
    // outlive it.
    QJSEngine engine;
    QJSValue fromPage = engine.newObject();
    fromPage.setProperty("currencyId", 11);
    // A bare number, a map and a script object all give 11. The text "11" isn't parsed, and it
    // gives no id, just like an empty argument.
    for (const auto& [arg, want] : std::vector<std::pair<QVariant, std::optional<qint64>>>{
             {QVariant(11), 11}, {QVariantMap{{"currencyId", 11}}, 11}, {QVariant::fromValue(fromPage), 11},
             {QVariant("11"), std::nullopt}, {QVariant(), std::nullopt}})
        EXPECT_EQ(DepositPageParams::currencyIdOf(arg), want) << arg.toString().toStdString();

    // With isNeedMemo set to 1, an address with an empty memo is unusable, since a deposit sent
    // without the memo couldn't be assigned. An empty address is unusable even where no memo is
    // needed.
    TokenRelationNetwork memo = net(R"({"isNeedMemo":1})");
    EXPECT_FALSE(DepositController::addressUsable(DepositAddress{QString("r1"), QString()}, memo));
    EXPECT_TRUE(DepositController::addressUsable(DepositAddress{QString("r1"), QString("77")}, memo));
    EXPECT_FALSE(DepositController::addressUsable(DepositAddress{QString(""), std::nullopt}, net("{}")));
    // The tail is five asterisks and at most the last five characters: "0x1234567" keeps "34567",
    // while "abc" is shorter than five and stays whole.
    EXPECT_EQ(DepositController::contractTail("abc"), "*****abc");
    EXPECT_EQ(DepositController::contractTail("0x1234567"), "*****34567");
}

// Walks one controller through a single usable network, a missing memo, several networks and an
// overtaken load. The steps build on each other: the address kept from currency 6 is compared
// again at the end.
TEST_F(DepositTransferTest, NetworkChoiceFollowsTheCurrencyAndDropsStaleLoads)
{
    DepositController& deposit = DepositController::ensure();
    ASSERT_TRUE(waitFor([&] { return deposit.toAccount() == AccountType::spot; }));

    // One usable network with a memo: chosen at once with its own address and memo.
    await(deposit.setCurrencyId(6));
    // The list is optional: no value means it hasn't loaded, which differs from a loaded list that
    // is empty.
    ASSERT_TRUE(waitFor([&] { return deposit.networkList().has_value(); }));
    ASSERT_TRUE(deposit.selectedNetwork().has_value());
    EXPECT_FALSE(deposit.selectedNetwork()->memo.value_or("").isEmpty());
    const QString address = deposit.selectedNetwork()->address.value_or("");
    EXPECT_TRUE(address.startsWith("r"));
    // The title is expected in upper case for the coin, and as a bare joining of its parts, so any
    // spacing has to come from the translated texts themselves.
    const QString coin = deposit.selectedToken()->displayName.value_or("").toUpper();
    ASSERT_FALSE(coin.isEmpty());
    EXPECT_EQ(deposit.networkMap().value("posterTitle").toString(), lt("action_let") + coin + lt("deposit_to") + "Morventa")
        << "the poster title adds no blanks of its own";

    // A memo network whose memo has not come: nothing chosen, as for an empty address.
    await(deposit.setCurrencyId(12));
    ASSERT_TRUE(waitFor([&] { return deposit.networkList().has_value(); }));
    EXPECT_FALSE(deposit.selectedNetwork().has_value());

    // Usable networks first, in the server's order; the closed one after them.
    await(deposit.setCurrencyId(3));
    ASSERT_TRUE(waitFor([&] { return deposit.networkList().has_value(); }));
    QStringList names;
    for (const TokenRelationNetwork& n : *deposit.networkList())
        names << n.networkName();
    EXPECT_EQ(names, (QStringList{"TRX(TRC20)", "ETH(ERC20)", "BSC(BEP20)"}));
    // Two of the three networks are usable, so the controller leaves the choice open. It chooses
    // by itself only in the single-network case above.
    EXPECT_FALSE(deposit.selectedNetwork().has_value());

    // A switch while the list of the first coin is still on its way: only the second one shows.
    SandboxHttpFault slow;
    // The delay makes the list of currency 1 arrive after that of currency 6, which is the order
    // that could overwrite the newer choice.
    slow.delayMs = 400;
    sandbox().injectHttpFault("/v1/spot/balance/public/currency/1", slow);
    // Taken before the request goes out, so the wait for one more answer below refers to exactly
    // this delayed load.
    const int staleBefore = sandbox().answered("/v1/spot/balance/public/currency/1");
    deposit.selectCurrencyId(1);
    // Waits until token 1 is really selected before switching. Without this the second call could
    // overtake the first, and no stale load would be under way.
    ASSERT_TRUE(waitFor([&] { return deposit.selectedToken() && deposit.selectedToken()->id == 1; }));
    deposit.selectCurrencyId(6);
    ASSERT_TRUE(waitFor([&] { return deposit.selectedNetwork().has_value(); }));
    // The stale list has been answered; a request sent after that comes back after it too.
    ASSERT_TRUE(waitFor([&] { return sandbox().answered("/v1/spot/balance/public/currency/1") == staleBefore + 1; }));
    // The extra round trip matters: "answered" is counted on the sandbox side, and without it the
    // checks below could pass just because the late list hadn't reached the app yet.
    EXPECT_EQ(await(TokenRepository::getTokenRelationNetworkList(6)).size(), 1);
    EXPECT_EQ(deposit.selectedToken()->id, 6);
    EXPECT_EQ(deposit.selectedNetwork()->address.value_or(""), address) << "the address is stable per user and network";
    EXPECT_EQ(deposit.networkList()->size(), 1);
}

// The deposit screens share one controller until the deposit page closes; the next one starts afresh.
TEST_F(DepositTransferTest, TheDepositPagesCloseEndsTheSharedControllersRegistration)
{
    // A QPointer becomes null when its object is destroyed, so the end of the controller can be
    // observed without touching a dangling pointer.
    QPointer<DepositController> first = &DepositController::ensure();
    first->pageStarted(QVariant());
    EXPECT_EQ(&DepositController::ensure(), first.data());
    first->pageClosed();
    // Waited for instead of checked at once, since the deletion may come in a later turn of the
    // event loop.
    ASSERT_TRUE(waitFor([&] { return first.isNull(); }));
    EXPECT_FALSE(Get::isRegistered<DepositController>());
}

// The address of a network chosen first lands after the next choice: the later choice stands.
TEST_F(DepositTransferTest, AnAddressOfANetworkChosenBeforeTheLastIsDropped)
{
    DepositController& deposit = DepositController::ensure();
    await(deposit.setCurrencyId(3));
    ASSERT_TRUE(waitFor([&] { return deposit.networkList().has_value(); }));
    ASSERT_EQ(deposit.networkList()->size(), 3);
    ASSERT_FALSE(deposit.selectedNetwork().has_value());
    RavuSelectDepositNetParams params;
    params.currencyId = 3;
    const QString address = DepositRepository::addressPath;
    // The count before the call lets the wait below recognise the first request. Only when it has
    // reached the sandbox is it certain that the single held answer belongs to network 0 and not
    // to network 1.
    const qsizetype asked = sandbox().requests(address).size();
    sandbox().injectHttpFault(address, SandboxHttpFault::held(1));
    // Not awaited here: a QCoro task starts running at once and suspends at the network call, so
    // the second choice can be made while this one hangs.
    QCoro::Task<bool> first = deposit.tryGetNetworkAddress(0, true, params);
    ASSERT_TRUE(waitFor([&] { return sandbox().requests(address).size() == asked + 1; }));
    EXPECT_TRUE(await(deposit.tryGetNetworkAddress(1, true, params)));
    ASSERT_TRUE(deposit.selectedNetwork().has_value());
    const std::string chosen = deposit.selectedNetwork()->networkName().toStdString();
    EXPECT_EQ(chosen, "ETH(ERC20)");
    EXPECT_EQ(sandbox().releaseHeld(address), 1);
    // The overtaken call must report false, so its caller doesn't act on an address that was
    // dropped. A task can only be moved, hence std::move.
    EXPECT_FALSE(await(std::move(first)));
    EXPECT_EQ(deposit.selectedNetwork()->networkName().toStdString(), chosen);
    // Comparing the name alone would miss a mix-up in which network 1 stays selected but carries
    // the late address of network 0.
    EXPECT_EQ(deposit.selectedNetwork()->address, deposit.networkList()->at(1).address) << "the address of the network shown";
}

TEST_F(DepositTransferTest, TheCurrencyListOpenedFromTheCardFlowPosts220OnceWhenItCloses)
{
    QList<int> codes;
    // The subscription is declared after the list it fills, so it is destroyed first and its
    // handler can't write into a dead list.
    const Subscription sub = eventBus().on<MessageEvent>([&](const MessageEvent& e) { codes << e.msg_type; });
    // The run without the card comes first and must add nothing. Over both runs and four close
    // calls, exactly one code is expected.
    for (const bool fromCard : {false, true}) {
        SelectDepositCurrencyController list;
        list.attach({}, QVariantMap{{"fromVisa", fromCard}});
        list.close();
        list.close(); // a second close posts nothing more
    }
    EXPECT_TRUE(waitFor([&] { return !codes.isEmpty(); }));
    // The wait ends at the first code. Handling the pending events afterwards gives a surplus
    // event the chance to arrive and fail the comparison.
    QCoreApplication::processEvents();
    EXPECT_EQ(codes, QList<int>{220});
}

TEST_F(DepositTransferTest, CurrencyListSearchHistoryAndLetters)
{
    // Emptied first, so the four hot coins checked below come from this run's load and not from a
    // list stored earlier.
    KeyValueStorage::instance().putStringList(SelectDepositCurrencyController::hotKey, {});
    SelectDepositCurrencyController list;
    await(list.initUiList());
    await(list._initHotCoin());
    ASSERT_FALSE(list.uiList().isEmpty());
    EXPECT_EQ(list.uiList().first().itemType, DepositCurrencyUiItemType::hot);
    EXPECT_EQ(list.hotCoinList(), (QStringList{"BTC", "ETH", "SOL", "DOGE"}));
    EXPECT_EQ(KeyValueStorage::instance().getStringList(SelectDepositCurrencyController::hotKey), list.hotCoinList());

    // The search ignores case. TON and TRX begin with the letter and come first; the names that
    // merely contain it follow, from BTC to USDT.
    list.setSearchText("t");
    QStringList found;
    for (const DepositCurrencyUiModel& m : list.filterList())
        found << m.token.displayName.value_or("");
    EXPECT_EQ(found, (QStringList{"TON", "TRX", "BTC", "ETH", "LTC", "MVT", "USDT"})) << found.join(',').toStdString();

    // After F6 the history reads F6, E5, D4, C3, B2, A1. Adding A1 again moves it to the front
    // instead of listing it twice, so six entries remain.
    for (const char* name : {"A1", "B2", "C3", "D4", "E5", "F6", "A1"})
        list.addHistory(QString::fromLatin1(name));
    EXPECT_EQ(list.searchHistory(), (QStringList{"A1", "F6", "E5", "D4", "C3", "B2"}));
    // The storage key begins with the user id, so users on one device keep separate histories.
    const QString key = QString::number(user().getUserId()) + SelectDepositCurrencyController::historyKeySuffix;
    EXPECT_EQ(KeyValueStorage::instance().getStringList(key), list.searchHistory());
    list.clearHistory();
    EXPECT_TRUE(KeyValueStorage::instance().getStringList(key).isEmpty());

    // A null name leaves displayName unset, which is how a token without a name looks to the code
    // under test.
    const auto named = [](const char* name) {
        TokenModel t;
        if (name)
            t.displayName = QString::fromLatin1(name);
        return t;
    };
    // The letter index uses the first character in upper case: "eth" goes under E. A digit, a sign
    // or a missing name goes under "#".
    EXPECT_EQ(DepositCurrencyUiModel::tagOf(named("1inch")), "#");
    EXPECT_EQ(DepositCurrencyUiModel::tagOf(named("eth")), "E");
    EXPECT_EQ(DepositCurrencyUiModel::tagOf(named("~x")), "#");
    EXPECT_EQ(DepositCurrencyUiModel::tagOf(named(nullptr)), "#");
}

TEST_P(DepositTransferPageTest, DepositPageShowsAMemoNetworkAndItsQrCodeReadsBackTheAddress)
{
    open("/deposit", QVariant(6));
    ASSERT_TRUE(page->waitFor([&] { return shows("depositAddressBlock") && !page->text("depositAddress").isEmpty(); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    const QString address = page->text("depositAddress");
    EXPECT_TRUE(shows("depositMemoBlock"));
    EXPECT_EQ(page->text("depositTitleName"), "XRP");
    // XRP is the chain's own coin and has no contract, so that row must be hidden.
    EXPECT_FALSE(shows("depositContract"));
    page->screenshot(shot("deposit_page_memo"));

    QQuickItem* qr = page->item("depositQr");
    // Ten pixels are added on each side, because a QR decoder needs a quiet margin around the
    // code. toAlignedRect rounds outwards, so fractional coordinates don't cut off an edge.
    const QRectF r = qr->mapRectToScene(QRectF(0, 0, qr->width(), qr->height())).adjusted(-10, -10, 10, 10);
    const QImage code = page->grab().copy(r.toAlignedRect());
    // Decoded from the rendered picture, so this covers drawing and contrast in both themes as
    // well as the encoded text. Exactly one code has to be found.
    EXPECT_EQ(QrDecoder::decode(code), QStringList{address});

    page->tap("depositSave");
    ASSERT_TRUE(page->waitFor([&] { return !SnackBarState::instance().calls().isEmpty(); }, 5000));
    EXPECT_EQ(SnackBarState::instance().calls().last().text, "Save Success");
    // Saving must set the time until which screenshots are ignored to a moment ahead of the app's
    // own clock, not the system's.
    EXPECT_GT(ScreenshotController::screenshotIgnoreUntil, clock().now());
}

TEST_P(DepositTransferPageTest, TwoUsableNetworksOpenTheSheetAndAChoiceShowsTheAddress)
{
    // Set before the page opens, because the page takes its target account from what the sandbox
    // answers during loading.
    SandboxDeposit::of(sandbox()).depositAccount = "FUTURES";
    open("/deposit", QVariantMap{{"currencyId", 3}});
    // Waiting for the third row makes sure that the whole list is there, including the closed
    // network checked next.
    ASSERT_TRUE(page->waitFor([&] { return shows("selectDepositNetworkSheet") && page->exists("networkRow2"); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_TRUE(shows("networkUnavailable2"));
    EXPECT_FALSE(shows("networkUnavailable0"));
    page->screenshot(shot("deposit_network_sheet"));
    page->tap("networkRow0");
    // Both conditions are needed: the sheet has to be gone and the address loaded before the page
    // beneath is read.
    ASSERT_TRUE(page->waitFor([&] { return !Router::instance().isBottomSheetOpen() && shows("depositAddressBlock"); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_EQ(page->text("depositNetworkName"), "TRX(TRC20)");
    EXPECT_TRUE(page->text("depositContractMasked").endsWith("j6t"));
    EXPECT_EQ(page->text("depositAccountRowValue"), "Futures") << "the configuration's account, not always spot";
    page->screenshot(shot("deposit_page_trc20"));

    page->tap("depositContractMasked");
    ASSERT_TRUE(page->waitFor([&] { return shows("depositContractFull"); }));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("deposit_contract_sheet"));
}

TEST_P(DepositTransferPageTest, TheSelectionPageAndTheCurrencyList)
{
    open("/deposit/selectCurrency");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("depositCurrencyItem3"); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("deposit_currency_list"));
    // The shared search box: letters and digits only, a search key.
    page->typeText("searchBoxFieldInput", "u$s");
    // The "$" is dropped on entry, while the letters on either side of it stay in order.
    EXPECT_EQ(page->text("searchBoxFieldInput"), "us");
    EXPECT_EQ(page->item("searchBoxField")->property("enterKeyType").toInt(), int(Qt::EnterKeySearch));
    // The filter waits for a pause in typing, measured on the app's clock. Without moving that
    // clock, the search wouldn't start and the wait below would time out.
    advance(SelectDepositCurrencyController::searchDebounceMs);
    ASSERT_TRUE(page->waitFor([&] { return !shows("depositLetterBar"); }));
    ASSERT_TRUE(page->waitForRest());
    // Group headers span the list edge to edge, the letter bar shown or not.
    int headers = 0;
    // Rows are numbered without gaps, so the first missing number ends the loop. Only rows that
    // open a group show a header, and the others are skipped.
    for (int i = 0; page->exists(QString("depositCurrencyItem%1").arg(i)); ++i) {
        if (!shows(QString("depositCurrencyHeader%1").arg(i)))
            continue;
        ++headers;
        EXPECT_EQ(page->item(QString("depositCurrencyHeader%1").arg(i))->width(), page->window()->width()) << i;
    }
    // Guards the loop above, which would pass without checking a single width if no header were
    // visible.
    EXPECT_GT(headers, 0);
    page->screenshot(shot("deposit_currency_search"));

    open("/ravu/select/net", QVariantMap{{"currencyId", 2}, {"type", "back"}});
    ASSERT_TRUE(page->waitFor([&] { return page->exists("netPageRow1"); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("deposit_network_page"));
    // A closed network: its name at half strength, the tag in the closed red, the rest as usual.
    for (int i = 0; page->exists(QString("netPageName%1").arg(i)); ++i) {
        QQuickItem* tag = page->item(QString("netPageUnavailable%1").arg(i));
        // The tag may be absent or merely hidden; both mean that the network is open and its name
        // is drawn at full strength.
        const bool closed = tag && tag->isVisible();
        EXPECT_DOUBLE_EQ(page->item(QString("netPageName%1").arg(i))->opacity(), closed ? 0.5 : 1.0) << i;
        if (closed) {
            EXPECT_EQ(tag->property("color").value<QColor>(), QColor("#FC495C")) << i;
        }
    }

    open("/deposit/type");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("depositTypeCard1"); }));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("deposit_type"));
    page->tap("appToolbarIcon_1");
    ASSERT_TRUE(page->waitFor([] { return Router::instance().currentRoute() == "/asset/fundRecord"; }))
        << "the records button of the bar opens the records";
}

// The deposit coin list opens with its search field taking the keys; the withdrawal one waits for a tap.
TEST_P(DepositTransferPageTest, TheDepositCoinListsSearchFieldTakesTheKeysOnArrival)
{
    // Both lists go through the same steps, and only the expected focus differs. The search box is
    // looked up by its own name on each page.
    const struct { const char* route; const char* box; bool focused; } cases[] = {
        {"/deposit/selectCurrency", "depositCurrencySearch", true},
        {"/withdraw/selectCurrency", "withdrawCurrencySearch", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.route);
        open(QString::fromLatin1(c.route));
        ASSERT_TRUE(page->waitFor([&] { return page->exists(QString::fromLatin1(c.box)); }, 5000));
        // Looked up afresh on each call, so the wait doesn't hold on to an item that has been
        // replaced. If the box has no inner input, the box itself is tested.
        const auto input = [&]() -> QQuickItem* {
            QQuickItem* box = page->item(QString::fromLatin1(c.box));
            auto* inner = box->findChild<QQuickItem*>(QStringLiteral("searchBoxFieldInput"));
            return inner ? inner : box;
        };
        if (c.focused) {
            // Focus may arrive some time after the page, so it is waited for. Its absence can't be
            // awaited, so the other case lets the page come to rest first and then checks once.
            EXPECT_TRUE(page->waitFor([&] { return input()->hasActiveFocus(); }, 3000));
        } else {
            ASSERT_TRUE(page->waitForRest());
            EXPECT_FALSE(input()->hasActiveFocus());
        }
    }
}

// Two clicks follow each other with no wait, so the second lands while the first transfer is still
// under way. One transfer gives a difference of 10 and one new bill; two would give 20 and two.
TEST_P(DepositTransferPageTest, SpotToFuturesMovesTheBalanceOnceAlthoughConfirmIsTappedTwice)
{
    // A reference, so the bill count read at the end is the current one. The wallet and the number
    // of bills are copied before the page opens.
    SandboxAsset::Book& book = SandboxAsset::of(sandbox()).book(userId());
    const Decimal futuresBefore = SandboxAsset::of(sandbox()).futures(userId()).wallet;
    const int billsBefore = int(book.bills.size());
    open("/deposit/type"); // a page under it, for the transfer to close back to
    open("/transfer", {}, RouteParameters{{"toAccount", "FUTURES"}, {"coin", "USDT"}});
    ASSERT_TRUE(page->waitFor([&] {
        // The pattern wants a space, a non-zero digit, further digits or commas, and a dot. "
        // 10,000.000000" matches but " 0.000000" doesn't, so the wait lasts until a real balance
        // is shown.
        return page->exists("transferAvailable") && page->text("transferAvailable").contains(QRegularExpression(" [1-9][0-9,]*\\."));
    }, 5000));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_EQ(page->text("transferFromName"), "Spot");
    EXPECT_EQ(page->text("transferToName"), "Futures");
    page->typeText("transferAmountField", "10");
    ASSERT_TRUE(page->waitFor([&] { return page->item("transferConfirm")->isEnabled(); }));
    page->screenshot(shot("transfer_page"));

    // clickAt is used for both clicks, because the button may already be disabled when the second
    // one comes and the click must still be delivered.
    clickAt("transferConfirm");
    clickAt("transferConfirm");
    // The wait after the transfer runs on the app's clock; the requests on real time.
    ASSERT_TRUE(transferPageCloses(*page, [this](qint64 ms) { advance(ms); }));
    EXPECT_EQ(SandboxAsset::of(sandbox()).futures(userId()).wallet - futuresBefore, Decimal(10));
    EXPECT_EQ(int(book.bills.size()), billsBefore + 1);
}

// "All" while the amount field has the focus: the field shows the whole available amount in plain form,
// and the form's amount is the field's text, not a cut of it.
TEST_P(DepositTransferPageTest, AllWrittenIntoTheFocusedAmountIsShownWholeAndTaken)
{
    open("/deposit/type");
    open("/transfer", {}, RouteParameters{{"toAccount", "FUTURES"}, {"coin", "USDT"}});
    ASSERT_TRUE(page->waitFor([&] { return page->text("transferAvailable").contains(QRegularExpression(" [1-9][0-9,]*\\.")); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    auto* ctl = Get::find<TransferController>();
    page->typeText("transferAmountField", "3");
    // The precondition of this test: a field that has the focus may treat a value written from
    // outside differently from one that is idle.
    ASSERT_TRUE(page->item("transferAmountField")->hasActiveFocus());
    clickAt("transferAll");
    const QString all = ctl->allAmountText();
    ASSERT_FALSE(all.isEmpty());
    // The page groups thousands in its balances, but the form's amount must stay a plain number
    // that can be parsed.
    EXPECT_FALSE(all.contains(',')) << all.toStdString();
    EXPECT_EQ(page->text("transferAmountField"), all);
    EXPECT_EQ(ctl->amount(), all);
    // The next key goes on from there, as typed.
    page->typeText("transferAmountField", "\b");
    // "\b" is the backspace key: it removes the last character, and the form's amount must follow
    // the shortened text.
    EXPECT_EQ(ctl->amount(), page->text("transferAmountField"));
}

// A futures bonus that a transfer out clears: the tip under the amount, then a confirmation that holds the
// same warning box, Confirm above Cancel; Cancel sends nothing.
TEST_P(DepositTransferPageTest, ATransferOutOfABonusFuturesAccountAsksFirstAndCancelSendsNothing)
{
    SandboxAsset::Book& book = SandboxAsset::of(sandbox()).book(userId());
    // The bonus brings up the warning, and the 100 moved into futures give the account something
    // to transfer out. The bills are counted after both, so this setup can't be mistaken for a
    // transfer.
    book.futuresBonus = Decimal(5);
    SandboxAsset::of(sandbox()).moveFutures(userId(), Decimal(100));
    const int billsBefore = int(book.bills.size());
    open("/deposit/type");
    open("/transfer", {}, RouteParameters{{"toAccount", "SPOT"}});
    ASSERT_TRUE(page->waitFor([&] { return page->shown("transferGiftLossTip"); }, 5000));
    EXPECT_TRUE(page->shown("transferBonusTipIcon"));
    page->typeText("transferAmountField", "1");
    ASSERT_TRUE(page->waitFor([&] { return page->item("transferConfirm")->isEnabled(); }));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("transfer_bonus_tip"));
    clickAt("transferConfirm");
    ASSERT_TRUE(page->waitFor([&] { return page->shown("okDialogContentWidget"); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    QQuickItem* dialog = page->item("okDialog");
    // The tip on the page and the one in the dialog share an object name, so finding one isn't
    // enough. The ancestor check picks out the one inside the dialog, and its text is compared as
    // well.
    const QList<QObject*> texts = page->findAll("transferBonusTipText");
    const bool inDialog = std::any_of(texts.begin(), texts.end(), [&](QObject* t) {
        auto* item = qobject_cast<QQuickItem*>(t);
        return item && dialog->isAncestorOf(item) && item->property("text").toString() == lt("futures_bonus_text_21");
    });
    EXPECT_TRUE(inDialog) << "the dialog holds the warning box";
    QQuickItem* ok = page->item("okDialogOk");
    QQuickItem* cancel = page->item("okDialogCancel");
    // Scene coordinates grow downwards, so the smaller y is the upper button. Both are mapped to
    // the scene because their parents may differ.
    EXPECT_LT(ok->mapToScene({0, 0}).y(), cancel->mapToScene({0, 0}).y()) << "Confirm stands above Cancel";
    EXPECT_EQ(ok->width(), cancel->width());
    page->screenshot(shot("transfer_clear_bonus"));
    clickAt("okDialogCancel");
    ASSERT_TRUE(page->waitFor([&] { return !page->shown("okDialog"); }, 5000));
    EXPECT_EQ(int(book.bills.size()), billsBefore);
    EXPECT_TRUE(page->shown("transferConfirm")) << "the page stays";
}

// Opened as the Overview opens it (Futures → Spot), swapped to Spot → Futures: the swap sits over
// both account rows, and its tap alone swaps, with no account sheet over the form.
TEST_P(DepositTransferPageTest, TheSwapFromTheOverviewsDirectionLeavesConfirmUsable)
{
    open("/deposit/type");
    open("/transfer", {}, RouteParameters{{"toAccount", "SPOT"}});
    // The coin name is awaited too, so the swap happens on a form that has finished loading and
    // not on one still being filled.
    ASSERT_TRUE(page->waitFor([&] { return page->text("transferFromName") == "Futures" && !page->text("transferCoinName").isEmpty(); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    page->tap("transferSwap");
    ASSERT_TRUE(page->waitFor([&] { return page->text("transferFromName") == "Spot"; }));
    EXPECT_EQ(page->text("transferToName"), "Futures");
    // The available amount now has to be that of the spot account, so it is waited for again
    // before an amount is typed.
    ASSERT_TRUE(page->waitFor([&] { return page->text("transferAvailable").contains(QRegularExpression(" [1-9][0-9,]*\\.")); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_FALSE(page->shown("transferAccountSheet")) << "the row under the swap took the tap too";
    page->typeText("transferAmountField", "10");
    EXPECT_TRUE(page->waitFor([&] { return page->item("transferConfirm")->isEnabled(); }));
}

// Covers the case where the app can't know whether its transfer was booked. Sending the same key
// again makes the retry harmless; a fresh key would let the sandbox take it for a second transfer.
TEST_P(DepositTransferPageTest, ATransferWhoseAnswerWasLostIsRetriedUnderItsFirstKeyAndMovesTheFundsOnce)
{
    SandboxAsset::Book& book = SandboxAsset::of(sandbox()).book(userId());
    const Decimal futuresBefore = SandboxAsset::of(sandbox()).futures(userId()).wallet;
    const int billsBefore = int(book.bills.size());
    // Reads the sandbox's record anew on each call, so it can serve both as a condition in waits
    // and for looking into the request bodies.
    const auto sent = [&] { return sandbox().requests(QStringLiteral("/v1/spot/fund/balance/transfer")); };
    open("/deposit/type");
    open("/transfer", {}, RouteParameters{{"toAccount", "FUTURES"}, {"coin", "USDT"}});
    ASSERT_TRUE(page->waitFor([&] {
        return page->exists("transferAvailable") && page->text("transferAvailable").contains(QRegularExpression(" [1-9][0-9,]*\\."));
    }, 5000));
    page->typeText("transferAmountField", "10");
    ASSERT_TRUE(page->waitFor([&] { return page->item("transferConfirm")->isEnabled(); }));

    // Booked, but the answer never comes: the user is told the outcome is unknown and stays on the form.
    sandbox().injectHttpFault(QStringLiteral("/v1/spot/fund/balance/transfer"), SandboxHttpFault::lostAfterHandling(1));
    clickAt("transferConfirm");
    // A request on its way isn't enough: submitting must also have ended, or the message and the
    // route would be checked before the app has handled the lost answer.
    ASSERT_TRUE(page->waitFor([&] { return sent().size() == 1 && !Get::find<TransferController>()->submitting(); }, 5000));
    EXPECT_EQ(Router::instance().currentRoute(), "/transfer");
    EXPECT_TRUE(said(submit_failure::outcomeUnknownText()));
    // The 10 have already moved although the app was told nothing, so a retry that was booked
    // again would raise the difference to 20.
    EXPECT_EQ(SandboxAsset::of(sandbox()).futures(userId()).wallet - futuresBefore, Decimal(10));

    // The same form tapped again goes under the same key, and the sandbox books it once.
    ASSERT_TRUE(page->waitFor([&] { return page->item("transferConfirm")->isEnabled(); }));
    clickAt("transferConfirm");
    ASSERT_TRUE(page->waitFor([&] { return sent().size() == 2; }, 5000));
    const auto bizId = [&](int i) { return QJsonDocument::fromJson(sent().at(i).body).object().value("bizId").toString(); };
    // Checked first, because two empty keys would also be equal and the comparison below would
    // prove nothing.
    EXPECT_FALSE(bizId(0).isEmpty());
    EXPECT_EQ(bizId(1), bizId(0));
    ASSERT_TRUE(transferPageCloses(*page, [this](qint64 ms) { advance(ms); })) << "the repeat is answered as the first booking was";
    EXPECT_EQ(SandboxAsset::of(sandbox()).futures(userId()).wallet - futuresBefore, Decimal(10)) << "moved once";
    EXPECT_EQ(int(book.bills.size()), billsBefore + 1);
}

TEST_P(DepositTransferPageTest, AccountSheetAndCoinPicker)
{
    open("/transfer", {}, RouteParameters{{"fromAccount", "SPOT"}, {"toAccount", "INVEST"}, {"coin", "BTC"}});
    ASSERT_TRUE(page->waitFor([&] { return page->text("transferCoinName") == "BTC"; }, 5000));
    page->tap("transferToRow");
    // The available amounts show "--" until they are loaded, so the wait covers the figures as
    // well as the rows.
    ASSERT_TRUE(page->waitFor([&] { return page->exists("transferAccountRow0") && !page->text("transferAccountAvailable0").contains("--"); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("transfer_account_sheet"));
    // The sheet lies over the form and would take the next tap, so it is closed before the coin
    // box is used.
    Router::instance().closeBottomSheet();

    page->tap("transferCoinBox");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("transferCurrencyRow0"); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    QHash<QString, QString> balances;
    // Collected by name, so the checks don't depend on the order of the rows. They also show the
    // decimals of each coin: six for USDT, eight for SOL.
    for (int i = 0; page->exists(QString("transferCurrencyName%1").arg(i)); ++i)
        balances[page->text(QString("transferCurrencyName%1").arg(i))] = page->text(QString("transferCurrencyBalance%1").arg(i));
    EXPECT_EQ(balances.value("USDT"), "10,000.000000") << "each coin with its own balance";
    EXPECT_EQ(balances.value("SOL"), "120.50000000");
    page->screenshot(shot("transfer_coin_picker"));
}

// An amount belongs to the coin it was typed for: 1.5 BTC left in place would become a transfer of
// 1.5 USDT.
TEST_P(DepositTransferPageTest, AnotherCoinPickedEmptiesTheAmountTypedForTheLastOne)
{
    open("/transfer", {}, RouteParameters{{"fromAccount", "SPOT"}, {"toAccount", "INVEST"}, {"coin", "BTC"}});
    ASSERT_TRUE(page->waitFor([&] { return page->text("transferCoinName") == "BTC"; }, 5000));
    auto* ctl = Get::find<TransferController>();
    // BTC takes eight decimals, USDT six: the switch reformats the field too.
    page->typeText("transferAmountField", "1.5");
    // Makes sure that the amount had reached the form, since otherwise the empty amount at the end
    // would prove nothing.
    ASSERT_EQ(ctl->amount(), "1.5");
    page->tap("transferCoinBox");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("transferCurrencyRow0"); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    // The position of USDT isn't assumed: the loop stops at the first match or at the first
    // missing row, and -1 then fails the assertion before a row is tapped.
    int usdt = -1;
    for (int i = 0; usdt < 0 && page->exists(QString("transferCurrencyName%1").arg(i)); ++i)
        if (page->text(QString("transferCurrencyName%1").arg(i)) == "USDT")
            usdt = i;
    ASSERT_GE(usdt, 0);
    page->tap(QString("transferCurrencyRow%1").arg(usdt));
    ASSERT_TRUE(page->waitFor([&] { return page->text("transferCoinName") == "USDT"; }, 5000));
    // Picking a coin closes the sheet, and the field is read only after the page stack has
    // settled, so a late rewrite of the amount would be noticed.
    ASSERT_TRUE(page->waitForStackIdle());
    EXPECT_EQ(page->text("transferAmountField"), "") << "the BTC figure never stands as USDT";
    EXPECT_EQ(ctl->amount(), "");
    EXPECT_FALSE(page->item("transferConfirm")->isEnabled());
}

TEST_P(DepositTransferPageTest, ADepositCreditedByTheSandboxShowsInTheSpotTab)
{
    UserIntro::saveStatus("account");
    Get::put(new HomeController(), {}, true);
    AssetController* asset = Get::put(new AssetController());
    // A coin the market prices: the tab lists only holdings worth something.
    ApiClient::PostOptions o;
    o.isShowLoading = false;
    o.data = QJsonValue(QJsonObject{{"currency", "sol"}, {"amount", "42.5"}});
    // Awaited before the tab is chosen and the page loaded, so the credit is already booked when
    // the holdings are asked for. The coin is sent as "sol" and listed as "SOL".
    ASSERT_TRUE(await(ApiClient::instance().post(QStringLiteral("/sandbox/deposit/credit"), std::move(o))).has_value());
    asset->goToSpotAssetTab();
    ASSERT_TRUE(page->load(QUrl("qrc:/App/features/asset/pages/AssetPage.qml")));
    // Goes through 16 row numbers and passes over those without a row instead of stopping there.
    // The empty result means "not shown yet", which the wait below relies on.
    const auto quantityOf = [&](const QString& coin) {
        for (int i = 0; i < 16; ++i)
            if (page->exists(QString("spotRowName%1").arg(i)) && page->text(QString("spotRowName%1").arg(i)) == coin)
                return page->text(QString("spotRowQuantity%1").arg(i));
        return QString();
    };
    ASSERT_TRUE(page->waitFor([&] { return !quantityOf("SOL").isEmpty(); }, 5000));
    EXPECT_EQ(quantityOf("SOL"), "163.00000000") << "the demo's 120.5 and the 42.5 credited";
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("deposit_credited_spot_tab"));
}

// Supplies the themes as parameters; without it GoogleTest would have no instances of the TEST_P
// bodies above to run.
INSTANTIATE_PAGE_THEMES(DepositTransferPageTest);

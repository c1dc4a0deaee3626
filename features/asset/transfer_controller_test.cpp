// Transfers between the user's own accounts: the account keys and the request body, the defaults
// each caller's parameters give, late balance replies, the submit rules, the card's exact USDT
// and fee, one transfer per confirmed tap however often Confirm is tapped, one transfer moved when
// it is repeated (however its amount is typed) after a 500 or a run that ended before its answer,
// and the stored key's end.
#include "common/network/network_fixture_test.h"
#include "common/network/submit_failure.h"
#include "common/network/submit_guard.h"
#include "common/service/currency_service.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/asset/apis/transfer_data_source.h"
#include "features/asset/controller/select_transfer_currency_controller.h"
#include "features/asset/controller/transfer_controller.h"
#include "features/visa/visa_transfer_accounts.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "sandbox/src/asset/sandbox_asset.h"
#include "tests/support/demo_session.h"
#include "tests/support/scoped_instance.h"
#include "tests/support/snack_texts.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <memory>
#include <optional>

namespace {

VisaAccountCardData card(const char* id, const char* type, const char* status = "ACTIVE")
{
    VisaAccountCardData c;
    c.cardId = QString::fromLatin1(id);
    c.cardType = QString::fromLatin1(type);
    c.status = QString::fromLatin1(status);
    c.maskCardNumber = QStringLiteral("5312 **** **** 48") + QString::fromLatin1(id).right(2);
    return c;
}

FuturesContractGiftInfo grant(double available)
{
    FuturesContractGiftInfo g;
    g.currentAvailableGrant = available;
    return g;
}

VisaAccountBalanceData balances(const char* json)
{
    return VisaAccountBalanceData::fromJson(QJsonDocument::fromJson(json).object());
}

/// Answers from fields the test sets; spot replies can be held back per coin (virtual time).
class FakeSource : public TransferDataSource
{
public:
    QCoro::Task<std::optional<SpotAsset>> getSpotAsset(QString currency, bool) override
    {
        ++spotCalls;
        const qint64 hold = holdSpotMs.value(currency.toUpper(), 0);
        const QString value = spot.value(currency.toUpper());
        if (hold)
            co_await Clock::instance().delay(hold);
        SpotAsset a;
        a.currency = currency;
        a.availableAmount = value;
        co_return a;
    }
    QCoro::Task<std::optional<QList<FutureAsset>>> getFutureAssets(bool) override { co_return std::as_const(futures); }
    QCoro::Task<std::optional<FuturesContractGiftInfo>> getFutureGiftInfo() override { co_return std::as_const(gift); }
    QCoro::Task<std::optional<bool>> isOpenFutureAccount() override { co_return std::as_const(futureOpen); }
    QCoro::Task<std::optional<QList<TransferBalance>>> getAiBalances() override { co_return std::nullopt; }
    QCoro::Task<std::optional<QList<TransferBalance>>> getFinanceBalances() override { co_return std::nullopt; }
    // The card records go through the card feature's own reading, as the real provider's do.
    QCoro::Task<std::optional<QList<TransferCard>>> getCards() override
    {
        co_return cards ? std::optional(visa_transfer::cards(*cards)) : std::nullopt;
    }
    QCoro::Task<std::optional<QList<TransferCard>>> getKYCCheck() override
    {
        co_return check ? std::optional(visa_transfer::cards(check->visaCards)) : std::nullopt;
    }
    QCoro::Task<std::optional<Decimal>> physicalCardFeeRate() override { co_return config ? config->transferInFeeRate : std::nullopt; }
    QCoro::Task<std::optional<QList<TransferBalance>>> getVirtualCardBalances() override { co_return balancesOf(virtualBalances); }
    QCoro::Task<std::optional<QList<TransferBalance>>> getPhysicalCardBalances() override { co_return balancesOf(physicalBalances); }
    static std::optional<QList<TransferBalance>> balancesOf(const std::optional<VisaAccountBalanceData>& data)
    {
        return data ? std::optional(visa_transfer::balances(*data)) : std::nullopt;
    }
    QCoro::Task<RepoResult<>> transfer(TransferRequest request) override
    {
        sent.append(request);
        if (accept) {
            // The server moves the money; the refresh after the wait reads the new balance.
            const QString code = request.currency.toUpper();
            spot[code] = (Decimal::fromString(spot.value(code)) - Decimal::fromString(request.amount)).toPlainString(true);
        }
        if (!accept)
            co_return RepoError::refusedWith(std::nullopt, true); // said by the client
        co_return RepoResult<>::done();
    }

    QHash<QString, QString> spot{{"USDT", "100"}, {"BTC", "0.5"}};
    QHash<QString, qint64> holdSpotMs;
    std::optional<QList<FutureAsset>> futures;
    std::optional<FuturesContractGiftInfo> gift;
    std::optional<bool> futureOpen = true;
    std::optional<QList<VisaAccountCardData>> cards;
    std::optional<VisaKycCheckEntity> check;
    std::optional<VisaAccountConfigData> config;
    std::optional<VisaAccountBalanceData> virtualBalances, physicalBalances;
    QList<TransferRequest> sent;
    bool accept = true;
    int spotCalls = 0;
};

class TransferControllerTest : public NetworkTest
{
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        useSource.emplace(source);
        currency = Get::put(new CurrencyService(), {}, true);
        currency->refreshTokenList();
        ASSERT_TRUE(waitFor([&] { return !currency->tokenList().isEmpty(); }));
    }
    void TearDown() override
    {
        delete controller;
        Get::reset();
        useSource.reset();
        NetworkTest::TearDown();
    }
    TransferController* open(const QVariantMap& parameters, const QVariant& arguments = {})
    {
        controller = new TransferController();
        controller->confirmClearBonus = [this]() -> QCoro::Task<bool> {
            ++bonusQuestions;
            co_return answerBonus;
        };
        controller->attach(parameters, arguments);
        EXPECT_TRUE(waitFor([&] { return controller->currency().has_value(); }));
        return controller;
    }
    std::optional<TokenModel> token(const QString& name) const
    {
        for (const TokenModel& t : currency->tokenList())
            if (t.displayName == name)
                return t;
        return std::nullopt;
    }

    FakeSource source;
    std::optional<ScopedInstance<TransferDataSource>> useSource;
    CurrencyService* currency = nullptr;
    TransferController* controller = nullptr;
    int bonusQuestions = 0;
    bool answerBonus = true;
};

} // namespace

TEST(AccountType, KeysNamesAndTheTransferBody)
{
    const std::vector<std::pair<std::optional<QString>, AccountType>> keys{
        {QStringLiteral("SPOT"), AccountType::spot},       {QStringLiteral("FUTURES"), AccountType::future},
        {QStringLiteral("INVEST"), AccountType::ai},       {QStringLiteral("FINANCE"), AccountType::finance},
        {QStringLiteral("VISA"), AccountType::visa},       {QStringLiteral("FUTURES_U"), AccountType::spot},
        {QStringLiteral("futures"), AccountType::spot},    {QString(), AccountType::spot},
        {std::nullopt, AccountType::spot}};
    for (const auto& [key, want] : keys)
        EXPECT_EQ(account_type::fromString(key), want) << key.value_or("<none>").toStdString();
    EXPECT_EQ(account_type::bizKey(AccountType::future), "FUTURES_U");
    EXPECT_EQ(account_type::key(AccountType::future), "FUTURES");
    EXPECT_EQ(account_type::toString(AccountType::ai), "AccountType.ai");
    EXPECT_EQ(TransferController::accountList(),
              (QList<AccountType>{AccountType::spot, AccountType::future, AccountType::ai, AccountType::visa}))
        << "earn is never a default";

    TransferRequest r{"1700000000000", "SPOT", "VISA", "USDT", "10", QStringLiteral("VC-1")};
    EXPECT_EQ(r.toJsonBytes(), R"({"bizId":"1700000000000","from":"SPOT","to":"VISA","currency":"USDT","amount":"10","ext":"VC-1"})");
    QStringList bodyKeys;
    const OrderedJson body = r.toJson();
    for (auto it = body.begin(); it != body.end(); ++it)
        bodyKeys << QString::fromStdString(it.key());
    EXPECT_EQ(bodyKeys, (QStringList{"bizId", "from", "to", "currency", "amount", "ext"})) << "the map keeps the body's order";
    r.ext.reset();
    EXPECT_FALSE(r.toJsonBytes().contains("ext"));
}

TEST_F(TransferControllerTest, DefaultsFollowTheCallersParameters)
{
    source.check = VisaKycCheckEntity{};
    struct Case
    {
        QVariantMap parameters;
        AccountType from, to;
        const char* coin;
    };
    const std::vector<Case> cases{
        {{}, AccountType::future, AccountType::spot, "USDT"},
        {{{"toAccount", "FUTURES"}, {"coin", "USDT"}}, AccountType::spot, AccountType::future, "USDT"},
        {{{"toAccount", "FUTURES"}, {"coin", "BTC"}}, AccountType::spot, AccountType::future, "BTC"},
        {{{"toAccount", "SPOT"}, {"coin", "BTC"}}, AccountType::future, AccountType::spot, "USDT"},
        {{{"fromAccount", ""}, {"toAccount", "INVEST"}, {"coin", "eth"}}, AccountType::spot, AccountType::ai, "ETH"},
        // No usable card: the target falls back to the first other account.
        {{{"fromAccount", "SPOT"}, {"toAccount", "VISA"}}, AccountType::spot, AccountType::future, "USDT"},
    };
    for (const Case& c : cases) {
        open(c.parameters);
        EXPECT_EQ(controller->fromAccount(), c.from) << QJsonDocument(QJsonObject::fromVariantMap(c.parameters)).toJson().toStdString();
        EXPECT_EQ(controller->toAccount(), c.to);
        EXPECT_EQ(controller->currency()->displayName, QString::fromLatin1(c.coin));
        delete controller;
        controller = nullptr;
    }
    // Route parameters naming one account twice must not be submittable.
    open({{"fromAccount", "SPOT"}, {"toAccount", "SPOT"}});
    controller->setAmount("1");
    EXPECT_FALSE(controller->canSubmit());
}

TEST_F(TransferControllerTest, ALateBalanceForAnEarlierCoinIsDropped)
{
    source.spot["ETH"] = "3";
    open({{"fromAccount", "SPOT"}, {"toAccount", "INVEST"}, {"coin", "ETH"}});
    EXPECT_EQ(controller->availableAmountText(), "3.00000000");
    source.holdSpotMs = {{"BTC", 2000}, {"ETH", 100}};
    controller->setCurrency(token("BTC"));
    controller->setCurrency(token("ETH"));
    advance(200);
    EXPECT_EQ(controller->availableAmountText(), "3.00000000");
    advance(2000); // the BTC reply lands now, for a coin no longer shown
    EXPECT_EQ(controller->availableAmountText(), "3.00000000");
}

TEST_F(TransferControllerTest, SubmitRules)
{
    open({{"fromAccount", "SPOT"}, {"toAccount", "FUTURES"}, {"coin", "USDT"}});
    struct Case
    {
        const char* amount;
        bool can, over;
    };
    for (const Case& c : std::vector<Case>{{"", false, false}, {".", false, false}, {"0", false, false},
                                           {"12.", true, false}, {"100", true, false}, {"100.01", false, true}}) {
        controller->setAmount(QString::fromLatin1(c.amount));
        EXPECT_EQ(controller->canSubmit(), c.can) << c.amount;
        EXPECT_EQ(controller->isAmountOver(), c.over) << c.amount;
    }
    controller->setAmount("10");
    TokenModel suspended = *controller->currency();
    suspended.transferEnabled = 0;
    controller->setCurrency(suspended);
    EXPECT_FALSE(controller->canSubmit());
    EXPECT_TRUE(controller->currencySuspended());
}

TEST_F(TransferControllerTest, FuturesClosedBlocksOnlyAFuturesTargetAndBonusFlagsFollowTheSource)
{
    source.futureOpen = false;
    FutureAsset f = FutureAsset::fromJson(QJsonObject{{"coin", "USDT"}, {"amount", "50"}, {"bonus", "5"},
                                                      {"isolatedMargin", "1"}, {"crossedMargin", "0"},
                                                      {"openOrderMarginFrozen", "0"}});
    source.futures = QList<FutureAsset>{f};
    source.gift = grant(3);
    open({{"toAccount", "FUTURES"}, {"coin", "USDT"}});
    controller->setAmount("1");
    EXPECT_FALSE(controller->canSubmit());
    EXPECT_TRUE(controller->showFutureNotOpenTip());

    controller->swapFromToAccount(); // futures to spot
    EXPECT_TRUE(controller->showGiftLossTip());
    EXPECT_EQ(controller->giftGrantText(), "3.0");
    EXPECT_TRUE(controller->disabledByBonus());
    EXPECT_FALSE(controller->canSubmit());
}

TEST_F(TransferControllerTest, CardUsdtIsAmountLessFrozenExactlyAndThePhysicalCardPaysAFee)
{
    // 325.4 - 0.1 in binary floating point is 325.29999999999995.
    const auto reply = balances(R"({"accountBalances":[{"currency":"BTC","cardId":"c2","amount":9,"frozen":0},
        {"currency":"USDT","cardId":"c1","amount":10,"frozen":1},{"currency":"usdt","cardId":"c2","amount":325.4,"frozen":0.1}]})");
    const auto entries = FakeSource::balancesOf(reply);
    EXPECT_EQ(TransferController::_usdtAvailableDecimalForVisaCard(entries, visa_transfer::card(card("c2", "VIRTUAL"))).toPlainString(true),
              "325.3");
    EXPECT_EQ(TransferController::_usdtAvailableDecimalForVisaCard(entries, TransferCard{}).toPlainString(true), "9");
    EXPECT_TRUE(TransferController::_usdtAvailableDecimalForVisaCard(std::nullopt, std::nullopt).isZero());

    source.check = VisaKycCheckEntity{};
    source.check->visaCards = {card("c1", "VIRTUAL"), card("c2", "PHYSICAL"), card("c3", "VIRTUAL", "CLOSED")};
    source.physicalBalances = reply;
    VisaAccountConfigData config;
    config.transferInFeeRate = Decimal::fromString("0.01");
    source.config = config;
    open({{"fromAccount", "SPOT"}, {"toAccount", "VISA"}, {"selectedCardId", "c2"}});
    EXPECT_EQ(controller->cards().size(), 2);
    EXPECT_EQ(controller->selectedCard()->cardId, "c2");
    controller->setAmount("100");
    EXPECT_EQ(controller->fee().toPlainString(true), "1");
    EXPECT_EQ(controller->estimatedAmount().toPlainString(true), "99");
    EXPECT_EQ(controller->feeText(), "1.00");

    controller->swapFromToAccount(); // the card is now the source
    EXPECT_TRUE(waitFor([&] { return controller->availableAmountText() == "325.300000"; }));
    EXPECT_TRUE(controller->fee().isZero());
    controller->setAmount("5");
    QSignalSpy done(controller, &TransferController::transferSucceeded);
    controller->confirm();
    advance(TransferController::refreshDelayMs);
    ASSERT_TRUE(waitFor([&] { return done.count() == 1; }));
    ASSERT_EQ(source.sent.size(), 1);
    EXPECT_EQ(source.sent[0].from, "VISA");
    EXPECT_EQ(source.sent[0].ext, "c2");
}

TEST_F(TransferControllerTest, TwoTapsOnConfirmSendOneTransfer)
{
    open({{"fromAccount", "SPOT"}, {"toAccount", "FUTURES"}, {"coin", "USDT"}});
    controller->setAmount("12.");
    ASSERT_TRUE(controller->canSubmit());
    QSignalSpy done(controller, &TransferController::transferSucceeded);
    controller->confirm();
    EXPECT_FALSE(controller->canSubmit()); // held from the tap
    controller->confirm();
    advance(TransferController::refreshDelayMs - 1);
    EXPECT_TRUE(controller->submitting());
    advance(1);
    EXPECT_TRUE(waitFor([&] { return done.count() == 1; }));
    ASSERT_EQ(source.sent.size(), 1);
    EXPECT_EQ(source.sent[0].amount, "12");
    EXPECT_EQ(source.sent[0].to, "FUTURES_U");
    // The tap's clock with a random foot (another app tapping in the same millisecond sends another
    // key), exact as a JSON number.
    const qint64 tapped = clock().nowMs() - TransferController::refreshDelayMs;
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]+$")).match(source.sent[0].bizId).hasMatch());
    EXPECT_LT(std::llabs(source.sent[0].bizId.toLongLong() - tapped), qint64(1) << SubmitGuard::kClockKeyRandomBits)
        << source.sent[0].bizId.toStdString();
    EXPECT_LE(source.sent[0].bizId.toLongLong(), (qint64(1) << 53) - 1);
    EXPECT_EQ(controller->availableAmountText(), "88.000000");
    EXPECT_EQ(controller->amount(), "");
    EXPECT_FALSE(controller->submitting());
}

TEST_F(TransferControllerTest, OnlyUsdtMovesWithTheFuturesOrTheCardAccount)
{
    open({{"fromAccount", "SPOT"}, {"toAccount", "FUTURES"}, {"coin", "USDT"}});
    const QString futures = QStringLiteral("Only USDT can be transferred to Futures Account.");
    const QString card = QStringLiteral("Visa card only supports USDT transfers");
    struct Case
    {
        AccountType from, to;
        const char* coin;
        std::optional<QString> futureRefusal, cardRefusal;
    };
    const Case cases[] = {
        {AccountType::spot, AccountType::future, "BTC", futures, std::nullopt},
        {AccountType::spot, AccountType::future, "USDT", std::nullopt, std::nullopt},
        {AccountType::spot, AccountType::visa, "BTC", std::nullopt, card},
        {AccountType::visa, AccountType::spot, "BTC", std::nullopt, card},
        {AccountType::spot, AccountType::visa, "USDT", std::nullopt, std::nullopt},
        {AccountType::spot, AccountType::finance, "BTC", std::nullopt, std::nullopt},
    };
    SnackBarState::instance().resetForTest();
    for (const Case& c : cases) {
        controller->setToAccount(c.to);
        controller->setFromAccount(c.from);
        controller->setCurrency(token(QString::fromLatin1(c.coin)));
        const std::string name = account_type::bizKey(c.from).toStdString() + ">" + account_type::bizKey(c.to).toStdString()
                                 + " " + c.coin;
        EXPECT_EQ(controller->usdtOnlyRefusal(AccountType::future), c.futureRefusal) << name;
        EXPECT_EQ(controller->usdtOnlyRefusal(AccountType::visa), c.cardRefusal) << name;
    }
    EXPECT_TRUE(SnackBarState::instance().calls().isEmpty()) << "asking the rule shows nothing";
}

TEST_F(TransferControllerTest, RefusalsSendNothing)
{
    // A coin other than USDT with futures on one side: the Confirm tap shows the rule's warning.
    open({{"toAccount", "FUTURES"}, {"coin", "BTC"}});
    controller->setAmount("0.1");
    ASSERT_TRUE(controller->canSubmit());
    SnackBarState::instance().resetForTest();
    await(controller->onConfirm());
    ASSERT_EQ(SnackBarState::instance().calls().size(), 1);
    EXPECT_EQ(SnackBarState::instance().calls().first().kind, SnackBarKind::warn);
    EXPECT_EQ(SnackBarState::instance().calls().first().text, QStringLiteral("Only USDT can be transferred to Futures Account."));
    EXPECT_TRUE(source.sent.isEmpty());
    EXPECT_FALSE(controller->submitting());
    delete controller;
    controller = nullptr;

    // A bonus the user would lose, declined.
    source.futures = QList<FutureAsset>{FutureAsset::fromJson(QJsonObject{{"coin", "USDT"}, {"amount", "50"}})};
    source.gift = grant(5);
    answerBonus = false;
    open({{"fromAccount", "FUTURES"}, {"toAccount", "SPOT"}});
    controller->setAmount("1");
    await(controller->onConfirm());
    EXPECT_EQ(bonusQuestions, 1);
    EXPECT_TRUE(source.sent.isEmpty());

    // More than the refreshed balance.
    answerBonus = true;
    source.futures = QList<FutureAsset>{FutureAsset::fromJson(QJsonObject{{"coin", "USDT"}, {"amount", "0.5"}})};
    await(controller->onConfirm());
    EXPECT_TRUE(source.sent.isEmpty());
    EXPECT_TRUE(controller->isAmountOver());
}

TEST_F(TransferControllerTest, ClosingAPageOpenedFromTheCardFlowPostsTheCardEvent)
{
    QList<int> codes;
    Subscription sub = EventBus::eventBus().on<MessageEvent>([&](const MessageEvent& e) { codes << e.msg_type; });
    // The page's close and a removal from the locator both end the registration, which closes it.
    for (const bool byPage : {true, false}) {
        codes.clear();
        delete controller;
        open({}, QVariantMap{{"fromVisa", true}});
        EXPECT_EQ(Get::tryFind<TransferController>(), controller);
        if (byPage)
            controller->detach();
        else
            Get::remove<TransferController>({}, true);
        EXPECT_EQ(Get::tryFind<TransferController>(), nullptr);
        controller->detach(); // a second close posts nothing more
        EXPECT_TRUE(waitFor([&] { return !codes.isEmpty(); }));
        QCoreApplication::processEvents();
        EXPECT_EQ(codes, QList<int>{220}) << (byPage ? "page close" : "locator removal");
        EXPECT_TRUE(controller->cancelToken()->isCancelled());
    }
}

// The currency list of a transfer from spot closes before the balances answer: the late answer
// reads nothing of the gone list.
TEST_F(TransferControllerTest, ACurrencyListClosedWhileTheSpotBalancesAreAskedIsLeftAlone)
{
    signIn();
    const QString balances = QStringLiteral("/v1/spot/balance/balances");
    sandbox().injectHttpFault(balances, SandboxHttpFault::held(1));
    auto list = std::make_unique<SelectTransferCurrencyController>();
    list->start(AccountType::spot, AccountType::finance);
    ASSERT_TRUE(waitFor([&] { return sandbox().requests(balances).size() == 1; }));
    ASSERT_TRUE(Loading::isShowing());
    list.reset();
    EXPECT_EQ(sandbox().releaseHeld(balances), 1);
    // The balances' overlay goes once their answer is in.
    EXPECT_TRUE(waitFor([] { return !Loading::isShowing(); }));
}

namespace {

// The transfer page against the sandbox, signed in as the demo account; the back end's clock is the app's.
class TransferRestartTest : public NetworkTest
{
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        sandbox().setNow([] { return Clock::instance().nowMs(); });
        demo_session::registerSignInServices();
        ASSERT_TRUE(demo_session::signIn());
        Get::put(new CurrencyService(), {}, true)->refreshTokenList();
        ASSERT_TRUE(waitFor([&] { return !Get::find<CurrencyService>()->tokenList().isEmpty(); }));
    }
    void TearDown() override
    {
        drainRequests();
        Get::reset();
        NetworkTest::TearDown();
    }
    /// The page opened as a fresh run opens it, the amount typed from Spot to Futures in USDT.
    std::unique_ptr<TransferController> openPage(const QString& amount)
    {
        auto c = std::make_unique<TransferController>();
        c->attach({{"fromAccount", "SPOT"}, {"toAccount", "FUTURES"}, {"coin", "USDT"}}, {});
        EXPECT_TRUE(waitFor([&] { return c->currency().has_value(); }));
        c->setAmount(amount);
        EXPECT_TRUE(waitFor([&] { return c->canSubmit(); }));
        return c;
    }
    /// Confirm, and the submit over (its refresh wait run on the virtual clock).
    bool confirmed(TransferController& c)
    {
        c.confirm();
        return waitFor([&] {
            advance(TransferController::refreshDelayMs);
            return !c.submitting();
        });
    }
    qint64 userId() { return Get::find<UserService>()->getUserId(); }
    Decimal futures() { return SandboxAsset::of(sandbox()).futures(userId()).wallet; }
    /// The sandbox's bookings of a transfer under key.
    int bookings(const QString& key)
    {
        int n = 0;
        for (const SandboxAsset::Bill& b : SandboxAsset::of(sandbox()).book(userId()).bills)
            n += b.bizId == key;
        return n;
    }
    QList<SandboxRecord> sent() { return sandbox().requests(path); }
    QString bizId(int i) { return QJsonDocument::fromJson(sent().at(i).body).object().value("bizId").toString(); }

    const QString path = QStringLiteral("/v1/spot/fund/balance/transfer");
};

} // namespace

// A repeat of an unanswered transfer is the same transfer however its amount is typed: in the page
// that got a 500 after the booking, and in the next run's page while the first is still out (the app
// went mid-submit). It goes under the first key and the money moves once. Once answered, the key is
// spent: another run's transfer of the same form is a new one.
TEST_F(TransferRestartTest, ATransferRepeatedAfterA500OrARestartGoesUnderItsKeyAndMovesOnce)
{
    const struct
    {
        const char* first;
        const char* repeat;
    } pairs[] = {{"1", "1.0"}, {"1", "01"}, {"1", "1.00"}, {"0.5", ".5"}};
    for (const bool restart : {false, true}) {
        for (const auto& p : pairs) {
            SCOPED_TRACE(std::string(restart ? "restart, " : "500, ") + p.first + " then " + p.repeat);
            sandbox().clearReceived();
            const Decimal before = futures();
            auto page = openPage(p.first);
            sandbox().injectHttpFault(path, restart ? SandboxHttpFault::held(1) : SandboxHttpFault::failedAfterHandling(500, 1));
            page->confirm();
            ASSERT_TRUE(waitFor([&] { return sent().size() == 1; }));
            if (restart) {
                page.reset(); // the run ends with the request still out
                page = openPage(p.repeat);
            } else {
                ASSERT_TRUE(waitFor([&] { return !page->submitting(); }));
                EXPECT_TRUE(shownErrors().contains(submit_failure::outcomeUnknownText()));
                page->setAmount(p.repeat);
                ASSERT_TRUE(waitFor([&] { return page->canSubmit(); }));
            }
            QSignalSpy done(page.get(), &TransferController::transferSucceeded);
            ASSERT_TRUE(confirmed(*page));
            EXPECT_EQ(done.count(), 1) << "the repeat is answered as the first";
            ASSERT_EQ(sent().size(), 2);
            EXPECT_EQ(bizId(1), bizId(0));
            if (restart) {
                sandbox().releaseHeld(path);
                ASSERT_TRUE(waitFor([&] { return everyRequestAnswered(); }));
            }
            EXPECT_EQ(bookings(bizId(0)), 1);
            EXPECT_EQ(futures() - before, Decimal::fromString(QString::fromLatin1(p.first))) << "moved once";
        }
    }
    auto next = openPage("0.5");
    ASSERT_TRUE(confirmed(*next));
    ASSERT_EQ(sent().size(), 3);
    EXPECT_NE(bizId(2), bizId(0));
    EXPECT_EQ(bookings(bizId(2)), 1);
}

// A key an earlier run left ends once its outcome is known: found booked in the transfer records at the
// next start (said as its answer would have been), whichever way the clock moved meanwhile, or refused.
// The same form is then a new transfer under a new key, and it moves. A key the records do not hold
// serves the repeat until it is a day old; one whose records cannot be read is never dropped unread.
TEST_F(TransferRestartTest, AStoredKeyEndsWithItsOutcomeOrItsAge)
{
    const QString records = QStringLiteral("/v1/spot/balance/fund/transfer-record");
    const qint64 day = SubmitGuard::keyLifetimeMs;
    const qint64 hour = 60 * 60 * 1000;
    const struct
    {
        const char* what;
        SandboxHttpFault fault;
        qint64 clockMovesMs;
        bool recordsFail;
        QStringList saidAtStart;
        bool sameKey;
        int transfers; // booked in all
    } rows[] = {
        {"booked, its answer lost", SandboxHttpFault::lostAfterHandling(1), 0, false, {"Transfer Success"}, false, 2},
        {"booked, the clock 25 h on", SandboxHttpFault::lostAfterHandling(1), day + hour, false, {"Transfer Success"}, false, 2},
        {"booked, the clock 25 h back", SandboxHttpFault::lostAfterHandling(1), -(day + hour), false, {"Transfer Success"}, false, 2},
        {"booked, a day ago, the records unread", SandboxHttpFault::lostAfterHandling(1), day, true, {}, true, 1},
        {"garbled records", SandboxHttpFault::lostAfterHandling(1), 0, true, {}, true, 1},
        {"refused", SandboxHttpFault::refused(1006, QStringLiteral("Insufficient available balance"), 1), 0, false, {}, false, 1},
        {"not booked, a 500", SandboxHttpFault::withStatus(500, 1), 0, false, {}, true, 1},
        {"not booked, a day ago", SandboxHttpFault::withStatus(500, 1), day, false, {}, false, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        sandbox().clearReceived();
        sandbox().clearHttpFaults();
        const Decimal before = futures();
        auto page = openPage("10");
        sandbox().injectHttpFault(path, row.fault);
        ASSERT_TRUE(confirmed(*page));
        page.reset();
        clock().setNow(clock().now().addMSecs(row.clockMovesMs));
        if (row.recordsFail) {
            SandboxHttpFault garbled = SandboxHttpFault::failedAfterHandling(200);
            garbled.body = QByteArray("<html>busy</html>");
            sandbox().injectHttpFault(records, garbled);
        }
        SnackBarState::instance().resetForTest();
        auto next = openPage("10");
        EXPECT_EQ(snack_test::asked(SnackBarKind::success), row.saidAtStart);
        EXPECT_TRUE(shownErrors().isEmpty()) << "a records read at start says nothing of its own failure";
        ASSERT_TRUE(confirmed(*next));
        ASSERT_EQ(sent().size(), 2);
        EXPECT_EQ(bizId(1) == bizId(0), row.sameKey);
        EXPECT_EQ(bookings(bizId(1)), 1);
        EXPECT_EQ(futures() - before, Decimal(10 * row.transfers));
        sandbox().clearHttpFaults();
    }
}

// A transfer of unknown outcome keeps its key whatever is tried in between: another amount refused by
// the server, or a comma amount the page refuses itself ("1,0" would be checked as 10). The first
// amount again goes under the first key, in the same page and in the next run's, and moves once.
TEST_F(TransferRestartTest, AnUnansweredKeyOutlivesTheAttemptsInBetween)
{
    const QString records = QStringLiteral("/v1/spot/balance/fund/transfer-record");
    const struct
    {
        const char* what;
        const char* middle;
        std::optional<SandboxHttpFault> refusal; // none: the page refuses it itself
    } rows[] = {
        {"another amount refused", "2", SandboxHttpFault::refused(1001, QStringLiteral("Invalid transfer request"), 1)},
        {"a comma amount", "1,0", std::nullopt},
        {"another amount over the balance", "2", SandboxHttpFault::refused(1006, QStringLiteral("Insufficient available balance"), 1)},
    };
    for (const bool restart : {false, true}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(restart ? "restart, " : "one run, ") + row.what);
            sandbox().clearReceived();
            sandbox().clearHttpFaults();
            const Decimal before = futures();
            auto page = openPage("1");
            sandbox().injectHttpFault(path, SandboxHttpFault::failedAfterHandling(500, 1));
            ASSERT_TRUE(confirmed(*page));
            ASSERT_EQ(sent().size(), 1);

            page->setAmount(QString::fromLatin1(row.middle));
            if (row.refusal) {
                sandbox().injectHttpFault(path, *row.refusal);
                ASSERT_TRUE(waitFor([&] { return page->canSubmit(); }));
                ASSERT_TRUE(confirmed(*page));
            } else {
                SnackBarState::instance().resetForTest();
                ASSERT_TRUE(waitFor([&] { return page->canSubmit(); }));
                ASSERT_TRUE(confirmed(*page));
                EXPECT_EQ(snack_test::asked(SnackBarKind::warn), QStringList{"Please enter the correct value"})
                    << "a comma amount is refused with the form's message, never sent";
            }
            EXPECT_EQ(sent().size(), row.refusal ? 2 : 1);
            if (restart) {
                page.reset();
                // The records cannot tell at the next start: the key waits for the repeat.
                SandboxHttpFault garbled = SandboxHttpFault::failedAfterHandling(200);
                garbled.body = QByteArray("<html>busy</html>");
                sandbox().injectHttpFault(records, garbled);
                page = openPage("1");
            } else {
                page->setAmount("1");
                ASSERT_TRUE(waitFor([&] { return page->canSubmit(); }));
            }
            ASSERT_TRUE(confirmed(*page));
            EXPECT_EQ(bizId(int(sent().size()) - 1), bizId(0)) << "the repeat goes under the first key";
            EXPECT_EQ(bookings(bizId(0)), 1);
            EXPECT_EQ(futures() - before, Decimal(1)) << "moved once";
        }
    }
}

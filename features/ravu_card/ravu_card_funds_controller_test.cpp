// The top-up, payee book and remittance controllers against the sandbox as the demo account: a
// late rate after a switch, the poll timer, the recommendation per user, the minimum of the type
// chosen after the limits, a payee deleted in the book, and the submit checks.
#include "common/utils/storage/key_value_storage.h"
#include "common/network/submit_failure.h"
#include "common/widgets/common_snack_bar.h"
#include "features/account/account_fixture_test.h"
#include "features/ravu_card/apis/ravu_card_payee_repository.h"
#include "features/ravu_card/apis/ravu_card_repository.h"
#include "features/ravu_card/controller/ravu_card_deposit_controller.h"
#include "features/ravu_card/controller/ravu_card_payee_form_logic.h"
#include "features/ravu_card/controller/ravu_card_payee_logic.h"
#include "common/widgets/signature_control.h"
#include "sandbox/src/asset/sandbox_asset.h"
#include "sandbox/src/ravu_card/sandbox_ravu_card_funds.h"
#include "features/ravu_card/controller/ravu_card_transfer_controller.h"
#include "l10n/lt_runtime.h"
#include "tests/support/virtual_time.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Every test here starts signed in as the demo account with an emptied snack bar log and drives
// the controllers through their requests to the sandbox. Controllers put into Get are removed by
// the test that put them, so a later Get::put of the same type or tag starts from fresh state.
class RavuCardFundsControllerTest : public account_test::AccountSandboxTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs before the sign-in, which works on the environment it prepares. The
        // snack bar log is a singleton shared by the whole process, so it is emptied last:
        // messages of an earlier test or of the sign-in itself would spoil the counts.
        AccountSandboxTest::SetUp();
        signInDemo();
        SnackBarState::instance().resetForTest();
    }
    // The route answers ms later than it would.
    void delay(const QByteArray& method, const QString& path, int ms)
    {
        // The handler now registered is captured by value before the same method and path are
        // registered again, so the new route wraps the old one. The inner handler still does its
        // work first and the wait is put on its finished reply: a delayed POST is booked before
        // its answer arrives.
        const SandboxHandler inner = sandbox().route(method, path);
        // ASSERT_TRUE returns from this helper alone. If the route is unknown the test is marked
        // as failed but carries on without the delay.
        ASSERT_TRUE(bool(inner));
        sandbox().addRoute(method, path, [inner, ms](const SandboxRequest& r) {
            SandboxReply reply = inner(r);
            reply.delayMs = ms;
            return reply;
        });
    }
    // Gives an empty string when nothing was shown, so a check against an expected text fails
    // there and calls.last() is not reached on an empty list.
    QString lastSnack()
    {
        const auto& calls = SnackBarState::instance().calls();
        return calls.isEmpty() ? QString() : calls.last().text;
    }
    // qWaitFor keeps the event loop running while it polls, so timers and replies go on being
    // handled. It gives false on timeout, which is why callers wrap it in ASSERT_TRUE.
    bool waitFor(const std::function<bool()>& condition, int ms = 5000) { return QTest::qWaitFor(condition, ms); }
    // A complete record with all three picture addresses, ready to go straight to createPayee
    // without the form. Tests tell payees apart by name, and isDefault decides whether the
    // recommendation must pick this one.
    QJsonObject payee(const QString& name, bool isDefault)
    {
        return {{"name", name}, {"idNumber", "310101198805061234"}, {"mobile", "13900139000"}, {"bankName", "Bank of Zhongzhou"},
                {"cardNumber", "6222020200998877665"}, {"address", "1 Nanjing Road"}, {"faceImage", "https://x/f.png"},
                {"backImage", "https://x/b.png"}, {"signatureImage", "https://x/s.png"}, {"isDefault", isDefault}};
    }
};

TEST_F(RavuCardFundsControllerTest, TopUpDropsALateRateAndPollsOnlyWhileShown)
{
    // The star covers the rate paths of both cards, so either rate takes at least 400 ms. The
    // balance is not slowed, which opens the gap in which the card is switched.
    delay("GET", RavuCardRepository::exchangeRatePath + "*", 400);
    const QVariantList cards{
        QVariantMap{{"id", 1}, {"cardType", 2}, {"cardStatus", 5}, {"coin", "usd"}, {"amount", "5"}},
        QVariantMap{{"id", 2}, {"cardType", 1}, {"cardStatus", 5}, {"coin", "hkd"}, {"amount", "7"}},
    };
    // The list passed in has the virtual card (type 2) first and the physical card (type 1)
    // second, so choosing id 2 proves that the type decides and not the position.
    auto* ctl = Get::put(new RavuCardDepositController());
    ctl->start({{"myCardList", cards}});
    EXPECT_EQ(ctl->selectedCard()->id, 2) << "a passed list selects its physical card first";
    EXPECT_EQ(ctl->fiatCurrency(), "HKD");
    // A balance has arrived, so the controller's loading is under way, while the delayed rate has
    // not. Switching at this point leaves the physical card's rate request open.
    ASSERT_TRUE(waitFor([&] { return !ctl->availableUsdt().isZero(); }));
    ctl->switchCard(); // to the virtual card while the physical rate is still on its way
    EXPECT_EQ(ctl->selectedCard()->id, 1);
    ASSERT_TRUE(waitFor([&] { return !ctl->exchangeRate().isZero(); }));
    // Both cards' rates answered, the switched-away one last, and their replies read.
    ASSERT_TRUE(waitFor([&] {
        // Paths go into a set because requests(path) already returns all requests of that path;
        // adding it up once per record would count repeated ones twice.
        QSet<QString> paths;
        for (const SandboxRecord& r : sandbox().requests())
            if (r.path.startsWith(RavuCardRepository::exchangeRatePath))
                paths.insert(r.path);
        int asked = 0, answered = 0;
        for (const QString& path : std::as_const(paths)) {
            asked += int(sandbox().requests(path).size());
            answered += sandbox().answered(path);
        }
        // At least two requests are demanded because before the second card's request goes out
        // asked and answered could both be 1, and the wait would end without the race having taken
        // place.
        return asked >= 2 && answered >= asked;
    }));
    // answered() counts on the sandbox's side. Pumping the events lets the controller read the
    // last reply too, otherwise the rate check below could pass before the late rate had a chance
    // to overwrite it.
    ScopedVirtualClock::pumpEvents();
    // The selected card is in USD, whose rate is 1. Had the HKD card's answer been taken, both
    // this value and the text below would show that card's rate.
    EXPECT_EQ(ctl->exchangeRate(), Decimal(1)) << "the physical card's late rate is dropped";
    EXPECT_EQ(ctl->exchangeRateText(), "1 USDT \u2248 1 USD");
    EXPECT_EQ(ctl->feeRateText(), "1.50%");
    EXPECT_TRUE(sandbox().requests(RavuCardRepository::cardListPath).isEmpty()) << "a passed list is not reloaded";

    // start() has loaded a rate by now, yet the timer is still off: polling depends on the widget
    // being visible and not on the controller having been started.
    EXPECT_FALSE(ctl->rateTimerActive());
    ctl->onWidgetCreateOrVisible();
    EXPECT_TRUE(ctl->rateTimerActive());
    EXPECT_EQ(ctl->rateTimer().interval(), 30000);
    ctl->onWidgetInvisible();
    EXPECT_FALSE(ctl->rateTimerActive());
    // The widget is shown once more so that the controller is removed while its poll timer is
    // running.
    ctl->onWidgetCreateOrVisible();
    Get::remove<RavuCardDepositController>();
}

TEST_F(RavuCardFundsControllerTest, TopUpAcceptedAndRefused)
{
    auto* ctl = Get::put(new RavuCardDepositController());
    // With no card list passed in, the controller has to fetch the cards itself, so the wait
    // covers both the card and its rate.
    ctl->start({});
    ASSERT_TRUE(waitFor([&] { return ctl->hasCard() && !ctl->exchangeRate().isZero(); }));
    ctl->setDepositAmount(ctl->getMaxDepositAmount());
    // With the 1.50% fee and the rate of 1 for a USD card, 147.78 carries a fee of 2.2167, rounded
    // up to 2.22, which makes 150.00 in all. One cent more would cost 150.01.
    EXPECT_EQ(ctl->depositAmount(), "147.78");
    EXPECT_TRUE(await(ctl->deposit()));
    // The top-up takes the fee from the account as well as the amount, so spending the maximum
    // leaves exactly zero in the sandbox's book.
    EXPECT_EQ(SandboxAsset::of(sandbox()).book(user().getUserId()).accountUsdt["ravu_CARD"], Decimal());
    // The amount is still in the form. deposit() reads the balance again before sending, finds
    // zero and stops there, so the request count below stays at 1.
    EXPECT_FALSE(await(ctl->deposit())) << "the fresh balance sets the amount over";
    EXPECT_TRUE(ctl->isAmountOver());
    EXPECT_EQ(sandbox().requests(RavuCardRepository::topUpPath).size(), 1);
    Get::remove<RavuCardDepositController>();
}

// A top-up whose answer leaves its outcome unknown (a 5xx after booking, an ok answer that is neither
// true nor false): the user is told so once, the balance is read again before the form takes another
// tap, and nothing is sent again by itself.
TEST_F(RavuCardFundsControllerTest, ATopUpOfUnknownOutcomeIsToldOnceAndReadsTheBalanceAgain)
{
    const struct
    {
        const char* name;
        SandboxHttpFault answer;
    } rows[] = {
        {"5xx after booking", SandboxHttpFault::failedAfterHandling(500, 1)},
        {"ok, no data", SandboxHttpFault::bookedAnswering("null", 1)},
        {"ok, an object", SandboxHttpFault::bookedAnswering(R"({"orderId":"7"})", 1)},
    };
    auto* ctl = Get::put(new RavuCardDepositController());
    ctl->start({});
    ASSERT_TRUE(waitFor([&] { return ctl->hasCard() && !ctl->exchangeRate().isZero(); }));
    // One controller goes through all the rows, and the sandbox books the top-up in each of them.
    // At 1.5% each costs 10.15, together 30.45, so the balance still covers the last row.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ctl->setDepositAmount(QStringLiteral("10"));
        ASSERT_FALSE(ctl->isAmountOver());
        // The message log and the request log are both emptied for each row, so the counts below
        // belong to this one top-up.
        SnackBarState::instance().resetForTest();
        sandbox().clearReceived();
        sandbox().injectHttpFault(RavuCardRepository::topUpPath, row.answer);
        // An unknown outcome gives false as a refusal does; what sets it apart for the user is the
        // message checked below.
        EXPECT_FALSE(await(ctl->deposit()));
        EXPECT_EQ(sandbox().requests(RavuCardRepository::balancesPath).size(), 2)
            << "read before the top-up and after it";
        QStringList said;
        for (const auto& m : SnackBarState::instance().calls())
            if (m.kind == SnackBarKind::error)
                said << m.text;
        // The whole list is compared, so a second error message, for instance a general one for
        // the 5xx, would fail the test as surely as a missing one.
        EXPECT_EQ(said, QStringList{submit_failure::outcomeUnknownText()});
        EXPECT_EQ(sandbox().requests(RavuCardRepository::topUpPath).size(), 1) << "never sent again by itself";
    }
    Get::remove<RavuCardDepositController>();
}

// A remittance whose answer is a 5xx after booking: the user is told once that its outcome is
// unknown, the cards (their balances) are read again before the form takes another tap, and nothing
// is sent again by itself.
TEST_F(RavuCardFundsControllerTest, ARemittanceOfUnknownOutcomeIsToldOnceAndReadsTheCardsAgain)
{
    // The payee is booked before the controller exists and is the default, so the controller's
    // first load already recommends it.
    ASSERT_TRUE(await(ravuCardPayeeRepository::createPayee(payee("Zhang Min", true))));
    auto* ctl = Get::put(new ravuCardTransferController());
    // Payee, card type and minimum come from separate loads. If the submit ran before all three
    // were there, its own checks could refuse it and the injected fault would never be met.
    ASSERT_TRUE(waitFor([&] { return ctl->hasPayee() && ctl->selectedCardType() && ctl->minLimitItem(); }));
    ctl->handleAmount("100");
    SnackBarState::instance().resetForTest();
    // Clears away the card list request of the first load, so the count of 1 below can only be the
    // reading that follows the failed submit.
    sandbox().clearReceived();
    sandbox().injectHttpFault(RavuCardRepository::cardPayeePath, SandboxHttpFault::failedAfterHandling(500, 1));
    EXPECT_FALSE(await(ctl->submitTask("rent", "100")));
    EXPECT_EQ(sandbox().requests(RavuCardRepository::cardListPath).size(), 1) << "the cards are read again";
    QStringList said;
    for (const auto& m : SnackBarState::instance().calls())
        if (m.kind == SnackBarKind::error)
            said << m.text;
    EXPECT_EQ(said, QStringList{submit_failure::outcomeUnknownText()});
    EXPECT_EQ(sandbox().requests(RavuCardRepository::cardPayeePath).size(), 1) << "never sent again by itself";
    Get::remove<ravuCardTransferController>();
}

// submit() is what a tap calls and hands back nothing to wait for, so the test follows it through
// the request log and the deposited and transferred signals.
TEST_F(RavuCardFundsControllerTest, TopUpAndRemittanceTappedTwiceSendOnce)
{
    // Both answers are slow: the second tap lands while the first request is on its way.
    delay("POST", RavuCardRepository::topUpPath, 400);
    delay("POST", RavuCardRepository::cardPayeePath, 400);

    auto* deposit = Get::put(new RavuCardDepositController());
    deposit->start({});
    ASSERT_TRUE(waitFor([&] { return deposit->hasCard() && !deposit->exchangeRate().isZero(); }));
    deposit->setDepositAmount(deposit->getMaxDepositAmount());
    // Makes sure the first tap is one the form accepts; otherwise the request count would stay at
    // 0 for a reason that has nothing to do with double taps.
    ASSERT_TRUE(deposit->depositEnabled());
    QSignalSpy deposited(deposit, &RavuCardDepositController::deposited);
    deposit->submit();
    // The second tap must come after the first request has reached the sandbox and before its
    // answer, which the delay holds back for 400 ms. Tapping at once would test a different
    // moment.
    ASSERT_TRUE(waitFor([&] { return sandbox().requests(RavuCardRepository::topUpPath).size() == 1; }));
    deposit->submit();
    // The count is read after the first top-up has finished, when a request started by the second
    // tap would already be in the log.
    ASSERT_TRUE(waitFor([&] { return deposited.count() == 1; }));
    EXPECT_EQ(sandbox().requests(RavuCardRepository::topUpPath).size(), 1);
    Get::remove<RavuCardDepositController>();

    ASSERT_TRUE(await(ravuCardPayeeRepository::createPayee(payee("Zhang Min", true))));
    auto* transfer = Get::put(new ravuCardTransferController());
    ASSERT_TRUE(waitFor([&] { return transfer->hasPayee() && transfer->selectedCardType() && transfer->minLimitItem(); }));
    transfer->handleAmount("100");
    QSignalSpy transferred(transfer, &ravuCardTransferController::transferred);
    // The same sequence for the remittance: tap, wait for the request to arrive, tap again, wait
    // for the signal, then count.
    transfer->submit("rent", "100");
    ASSERT_TRUE(waitFor([&] { return sandbox().requests(RavuCardRepository::cardPayeePath).size() == 1; }));
    transfer->submit("rent", "100");
    ASSERT_TRUE(waitFor([&] { return transferred.count() == 1; }));
    EXPECT_EQ(sandbox().requests(RavuCardRepository::cardPayeePath).size(), 1);
    Get::remove<ravuCardTransferController>();
}

TEST_F(RavuCardFundsControllerTest, RecommendationDefaultThenLastPickPerUser)
{
    ASSERT_TRUE(await(ravuCardPayeeRepository::createPayee(payee("Zhang Min", false))));
    // The flag true opens the book for picking a payee, false for managing it. The tag keeps this
    // instance apart from the others that this test registers under the same type.
    auto* book = Get::put(new ravuCardPayeeLogic(true), "book");
    auto first = await(book->getRecommendPayee());
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->name, "Li Wei") << "no default, no pick: the first";
    // Index 1 is Zhang Min, booked after the account's own Li Wei. The pick is stored as the
    // payee's id under a key that holds the user id, so users of one device do not share it.
    book->selectPayee(1);
    EXPECT_EQ(KeyValueStorage::instance().getString("last_payee_" + QString::number(user().getUserId())), book->payees().at(1).id);
    Get::remove<ravuCardPayeeLogic>("book");

    // A new instance has no pick in memory, so the answer must come from the storage.
    auto* again = Get::put(new ravuCardPayeeLogic(true), "again");
    EXPECT_EQ(await(again->getRecommendPayee())->name, "Zhang Min") << "the last pick of this user";
    KeyValueStorage::instance().putString("last_payee_" + QString::number(user().getUserId()), "no-such-id");
    EXPECT_EQ(await(again->getRecommendPayee())->name, "Li Wei") << "a stale pick falls back to the first";
    ASSERT_TRUE(await(ravuCardPayeeRepository::createPayee(payee("Wang Fang", true))));
    // The payee was created through the repository and not through this logic, so its list has to
    // be read again before the new default can be found.
    await(again->onRefresh());
    // The stored id matches nobody at this point, so what the default takes precedence over here
    // is the fallback to Li Wei, the first in the list.
    EXPECT_EQ(await(again->getRecommendPayee())->name, "Wang Fang") << "a default wins";
    Get::remove<ravuCardPayeeLogic>("again");

    auto* management = Get::put(new ravuCardPayeeLogic(false), "manage");
    await(management->onRefresh());
    // The key is blanked first so that a pick wrongly stored in management mode would show up as a
    // change.
    KeyValueStorage::instance().putString("last_payee_" + QString::number(user().getUserId()), "");
    management->selectPayee(0);
    EXPECT_EQ(KeyValueStorage::instance().getString("last_payee_" + QString::number(user().getUserId())), "")
        << "management mode stores nothing";
    Get::remove<ravuCardPayeeLogic>("manage");
}

// A reload asked before a delete whose answer lands after the delete's own reload tells of the old
// book: the deleted payee does not come back, and the book is not marked refreshed by it.
TEST_F(RavuCardFundsControllerTest, ALateReloadDoesNotBringBackADeletedPayee)
{
    ASSERT_TRUE(await(ravuCardPayeeRepository::createPayee(payee("Zhang Min", false))));
    auto* book = Get::put(new ravuCardPayeeLogic(false), "book");
    await(book->onRefresh());
    // Looks the name up in the book's present list and returns a copy, so the result stays valid
    // when a reload replaces the list.
    const auto named = [&](const QString& name) -> std::optional<ravuCardPayee> {
        for (const ravuCardPayee& p : book->payees())
            if (p.name == name)
                return p;
        return std::nullopt;
    };
    ASSERT_TRUE(named("Zhang Min"));
    const ravuCardPayee gone = *named("Zhang Min");

    const QString path = ravuCardPayeeRepository::listPath;
    // Counts are taken relative to this value, since the first refresh has already asked for the
    // list.
    const qsizetype before = sandbox().requests(path).size();
    // One answer for the list path is held back until releaseHeld. Waiting for the late reload's
    // request before starting the delete makes sure that the hold falls on that reload and not on
    // the delete's own.
    sandbox().injectHttpFault(path, SandboxHttpFault::heldAnswer(1));
    // The task is kept instead of awaited: the reload stays open while the delete runs from start
    // to end. It must be awaited before the book is removed, as it still works on it.
    QCoro::Task<> late = book->onRefresh();
    ASSERT_TRUE(waitFor([&] { return sandbox().requests(path).size() == before + 1; }));
    QCoro::Task<> removal = book->deletePayee(gone);
    ASSERT_TRUE(waitFor([&] { return sandbox().requests(path).size() == before + 2; })) << "the delete reloads the book";
    // The delete and its reload finish although the older reload is still waiting, so the deleted
    // payee is gone before the old answer arrives.
    test_tasks::await(std::move(removal));
    EXPECT_FALSE(named("Zhang Min"));
    // The result 1 confirms that an answer really was held. With 0 the checks below would pass
    // without a late reply ever having come in.
    EXPECT_EQ(sandbox().releaseHeld(path), 1);
    test_tasks::await(std::move(late));
    EXPECT_FALSE(named("Zhang Min")) << "the older reload's answer is dropped";
    EXPECT_TRUE(named("Li Wei"));
    // Dropping the old answer must still end the reload: the book may not be left showing itself
    // as refreshing.
    EXPECT_FALSE(book->refreshing());
    Get::remove<ravuCardPayeeLogic>("book");
}

TEST_F(RavuCardFundsControllerTest, MinimumFollowsTheTypeChosenAfterTheLimits)
{
    // The card list comes 500 ms late, so the limits arrive while no card type is chosen, and the
    // minimum has to be chosen twice.
    delay("GET", RavuCardRepository::cardListPath, 500);
    auto* ctl = Get::put(new ravuCardTransferController());
    ASSERT_TRUE(waitFor([&] { return ctl->minLimitItem().has_value(); }));
    EXPECT_EQ(ctl->minLimitItem()->limitType, PayeeLimitType::VISAH_SINGLE) << "no type yet: the physical minimum";
    // 50 lies between the virtual minimum of 10 and the physical one of 100, so the flag has to
    // turn over when the type changes although the amount stays the same.
    ctl->handleAmount("50");
    EXPECT_TRUE(ctl->isBelowMinimum()) << "below the physical 100";
    EXPECT_EQ(ctl->displayActualReceipt(), "0.00") << "no rate without a type";
    ASSERT_TRUE(waitFor([&] { return ctl->selectedCardType().has_value(); }));
    EXPECT_EQ(ctl->selectedCardType(), RavuCardVisaCardType::virtual_);
    EXPECT_EQ(ctl->minLimitItem()->limitType, PayeeLimitType::VISAK_SINGLE) << "the late card list re-chooses the minimum";
    EXPECT_FALSE(ctl->isBelowMinimum()) << "the virtual minimum is 10";
    // 50 at the virtual card's rate of 7.1 is 355.00. The amount was typed before there was a
    // type, so the figures are worked out again without a new input.
    EXPECT_EQ(ctl->displayActualReceipt(), "355.00");
    ASSERT_TRUE(ctl->payeeRates().has_value());
    EXPECT_TRUE(ctl->actualReceiptAmount() == Decimal::fromString("355"));
    // Decimals are compared instead of the displayed texts, which are rounded and could hide a
    // difference below a cent.
    EXPECT_TRUE(ctl->actualDeductionAmount() == Decimal::fromString("50") + ctl->transferFeeAmount()) << "exact, unrounded";
    ctl->switchCardType();
    EXPECT_EQ(ctl->minLimitItem()->limitType, PayeeLimitType::VISAH_SINGLE);
    EXPECT_TRUE(ctl->isBelowMinimum()) << "50 is below the physical 100";
    Get::remove<ravuCardTransferController>();
}

TEST_F(RavuCardFundsControllerTest, BackFromTheBookWithoutAPickReloadsBeforeRecommending)
{
    auto* ctl = Get::put(new ravuCardTransferController());
    ASSERT_TRUE(waitFor([&] { return ctl->hasPayee() && ctl->selectedCardType(); }));
    // A copy is needed because the controller's selected payee is replaced further down.
    const ravuCardPayee old = *ctl->selectedPayee();
    // The delete and the create go through the repository, so the controller's own list still
    // holds the old payee and a recommendation made from it would bring that payee back.
    ASSERT_TRUE(await(ravuCardPayeeRepository::deletePayee(old.id)));
    ASSERT_TRUE(await(ravuCardPayeeRepository::createPayee(payee("Zhang Min", false))));
    // An empty QVariant stands for closing the book without choosing anyone.
    await(ctl->payeeReturned(QVariant()));
    ASSERT_TRUE(ctl->selectedPayee().has_value());
    EXPECT_EQ(ctl->selectedPayee()->name, "Zhang Min") << "the deleted payee is not chosen again";

    // The submit checks return their message and show nothing until the submit.
    struct Case
    {
        const char* amount;
        std::optional<QString> refusal;
    };
    const QString enterAmount = LtRuntime::textByKey("input_money");
    // An amount counts as missing when it has no value above zero: nothing typed, zero with
    // decimals, or a separator alone. 20 passes since it is above the minimum of 10.
    const Case cases[] = {
        {"", enterAmount}, {"0.00", enterAmount}, {".", enterAmount}, {",", enterAmount}, {"20", std::nullopt},
    };
    const qsizetype snacksBefore = SnackBarState::instance().calls().size();
    for (const Case& c : cases) {
        ctl->handleAmount(c.amount);
        EXPECT_EQ(ctl->transferRefusal(c.amount), c.refusal) << c.amount;
    }
    ctl->handleAmount("5");
    // The limit is written as amount and currency with no space between them, hence 10USD.
    EXPECT_TRUE(ctl->transferRefusal("5").value_or(QString()).contains("10USD")) << "below the payee's minimum";
    EXPECT_EQ(SnackBarState::instance().calls().size(), snacksBefore);

    // The submit shows them, in order.
    ctl->handleAmount("");
    // handleAmount comes before the submit wherever the amount matters, because the minimum flag
    // follows the amount handled and not the text passed to submitTask.
    EXPECT_FALSE(await(ctl->submitTask("", "")));
    EXPECT_EQ(lastSnack(), LtRuntime::textByKey("input_money"));
    EXPECT_FALSE(await(ctl->submitTask("", "0.00")));
    EXPECT_EQ(lastSnack(), LtRuntime::textByKey("input_money"));
    ctl->handleAmount("5");
    EXPECT_FALSE(await(ctl->submitTask("", "5")));
    EXPECT_TRUE(lastSnack().contains("10USD"));
    ctl->handleAmount("20");
    EXPECT_TRUE(await(ctl->submitTask("gift", "20")));
    // The amount goes out as a bare JSON number; the comma in the searched text rules out 20.00 or
    // a longer number.
    EXPECT_TRUE(sandbox().requests(RavuCardRepository::cardPayeePath).last().body.contains("\"transferAmount\":20,"));
    Get::remove<ravuCardTransferController>();
    // The controller registers a payee logic of its own under payeeTag and has to take it along
    // when it goes, or the next transfer page would find the old list.
    EXPECT_FALSE(Get::isRegistered<ravuCardPayeeLogic>(ravuCardTransferController::payeeTag));
}

TEST_F(RavuCardFundsControllerTest, DocumentsStepCreatesThenUpdatesAndLeavesNoSignatureFile)
{
    QTemporaryDir dir;
    const auto picture = [&](const char* name, QColor colour) {
        QImage img(64, 40, QImage::Format_RGB32);
        img.fill(colour);
        const QString path = dir.filePath(name);
        img.save(path, "PNG");
        return path;
    };
    // The upload logic works on this draft through the pointer given to setDraft, so the draft is
    // declared first and outlives it.
    ravuCardPayeeDraft draft;
    // The keys are put in the order of the form's inputs, and the request body checked further
    // down must show the same order.
    for (const auto& [key, value] : std::initializer_list<std::pair<QString, QVariant>>{
             {"idNumber", "11010119900307123X"}, {"name", QString::fromUtf8("\xe5\xbc\xa0\xe6\x95\x8f")}, {"firstName", "Zhang Min"},
             {"cardNumber", "6222020200998877665"}, {"bankName", "Bank of Zhongzhou"}, {"address", "1 Nanjing Road"},
             {"mobile", "13900139000"}, {"isDefault", false}})
        draft.put(key, value);
    ravuCardPayeeCreateUploadLogic upload;
    upload.setDraft(&draft);
    EXPECT_FALSE(upload.canSubmit());
    await(upload.uploadImage(picture("front.png", Qt::red), ravuCardPayeeCreateUploadLogic::FrontPic));
    await(upload.uploadImage(picture("back.png", Qt::blue), ravuCardPayeeCreateUploadLogic::BackPic));
    EXPECT_FALSE(upload.faceImageUrl().isEmpty());
    EXPECT_NE(upload.faceImageUrl(), upload.backImageUrl());
    EXPECT_EQ(upload.payeeMap().value("faceImage").toString(), upload.faceImageUrl()) << "written into the form's map";
    EXPECT_EQ(draft.map.value("backImage").toString(), upload.backImageUrl());
    EXPECT_FALSE(upload.canSubmit()) << "the signature is still missing";

    RavuCardPayeeCreateSignLogic sign;
    sign.signatureControl()->beginStroke({20, 20}, 0, QSizeF(400, 200));
    sign.signatureControl()->extendStroke({200, 150}, 40);
    sign.signatureControl()->extendStroke({380, 40}, 80);
    sign.signatureControl()->endStroke();
    await(upload.uploadSignature(sign.render(Qt::black)));
    EXPECT_FALSE(upload.signatureImageUrl().isEmpty());
    // Checked first because QFile::exists is false for an empty path, and the next check would
    // then prove nothing.
    EXPECT_FALSE(upload.lastSignatureFile().isEmpty());
    EXPECT_FALSE(QFile::exists(upload.lastSignatureFile())) << "the signature file is gone after its upload";
    EXPECT_TRUE(upload.canSubmit());
    EXPECT_EQ(draft.map.value("signatureImage"), upload.signatureImageUrl()) << "the form's own map holds the pictures";

    SandboxHttpFault fault;
    fault.status = 500;
    sandbox().injectHttpFault(QStringLiteral("/v1/user/private/upload"), fault);
    const QString kept = upload.signatureImageUrl();
    await(upload.uploadSignature(sign.render(Qt::black)));
    EXPECT_FALSE(QFile::exists(upload.lastSignatureFile())) << "also gone after a failed upload";
    // A failed upload leaves the earlier signature address in place, so a broken connection does
    // not cost the user a signature already stored.
    EXPECT_EQ(upload.signatureImageUrl(), kept);
    sandbox().clearHttpFaults();

    upload.clearSignPic();
    EXPECT_FALSE(upload.canSubmit());
    // The address is put back directly into the draft. That is enough for submit() to go through,
    // because the upload logic reads the pictures from the shared draft.
    draft.set("signatureImage", kept);

    EXPECT_TRUE(await(upload.submit()));
    EXPECT_EQ(sandbox().requests(ravuCardPayeeRepository::createPath).size(), 1);
    {
        // The body keeps the form's key order, the pictures after the form's keys.
        const QByteArray body = sandbox().requests(ravuCardPayeeRepository::createPath).last().body;
        // Starting at -1 makes a first key at position 0 or later pass, while a missing key, for
        // which indexOf gives -1, fails. The search includes both quotes and the colon, so name is
        // not found inside firstName.
        qsizetype at = -1;
        for (const char* key : {"idNumber", "name", "firstName", "cardNumber", "bankName", "address", "mobile", "isDefault",
                                "faceImage", "backImage", "signatureImage"}) {
            const qsizetype next = body.indexOf(QByteArray("\"") + key + "\":");
            EXPECT_GT(next, at) << key;
            at = next;
        }
    }
    const auto list = await(ravuCardPayeeRepository::payeeList());
    ASSERT_EQ(list->size(), 2);
    const ravuCardPayee created = list->at(1);
    EXPECT_EQ(created.signatureImage, kept);

    ravuCardPayeeDraft editDraft;
    // The stored record brings its id along, and that makes submit() send an update with PUT where
    // the draft without an id was created.
    editDraft.map = created.toJson().toVariantMap();
    editDraft.map.insert("bankName", "Bank of Xijiang");
    ravuCardPayeeCreateUploadLogic edit;
    edit.setDraft(&editDraft);
    EXPECT_TRUE(edit.canSubmit()) << "stored pictures count at once";
    EXPECT_TRUE(await(edit.submit()));
    const auto put = sandbox().requests(ravuCardPayeeRepository::updatePath);
    ASSERT_EQ(put.size(), 1);
    EXPECT_EQ(put[0].method, "PUT");
    EXPECT_EQ(QJsonDocument::fromJson(put[0].body).object().value("id").toString(), created.id);
    // Still 1 from the first half: the edit did not also create a second payee.
    EXPECT_EQ(sandbox().requests(ravuCardPayeeRepository::createPath).size(), 1);
}

// The demo account tops its card up with All, adds a payee with two pictures and a drawn
// signature, remits to it and sees the sandbox fail it with a reason.
TEST_F(RavuCardFundsControllerTest, TopUpAddPayeeRemitAndFail)
{
    auto* deposit = Get::put(new RavuCardDepositController());
    deposit->start({});
    ASSERT_TRUE(waitFor([&] { return deposit->hasCard() && !deposit->exchangeRate().isZero(); }));
    // Kept because the card's balance is read again after the controller that selected it is gone.
    const qint64 cardId = deposit->selectedCard()->id;
    deposit->setDepositAmount(deposit->getMaxDepositAmount());
    ASSERT_TRUE(await(deposit->deposit()));
    Get::remove<RavuCardDepositController>();
    const auto detail = await(RavuCardRepository::getMyCardDetail(cardId));
    ASSERT_TRUE(detail.has_value());
    EXPECT_EQ(detail->cardBalance(), Decimal::fromString("1382.34")) << "1234.56 plus 147.78";

    QTemporaryDir dir;
    ravuCardPayeeDraft draft;
    ravuCardPayeeCreateLogic form;
    form.start(QVariant());
    const QStringList values{"11010119900307123X", QString::fromUtf8("\xe5\xbc\xa0\xe6\x95\x8f"), "Zhang Min", "6222020200998877665",
                             "Bank of Zhongzhou", "1 Nanjing Road", "13900139000"};
    // The values stand in the order of textKeys(): id number, name, first name, card number, bank,
    // address, mobile.
    for (int i = 0; i < 7; ++i)
        form.setText(ravu_card_payee_form::textKeys()[i], values[i]);
    form.setDefaultOn(true);
    ASSERT_TRUE(form.canNext());
    ravuCardPayeeCreateUploadLogic upload;
    // The form and the upload step share one draft, owned by the form, so the form has to stay
    // alive until the submit is done.
    upload.setDraft(form.draft());
    for (int kind : {0, 1}) {
        QImage img(64, 40, QImage::Format_RGB32);
        img.fill(kind ? Qt::green : Qt::yellow);
        const QString path = dir.filePath(QStringLiteral("id%1.jpg").arg(kind));
        img.save(path, "JPG");
        await(upload.uploadImage(path, kind));
    }
    RavuCardPayeeCreateSignLogic sign;
    sign.signatureControl()->beginStroke({20, 100}, 0, QSizeF(400, 200));
    sign.signatureControl()->extendStroke({200, 20}, 50);
    sign.signatureControl()->endStroke();
    await(upload.uploadSignature(sign.render(Qt::black)));
    EXPECT_FALSE(QFile::exists(upload.lastSignatureFile()));
    ASSERT_TRUE(upload.canSubmit());
    ASSERT_TRUE(await(upload.submit()));

    auto* transfer = Get::put(new ravuCardTransferController());
    ASSERT_TRUE(waitFor([&] { return transfer->hasPayee() && transfer->selectedCardType() && transfer->minLimitItem(); }));
    EXPECT_EQ(transfer->selectedPayee()->name, values[1]) << "the new default payee is recommended";
    transfer->handleAmount("100");
    ASSERT_TRUE(await(transfer->submitTask("rent", "100")));
    Get::remove<ravuCardTransferController>();
    // 1382.34 less 100 and the fee of 1.50 is 1280.84: the fee is charged on top of the amount
    // when the remittance is sent.
    EXPECT_EQ(await(RavuCardRepository::getMyCardDetail(cardId))->cardBalance(), Decimal::fromString("1280.84"));

    // This route belongs to the sandbox alone and settles the open remittance; complete set to
    // false makes it fail with the given reason.
    ApiClient::PostOptions o;
    o.isShowLoading = false;
    o.data = QJsonValue(QJsonObject{{"complete", false}, {"reason", "qvRemittanceWeekendTransferClosed"}});
    ASSERT_TRUE(await(ApiClient::instance().post("/sandbox/ravuCard/remittance", std::move(o))).has_value());
    const auto moves = RavuCardSandbox::cardMoves(sandbox(), user().getUserId());
    // The moves come newest first, so the remittance stands before the recharge.
    ASSERT_EQ(moves.size(), 2);
    EXPECT_EQ(moves[0].kind, "REMITTANCE");
    EXPECT_EQ(moves[0].status, 3);
    EXPECT_EQ(moves[0].reasonKey, "qvRemittanceWeekendTransferClosed");
    EXPECT_EQ(moves[0].payee.value("name").toString(), values[1]);
    EXPECT_EQ(moves[1].kind, "RECHARGE");
    // The failure pays back the fee together with the amount: 1280.84 plus 101.50 is 1382.34
    // again.
    EXPECT_EQ(await(RavuCardRepository::getMyCardDetail(cardId))->cardBalance(), Decimal::fromString("1382.34"));

    // Both moves are in the fund records, the failed remittance with its reason in its detail.
    const DateRange today{sandbox().nowMs() - 60'000, sandbox().nowMs() + 60'000};
    const auto topUps = await(RavuCardRepository::getCryptoCurrencyFundRecordLists({}, today.startTime, today.endTime, 1, 20));
    ASSERT_TRUE(topUps.has_value());
    ASSERT_FALSE(topUps->items.isEmpty()) << "the top-up's USDT leaves the card account";
    const auto fiat = await(RavuCardRepository::getFiatCurrencyFundRecordLists({}, {}, today.startTime, today.endTime, 1, 20));
    ASSERT_TRUE(fiat.has_value());
    ASSERT_EQ(fiat->items.size(), 2) << "the top-up arriving on the card and the remittance";
    // A reference into the list held by fiat, so fiat must stay alive while it is used. The newest
    // record comes first, which is the remittance.
    const ravuCardFundRecord& remit = fiat->items.first();
    const auto failed = await(RavuCardRepository::getTransactionDetail(remit.transactionType, remit.id, 2));
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(failed->kind(), TransactionTypeEnum::remittance);
    EXPECT_EQ(failed->status(), TransactionStatus::failed);
    EXPECT_EQ(failed->failureReason, QvRemittanceError::qvRemittanceWeekendTransferClosed);
}

} // namespace

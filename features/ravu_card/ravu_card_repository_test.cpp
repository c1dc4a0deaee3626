// The card's REST calls against the sandbox: paths, queries and bodies, the signed-out gate, the
// sandbox's per-user rules (fee charging, another user refused, secrets behind a two-factor
// result) and a real reveal that leaves no card secret in the log.
#include "common/log/console_capture_test.h"
#include "common/log/log_service.h"
#include "common/service/user_service.h"
#include "features/account/account_fixture_test.h"
#include "features/account/models/fa_models.h"
#include "features/account/security/user_fa_repository.h"
#include "features/ravu_card/ravu_card_fixture_test.h"
#include "features/ravu_card/apis/ravu_card_repository.h"
#include "features/visa/apis/visa_repository.h"
#include "features/visa/models/visa_account_models.h"
#include "sandbox/src/asset/sandbox_asset.h"
#include "sandbox/src/ravu_card/sandbox_ravu_card.h"

#include <QDir>
#include <QFile>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

// The tests pair two observations: the value a repository call returns, and the requests the
// sandbox recorded for its path. The second is needed because an empty result looks the same
// whether nothing was sent or the back end refused.
class RavuCardRepositoryTest : public account_test::AccountSandboxTest
{
protected:
    qint64 uid() { return user().getUserId(); }

    // Reads the balance straight from the sandbox's book, so the charge checks do not lean on
    // another repository call.
    Decimal cardAccount() { return SandboxAsset::of(sandbox()).book(uid()).accountUsdt[QStringLiteral("ravu_CARD")]; }
};

// Runs without signInDemo(). The request lists carry the proof here, since a refused request would
// give the same empty optionals.
TEST_F(RavuCardRepositoryTest, SignedOutCallsAboutOwnCardsSendNothing)
{
    EXPECT_FALSE(await(RavuCardRepository::getMyCardList()).has_value());
    EXPECT_FALSE(await(RavuCardRepository::getMyCardDetail(301)).has_value());
    EXPECT_FALSE(await(VisaRepository::getVisaBalances()).has_value());
    EXPECT_TRUE(sandbox().requests(RavuCardRepository::cardListPath).isEmpty());
    EXPECT_TRUE(sandbox().requests(RavuCardRepository::cardDetailPath + "301").isEmpty());
    EXPECT_TRUE(sandbox().requests(VisaRepository::virtualBalancesPath).isEmpty());

    // The public calls go out regardless.
    const auto products = await(RavuCardRepository::cardCenterList());
    // ASSERT rather than EXPECT, because the lines below dereference the optional and index the
    // list.
    ASSERT_TRUE(products.has_value());
    ASSERT_EQ(products->size(), 2);
    EXPECT_EQ(products->at(0).cardType(), RavuCardVisaCardType::virtual_);
    EXPECT_EQ(products->at(1).pledgeValue.value_or(0), sandbox_ravu_card::kPhysicalPledge);
    // A missing answer becomes a default Decimal and fails the comparison, instead of an empty
    // optional being dereferenced.
    EXPECT_EQ(await(RavuCardRepository::getTransactionFeeRate()).value_or(Decimal()), Decimal::fromString("0.015"));
    EXPECT_EQ(sandbox().requests("/v1/spot/account/public/card-rate/transaction-fee/1").size(), 1);
}

TEST_F(RavuCardRepositoryTest, PathsQueriesAndReadersOfTheDemoCards)
{
    signInDemo();
    const auto cards = await(RavuCardRepository::getMyCardList());
    ASSERT_TRUE(cards.has_value());
    ASSERT_EQ(cards->size(), 2);
    const RavuCardCardItem issued = cards->at(0);
    EXPECT_EQ(issued.cardStatus(), ravuCardStatus::issued);
    EXPECT_EQ(issued.hideCardNumber(), "4000 **** **** 1234");
    EXPECT_EQ(cards->at(1).cardType(), RavuCardVisaCardType::physical);
    EXPECT_EQ(cards->at(1).cardStatus(), ravuCardStatus::kycVerifying);

    // The detail is asked for by id but compared by merOrderNo, which shows that list and detail
    // speak of the same card.
    const auto detail = await(RavuCardRepository::getMyCardDetail(issued.id));
    ASSERT_TRUE(detail.has_value());
    EXPECT_EQ(detail->merOrderNo, issued.merOrderNo);
    EXPECT_EQ(sandbox().requests(RavuCardRepository::cardDetailPath + QString::number(issued.id)).size(), 1);

    // An empty optional never equals a value, so this checks the presence of an answer as well as
    // the amount.
    EXPECT_EQ(await(RavuCardRepository::userPledge(uid())), 1200.0);
    EXPECT_EQ(sandbox().requests("/v1/spot/account/qv-card/pledage/" + QString::number(uid())).size(), 1);
    EXPECT_FALSE(await(RavuCardRepository::userPledge(uid() + 1)).has_value()) << "another user's stake is refused";

    EXPECT_EQ(await(RavuCardRepository::getravuCardExchangeRate(RavuCardVisaCardType::physical)), Decimal::fromString("7.78"));
    // The card type travels as the last path segment; physical is sent as 1.
    EXPECT_EQ(sandbox().requests(RavuCardRepository::exchangeRatePath + "1").size(), 1);

    const auto application = await(RavuCardRepository::cardApplyQuery(cards->at(1).merOrderNo));
    ASSERT_TRUE(application.has_value());
    EXPECT_EQ(application->cardType, RavuCardVisaCardType::physical);
    EXPECT_FALSE(application->fullAddress.isEmpty());
    // The order number goes in the JSON body, not in the path, so the recorded body has to be read
    // to see it.
    EXPECT_EQ(sandbox().requests(RavuCardRepository::applyQueryPath).last().json().toObject().value("merOrderNo"),
              cards->at(1).merOrderNo);

    const auto record = await(RavuCardRepository::getKycInfo());
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->certType, "1");
    EXPECT_EQ(record->sign, "sandbox-sign") << "the envelope travels back unchanged";

    const auto tree = await(RavuCardRepository::getBusinessTypeList());
    ASSERT_TRUE(tree.has_value());
    // Compared as text because key order matters. QJsonObject keeps its keys sorted and would put
    // ADVERTISING first, while the expected text starts with TRAVEL.
    EXPECT_EQ(dumpCompact(*tree), R"({"TRAVEL":{"SG":["H3"]},"ONLINE_SHOPPING":{"SG":["H1"],"HK":["H2"]},"ADVERTISING":["H4"]})")
        << "the issuer's order, not sorted";
    // A call without arguments still posts an empty JSON object.
    EXPECT_EQ(sandbox().requests(RavuCardRepository::businessTypeListPath).last().body, "{}");
}

TEST_F(RavuCardRepositoryTest, OrdersChargeTheCardAccountAndNameOnlyTheUser)
{
    signInDemo();
    // 40 pays for exactly one order of type 2: 40 - 10 - 20.004 leaves 9.996, less than the 30.004
    // a second one would take.
    SandboxAsset::of(sandbox()).setAccount(uid(), "ravu_CARD", Decimal(40));
    const auto ok = await(RavuCardRepository::createOrder({uid(), 2}));
    ASSERT_TRUE(ok);
    EXPECT_FALSE(ok->merOrderNo.value_or(QString()).isEmpty());
    // The exact bytes are compared, so an added field such as a fee or an amount would fail here;
    // the charge is worked out by the sandbox.
    EXPECT_EQ(sandbox().requests(RavuCardRepository::createOrderPath).last().body,
              QByteArray(R"({"userId":)") + QByteArray::number(uid()) + R"(,"cardType":2})");
    EXPECT_EQ(cardAccount(), Decimal::fromString("9.996")) << "fee 10 and first top-up 20.004";

    const auto short_ = await(RavuCardRepository::createOrder({uid(), 2}));
    ASSERT_FALSE(short_);
    EXPECT_TRUE(short_.error().refused());
    EXPECT_EQ(short_.error().code, sandbox_ravu_card::kInsufficientBalance);
    EXPECT_FALSE(short_.error().shown) << "the page says an insufficient balance its own way";
    // A refused order must leave the balance as the first order left it.
    EXPECT_EQ(cardAccount(), Decimal::fromString("9.996"));

    // The demo stake is above the pledge: the physical card costs nothing.
    EXPECT_TRUE(await(RavuCardRepository::createOrder({uid(), 1})));
    EXPECT_EQ(cardAccount(), Decimal::fromString("9.996"));

    const auto other = await(RavuCardRepository::createOrder({uid() + 1, 1}));
    ASSERT_FALSE(other) << "an order naming another user is refused";
    EXPECT_TRUE(other.error().refused());
    // Two demo cards plus the two accepted orders. The order short of balance and the one naming
    // another user add no card.
    EXPECT_EQ(await(RavuCardRepository::getMyCardList())->size(), 4);
}

TEST_F(RavuCardRepositoryTest, SecretsNeedAFreshCheckOfTheirBusinessAndStayOutOfTheLog)
{
    LogService::resetForTest();
    LogService::setDeviceIdProvider([]() -> QCoro::Task<QString> { co_return QStringLiteral("dev-1"); });
    await(LogService::instance().init());
    // Capturing starts before the sign-in and the reveal, so what those requests print is part of
    // the text searched at the end.
    ConsoleCapture console;
    signInDemo();
    const RavuCardCardItem card = await(RavuCardRepository::getMyCardList())->at(0);

    EXPECT_FALSE(await(RavuCardRepository::getravuCardCVV(faProof(FaBizType::withdraw), card.merOrderNo)).has_value())
        << "a result of another business does not open the secrets";
    // Without a proof the reveal below would only repeat the refusal, so the test stops here if
    // none was granted.
    const QString granted = faProof(FaBizType::checkRavuCardCVV);
    ASSERT_FALSE(granted.isEmpty());
    const auto secrets = await(RavuCardRepository::getravuCardCVV(granted, card.merOrderNo));
    ASSERT_TRUE(secrets.has_value());
    EXPECT_EQ(secrets->cardNo, sandbox_ravu_card::kDemoVirtualNumber);
    // The digits are grouped 4-8-4. Both this form and the plain number are looked for in the log
    // later.
    EXPECT_EQ(secrets->cardNoFormat(), "4000 12341234 1234");
    EXPECT_FALSE(secrets->cvv.isEmpty());
    const QUrlQuery sent = sandbox().requests(RavuCardRepository::cvvPath + card.merOrderNo).last().query;
    EXPECT_EQ(sent.queryItemValue("faResultId"), granted);
    // The same proof and the same card as the successful call, so only the earlier use can explain
    // the refusal.
    EXPECT_FALSE(await(RavuCardRepository::getravuCardCVV(granted, card.merOrderNo)).has_value()) << "a result is used once";

    // Entries still waiting to be written would be missing from the captured text, so the flush
    // has to succeed before it is read.
    ASSERT_TRUE(await(LogService::instance().flush()));
    const QString logged = ravu_card_test::loggedText(console);
    // Gives the negative checks below their meaning: an empty capture would pass all of them.
    EXPECT_TRUE(logged.contains("get-cvv")) << "the request itself is logged";
    EXPECT_FALSE(logged.contains(secrets->cardNo));
    EXPECT_FALSE(logged.contains(secrets->cardNoFormat()));
    // Searched together with its JSON key, because a few digits alone could turn up by chance in a
    // time or an id.
    EXPECT_FALSE(logged.contains(QStringLiteral("\"cvv\":\"") + secrets->cvv));
    EXPECT_FALSE(logged.contains(granted));
    LogService::resetForTest();
}

} // namespace

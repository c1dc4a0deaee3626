// The top-up, payee and remittance calls against the sandbox: the ledger moves they make, the
// refusals, the payee book per user, the remittance hook and the payee identity kept out of logs.
#include "common/log/redact.h"
#include "features/account/account_fixture_test.h"
#include "features/ravu_card/apis/ravu_card_payee_repository.h"
#include "features/ravu_card/apis/ravu_card_repository.h"
#include "sandbox/src/asset/sandbox_asset.h"
#include "sandbox/src/ravu_card/sandbox_ravu_card_funds.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// Drives the top-up, payee and remittance calls through the repositories and then checks the
// result in up to three places: the returned value, the request the sandbox recorded, and the
// sandbox's own ledger. Apart from the signed-out checks, everything runs after signInDemo,
// because the helpers look up the book and the moves by the signed-in user's id. Amounts are
// compared as Decimal, so sums with fees match to the cent.
class RavuCardFundsRepositoryTest : public account_test::AccountSandboxTest
{
protected:
    qint64 uid() { return user().getUserId(); }
    // Reads the sandbox's book directly, not through the API, so a wrong reply cannot hide a wrong
    // ledger move.
    Decimal cardAccount() { return SandboxAsset::of(sandbox()).book(uid()).accountUsdt[QStringLiteral("ravu_CARD")]; }
    // Fetches the list again on each call, so the balance read from the result is the current one.
    // A failed fetch or no issued virtual card gives a default item, which is why callers check
    // the id first.
    RavuCardCardItem virtualCard()
    {
        for (const RavuCardCardItem& c : await(RavuCardRepository::getMyCardList()).value_or(QList<RavuCardCardItem>{}))
            if (c.cardType() == RavuCardVisaCardType::virtual_ && c.cardStatus() == ravuCardStatus::issued)
                return c;
        return {};
    }
    QJsonObject payeeFields(const QString& name)
    {
        return {{"name", name}, {"firstName", "Zhang Min"}, {"idNumber", "310101198805061234"}, {"mobile", "13900139000"},
                {"bankName", "Bank of Zhongzhou"}, {"cardNumber", "6222020200998877665"}, {"address", "1 Nanjing Road"},
                {"faceImage", "https://x/f.png"}, {"backImage", "https://x/b.png"}, {"signatureImage", "https://x/s.png"},
                {"isDefault", true}};
    }
};

TEST_F(RavuCardFundsRepositoryTest, TopUpMovesUsdtOntoTheCardAndRefusesMoreThanHeld)
{
    EXPECT_FALSE(await(RavuCardRepository::getRavuCardAssets()).has_value());
    EXPECT_FALSE(await(RavuCardRepository::deposit({})));
    EXPECT_TRUE(sandbox().requests(RavuCardRepository::topUpPath).isEmpty()) << "nothing is sent signed out";

    signInDemo();
    const auto assets = await(RavuCardRepository::getRavuCardAssets());
    ASSERT_TRUE(assets.has_value());
    EXPECT_EQ(Decimal::fromString(assets->usdtCryptoAvailableAmount()), Decimal(150));
    const RavuCardCardItem card = virtualCard();
    ASSERT_GT(card.id, 0);

    // The trailing dot is deliberate: "100." has to go out as "100", as the request body below
    // shows.
    ravuCardDepositReq req{2, card.id, QStringLiteral("100.")};
    EXPECT_EQ(await(RavuCardRepository::deposit(req)).valueOr(false), true);
    EXPECT_EQ(QJsonDocument::fromJson(sandbox().requests(RavuCardRepository::topUpPath).last().body).object(),
              (QJsonObject{{"type", 2}, {"id", card.id}, {"amount", "100"}}));
    // 150 - 100 - 1.50 = 48.50.
    EXPECT_EQ(cardAccount(), Decimal::fromString("48.5")) << "100 plus the 1.50 fee at a rate of 1";
    // The card gets the full 100 (1234.56 + 100), as the fee is paid from the USDT account.
    EXPECT_EQ(virtualCard().cardBalance(), Decimal::fromString("1334.56"));
    const auto moves = RavuCardSandbox::cardMoves(sandbox(), uid());
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves[0].kind, "RECHARGE");
    EXPECT_EQ(moves[0].fee, Decimal::fromString("1.5"));
    EXPECT_EQ(moves[0].usdtCost, Decimal::fromString("101.5"));

    // The same request again. The two checks after it prove that a refusal moves no money and
    // records nothing.
    EXPECT_FALSE(await(RavuCardRepository::deposit(req))) << "101.50 USDT is more than the 48.50 held";
    EXPECT_EQ(cardAccount(), Decimal::fromString("48.5"));
    EXPECT_EQ(RavuCardSandbox::cardMoves(sandbox(), uid()).size(), 1);

    // The physical rate moves a little between polls.
    QSet<QString> seen;
    for (int i = 0; i < 3; ++i)
        seen << await(RavuCardRepository::getravuCardExchangeRate(RavuCardVisaCardType::physical)).value_or(Decimal()).toPlainString(true);
    // Two different values in three polls are enough, so one repeat is allowed.
    EXPECT_GE(seen.size(), 2);
}

TEST_F(RavuCardFundsRepositoryTest, PayeeBookPerUser)
{
    signInDemo();
    auto list = await(ravuCardPayeeRepository::payeeList());
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 1);
    // The payee already in the book is not the default, so the flag on the new one below comes
    // from its creation.
    EXPECT_FALSE(list->at(0).isDefault);

    EXPECT_FALSE(await(ravuCardPayeeRepository::createPayee(QJsonObject{{"name", "No documents"}})));
    EXPECT_TRUE(await(ravuCardPayeeRepository::createPayee(payeeFields("Zhang Min"))));
    list = await(ravuCardPayeeRepository::payeeList());
    ASSERT_EQ(list->size(), 2);
    const ravuCardPayee created = list->at(1);
    EXPECT_TRUE(created.isDefault);
    EXPECT_EQ(created.idNumber, "310101198805061234");

    // The edit starts from the whole payee, so its id and the unchanged fields travel with the one
    // new value.
    QJsonObject edit = created.toJson();
    edit.insert("bankName", "Bank of Xijiang");
    EXPECT_TRUE(await(ravuCardPayeeRepository::updatePayee(edit)));
    EXPECT_EQ(await(ravuCardPayeeRepository::payeeList())->at(1).bankName, "Bank of Xijiang");
    // The id is the one difference from the edit just accepted, so it alone causes the refusal.
    edit.insert("id", "999999");
    EXPECT_FALSE(await(ravuCardPayeeRepository::updatePayee(edit))) << "only an own payee can be changed";

    EXPECT_TRUE(await(ravuCardPayeeRepository::deletePayee(created.id)));
    EXPECT_EQ(sandbox().requests("/v1/user/payee/delete").last().query.queryItemValue("id"), created.id);
    EXPECT_EQ(await(ravuCardPayeeRepository::payeeList())->size(), 1);
    // A second delete of the same id is refused, not passed over as done.
    EXPECT_FALSE(await(ravuCardPayeeRepository::deletePayee(created.id)));

    // The payee's identity never reaches a log line.
    const QJsonObject shown = redactJson(payeeFields("x")).toObject();
    for (const char* key : {"idNumber", "cardNumber", "mobile"})
        EXPECT_EQ(shown.value(key).toString(), kRedactedValue) << key;
    // Redaction goes by key: harmless fields stay readable.
    EXPECT_EQ(shown.value("bankName").toString(), "Bank of Zhongzhou");
}

TEST_F(RavuCardFundsRepositoryTest, RemittanceTakesAmountAndFeeAndTheHookFailsIt)
{
    signInDemo();
    const auto limits = await(RavuCardRepository::payeeLimit());
    ASSERT_TRUE(limits.has_value());
    ASSERT_EQ(limits->size(), 6);
    for (const CardPayeeLimitItem& l : *limits)
        EXPECT_TRUE(l.limitType.has_value());
    const auto rates = await(RavuCardRepository::cardPayeeExchangeRate());
    ASSERT_TRUE(rates.has_value());
    ASSERT_EQ(rates->size(), 2);

    const ravuCardPayee payee = await(ravuCardPayeeRepository::payeeList())->at(0);
    CardPayeeReq req;
    req.cardType = RavuCardVisaCardType::virtual_;
    req.payeeId = payee.id.toLongLong();
    req.remark = QStringLiteral("rent");
    // Too many digits for a double or a 64-bit integer, so a numeric conversion on the way out
    // would change it.
    req.transferAmount = QStringLiteral("123456789012345678901.23");
    EXPECT_FALSE(await(RavuCardRepository::cardPayee(req))) << "more than the card holds";
    // Compares raw bytes, because parsing the body would round the number and hide lost digits.
    // The amount is sent unquoted.
    EXPECT_TRUE(sandbox().requests(RavuCardRepository::cardPayeePath).last().body.contains("\"transferAmount\":123456789012345678901.23,"));
    req.transferAmount = QStringLiteral("9.99");
    EXPECT_FALSE(await(RavuCardRepository::cardPayee(req))) << "below the virtual card's minimum of 10";

    req.transferAmount = QStringLiteral("100");
    EXPECT_TRUE(await(RavuCardRepository::cardPayee(req)));
    EXPECT_EQ(virtualCard().cardBalance(), Decimal::fromString("1133.06")) << "1234.56 less 100 and the 1.50 fee";
    auto moves = RavuCardSandbox::cardMoves(sandbox(), uid());
    // One move in all: neither refused remittance left one behind.
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves[0].kind, "REMITTANCE");
    EXPECT_EQ(moves[0].status, 1);
    // 100 arrives as 710, a rate of 7.1, with the fee charged on top and not taken from the
    // amount.
    EXPECT_EQ(moves[0].receipt, Decimal(710));

    ApiClient::PostOptions o;
    o.isShowLoading = false;
    // The body names no remittance, so the test keeps a single move for the hook to act on.
    o.data = QJsonValue(QJsonObject{{"complete", false}, {"reason", "qvRemittanceNameNotMatch"}});
    ASSERT_TRUE(await(ApiClient::instance().post("/sandbox/ravuCard/remittance", std::move(o))).has_value());
    moves = RavuCardSandbox::cardMoves(sandbox(), uid());
    EXPECT_EQ(moves[0].status, 3);
    EXPECT_EQ(moves[0].reasonKey, "qvRemittanceNameNotMatch");
    // The fee comes back too: 1133.06 + 101.50 = 1234.56.
    EXPECT_EQ(virtualCard().cardBalance(), Decimal::fromString("1234.56")) << "a failed remittance gives the money back";
}

} // namespace

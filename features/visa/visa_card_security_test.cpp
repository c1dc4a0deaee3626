// The card service's application and security rules as the sandbox keeps them: a virtual card
// paid from spot USDT and issued pending, a physical application moved by the review hook, and
// activation, PIN change and freezing each refused without a fresh proof of their own business.
#include "features/account/account_fixture_test.h"
#include "features/account/security/user_fa_repository.h"
#include "features/visa/apis/visa_repository.h"
#include "features/visa/widgets/visa_pin_sheets.h"

#include "common/network/api_client.h"
#include "tests/support/demo_session.h"
#include "sandbox/src/deposit/sandbox_deposit.h"

#include <QJsonArray>
#include <QRegularExpression>

using account_test::AccountSandboxTest;

namespace {

class VisaCardSecurityTest : public AccountSandboxTest
{
protected:
    void SetUp() override
    {
        AccountSandboxTest::SetUp();
        sandbox().setLogSink([this](const QString& line) { log << line; });
    }
    std::optional<QJsonObject> post(const QString& path, const QJsonObject& body)
    {
        ApiClient::PostOptions o;
        o.data = QJsonValue(body);
        o.isShowLoading = false;
        return await(ApiClient::instance().post(path, std::move(o)));
    }
    QString spotUsdt()
    {
        ApiClient::GetOptions o;
        o.isShowLoading = false;
        const auto data = await(ApiClient::instance().get(QStringLiteral("/v1/spot/balance/balances"), std::move(o)));
        if (!data)
            return {};
        const QJsonArray list = data->value("assets").toArray();
        for (const QJsonValue& a : list)
            if (a.toObject().value("currency").toString().compare("usdt", Qt::CaseInsensitive) == 0)
                return a.toObject().value("availableAmount").toVariant().toString();
        return {};
    }
    QString statusOf(const QString& cardId)
    {
        const auto cards = await(VisaRepository::getCards());
        if (cards)
            for (const auto& c : *cards)
                if (c.cardId == cardId)
                    return c.status.value_or(QString());
        return {};
    }
    VisaAccountCardHolderData holder()
    {
        VisaAccountCardHolderData h;
        h.firstName = QStringLiteral("Ann");
        h.lastName = QStringLiteral("Lee");
        h.birth = QStringLiteral("1990-01-02T00:00:00");
        VisaAccountCardHolderBillAddress a;
        a.country = QStringLiteral("SG");
        a.state = QStringLiteral("Central");
        a.city = QStringLiteral("Singapore");
        a.address = QStringLiteral("1 Main St");
        a.postcode = QStringLiteral("123456");
        h.billAddress = a;
        return h;
    }
    QStringList log;
};

} // namespace

TEST_F(VisaCardSecurityTest, ActivationAndPinChangeNeedTheirOwnFreshProof)
{
    signInDemo();
    // Without a proof the service refuses; so it does with a proof of another business.
    EXPECT_FALSE(post(VisaRepository::physicalActivePath, {{"activationCode", "48392017"}, {"pin", "246802"}}));
    EXPECT_FALSE(await(VisaRepository::visaPhysicalActive("48392017", "246802", faProof(FaBizType::ModifyMVKCardPin))));
    EXPECT_FALSE(await(VisaRepository::visaPhysicalActive("48392017", "246802", faProof(FaBizType::checkMVKCardFreeze))));
    // A wrong code uses the proof up.
    const QString once = faProof(FaBizType::CreateMVKCardOpen);
    EXPECT_FALSE(await(VisaRepository::visaPhysicalActive("11112222", "246802", once)));
    EXPECT_FALSE(await(VisaRepository::visaPhysicalActive("48392017", "246802", once)));
    EXPECT_EQ(statusOf("PC-7005"), "INACTIVE");
    EXPECT_TRUE(await(VisaRepository::visaPhysicalActive("48392017", "246802", faProof(FaBizType::CreateMVKCardOpen))));
    EXPECT_EQ(statusOf("PC-7005"), "ACTIVE");

    // The PIN change checks the stored PIN (the frozen card's comes first).
    EXPECT_FALSE(post(VisaRepository::physicalModifyPinPath, {{"oldPin", "135790"}, {"newPin", "975310"}}));
    EXPECT_FALSE(await(VisaRepository::visaPhysicalModifyPin("135790", "975310", faProof(FaBizType::CreateMVKCardOpen))));
    EXPECT_FALSE(await(VisaRepository::visaPhysicalModifyPin("000000", "975310", faProof(FaBizType::ModifyMVKCardPin))));
    EXPECT_TRUE(await(VisaRepository::visaPhysicalModifyPin("135790", "975310", faProof(FaBizType::ModifyMVKCardPin))));
    EXPECT_FALSE(await(VisaRepository::visaPhysicalModifyPin("135790", "111111", faProof(FaBizType::ModifyMVKCardPin))));

    // Freezing and unfreezing each take their own business: a freeze proof cannot unfreeze.
    EXPECT_FALSE(await(VisaRepository::putCardsFreeze("VC-7004", false, faProof(FaBizType::checkMVKCardFreeze))));
    EXPECT_TRUE(await(VisaRepository::putCardsFreeze("VC-7004", false, faProof(FaBizType::checkMVKCardOpen))));
    EXPECT_FALSE(await(VisaRepository::putCardsFreeze("VC-7004", true, faProof(FaBizType::checkMVKCardOpen))));
    EXPECT_TRUE(await(VisaRepository::putCardsFreeze("VC-7004", true, faProof(FaBizType::checkMVKCardFreeze))));
}

TEST_F(VisaCardSecurityTest, RefusedPinRequestAsksForAFreshCheckBeforeTheRetry)
{
    signInDemo();
    const auto sentPinChanges = [&] { return sandbox().requests(VisaRepository::physicalModifyPinPath).size(); };
    int verifications = 0;
    VisaModifyPinController sheet(false, faProof(FaBizType::ModifyMVKCardPin), [&] { ++verifications; });

    // Input the sheet refuses itself keeps the proof for the corrected try.
    EXPECT_FALSE(await(sheet.submitModifyPin("135790", "975310", "975311")));
    EXPECT_TRUE(sheet.hasProof());
    EXPECT_EQ(sentPinChanges(), 0);

    // A wrong old PIN spends the proof: the check opens again instead of a sheet whose every retry fails.
    EXPECT_FALSE(await(sheet.submitModifyPin("000000", "975310", "975310")));
    EXPECT_EQ(verifications, 1);
    EXPECT_FALSE(sheet.hasProof());
    EXPECT_EQ(sentPinChanges(), 1);
    EXPECT_FALSE(await(sheet.submitModifyPin("135790", "975310", "975310")));
    EXPECT_EQ(sentPinChanges(), 1) << "a spent proof is never sent again";
    EXPECT_EQ(verifications, 2);

    // The sheet the fresh check opens takes the corrected PIN.
    VisaModifyPinController retried(false, faProof(FaBizType::ModifyMVKCardPin), [&] { ++verifications; });
    EXPECT_TRUE(await(retried.submitModifyPin("135790", "975310", "975310")));
    EXPECT_EQ(verifications, 2);

    // Activation: a wrong code likewise, then the right one with a fresh check.
    VisaModifyPinController activation(true, faProof(FaBizType::CreateMVKCardOpen), [&] { ++verifications; });
    EXPECT_FALSE(await(activation.submitActivateCard("246802", "246802", "11112222")));
    EXPECT_EQ(verifications, 3);
    VisaModifyPinController activationAgain(true, faProof(FaBizType::CreateMVKCardOpen));
    EXPECT_TRUE(await(activationAgain.submitActivateCard("246802", "246802", "48392017")));
    EXPECT_EQ(statusOf("PC-7005"), "ACTIVE");
}

TEST_F(VisaCardSecurityTest, VirtualCardIsPaidFromSpotAndPhysicalOneIssuedAfterReview)
{
    signInFresh();
    SandboxDeposit::of(sandbox()).credit(user().getUserId(), QStringLiteral("usdt"), Decimal(10000));
    // No cardholder yet: nothing is applied for.
    EXPECT_FALSE(await(VisaRepository::postCardApplies("P-VIR-IOS")));
    ASSERT_TRUE(await(VisaRepository::postCardHoldersAdd(holder())));

    ASSERT_EQ(Decimal::fromString(spotUsdt()), Decimal(10000));
    ASSERT_TRUE(await(VisaRepository::postCardApplies("P-VIR-IOS")));
    EXPECT_EQ(Decimal::fromString(spotUsdt()), Decimal(9990)); // no custody: the first card pays the fee
    const auto cards = await(VisaRepository::getCards());
    ASSERT_TRUE(cards && cards->size() == 1);
    EXPECT_EQ(cards->first().status, QString("PENDING"));
    EXPECT_EQ(statusOf(*cards->first().cardId), "ACTIVE");

    ASSERT_TRUE(await(VisaRepository::visaCardEntityApplies()));
    EXPECT_FALSE(await(VisaRepository::visaCardEntityApplies())); // one application at a time
    EXPECT_EQ(await(VisaRepository::getKYCCheck())->physicalApplyStatus, "PENDING_REVIEW");
    ASSERT_TRUE(post("/sandbox/visa/physical/review", {{"status", "REJECT"}, {"reason", "Blurred address proof"}}));
    const auto rejected = await(VisaRepository::getKYCCheck());
    EXPECT_EQ(rejected->physicalApplyStatus, "REJECT");
    ASSERT_TRUE(await(VisaRepository::visaCardEntityApplies())); // a rejection may be applied again
    ASSERT_TRUE(post("/sandbox/visa/physical/review", {{"status", "APPROVE"}}));

    QString code, cardId;
    const QRegularExpression line(QStringLiteral("activation code (\\d{8}) for card (\\S+)"));
    for (const QString& l : log)
        if (const auto m = line.match(l); m.hasMatch())
            code = m.captured(1), cardId = m.captured(2);
    ASSERT_FALSE(code.isEmpty());
    EXPECT_EQ(statusOf(cardId), "INACTIVE");
    EXPECT_TRUE(await(VisaRepository::visaPhysicalActive(code, "246802", faProof(FaBizType::CreateMVKCardOpen))));
    EXPECT_EQ(statusOf(cardId), "ACTIVE");
}

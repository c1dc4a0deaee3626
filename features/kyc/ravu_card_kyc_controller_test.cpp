// The physical card's identity form: pre-fill from the stored record (names, dates, document
// type, pictures, countries; an unreadable date leaves only itself unchosen) and the request that
// submit completes per document type, against the sandbox's demo record.
#include "features/ravu_card/kyc/ravu_card_kyc_controller.h"
#include "features/kyc/kyc_fixture_test.h"
#include "features/ravu_card/apis/ravu_card_repository.h"

#include <gtest/gtest.h>

namespace {

CountryInfo country(qint64 id, const char* code)
{
    CountryInfo c;
    c.countryId = id;
    c.code = QString::fromLatin1(code);
    return c;
}

TEST(RavuCardKycForm, PrefillFollowsTheStoredRecord)
{
    struct Case
    {
        const char* what;
        const char* first;
        const char* cert;
        const char* expiry;
        const char* issue;
        const char* firstShown;
        int authType;
        const char* front;
        bool expiryChosen;
        bool issueChosen;
    };
    const Case cases[] = {
        {"passport", " Ann ", "1", "2030-12-31", "2020-01-01T08:00:00", " Ann ", 1, "pass.png", true, true},
        {"ID card", "Ann", "0", "2030-12-31", "2020-01-01", "Ann", 0, "face.png", true, true},
        {"hyphen blanks the name", "Ann-Li", "1", "", "", "", 1, "pass.png", false, false},
        {"type out of range", "Ann", "2", "2030-12-31", "", "Ann", -1, "", true, false},
        {"type not a number", "Ann", "x", "", "", "Ann", -1, "", false, false},
        {"unreadable expiry stops nothing", "Ann", "1", "31/12/2030", "2020-01-01", "Ann", 1, "pass.png", false, true},
    };
    for (const Case& c : cases) {
        RavuCardKycController form;
        form.countryList = {country(9, "84"), country(12, "852")};
        OpenCardReq r;
        r.firstName = QString::fromUtf8(c.first);
        r.certType = QString::fromLatin1(c.cert);
        r.idExpiryDate = QString::fromLatin1(c.expiry);
        r.idIssuanceDate = QString::fromLatin1(c.issue);
        r.faceImageUrl = QStringLiteral("face.png");
        r.backImageUrl = QStringLiteral("back.png");
        r.passImageUrl = QStringLiteral("pass.png");
        r.country = QStringLiteral("12");
        r.deliveryCountry = QStringLiteral("77");
        form.prefill(r);
        EXPECT_EQ(form.openCardReq.firstName, QString::fromUtf8(c.firstShown)) << c.what;
        EXPECT_EQ(form.authTypeIndex, c.authType) << c.what;
        EXPECT_EQ(form.frontPicture, c.front) << c.what;
        EXPECT_EQ(form.expiryDate != -1, c.expiryChosen) << c.what;
        EXPECT_EQ(form.issueDate != -1, c.issueChosen) << c.what;
        EXPECT_EQ(form.nationalityCountryInfo.countryId, 12) << c.what << ": the rest of the pre-fill runs";
        EXPECT_FALSE(form.deliveryCountryInfo.countryId.has_value()) << c.what << ": an unlisted country stays unchosen";
    }
}

TEST(RavuCardKycForm, SubmitCompletesTheRequestPerDocumentType)
{
    RavuCardKycController form;
    form.applyOrderNo = QStringLiteral("QV1");
    form.nationalityCountryInfo = country(9, "84");
    form.residenceCountryInfo = country(12, "852");
    form.frontPicture = QStringLiteral("front.png");
    form.backPicture = QStringLiteral("back.png");
    form.expiryDate = QDateTime(QDate(2030, 12, 31), QTime(23, 30)).toMSecsSinceEpoch();
    form.authTypeIndex = 0;
    OpenCardReq idCard = form.completed();
    EXPECT_EQ(idCard.faceImage, "front.png");
    EXPECT_EQ(idCard.faceImageUrl, "front.png");
    EXPECT_EQ(idCard.backImageUrl, "back.png");
    EXPECT_EQ(idCard.passImage, "");
    EXPECT_EQ(idCard.countryCode, "84");
    EXPECT_EQ(idCard.country, "9");
    EXPECT_EQ(idCard.addressCountry, "12");
    EXPECT_EQ(idCard.deliveryCountry, "");
    EXPECT_EQ(idCard.certType, "0");
    EXPECT_EQ(idCard.merOrderNo, "QV1");
    EXPECT_EQ(idCard.idExpiryDate, "2030-12-31") << "the local calendar day";
    EXPECT_EQ(idCard.idIssuanceDate, "");
    EXPECT_EQ(idCard.toJson()["firstName"], "") << "an untouched form text goes out empty";
    EXPECT_TRUE(idCard.toJson()["email"].is_null());

    form.authTypeIndex = 1;
    const OpenCardReq passport = form.completed();
    EXPECT_EQ(passport.passImage, "front.png");
    EXPECT_EQ(passport.passImageUrl, "front.png");
    EXPECT_EQ(passport.faceImage, "");
    EXPECT_EQ(passport.backImageUrl, "");
    EXPECT_EQ(passport.certType, "1");
}

class RavuCardKycRoadTest : public kyc_test::KycSandboxTest
{
};

TEST_F(RavuCardKycRoadTest, DemoRecordPrefillsAndAPhysicalOrderGoesUnderReview)
{
    signInDemo();
    const auto order = await(RavuCardRepository::createOrder({user().getUserId(), 1}));
    ASSERT_TRUE(order);
    const QString orderNo = order->merOrderNo.value_or(QString());
    auto* form = Get::put(new RavuCardKycController());
    form->start({{"kyc.orderNo", orderNo}, {"kyc.backTo", "/ravuCard/mine"}});
    ASSERT_TRUE(waitFor([&] { return form->authTypeIndex != -1; }));
    EXPECT_EQ(form->authTypeIndex, 1);
    EXPECT_FALSE(form->frontPicture.isEmpty());
    EXPECT_EQ(form->nationalityCountryInfo.countryId, 3) << "matched once the countries are in";
    EXPECT_NE(form->issueDate, -1);

    Router::instance().toNamed("/kyc/basicInfoPage"); // stands for the address page, which submit replaces
    ASSERT_TRUE(routeBecomes("/kyc/basicInfoPage"));
    EXPECT_TRUE(await(form->submit()));
    ASSERT_TRUE(routeBecomes("/ravuCard/kyc/submitted"));
    EXPECT_EQ(params().value("kyc.backTo"), "/ravuCard/mine");
    EXPECT_EQ(Router::instance().previousRoute(), "/");
    const QJsonObject sent = sandbox().requests(RavuCardRepository::openPhysicalCardPath).last().json().toObject();
    EXPECT_EQ(sent.value("merOrderNo"), orderNo);
    EXPECT_EQ(sent.value("certType"), "1");
    EXPECT_EQ(sent.value("sign"), "sandbox-sign") << "the envelope goes back as stored";
    const auto cards = await(RavuCardRepository::getMyCardList());
    ASSERT_TRUE(cards.has_value());
    EXPECT_EQ(cards->last().cardStatus(), ravuCardStatus::kycVerifying);
    Get::remove<RavuCardKycController>();
}

} // namespace

// The verification flow's controller against the sandbox: country preselection, the photo slots
// and the submit rule, OCR prefill, the submissions and their in-flight rules, the routing by
// provider and the liveness answers; and the status service's refresh for one user at a time.
#include "l10n/lt.h"
#include "common/log/redact.h"
#include "common/service/attribution_services.h"
#include "features/kyc/controller/kyc_controller.h"
#include "common/service/upload_repository.h"
#include "common/widgets/loading.h"
#include "features/kyc/kyc_fixture_test.h"
#include "features/kyc/kyc_flow.h"
#include "tests/support/submit_failure_cases.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>

namespace {

using namespace kyc_test;

class KycControllerTest : public KycSandboxTest
{
protected:
    void SetUp() override
    {
        KycSandboxTest::SetUp();
        ctl = Get::put(new KycController());
    }

    /// A flow with the photos uploaded and the data typed.
    void fillBasic(int idIndex = 1)
    {
        ctl->setCountryInfo(CountryInfo::fromJson(QJsonObject{{"countryId", 3}, {"code", "65"}, {"shortName", "SG"}, {"name", "Singapore"}}));
        ctl->setSelectIdIndex(idIndex);
        ctl->setSlot(PicType::frontPic, {"https://x/front.png", picture("front.png"), 1});
        if (idIndex == 0)
            ctl->setSlot(PicType::backPic, {"https://x/back.png", "", 1});
        ctl->setSlot(PicType::handPic, {"https://x/hand.png", "", 1});
        ctl->setIdNum("G12345678");
        ctl->setName("Li Ming");
        ctl->setBirth("1990-07-15");
    }

    KycController* ctl = nullptr;
};

TEST_F(KycControllerTest, PreselectsTheFirstCountryOfTheListThatIsTheIpOrDefaultOne)
{
    ctl->start({{"kyc.backTo", "/user/editProfile"}, {"fromAdvanced", "true"}, {"livenessId", "lv-1"}});
    ASSERT_TRUE(waitFor([&] { return ctl->hasCountry(); }));
    // The list has the default country (1) before the IP country (3): list order decides.
    EXPECT_EQ(ctl->countryInfo().countryId, 1);
    EXPECT_EQ(ctl->kycBackTo(), "/user/editProfile");
    EXPECT_TRUE(ctl->fromAdvanced());
    EXPECT_EQ(ctl->livenessId(), "lv-1");
}

TEST_F(KycControllerTest, DocumentKindChoosesTheSlotsAndTheSubmitRule)
{
    ctl->setSelectIdIndex(1);
    EXPECT_EQ(ctl->picTypes(), (QList<PicType>{PicType::frontPic, PicType::handPic}));
    ctl->setSelectIdIndex(0);
    EXPECT_EQ(ctl->picTypes().size(), 3);
    ctl->setSelectIdIndex(9);
    EXPECT_EQ(ctl->picTypes().size(), 3) << "an unknown kind keeps the slots";

    struct Case
    {
        int index;
        bool front, back, hand, checkHand, enabled;
    };
    const Case cases[] = {
        {0, true, true, false, false, true},  {0, true, false, false, false, false}, {0, true, true, false, true, false},
        {0, true, true, true, true, true},    {1, true, false, false, false, true},  {1, true, false, true, true, true},
        {2, false, true, true, true, false},  {2, true, false, false, true, false},
    };
    for (const Case& c : cases) {
        ctl->setSelectIdIndex(c.index);
        ctl->setSlot(PicType::frontPic, {c.front ? "f" : "", "", 0});
        ctl->setSlot(PicType::backPic, {c.back ? "b" : "", "", 0});
        ctl->setSlot(PicType::handPic, {c.hand ? "h" : "", "", 0});
        EXPECT_EQ(ctl->isEnableSubmit(c.checkHand), c.enabled) << c.index << c.front << c.back << c.hand << c.checkHand;
    }

    // Each slot's caption by document kind; a slot the kind has no caption for shows none.
    const struct
    {
        PicType slot;
        int index;
        const char* caption;
    } captions[] = {
        {PicType::frontPic, 0, "Front side of ID Card"},
        {PicType::frontPic, 1, "Upload the front of your passport"},
        {PicType::frontPic, 2, "Upload your driver's license with ID information"},
        {PicType::frontPic, 3, ""},
        {PicType::backPic, 0, "Reverse side of ID Card"},
        {PicType::backPic, 1, ""},
        {PicType::handPic, 2, "Handheld Document and Proof"},
        {PicType::handPic, -1, ""},
    };
    for (const auto& c : captions)
        EXPECT_EQ(PicTypeEx::subTitle(c.slot, c.index), QString::fromUtf8(c.caption)) << int(c.slot) << "/" << c.index;

    // Another kind forgets the photo URLs; the same kind keeps them.
    ctl->setSelectIdIndex(0);
    ctl->setSlot(PicType::frontPic, {"f", "p", 1});
    ctl->chooseIdType(0);
    EXPECT_EQ(ctl->frontImg(), "f");
    ctl->chooseIdType(1);
    EXPECT_EQ(ctl->frontImg(), "");
    ctl->setSlot(PicType::handPic, {"h", "lp", 0.5});
    ctl->deletePic(int(PicType::handPic));
    EXPECT_TRUE(ctl->handPic().isEmpty() && ctl->localHandPath().isEmpty());
    EXPECT_EQ(ctl->handProgress(), 0);
    EXPECT_FALSE(ctl->enableSubmit());
}

TEST(KycOcr, BirthdaysAndNames)
{
    struct Birth
    {
        const char* in;
        const char* out;
    };
    const Birth births[] = {{"19900715", "1990-07-15"},           {"1990-07-15T08:00:00", "1990-07-15"},
                            {"1990-07-15", "1990-07-15"},         {"1990/07/15", "1990/07/15"},
                            {"1990ab15", "1990ab15"},             {"19901301", "1991-01-01"},
                            {"19900230", "1990-03-02"},           {"19900000", "1989-11-30"},
                            {"1990", "1990"}};
    for (const Birth& b : births)
        EXPECT_EQ(KycController::normaliseOcrBirthday(b.in), QLatin1String(b.out)) << b.in;

    struct Name
    {
        std::optional<QString> full, first, last;
        const char* name;
    };
    const Name names[] = {{QString(), "Ming", "Li", "Li Ming"},
                          {QString(), QString(), "Li", "Li"},
                          {QString(), "Ming", QString(), "Ming"},
                          {"LI MING", "Ming", "Li", "LI MING"},
                          {QString(), QString(), QString(), "kept"}};
    for (const Name& n : names) {
        KycController c;
        c.setName("kept");
        c.setIdNum("typed");
        KycOcrCardData d;
        d.fullName = n.full;
        d.firstName = n.first;
        d.lastName = n.last;
        d.cardId = QString();
        c.applyOcr(d);
        EXPECT_EQ(c.name(), QLatin1String(n.name));
        EXPECT_EQ(c.idNum(), "typed") << "an empty OCR value never clears a field";
    }
}

TEST(KycPhotos, SizeLimitAtTheBoundary)
{
    EXPECT_TRUE(kyc_flow::photoSizeAllowed(3'145'728));
    EXPECT_FALSE(kyc_flow::photoSizeAllowed(3'145'729));
}

TEST_F(KycControllerTest, PickedPhotosUploadWithProgressAndTooLargeOnesAreRefused)
{
    signInDemo();
    ctl->setSelectIdIndex(1);
    picker->supply({picture("front.png")});
    QCoro::waitFor(ctl->pickAndUpload(PicType::frontPic, false));
    EXPECT_FALSE(ctl->frontImg().isEmpty());
    EXPECT_FALSE(ctl->localFrontPath().isEmpty());
    EXPECT_EQ(ctl->frontProgress(), 1);
    EXPECT_TRUE(ctl->enableSubmit()) << "a passport needs only the front before the hand-held page";

    // Random noise does not compress: well over 3 MB.
    const QString big = noisePicture("big.png", 1400, 1000);
    const QString before = ctl->handPic();
    picker->supply({big});
    QCoro::waitFor(ctl->pickAndUpload(PicType::handPic, false));
    EXPECT_EQ(ctl->handPic(), before);
    EXPECT_TRUE(ctl->localHandPath().isEmpty());
    EXPECT_TRUE(snack_test::asked().contains(LtRuntime::textByKey("kyc_image_too_large_error")));

    // A failed upload empties the slot's path and progress.
    sandbox().injectHttpFault("/v1/user/private/upload", httpFault(500, 3));
    picker->supply({picture("hand.png")});
    QCoro::waitFor(ctl->pickAndUpload(PicType::handPic, false));
    EXPECT_TRUE(ctl->localHandPath().isEmpty());
    EXPECT_EQ(ctl->handProgress(), 0);
}

TEST_F(KycControllerTest, UploadsAreTheUsersOwnAndServedBackAsSent)
{
    const auto uploadsOfUser = [&] {
        ApiClient::GetOptions o;
        o.isShowLoading = false;
        return await(ApiClient::instance().get(QStringLiteral("/sandbox/uploads"), std::move(o)))
            .value_or(QJsonObject())
            .value("data")
            .toArray();
    };
    const auto fetch = [&](const QString& url) {
        QNetworkAccessManager net;
        std::unique_ptr<QNetworkReply> reply(net.get(QNetworkRequest(QUrl(url))));
        EXPECT_TRUE(waitFor([&] { return reply->isFinished(); }));
        return std::make_pair(reply->readAll(), reply->header(QNetworkRequest::ContentTypeHeader).toString());
    };

    signUpFresh("uploads.one@ravu.test");
    const QString path = picture("front.png");
    picker->supply({path});
    ctl->setSelectIdIndex(1);
    QCoro::waitFor(ctl->pickAndUpload(PicType::frontPic, false));
    ASSERT_FALSE(ctl->frontImg().isEmpty());
    QFile sentFile(ctl->localFrontPath()); // the picker's copy is what went up
    ASSERT_TRUE(sentFile.open(QIODevice::ReadOnly));
    const auto [bytes, type] = fetch(ctl->frontImg());
    EXPECT_EQ(bytes, sentFile.readAll());
    EXPECT_EQ(type, "image/png");
    const QJsonArray mine = uploadsOfUser();
    ASSERT_EQ(mine.size(), 1);
    EXPECT_EQ(mine.first().toObject().value("url").toString(), ctl->frontImg());

    // Another user has a shelf of their own, and cannot reach the first's address by counting.
    signUpFresh("uploads.two@ravu.test");
    EXPECT_TRUE(uploadsOfUser().isEmpty());
    const QString other = await(UploadRepository::uploadFile(picture("two.png"), 0)).value_or(QJsonObject())
                              .value("data").toArray().first().toString();
    EXPECT_NE(other.section('-', 0, 0), ctl->frontImg().section('-', 0, 0));
    EXPECT_EQ(uploadsOfUser().size(), 1);

    // The upload answers a list of addresses; an answer of another shape is no address.
    sandbox().addRoute("POST", UploadRepository::uploadPath,
                       [](const SandboxRequest&) { return SandboxReply::ok(QStringLiteral("https://x/plain.png")); });
    const QString before = ctl->frontImg();
    picker->supply({picture("again.png")});
    ctl->setSlot(PicType::frontPic, {before, "", 1});
    QCoro::waitFor(ctl->pickAndUpload(PicType::frontPic, false));
    EXPECT_EQ(ctl->frontImg(), before);
    EXPECT_TRUE(ctl->localFrontPath().isEmpty());
    EXPECT_TRUE(snack_test::asked().contains(LtRuntime::textByKey("image_upload_failed")));
}

TEST_F(KycControllerTest, OcrPrefillsFromTheFixtureIdAndKeepsFieldsOnFailure)
{
    signInDemo();
    fillBasic(0);
    ctl->setName("");
    ctl->setIdNum("");
    ctl->setBirth("");
    ctl->setFrontImgBase64(*kyc_flow::fileBase64(picture("id.png")));
    EXPECT_TRUE(await(ctl->callOcrCardAndFillData()));
    EXPECT_EQ(ctl->name(), "Li Ming");
    EXPECT_EQ(ctl->idNum(), "G12345678");
    EXPECT_EQ(ctl->birth(), "1990-07-15");
    EXPECT_EQ(ctl->address(), "8 Marina View, Singapore");
    const QJsonObject sent = sandbox().requests(KycRepository::ocrPath).last().json().toObject();
    EXPECT_EQ(sent.value("kycProviderEnum"), "TONGDUN");
    EXPECT_EQ(sent.value("country"), "SG");

    ctl->setName("Typed Name");
    sandbox().injectHttpFault(KycRepository::ocrPath, httpFault(std::nullopt, 1, 5000, "ocr down"));
    EXPECT_FALSE(await(ctl->callOcrCardAndFillData()));
    EXPECT_EQ(ctl->name(), "Typed Name");
}

TEST_F(KycControllerTest, BasicSubmissionSendsOnceForTwoTapsAndRedactsTheDocument)
{
    signUpFresh();
    fillBasic(1);
    auto first = ctl->basicVerify();
    auto second = ctl->basicVerify();
    const auto a = await(std::move(first));
    const auto b = await(std::move(second));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(sandbox().requests(KycRepository::basicPath).size(), 1);
    const QJsonObject body = sandbox().requests(KycRepository::basicPath).last().json().toObject();
    EXPECT_EQ(body.value("cardType"), 2);
    EXPECT_FALSE(body.contains("backImg")) << "a passport has no back photo";
    EXPECT_EQ(body.value("kycProviderEnum"), "TONGDUN");
    EXPECT_FALSE(body.value("frontImgBase64").toString().isEmpty()) << "read from the front file";

    const QString logged = redactSecrets(QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact)));
    EXPECT_FALSE(logged.contains(body.value("frontImgBase64").toString().left(40)));
    EXPECT_FALSE(logged.contains("G12345678"));
    EXPECT_FALSE(redactSecrets(R"({"livenessToken":"lv-3-token"})").contains("lv-3-token"));

    await(status->refreshKycStatus());
    EXPECT_EQ(status->kycAuthStatus(), UserKycAuthStatus::basicUnderReview);

    // A second submission is refused by the back end: its message is shown, the form kept.
    EXPECT_FALSE(await(ctl->basicVerify()));
    EXPECT_TRUE(snack_test::asked().contains("Identity verification already submitted"));
    EXPECT_EQ(ctl->name(), "Li Ming");
}

TEST_F(KycControllerTest, RoutingByProvider)
{
    signUpFresh();
    fillBasic(1);
    ctl->setKycBackTo("/user/editProfile");

    // Basic mode never asks for the provider.
    await(ctl->handleKycVerification());
    EXPECT_EQ(route(), "/kyc/kycInfoSubmittedPage");
    EXPECT_EQ(params().value("kyc.backTo"), "/user/editProfile");
    EXPECT_TRUE(sandbox().requests(KycRepository::providerPath).isEmpty());
}

TEST_F(KycControllerTest, AdvancedRoutingTencentTongdunAndOthers)
{
    signInDemo();
    await(status->refreshKycStatus());
    fillBasic(1);
    ctl->setFromAdvanced(true);

    hook("/sandbox/kyc/provider", {{"provider", "jumio"}});
    await(ctl->handleKycVerification());
    EXPECT_TRUE(snack_test::asked().contains(QStringLiteral("暂不支持该KYC提供商类型")));
    EXPECT_TRUE(sandbox().requests(KycRepository::advancePath).isEmpty());

    hook("/sandbox/kyc/provider", {{"provider", "tencent"}});
    await(ctl->handleKycVerification());
    ASSERT_EQ(route(), "/kyc/kycFaceVerificationPage");
    EXPECT_EQ(params().value("livenessToken"), "lv-3-token");
    EXPECT_EQ(params().value("cardType"), "2");
    EXPECT_EQ(params().value("countryShortName"), "SG");

    // TONGDUN: a cancel and a failure code send nothing; an id submits after liveness.
    Router::instance().popUntil("/");
    hook("/sandbox/kyc/provider", {{"provider", "TONGDUN"}});
    auto& screen = trust_device_liveness::localScreen();
    QStringList overlayLines;
    const QMetaObject::Connection overlay = QObject::connect(&LoadingState::instance(), &LoadingState::changed, [&] {
        if (LoadingState::instance().visible())
            overlayLines << LoadingState::instance().status();
    });
    screen.answerCancel();
    await(ctl->handleKycVerification());
    ASSERT_TRUE(waitFor([&] { return snack_test::asked().contains(LtRuntime::textByKey("kyc_liveness_user_cancel")); }));
    QObject::disconnect(overlay);
    EXPECT_TRUE(overlayLines.contains("Loading in progress...")) << overlayLines.join('|').toStdString();
    EXPECT_FALSE(LoadingState::instance().visible()) << "closed before the kit's screen";
    screen.answerFailure(20704);
    await(ctl->handleKycVerification());
    ASSERT_TRUE(waitFor([&] { return snack_test::asked().contains(LtRuntime::textByKey("kyc_liveness_error")); }));
    EXPECT_TRUE(sandbox().requests(KycRepository::advancePath).isEmpty());

    ctl->setCity("Hanoi");
    ctl->setAddress("1 Trang Tien");
    ctl->setPostalCode("100000");
    screen.answerId("lv-77");
    await(ctl->handleKycVerification());
    ASSERT_TRUE(routeBecomes("/kyc/kycInfoSubmittedPage"));
    const QJsonObject body = sandbox().requests(KycRepository::advancePath).last().json().toObject();
    EXPECT_EQ(body.value("livenessId"), "lv-77");
    EXPECT_EQ(body.value("idImageUrl"), "https://static.example-ravu.com/kyc/demo-front.png");
    EXPECT_EQ(body.value("postalCode"), "100000");
    EXPECT_FALSE(body.contains("realName")) << "the basic level passed: no name or number again";
    await(status->refreshKycStatus());
    EXPECT_EQ(status->kycAuthStatus(), UserKycAuthStatus::advancedUnderReview);
}

TEST_F(KycControllerTest, VendorStandInPageDecidesTheRunAndNeverSucceedsOnItsOwn)
{
    signInDemo();
    await(status->refreshKycStatus());
    fillBasic(1);
    ctl->setFromAdvanced(true);
    hook("/sandbox/kyc/provider", {{"provider", "TONGDUN"}});
    Router::instance().addRoute(GetPage(LocalLivenessScreen::standInRoute, Router::instance().routePage("/"), RouteTransition::None));

    // Leaving the page, or its cancel, sends nothing; a failure shows the vendor's text.
    const struct
    {
        QVariant result;
        QString shown;
    } refusals[] = {{QVariant(), LtRuntime::textByKey("kyc_liveness_user_cancel")},
                    {QVariantMap{{"outcome", "cancel"}}, LtRuntime::textByKey("kyc_liveness_user_cancel")},
                    {QVariantMap{{"outcome", "fail"}, {"code", 20703}}, LtRuntime::textByKey("kyc_liveness_timeout")},
                    {QVariantMap{{"outcome", "finish-ish"}}, LtRuntime::textByKey("kyc_liveness_user_cancel")}};
    for (const auto& r : refusals) {
        SnackBarState::instance().resetForTest();
        await(ctl->handleKycVerification());
        ASSERT_TRUE(routeBecomes(LocalLivenessScreen::standInRoute));
        Router::instance().back(r.result);
        ASSERT_TRUE(waitFor([&] { return snack_test::asked().contains(r.shown); })) << r.result.toMap().value("outcome").toString().toStdString();
        EXPECT_EQ(route(), "/");
    }
    EXPECT_TRUE(sandbox().requests(KycRepository::advancePath).isEmpty());

    // "Completed" finishes the run with an id of its own, and the advanced level goes under review.
    await(ctl->handleKycVerification());
    ASSERT_TRUE(routeBecomes(LocalLivenessScreen::standInRoute));
    Router::instance().back(QVariantMap{{"outcome", "finish"}});
    ASSERT_TRUE(routeBecomes("/kyc/kycInfoSubmittedPage"));
    EXPECT_TRUE(sandbox().requests(KycRepository::advancePath).last().json().toObject().value("livenessId").toString().startsWith("local-"));
    await(status->refreshKycStatus());
    EXPECT_EQ(status->kycAuthStatus(), UserKycAuthStatus::advancedUnderReview);
}

TEST_F(KycControllerTest, LivenessErrorTexts)
{
    struct Case
    {
        int code;
        QString text;
    };
    const Case cases[] = {{20711, LtRuntime::textByKey("kyc_liveness_user_cancel")},
                          {20712, LtRuntime::textByKey("kyc_liveness_user_cancel")},
                          {20704, LtRuntime::textByKey("kyc_liveness_error")},
                          {50003, LtRuntime::textByKey("current_kyc_not_supported_in_country")},
                          {20713, QStringLiteral("人脸丢失")},
                          {60002, LtRuntime::textByKey("kyc_liveness_network_error")},
                          {11350, LtRuntime::textByKey("kyc_liveness_error")}};
    for (const Case& c : cases)
        EXPECT_EQ(KycController::livenessErrorMessage(c.code), c.text) << c.code;
}

TEST_F(KycControllerTest, AdvancedProofSubmissionCarriesTheAddress)
{
    signUpFresh();
    fillBasic(0);
    ctl->setCity("Singapore");
    ctl->setAddress("8 Marina View");
    ctl->setPostalCode("018960");
    ctl->setAddrIdPic("https://x/bill.png");
    const auto r = await(ctl->advancedVerify());
    ASSERT_TRUE(r);
    const QJsonObject body = sandbox().requests(KycRepository::advanceRealPath).last().json().toObject();
    EXPECT_EQ(body.value("videoUrl"), "https://x/bill.png");
    EXPECT_EQ(body.value("city"), "Singapore");
    EXPECT_EQ(body.value("postalCode"), "018960");
    EXPECT_EQ(body.value("backImg"), "https://x/back.png");
    ApiClient::GetOptions o;
    o.isShowLoading = false;
    const auto kept = await(ApiClient::instance().get("/sandbox/kyc/record", std::move(o)));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->value("advanced").toObject().value("address"), "8 Marina View") << "the back end keeps the address";
}

TEST_F(KycControllerTest, AnAddressProofTheServerDidNotTakeSaysWhyAndATapWhilePendingSendsNothing)
{
    signUpFresh();
    fillBasic(0);
    ctl->setAddrIdPic("https://x/bill.png");
    const QString path = KycRepository::advanceRealPath;
    const std::vector<SubmitFailureCase> cases = submitFailureCases();
    for (const auto& f : cases) {
        SCOPED_TRACE(f.what);
        armFailure(sandbox(), path, f);
        EXPECT_FALSE(await(ctl->advancedVerify()));
        EXPECT_EQ(sandbox().requests(path).size(), 1) << "never sent again by itself";
        EXPECT_FALSE(Loading::isShowing());
        EXPECT_EQ(shownErrors(), QStringList{f.shown});
    }
    sandbox().clearReceived();
    sandbox().clearHttpFaults();
    sandbox().injectHttpFault(path, SandboxHttpFault::held(1));
    bool firstDone = false;
    auto first = [](KycController* c, bool* done) -> QCoro::Task<> {
        (void)co_await c->advancedVerify();
        *done = true;
    }(ctl, &firstDone);
    ASSERT_TRUE(waitFor([&] { return sandbox().requests(path).size() == 1; }));
    EXPECT_FALSE(await(ctl->advancedVerify())) << "a second tap is dropped";
    sandbox().releaseHeld(path);
    ASSERT_TRUE(waitFor([&] { return firstDone; }));
    await(std::move(first));
    EXPECT_EQ(sandbox().requests(path).size(), 1);
    (void)await(ctl->advancedVerify());
    EXPECT_EQ(sandbox().requests(path).size(), 2) << "the form takes a tap again";
}

// ---- the status service ------------------------------------------------------------------------

TEST_F(KycControllerTest, StatusRefreshKeepsTheSameUsersRecordAndDropsItForAnother)
{
    signInDemo();
    await(status->refreshKycStatus());
    ASSERT_EQ(status->kycAuthStatus(), UserKycAuthStatus::basicVerification);
    EXPECT_EQ(status->kycCountry(), "VN");

    // A failed refresh: the verified user stays verified.
    sandbox().injectHttpFault(KycRepository::infoPath, httpFault(503));
    await(status->refreshKycStatus());
    sandbox().clearHttpFaults();
    EXPECT_EQ(status->kycAuthStatus(), UserKycAuthStatus::basicVerification);
    EXPECT_TRUE(status->lastRefreshFailed());

    // Sign-out drops the record; a new user with a failed first refresh is unverified, flagged.
    await(AuthorizeController::instance().logout());
    EXPECT_EQ(status->kycAuthStatus(), UserKycAuthStatus::unverified);
    EXPECT_FALSE(status->hasRecord());
    await(status->refreshKycStatus());
    EXPECT_FALSE(status->hasRecord()) << "a guest's refresh changes nothing";
    signUpFresh("second.kyc@ravu.test");
    sandbox().injectHttpFault(KycRepository::infoPath, httpFault(503));
    await(status->refreshKycStatus());
    sandbox().clearHttpFaults();
    EXPECT_EQ(status->kycAuthStatus(), UserKycAuthStatus::unverified);
    EXPECT_TRUE(status->lastRefreshFailed());
}

// A refresh still on its way when its sign-in ends, answered or failed afterwards, leaves the record
// of whoever is signed in now, even the same account signed in again.
TEST_F(KycControllerTest, ALateRefreshOfAnEndedSignInLeavesTheNextOnesRecord)
{
    for (const bool failure : {false, true}) {
        SCOPED_TRACE(failure ? "a failure" : "an answer");
        signInDemo();
        await(status->refreshKycStatus());
        SandboxHttpFault fault = SandboxHttpFault::held(1);
        if (failure)
            fault.status = 503;
        sandbox().injectHttpFault(KycRepository::infoPath, fault);
        const qsizetype before = sandbox().requests(KycRepository::infoPath).size();
        QCoro::Task<> late = status->refreshKycStatus();
        ASSERT_TRUE(waitFor([&] { return sandbox().requests(KycRepository::infoPath).size() == before + 1; }));

        await(AuthorizeController::instance().logout(true));
        signInDemo();
        await(status->refreshKycStatus());
        ASSERT_EQ(status->kycAuthStatus(), UserKycAuthStatus::basicVerification);
        ASSERT_FALSE(status->lastRefreshFailed());

        EXPECT_EQ(sandbox().releaseHeld(KycRepository::infoPath), 1);
        await(std::move(late));
        EXPECT_EQ(status->kycAuthStatus(), UserKycAuthStatus::basicVerification);
        EXPECT_FALSE(status->lastRefreshFailed()) << "the new sign-in's refresh answered";
    }
}

TEST_F(KycControllerTest, ReviewHookApprovesAndRejectsWithAReason)
{
    signUpFresh();
    fillBasic(1);
    ASSERT_TRUE(await(ctl->basicVerify()));
    hook("/sandbox/kyc/review", {{"level", "basic"}, {"approve", false}, {"reason", "Photo is blurry"}});
    await(status->refreshKycStatus());
    EXPECT_EQ(status->kycAuthStatus(), UserKycAuthStatus::basicRejected);
    EXPECT_EQ(status->kycAuthInfo()->userAuthInfoVo->failReason, "Photo is blurry");
    ASSERT_TRUE(await(ctl->basicVerify())) << "a rejected user may submit again";
    hook("/sandbox/kyc/review", {{"level", "basic"}, {"approve", true}});
    await(status->refreshKycStatus());
    EXPECT_EQ(status->kycAuthStatus(), UserKycAuthStatus::basicVerification);
    EXPECT_EQ(status->badgeKey(), "kyc_status_verified");
}

} // namespace

namespace {

TEST_F(KycControllerTest, TheSandboxTakesTheUserFromTheTokenAlone)
{
    // A guest naming a user in a header reads nobody's record.
    ApiClient::GetOptions o;
    o.isShowLoading = false;
    o.headers.set("user-id", "1");
    o.errorCallback = [](const ApiException&) { return true; };
    EXPECT_FALSE(await(ApiClient::instance().get(KycRepository::infoPath, std::move(o))).has_value());
    EXPECT_EQ(sandbox().requests(KycRepository::infoPath).last().header("user-id"), "1");
}

} // namespace

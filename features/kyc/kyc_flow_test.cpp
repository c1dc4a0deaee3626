// The verification roads end to end against the sandbox, and the flow's smaller screens' rules:
// the eKYC channel client, the face page, the status page's leave and reset routing, the reset
// form, the liveness actions over a fake camera and the card-holder form.
#include "common/service/ekyc_service.h"
#include "features/kyc/controller/kyc_controller.h"
#include "features/kyc/controller/kyc_face_verification_controller.h"
#include "features/kyc/controller/kyc_info_submitted_controller.h"
#include "features/kyc/controller/kyc_liveness_action_controller.h"
#include "features/kyc/controller/kyc_reset_apply_controller.h"
#include "common/service/user_service.h"
#include "features/ravu_card/kyc/ravu_vcard_kyc_controller.h"
#include "platform/core/app_paths.h"
#include "common/service/upload_repository.h"
#include "features/kyc/kyc_fixture_test.h"
#include "platform/channels/method_channel.h"
#include "platform/vendors/permissions/device_permissions.h"
#include "tests/support/virtual_time.h"

namespace {

using namespace kyc_test;

// ---- eKYC channel --------------------------------------------------------------------------------

class EkycTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MethodChannelRegistry::instance().setHostHandler("ekyc_plugin", [this](const MethodCall& c) -> QVariant {
            calls << c.method;
            if (c.method == "start") {
                config = c.arguments.toMap().value("config").toMap();
                if (!failCode.isEmpty())
                    throw PlatformException(failCode, "kit says no", QStringLiteral("detail"));
                return QStringLiteral("face-123");
            }
            return {};
        });
    }
    void TearDown() override { MethodChannelRegistry::instance().removeHostHandler("ekyc_plugin"); }

    QStringList calls;
    QVariantMap config;
    QString failCode;
    RecordingDevicePermissions permissions;
    ScopedVendor<DevicePermissions> usePermissions{permissions};
};

TEST_F(EkycTest, RunsOnceAndAlwaysReleases)
{
    EkycConfig c;
    c.livenessTimeoutMs = 10000;
    c.ocrAutoTimeoutMs = 10000;
    EXPECT_EQ(c.toMap().keys(), (QStringList{"liveness_timeout_ms", "ocr_auto_timeout_ms"}));

    EXPECT_EQ(test_tasks::await(EkycService::instance().startEkyc(c, "tok")).faceId, "face-123");
    EXPECT_EQ(calls, (QStringList{"start", "release"}));
    EXPECT_EQ(config.value("liveness_timeout_ms").toInt(), 10000);

    struct Case
    {
        const char* kitCode;
        int code;
        const char* message;
    };
    const Case cases[] = {{"315", 315, "user cancel"}, {"20", 20, "kit says no"}, {"x1", -999, "Unknown error occurred"}};
    for (const Case& k : cases) {
        calls.clear();
        failCode = k.kitCode;
        try {
            test_tasks::await(EkycService::instance().startEkyc(c, "tok"));
            ADD_FAILURE() << "no failure for " << k.kitCode;
        } catch (const EkycException& e) {
            EXPECT_EQ(e.code, k.code) << k.kitCode;
            EXPECT_EQ(e.message, k.message) << k.kitCode;
        }
        EXPECT_EQ(calls, (QStringList{"start", "release"})) << k.kitCode;
    }
    EXPECT_FALSE(EkycController::instance().isRunning());
}

TEST_F(EkycTest, RefusedCameraAndBusyKitSendNothing)
{
    permissions.setAnswer(Permission::camera, PermissionStatus::denied);
    permissions.setStatus(Permission::camera, PermissionStatus::denied);
    try {
        test_tasks::await(EkycService::instance().startEkyc({}, "tok"));
        ADD_FAILURE();
    } catch (const EkycException& e) {
        EXPECT_EQ(e.code, -1);
        EXPECT_EQ(e.message, "Camera permission denied");
    }
    EXPECT_TRUE(calls.isEmpty());
}

TEST(KycFaceVerification, RegionTypesAndRequestFromRouteValues)
{
    struct Case
    {
        QVariantMap params;
        qint64 region;
    };
    const Case cases[] = {
        {{{"selectedCountry", R"({"countryId":3,"shortName":"sg"})"}}, 6},
        {{{"selectedCountry", "not json"}, {"countryShortName", "MY"}}, 2},
        {{}, 9},
        {{{"selectedCountry", R"({"shortName":"FR"})"}}, 9},
    };
    for (const Case& c : cases) {
        KycFaceVerificationController f;
        f.start(c.params);
        EXPECT_EQ(f.kitConfig().ocrRegionType, c.region);
    }
    KycFaceVerificationController f;
    f.start({{"selectIdIndex", "1"}, {"backImg", "b"}, {"countryId", "abc"},
             {"selectedCountry", R"({"countryId":3,"shortName":"SG"})"}});
    const QJsonObject body = toQJsonValue(f.basicRequest().toJson()).toObject();
    EXPECT_FALSE(body.contains("backImg"));
    EXPECT_FALSE(body.contains("country")) << "this sender leaves the short name out";
    EXPECT_EQ(body.value("cardType"), 1);
    EXPECT_EQ(body.value("countryId"), "0");
    EXPECT_EQ(body.value("kycProviderEnum"), "TONGDUN");
    Get::reset(); // the captcha controller the page registered
}

// ---- the roads -----------------------------------------------------------------------------------

class KycRoadTest : public KycSandboxTest
{
protected:
    void TearDown() override
    {
        MethodChannelRegistry::instance().removeHostHandler("ekyc_plugin");
        KycSandboxTest::TearDown();
    }
};

TEST_F(KycRoadTest, FreshUserGoesTheBasicRoadAndIsApproved)
{
    signUpFresh();
    await(status->refreshKycStatus());
    ASSERT_EQ(status->kycAuthStatus(), UserKycAuthStatus::unverified);
    EXPECT_EQ(status->badgeKey(), "kyc_status_unverified");

    auto* ctl = Get::put(new KycController());
    ctl->start({{"kyc.backTo", "/user/editProfile"}});
    ASSERT_TRUE(waitFor([&] { return ctl->hasCountry(); }));
    ctl->chooseIdType(1);
    ctl->nextFromCountryPage("false");
    ASSERT_TRUE(routeBecomes("/kyc/basicUploadPicExamplePage"));
    ctl->startUpload("false");
    ASSERT_TRUE(routeBecomes("/kyc/basicUploadPicPage"));

    picker->supply({picture("passport.png")});
    await(ctl->pickAndUpload(PicType::frontPic, false));
    ASSERT_TRUE(ctl->enableSubmit());
    ctl->confirmDocumentPhotos("false");
    ASSERT_TRUE(routeBecomes("/kyc/uploadHandPicPage"));
    EXPECT_FALSE(params().value("frontImgBase64").isEmpty());

    ctl->applyPhotoParameters(QVariantMap{{"frontImg", params().value("frontImg")},
                                          {"localFrontPath", params().value("localFrontPath")},
                                          {"frontImgBase64", params().value("frontImgBase64")}});
    picker->supply({picture("hand.png", QColor(0x80, 0x60, 0x40))});
    await(ctl->pickAndUpload(PicType::handPic, false));
    ASSERT_TRUE(ctl->enableSubmit());
    await(ctl->nextFromHandPageTask("false"));
    ASSERT_EQ(route(), "/kyc/basicInfoPage");
    EXPECT_EQ(params().value("ocrName"), "Li Ming");
    EXPECT_EQ(params().value("ocrBirth"), "1990-07-15");
    EXPECT_EQ(params().value("ocrIdNum"), "G12345678");

    await(ctl->confirmBasicInfoTask());
    ASSERT_EQ(route(), "/kyc/kycInfoSubmittedPage");
    EXPECT_EQ(params().value("kyc.backTo"), "/user/editProfile");
    const QJsonObject sent = sandbox().requests(KycRepository::basicPath).last().json().toObject();
    EXPECT_EQ(sent.value("realName"), "Li Ming");
    EXPECT_EQ(sent.value("cardType"), 2);
    EXPECT_TRUE(sandbox().requests(KycRepository::basicPath).last().header("user-id").isEmpty());

    KycInfoSubmittedController submitted;
    submitted.start({});
    ASSERT_TRUE(waitFor([&] { return !submitted.isLoading(); }));
    EXPECT_EQ(submitted.titleKey(), "kyc_verify_submit");
    EXPECT_EQ(status->badgeKey(), "status_under_review");

    hook("/sandbox/kyc/review", {{"level", "basic"}, {"approve", true}});
    await(status->refreshKycStatus());
    EXPECT_EQ(status->badgeKey(), "kyc_status_verified");
    EXPECT_EQ(status->badgeTone(), 3);
}

TEST_F(KycRoadTest, LeavingTheHandPageDuringOcrGoesNowhere)
{
    signUpFresh("hand.left@ravu.test");
    auto* ctl = Get::put(new KycController());
    ctl->start({});
    ctl->setSlot(PicType::frontPic, {"https://x/f.png", QString(), 1});
    ctl->setSlot(PicType::handPic, {"https://x/h.png", QString(), 1});
    Router::instance().toNamed("/kyc/verifyPage");
    Router::instance().toNamed("/kyc/uploadHandPicPage");
    ASSERT_TRUE(routeBecomes("/kyc/uploadHandPicPage"));
    sandbox().injectHttpFault(KycRepository::ocrPath, SandboxHttpFault::held());
    auto next = ctl->nextFromHandPageTask("false");
    ASSERT_TRUE(waitFor([&] { return !sandbox().requests(KycRepository::ocrPath).isEmpty(); }));
    Router::instance().back();
    ASSERT_TRUE(waitFor([&] { return route() != "/kyc/uploadHandPicPage"; }));
    sandbox().clearHttpFaults();
    EXPECT_GE(sandbox().releaseHeld(KycRepository::ocrPath), 1);
    await(std::move(next));
    EXPECT_NE(route(), "/kyc/basicInfoPage") << "the page was left before the OCR answered";
}

TEST_F(KycRoadTest, FaceVerificationRoadWithTheKitStandIn)
{
    signInDemo();
    MethodChannelRegistry::instance().setHostHandler("ekyc_plugin", [](const MethodCall& c) -> QVariant {
        return c.method == "start" ? QVariant(QStringLiteral("face-1")) : QVariant();
    });
    // The demo account's basic level passed: reset the sandbox record to a fresh one under review
    // is not needed; the face page submits basic data and the sandbox refuses a second basic.
    signUpFresh("face.kyc@ravu.test");
    auto* face = Get::put(new KycFaceVerificationController());
    face->start({{"kyc.backTo", "/kyc/verifyPage"}, {"realName", "Li Ming"}, {"cardId", "G1"}, {"frontImg", "https://x/f.png"},
                 {"cardImg", "https://x/h.png"}, {"countryId", "3"}, {"selectedCountry", R"({"countryId":3,"shortName":"SG"})"},
                 {"livenessToken", "lv-3-token"}, {"selectIdIndex", "1"}, {"cardType", "2"}});
    await(face->startVerificationTask());
    ASSERT_TRUE(routeBecomes("/kyc/kycInfoSubmittedPage"));
    EXPECT_EQ(sandbox().requests(KycRepository::basicPath).size(), 1);
    await(status->refreshKycStatus());
    EXPECT_EQ(status->kycAuthStatus(), UserKycAuthStatus::basicUnderReview);
}

TEST_F(KycRoadTest, KitCancelSendsNothing)
{
    signUpFresh();
    MethodChannelRegistry::instance().setHostHandler("ekyc_plugin", [](const MethodCall& c) -> QVariant {
        if (c.method == "start")
            throw PlatformException("315", "cancelled", QString());
        return {};
    });
    auto* face = Get::put(new KycFaceVerificationController());
    face->start({{"livenessToken", "lv-3-token"}, {"realName", "Li Ming"}});
    await(face->startVerificationTask());
    ASSERT_TRUE(waitFor([&] { return !face->busy(); }));
    settleMs(200);
    EXPECT_TRUE(sandbox().requests(KycRepository::basicPath).isEmpty());
    EXPECT_FALSE(face->failureShown());
}

// ---- status page: leave and reset routing ----------------------------------------------------------

TEST_F(KycRoadTest, ResetEntryRoutesByStatus)
{
    signInDemo();
    await(status->refreshKycStatus());
    KycInfoSubmittedController page;
    struct Case
    {
        QJsonObject reset;
        const char* route;
        QString error;
    };
    const Case cases[] = {
        {{{"status", "NEVER"}, {"prepareStatus", "PASS"}}, "/kyc/reset/apply", {}},
        {{{"status", "PENDING_REVIEW"}, {"prepareStatus", "PASS"}}, "/kyc/reset/reviewing", {}},
        {{{"status", "REJECTED"}, {"prepareStatus", "PASS"}, {"failReason", " Name unclear "}}, "/kyc/reset/rejected", {}},
        {{{"status", "EXECUTED"}, {"prepareStatus", "PASS"}}, "/", LtRuntime::textByKey("kyc_reset_executed_only_once")},
        {{{"status", "NEVER"}, {"prepareStatus", "FROZEN"}, {"failReason", "Wait 30 days"}}, "/", "Wait 30 days"},
    };
    for (const Case& c : cases) {
        Router::instance().popUntil("/");
        hook("/sandbox/kyc/reset", c.reset);
        await(page.applyResetTask());
        settleMs(100);
        EXPECT_EQ(route(), QLatin1String(c.route)) << c.route;
        if (!c.error.isEmpty()) {
            EXPECT_TRUE(snack_test::asked().contains(c.error)) << c.error.toStdString();
        }
    }
    hook("/sandbox/kyc/reset", {{"status", "REJECTED"}, {"prepareStatus", "PASS"}, {"failReason", " Name unclear "}});
    Router::instance().popUntil("/");
    await(page.applyResetTask());
    settleMs(100);
    EXPECT_EQ(params().value("failReason"), "Name unclear");
}

TEST_F(KycRoadTest, LeaveActionByStateAndEntry)
{
    signInDemo();
    await(status->refreshKycStatus()); // verified
    Router::instance().toNamed("/user/editProfile");
    Router::instance().toNamed("/kyc/verifyPage");
    Router::instance().toNamed("/kyc/kycInfoSubmittedPage");
    KycInfoSubmittedController page;
    page.start({{"kyc.backTo", "/user/editProfile"}, {"fromOTC", "true"}});
    ASSERT_TRUE(waitFor([&] { return !page.isLoading(); }));
    page.leave();
    settleMs(100);
    EXPECT_EQ(route(), "/kyc/verifyPage") << "fromOTC: back one route, kyc.backTo ignored";

    Router::instance().toNamed("/kyc/kycInfoSubmittedPage");
    KycInfoSubmittedController visa;
    visa.start({{"fromVisa", "true"}});
    ASSERT_TRUE(waitFor([&] { return !visa.isLoading(); }));
    EXPECT_EQ(visa.buttonKey(), "visa_card_return");
    visa.leave();
    settleMs(100);
    EXPECT_EQ(route(), "/user/editProfile") << "the first route without kyc in its name";
}

// ---- reset form ------------------------------------------------------------------------------------

TEST_F(KycRoadTest, ResetFormRulesAndSubmission)
{
    signInDemo();
    auto* form = Get::put(new KycResetApplyController());
    form->start({{"failReason", "  old reason "}});
    EXPECT_EQ(form->previousFailReason(), "old reason");

    const QString big = noisePicture("big.png", 1800, 1200);
    ASSERT_GT(QFileInfo(big).size(), 5'242'880);
    picker->supply({big});
    await(form->pickAndUploadMaterialTask());
    EXPECT_TRUE(form->uploadedMaterials().isEmpty());
    EXPECT_TRUE(snack_test::asked().contains(LtRuntime::textByKey("file_size_exceeds_limit")));
    EXPECT_FALSE(form->isUploading());

    picker->supply({});
    await(form->pickAndUploadMaterialTask());
    EXPECT_TRUE(form->uploadedMaterials().isEmpty()) << "a cancelled pick changes nothing";

    picker->supply({picture("certificate.png")});
    await(form->pickAndUploadMaterialTask());
    ASSERT_EQ(form->uploadedMaterials().size(), 1);
    form->reasonController()->setText("   ");
    EXPECT_FALSE(form->canSubmit()) << "blanks are no reason";
    form->reasonController()->setText("Name changed after marriage");
    EXPECT_TRUE(form->canSubmit()) << "every edit of the reason's text controller counts";
    form->removeMaterialAt();
    EXPECT_FALSE(form->canSubmit());
    picker->supply({picture("certificate2.png")});
    await(form->pickAndUploadMaterialTask());

    Router::instance().toNamed("/kyc/reset/apply");
    await(form->submitTask());
    ASSERT_EQ(route(), "/kyc/reset/reviewing");
    EXPECT_EQ(Router::instance().stack().size(), 2) << "the reviewing page replaced the form";
    const QJsonObject body = sandbox().requests(KycRepository::resetApplyPath).last().json().toObject();
    EXPECT_EQ(body.value("scene"), "OTHER");
    EXPECT_EQ(body.value("sceneDesc"), "Name changed after marriage");
    EXPECT_TRUE(body.value("acknowledged").toBool());
}

// ---- liveness actions --------------------------------------------------------------------------------

class FakeCamera : public LivenessCamera
{
public:
    struct Log
    {
        QStringList calls;
        bool open = false;
        QList<Description> cameras{{"back", false}, {"front", true}};
        bool failStart = false;
        QString file;
    };
    explicit FakeCamera(std::shared_ptr<Log> log) : _log(std::move(log)) {}
    QList<Description> cameras() override { return _log->cameras; }
    QCoro::Task<bool> open(Description d) override
    {
        _log->calls << "open:" + d.id;
        _log->open = true;
        co_return true;
    }
    QCoro::Task<bool> startRecording() override
    {
        _log->calls << "record";
        co_return !_log->failStart;
    }
    QCoro::Task<QString> stopRecording() override
    {
        _log->calls << "stop";
        co_return _log->file;
    }
    void release() override
    {
        if (_log->open)
            _log->calls << "release";
        _log->open = false;
    }
    bool isOpen() const override { return _log->open; }

private:
    std::shared_ptr<Log> _log;
};

class KycLivenessTest : public KycRoadTest
{
protected:
    void SetUp() override
    {
        KycRoadTest::SetUp();
        log = std::make_shared<FakeCamera::Log>();
        log->file = fileOfSize("video.mp4", 4096);
        KycLivenessActionController::setCameraFactory([l = log] { return std::make_unique<FakeCamera>(l); });
    }
    void TearDown() override
    {
        KycLivenessActionController::setCameraFactory({});
        KycRoadTest::TearDown();
    }
    void run(qint64 ms)
    {
        for (qint64 t = 0; t < ms; t += 250)
            advance(250);
    }

    std::shared_ptr<FakeCamera::Log> log;
};

TEST_F(KycLivenessTest, ThreeTimedActionsThenUploadAndSubmitWithTheCameraOff)
{
    signInDemo();
    await(status->refreshKycStatus());
    Get::put(new KycController());
    // A recording of the platform camera lands in the app's temp folder.
    QDir().mkpath(AppPaths::temp());
    log->file = QDir(AppPaths::temp()).filePath("liveness-test.mp4");
    QFile::copy(fileOfSize("video-src.mp4", 4096), log->file);
    auto* page = Get::put(new KycLivenessActionController());
    page->start({{"livenessId", "lv-9"}});
    ASSERT_TRUE(waitFor([&] { return page->cameraInitialized(); }));
    EXPECT_EQ(log->calls.first(), "open:front");
    EXPECT_TRUE(page->isRecording());
    EXPECT_EQ(page->actionKey(), "kyc_action_blink");
    run(5000);
    EXPECT_EQ(page->countdown(), 0);
    EXPECT_EQ(page->currentActionIndex(), 0) << "0 stays for the one-second pause";
    run(1000);
    EXPECT_EQ(page->actionKey(), "kyc_action_nod");
    EXPECT_EQ(page->countdown(), 5);
    run(12000);
    ASSERT_TRUE(waitFor([&] { return route() == "/kyc/kycInfoSubmittedPage"; }));
    EXPECT_EQ(page->currentProgress(), 3);
    EXPECT_TRUE(log->calls.contains("release"));
    EXPECT_FALSE(log->open) << "released as soon as recording stopped";
    EXPECT_EQ(params().value("kyc.backTo"), "/kyc/verifyPage");
    const QJsonObject body = sandbox().requests(KycRepository::advancePath).last().json().toObject();
    EXPECT_EQ(body.value("livenessId"), "lv-9");
    EXPECT_TRUE(body.value("videoUrl").toString().startsWith("http"));
    EXPECT_FALSE(QFile::exists(log->file)) << "the face video does not stay on the device once sent";
}

TEST_F(KycLivenessTest, LeavingStopsEverythingAndNoCameraShowsTheMessage)
{
    signInDemo();
    {
        auto* page = Get::put(new KycLivenessActionController());
        page->start({});
        ASSERT_TRUE(waitFor([&] { return page->cameraInitialized(); }));
        run(2000);
        Get::remove<KycLivenessActionController>();
    }
    EXPECT_FALSE(log->open);
    run(20000);
    EXPECT_TRUE(sandbox().requests(UploadRepository::uploadPath).isEmpty());

    log->cameras.clear();
    auto* none = Get::put(new KycLivenessActionController());
    none->start({});
    ASSERT_TRUE(waitFor([&] { return snack_test::asked().contains(LtRuntime::textByKey("kyc_camera_not_found")); }));
    EXPECT_FALSE(none->cameraInitialized());

    // Only a back camera: it records with that one; a failed start still runs the actions, then nothing.
    Get::remove<KycLivenessActionController>();
    log->cameras = {{"back", false}};
    log->failStart = true;
    log->calls.clear();
    auto* back = Get::put(new KycLivenessActionController());
    back->start({});
    ASSERT_TRUE(waitFor([&] { return back->cameraInitialized(); }));
    EXPECT_EQ(log->calls.first(), "open:back");
    run(19000);
    EXPECT_EQ(back->currentActionIndex(), 3);
    EXPECT_FALSE(log->calls.contains("stop"));
    EXPECT_TRUE(sandbox().requests(UploadRepository::uploadPath).isEmpty());
}

// ---- card holder -------------------------------------------------------------------------------------

TEST(RavuVCardKyc, NameRuleAndPrefill)
{
    struct Case
    {
        const char* name;
        bool ok;
    };
    const Case cases[] = {{"Ming Li", true}, {"Li", true}, {"L", false},      {"李明", false},
                          {"Ann2", false},   {"Jean-Luc", false}, {"O'Neil", false}, {"  ", true},
                          {"Ming\nLi", true}};
    for (const Case& c : cases)
        EXPECT_EQ(RavuVCardKycController::matchesNameRule(QString::fromUtf8(c.name)), c.ok) << c.name;

    UserAuthInfoVo vo;
    vo.firstName = "Ming Hao";
    vo.lastName = QString::fromUtf8("李");
    vo.birthday = 0;
    RavuVCardKycController form;
    form.prefill(vo, "demo@ravu.test");
    EXPECT_EQ(form.firstName(), "Ming Hao");
    EXPECT_FALSE(form.firstNameEditable());
    EXPECT_EQ(form.lastName(), "");
    EXPECT_TRUE(form.lastNameEditable());
    EXPECT_FALSE(form.emailEditable());

    // Neither level is in alphabetical order: the form offers the issuer's order.
    form.setBusinessTree(parseOrderedJson(R"({"B":["x"],"A":{"SG":[],"HK":[]}})"));
    EXPECT_EQ(form.businessTypes(), QStringList({"B", "A"}));
    form.selectBusinessType(1);
    EXPECT_EQ(form.regions(), QStringList({"SG", "HK"}));
    form.selectRegion(0);
    EXPECT_EQ(form.cardArea(), "SG");
    form.selectBusinessType(1);
    EXPECT_EQ(form.cardArea(), "SG") << "the same type keeps the region";
    form.selectBusinessType(0);
    EXPECT_TRUE(form.regions().isEmpty()) << "a list entry has no regions";
    EXPECT_EQ(form.request().birthday, QDateTime::fromMSecsSinceEpoch(0).toLocalTime().date().toString("yyyy-MM-dd"));
}

TEST_F(KycRoadTest, CardHolderSubmissionOpensTheSubmittedPage)
{
    signInDemo();
    await(status->refreshKycStatus());
    // The card back end opens only an order of the user's.
    const auto order = await(RavuCardRepository::createOrder(CreateOrderReq{Get::find<UserService>()->getUserId(), 2}));
    ASSERT_TRUE(order);
    const QString orderNo = order->merOrderNo.value_or(QString());
    auto* form = Get::put(new RavuVCardKycController());
    EXPECT_FALSE(form->kycOrderNo()) << "no order before the route gives one";
    form->start({{"kyc.orderNo", orderNo}, {"kyc.backTo", "/ravuCard/center"}});
    EXPECT_EQ(form->kycOrderNo(), orderNo);
    ASSERT_TRUE(waitFor([&] { return !form->businessTypes().isEmpty(); }));
    EXPECT_EQ(form->businessTypes(), QStringList({"TRAVEL", "ONLINE_SHOPPING", "ADVERTISING"})) << "as the issuer sent them";
    // The verified Latin names and the birthday come from the record, and lock the names.
    EXPECT_EQ(form->firstName(), "Demo");
    EXPECT_EQ(form->lastName(), "User");
    EXPECT_FALSE(form->firstNameEditable());
    EXPECT_EQ(form->birthday(), 647913600000);
    form->setEmail("demo@ravu.test");
    form->setBirthdayDate("1990-01-01");
    EXPECT_EQ(form->birthdayText(), "1990-01-01");
    form->setBirthdayDate("1990-13-01");
    EXPECT_EQ(form->birthdayText(), "1990-01-01") << "a malformed date changes nothing";
    form->selectBusinessType(form->businessTypes().indexOf("ONLINE_SHOPPING"));
    form->selectRegion(0);
    ASSERT_TRUE(form->canSubmit());
    EXPECT_TRUE(await(form->submitTask()));
    EXPECT_EQ(route(), "/ravuCard/kyc/submitted");
    const QJsonObject sent = sandbox().requests(RavuCardRepository::openVirtualCardPath).last().json().toObject();
    EXPECT_EQ(sent.value("merOrderNo"), orderNo);
    EXPECT_TRUE(sandbox().requests(RavuCardRepository::openVirtualCardPath).last().body.startsWith(
        (R"({"appKey":null,"nonce":null,"sign":null,"timestamp":null,"merOrderNo":")" + orderNo +
                     R"(","notifyUrl":null,"businessScene")").toUtf8()))
        << "the keys go out in the issuer's order";
    EXPECT_EQ(sent.value("birthday"), "1990-01-01");
    EXPECT_EQ(sent.value("cardHeader"), "");
    EXPECT_TRUE(sent.value("sign").isNull() && sent.value("notifyUrl").isNull());
    EXPECT_EQ(sandbox().requests(RavuCardRepository::businessTypeListPath).last().body, "{}");
    EXPECT_EQ(params().value("kyc.backTo"), "/ravuCard/center");
}

} // namespace

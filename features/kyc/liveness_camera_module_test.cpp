// The liveness page's camera module as the app loads it: from the build tree, on this machine's
// devices. Offscreen test machines have no camera, so the page shows "kyc_camera_not_found".
#include "features/kyc/controller/kyc_liveness_action_controller.h"
#include "features/kyc/kyc_fixture_test.h"
#include "features/kyc/liveness_camera_module.h"

namespace {

using namespace kyc_test;

class LivenessCameraModuleTest : public KycSandboxTest
{
protected:
    void SetUp() override
    {
        KycSandboxTest::SetUp();
        LivenessCameraModule::install(QStringLiteral(RAVU_CAMERA_MODULE));
    }
    void TearDown() override
    {
        KycLivenessActionController::setCameraFactory({});
        KycSandboxTest::TearDown();
    }
};

TEST_F(LivenessCameraModuleTest, LoadsOnFirstUseAndWithoutACameraThePageSaysSo)
{
    ASSERT_NE(LivenessCameraModule::engine(), nullptr);
    std::unique_ptr<LivenessCamera> camera = LivenessCameraModule::create();
    EXPECT_FALSE(camera->isOpen());
    EXPECT_FALSE(QCoro::waitFor(camera->open({QStringLiteral("no-such-camera"), true}))) << "an unknown camera does not open";
    EXPECT_FALSE(QCoro::waitFor(camera->startRecording())) << "nothing records while closed";
    camera->release();
    if (!camera->cameras().isEmpty())
        GTEST_SKIP() << "this machine has a camera; the page would open it";

    KycLivenessActionController::setCameraFactory(&LivenessCameraModule::create);
    auto* page = Get::put(new KycLivenessActionController());
    page->start({});
    ASSERT_TRUE(waitFor([&] { return snack_test::asked().contains(LtRuntime::textByKey("kyc_camera_not_found")); }));
    EXPECT_FALSE(page->cameraInitialized());
}

} // namespace

#pragma once
// Fixtures of the verification tests: the sandbox with the account services, the demo account or
// a fresh sign-up, the status service, fixture ID pictures and a trivial route table for the
// flow's routes, so a test can read where the flow went.
#include "features/account/account_fixture_test.h"
#include "features/account/apis/authorize_repository.h"
#include "features/kyc/apis/kyc_repository.h"
#include "features/account/apis/user_repository.h"
#include "features/account/controller/account_flow.h"
#include "features/kyc/kyc_status_service.h"
#include "platform/vendors/image_picker/image_picker.h"
#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/kyc/sandbox_kyc.h"
#include "tests/support/blank_routes.h"
#include "tests/support/snack_texts.h"

#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace kyc_test {

/// A failure the sandbox answers with: an HTTP status, or a business code on HTTP 200.
inline SandboxHttpFault httpFault(std::optional<int> status, int times = -1, std::optional<int> code = std::nullopt,
                                  const QString& msg = {})
{
    SandboxHttpFault f;
    f.status = status;
    f.code = code;
    f.msg = msg;
    f.times = times;
    return f;
}

inline const QString kKycPages = QStringLiteral("qrc:/App/features/kyc/pages/");

inline const QStringList& kycRoutes()
{
    static const QStringList r = {"/", "/kyc/verifyPage", "/kyc/selectCountryAndIdTypePage", "/kyc/basicInfoPage",
                                  "/kyc/basicUploadPicExamplePage", "/kyc/basicUploadPicPage", "/kyc/uploadHandPicPage",
                                  "/kyc/kycAdvancedInfoPage", "/kyc/kycAdvanedUploadPicPage", "/kyc/kycFaceVerificationPage",
                                  "/kyc/kycLivenessActionPage", "/kyc/kycInfoSubmittedPage", "/kyc/reset/apply",
                                  "/kyc/reset/reviewing", "/kyc/reset/rejected", "/user/editProfile",
                                  "/ravuCard/kyc/submitted"};
    return r;
}

/// Signed-in tests over the sandbox with a route table whose pages are empty items.
class KycSandboxTest : public account_test::AccountSandboxTest
{
protected:
    void SetUp() override
    {
        AccountSandboxTest::SetUp();
        ASSERT_TRUE(blank_routes::install(dir, kycRoutes()));
        status = Get::put(new KycStatusService(), {}, true);
        picker = new LocalImagePicker();
        previousPicker = ImagePicker::setInstance(picker);
    }
    void TearDown() override
    {
        ImagePicker::setInstance(previousPicker);
        delete picker;
        AccountSandboxTest::TearDown();
    }

    /// A picture file of w x h in the colour (the fixture ID card by default).
    QString picture(const QString& name, QColor colour = sandbox_kyc::kFixtureIdColour, int w = 320, int h = 200)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = dir.filePath(name);
        image.save(path);
        return path;
    }

    /// A picture of random noise: it does not compress, so it stays large as PNG.
    QString noisePicture(const QString& name, int w, int h)
    {
        QImage noise(w, h, QImage::Format_RGB32);
        auto* rng = QRandomGenerator::global();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                noise.setPixel(x, y, rng->generate());
        const QString path = dir.filePath(name);
        noise.save(path);
        return path;
    }

    /// A file of exactly n bytes.
    QString fileOfSize(const QString& name, qint64 n)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(n, 'x'));
        return path;
    }

    /// Moves virtual time and runs what became due (negative checks: nothing more happens).
    void settleMs(int ms) { advance(ms); }

    QString route() const { return Router::instance().currentRoute(); }
    RouteParameters params() const { return Router::instance().parameters(); }
    bool routeBecomes(const QString& name, int ms = 8000)
    {
        return waitFor([&] { return Router::instance().currentRoute() == name; }, ms);
    }

    QTemporaryDir dir;
    KycStatusService* status = nullptr;
    LocalImagePicker* picker = nullptr;
    ImagePicker* previousPicker = nullptr;
};

} // namespace kyc_test

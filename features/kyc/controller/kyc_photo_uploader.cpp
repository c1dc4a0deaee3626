#include "features/kyc/controller/kyc_photo_uploader.h"

#include "common/utils/app_permission.h"
#include "common/utils/media_picker.h"
#include "features/kyc/kyc_flow.h"
#include "l10n/lt_text.h"

#include <optional>

namespace {

// The camera behind its permission; the album without one. Nothing when refused or cancelled.
QCoro::Task<std::optional<QString>> pickFrom(QObject* context, bool camera, bool* refused)
{
    if (camera) {
        bool granted = false;
        const std::function<void()> onGranted = [&granted] { granted = true; };
        co_await AppPermission::camera.check(context, AppPermission::camera.permission(), onGranted);
        if (!granted) {
            *refused = true;
            co_return std::nullopt;
        }
    }
    co_return co_await MediaPicker::pickImage(camera ? ImageSource::camera : ImageSource::gallery);
}

} // namespace

QCoro::Task<KycPhotoUploader::Result> KycPhotoUploader::pickAndUpload(QPointer<QObject> owner, bool camera, Upload upload,
                                                                      std::function<void(const QString&)> onPicked,
                                                                      SendProgress onProgress)
{
    Result r;
    bool refused = false;
    std::optional<QString> path;
    try {
        path = co_await pickFrom(owner.data(), camera, &refused);
    } catch (const std::exception&) {
        path.reset();
    }
    if (refused) {
        r.outcome = Outcome::refused;
        co_return r;
    }
    if (!owner || !path || path->isEmpty())
        co_return r;
    r.localPath = *path;
    if (!kyc_flow::photoSizeAllowed(kyc_flow::fileSize(*path))) {
        kyc_flow::showError(lt(QStringLiteral("kyc_image_too_large_error")));
        r.outcome = Outcome::tooLarge;
        co_return r;
    }
    if (onPicked)
        onPicked(*path);
    try {
        r.url = co_await upload(*path, std::move(onProgress));
        r.outcome = Outcome::uploaded;
    } catch (const std::exception&) {
        r.outcome = Outcome::failed;
    }
    co_return r;
}

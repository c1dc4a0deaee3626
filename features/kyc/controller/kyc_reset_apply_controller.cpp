#include "features/kyc/controller/kyc_reset_apply_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/service/upload_repository.h"
#include "common/utils/media_picker.h"
#include "common/utils/navigation.h"
#include "features/kyc/apis/kyc_repository.h"
#include "features/kyc/kyc_flow.h"

#include <QJsonArray>
#include <QPointer>


namespace {
const bool kKycResetApplyControllerRegistered =
    PageControllerRegistry::add<KycResetApplyController>([] { return new KycResetApplyController(); });
}

KycResetApplyController::KycResetApplyController(QObject* parent)
    : BaseController(parent), _reasonController(new ExTextEditingController(this))
{
    // Released with the controller (its child), which also ends this connection.
    connect(_reasonController, &ExTextEditingController::valueChanged, this, &KycResetApplyController::_syncCanSubmit);
}

void KycResetApplyController::start(const QVariantMap& parameters)
{
    _previousFailReason = kyc_flow::param(parameters, QStringLiteral("failReason")).trimmed();
    Q_EMIT changed();
}

void KycResetApplyController::setReason(const QString& reason)
{
    if (_reasonController->text() != reason)
        _reasonController->setText(reason);
}

void KycResetApplyController::_syncCanSubmit()
{
    _canSubmit = !reason().trimmed().isEmpty() && !_materials.isEmpty() && !_isUploading && !_isSubmitting;
    Q_EMIT changed();
}

void KycResetApplyController::pickAndUploadMaterial()
{
    AppErrorZone::run(pickAndUploadMaterialTask());
}

QCoro::Task<> KycResetApplyController::pickAndUploadMaterialTask()
{
    if (_isUploading)
        co_return;
    QPointer<KycResetApplyController> self(this);
    _isUploading = true;
    _syncCanSubmit();
    try {
        const std::optional<QString> path = co_await MediaPicker::pickImage(ImageSource::gallery);
        if (self && path && !path->isEmpty()) {
            if (kyc_flow::fileSize(*path) > kyc_flow::kMaxMaterialBytes) {
                kyc_flow::showError(lt(QStringLiteral("file_size_exceeds_limit")));
            } else {
                const auto answer = co_await UploadRepository::uploadFile(*path, 1, true);
                const QString url = kyc_flow::uploadedUrl(answer);
                if (self && !url.isEmpty()) {
                    if (_materials.isEmpty())
                        _materials << url;
                    else
                        _materials[0] = url;
                }
            }
        }
    } catch (const std::exception&) {
        kyc_flow::showError(lt(QStringLiteral("network_request_failed")));
    }
    if (!self)
        co_return;
    _isUploading = false;
    _syncCanSubmit();
}

void KycResetApplyController::removeMaterialAt()
{
    if (_materials.isEmpty())
        return;
    _materials.removeFirst();
    _syncCanSubmit();
}

void KycResetApplyController::submit()
{
    AppErrorZone::run(submitTask());
}

QCoro::Task<> KycResetApplyController::submitTask()
{
    if (_isSubmitting || !_canSubmit)
        co_return;
    QPointer<KycResetApplyController> self(this);
    _isSubmitting = true;
    _syncCanSubmit();
    KycResetApplyRequest request;
    request.sceneDesc = reason().trimmed();
    request.materialUrls = _materials;
    std::optional<KycResetApplyResponse> response;
    try {
        response = co_await KycRepository::resetApply(cancelToken(), request);
    } catch (...) {
        if (self) {
            _isSubmitting = false;
            _syncCanSubmit();
        }
        throw;
    }
    if (!self)
        co_return;
    _isSubmitting = false;
    _syncCanSubmit();
    if (response)
        Navigation::replace(QStringLiteral("/kyc/reset/reviewing"));
}

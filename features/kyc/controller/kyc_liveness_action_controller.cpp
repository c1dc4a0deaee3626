#include "features/kyc/controller/kyc_liveness_action_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/service/upload_repository.h"
#include "common/utils/navigation.h"
#include "common/widgets/loading.h"
#include "features/kyc/apis/kyc_repository.h"
#include "features/kyc/controller/kyc_controller.h"
#include "features/kyc/kyc_flow.h"
#include "l10n/locale_controller.h"
#include "platform/core/app_paths.h"
#include "platform/core/injection_points.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>


namespace {

const bool kKycLivenessActionControllerRegistered =
    PageControllerRegistry::add<KycLivenessActionController>([] { return new KycLivenessActionController(); });

KycLivenessActionController::CameraFactory& cameraFactory()
{
    static KycLivenessActionController::CameraFactory f;
    return f;
}

} // namespace

KycLivenessActionController::KycLivenessActionController(QObject* parent) : BaseController(parent) {}

KycLivenessActionController::~KycLivenessActionController()
{
    releaseCamera();
}

void KycLivenessActionController::setCameraFactory(CameraFactory factory)
{
    cameraFactory() = std::move(factory);
    InjectionPoints::report(QStringLiteral("KycLivenessActionController::setCameraFactory"), bool(cameraFactory()));
}

const QStringList& KycLivenessActionController::actionKeys()
{
    static const QStringList keys{QStringLiteral("kyc_action_blink"), QStringLiteral("kyc_action_nod"),
                                  QStringLiteral("kyc_action_shake")};
    return keys;
}

QString KycLivenessActionController::actionKey() const
{
    return _currentActionIndex >= 0 && _currentActionIndex < actionKeys().size() ? actionKeys().at(_currentActionIndex) : QString();
}

void KycLivenessActionController::attachPreview(QObject* videoOutput)
{
    if (_camera && !_closed)
        _camera->setPreview(videoOutput);
}

QList<ActionStep> KycLivenessActionController::buildActions()
{
    QList<ActionStep> steps;
    for (const QString& key : actionKeys())
        steps.append(ActionStep{lt(key)});
    return steps;
}

QString KycLivenessActionController::actionTitle() const
{
    return _currentActionIndex >= 0 && _currentActionIndex < _actions.size() ? _actions.at(_currentActionIndex).title : QString();
}

void KycLivenessActionController::start(const QVariantMap& parameters)
{
    // The titles follow the language, also when it changes while the page is open.
    _actions = buildActions();
    if (auto* locale = Get::tryFind<LocaleController>())
        connect(locale, &LocaleController::localeChanged, this, [this] {
            _actions = buildActions();
            Q_EMIT changed();
        });
    _livenessId = kyc_flow::param(parameters, QStringLiteral("livenessId"));
    _kycBackTo = kyc_flow::param(parameters, QStringLiteral("kyc.backTo"));
    _fromVisa = kyc_flow::param(parameters, QStringLiteral("fromVisa"));
    _fromOTC = kyc_flow::param(parameters, QStringLiteral("fromOTC"));
    AppErrorZone::run(initializeCamera());
}

QCoro::Task<> KycLivenessActionController::initializeCamera()
{
    QPointer<KycLivenessActionController> self(this);
    _camera = cameraFactory() ? cameraFactory()() : std::make_unique<NoLivenessCamera>();
    try {
        const QList<LivenessCamera::Description> list = _camera->cameras();
        if (list.isEmpty()) {
            kyc_flow::showError(lt(QStringLiteral("kyc_camera_not_found")));
            co_return;
        }
        LivenessCamera::Description chosen = list.first();
        for (const auto& c : list) {
            if (c.front) {
                chosen = c;
                break;
            }
        }
        const bool opened = co_await _camera->open(chosen);
        if (!self || _closed)
            co_return;
        if (!opened) {
            kyc_flow::showError(lt(QStringLiteral("kyc_camera_init_failed")));
            co_return;
        }
        _isCameraInitialized = true;
        Q_EMIT changed();
        startAction();
    } catch (const std::exception&) {
        if (self)
            kyc_flow::showError(lt(QStringLiteral("kyc_camera_init_failed")));
    }
}

void KycLivenessActionController::startAction()
{
    if (_closed)
        return;
    if (_currentActionIndex < actionKeys().size()) {
        _countdown = 5;
        if (_currentActionIndex == 0 && !_isRecording)
            AppErrorZone::run(startRecording());
        _timer.cancel();
        QPointer<KycLivenessActionController> self(this);
        _timer = Timer::periodic(1000, [self] {
            if (self)
                self->tick();
        }, this);
        Q_EMIT changed();
        return;
    }
    AppErrorZone::run(stopRecordingAndUpload());
}

void KycLivenessActionController::tick()
{
    if (_closed)
        return;
    --_countdown;
    Q_EMIT changed();
    if (_countdown <= 0) {
        _timer.cancel();
        completeAction();
    }
}

void KycLivenessActionController::completeAction()
{
    QPointer<KycLivenessActionController> self(this);
    _pause = Timer::singleShot(1000, [self] {
        if (!self || self->_closed)
            return;
        ++self->_currentActionIndex;
        Q_EMIT self->changed();
        self->startAction();
    }, this);
}

QCoro::Task<> KycLivenessActionController::startRecording()
{
    if (!_camera || !_camera->isOpen() || !_isCameraInitialized)
        co_return;
    QPointer<KycLivenessActionController> self(this);
    bool started = false;
    try {
        started = co_await _camera->startRecording();
    } catch (const std::exception&) {
        started = false;
    }
    if (!self || _closed)
        co_return;
    if (!started) {
        kyc_flow::showError(lt(QStringLiteral("kyc_recording_start_failed")));
        co_return;
    }
    _isRecording = true;
    Q_EMIT changed();
}

QCoro::Task<> KycLivenessActionController::stopRecordingAndUpload()
{
    if (!_isRecording || !_camera)
        co_return;
    QPointer<KycLivenessActionController> self(this);
    QString path;
    bool stopped = true;
    try {
        path = co_await _camera->stopRecording();
    } catch (const std::exception&) {
        stopped = false;
    }
    if (!self)
        co_return;
    _isRecording = false;
    // Recording is over: camera and microphone go off now, not when the page is disposed.
    releaseCamera();
    Q_EMIT changed();
    if (!stopped) {
        kyc_flow::showError(lt(QStringLiteral("kyc_recording_stop_failed")));
        co_return;
    }
    _videoPath = path;
    co_await uploadVideo();
}

QCoro::Task<> KycLivenessActionController::uploadVideo()
{
    if (_videoPath.isEmpty()) {
        kyc_flow::showError(lt(QStringLiteral("kyc_video_file_not_exist")));
        co_return;
    }
    QPointer<KycLivenessActionController> self(this);
    Loading::show(LoadingMaskType::clear);
    QString url;
    try {
        const auto answer = co_await UploadRepository::uploadFile(_videoPath, 0, false);
        url = kyc_flow::uploadedUrl(answer);
    } catch (const std::exception&) {
        url.clear();
    }
    // The face video is identity material: once sent (or refused) our recording leaves the device.
    // Only files of our own temp folder go; a path from elsewhere is not ours to delete.
    if (QFileInfo(_videoPath).absolutePath().startsWith(QDir(AppPaths::temp()).absolutePath()))
        QFile::remove(_videoPath);
    if (!self) {
        Loading::dismiss();
        co_return;
    }
    if (url.isEmpty()) {
        Loading::dismiss();
        kyc_flow::showError(lt(QStringLiteral("kyc_video_upload_failed")));
        co_return;
    }
    co_await callAdvancedAuth(url);
}

QCoro::Task<> KycLivenessActionController::callAdvancedAuth(QString videoUrl)
{
    QPointer<KycLivenessActionController> self(this);
    try {
        KycController* flow = Get::tryFind<KycController>();
        if (!flow)
            throw std::runtime_error("no verification flow");
        flow->setLivenessId(_livenessId);
        const auto response = co_await flow->advancedVerifyAfterLiveness(_livenessId, videoUrl);
        Loading::dismiss();
        if (!self)
            co_return;
        if (!response) {
            kyc_flow::showError(lt(QStringLiteral("kyc_advanced_verify_failed_retry")));
            co_return;
        }
        RouteParameters p{{QStringLiteral("kyc.backTo"), _kycBackTo.isEmpty() ? QStringLiteral("/kyc/verifyPage") : _kycBackTo},
                          {QStringLiteral("fromVisa"), _fromVisa},
                          {QStringLiteral("fromOTC"), _fromOTC}};
        const QString reason = KycRepository::reviewFailedReason(response);
        if (!reason.isEmpty())
            p.insert(QStringLiteral("reviewFailedReason"), reason);
        Navigation::open(QStringLiteral("/kyc/kycInfoSubmittedPage"), {}, p, false);
    } catch (const std::exception&) {
        Loading::dismiss();
        kyc_flow::showError(lt(QStringLiteral("kyc_advanced_verify_failed_retry")));
    }
}

void KycLivenessActionController::releaseCamera()
{
    if (_camera)
        _camera->release();
}

void KycLivenessActionController::onClose()
{
    _closed = true;
    _timer.cancel();
    _pause.cancel();
    releaseCamera();
    BaseController::onClose();
}

/*
 * Answers face-verification requests with a dialog shown through the router. FaceKit::provider()
 * gives the provider set from outside or, with none set, a local one that makes its kit on first
 * use. start() refuses a bad token before it returns; otherwise a coroutine shows the dialog and
 * reports through one of the two callbacks.
 */
#include "host/ekyc_plugin/local_face_kit.h"

#include "common/base/error_zone.h"
#include "platform/router/router.h"

#include <QCoro/QCoroTask>
#include <QVariantMap>

namespace {

FaceKit::Provider* g_provider = nullptr;

LocalFaceKitProvider& localProvider()
{
    static LocalFaceKitProvider provider;
    return provider;
}

// Runs without the kit object: a discarded shared instance does not end a running flow.
QCoro::Task<> runFlow(FaceKitConfig config, FaceKit::Success onSuccess, FaceKit::Failure onFailure)
{
    RoutePage page;
    page.component = LocalFaceKit::dialogUrl();
    page.properties = QVariantMap{{QStringLiteral("languageType"), QVariant::fromValue(config.languageType)},
                                  {QStringLiteral("showPrivacyPolicy"), config.showPrivacyPolicyDialog}};
    DialogOptions options;
    options.name = QStringLiteral("/ekyc");
    options.dismissible = false;
    QVariant choice;
    try {
        QCoro::Task<QVariant> shown = Router::instance().dialog(page, options);
        choice = co_await shown;
    } catch (...) {
        // A dialog that throws counts as a cancel, since an empty choice is not "verify".
        choice = QVariant();
    }
    if (choice.toString() == QLatin1String("verify"))
        onSuccess(0, QStringLiteral("Success"), config.token);
    else
        onFailure(FaceKitCode::userCancelled, QStringLiteral("The user cancelled the verification"), config.token);
}

} // namespace

FaceKit::Provider& FaceKit::provider()
{
    return g_provider ? *g_provider : localProvider();
}

void FaceKit::setProvider(Provider* provider)
{
    // Kept but not owned; null brings the local provider back.
    g_provider = provider;
}

void LocalFaceKit::start(const FaceKitConfig& config, Success onSuccess, Failure onFailure)
{
    // A token of another type, such as the number 12345678, is refused as missing rather than
    // converted.
    const QString token = config.token.metaType().id() == QMetaType::QString ? config.token.toString() : QString();
    if (token.isEmpty()) {
        onFailure(FaceKitCode::incompleteConfig, QStringLiteral("The token is missing"), QVariant());
        return;
    }
    if (token.size() < kMinTokenLength) {
        onFailure(FaceKitCode::unusableToken, QStringLiteral("The token cannot be used"), QVariant());
        return;
    }
    // The coroutine takes its own copy of config, as the caller's may be gone before the dialog
    // closes.
    AppErrorZone::run(runFlow(config, std::move(onSuccess), std::move(onFailure)));
}

FaceKit& LocalFaceKitProvider::sharedInstance()
{
    if (!_shared)
        _shared = std::make_unique<LocalFaceKit>();
    return *_shared;
}

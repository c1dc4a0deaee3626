// Runner: owns the process and the engine, then hands over to App.
#include "app/app_entry.h"
#include "common/theme/app_fonts.h"
#include "common/network/tls_warm_up.h"
#include "host/app_delegate.h"
#include "host/performance_agent.h"
#include "host/deep_link_host.h"
#include "host/demo_run.h"
#include "host/host_version.h"
#include "host/host_web_view.h"
#include "host/runner_options.h"
#include "host/idle_frame_count.h"
#include "host/journey_driver.h"
#include "host/smoke_run.h"
#include "platform/webview/web_engine_module.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {
// What has to happen before the application object exists.
void prepareProcess()
{
    // The splash clips play through Qt Multimedia's FFmpeg back end (the GStreamer one needs elements
    // a desktop may lack).
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    // The screens draw their own look on the Basic controls (as the tests do); left alone, the
    // desktop style loads as well, on top of Basic.
    if (!qEnvironmentVariableIsSet("QT_QUICK_CONTROLS_STYLE"))
        qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    // Qt WebEngine loads with the first web view; what it needs before the application object
    // exists is set now.
#ifdef RAVU_WEBENGINE_MODULE
    WebEngineModule::prepareProcess();
#endif
    installHostWebView();
}
} // namespace

namespace {
// The window goes first, while the engine and the platform are still up. As a window goes, Qt hands
// some of its items (a Repeater's, among them) to the application object, which would delete them
// only once the platform is gone: a text among them then asks for a font and the exit aborts.
void closeScene(QQmlApplicationEngine& engine, QGuiApplication& app)
{
    const QList<QObject*> roots = engine.rootObjects();
    for (QObject* root : roots)
        delete root;
    QList<QPointer<QQuickItem>> strays;
    for (QQuickItem* item : app.findChildren<QQuickItem*>(Qt::FindDirectChildrenOnly))
        strays << item;
    for (const QPointer<QQuickItem>& item : std::as_const(strays))
        delete item.data();
}

// The host proper; main() only decides how the process ends.
int run(int argc, char** argv)
{
    // The monitoring agent runs before the application object and its delegate exist.
    startPerformanceAgent(PerformanceAgent::instance());
    prepareProcess();
    QCoreApplication::setOrganizationName(QStringLiteral("Ravu"));
    QCoreApplication::setApplicationName(QStringLiteral("Ravu"));
    setHostVersion();
    QGuiApplication app(argc, argv);
    // The system font configuration is read on a thread of its own meanwhile. Not before this
    // point: the steps above change the environment, which a thread reading it could trip over.
    startFontConfigWarmUp();

    QStringList arguments = QCoreApplication::arguments();
    DeepLinkHost deepLinks(DeepLinkHost::takeLinks(arguments)); // links go to a running Runner, or to this app
    if (deepLinks.handedToRunningInstance())
        return 0;
    QString error;
    const std::optional<RunnerOptions> options = parseRunnerOptions(arguments, &error);
    if (!options) {
        std::fprintf(stderr, "Runner: %s\nusage: Runner [--smoke [--screenshot FILE]] [--first-frame-exit] [--idle-frames SECONDS] [--drive] [LINK]\n", qPrintable(error));
        return 2;
    }

    if (options->drive)
        JourneyDriver::keepQmlWarnings();

    // The bundled fonts are registered on a thread of their own while the engine and the app start.
    const AppFontsLoading fonts;
    // The TLS back end loads once the first frame is out: loading it stalls every thread that
    // starts a thread or loads a library meanwhile, and the start-up does both. Encrypted
    // connections wait for it.
    TlsWarmUp::defer();
    QQmlApplicationEngine engine;
    std::unique_ptr<SmokeRun> smoke;
    std::unique_ptr<IdleFrameCount> idle;
    std::unique_ptr<JourneyDriver> driver;
    // The engine's launch proper: App's entry. The app starts without blocking the event loop; its
    // root window exists once it says so.
    auto launch = [&](const std::optional<QVariantMap>&) {
        prepareDemoRun();
        appMain(engine, [&](bool started) {
            if (!started || engine.rootObjects().isEmpty()) {
                std::fprintf(stderr, "Runner: the app created no root object\n");
                QCoreApplication::exit(1);
                return;
            }
            auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
            // A run that ends at its first frame makes no connection: loading the back end then
            // would only hold the exit until it is done.
            if (window && !options->firstFrameExit) {
                QObject::connect(window, &QQuickWindow::frameSwapped, &app, [] { TlsWarmUp::start(); },
                                 Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
            }
            if (options->drive && window)
                driver = std::make_unique<JourneyDriver>(window);
            if (options->idleFramesSeconds > 0 && window) {
                idle = std::make_unique<IdleFrameCount>(window, options->idleFramesSeconds,
                                                        [](int code) { QCoreApplication::exit(code); });
                return;
            }
            if (options->smoke || options->firstFrameExit) {
                if (!window) {
                    std::fprintf(stderr, "Runner: the app's root object is not a window\n");
                    QCoreApplication::exit(1);
                    return;
                }
                if (options->firstFrameExit) {
                    smoke = std::make_unique<SmokeRun>(window, QString(), [](int code) {
                        std::fputs("first-frame\n", stdout);
                        std::fflush(stdout);
                        QCoreApplication::exit(code);
                    }, 0);
                } else {
                    smoke = std::make_unique<SmokeRun>(window, options->screenshot,
                                                       [](int code) { QCoreApplication::exit(code); });
                }
            }
        });
        return true;
    };
    // Plug-ins first (the delegate's launch step), then the app.
    AppDelegate delegate(&engine, MethodChannelRegistry::instance(), launch);
    delegate.didFinishLaunching(std::nullopt);
    const int code = app.exec();
    // A normal run's exit status is 0; a smoke run reports what it saw.
    driver.reset();
    closeScene(engine, app);
    return options->smoke || options->firstFrameExit || options->idleFramesSeconds > 0 ? code : 0;
}
} // namespace

int main(int argc, char** argv)
{
    const int status = run(argc, argv);
    // The engine and the application object are gone, and with them everything the app writes on
    // the way out. What is left are the static destructors of the libraries: they only free memory
    // the system takes back at once, yet they sit all over App's code, so running them would first
    // page much of it back in (a few MB, the run's peak). Buffered output is flushed; the rest is
    // left to the system.
    std::fflush(nullptr);
    std::_Exit(status);
}

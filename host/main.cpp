// Runner: owns the process and the engine, then hands over to App.
#include "app/app_entry.h"
#include "host/host_version.h"
#include "host/runner_options.h"
#include "host/smoke_run.h"
#include "platform/channels/plugin_registrant.h"
#include "platform/vendors/system_vendors.h"
#ifdef RAVU_WITH_WEBENGINE
#include "platform/webview_engine/web_engine_init.h"
#endif

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <cstdio>
#include <memory>

namespace {
// What has to happen before the QGuiApplication exists.
void prepareProcess()
{
    // Qt WebEngine must be initialised before the application object is created.
#ifdef RAVU_WITH_WEBENGINE
    initWebEngineForHost();
#endif
}
} // namespace

int main(int argc, char** argv)
{
    prepareProcess();
    QCoreApplication::setOrganizationName(QStringLiteral("Ravu"));
    QCoreApplication::setApplicationName(QStringLiteral("Ravu"));
    setHostVersion();
    QGuiApplication app(argc, argv);

    QString error;
    const std::optional<RunnerOptions> options = parseRunnerOptions(QCoreApplication::arguments(), &error);
    if (!options) {
        std::fprintf(stderr, "Runner: %s\nusage: Runner [--smoke [--screenshot FILE]]\n", qPrintable(error));
        return 2;
    }

    QQmlApplicationEngine engine;
    // Plug-ins: the real desktop facilities (clipboard, URL launcher, connectivity, device and package
    // information); each registers on its own so one failing leaves the rest working.
    PluginRegistrant registrant;
    addSystemVendorPlugins(registrant);
    registrant.registerAll();
    // The app starts without blocking the event loop; its root window exists once it says so.
    std::unique_ptr<SmokeRun> smoke;
    appMain(engine, [&](bool started) {
        if (!started || engine.rootObjects().isEmpty()) {
            std::fprintf(stderr, "Runner: the app created no root object\n");
            QCoreApplication::exit(1);
            return;
        }
        if (options->smoke) {
            auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
            if (!window) {
                std::fprintf(stderr, "Runner: the app's root object is not a window\n");
                QCoreApplication::exit(1);
                return;
            }
            smoke = std::make_unique<SmokeRun>(window, options->screenshot, [](int code) { QCoreApplication::exit(code); });
        }
    });
    return app.exec();
}

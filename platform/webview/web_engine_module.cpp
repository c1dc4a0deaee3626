/*
 * Prepares the process for Qt WebEngine and installs a factory that loads the module on first use.
 * The factory remembers the outcome of that one attempt, so later controllers reuse the resolved
 * function or go straight to the fallback.
 */
#include "platform/webview/web_engine_module.h"

#include "platform/webview/web_view_controller.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QQuickWindow>

#include <atomic>
#include <unistd.h>

namespace {

using CreateController = WebViewController* (*)();

std::atomic_bool g_loaded = false;

QString resolvedPath(const QString& path)
{
    // The program's folder is known only once the application object exists; before that, a
    // relative path is passed on unchanged.
    if (QDir::isAbsolutePath(path) || !QCoreApplication::instance())
        return path;
    return QDir(QCoreApplication::applicationDirPath()).filePath(path);
}

} // namespace

void WebEngineModule::prepareProcess()
{
    if (QCoreApplication::instance())
        qWarning("WebEngineModule::prepareProcess() must run before the application object is created");
    if (::geteuid() == 0) {
        QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        // Flags already set by the user are kept. With none set, trimming removes the leading
        // space and leaves just the new flag.
        if (!flags.contains("--no-sandbox"))
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --no-sandbox").trimmed());
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
}

void WebEngineModule::install(const QString& path)
{
    struct Module
    {
        QString path;
        bool tried = false;
        CreateController create = nullptr;
    };
    // Shared because std::function may be copied: all copies must see the same attempt.
    auto module = std::make_shared<Module>();
    module->path = path;
    WebViewController::setFactory([module]() -> std::unique_ptr<WebViewController> {
        if (!module->tried) {
            // Set before loading, so a failure is neither retried nor reported again.
            module->tried = true;
            QLibrary library(resolvedPath(module->path));
            // Chromium's threads outlive any point where unloading would be safe.
            library.setLoadHints(QLibrary::PreventUnloadHint);
            // resolve() loads the library if needed and gives null when either the file or the
            // symbol is missing.
            module->create = reinterpret_cast<CreateController>(library.resolve(kCreateSymbol));
            if (module->create)
                g_loaded = true;
            else
                qWarning("web view: Qt WebEngine module not loaded (%s); pages open in the stand-in view",
                         qPrintable(library.errorString()));
        }
        if (!module->create)
            return nullptr;
        return std::unique_ptr<WebViewController>(module->create());
    });
}

bool WebEngineModule::isLoaded()
{
    return g_loaded;
}

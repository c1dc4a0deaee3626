#include "common/utils/qr_scan_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QMutex>

namespace {

using EngineEntry = const QrScanEngine* (*)();

struct Module
{
    QMutex lock;
    QString path = QString::fromLatin1(QrScanModule::kDefaultPath);
    bool tried = false;
    const QrScanEngine* engine = nullptr;
};

Module& module()
{
    static Module m;
    return m;
}

QString resolvedPath(const QString& path)
{
    if (QDir::isAbsolutePath(path) || !QCoreApplication::instance())
        return path;
    return QDir(QCoreApplication::applicationDirPath()).filePath(path);
}

} // namespace

void QrScanModule::install(const QString& path)
{
    Module& m = module();
    QMutexLocker locker(&m.lock);
    if (!m.tried)
        m.path = path;
}

const QrScanEngine* QrScanModule::engine()
{
    Module& m = module();
    QMutexLocker locker(&m.lock);
    if (!m.tried) {
        m.tried = true;
        QLibrary library(resolvedPath(m.path));
        // Qt Multimedia keeps threads and registrations of its own: never unloaded.
        library.setLoadHints(QLibrary::PreventUnloadHint);
        if (auto entry = reinterpret_cast<EngineEntry>(library.resolve(kEngineSymbol)))
            m.engine = entry();
        if (!m.engine)
            qWarning("QR scanning: module not loaded (%s); no code can be read", qPrintable(library.errorString()));
    }
    return m.engine;
}

#pragma once
// A shared library of ours loaded the first time its engine is asked for, never unloaded (Qt
// Multimedia, which these modules carry, keeps threads and registrations of its own). The module
// exports one function that gives its engine, an instance living as long as the process.
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>
#include <QString>

/// path, a relative one taken from the program's folder.
QString lazyModulePath(const QString& path);

template<class Engine>
class LazyModule
{
public:
    /// what names the module in the one warning given when it cannot be loaded.
    LazyModule(const char* defaultPath, const char* entrySymbol, const char* what)
        : _path(QString::fromLatin1(defaultPath)), _symbol(entrySymbol), _what(what)
    {
    }

    /// Loads the module from path on first use; once loading was tried this changes nothing.
    void install(const QString& path)
    {
        QMutexLocker locker(&_lock);
        if (!_tried)
            _path = path;
    }

    /// The engine, loading the module the first time; null (reported once) when it cannot be loaded.
    const Engine* engine()
    {
        QMutexLocker locker(&_lock);
        if (!_tried) {
            _tried = true;
            QLibrary library(lazyModulePath(_path));
            library.setLoadHints(QLibrary::PreventUnloadHint);
            using Entry = const Engine* (*)();
            if (auto entry = reinterpret_cast<Entry>(library.resolve(_symbol)))
                _engine = entry();
            if (!_engine)
                qWarning("%s: module not loaded (%s)", _what, qPrintable(library.errorString()));
        }
        return _engine;
    }

private:
    QMutex _lock;
    QString _path;
    const char* _symbol;
    const char* _what;
    bool _tried = false;
    const Engine* _engine = nullptr;
};

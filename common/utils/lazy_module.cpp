/*
 * Anchors relative module paths to the program's folder once an application object exists.
 */
#include "common/utils/lazy_module.h"

#include <QCoreApplication>
#include <QDir>

QString lazyModulePath(const QString& path)
{
    if (QDir::isAbsolutePath(path) || !QCoreApplication::instance())
        return path;
    return QDir(QCoreApplication::applicationDirPath()).filePath(path);
}

#pragma once
// The App module's QML as built into the resources: what the source lints read.
#include <QDirIterator>
#include <QFile>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

struct AppQmlSource
{
    QString path; ///< ":/App/…"
    QString text;
};

/// Every QML file under :/App; a file that will not open fails the test and is left out.
inline QList<AppQmlSource> appQmlSources()
{
    QList<AppQmlSource> out;
    QDirIterator it(QStringLiteral(":/App"), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << path.toStdString();
            continue;
        }
        out.append({path, QString::fromUtf8(f.readAll())});
    }
    return out;
}

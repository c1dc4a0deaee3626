// Every QML file of the app compiles with all its imports resolved, and every module those imports
// reach is installed, Qt's own included: Qt's file dialog, for one, imports a module of its own only
// when it opens, and a missing one crashed the app there instead of failing here.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

QString withoutComments(QString text)
{
    static const QRegularExpression block(QStringLiteral(R"(/\*.*?\*/)"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression line(QStringLiteral(R"(//[^\n]*)"));
    return text.remove(block).remove(line);
}

/// The modules a QML text imports by name (not directories or scripts in quotes).
QStringList importedModules(const QString& text)
{
    static const QRegularExpression import(QStringLiteral(R"(^\s*import\s+([A-Za-z_][\w.]*))"),
                                           QRegularExpression::MultilineOption);
    QStringList out;
    for (auto it = import.globalMatch(withoutComments(text)); it.hasNext();)
        out << it.next().captured(1);
    return out;
}

QString read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

/// The folders that hold a module's files: under each import path, and the resource folder its
/// qmldir prefers (where Qt's modules keep the files they really load).
QStringList moduleFolders(const QQmlEngine& engine, const QString& uri)
{
    QStringList out;
    const QString relative = QString(uri).replace(QLatin1Char('.'), QLatin1Char('/'));
    for (QString base : engine.importPathList()) {
        if (base.startsWith(QLatin1String("qrc:")))
            base = base.mid(3);
        const QString dir = base + QLatin1Char('/') + relative;
        if (!QFileInfo::exists(dir + QStringLiteral("/qmldir")))
            continue;
        out << dir;
        static const QRegularExpression prefer(QStringLiteral(R"(^prefer\s+(\S+))"), QRegularExpression::MultilineOption);
        const auto m = prefer.match(read(dir + QStringLiteral("/qmldir")));
        if (m.hasMatch())
            out << m.captured(1);
    }
    return out;
}

QStringList qmlFilesUnder(const QString& dir)
{
    QStringList out;
    QDirIterator it(dir, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Qt Design Studio's property sheets import the designer's own modules.
        if (!path.contains(QLatin1String("/designer/")))
            out << path;
    }
    return out;
}

TEST(QmlFilesTest, EveryAppFileCompilesAndEveryModuleItReachesIsInstalled)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.setOutputWarningsToStandardError(false);

    QStringList failures;
    QStringList queue;
    int files = 0;
    for (const QString& path : qmlFilesUnder(QStringLiteral(":/App"))) {
        ++files;
        const QString text = read(path);
        queue << importedModules(text);
        // A singleton is compiled where it is used; QQmlComponent cannot build one by itself.
        if (text.contains(QLatin1String("pragma Singleton")))
            continue;
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc") + path), QQmlComponent::PreferSynchronous);
        if (component.isError())
            failures << component.errorString().trimmed();
    }

    // The modules those files import, and the modules theirs import, to the end.
    QSet<QString> seen;
    while (!queue.isEmpty()) {
        const QString uri = queue.takeFirst();
        if (seen.contains(uri))
            continue;
        seen.insert(uri);
        if (uri == QLatin1String("App"))
            continue;
        for (const QString& dir : moduleFolders(engine, uri))
            for (const QString& path : qmlFilesUnder(dir))
                queue << importedModules(read(path));
    }
    for (const QString& uri : seen) {
        QQmlComponent probe(&engine);
        probe.setData(QStringLiteral("import QtQml\nimport %1\nQtObject {}\n").arg(uri).toUtf8(), QUrl(QStringLiteral("probe.qml")));
        if (probe.isError())
            failures << uri + QStringLiteral(": ") + probe.errorString().trimmed();
    }

    EXPECT_GT(files, 900);
    EXPECT_TRUE(seen.contains(QStringLiteral("Qt.labs.folderlistmodel"))) << "the file dialog's own imports are reached";
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " failed (a missing module: add its package to scripts/install-deps)\n"
                                    << failures.join(QLatin1Char('\n')).toStdString();
}

} // namespace

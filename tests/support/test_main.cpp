// gtest entry point for every test executable: one QGuiApplication, offscreen and software-rendered.
#include "tests/support/exit_threads.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // First, so it runs after every static destructor registered later and before the leak check.
    exit_threads::settleAtExit();
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    if (qgetenv("QT_QUICK_BACKEND").isEmpty())
        qputenv("QT_QUICK_BACKEND", "software");
    if (qgetenv("QT_QUICK_CONTROLS_STYLE").isEmpty())
        qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    // CTest runs tests as parallel processes: each gets its own home below the given one, so stores and
    // preferences written by one test never reach another.
    if (!qEnvironmentVariableIsEmpty("RAVU_HOME")) {
        const QString home = qEnvironmentVariable("RAVU_HOME") + QStringLiteral("/p") + QString::number(QCoreApplication::applicationPid());
        QDir().mkpath(home);
        qputenv("RAVU_HOME", QFile::encodeName(home));
    }
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName("ravu-tests");
    QCoreApplication::setApplicationName("ravu-tests");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

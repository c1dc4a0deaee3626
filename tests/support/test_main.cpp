// gtest entry point for every test executable: one QGuiApplication, offscreen and software-rendered.
#include "tests/support/exit_threads.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    // First, so it runs after every static destructor registered later and before the leak check.
    exit_threads::settleAtExit();
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    if (qgetenv("QT_QUICK_BACKEND").isEmpty())
        qputenv("QT_QUICK_BACKEND", "software");
    if (qgetenv("QT_QUICK_CONTROLS_STYLE").isEmpty())
        qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    // CTest runs tests as parallel processes: each gets a new home below the given one, so stores and
    // preferences written by one test never reach another. The process id alone is not enough: ids
    // come round again within one run on a busy machine, and the home outlives its process.
    // A run outside CTest (a test binary started by hand) gets a home of its own too, removed at exit:
    // the user's shared home would carry one run's preferences into the next.
    QTemporaryDir ownHome;
    if (qEnvironmentVariableIsEmpty("RAVU_HOME") && ownHome.isValid())
        qputenv("RAVU_HOME", QFile::encodeName(ownHome.path()));
    else if (!qEnvironmentVariableIsEmpty("RAVU_HOME")) {
        const QString base = qEnvironmentVariable("RAVU_HOME");
        QDir().mkpath(base);
        QTemporaryDir home(base + QStringLiteral("/p") + QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-XXXXXX"));
        home.setAutoRemove(false);
        if (!home.isValid()) {
            fprintf(stderr, "cannot create a test home below %s\n", qPrintable(base));
            return 1;
        }
        qputenv("RAVU_HOME", QFile::encodeName(home.path()));
    }
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName("ravu-tests");
    QCoreApplication::setApplicationName("ravu-tests");
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // What the last test handed to deleteLater (stopped timers, closed services) goes before the leak
    // check; the app's own loop would have deleted it on its next turn.
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}

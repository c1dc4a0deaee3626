/*
 * Runs SmokeRun to each of its three exit codes on a virtual clock. Frames are awaited with
 * waitFor(), whereas the hold and the draw deadline pass only through advance(), so the limits can
 * be checked to the millisecond.
 */
#include "app/app_entry.h"
#include "host/smoke_run.h"
#include "tests/support/page_harness.h"
#include "tests/support/virtual_time.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <optional>

// These tests use App only through its QML module; the linker (--as-needed) drops a library whose
// symbols nothing references, so take one.
void (*keepAppLinked)(QQmlApplicationEngine&) = &appMain;

TEST(SmokeRun, SavesTheAppWindowTwoSecondsAfterItsFirstFrame)
{
    ScopedVirtualClock time;
    PageHarness page;
    ASSERT_TRUE(page.load("qrc:/App/app/ravuApp.qml"));
    QTemporaryDir dir;
    // The "shots" directory does not exist yet, so saving also depends on the directory being
    // made.
    const QString path = dir.filePath("shots/smoke.png");
    std::optional<int> exitCode;
    {
        SmokeRun smoke(page.window(), path, [&](int code) { exitCode = code; });
        ASSERT_TRUE(page.waitFor([&] { return smoke.hasDrawn(); }));
        // One millisecond short of the default hold of 2000.
        time.advance(1999);
        EXPECT_FALSE(exitCode);
        EXPECT_FALSE(QFileInfo::exists(path));
        time.advance(1);
        EXPECT_EQ(exitCode, SmokeRun::Ok);
        // Goes past the 30000 ms draw deadline, which the first frame has cancelled and which must
        // not change the code.
        time.advance(60000);
    }
    EXPECT_EQ(exitCode, SmokeRun::Ok);
    const QImage shot(path);
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), QSize(375, 812));
}

TEST(SmokeRun, FailsWithItsOwnExitCodes)
{
    ScopedVirtualClock time;
    {
        // A window that never shows never draws.
        QQuickWindow hidden;
        std::optional<int> exitCode;
        SmokeRun smoke(&hidden, {}, [&](int code) { exitCode = code; });
        time.advance(29999);
        EXPECT_FALSE(exitCode);
        time.advance(1);
        EXPECT_EQ(exitCode, SmokeRun::NeverDrawn);
    }
    {
        PageHarness page;
        ASSERT_TRUE(page.load("qrc:/App/app/ravuApp.qml"));
        QTemporaryDir dir;
        // A plain file stands where the screenshot needs a directory, so the path cannot be made
        // and the save fails.
        QFile blocker(dir.filePath("blocker"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        std::optional<int> exitCode;
        SmokeRun smoke(page.window(), dir.filePath("blocker/shot.png"), [&](int code) { exitCode = code; });
        ASSERT_TRUE(page.waitFor([&] { return smoke.hasDrawn(); }));
        time.advance(2000);
        EXPECT_EQ(exitCode, SmokeRun::ScreenshotFailed);
    }
}

/*
 * Fires made-up failures at the error router and checks where each one ends: at the performance
 * monitor, at the crash reporter, in the image-cache repair or nowhere. The fixture puts recorders
 * in place of both vendors, so a test sends an error and then reads how often a call of a given
 * name was recorded. Time is virtual: a coroutine's wait ends when the test advances the clock,
 * which lets a test place an owner's death before, between or after the waits. The router's state
 * outlives a single test, so the fixture resets it at both ends.
 */
#include "common/base/error_zone.h"

#include "common/base/image_cache_repair.h"
#include "common/network/api_exception.h"
#include "common/network/http/http_types.h"
#include "platform/channels/method_channel.h"
#include "platform/core/app_paths.h"
#include "platform/get/get.h"
#include "platform/vendors/crash/crash_reporter.h"
#include "platform/vendors/performance/performance_monitor.h"
#include "tests/support/virtual_time.h"
#include "platform/vendors/recording/recording_vendor.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <optional>

// Exceptions of other layers, recognised by their names.
namespace zone_test {
// what() carries just the message, so the class name is what sets this apart from a plain
// std::runtime_error, which the noise table expects to be reported ("boom").
class HandshakeException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
class WebSocketException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
} // namespace zone_test
using zone_test::HandshakeException;
using zone_test::WebSocketException;

namespace {

// Really throws the value, so the AppError is built from a live exception that keeps its type E.
// The argument must have its concrete type at the call: passed as a base class, it would be copied
// as that base and lose the type the filter looks at.
template<class E>
AppError thrown(E e)
{
    try {
        throw e;
    } catch (...) {
        // std::current_exception() gives the exception only while it is being handled; after the
        // catch block it would be null.
        return AppError::fromException(std::current_exception());
    }
}

// Builds an error that has a message and no exception type, so only the wording can decide how it
// is sorted.
AppError text(const QString& message)
{
    return AppError::fromText(message);
}

// Nothing is sent: the options only give the error a request to refer to, and the type is what the
// cases vary.
HttpError httpError(HttpErrorType type)
{
    RequestOptions options;
    options.url = QStringLiteral("http://127.0.0.1:1/v1/x");
    return HttpError(type, options, QStringLiteral("failed"));
}

class ErrorZoneTest : public VirtualTimeTest
{
protected:
    // The recorders go in after the router's reset, so every test begins with the monitor not
    // started and with no recorded calls.
    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        AppPaths::setRootForTest(root.path());
        AppErrorZone::resetForTest();
        usePerformance.emplace(performance);
        useCrash.emplace(crash);
    }
    // Undoes SetUp from the inside out: the router is reset while the recorders are still in
    // place, and virtual time goes last because the steps before it may still belong to work that
    // used the clock.
    void TearDown() override
    {
        AppErrorZone::resetForTest();
        useCrash.reset();
        usePerformance.reset();
        AppPaths::setRootForTest({});
        Get::reset();
        VirtualTimeTest::TearDown();
    }

    // Counts final reports only. "reportZoneError" and "reportFrameworkError" are separate calls,
    // recorded when an error is handed to the monitor, and may be there while this is still 0.
    int reported() const { return performance.count(QStringLiteral("reportError")); }

    QTemporaryDir root;
    RecordingPerformanceMonitor performance;
    // Optional, so that TearDown can end the replacement at a chosen moment. Declared after its
    // recorder, it is also destroyed before it, and the vendor slot never refers to a dead
    // recorder.
    std::optional<ScopedVendor<PerformanceMonitor>> usePerformance;
    RecordingCrashReporter crash;
    std::optional<ScopedVendor<CrashReporter>> useCrash;
};

TEST_F(ErrorZoneTest, SortsNoiseFromErrorsWorthReporting)
{
    struct Case
    {
        const char* name;
        AppError error;
        bool noise;
    };
    // Several rows form pairs that differ in one respect, and a change to the filter must keep
    // both halves. Code -107 is noise but 800001 is not; "No host" is noise as an invalid argument
    // but not as a runtime error; an asset with an empty path is noise but "a.png" is not. The
    // code " Canceled " shows that blanks, capitals and the spelling with one "l" must not matter.
    const Case cases[] = {
        {"a cancelled request of the HTTP engine", thrown(httpError(HttpErrorType::cancel)), true},
        {"a bad response of the HTTP engine", thrown(httpError(HttpErrorType::badResponse)), true},
        {"a transport failure passed on by the client", thrown(ApiException(-107, QStringLiteral("connection error"))), true},
        {"a business failure of the client", thrown(ApiException(800001, QStringLiteral("frozen"))), false},
        {"a failed host lookup", thrown(std::runtime_error("Failed host lookup: 'api.example'")), true},
        {"Qt's failed host lookup of an image", text(QStringLiteral("qrc:/App/x.qml:3:1: QML Image: Host img.example not found")), true},
        {"a connection that errored", text(QStringLiteral("The connection errored: reset")), true},
        {"a failed TLS handshake", thrown(HandshakeException("bad certificate")), true},
        {"a socket exception", thrown(WebSocketException("closed")), true},
        {"a platform request cancelled, code with spaces and a capital", thrown(PlatformException(QStringLiteral(" Canceled "))), true},
        {"a busy platform channel", thrown(PlatformException(QStringLiteral("channel_busy"))), true},
        {"a platform request denied", thrown(PlatformException(QStringLiteral("permission_denied"))), false},
        {"a state error about a closed sink", thrown(std::logic_error("Bad state: StreamSink is bound to a stream")), true},
        {"a closed socket read", text(QStringLiteral("Reading from a closed socket")), true},
        {"an ordinary state error", thrown(std::logic_error("Bad state: No element")), false},
        {"an argument error without a host", thrown(std::invalid_argument("Invalid argument(s): No host")), true},
        {"a plain error saying no host", thrown(std::runtime_error("No host")), false},
        {"a URI without a host", text(QStringLiteral("No host specified in URI file:///x.png")), true},
        {"an asset with an empty path", text(QStringLiteral("Unable to load asset: \"\".")), true},
        {"an asset with an empty path, apostrophes", text(QStringLiteral("Unable to load asset: ''")), true},
        {"a missing asset with a path", text(QStringLiteral("Unable to load asset: \"a.png\"")), false},
        {"a damaged image-cache database", thrown(std::runtime_error("database disk image is malformed")), true},
        {"an ordinary runtime error", thrown(std::runtime_error("boom")), false},
        {"a QML type error", text(QStringLiteral("qrc:/App/app/Main.qml:5: TypeError: Cannot read property 'x' of undefined")), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppErrorZone::_shouldFilterAsNoise(c.error), c.noise) << c.name;
}

// Letter case must not matter, and the result code alone is not enough: "code=11" counts beside
// "SQLite error" but not in "request failed, code=11". The mention of SQLite is not enough either,
// since a locked database is a passing state and must not cost the user the cache.
TEST_F(ErrorZoneTest, RecognisesADamagedImageCacheDatabase)
{
    EXPECT_TRUE(AppErrorZone::isCorruptedImageCacheDatabaseError(text(QStringLiteral("Database Disk Image Is Malformed"))));
    EXPECT_TRUE(AppErrorZone::isCorruptedImageCacheDatabaseError(text(QStringLiteral("SQLite error (code=11) in step"))));
    EXPECT_TRUE(AppErrorZone::isCorruptedImageCacheDatabaseError(text(QStringLiteral("sqlite: file is malformed"))));
    EXPECT_FALSE(AppErrorZone::isCorruptedImageCacheDatabaseError(text(QStringLiteral("sqlite: database is locked"))));
    EXPECT_FALSE(AppErrorZone::isCorruptedImageCacheDatabaseError(text(QStringLiteral("request failed, code=11"))));
}

TEST_F(ErrorZoneTest, AZoneErrorIsReportedOnceBeforeAndOnceAfterTheMonitorStarts)
{
    // The monitor has not been started yet, and the error must still lead to one report.
    AppErrorZone::_zoneErrorHandlerForTingyun(thrown(std::runtime_error("boom")));
    EXPECT_EQ(reported(), 1);
    EXPECT_EQ(performance.lastCall(QStringLiteral("reportError")).args.value(QStringLiteral("message")).toString(), "boom");

    AppErrorZone::startPerformanceMonitor();
    EXPECT_TRUE(AppErrorZone::performanceMonitorStarted());
    AppErrorZone::_zoneErrorHandlerForTingyun(thrown(std::runtime_error("boom again")));
    EXPECT_EQ(reported(), 2);
    // Two errors, two hand-overs and two reports: starting the monitor must neither swallow an
    // error nor report it twice.
    EXPECT_EQ(performance.count(QStringLiteral("reportZoneError")), 2);
    EXPECT_EQ(crash.count(QStringLiteral("recordError")), 0); // zone errors go to the monitor only
}

TEST_F(ErrorZoneTest, NoiseStaysNoiseWhenItTravelsThroughTheMonitor)
{
    // The monitor hands back only the text; the type must still count.
    AppErrorZone::startPerformanceMonitor();
    AppErrorZone::_zoneErrorHandlerForTingyun(thrown(httpError(HttpErrorType::connectionTimeout)));
    AppErrorZone::_zoneErrorHandlerForTingyun(thrown(PlatformException(QStringLiteral("user_cancelled"))));
    // Both errors do reach the monitor; they are dropped between that hand-over and the final
    // report. A count of 0 here would mean that the filter had moved in front of the monitor.
    EXPECT_EQ(performance.count(QStringLiteral("reportZoneError")), 2);
    EXPECT_EQ(reported(), 0);
}

TEST_F(ErrorZoneTest, ErrorsOfCoroutinesRunInTheZoneAreReported)
{
    // The lambda is called on the spot and its closure dies with this statement, while the
    // coroutine runs on. That works because it captures nothing; a capture would be gone by the
    // time the wait ends.
    AppErrorZone::run([]() -> QCoro::Task<> {
        co_await Clock::instance().delay(10);
        throw std::runtime_error("late failure");
    }());
    // The coroutine is still suspended in its wait, so nothing has been thrown. The error appears
    // only when the clock reaches 10 ms, long after run() returned.
    EXPECT_EQ(reported(), 0);
    advance(10);
    // A fatal check, because the next line reads the last recorded call and needs one to exist.
    ASSERT_EQ(reported(), 1);
    EXPECT_EQ(performance.lastCall(QStringLiteral("reportError")).args.value(QStringLiteral("message")).toString(),
              "late failure");

    // A task with a result nobody reads goes the same way.
    AppErrorZone::run([]() -> QCoro::Task<int> {
        co_await Clock::instance().delay(10);
        throw std::runtime_error("late failure with a result");
        co_return 0;
    }());
    advance(10);
    ASSERT_EQ(reported(), 2);
    EXPECT_EQ(performance.lastCall(QStringLiteral("reportError")).args.value(QStringLiteral("message")).toString(),
              "late failure with a result");
}

// An owner whose members the tasks below touch after each co_await.
class ZoneOwner : public QObject
{
public:
    QStringList steps;

    // After the wait the coroutine reaches steps through a plain this pointer, which does not keep
    // the object alive. It may therefore resume only while the owner exists.
    OwnedTask reload(qint64 ms)
    {
        co_await Clock::instance().delay(ms);
        steps << QStringLiteral("reloaded");
    }
};

// Counts its destruction: the task's locals must be destroyed when the owner's death ends the task.
struct Local
{
    // Points at a counter in the test, which must outlive the coroutine frame that holds this
    // object.
    int* destroyed;
    ~Local() { ++*destroyed; }
};

TEST_F(ErrorZoneTest, AnOwnedTaskRunsItsStepsWhileTheOwnerLivesAndEndsWithIt)
{
    struct Case
    {
        const char* name;
        qint64 ownerDiesAt; // ms after the start; -1: the owner outlives the task
        QStringList steps;
    };
    // The waits end at 10 and 20 ms, so a death at 5 ms falls into the first and one at 15 ms into
    // the second. With 15, "start" and the captured text are written at 0 and 10 ms, and "second
    // wait" never is.
    const Case cases[] = {
        {"the owner outlives the task", -1, {"start", "first wait kept the captures", "second wait"}},
        {"the owner dies during the first wait", 5, {"start"}},
        {"the owner dies during the second wait", 15, {"start", "first wait kept the captures"}},
    };
    for (const Case& c : cases) {
        auto owner = std::make_unique<ZoneOwner>();
        ZoneOwner* self = owner.get();
        int localsDestroyed = 0;
        const QString capture = QStringLiteral("first wait kept the captures");
        // The callable itself is passed, not the task it returns, so its captures can be kept for
        // as long as the coroutine runs. The string capture proves it: it is read only after the
        // first wait, when the temporary closure of this statement is gone.
        AppErrorZone::run(self, [self, capture, &localsDestroyed]() -> OwnedTask {
            Local local{&localsDestroyed};
            self->steps << QStringLiteral("start");
            co_await Clock::instance().delay(10);
            self->steps << capture; // a use-after-free under ASan if the owner were gone
            co_await Clock::instance().delay(10);
            self->steps << QStringLiteral("second wait");
        });
        // A copy, because the steps die with the owner and are compared after its death.
        QStringList seen = owner->steps;
        // Runs on to 30 ms, past the end of both waits, so a task that wrongly outlived its owner
        // would get the chance to resume.
        for (qint64 t = 1; t <= 30; ++t) {
            advance(1);
            if (owner)
                seen = owner->steps;
            // The steps are copied before the owner is destroyed in the same round, so seen holds
            // all that was written up to that millisecond. The value -1 matches no round.
            if (t == c.ownerDiesAt)
                owner.reset();
        }
        EXPECT_EQ(seen, c.steps) << c.name;
        // Exactly one: 0 would mean a leaked coroutine frame, 2 a frame destroyed twice.
        EXPECT_EQ(localsDestroyed, 1) << c.name;
        EXPECT_EQ(reported(), 0) << c.name;
    }
}

// Having an owner must not change where an exception goes: it takes the same way to the monitor as
// one from a task without an owner.
TEST_F(ErrorZoneTest, AnOwnedTaskRoutesItsErrorAndRunsNothingWithoutAnOwner)
{
    ZoneOwner owner;
    AppErrorZone::run(&owner, [&owner]() -> OwnedTask {
        co_await Clock::instance().delay(10);
        owner.steps << QStringLiteral("failing");
        throw std::runtime_error("late owned failure");
    });
    advance(10);
    EXPECT_EQ(owner.steps, QStringList{QStringLiteral("failing")});
    ASSERT_EQ(reported(), 1);
    EXPECT_EQ(performance.lastCall(QStringLiteral("reportError")).args.value(QStringLiteral("message")).toString(),
              "late owned failure");

    bool ran = false;
    // With no owner there is no lifetime to tie the task to, so the callable must not even be
    // started; the flag would show its first line running.
    AppErrorZone::run(nullptr, [&ran]() -> OwnedTask {
        ran = true;
        co_return;
    });
    EXPECT_FALSE(ran);
}

TEST_F(ErrorZoneTest, AnOwnedMemberCoroutineEndsWithItsObject)
{
    auto owner = std::make_unique<ZoneOwner>();
    // The owner appears twice for a reason: reload() runs on it, and run() is told separately
    // whose death ends the task.
    AppErrorZone::run(owner.get(), owner->reload(10));
    advance(10);
    EXPECT_EQ(owner->steps, QStringList{QStringLiteral("reloaded")});

    AppErrorZone::run(owner.get(), owner->reload(10));
    // The owner dies at 5 ms of a 10 ms wait, and the next advance passes the point where the wait
    // would have ended.
    advance(5);
    owner.reset();
    advance(10); // the member coroutine must not resume into the destroyed object
    EXPECT_EQ(reported(), 0);
}

// Covers two forms of co_await: on a task that already has its result, and on a named task rather
// than a temporary. The value 4 must also survive the second wait before it is written.
TEST_F(ErrorZoneTest, AnOwnedTaskAwaitsFinishedTasksAndTasksHeldInAVariable)
{
    ZoneOwner owner;
    AppErrorZone::run(&owner, [&owner]() -> OwnedTask {
        auto ready = []() -> QCoro::Task<int> { co_return 4; };
        const int first = co_await ready(); // finished before the await: no suspension
        QCoro::Task<> wait = Clock::instance().delay(10);
        co_await wait;
        owner.steps << QString::number(first);
    });
    advance(10);
    EXPECT_EQ(owner.steps, QStringList{QStringLiteral("4")});
}

TEST_F(ErrorZoneTest, ADamagedImageCacheStartsItsRepairInsteadOfAReport)
{
    // The database lies beside this folder, so creating the folder's path also creates the
    // directory that the file needs.
    QDir().mkpath(imageCacheFolderPath());
    QFile db(imageCacheDatabasePath());
    ASSERT_TRUE(db.open(QIODevice::WriteOnly));
    // The file has to be damaged for real. The message only sets off the repair, which checks the
    // file itself and leaves a healthy one alone.
    db.write(QByteArray(4096, 'x'));
    db.close();

    AppErrorZone::_zoneErrorHandlerForTingyun(thrown(std::runtime_error("database disk image is malformed")));
    // Gives work that the handler has queued the chance to finish before the files are looked at.
    pumpEvents();
    EXPECT_FALSE(QFile::exists(imageCacheDatabasePath()));
    EXPECT_FALSE(QDir(imageCacheFolderPath()).exists());
    EXPECT_EQ(reported(), 0);
}

// These errors bypass the monitor, but the same kind of sorting applies: a timeout leaves no crash
// record, while an ordinary state error leaves one that is not fatal.
TEST_F(ErrorZoneTest, ErrorsOutsideEveryZoneGoToTheCrashReporterUnlessNoise)
{
    AppErrorZone::onPlatformError(thrown(httpError(HttpErrorType::receiveTimeout)));
    EXPECT_EQ(crash.count(QStringLiteral("recordError")), 0);
    AppErrorZone::onPlatformError(thrown(std::logic_error("Bad state: No element")));
    ASSERT_EQ(crash.count(QStringLiteral("recordError")), 1);
    const QJsonObject args = crash.lastCall(QStringLiteral("recordError")).args;
    EXPECT_EQ(args.value(QStringLiteral("error")).toString(), "Bad state: No element");
    EXPECT_FALSE(args.value(QStringLiteral("fatal")).toBool());
}

TEST_F(ErrorZoneTest, TellsToolkitErrorsFromTheAppsOwnOutput)
{
    struct Case
    {
        const char* name;
        QtMsgType type;
        const char* category;
        const char* file;
        const char* message;
        bool toolkit;
    };
    // No single field decides. The debug line has the category and file of a binding error and
    // fails on severity; the console lines have the severity but the category "qml"; the app's own
    // log mentions "qrc:/" and is still turned down; Qt Quick's warning counts without any file.
    const Case cases[] = {
        {"a binding error", QtWarningMsg, "default", "qrc:/App/app/Main.qml", "qrc:/App/app/Main.qml:5:15: TypeError: x", true},
        {"Qt Quick's own warning", QtWarningMsg, "default", nullptr, "QQuickItem::stackAfter: Cannot stack", true},
        {"a scene-graph error", QtCriticalMsg, "qt.scenegraph.general", nullptr, "failed to create", true},
        {"console.warn from a page", QtWarningMsg, "qml", "qrc:/App/app/StartPage.qml", "a warn", false},
        {"console.error from a page", QtCriticalMsg, "qml", "qrc:/App/app/StartPage.qml", "an error", false},
        {"the app's own log", QtWarningMsg, "ravu.app", nullptr, "qrc:/ looks like a file", false},
        {"a debug line of the engine", QtDebugMsg, "default", "qrc:/App/app/Main.qml", "qrc:/App/app/Main.qml: hi", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppErrorZone::isToolkitError(c.type, c.category, c.file, QString::fromUtf8(c.message)), c.toolkit)
            << c.name;
}

TEST_F(ErrorZoneTest, ToolkitErrorsReachTheReportsOnceTheMonitorStarted)
{
    // Installed before the engine creates anything, so the first broken binding already passes
    // through the handler.
    AppErrorZone::installToolkitHandler();
    // Declared before the objects made with it, so it is destroyed after them.
    QQmlEngine engine;
    auto create = [&engine](const QByteArray& qml) {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(QStringLiteral("qrc:/App/test/Broken.qml")));
        return std::unique_ptr<QObject>(component.create());
    };
    // A root item has no parent, so the binding reads a property of null. That raises a TypeError
    // as a warning when the object is created, while the object itself still comes into being.
    const QByteArray broken = "import QtQuick\nItem { width: parent.nosuch.x }\n";

    auto before = create(broken);
    EXPECT_EQ(performance.count(QStringLiteral("reportFrameworkError")), 1);
    EXPECT_EQ(reported(), 0); // before the start the toolkit's console output is all

    AppErrorZone::startPerformanceMonitor();
    auto after = create(broken);
    ASSERT_EQ(reported(), 1);
    EXPECT_TRUE(performance.lastCall(QStringLiteral("reportError")).args.value(QStringLiteral("message")).toString().contains(
        QStringLiteral("TypeError")));
    ASSERT_EQ(crash.count(QStringLiteral("recordError")), 1); // toolkit errors are crash records too
    EXPECT_FALSE(crash.lastCall(QStringLiteral("recordError")).args.value(QStringLiteral("fatal")).toBool());

    // console.warn arrives under the category "qml", so it counts as the app's own output and the
    // number of reports stays at 1.
    auto quiet = create("import QtQuick\nItem { Component.onCompleted: console.warn('just saying') }\n");
    EXPECT_EQ(reported(), 1);
}

} // namespace

/*
 * Sorts uncaught errors into noise, repairs and reports. Errors from coroutines and from Qt's
 * message handler pass through the performance monitor, which calls back into
 * frameworkErrorHandler or onCustomError with text only; g_routing gives a zone error its type
 * back on the way. Errors that reach std::terminate go to the crash reporter instead. The handlers
 * share the process-wide flags and previous-handler pointers below, which the install functions
 * set and resetForTest clears.
 */
#include "common/base/error_zone.h"

#include "common/base/image_cache_repair.h"
#include "common/log/logger.h"
#include "common/network/api_exception.h"
#include "common/network/http/http_types.h"
#include "common/service/analytics_service.h"
#include "common/service/user_service.h"
#include "platform/channels/method_channel.h"
#include "platform/core/clock.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "platform/vendors/crash/crash_reporter.h"
#include "platform/vendors/performance/performance_monitor.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <execinfo.h>
#include <optional>
#include <stdexcept>
#include <typeinfo>

namespace {

// While this is false, _zoneErrorHandlerForTingyun calls onCustomError itself; afterwards it
// leaves that to the monitor's callback.
bool g_monitorStarted = false;
bool g_toolkitHandlerInstalled = false;
QtMessageHandler g_previousMessageHandler = nullptr;
bool g_terminateInstalled = false;
std::terminate_handler g_previousTerminate = nullptr;
// The monitor hands back only an error's text; the error it is routing right now keeps its type.
std::optional<AppError> g_routing;
// A report that itself prints a toolkit message must not report again.
thread_local bool t_reporting = false;

// Reduces a mangled type name to its last part, which is what the filter compares. A name that
// cannot be demangled is used as it is.
QString demangle(const char* name)
{
    int status = 0;
    char* plain = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    QString out = QString::fromUtf8(status == 0 && plain ? plain : name);
    std::free(plain);
    // Namespaces and template arguments do not help the filter.
    const int templ = out.indexOf(QLatin1Char('<'));
    // Template arguments go first, because they may contain "::" themselves: "a::Box<b::Item>"
    // becomes "a::Box" and then "Box", whereas searching for the last "::" straight away would
    // give "Item>".
    if (templ >= 0)
        out.truncate(templ);
    const int ns = out.lastIndexOf(QStringLiteral("::"));
    return ns >= 0 ? out.mid(ns + 2) : out;
}

// Gives the error as an E, or null when it is another kind or there is none. Rethrowing is how the
// type behind an exception_ptr is tested, and a class derived from E matches as well. The result
// points into holder, so it is valid only as long as the caller's holder is.
template<class E>
const E* caught(const std::exception_ptr& error, std::optional<E>& holder)
{
    if (!error)
        return nullptr;
    try {
        std::rethrow_exception(error);
    } catch (const E& e) {
        holder.emplace(e);
        return &*holder;
    } catch (...) {
        // another kind: none
    }
    return nullptr;
}

// The type test alone, without a copy of the exception. Errors made from text carry no exception
// and fail every such test.
template<class E>
bool holds(const std::exception_ptr& error)
{
    if (!error)
        return false;
    try {
        std::rethrow_exception(error);
    } catch (const E&) {
        return true;
    } catch (...) {
        // another kind: false, below
    }
    return false;
}

// A state error: the program asked for something its state does not allow (not a bad argument).
bool isStateError(const AppError& e)
{
    // std::invalid_argument derives from std::logic_error, so it has to be excluded by name; other
    // descendants such as std::out_of_range still count as state errors.
    return holds<std::logic_error>(e.exception) && !holds<std::invalid_argument>(e.exception);
}

bool isArgumentError(const AppError& e)
{
    return holds<std::invalid_argument>(e.exception);
}

// Recovers the full error when the monitor hands back the text of the one being routed. A
// different text belongs to another error, which then has only text and stack, so the type tests
// of the filter cannot match it.
AppError routed(const QString& text, const QString& stack)
{
    if (g_routing && g_routing->text == text)
        return *g_routing;
    return AppError::fromText(text, stack);
}

void deliverToolkitError(const QString& text, const QString& stack)
{
    t_reporting = true;
    PerformanceMonitor::instance().reportFrameworkError(text, stack);
    t_reporting = false;
}

void printMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (g_previousMessageHandler)
        g_previousMessageHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// Prints every message first, then passes on those that are toolkit errors. Messages printed on
// this thread while a report is under way stop after the printing, which prevents a loop.
void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    printMessage(type, context, message);
    if (t_reporting || !AppErrorZone::isToolkitError(type, context.category, context.file, message))
        return;
    // Built here, before any queuing: the context's pointers are good only during this call. The
    // text takes the form "file:line", or stays empty without a file.
    QString stack;
    if (context.file && *context.file)
        stack = QStringLiteral("%1:%2").arg(QString::fromUtf8(context.file)).arg(context.line);
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        deliverToolkitError(message, stack);
        return;
    }
    // The lambda owns copies of both strings, since it runs later on the application's thread.
    QMetaObject::invokeMethod(app, [message, stack]() { deliverToolkitError(message, stack); }, Qt::QueuedConnection);
}

[[noreturn]] void onTerminate()
{
    // There is an exception here only if one was being handled when the process was terminated; a
    // bare call of std::terminate records nothing.
    if (std::exception_ptr error = std::current_exception()) {
        try {
            AppErrorZone::onPlatformError(AppError::fromException(error, AppErrorZone::currentStackText()), true);
        } catch (...) {
            // Recording failed; the process ends below all the same.
        }
    }
    // The earlier handler gets its turn after the recording. The abort covers the case that there
    // is none or that it returns.
    if (g_previousTerminate)
        g_previousTerminate();
    std::abort();
}

// Holds the task in its own frame until it ends and turns its exception into a zone error, so
// nobody has to await the result.
QCoro::Task<> guarded(QCoro::Task<> task)
{
    try {
        co_await std::move(task);
    } catch (...) {
        AppErrorZone::_zoneErrorHandlerForTingyun(AppError::fromException(std::current_exception()));
    }
}

bool containsAny(const QString& text, std::initializer_list<const char*> parts)
{
    for (const char* part : parts) {
        if (text.contains(QLatin1String(part)))
            return true;
    }
    return false;
}

} // namespace

// ---- AppError ------------------------------------------------------------------------------------

AppError AppError::fromException(std::exception_ptr error, QString stack)
{
    // The exception is kept next to its text, because the filter tests types as well as words. A
    // null pointer gives "unknown error" with no type name.
    AppError out;
    out.exception = error;
    out.stack = std::move(stack);
    if (!error) {
        out.text = QStringLiteral("unknown error");
        return out;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        out.text = QString::fromUtf8(e.what());
        // typeid on the reference gives the run-time type, so an HttpError caught here as
        // std::exception is still named "HttpError".
        out.typeName = demangle(typeid(e).name());
    } catch (...) {
        out.text = QStringLiteral("unknown error");
        // For objects not derived from std::exception only the type can be told. It must be asked
        // for inside the handler; a thrown int gives "int".
        if (const std::type_info* type = abi::__cxa_current_exception_type())
            out.typeName = demangle(type->name());
    }
    return out;
}

AppError AppError::fromText(QString text, QString stack)
{
    AppError out;
    out.text = std::move(text);
    out.stack = std::move(stack);
    return out;
}

// ---- the filter ----------------------------------------------------------------------------------

bool AppErrorZone::_shouldFilterAsNoise(const AppError& error)
{
    return _isNetworkOrTransientError(error) || _isNoisyPlatformException(error)
        || isCorruptedImageCacheDatabaseError(error) || _isWebSocketSinkClosedError(error)
        || _isInvalidNetworkImageUrlError(error) || _isEmptyAssetLoadError(error);
}

bool AppErrorZone::_isNetworkOrTransientError(const AppError& error)
{
    if (holds<HttpError>(error.exception))
        return true;
    // A transport failure the HTTP client passed on to its caller (codes -100 to -107).
    std::optional<ApiException> api;
    if (const ApiException* e = caught<ApiException>(error.exception, api)) {
        // Both ends belong to the range: -100 and -107 are noise, -108 is not by this test. An
        // exception without a code goes on to the tests below.
        if (e->code && *e->code <= -100 && *e->code >= -107)
            return true;
    }
    // Socket, time-out, HTTP protocol (with or without a status code) and TLS handshake failures of
    // any layer that names its exceptions that way.
    const QString& type = error.typeName;
    // The comparisons differ in width: any name ending in "SocketException" matches, as does any
    // beginning with "HttpException", but "TimeoutException" and "HandshakeException" must match
    // whole.
    if (type.endsWith(QStringLiteral("SocketException")) || type == QStringLiteral("TimeoutException")
        || type.startsWith(QStringLiteral("HttpException")) || type == QStringLiteral("HandshakeException"))
        return true;
    if (containsAny(error.text, {"Failed host lookup", "The connection errored", "Connection refused",
                                 "Network unreachable", "Error transferring"}))
        return true;
    // Qt's failed host lookup, for example an image whose host does not resolve.
    static const QRegularExpression hostNotFound(QStringLiteral("\\bHost \\S+ not found"));
    // Needs one unbroken word between the two parts: "Host cdn.test not found" matches, "Host not
    // found" does not.
    return hostNotFound.match(error.text).hasMatch();
}

bool AppErrorZone::_isNoisyPlatformException(const AppError& error)
{
    std::optional<PlatformException> holder;
    const PlatformException* e = caught<PlatformException>(error.exception, holder);
    if (!e)
        return false;
    static const QStringList codes{
        QStringLiteral("error_already_requesting_permissions"), QStringLiteral("plugin_not_installed"),
        QStringLiteral("canceled"), QStringLiteral("cancelled"), QStringLiteral("user_canceled"),
        QStringLiteral("user_cancelled"), QStringLiteral("sign_in_canceled"), QStringLiteral("purchase_cancelled"),
        QStringLiteral("authorization_canceled"), QStringLiteral("operation_canceled"),
        QStringLiteral("error_operation_canceled"), QStringLiteral("already_active"),
        QStringLiteral("sign_in_already_in_progress"), QStringLiteral("channel_busy"),
        QStringLiteral("already_in_progress"),
    };
    // The code is trimmed and lowered before the lookup, so " Cancelled " matches. New entries in
    // the list must therefore be lower case.
    return codes.contains(e->code().trimmed().toLower());
}

bool AppErrorZone::isCorruptedImageCacheDatabaseError(const AppError& error)
{
    // Lowered once, so every text searched for below has to be lower case too.
    const QString text = error.text.toLower();
    if (text.contains(QStringLiteral("database disk image is malformed")))
        return true;
    // SQLite's own report of a damaged file: result code 11.
    return text.contains(QStringLiteral("sqlite"))
        && (text.contains(QStringLiteral("code=11")) || text.contains(QStringLiteral("malformed")));
}

bool AppErrorZone::_isWebSocketSinkClosedError(const AppError& error)
{
    if (containsAny(error.text, {"StreamSink is closed", "Reading from a closed socket"}))
        return true;
    // The bare word "StreamSink" is too general to filter by text alone, so here the exception
    // must also be a state error.
    return isStateError(error) && error.text.contains(QStringLiteral("StreamSink"));
}

bool AppErrorZone::_isInvalidNetworkImageUrlError(const AppError& error)
{
    if (error.text.contains(QStringLiteral("No host specified in URI")))
        return true;
    // As above, the shorter text counts only together with the matching exception type.
    return isArgumentError(error) && error.text.contains(QStringLiteral("No host"));
}

bool AppErrorZone::_isEmptyAssetLoadError(const AppError& error)
{
    return error.text.contains(QStringLiteral("Unable to load asset: \"\""))
        || error.text.contains(QStringLiteral("Unable to load asset: ''"));
}

// ---- the handlers --------------------------------------------------------------------------------

void AppErrorZone::reportError(const QString& text, const QString& stack, const QJsonObject& details)
{
    // Reporting must not fail the code that ran into the error.
    try {
        // Toolkit messages printed on this thread during the report are still printed but not
        // reported in turn.
        t_reporting = true;
        AnalyticsService::instance().reportError(text, stack, details);
        t_reporting = false;
    } catch (...) {
        t_reporting = false;
    }
}

void AppErrorZone::onCustomError(const AppError& error)
{
    // Has to come before the noise filter, which also matches this error and would return without
    // starting the repair. The repair runs in the zone, so its own failure is routed like any
    // other.
    if (isCorruptedImageCacheDatabaseError(error)) {
        run(recoverDefaultImageCacheDatabaseIfCorrupted());
        return;
    }
    if (_shouldFilterAsNoise(error))
        return;
    reportError(error.text, error.stack, {});
}

void AppErrorZone::frameworkErrorHandler(const QString& error, const QString& stack)
{
    const AppError e = routed(error, stack);
    if (_shouldFilterAsNoise(e))
        return;
    // The noise test has already passed, so a stack is collected only for errors that are
    // reported. "where" keeps the stack as it was handed over, even when empty.
    const QString trace = stack.isEmpty() ? currentStackText() : stack;
    reportError(error, trace, {{QStringLiteral("source"), QStringLiteral("toolkit")}, {QStringLiteral("where"), stack}});
}

void AppErrorZone::_zoneErrorHandlerForTingyun(const AppError& error)
{
    if (!g_monitorStarted)
        onCustomError(error);
    // Kept only while the monitor is called, so that routed() can find it. The previous value is
    // put back afterwards, because an error may be routed while another still is.
    std::optional<AppError> outer = std::exchange(g_routing, error);
    PerformanceMonitor::instance().reportZoneError(error.text, error.stack);
    g_routing = std::move(outer);
}

void AppErrorZone::onPlatformError(const AppError& error, bool fatal)
{
    if (_shouldFilterAsNoise(error))
        return;
    CrashReporter::instance().recordError(error.text, error.stack, fatal);
}

void AppErrorZone::run(QCoro::Task<> task)
{
    // The returned task is dropped at once; the coroutine goes on by itself and reports its own
    // failure.
    guarded(std::move(task));
}

void AppErrorZone::run(const QObject* owner, OwnedTask task)
{
    if (!owner)
        return; // the task is destroyed unstarted
    // Taking the handle out leaves the task empty, so its destructor does not destroy the frame
    // that is about to run.
    const OwnedTask::Handle handle = std::exchange(task._handle, {});
    // Must be set before the first resume: each co_await in the body checks this pointer, and an
    // unset one looks like a dead owner.
    handle.promise()._owner = const_cast<QObject*>(owner);
    // The body may run to its end in this call and free its frame, so the handle must not be used
    // afterwards.
    handle.resume(); // from here the coroutine frame owns itself
}

// Runs inside the handler of the escaped exception, so current_exception is that error. As the
// function is noexcept, anything leaving it would end the process.
void OwnedTask::promise_type::unhandled_exception() noexcept
{
    try {
        AppErrorZone::_zoneErrorHandlerForTingyun(AppError::fromException(std::current_exception()));
    } catch (...) {
        // The handler itself failed: nothing may leave a noexcept promise.
    }
}

namespace owned_task_detail {

// Starts suspended, so the owner is checked when the awaited operation completes and not when the
// wait begins. It has a frame of its own and can therefore destroy the body, along with the
// awaiter inside it, and still finish.
Resumer resumeWhileOwned(OwnedTask::Handle body)
{
    if (body.promise().ownerAlive())
        body.resume();
    else
        body.destroy(); // the owner is gone: the rest of the body never runs
    co_return;
}

} // namespace owned_task_detail

// ---- installation --------------------------------------------------------------------------------

void AppErrorZone::installToolkitHandler()
{
    if (g_toolkitHandlerInstalled)
        return;
    g_toolkitHandlerInstalled = true;
    // The earlier handler is kept because printMessage passes each message on to it; when it is
    // null, the message goes to stderr.
    g_previousMessageHandler = qInstallMessageHandler(&onMessage);
}

void AppErrorZone::installPlatformErrorHandler()
{
    if (g_terminateInstalled)
        return;
    g_terminateInstalled = true;
    g_previousTerminate = std::set_terminate(&onTerminate);
}

void AppErrorZone::startPerformanceMonitor()
{
    g_monitorStarted = true;
    PerformanceMonitor::instance().start(
        [](const QString& error, const QString& stack) { frameworkErrorHandler(error, stack); },
        [](const QString& error, const QString& stack) { onCustomError(routed(error, stack)); });
}

bool AppErrorZone::performanceMonitorStarted()
{
    return g_monitorStarted;
}

// Warnings and worse can count as toolkit errors. "qt.qml.binding" passes by its prefix, "js"
// fails, and a default-category message such as "qrc:/Main.qml:12: TypeError" passes by its
// beginning.
bool AppErrorZone::isToolkitError(QtMsgType type, const char* category, const char* file, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return false;
    // A null category is treated as "default" and so goes on to the tests of file and message.
    const QByteArray cat(category ? category : "default");
    if (cat.startsWith("qt.qml") || cat.startsWith("qt.quick") || cat.startsWith("qt.scenegraph"))
        return true;
    if (cat != "default")
        return false; // the app's own categories and console output from QML ("qml", "js")
    // The QML engine reports binding and type errors through the default category, with the
    // component's address as the file and at the head of the message; Qt Quick's classes name
    // themselves.
    const QByteArray where(file ? file : "");
    return where.endsWith(".qml") || message.startsWith(u"qrc:") || message.startsWith(u"file:")
        || message.startsWith(u"QQml") || message.startsWith(u"QQuick");
}

QString AppErrorZone::currentStackText()
{
    void* frames[48];
    // At most 48 frames are collected; a deeper stack loses its outermost callers.
    const int count = backtrace(frames, 48);
    char** symbols = backtrace_symbols(frames, count);
    if (!symbols)
        return {};
    QStringList lines;
    for (int i = 1; i < count; ++i) // the first frame is this function
        lines << QString::fromUtf8(symbols[i]);
    // backtrace_symbols returns one block holding the pointers and their texts, so a single free
    // releases it, after the texts have been copied.
    std::free(symbols);
    return lines.join(QLatin1Char('\n'));
}

void AppErrorZone::resetForTest()
{
    // The earlier handler is put back only if ours was installed. Clearing the flag allows a later
    // installation.
    if (g_toolkitHandlerInstalled) {
        qInstallMessageHandler(g_previousMessageHandler);
        g_previousMessageHandler = nullptr;
        g_toolkitHandlerInstalled = false;
    }
    if (g_terminateInstalled) {
        std::set_terminate(g_previousTerminate);
        g_previousTerminate = nullptr;
        g_terminateInstalled = false;
    }
    g_monitorStarted = false;
    g_routing.reset();
}

#pragma once
// The app's one error filter and the roads uncaught errors take to the performance monitor and the
// crash reporter.
//
// Three sources of uncaught errors:
//  - the zone: coroutines the app starts without awaiting run through AppErrorZone::run, and an
//    error they end with goes to _zoneErrorHandlerForTingyun;
//  - the toolkit: QML binding and type errors and Qt Quick's own errors arrive through the Qt
//    message handler (installToolkitHandler); the performance monitor takes them once started;
//  - anything else that escapes ends in std::terminate, whose handler (installPlatformErrorHandler)
//    records it with the crash reporter before the process ends.
// Network and transient failures, cancelled platform requests and a few harmless errors are noise
// and never reported. Everything here runs on the UI thread; toolkit messages from other threads are
// passed to it.
#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtGlobal>
#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

/// A coroutine that lives no longer than its owner: the body of AppErrorZone::run(owner, ...).
///
/// Each co_await inside it resumes the body only while the owner lives; once the owner is gone the
/// coroutine ends right there (its locals are destroyed, nothing after the co_await runs), so the
/// code after a co_await may use the owner's members without a QPointer or an alive flag. An error
/// it ends with goes where AppErrorZone::run sends errors. It starts only when handed to run and
/// cannot itself be awaited; await QCoro::Task<T>s, Qt types and any awaitable inside it.
class [[nodiscard]] OwnedTask
{
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    OwnedTask(OwnedTask&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    OwnedTask& operator=(OwnedTask&&) = delete;
    OwnedTask(const OwnedTask&) = delete;
    ~OwnedTask()
    {
        if (_handle)
            _handle.destroy(); // never started
    }

private:
    friend class AppErrorZone;
    explicit OwnedTask(Handle handle) : _handle(handle) {}
    Handle _handle;
};

namespace owned_task_detail {

template<class A>
decltype(auto) awaiterOf(A& awaitable)
{
    using T = std::remove_cvref_t<A>;
    if constexpr (QCoro::detail::has_member_operator_coawait<A&>)
        return awaitable.operator co_await();
    else if constexpr (QCoro::detail::has_nonmember_operator_coawait<A&>)
        return operator co_await(awaitable);
    else if constexpr (QCoro::detail::has_await_methods<A&>)
        return static_cast<A&>(awaitable);
    else
        return QCoro::detail::awaiter_type_t<T>{awaitable};
}

/// Resumes a suspended OwnedTask when its awaited operation completes, or ends it if the owner died.
struct Resumer
{
    struct promise_type
    {
        Resumer get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); } // the body catches its own errors
    };
    std::coroutine_handle<promise_type> handle;
};

Resumer resumeWhileOwned(OwnedTask::Handle body);

/// The awaiter of every co_await in an OwnedTask: the inner awaiter resumes a Resumer, not the body.
/// Stored holds the awaitable itself (a temporary moved in, or a reference to an lvalue).
template<class Stored>
class Guarded
{
public:
    template<class A>
    explicit Guarded(A&& awaitable) : _awaitable(std::forward<A>(awaitable)), _inner(awaiterOf(_awaitable))
    {
    }
    Guarded(const Guarded&) = delete;

    bool await_ready() { return _inner.await_ready(); }

    std::coroutine_handle<> await_suspend(OwnedTask::Handle body)
    {
        const std::coroutine_handle<> resumer = resumeWhileOwned(body).handle;
        // The inner awaiter may resume the resumer before it returns, and the body with it: from
        // here on this awaiter (in the body's frame) may be gone, so only locals are touched.
        using R = decltype(_inner.await_suspend(resumer));
        if constexpr (std::is_void_v<R>) {
            _inner.await_suspend(resumer);
            return std::noop_coroutine();
        } else if constexpr (std::is_same_v<R, bool>) {
            if (_inner.await_suspend(resumer))
                return std::noop_coroutine();
            resumer.destroy(); // not suspended after all: the body goes on at once
            return body;
        } else {
            return _inner.await_suspend(resumer);
        }
    }

    decltype(auto) await_resume() { return _inner.await_resume(); }

private:
    Stored _awaitable;
    decltype(awaiterOf(std::declval<Stored&>())) _inner;
};

} // namespace owned_task_detail

class OwnedTask::promise_type
{
public:
    OwnedTask get_return_object() { return OwnedTask(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    template<class A>
    auto await_transform(A&& awaitable)
    {
        // An rvalue (a task just made) is kept in the awaiter; an lvalue is awaited where it lives.
        using Stored = std::conditional_t<std::is_lvalue_reference_v<A>, A, std::remove_cvref_t<A>>;
        return owned_task_detail::Guarded<Stored>(std::forward<A>(awaitable));
    }

    bool ownerAlive() const { return !_owner.isNull(); }

private:
    friend class AppErrorZone;
    QPointer<QObject> _owner;
    std::shared_ptr<void> _body; // the callable whose call made this coroutine: its captures
};

/// An uncaught error as the filter sees it.
struct AppError
{
    /// The error's string form (what() of an exception, the message of a toolkit error).
    QString text;
    /// The exception's run-time type without namespaces ("HttpError"); empty for messages.
    QString typeName;
    QString stack;
    /// The exception itself, for the type tests; null for messages.
    std::exception_ptr exception;

    static AppError fromException(std::exception_ptr error, QString stack = {});
    static AppError fromText(QString text, QString stack = {});
};

class AppErrorZone
{
public:
    // ---- the filter -------------------------------------------------------------------------
    /// True when the error is not to be reported: any test below holds, tried in this order.
    static bool _shouldFilterAsNoise(const AppError& error);
    /// A failure of the HTTP engine or of a request through it, a socket, time-out or protocol
    /// exception, a failed host lookup or connection, a failed TLS handshake.
    static bool _isNetworkOrTransientError(const AppError& error);
    /// A platform-channel exception whose code says the user cancelled or the request was busy.
    static bool _isNoisyPlatformException(const AppError& error);
    /// A damaged image-cache database (its repair is started instead of a report).
    static bool isCorruptedImageCacheDatabaseError(const AppError& error);
    static bool _isWebSocketSinkClosedError(const AppError& error);
    static bool _isInvalidNetworkImageUrlError(const AppError& error);
    /// An asset requested with an empty path.
    static bool _isEmptyAssetLoadError(const AppError& error);

    // ---- the handlers -------------------------------------------------------------------------
    /// Uncaught asynchronous errors: a damaged image cache starts its repair; anything else that is
    /// not noise is reported to the performance monitor.
    static void onCustomError(const AppError& error);
    /// The toolkit's errors, as the performance monitor hands them over once started: reported to
    /// the performance monitor and recorded with the crash reporter, unless noise.
    static void frameworkErrorHandler(const QString& error, const QString& stack);
    /// An error escaping the zone: onCustomError directly while the monitor is not started, then
    /// the monitor's zone report (which calls onCustomError itself once started). So each error is
    /// handled exactly once.
    static void _zoneErrorHandlerForTingyun(const AppError& error);
    /// An error outside every zone: recorded with the crash reporter unless noise.
    static void onPlatformError(const AppError& error, bool fatal = false);

    /// Runs task in the zone: an error it ends with goes to _zoneErrorHandlerForTingyun.
    static void run(QCoro::Task<> task);
    /// The same for a task whose result nobody reads.
    template<class T>
        requires(!std::is_void_v<T>)
    static void run(QCoro::Task<T> task)
    {
        run(discardResult(std::move(task)));
    }

    /// Runs a task tied to owner, in the zone: each step after a co_await runs only while owner
    /// lives, the owner's destruction ends the task, an error it ends with is routed as run(task)
    /// routes it. Nothing runs when owner is already gone. The way to start a coroutine from a
    /// QObject (a controller, a page state, a widget) without awaiting it:
    ///
    ///     AppErrorZone::run(this, [this]() -> OwnedTask {
    ///         const Summary summary = co_await _repository.summary();
    ///         _summary = summary; // not reached when this object was destroyed meanwhile
    ///         emit changed();
    ///     });
    ///
    /// The callable is kept until the task ends, so its captures stay valid across co_awaits (unlike
    /// an immediately-invoked coroutine lambda). A member coroutine returning OwnedTask is run as
    /// AppErrorZone::run(this, _reload()).
    template<class Body>
        requires std::invocable<std::decay_t<Body>&> && std::same_as<std::invoke_result_t<std::decay_t<Body>&>, OwnedTask>
    static void run(const QObject* owner, Body&& body)
    {
        auto kept = std::make_shared<std::decay_t<Body>>(std::forward<Body>(body));
        OwnedTask task = std::invoke(*kept);
        task._handle.promise()._body = std::move(kept);
        run(owner, std::move(task));
    }
    static void run(const QObject* owner, OwnedTask task);

    // ---- installation -------------------------------------------------------------------------
    /// Routes the toolkit's error messages to the performance monitor (after the message has been
    /// printed as before). Once per process; later calls do nothing.
    static void installToolkitHandler();
    /// Records exceptions that reach std::terminate with the crash reporter.
    static void installPlatformErrorHandler();
    /// Starts the performance monitor's in-app hooks with frameworkErrorHandler and onCustomError
    /// and sets the started flag.
    static void startPerformanceMonitor();
    static bool performanceMonitorStarted();

    /// Whether a Qt message is an error of the toolkit (QML engine, Qt Quick), not the app's own
    /// console output.
    static bool isToolkitError(QtMsgType type, const char* category, const char* file, const QString& message);
    /// The current call stack as text (frames one a line).
    static QString currentStackText();

    /// Test hook: removes the handlers and clears the started flag.
    static void resetForTest();

private:
    template<class T>
    static QCoro::Task<> discardResult(QCoro::Task<T> task)
    {
        (void)co_await std::move(task);
    }
    static void reportError(const QString& text, const QString& stack, const QJsonObject& details);
};

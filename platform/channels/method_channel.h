#pragma once
// Named method channels between the app and its host, both in this process.
//
//   App side:   MethodChannel ch("deeplink_channel");
//               QVariant link = co_await ch.invoke("getInitialLink");
//               ch.setMethodCallHandler([](const MethodCall& c) { ... return QVariant(); });
//   Host side:  MethodChannelRegistry::instance().setHostHandler("ekyc_plugin", handler);
//               co_await MethodChannelRegistry::instance().invokeApp("deeplink_channel", "handleDeepLink", url);
//
// Arguments and results pass through ChannelCodec, so only the wire types arrive on the other side.
// Calls answer without an extra event-loop turn: when the handler answers at once, so does invoke(),
// which keeps tests under virtual time deterministic.
#include "platform/channels/channel_codec.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
#include <stdexcept>
#include <type_traits>

/// The other side has no handler for the channel (or says it does not implement the method).
class MissingPluginException : public std::runtime_error
{
public:
    MissingPluginException(const QString& channel, const QString& method);
    const QString& channel() const { return _channel; }
    const QString& method() const { return _method; }

private:
    QString _channel;
    QString _method;
};

/// A handler's failure as the caller sees it. Anything else a handler throws arrives as code "error".
class PlatformException : public std::runtime_error
{
public:
    explicit PlatformException(QString code, QString message = {}, QVariant details = {});
    const QString& code() const { return _code; }
    const QString& message() const { return _message; }
    const QVariant& details() const { return _details; }

private:
    QString _code;
    QString _message;
    QVariant _details;
};

struct MethodCall
{
    // A constructor keeps this from being an aggregate: GCC 12 destroys brace-built aggregate
    // temporaries inside a co_await expression twice.
    MethodCall(QString m = {}, QVariant a = {}) : method(std::move(m)), arguments(std::move(a)) {}

    QString method;
    QVariant arguments;
};

/// Host-side and app-side handlers of every channel, and the calls that crossed. One per process;
/// tests install their own with setInstance().
class MethodChannelRegistry
{
public:
    using Handler = std::function<QCoro::Task<QVariant>(MethodCall)>;

    struct Call
    {
        QString channel;
        QString method;
        QVariant arguments;
    };

    MethodChannelRegistry() = default;
    MethodChannelRegistry(const MethodChannelRegistry&) = delete;
    MethodChannelRegistry& operator=(const MethodChannelRegistry&) = delete;

    static MethodChannelRegistry& instance();
    /// Installs a registry (tests); nullptr restores the process one. The caller keeps ownership; the
    /// one it replaces is returned.
    static MethodChannelRegistry* setInstance(MethodChannelRegistry* registry);

    /// Adapts a handler returning Task<QVariant>, QVariant (or anything a QVariant takes) or void.
    template <typename F>
    static Handler makeHandler(F&& fn);

    // ---- host side ----
    /// Answers the app's calls on `channel`. A context, when given, removes the handler when destroyed.
    template <typename F>
    void setHostHandler(const QString& channel, F&& fn, QObject* context = nullptr)
    {
        setHandler(_host, channel, makeHandler(std::forward<F>(fn)), context);
    }
    void removeHostHandler(const QString& channel) { _host.remove(channel); }
    bool hasHostHandler(const QString& channel) const;
    /// Host → app call. Fails with MissingPluginException when the app set no handler on the channel.
    QCoro::Task<QVariant> invokeApp(QString channel, QString method, QVariant arguments = {});

    // ---- app side (MethodChannel uses these) ----
    void setAppHandler(const QString& channel, Handler handler, QObject* context = nullptr)
    {
        setHandler(_app, channel, std::move(handler), context);
    }
    void removeAppHandler(const QString& channel) { _app.remove(channel); }
    bool hasAppHandler(const QString& channel) const;
    /// App → host call.
    QCoro::Task<QVariant> invokeHost(QString channel, QString method, QVariant arguments = {});

    /// Every app → host call made so far, answered or not, with its normalised arguments.
    const QList<Call>& callsToHost() const { return _callsToHost; }
    QList<Call> callsToHost(const QString& channel) const;
    /// Drops all handlers and recorded calls.
    void reset();

private:
    struct Entry
    {
        Handler handler;
        QPointer<QObject> context;
        bool hasContext = false;
    };
    using Table = QHash<QString, Entry>;

    static void setHandler(Table& table, const QString& channel, Handler handler, QObject* context);
    static const Entry* find(const Table& table, const QString& channel);
    static QCoro::Task<QVariant> dispatch(Handler handler, QString channel, QString method, QVariant arguments);
    static QCoro::Task<QVariant> runSync(std::function<QVariant(MethodCall)> fn, MethodCall call);
    static QCoro::Task<QVariant> runVoid(std::function<void(MethodCall)> fn, MethodCall call);

    Table _host;
    Table _app;
    QList<Call> _callsToHost;
};

/// The app's end of a named channel. Cheap to copy; the handler lives in the registry under the name,
/// so two MethodChannel objects of one name share it (the last setMethodCallHandler wins).
class MethodChannel
{
public:
    /// `registry` defaults to MethodChannelRegistry::instance(), looked up at each call.
    explicit MethodChannel(QString name, MethodChannelRegistry* registry = nullptr);

    const QString& name() const { return _name; }

    /// Calls `method` on the host. Throws (when awaited) MissingPluginException, PlatformException, or
    /// ChannelValueError for arguments outside the wire types.
    QCoro::Task<QVariant> invoke(QString method, QVariant arguments = {}) const;

    /// Handles host → app calls: fn(MethodCall) returning Task<QVariant>, QVariant or void.
    /// A context, when given, removes the handler when it is destroyed.
    template <typename F>
    void setMethodCallHandler(F&& fn, QObject* context = nullptr)
    {
        registry().setAppHandler(_name, MethodChannelRegistry::makeHandler(std::forward<F>(fn)), context);
    }
    void setMethodCallHandler(std::nullptr_t) { registry().removeAppHandler(_name); }

private:
    MethodChannelRegistry& registry() const;

    QString _name;
    MethodChannelRegistry* _registry;
};

template <typename F>
MethodChannelRegistry::Handler MethodChannelRegistry::makeHandler(F&& fn)
{
    using Fn = std::decay_t<F>;
    if constexpr (std::is_invocable_r_v<QCoro::Task<QVariant>, Fn&, MethodCall>) {
        return Handler(std::forward<F>(fn));
    } else if constexpr (std::is_void_v<std::invoke_result_t<Fn&, MethodCall>>) {
        return [f = std::function<void(MethodCall)>(std::forward<F>(fn))](MethodCall c) {
            return runVoid(f, std::move(c));
        };
    } else {
        static_assert(std::is_invocable_r_v<QVariant, Fn&, MethodCall>,
                      "a channel handler takes a MethodCall and returns Task<QVariant>, QVariant or void");
        return [f = std::function<QVariant(MethodCall)>(std::forward<F>(fn))](MethodCall c) {
            return runSync(f, std::move(c));
        };
    }
}

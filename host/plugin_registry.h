#pragma once
// The engine side of native plug-ins: a registry hands out one registrar per plug-in key; a
// registrar gives the engine's messenger and attaches a plug-in's method-call handler to a named
// channel. A handler answers each call once through its MethodResult, now or later.
#include "platform/channels/method_channel.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <coroutine>
#include <functional>
#include <memory>
#include <optional>

/// The answer of one method call. Copies share one answer: the first success, error or
/// notImplemented counts, later ones do nothing. It holds the engine's messenger weakly: once the
/// engine is gone, answering does nothing.
class MethodResult
{
public:
    struct Outcome
    {
        enum Kind { Success, Error, NotImplemented, EngineGone } kind = Success;
        QVariant value;
        QString code;
        std::optional<QString> message;
        QVariant details;
    };

    MethodResult() = default;
    explicit MethodResult(QObject* messenger);

    void success(const QVariant& value = {}) const;
    void error(const QString& code, const std::optional<QString>& message, const QVariant& details) const;
    void notImplemented() const;

    /// The answer given so far (tests); none while pending.
    std::optional<Outcome> outcome() const;

    /// Suspends until the call is answered (or its engine is gone).
    struct Awaiter;
    Awaiter answered() const;

private:
    struct State;
    void finish(Outcome outcome) const;
    std::shared_ptr<State> _state;
    friend struct Awaiter;
};

struct MethodResult::State
{
    QPointer<QObject> messenger;
    bool hadMessenger = false;
    std::optional<Outcome> outcome;
    std::coroutine_handle<> waiter;
    QMetaObject::Connection gone;
};

struct MethodResult::Awaiter
{
    std::shared_ptr<State> state;
    bool await_ready() const noexcept { return state->outcome.has_value(); }
    void await_suspend(std::coroutine_handle<> handle) noexcept { state->waiter = handle; }
    Outcome await_resume() const { return *state->outcome; }
};

using MethodCallHandler = std::function<void(const MethodCall& call, const MethodResult& result)>;

/// What the registry gives one plug-in.
class PluginRegistrar
{
public:
    PluginRegistrar(QString key, QObject* messenger, MethodChannelRegistry& channels)
        : _key(std::move(key)), _messenger(messenger), _channels(&channels)
    {
    }
    const QString& key() const { return _key; }
    /// The engine's messenger: the object whose life is the engine's.
    QObject* messenger() const { return _messenger; }
    MethodChannelRegistry& channels() const { return *_channels; }

    /// Calls on `channel` go to handler until the messenger is destroyed.
    void addMethodCallDelegate(const QString& channel, MethodCallHandler handler) const;

private:
    QString _key;
    QPointer<QObject> _messenger;
    MethodChannelRegistry* _channels;
};

/// The plug-in registry of one engine.
class PluginRegistry
{
public:
    virtual ~PluginRegistry() = default;
    /// The registrar for a plug-in key; the registry keeps it.
    virtual PluginRegistrar& registrarFor(const QString& key) = 0;
};

/// A registry over a messenger and a channel table; what engines and tests use.
class EnginePluginRegistry : public PluginRegistry
{
public:
    EnginePluginRegistry(QObject* messenger, MethodChannelRegistry& channels) : _messenger(messenger), _channels(channels) {}
    PluginRegistrar& registrarFor(const QString& key) override;

private:
    QObject* _messenger;
    MethodChannelRegistry& _channels;
    QHash<QString, std::shared_ptr<PluginRegistrar>> _registrars;
};

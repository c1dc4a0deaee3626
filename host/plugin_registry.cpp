/*
 * Turns a plug-in's callback-style answer into a coroutine result. A call on a channel runs the
 * handler with a MethodResult, then waits on the state all copies of that result share. Whichever
 * comes first, an answer or the messenger's destruction, fills the outcome and resumes the wait,
 * which ends in a value or an exception.
 */
#include "host/plugin_registry.h"

MethodResult::MethodResult(QObject* messenger) : _state(std::make_shared<State>())
{
    _state->messenger = messenger;
    // A QPointer reads null both when no messenger was given and when it has died; this flag tells
    // the two apart.
    _state->hadMessenger = messenger != nullptr;
    if (messenger) {
        // A waiting handler must not outlive its engine: release it with EngineGone.
        std::weak_ptr<State> weak = _state;
        // A strong capture would keep the state alive as long as the messenger, even after every
        // result copy is gone.
        _state->gone = QObject::connect(messenger, &QObject::destroyed, [weak]() {
            if (auto state = weak.lock()) {
                if (state->outcome)
                    return;
                MethodResult owner;
                owner._state = state;
                Outcome out;
                out.kind = Outcome::EngineGone;
                // Goes straight to finish: the QPointer is already null when destroyed is emitted,
                // so error() would drop the answer.
                owner.finish(out);
            }
        });
    }
}

void MethodResult::finish(Outcome outcome) const
{
    if (!_state || _state->outcome)
        return;
    _state->outcome = std::move(outcome);
    QObject::disconnect(_state->gone);
    // The outcome is stored first because the waiter reads it on resuming. The coroutine continues
    // inside this call, before the answering method returns.
    if (auto waiter = std::exchange(_state->waiter, {}))
        waiter.resume();
}

void MethodResult::success(const QVariant& value) const
{
    if (!_state || (_state->hadMessenger && !_state->messenger))
        return;
    Outcome out;
    out.kind = Outcome::Success;
    out.value = value;
    finish(std::move(out));
}

void MethodResult::error(const QString& code, const std::optional<QString>& message, const QVariant& details) const
{
    if (!_state || (_state->hadMessenger && !_state->messenger))
        return;
    Outcome out;
    out.kind = Outcome::Error;
    out.code = code;
    out.message = message;
    out.details = details;
    finish(std::move(out));
}

void MethodResult::notImplemented() const
{
    if (!_state || (_state->hadMessenger && !_state->messenger))
        return;
    Outcome out;
    out.kind = Outcome::NotImplemented;
    finish(std::move(out));
}

std::optional<MethodResult::Outcome> MethodResult::outcome() const
{
    return _state ? _state->outcome : std::nullopt;
}

// There is room for one waiter, so a second one would replace the first. The result must have a
// state, as the awaiter dereferences it.
MethodResult::Awaiter MethodResult::answered() const
{
    return Awaiter{_state};
}

namespace {

// Parameters are taken by value so that they live in the coroutine frame while the call is
// suspended.
QCoro::Task<QVariant> dispatchCall(MethodCallHandler handler, QPointer<QObject> messenger, QString channel, MethodCall call)
{
    const MethodResult result(messenger.data());
    handler(call, result);
    // A handler that answered before returning causes no suspension here; one that kept a copy of
    // the result resumes this later.
    const MethodResult::Outcome out = co_await result.answered();
    switch (out.kind) {
    case MethodResult::Outcome::Success:
        co_return out.value;
    case MethodResult::Outcome::Error:
        throw PlatformException(out.code, out.message.value_or(QString()), out.details);
    case MethodResult::Outcome::NotImplemented:
        throw MissingPluginException(channel, call.method);
    case MethodResult::Outcome::EngineGone:
        break;
    }
    throw PlatformException(QStringLiteral("engine_gone"), QStringLiteral("the engine went away before answering"));
}

} // namespace

void PluginRegistrar::addMethodCallDelegate(const QString& channel, MethodCallHandler handler) const
{
    QPointer<QObject> messenger = _messenger;
    _channels->setHostHandler(
        channel,
        [handler = std::move(handler), messenger, channel](MethodCall call) -> QCoro::Task<QVariant> {
            // The lambda is not itself a coroutine: its captures are copied into dispatchCall's
            // frame, so a pending call does not depend on the closure.
            return dispatchCall(handler, messenger, channel, std::move(call));
        },
        _messenger.data());
}

PluginRegistrar& EnginePluginRegistry::registrarFor(const QString& key)
{
    auto it = _registrars.find(key);
    if (it == _registrars.end())
        it = _registrars.insert(key, std::make_shared<PluginRegistrar>(key, _messenger, _channels));
    // The hash holds shared pointers, so this reference stays valid when later keys make the table
    // grow.
    return **it;
}

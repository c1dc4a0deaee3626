#pragma once
// RAII handle over one listener: a Qt connection or any cancel action. Controllers keep these
// and drop them in onClose, so nothing keeps calling into a closed controller.
#include <QMetaObject>
#include <QObject>
#include <functional>
#include <utility>

class Subscription
{
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : _cancel(std::move(cancel)) {}
    explicit Subscription(QMetaObject::Connection connection)
        : _cancel([connection]() { QObject::disconnect(connection); })
    {
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : _cancel(std::exchange(other._cancel, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            cancel();
            _cancel = std::exchange(other._cancel, nullptr);
        }
        return *this;
    }
    ~Subscription() { cancel(); }

    /// Stops the listener. Safe to call twice, and from inside the listener itself.
    void cancel()
    {
        if (auto fn = std::exchange(_cancel, nullptr))
            fn();
    }
    bool isActive() const { return bool(_cancel); }
    /// Lets the listener run for as long as its source lives (fire and forget).
    void detach() { _cancel = nullptr; }

private:
    std::function<void()> _cancel;
};

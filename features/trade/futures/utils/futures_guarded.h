#pragma once
// Futures requests whose failure is logged and otherwise left alone: a load among those a screen
// runs side by side, and an action the back end answers with true or false.
#include <QCoro/QCoroTask>
#include <QLoggingCategory>
#include <exception>
#include <functional>
#include <optional>

using FuturesLogCategory = const QLoggingCategory& (*)();

/// A failed load is logged and leaves its field as it was, so the others still land.
template<class Fn>
QCoro::Task<> guardedFuturesLoad(FuturesLogCategory log, const char* what, Fn fn)
{
    try {
        co_await fn();
    } catch (const std::exception& e) {
        qCWarning(log) << what << "not loaded:" << e.what();
    }
}

/// True only for an answer of true; a failed request is logged after `failure` and counts as not done.
/// A failure that leaves the outcome unknown (it may have been done) also runs onUnknown, which
/// reloads what shows it.
QCoro::Task<bool> answeredTrue(QCoro::Task<std::optional<bool>> request, FuturesLogCategory log, const char* failure,
                               std::function<void()> onUnknown = {});

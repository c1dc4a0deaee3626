#pragma once
// One load among those a futures screen runs side by side: its failure is logged and leaves its
// field as it was, so the others still land.
#include <QCoro/QCoroTask>
#include <QLoggingCategory>
#include <exception>

using FuturesLogCategory = const QLoggingCategory& (*)();

template<class Fn>
QCoro::Task<> guardedFuturesLoad(FuturesLogCategory log, const char* what, Fn fn)
{
    try {
        co_await fn();
    } catch (const std::exception& e) {
        qCWarning(log) << what << "not loaded:" << e.what();
    }
}

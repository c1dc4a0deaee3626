#pragma once
// Loads started together and waited for together. A task runs from the call that makes it, so the
// loads of a braced list start in the order written, and each runs while the ones before are awaited.
#include <QCoro/QCoroTask>

#include <array>
#include <cstddef>

/// Waits for every task of the list: co_await awaitAll(std::array{loadA(), loadB()}).
template<std::size_t N>
QCoro::Task<> awaitAll(std::array<QCoro::Task<>, N> tasks)
{
    for (QCoro::Task<>& task : tasks)
        co_await task;
}

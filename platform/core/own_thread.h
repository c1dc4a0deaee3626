#pragma once
// Work started on a thread of its own, its result (or its end) awaited through a future.
#include <functional>
#include <future>
#include <thread>
#include <type_traits>
#include <utility>

template <typename Work>
std::shared_future<std::invoke_result_t<Work>> startOnOwnThread(Work work)
{
    std::packaged_task<std::invoke_result_t<Work>()> task(std::move(work));
    std::shared_future<std::invoke_result_t<Work>> done = task.get_future().share();
    std::thread(std::move(task)).detach();
    return done;
}

/*
 * Runs settle() against real threads in the situations it tells apart: busy for a while, asleep,
 * and busy past the deadline. The busy threads name themselves before they set started, so the
 * test can look them up by name once it has seen the flag.
 */
#include "tests/support/exit_threads.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <pthread.h>
#include <thread>

#include <gtest/gtest.h>

namespace {
bool running(const char* name)
{
    for (const exit_threads::Thread& t : exit_threads::others()) {
        if (t.name == name)
            return true;
    }
    return false;
}
} // namespace

TEST(ExitThreads, SettleWaitsForAThreadOnItsWayOutButNotForASleepingOne)
{
    // A detached thread still busy after its owner stopped waiting for it, as Qt's are at exit.
    std::atomic_bool started{false};
    std::thread([&started] {
        pthread_setname_np(pthread_self(), "leaving");
        started = true;
        // Spinning keeps the thread from sleeping, which settle() would accept, and 300 ms ends
        // far before the 5000 ms limit. The flag on the test's stack is not touched from here on.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        while (std::chrono::steady_clock::now() < until) {
        }
    }).detach();
    while (!started) {
    }
    EXPECT_TRUE(running("leaving"));
    EXPECT_TRUE(exit_threads::settle(5000, 30).empty());
    EXPECT_FALSE(running("leaving")) << "settled only once the busy thread was gone";

    // A thread that sleeps for the process's life does not hold the exit.
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    std::thread sleeper([&] {
        pthread_setname_np(pthread_self(), "sleeper");
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return done; });
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(exit_threads::settle(5000, 30).empty());
    // An empty result alone proves little, since sleepers are left out at the deadline too;
    // returning within 2 seconds shows that the 5000 ms limit did not end the wait.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_TRUE(running("sleeper"));
    {
        std::lock_guard lock(m);
        done = true;
    }
    cv.notify_all();
    sleeper.join();
}

TEST(ExitThreads, AThreadThatNeverSettlesIsNamed)
{
    std::atomic_bool stop{false}, started{false};
    std::thread spinner([&] {
        pthread_setname_np(pthread_self(), "spinner");
        started = true;
        while (!stop) {
        }
    });
    while (!started) {
    }
    const std::vector<exit_threads::Thread> left = exit_threads::settle(100, 30);
    // The thread is joined before the assertions: a failing ASSERT_EQ returns at once, and
    // destroying a joinable std::thread terminates the program.
    stop = true;
    spinner.join();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].name, "spinner");
    EXPECT_NE(left[0].state, 'S');
}

/*
 * Samples the process's threads from /proc/self/task and polls until they stay asleep and
 * unchanged long enough. others() takes one sorted sample, settle() compares each sample with the
 * one before, and settleNow() is the exit handler that prints what settle() gives back.
 */
#include "tests/support/exit_threads.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace exit_threads {

namespace {

// "/proc/self/task/<tid>/stat" is "tid (name) S ..."; the name may hold spaces and parentheses.
bool readThread(int tid, Thread& out)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%d/stat", tid);
    FILE* f = std::fopen(path, "r");
    if (!f)
        return false; // already gone
    char line[512] = {};
    const bool ok = std::fgets(line, sizeof line, f) != nullptr;
    std::fclose(f);
    if (!ok)
        return false;
    // The name runs from the first '(' to the last ')': "12 (a) b) S 1" gives the name "a) b" and
    // the state S.
    const char* open = std::strchr(line, '(');
    const char* close = std::strrchr(line, ')');
    if (!open || !close || close < open || close[1] != ' ')
        return false;
    out.tid = tid;
    out.name.assign(open + 1, close);
    out.state = close[2];
    return true;
}

// Compares position by position, which works because others() sorts by tid.
bool sameThreads(const std::vector<Thread>& a, const std::vector<Thread>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].tid != b[i].tid || a[i].state != b[i].state)
            return false;
    }
    return true;
}

void settleNow()
{
    const std::vector<Thread> left = settle();
    if (left.empty())
        return;
    std::string names;
    for (const Thread& t : left)
        names += " " + t.name + "(" + t.state + ")";
    std::fprintf(stderr, "threads still running at exit:%s\n", names.c_str());
}

} // namespace

std::vector<Thread> others()
{
    std::vector<Thread> out;
    const int self = int(syscall(SYS_gettid));
    DIR* dir = opendir("/proc/self/task");
    if (!dir)
        return out;
    while (dirent* e = readdir(dir)) {
        const int tid = std::atoi(e->d_name);
        Thread t;
        // "." and ".." turn into 0 and are dropped here, as is a thread that ended after readdir()
        // listed it.
        if (tid > 0 && tid != self && readThread(tid, t))
            out.push_back(t);
    }
    closedir(dir);
    std::sort(out.begin(), out.end(), [](const Thread& a, const Thread& b) { return a.tid < b.tid; });
    return out;
}

std::vector<Thread> settle(int maxMs, int quietMs)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(maxMs);
    std::vector<Thread> last = others();
    auto quietSince = Clock::now();
    for (;;) {
        bool asleep = true;
        for (const Thread& t : last)
            asleep = asleep && t.state == 'S';
        // A thread that stays busy leaves the samples unchanged too, so both conditions are
        // needed. With quietMs 30, a thread that falls asleep at 300 ms restarts the quiet time,
        // and settle() returns at about 330 ms. With no other threads, asleep stays true and the
        // quiet time still has to pass.
        if (asleep && Clock::now() - quietSince >= std::chrono::milliseconds(quietMs))
            return {};
        if (Clock::now() >= deadline) {
            // Sleepers are left out, so the result can be empty at the deadline too.
            std::vector<Thread> running;
            for (const Thread& t : last) {
                if (t.state != 'S')
                    running.push_back(t);
            }
            return running;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::vector<Thread> now = others();
        if (!sameThreads(now, last))
            quietSince = Clock::now();
        last = std::move(now);
    }
}

void settleAtExit()
{
    std::atexit(settleNow);
}

} // namespace exit_threads

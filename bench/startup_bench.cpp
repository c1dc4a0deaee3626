// The Runner's start to its first frame, and its peak memory, beside the smallest Qt Quick window
// started the same way (offscreen, software rendering), and beside a bare window drawing what the
// Runner's first frame shows on a first start (the same window's --first-page mode): the least that
// page costs, whoever draws it. Each run starts a fresh process and stops the clock when it reports
// its first frame; the peak resident set comes from the kernel once the process has ended. The
// programs run in turns (reference, bare page, Runner, reference, …), so a busy machine slows all
// alike; the figures are medians. The last entry gives the Runner's ratios.
#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Run
{
    double seconds = 0;
    long peakKb = 0;
    bool ok = false;
};

// Starts program, waits for its "first-frame" line, then for its end.
Run runOnce(const char* program, const std::vector<std::string>& args, const QString& home)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const int devnull = ::open("/dev/null", O_WRONLY);
    posix_spawn_file_actions_adddup2(&actions, devnull, STDERR_FILENO);

    std::vector<std::string> env{"QT_QPA_PLATFORM=offscreen", "QT_QUICK_BACKEND=software", "RAVU_NO_VIDEO=1",
                                 "RAVU_HOME=" + home.toStdString()};
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        if (entry.rfind("QT_", 0) != 0 && entry.rfind("RAVU_", 0) != 0)
            env.push_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> argStore{program};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argStore)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    ::close(devnull);
    Run run;
    if (spawned != 0) {
        ::close(fds[0]);
        return run;
    }
    std::string seen;
    char buffer[256];
    while (seen.find("first-frame") == std::string::npos) {
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        seen.append(buffer, size_t(n));
    }
    const auto frame = std::chrono::steady_clock::now();
    ::close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.ok = seen.find("first-frame") != std::string::npos;
    run.seconds = std::chrono::duration<double>(frame - start).count();
    run.peakKb = usage.ru_maxrss;
    return run;
}

struct Totals
{
    std::vector<double> seconds;
    std::vector<long> peakKb;
    double medianSeconds() const { return median(seconds); }
    double medianKb() const { return median(std::vector<double>(peakKb.begin(), peakKb.end())); }
    static double median(std::vector<double> v)
    {
        if (v.empty())
            return 0;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
};

constexpr int kRuns = 21; // single starts vary by a tenth and more on a busy machine

Totals g_reference;
Totals g_firstPage;
Totals g_runner;
bool g_failed = false;

// All runs, once, in turns; each program keeps one home across its runs.
void measureInTurns()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QTemporaryDir referenceHome;
    QTemporaryDir runnerHome;
    for (int i = 0; i < kRuns && !g_failed; ++i) {
        const Run reference = runOnce(RAVU_MINIMAL_WINDOW_PATH, {}, referenceHome.path());
        const Run page = runOnce(RAVU_MINIMAL_WINDOW_PATH, {"--first-page"}, referenceHome.path());
        const Run runner = runOnce(RAVU_RUNNER_PATH, {"--first-frame-exit"}, runnerHome.path());
        g_failed = !reference.ok || !page.ok || !runner.ok;
        g_reference.seconds.push_back(reference.seconds);
        g_reference.peakKb.push_back(reference.peakKb);
        g_firstPage.seconds.push_back(page.seconds);
        g_firstPage.peakKb.push_back(page.peakKb);
        g_runner.seconds.push_back(runner.seconds);
        g_runner.peakKb.push_back(runner.peakKb);
    }
}

void report(benchmark::State& state, const Totals& totals)
{
    measureInTurns();
    if (g_failed) {
        state.SkipWithError("a program did not report a first frame");
        return;
    }
    size_t i = 0;
    for (auto _ : state)
        state.SetIterationTime(totals.seconds[i++ % totals.seconds.size()]);
    state.counters["peak_rss_kb"] = totals.medianKb();
}

void BM_MinimalQuickWindowFirstFrame(benchmark::State& state)
{
    report(state, g_reference);
}

void BM_BareFirstPageFirstFrame(benchmark::State& state)
{
    report(state, g_firstPage);
}

void BM_RunnerFirstFrame(benchmark::State& state)
{
    report(state, g_runner);
}

void BM_RunnerToReferenceRatio(benchmark::State& state)
{
    for (auto _ : state) {
    }
    const auto ratio = [](double part, double whole) { return whole > 0 ? part / whole : 0; };
    const double time = ratio(g_runner.medianSeconds(), g_reference.medianSeconds());
    const double memory = ratio(g_runner.medianKb(), g_reference.medianKb());
    const double page = ratio(g_firstPage.medianSeconds(), g_reference.medianSeconds());
    const double overPage = ratio(g_runner.medianSeconds(), g_firstPage.medianSeconds());
    state.counters["time_ratio"] = time;
    state.counters["memory_ratio"] = memory;
    state.counters["bare_page_time_ratio"] = page;
    state.counters["time_over_bare_page"] = overPage;
    state.SetLabel(RAVU_BUILD_TYPE);
    // Debug and optimised builds differ a lot here: say which one ran.
    std::printf("%s build: runner first frame %.0f ms, peak %.0f kB; reference %.0f ms, peak %.0f kB; "
                "ratio time %.2f, memory %.2f; the bare first page %.0f ms, %.2f× the reference, the Runner "
                "%.2f× it\n",
                RAVU_BUILD_TYPE, g_runner.medianSeconds() * 1000, g_runner.medianKb(),
                g_reference.medianSeconds() * 1000, g_reference.medianKb(), time, memory,
                g_firstPage.medianSeconds() * 1000, page, overPage);
}

} // namespace

BENCHMARK(BM_MinimalQuickWindowFirstFrame)->UseManualTime()->Iterations(kRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareFirstPageFirstFrame)->UseManualTime()->Iterations(kRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunnerFirstFrame)->UseManualTime()->Iterations(kRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunnerToReferenceRatio)->Iterations(1);

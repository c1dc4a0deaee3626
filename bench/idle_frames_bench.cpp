// What the app costs when nothing changes on screen, beside a bare Qt Quick list ticking the same
// 12 rows once a second (the reference), each a process of its own started offscreen with software
// rendering. Once the start has settled, each counts the frames it draws over 30 s (longer than the
// home carousel's period) and the CPU time it spends meanwhile, for each bottom tab and the K-line
// page, once with the sandbox's market simulator off (sockets quiet: a screen that changes nothing
// should draw no frame) and once with live tickers at one frame a second; then the reference list,
// and a bare book whose 16 depth bars all slide each second as the live trade tabs' bars do (the
// frames their design asks for, drawn the plain way), to tell what a live tab adds to those frames.
// Every run starts from the same app home, so no figure hangs on the runs before it: that of a
// returning user, who has seen the introduction, the tours and the sandbox's start-up notices.
#include "common/utils/storage/key_value_storage.h"
#include "features/main/onboarding/onboarding_controller.h"
#include "features/user_guide/user_intro.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kSeconds = 30;

struct Idle
{
    int frames = -1;
    double cpuMs = 0;
    bool ok() const { return frames >= 0; }
    double framesPerSecond() const { return double(frames) / kSeconds; }
    double cpuPercent() const { return cpuMs / (kSeconds * 1000.0) * 100.0; }
};

std::vector<char*> pointers(std::vector<std::string>& strings)
{
    std::vector<char*> out;
    for (std::string& s : strings)
        out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

std::vector<std::string> environment(const std::vector<std::string>& extra)
{
    std::vector<std::string> env{"QT_QPA_PLATFORM=offscreen", "QT_QUICK_BACKEND=software", "RAVU_NO_VIDEO=1"};
    if (const char* trace = std::getenv("RAVU_IDLE_TRACE"))
        env.push_back(std::string("RAVU_IDLE_TRACE=") + trace);
    if (const char* census = std::getenv("RAVU_IDLE_CENSUS"))
        env.push_back(std::string("RAVU_IDLE_CENSUS=") + census);
    if (const char* m = std::getenv("RAVU_IDLE_CENSUS_MIN"))
        env.push_back(std::string("RAVU_IDLE_CENSUS_MIN=") + m);
    env.insert(env.end(), extra.begin(), extra.end());
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        if (entry.rfind("QT_", 0) != 0 && entry.rfind("RAVU_", 0) != 0)
            env.push_back(entry);
    }
    return env;
}

pid_t spawn(const char* program, std::vector<std::string> args, std::vector<std::string> env, int outFd)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const int devnull = ::open("/dev/null", O_WRONLY);
    posix_spawn_file_actions_adddup2(&actions, outFd >= 0 ? outFd : devnull, STDOUT_FILENO);
    // RAVU_IDLE_TRACE=1 lets the Runner's list of what changed before each frame through.
    if (!std::getenv("RAVU_IDLE_TRACE"))
        posix_spawn_file_actions_adddup2(&actions, devnull, STDERR_FILENO);
    args.insert(args.begin(), program);
    auto argv = pointers(args);
    auto envp = pointers(env);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, program, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(devnull);
    return failed ? -1 : pid;
}

// Runs program to its end and reads its "idle-frames" line.
Idle measure(const char* program, const std::vector<std::string>& args, const std::vector<std::string>& env)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const pid_t pid = spawn(program, args, environment(env), fds[1]);
    ::close(fds[1]);
    std::string seen;
    char buffer[512];
    for (ssize_t n; pid > 0 && (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        seen.append(buffer, std::size_t(n));
    ::close(fds[0]);
    if (pid > 0)
        waitpid(pid, nullptr, 0);
    Idle idle;
    const auto at = seen.find("idle-frames ");
    if (at == std::string::npos)
        return idle;
    int frames = 0, seconds = 0;
    double cpu = 0;
    if (std::sscanf(seen.c_str() + at, "idle-frames frames=%d seconds=%d cpu_ms=%lf", &frames, &seconds, &cpu) == 3) {
        idle.frames = frames;
        idle.cpuMs = cpu;
    }
    return idle;
}

// The sandbox on a free port for as long as it lives; tickMs 0 keeps its sockets quiet.
class Sandbox
{
public:
    explicit Sandbox(int tickMs)
    {
        _settings = _dir.filePath(QStringLiteral("settings.json")).toStdString();
        _pid = spawn(RAVU_SANDBOX_PATH, {"--port", "0", "--write-settings", _settings, "--tick-ms", std::to_string(tickMs)},
                     environment({}), -1);
        for (int i = 0; i < 200 && _pid > 0 && QFile(QString::fromStdString(_settings)).size() == 0; ++i)
            QThread::msleep(50);
    }
    ~Sandbox()
    {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
        }
    }
    bool ready() const { return _pid > 0 && QFile(QString::fromStdString(_settings)).size() > 0; }
    std::string settingsEnv() const { return "RAVU_SETTINGS=" + _settings; }

    /// Marks every start-up notice read, as a returning user left them: a notice keeps a modal scrim over
    /// the whole screen, and each frame below it would blend that too.
    void readNotices() const
    {
        QFile file(QString::fromStdString(_settings));
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QString base = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("sandboxBaseUrl")).toString();
        QNetworkAccessManager net;
        const auto get = [&](const QString& path) {
            QNetworkReply* reply = net.get(QNetworkRequest(QUrl(base + path)));
            QEventLoop loop;
            QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
            // The sandbox is local and ready; a run does not wait on it longer than this.
            QTimer::singleShot(5000, &loop, &QEventLoop::quit);
            loop.exec();
            const QByteArray body = reply->readAll();
            reply->deleteLater();
            return QJsonDocument::fromJson(body).object();
        };
        const QJsonObject byRoute = get(QStringLiteral("/v1/message/public/popup/get")).value(QStringLiteral("data")).toObject();
        for (const QJsonValue& notice : byRoute)
            get(QStringLiteral("/v1/message/public/popup/read?popupId=%1").arg(notice.toObject().value(QStringLiteral("id")).toInteger()));
    }

private:
    QTemporaryDir _dir;
    std::string _settings;
    pid_t _pid = -1;
};

// The app home every run starts from, past the first start's introduction (as after "Skip") and the
// tours (as after their last step).
const std::string& homeTemplate()
{
    static int argc = 1;
    static char name[] = "idle_frames_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static QTemporaryDir dir;
    static const std::string path = [] {
        qputenv("RAVU_HOME", dir.path().toUtf8());
        KeyValueStorage::instance().initialize();
        KeyValueStorage::instance().putBool(kLocalOnboardingKey, true);
        for (IntroStepType tour : {IntroStepType::future, IntroStepType::spot, IntroStepType::account})
            UserIntro::saveStatus(intro_steps::name(tour));
        return dir.path().toStdString();
    }();
    return path;
}

void copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    const QDir source(from);
    for (const QFileInfo& entry : source.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString target = QDir(to).filePath(entry.fileName());
        if (entry.isDir())
            copyTree(entry.filePath(), target);
        else
            QFile::copy(entry.filePath(), target);
    }
}

Idle runRunner(int tickMs, const std::vector<std::string>& link)
{
    // Each run starts from the same home: one left by an earlier run keeps that run's sign-in, which the
    // next run's new sandbox does not know, so the screen would come up half signed in and draw less.
    QTemporaryDir runHome;
    copyTree(QString::fromStdString(homeTemplate()), runHome.path());
    const std::string appHome = runHome.path().toStdString();
    Sandbox sandbox(tickMs);
    if (!sandbox.ready())
        return {};
    sandbox.readNotices();
    std::vector<std::string> args{"--idle-frames", std::to_string(kSeconds)};
    args.insert(args.end(), link.begin(), link.end());
    // Signed in as the sandbox's demo account, as a trader is: the assets tab shows the sign-in page otherwise.
    return measure(RAVU_RUNNER_PATH, args, {sandbox.settingsEnv(), "RAVU_HOME=" + appHome, "RAVU_DEMO_SIGN_IN=1"});
}

void report(benchmark::State& state, const char* what, const Idle& idle)
{
    for (auto _ : state) {
    }
    if (!idle.ok()) {
        state.SkipWithError("the program printed no idle-frames line");
        return;
    }
    state.counters["frames_per_s"] = idle.framesPerSecond();
    state.counters["cpu_percent"] = idle.cpuPercent();
    std::printf("%s: %.2f frames/s, %.2f %% of a core over %d s\n", what, idle.framesPerSecond(), idle.cpuPercent(),
                kSeconds);
}

struct Screen
{
    const char* name;
    const char* link;
};

// Each bottom tab (the home tab is where the app starts) and the K-line page.
const Screen kScreens[] = {
    {"home tab", ""},
    {"market tab", "ravuex://app.com/home/root?tab=market"},
    {"spot tab", "ravuex://app.com/home/root?tab=trade"},
    {"futures tab", "ravuex://app.com/home/root?tab=contract"},
    {"assets tab", "ravuex://app.com/home/root?tab=asset"},
    {"K-line page", "ravuex://app.com/trade/kline-main?type=SPOT&symbol=btc_usdt"},
};

void BM_IdleScreen(benchmark::State& state)
{
    const Screen& screen = kScreens[state.range(0)];
    const bool live = state.range(1) != 0;
    std::vector<std::string> link;
    if (*screen.link)
        link.emplace_back(screen.link);
    const std::string what = std::string(screen.name) + (live ? ", tickers at 1 frame/s" : ", sockets quiet");
    state.SetLabel(what);
    report(state, what.c_str(), runRunner(live ? 1000 : 0, link));
}

void BM_ReferenceListTicking12Rows(benchmark::State& state)
{
    report(state, "reference: bare Qt Quick list ticking 12 rows",
           measure(RAVU_MINIMAL_WINDOW_PATH, {"--idle-frames", std::to_string(kSeconds)}, {}));
}

// The book's slides drawn the plain way: what the live trade tabs' frames cost in bare Qt Quick.
void BM_ReferenceBookSliding16Rows(benchmark::State& state)
{
    report(state, "reference: bare Qt Quick book sliding 2 x 8 depth bars each second",
           measure(RAVU_MINIMAL_WINDOW_PATH, {"--idle-book", std::to_string(kSeconds)}, {}));
}

} // namespace

BENCHMARK(BM_IdleScreen)
    ->ArgsProduct({benchmark::CreateDenseRange(0, int(std::size(kScreens)) - 1, 1), {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceListTicking12Rows)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceBookSliding16Rows)->Iterations(1)->Unit(benchmark::kMillisecond);

#pragma once
// What the app-level benchmarks share: a process with the app's storage under a throw-away root and
// app timers frozen (so connections never run and only the measured path does), and a tickers frame.
#include "platform/core/app_paths.h"
#include "platform/core/clock.h"
#include "platform/core/ordered_json.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <string>

/// The app's storage under a throw-away root and app timers frozen, once per process.
inline void benchStorageAndClock()
{
    static QTemporaryDir dir;
    static VirtualClock clock;
    static const bool ready = [] {
        AppPaths::setRootForTest(dir.path());
        Clock::setInstance(&clock);
        return true;
    }();
    (void)ready;
}

inline void benchEnvironment(const char* program)
{
    static int argc = 1;
    static std::string name = program;
    static char* argv[] = {name.data(), nullptr};
    static QCoreApplication app(argc, argv);
    benchStorageAndClock();
}

/// A process that draws: an offscreen GUI application (unless a platform is set), without storage or clock.
inline void guiBenchEnvironment(const char* program)
{
    static int argc = 1;
    static std::string name = program;
    static char* argv[] = {name.data(), nullptr};
    static const bool platform = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return true;
    }();
    (void)platform;
    static QGuiApplication app(argc, argv);
}

/// The reference a decoding bench is set against: a bare JSON parse of the same bytes.
inline void timeBareJsonParse(benchmark::State& state, const QByteArray& bytes)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(bytes));
}

/// The same parse, then opening the top-level object, as a reader would first.
inline void timeJsonObjectParse(benchmark::State& state, const QByteArray& bytes)
{
    for (auto _ : state) {
        const QJsonDocument doc = QJsonDocument::fromJson(bytes);
        benchmark::DoNotOptimize(doc.object().size());
    }
}

/// {"event": event, "data": data}: the form of every socket push.
inline OrderedJson eventFrameJson(const char* event, OrderedJson data)
{
    OrderedJson frame = OrderedJson::object();
    frame["event"] = event;
    frame["data"] = std::move(data);
    return frame;
}

/// {"event":"tickers","data":[…]} with one ticker for each of `symbols` pairs coinN_usdt. Frames of
/// another `second` differ as a second of trading moves every ticker: time, last price, change and
/// volumes (open, high and low stay).
inline OrderedJson tickersFrameJson(int symbols, int second = 0)
{
    OrderedJson data = OrderedJson::array();
    const std::string tick = std::to_string(10 + second % 90);
    for (int i = 0; i < symbols; ++i) {
        OrderedJson t = OrderedJson::object();
        t["s"] = "coin" + std::to_string(i) + "_usdt";
        t["t"] = 1767225600000LL + i + second * 1000LL;
        t["cv"] = "-12.34" + tick;
        t["cr"] = "-0.0121" + tick;
        t["o"] = "1020.5600";
        t["c"] = "1008.22" + tick;
        t["h"] = "1034.9900";
        t["l"] = "998.0100";
        t["q"] = "12345678.123456" + tick;
        t["v"] = "12243.56" + tick;
        data.push_back(std::move(t));
    }
    return eventFrameJson("tickers", std::move(data));
}

// Cost of reading colours through the nearest theme carrier (AppTheme.colors) against the
// app-wide set (AppThemeData.colors): creating a list of 200 rows, each with a box and two texts
// that bind their colours, under a carrier nested a few items deep, and switching the theme once
// they exist.
#include "common/theme/app_theme_data.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

QQmlEngine& engine()
{
    static int argc = 3;
    static char name[] = "theme_carrier_bench";
    static char platform[] = "-platform";
    static char offscreen[] = "offscreen";
    static char* argv[] = {name, platform, offscreen, nullptr};
    static QGuiApplication app(argc, argv);
    static QQmlEngine qml;
    static const bool ready = [] {
        qml.addImportPath(QStringLiteral("qrc:/"));
        updateTheme(Brightness::light);
        return true;
    }();
    (void)ready;
    return qml;
}

QByteArray rows(const char* access)
{
    return QByteArray(R"(
import QtQuick
import App
AppThemeWidget {
    dark: false
    Item { Item { Column {
        Repeater {
            model: 200
            Rectangle {
                width: 300; height: 40
                color: )") + access + R"(.bgCommonPrimary
                Text { text: "BTC/USDT"; color: )" + access + R"(.textPrimary }
                Text { x: 200; text: "+1.25%"; color: )" + access + R"(.positive }
            }
        }
    } } }
}
)";
}

void createRows(benchmark::State& state, const char* access)
{
    QQmlComponent component(&engine());
    component.setData(rows(access), QUrl(QStringLiteral("qrc:/bench_rows.qml")));
    if (!component.isReady()) {
        state.SkipWithError(component.errorString().toUtf8().constData());
        return;
    }
    for (auto _ : state) {
        std::unique_ptr<QObject> root(component.create());
        benchmark::DoNotOptimize(root.get());
    }
}

void switchTheme(benchmark::State& state, const char* access)
{
    QQmlComponent component(&engine());
    component.setData(rows(access), QUrl(QStringLiteral("qrc:/bench_switch.qml")));
    std::unique_ptr<QObject> root(component.create());
    bool dark = false;
    for (auto _ : state) {
        dark = !dark;
        // The carrier in the list follows its own flag; the app-wide set follows the app.
        root->setProperty("dark", dark);
        updateTheme(dark ? Brightness::dark : Brightness::light);
    }
}

void BM_CreateRowsAppWide(benchmark::State& state) { createRows(state, "AppThemeData.colors"); }
void BM_CreateRowsThroughCarrier(benchmark::State& state) { createRows(state, "AppTheme.colors"); }
void BM_SwitchThemeAppWide(benchmark::State& state) { switchTheme(state, "AppThemeData.colors"); }
void BM_SwitchThemeThroughCarrier(benchmark::State& state) { switchTheme(state, "AppTheme.colors"); }

BENCHMARK(BM_CreateRowsAppWide)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateRowsThroughCarrier)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchThemeAppWide)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchThemeThroughCarrier)->Unit(benchmark::kMillisecond);

} // namespace

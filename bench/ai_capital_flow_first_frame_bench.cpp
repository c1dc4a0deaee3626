// The capital-flow tab's first frame with 500 bills, beside the market tab's first frame in the same
// run: each iteration registers a list controller holding the bills, creates the tab in a 375 × 812
// window and renders one frame. App timers are frozen and no server answers, so only the measured
// path runs. Target: at most twice the market tab's frame.
#include "common/service/user_service.h"
#include "common/theme/app_fonts.h"
#include "common/utils/storage/temp_storage_test.h"
#include "features/ai/controller/ai_capital_flow_controller.h"
#include "features/trade/market/pages/market_page_state.h"
#include "platform/core/clock.h"
#include "platform/get/get.h"

#include <QGuiApplication>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const char* const kCapitalFlow = "qrc:/App/features/ai/pages/AICapitalFlowListPage.qml";
const char* const kMarket = "qrc:/App/features/trade/market/pages/MarketPage.qml";

struct Fixture
{
    TempStorage storage;
    VirtualClock clock;
    QQmlEngine engine;
    QQuickWindow window;
    Fixture()
    {
        Clock::setInstance(&clock);
        storage.open();
        loadAppFonts();
        engine.addImportPath(QStringLiteral("qrc:/"));
        window.resize(375, 812);
        window.show();
        Get::put(new UserService(), {}, true);
        registerMarketServices();
    }
};

std::unique_ptr<Fixture> g_fixture;

Fixture& fixture()
{
    if (!g_fixture)
        g_fixture = std::make_unique<Fixture>();
    return *g_fixture;
}

QList<AiBillsItems> bills(int count)
{
    static const int types[] = {6, 10, 11, 12, 1, 13, 30, 40};
    QList<AiBillsItems> out;
    for (int i = 0; i < count; ++i)
        out.append(AiBillsItems::fromJson(QJsonObject{{"id", i + 1},
                                                      {"type", types[i % 8]},
                                                      {"amount", QString::number(1 + i * 0.37, 'f', 4)},
                                                      {"side", i % 3 == 0 ? 2 : 1},
                                                      {"currency", "usdq"},
                                                      {"createTime", 1'767'225'600 - i * 3600}}));
    return out;
}

bool firstFrame(const char* url)
{
    Fixture& f = fixture();
    QQmlComponent component(&f.engine, QUrl(QString::fromLatin1(url)), QQmlComponent::PreferSynchronous);
    std::unique_ptr<QObject> root(component.create());
    auto* item = qobject_cast<QQuickItem*>(root.get());
    if (!item)
        return false;
    item->setParentItem(f.window.contentItem());
    item->setSize(QSizeF(375, 812));
    const QImage frame = f.window.grabWindow();
    benchmark::DoNotOptimize(frame.constBits());
    root.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return !frame.isNull();
}

void BM_MarketTabFirstFrame(benchmark::State& state)
{
    fixture();
    for (auto _ : state)
        if (!firstFrame(kMarket))
            state.SkipWithError("the market page did not load");
}
BENCHMARK(BM_MarketTabFirstFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_CapitalFlowFirstFrame500Bills(benchmark::State& state)
{
    fixture();
    const QList<AiBillsItems> rows = bills(500);
    for (auto _ : state) {
        state.PauseTiming();
        Get::remove<AICapitalFlowListPageController>();
        auto* controller = new AICapitalFlowListPageController();
        Get::put(controller);
        controller->setBillsForTest(rows);
        state.ResumeTiming();
        if (!firstFrame(kCapitalFlow))
            state.SkipWithError("the capital-flow tab did not load");
    }
}
BENCHMARK(BM_CapitalFlowFirstFrame500Bills)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Get::reset();
    g_fixture.reset();
    return 0;
}

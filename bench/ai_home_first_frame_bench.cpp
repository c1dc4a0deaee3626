// The AI home's first frame with ten product cards (five flexible, five fixed-term, each with its 30-day
// sparkline), beside the market tab's first frame in the same run: each iteration gives the page a new
// controller holding the products, creates the page in a 375 × 812 window and renders one frame. App
// timers are frozen and no server answers, so only the measured path runs. Target: at most twice the
// market tab's frame.
#include "common/service/user_service.h"
#include "common/theme/app_fonts.h"
#include "common/utils/storage/temp_storage_test.h"
#include "features/ai/controller/ai_home_page_controller.h"
#include "features/trade/market/pages/market_page_state.h"
#include "platform/core/clock.h"
#include "platform/get/get.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {

const char* const kAiHome = "qrc:/App/features/ai/pages/AiHomePage.qml";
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

ProductListItems product(int id, int type)
{
    QJsonArray line;
    QJsonObject daily;
    for (int d = 0; d < 30; ++d) {
        line.append(1 + std::sin((id + d) * 0.4) * 0.8);
        daily.insert(QString::number(1'767'225'600'000LL + d * 86'400'000LL), 0.001 * (1 + (d + id) % 5));
    }
    return ProductListItems::fromJson(QJsonObject{{"id", id},
                                                  {"productName", QStringLiteral("AI product %1").arg(id)},
                                                  {"productType", type},
                                                  {"dailyReturnRate", "0.35"},
                                                  {"hostingPeriod", 30},
                                                  {"minQuantity", "100"},
                                                  {"isRecommended", id % 2 == 0},
                                                  {"last24HoursOrderCount", 100 * id},
                                                  {"last30DaysWinRate", 80.5},
                                                  {"lineChartVOList", line},
                                                  {"dailyYieldRates", daily}});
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

void BM_AiHomeFirstFrameTenCards(benchmark::State& state)
{
    fixture();
    QList<ProductListItems> flexible, fixed;
    for (int i = 1; i <= 5; ++i) {
        flexible.append(product(i, 0));
        fixed.append(product(i + 5, 1));
    }
    for (auto _ : state) {
        state.PauseTiming();
        Get::remove<AiHomePageController>();
        auto* controller = new AiHomePageController();
        controller->setProductsForTest(flexible, fixed);
        Get::put(controller);
        state.ResumeTiming();
        if (!firstFrame(kAiHome))
            state.SkipWithError("the AI home did not load");
    }
}
BENCHMARK(BM_AiHomeFirstFrameTenCards)->Unit(benchmark::kMillisecond)->MinTime(2.0);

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

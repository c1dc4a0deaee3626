// The home page's first frame from the cached lists, beside the market tab's first frame in the
// same run: each iteration builds the page's controllers afresh (so the home page reads its lists
// from the key-value copies, not from memory), creates the page in a 375 × 812 window and renders
// one frame. App timers are frozen, so no request answers during the measured path.
#include "common/service/user_service.h"
#include "common/theme/app_fonts.h"
#include "common/utils/storage/temp_storage_test.h"
#include "features/home/cache/home_cache.h"
#include "features/home/controller/home_controller.h"
#include "features/home/controller/home_market_controller.h"
#include "features/trade/market/pages/market_page_state.h"
#include "platform/core/clock.h"
#include "platform/get/get.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const char* const kHome = "qrc:/App/features/home/pages/RvauHomePage.qml";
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

// Made on first use and dropped before the application object goes.
Fixture& fixture()
{
    if (!g_fixture)
        g_fixture = std::make_unique<Fixture>();
    return *g_fixture;
}

// Creates the page, renders its first frame, then drops it.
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

void BM_HomePageFirstFrameFromCache(benchmark::State& state)
{
    fixture();
    // One pass stores what the packaged and default lists give, as a first run leaves them.
    for (auto _ : state) {
        state.PauseTiming();
        Get::remove<HomeController>({}, true);
        Get::remove<HomeMarketController>({}, true);
        Get::put(new HomeMarketController());
        Get::put(new HomeController(), {}, true);
        state.ResumeTiming();
        if (!firstFrame(kHome))
            state.SkipWithError("the home page did not load");
    }
}
BENCHMARK(BM_HomePageFirstFrameFromCache)->Unit(benchmark::kMillisecond)->MinTime(2.0);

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

#pragma once
// First-frame benches of whole pages: one engine and one 375 x 812 window on the app's fonts, storage and
// virtual clock, the market services registered, and the market tab's first frame as the reference.
#include "common/network/api_client.h"
#include "common/network/http/http_engine.h"
#include "common/service/user_service.h"
#include "common/theme/app_fonts.h"
#include "common/utils/storage/temp_storage_test.h"
#include "features/trade/market/pages/market_page_state.h"
#include "platform/core/clock.h"
#include "platform/get/get.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <benchmark/benchmark.h>
#include <memory>

namespace page_frame_bench {

inline const char* const kMarket = "qrc:/App/features/trade/market/pages/MarketPage.qml";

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

inline std::unique_ptr<Fixture>& fixtureSlot()
{
    static std::unique_ptr<Fixture> slot;
    return slot;
}

// Made on first use and dropped before the application object goes.
inline Fixture& fixture()
{
    if (!fixtureSlot())
        fixtureSlot() = std::make_unique<Fixture>();
    return *fixtureSlot();
}

// Creates the page, renders its first frame, then drops it.
inline bool firstFrame(const char* url)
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

// No server answers here, so what a page asked for would wait for ever, one set of requests more with each
// frame: the heap and the event queue would grow and every later frame, this bench's and the next one's in
// the process, would pay for them. They end as cancelled, untimed, once the page has gone, as a page left
// before its answers came.
inline void endLeftRequests(benchmark::State& state)
{
    state.PauseTiming();
    ApiClient::instance().engine().abortAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
}

// Times the page's first frame; before each one, untimed, `prepare` registers the page's controllers afresh.
template <typename Prepare>
void measureFirstFrame(benchmark::State& state, const char* url, const char* failure, Prepare prepare)
{
    fixture();
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        if (!firstFrame(url))
            state.SkipWithError(failure);
        endLeftRequests(state);
    }
}

// The reference every page is set against.
inline void BM_MarketTabFirstFrame(benchmark::State& state)
{
    fixture();
    for (auto _ : state) {
        if (!firstFrame(kMarket))
            state.SkipWithError("the market page did not load");
        endLeftRequests(state);
    }
}

inline int run(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Each request ended between frames logs its record; the console keeps to warnings and the results.
    QLoggingCategory::setFilterRules(QStringLiteral("ravu.app.debug=false\nravu.app.info=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Get::reset();
    fixtureSlot().reset();
    return 0;
}

} // namespace page_frame_bench

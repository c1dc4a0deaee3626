#pragma once
// The event-contract pages in the app's navigator against the sandbox, in both themes: one clock for
// the app and the back end (countdowns and expiries agree), and the lookups the page tests share.
#include "common/constant/router_name.h"
#include "common/theme/app_fonts.h"
#include "common/theme/app_theme_data.h"
#include "features/event_contract/controller/event_contract_controller.h"
#include "features/event_contract/event_contract_test_support.h"
#include "platform/router/overlay_host.h"
#include "platform/router/router.h"
#include "tests/support/page_harness.h"
#include "tests/support/sandbox_app_fixture.h"

#include <QQuickItem>
#include <functional>
#include <memory>

class EventContractPageTest : public EventContractSandboxTest, public ::testing::WithParamInterface<PageTheme>
{
protected:
    PageTheme theme() const { return GetParam(); }
    void SetUp() override
    {
        EventContractSandboxTest::SetUp();
        locale = std::make_unique<ScopedLocale>();
        sandbox().setNow([this] { return clock().nowMs(); });
        page = sandbox_app::openAppNavigator(theme(), /*okDialogs=*/false);
        ASSERT_TRUE(page);
    }
    void TearDown() override
    {
        sandbox_app::closeAppNavigator(page);
        afterPageGone();
        resetEventContractWsChannelForTest();
        updateTheme(Brightness::light);
        locale.reset();
        sandbox().setNow({});
        EventContractSandboxTest::TearDown();
    }
    /// What a suite releases once the page and its overlays are gone.
    virtual void afterPageGone() {}

    QString shot(const QString& name) const
    {
        return name + (theme() == PageTheme::Dark ? QStringLiteral("_dark.png") : QStringLiteral("_light.png"));
    }
    QQuickItem* shown(const QString& name) { return page->shown(name); }
    bool appears(const QString& name)
    {
        return pump([&] { return shown(name) != nullptr; });
    }
    QString textOf(const QString& name)
    {
        QQuickItem* item = shown(name);
        return item ? item->property("text").toString() : QString();
    }
    void tapShown(const QString& name)
    {
        QQuickItem* item = shown(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        // The page scrolls: bring an item below the window's edge into view first.
        if (auto* scroll = shown("eventContractScroll"); scroll && scroll->isAncestorOf(item)) {
            const qreal bottom = item->mapToItem(scroll, QPointF(0, item->height())).y();
            if (bottom > scroll->height())
                scroll->setProperty("contentY", scroll->property("contentY").toReal() + bottom - scroll->height() + 16);
        }
        ASSERT_TRUE(page->tapShown(name)) << name.toStdString();
    }
    /// Waits for pred, running a frame and moving the app clock by pumpStepMs between tries.
    bool pump(const std::function<bool()>& pred)
    {
        for (int i = 0; i < 40; ++i) {
            if (page->waitFor(pred, 250))
                return true;
            clock().runFrame();
            advance(pumpStepMs);
        }
        return pred();
    }

    /// The event-contract tab opened as the demo account, its symbol shown and its controller started.
    void openPage()
    {
        signInDemo();
        Router::instance().toNamed(QStringLiteral("/trade/event-contract"), QVariantMap{{"source", "test"}});
        ASSERT_TRUE(page->waitForStackIdle(8000));
        ASSERT_TRUE(pump([&] { return textOf("ecSymbol") == "BTC/USDT"; }));
        ctl = EventContractController::findActive();
        ASSERT_NE(ctl, nullptr);
        ASSERT_TRUE(pump([&] { return ctl->bootstrapped(); }));
    }

    qint64 pumpStepMs = 500;
    EventContractController* ctl = nullptr;
    std::unique_ptr<ScopedLocale> locale;
    std::unique_ptr<PageHarness> page;
};

/*
 * Keeps three slots of K-line settings state, fills them from the stored preferences and hands
 * them to C++ callers and QML. A load coroutine reads one group of settings, builds a fresh holder
 * and passes it to replace(), which swaps the slot and emits holdersChanged so that bindings read
 * it again. A provider function creates a default holder when its slot is empty, so a reader gets
 * an object before a load has finished. The loads do not wait for one another, so the slots may
 * change in any order.
 */
#include "features/trade/common/apis/kline_settings_local_repository.h"

#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "features/trade/common/kline_settings/k_line_data_prefs.h"
#include "features/trade/common/kline_settings/kline_indicator_prefs.h"
#include "features/trade/common/utils/kline_prefs.h"
#include "platform/preferences/preferences.h"

#include <QPointer>

namespace {

// Holders live as long as the process; a replaced one is deleted later, so a view that still holds it
// during this turn of the loop reads a valid object.
struct Slots
{
    QPointer<KlineParamsState> params;
    QPointer<KlineDataParamsState> data;
    QPointer<KlineIndicatorParamsState> indicators;
};

Slots& holderSlots()
{
    static Slots s;
    return s;
}

template <class H>
void replace(QPointer<H>& slot, H* holder)
{
    if (slot)
        slot->deleteLater();
    // The slot is set before the signal goes out, because a listener may read the provider again
    // during the emit and would otherwise get the old holder.
    slot = holder;
    Q_EMIT KlineSettingsStore::instance().holdersChanged();
}

QCoro::Task<> loadParams()
{
    try {
        const KlineParams v = co_await KlinePrefs::getAwaitSP();
        replace(holderSlots().params, new KlineParamsState(v));
    } catch (...) {
        // A failed read swaps in the defaults even when the slot held earlier values, unlike the
        // indicators.
        replace(holderSlots().params, new KlineParamsState(KlineParamsState::defaultState()));
    }
}

QCoro::Task<> loadIndicators()
{
    try {
        const KlineIndicatorParams v = co_await KlineIndicatorPrefs::getAwaitIndicatorSP();
        replace(holderSlots().indicators, new KlineIndicatorParamsState(v));
    } catch (...) {
        // The indicators keep the settings they have until the next load.
        logger.w(QStringLiteral("kline: the stored indicator settings do not read"));
    }
}

QCoro::Task<> loadData()
{
    try {
        const KlineDataParams v = co_await KlineDataPrefs::getAwaitSP();
        replace(holderSlots().data, new KlineDataParamsState(v));
    } catch (...) {
        replace(holderSlots().data, new KlineDataParamsState(KlineDataParamsState::defaultState()));
    }
}

} // namespace

KlineParamsState* klineParamsProvider()
{
    // Filling the slot here emits no holdersChanged, so a property read does not trigger its own
    // notification.
    if (!holderSlots().params)
        holderSlots().params = new KlineParamsState(KlineParamsState::defaultState());
    return holderSlots().params;
}

KlineDataParamsState* klineDataParamsProvider()
{
    if (!holderSlots().data)
        holderSlots().data = new KlineDataParamsState(KlineDataParamsState::defaultState());
    return holderSlots().data;
}

KlineIndicatorParamsState* klineIndicatorParamsProvider()
{
    if (!holderSlots().indicators)
        holderSlots().indicators = new KlineIndicatorParamsState(KlineIndicatorParamsState::defaultParams());
    return holderSlots().indicators;
}

void KlineSettingsLocalRepository::initKLineConfiguration()
{
    AppErrorZone::run(loadParams());
    AppErrorZone::run(loadIndicators());
    loadData();
}

QCoro::Task<> KlineSettingsLocalRepository::initKLineConfigurationReload()
{
    if (Preferences* p = Preferences::instance())
        p->containsKey(QString()); // reading re-syncs the backing file
    initKLineConfiguration();
    co_return;
}

void KlineSettingsLocalRepository::resetForTest()
{
    // Deleting the object clears its QPointer, so the next provider call builds a new default
    // holder.
    delete holderSlots().params.data();
    delete holderSlots().data.data();
    delete holderSlots().indicators.data();
}

KlineSettingsStore& KlineSettingsStore::instance()
{
    static KlineSettingsStore* store = new KlineSettingsStore(); // lives as long as the process
    return *store;
}

KlineSettingsStore* KlineSettingsStore::create(QQmlEngine*, QJSEngine*)
{
    KlineSettingsStore* s = &instance();
    // The engine gets the shared C++ object and must not delete it when it is torn down.
    QJSEngine::setObjectOwnership(s, QJSEngine::CppOwnership);
    return s;
}

#pragma once
// The three application-wide slots of the K-line settings and their load. A load replaces each slot's
// holder; views look the holder up again each time they build (KlineSettingsStore tells QML when).
#include "features/trade/common/kline_settings/k_line_data_params_state.h"
#include "features/trade/common/kline_settings/kline_indicator_params_state.h"
#include "features/trade/common/kline_settings/kline_params_state.h"

#include <QCoro/QCoroTask>
#include <QJSEngine>
#include <QObject>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

KlineParamsState* klineParamsProvider();
KlineDataParamsState* klineDataParamsProvider();
KlineIndicatorParamsState* klineIndicatorParamsProvider();

class KlineSettingsLocalRepository
{
public:
    /// Starts the three loads and returns at once.
    static void initKLineConfiguration();
    /// Re-reads the preferences' backing store first, then loads.
    static QCoro::Task<> initKLineConfigurationReload();
    /// Drops every holder (tests).
    static void resetForTest();
};

/// The current holders for QML.
class KlineSettingsStore : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(KlineParamsState* params READ params NOTIFY holdersChanged)
    Q_PROPERTY(KlineDataParamsState* dataParams READ dataParams NOTIFY holdersChanged)
    Q_PROPERTY(KlineIndicatorParamsState* indicatorParams READ indicatorParams NOTIFY holdersChanged)

public:
    static KlineSettingsStore& instance();
    static KlineSettingsStore* create(QQmlEngine*, QJSEngine*);

    KlineParamsState* params() const { return klineParamsProvider(); }
    KlineDataParamsState* dataParams() const { return klineDataParamsProvider(); }
    KlineIndicatorParamsState* indicatorParams() const { return klineIndicatorParamsProvider(); }
    Q_INVOKABLE void load() { KlineSettingsLocalRepository::initKLineConfiguration(); }

Q_SIGNALS:
    void holdersChanged();

private:
    KlineSettingsStore() = default;
};

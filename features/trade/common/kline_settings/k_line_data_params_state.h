#pragma once
#include "features/trade/common/kline_settings/k_line_data_params.h"
#include "features/trade/common/kline_settings/kline_settings_holder.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Holder of the chosen indicators and intervals.
class KlineDataParamsState : public QObject, public KlineSettingsHolder<KlineDataParamsState, KlineDataParams>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through KlineSettingsStore")

public:
    /// 15m for both, the default orders, no indicators.
    static KlineDataParams defaultState();

    explicit KlineDataParamsState(std::optional<KlineDataParams> value, QObject* parent = nullptr);

    void updateMainStates(const QList<MainState>& states);
    void updateSecondaryStates(const QList<SecondaryState>& states);
    void updateSpotSelectedInterval(KlineInterval i);
    void updateFuturesSelectedInterval(KlineInterval i);
    /// The interval chosen for spot or for futures; before the settings load, the stored one.
    KlineInterval selectedInterval(bool spot) const;

Q_SIGNALS:
    void changed();
};

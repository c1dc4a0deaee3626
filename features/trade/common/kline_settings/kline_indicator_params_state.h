/*
 * Declares the QObject that holds the indicator parameters and offers one typed update per
 * indicator. QObject has to stay the first base class, as moc requires.
 */
#pragma once
#include "features/trade/common/kline_settings/kline_indicator_params.h"
#include "features/trade/common/kline_settings/kline_settings_holder.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Holder of the indicator parameters; every update replaces the value and writes that one record.
class KlineIndicatorParamsState : public QObject, public KlineSettingsHolder<KlineIndicatorParamsState, KlineIndicatorParams>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through KlineSettingsStore")

public:
    // Every record in this set is present, with no optional left empty.
    static KlineIndicatorParams defaultParams() { return DefaultKlineData::all(); }

    explicit KlineIndicatorParamsState(std::optional<KlineIndicatorParams> value, QObject* parent = nullptr);

    void updateMA(const std::vector<ProxyData>& v);
    void updateEMA(const std::vector<ProxyData>& v);
    void updateBoll(const BollData& v);
    void updateSar(const SarData& v);
    void updateMacd(const MacdData& v);
    void updateKdj(const KdjData& v);
    void updateRsi(const RsiData& v);
    void updateWr(const WrData& v);
    void updateObv(const ObvData& v);
    void updateStochRSI(const StochRSIData& v);

Q_SIGNALS:
    // Declared here and not in the holder, because moc does not support signals in class
    // templates.
    void changed();
};

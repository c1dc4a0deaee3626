/*
 * Presents an optional KlineParams record to QML as read-only properties that share one signal, so
 * a single update makes the bindings on all of them read again. The getters supply a fallback
 * whenever the record, or the field in it, is absent.
 */
#pragma once
// Holder of the chart's display options: an update replaces the value (listeners hear it at once) and
// then writes that one key without waiting.
#include "features/trade/common/kline_settings/kline_params.h"
#include "features/trade/common/kline_settings/kline_settings_holder.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// QObject has to stay the first base, as moc requires. The holder base casts itself to this class
// to emit changed(), so the signal must keep that name and take no arguments.
class KlineParamsState : public QObject, public KlineSettingsHolder<KlineParamsState, KlineParams>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through KlineSettingsStore")
    Q_PROPERTY(bool lastPriceDisplay READ lastPriceDisplay NOTIFY changed)
    Q_PROPERTY(bool countDownDisplay READ countDownDisplay NOTIFY changed)
    Q_PROPERTY(bool depthPriceDisplay READ depthPriceDisplay NOTIFY changed)
    Q_PROPERTY(bool currentEntrustDisplay READ currentEntrustDisplay NOTIFY changed)
    Q_PROPERTY(bool historyEntrustDisplay READ historyEntrustDisplay NOTIFY changed)
    Q_PROPERTY(bool holdPosDisplay READ holdPosDisplay NOTIFY changed)
    Q_PROPERTY(double chartHeight READ chartHeight NOTIFY changed)
    Q_PROPERTY(int klineLandStyle READ klineLandStyle NOTIFY changed)
    Q_PROPERTY(int crossFloatingLayer READ crossFloatingLayer NOTIFY changed)
    Q_PROPERTY(int scaleStyle READ scaleStyle NOTIFY changed)
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY changed)

public:
    /// The built-in state before the first load: chart height 300, history hidden, floating window.
    static KlineParams defaultState();

    // nullopt is accepted: hasValue() is then false and the getters answer their fallbacks.
    explicit KlineParamsState(std::optional<KlineParams> value, QObject* parent = nullptr);
    bool hasValue() const { return _value.has_value(); }

    // The switches read false both without a record and with the field unset; the && also guards
    // the dereference.
    bool lastPriceDisplay() const { return _value && _value->lastPriceDisplay.value_or(false); }
    bool countDownDisplay() const { return _value && _value->countDownDisplay.value_or(false); }
    bool depthPriceDisplay() const { return _value && _value->depthPriceDisplay.value_or(false); }
    bool currentEntrustDisplay() const { return _value && _value->currentEntrustDisplay.value_or(false); }
    bool historyEntrustDisplay() const { return _value && _value->historyEntrustDisplay.value_or(false); }
    bool holdPosDisplay() const { return _value && _value->holdPosDisplay.value_or(false); }
    // 330 stands in for a missing height only. A state built from defaultState() holds 300 and
    // shows 300.
    double chartHeight() const { return _value ? _value->chartHeight.value_or(330) : 330; }
    int klineLandStyle() const { return _value ? _value->klineLandStyle.value_or(0) : 0; }
    // An unset layer reads 1, while a stored 0 is returned as 0, since value_or replaces only an
    // absent value.
    int crossFloatingLayer() const { return _value ? _value->crossFloatingLayer.value_or(1) : 1; }
    int scaleStyle() const { return _value ? _value->scaleStyle.value_or(1) : 1; }

    Q_INVOKABLE void updateLastPrice(bool v);
    Q_INVOKABLE void updateCountdown(bool v);
    Q_INVOKABLE void updateDepthPrice(bool v);
    Q_INVOKABLE void updateCurrentEntrust(bool v);
    Q_INVOKABLE void updateHistoryEntrust(bool v);
    Q_INVOKABLE void updateHoldPos(bool v);
    Q_INVOKABLE void updateChartHeight(double v);
    Q_INVOKABLE void updateKlineLandStyle(int v);
    Q_INVOKABLE void updateCrossFloatingLayer(int v);
    Q_INVOKABLE void updateScaleStyle(int v);

Q_SIGNALS:
    void changed();
};

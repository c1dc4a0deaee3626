#pragma once
// Take-profit/stop-loss on entry: the "TP/SL" box of the order form with its two trigger prices
// and their price kind, or the summary of advanced settings; and the explanation of the two
// position TP/SL kinds. The values live in the order slot of the TP/SL state, which the
// placement reads; nothing is sent from here.
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/models/futures_stop_pl_state.h"
#include "platform/get/subscription.h"

#include <QObject>
#include <QVariantList>
#include <optional>
#include <vector>

/// The preference that keeps the box per market kind; none for the kinds that do not keep it.
std::optional<QString> futuresTpSlBoxKey(KlineMarketType kind);
/// Stores the box under the market kind's key.
void savePLStatus(KlineMarketType kind, bool on);

class FuturesStopProfitLossWidgetState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int marketType READ marketType WRITE setMarketType NOTIFY changed)
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed)
    Q_PROPERTY(bool advanced READ advanced NOTIFY changed)
    Q_PROPERTY(QString tpText READ tpText NOTIFY changed)
    Q_PROPERTY(QString slText READ slText NOTIFY changed)
    Q_PROPERTY(int takeProfitKind READ takeProfitKind NOTIFY changed)
    Q_PROPERTY(int stopLossKind READ stopLossKind NOTIFY changed)
    Q_PROPERTY(QString tpKindTitle READ tpKindTitle NOTIFY changed)
    Q_PROPERTY(QString slKindTitle READ slKindTitle NOTIFY changed)
    Q_PROPERTY(QVariantList summary READ summary NOTIFY changed)

public:
    explicit FuturesStopProfitLossWidgetState(QObject* parent = nullptr);

    int marketType() const { return int(_kind); }
    void setMarketType(int kind);
    bool enabled() const { return state().isEnabledProfitLoss; }
    bool advanced() const { return slot().isHighSettings; }
    QString tpText() const { return slot().pTriggerNormalPrice; }
    QString slText() const { return slot().lTriggerNormalPrice; }
    int takeProfitKind() const { return int(_tpKind); }
    int stopLossKind() const { return int(_slKind); }
    QString tpKindTitle() const;
    QString slKindTitle() const;
    QVariantList summary() const { return summaryOf(slot(), state().symbolM); }

    Q_INVOKABLE void toggle();
    Q_INVOKABLE void editTp(const QString& text);
    Q_INVOKABLE void editSl(const QString& text);
    Q_INVOKABLE void tpFocusChanged(bool focused);
    Q_INVOKABLE void slFocusChanged(bool focused);
    /// Opens the price-kind chooser from the take-profit (true) or stop-loss input.
    Q_INVOKABLE void chooseKind(bool takeProfit);
    /// Row k of the chooser: both inputs take that kind, the slot its price kind.
    Q_INVOKABLE void applyKind(int k);
    Q_INVOKABLE void showNotice();

    /// The advanced settings' lines: {title, value}, TP lines only with a TP trigger, SL likewise.
    static QVariantList summaryOf(const FuturesStopPLState& slot, const FuturesSymbolModel& symbol);

Q_SIGNALS:
    void changed();
    void tpSlToggled(bool on);
    void priceKindsChosen(int takeProfitKind, int stopLossKind);

private:
    const FuturesState& state() const { return futuresStateProvider(_kind).state(); }
    const FuturesStopPLState& slot() const;
    void setSlot(const FuturesStopPLState::Copy& copy);
    void follow();

    KlineMarketType _kind = KlineMarketType::uType;
    TakeProfitTriggerPrice _tpKind = TakeProfitTriggerPrice::MARKED_TYPE;
    StopLossTriggerPrice _slKind = StopLossTriggerPrice::MARKED_TYPE;
    QString _lastSymbol;
    std::vector<Subscription> _subs;
};

/// The "TP/SL Type" explanation's "Don't Show Again" box, kept under "kFuturesTpSlModeWidget".
class FuturesTpSlModeWidgetState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool noPrompt READ noPrompt NOTIFY changed)

public:
    static inline const QString kKey = QStringLiteral("kFuturesTpSlModeWidget");
    using QObject::QObject;
    bool noPrompt() const { return _noPrompt; }
    Q_INVOKABLE void flip();

Q_SIGNALS:
    void changed();

private:
    bool _noPrompt = false;
};

/// The explanation dialog; offers "Don't Show Again" when asked to. Returns at once.
void showTpSlModeDialog(bool offerDontShowAgain);

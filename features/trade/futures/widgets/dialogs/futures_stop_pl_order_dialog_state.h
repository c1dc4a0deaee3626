#pragma once
// The order TP/SL dialog: the side tabs over the order-tab form; Confirm checks the triggers against
// the price the order opens at and leaves the slot marked as advanced; the close icon restores it.
// The header names the contract, side and leverage and follows its mark and latest prices.
#include "common/market/kline_market_type.h"
#include "features/trade/futures/models/futures_stop_pl_state.h"
#include "platform/get/subscription.h"

#include <QObject>
#include <QVariantList>
#include <optional>
#include <vector>

class FuturesStopPLSettingsDialogState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int coinType READ coinType WRITE setCoinType NOTIFY changed)
    Q_PROPERTY(int tabIndex READ tabIndex NOTIFY changed)
    Q_PROPERTY(QString symbolName READ symbolName NOTIFY headerChanged)
    Q_PROPERTY(QString contractTypeDesc READ contractTypeDesc NOTIFY headerChanged)
    Q_PROPERTY(QString sideText READ sideText NOTIFY headerChanged)
    Q_PROPERTY(QString tagText READ tagText NOTIFY headerChanged)
    /// "Mark Price" and "Latest Price" as {title, value}: the price to the contract's decimals and its unit.
    Q_PROPERTY(QVariantList priceRows READ priceRows NOTIFY headerChanged)

public:
    explicit FuturesStopPLSettingsDialogState(QObject* parent = nullptr);

    int coinType() const { return int(_coinType); }
    /// Takes the slot as it is now, to restore on close, and selects its side's tab.
    void setCoinType(int v);
    int tabIndex() const { return _tab; }
    QString symbolName() const;
    QString contractTypeDesc() const;
    QString sideText() const;
    QString tagText() const;
    QVariantList priceRows() const;

    /// A tap on a side tab: the slot becomes the defaults with that side.
    Q_INVOKABLE void updateTabIndex(int index);
    /// The close icon: the slot as it was when the dialog opened.
    Q_INVOKABLE void close();
    /// Posts the confirm event, checks, marks the slot advanced; true when the sheet may close.
    Q_INVOKABLE bool confirm();
    /// The first failed check's message; none when the triggers fit the order's price.
    std::optional<QString> validateRules() const;

Q_SIGNALS:
    void changed();
    /// The form clears its triggers and percentages.
    void sideSwitched();
    void closed();
    void headerChanged();

private:
    KlineMarketType _coinType = KlineMarketType::uType;
    FuturesStopPLState _old;
    int _tab = 0;
    std::vector<Subscription> _subs;
};

/// Opens the order TP/SL dialog of the market kind as a bottom sheet that a tap beside it leaves open.
void showStopPLSettingDialog(KlineMarketType coinType);

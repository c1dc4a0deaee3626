#pragma once
// The order confirmation sheet: the order as it will be sent (type, price, quantity, margin, the
// estimated liquidation price and its spread to the mark, TP/SL) with a don't-show-again box.
// While the liquidation rows show, the rows follow the futures state.
#include "features/trade/futures/global_state/futures_order_draft.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "platform/get/subscription.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantList>
#include <optional>

class FuturesOrderConfirmDialogState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int marketType READ marketType WRITE setMarketType NOTIFY changed)
    Q_PROPERTY(bool isBuy READ isBuy WRITE setIsBuy NOTIFY changed)
    /// The draft's quantity with its unit; empty: the state's order sized now.
    Q_PROPERTY(QString quantity READ quantity WRITE setQuantity NOTIFY quantityChanged)
    Q_PROPERTY(QString symbolName READ symbolName NOTIFY changed)
    Q_PROPERTY(QString sideText READ sideText NOTIFY changed)
    Q_PROPERTY(bool sideLong READ sideLong NOTIFY changed)
    Q_PROPERTY(QString tag READ tag NOTIFY changed)
    /// {"key", "title", "value", "tip"} per row; "divider" rows have no value.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    explicit FuturesOrderConfirmDialogState(QObject* parent = nullptr);

    int marketType() const { return int(_kind); }
    void setMarketType(int kind);
    bool isBuy() const { return _isBuy; }
    void setIsBuy(bool isBuy);
    QString quantity() const { return _quantity; }
    void setQuantity(const QString& quantity);
    QString symbolName() const { return _name; }
    QString sideText() const { return _side; }
    bool sideLong() const { return _isBuy; }
    QString tag() const { return _tag; }
    QVariantList rows() const { return _rows; }

    /// The rows for a state (tests read them without a sheet); a bonus above 0 adds its two blocks; a
    /// quantity given is the one shown (the draft's), else the state's order is sized now.
    static QVariantList rowsOf(const FuturesState& state, KlineMarketType kind, bool isBuy, double bonus = 0,
                               const QString& quantity = {});
    /// Closes the sheet: confirmed, with the box's value.
    Q_INVOKABLE void confirm(bool noPrompt);
    Q_INVOKABLE void showTip(const QString& tip);

Q_SIGNALS:
    void changed();
    void quantityChanged();

private:
    void rebuild();
    QCoro::Task<> loadGiftInfo();

    KlineMarketType _kind = KlineMarketType::uType;
    bool _isBuy = true;
    QString _name, _side, _tag, _quantity;
    QVariantList _rows;
    Subscription _sub;
    bool _following = false;
    /// The trial bonus still available (0 until the gift information has come).
    double _bonus = 0;
};

/// Opens the sheet of the draft; none when it was dismissed, else whether "don't show again" was ticked.
QCoro::Task<std::optional<bool>> showOrderConfirmSheet(const FuturesOrderDraft& draft);

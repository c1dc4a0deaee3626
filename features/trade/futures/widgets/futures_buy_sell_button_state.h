#pragma once
// The two order buttons of the futures form with the rows above them: estimated liquidation
// prices (also published for the confirmation sheet), maxima, margins or closable sizes, the
// labels and quantity captions, and the limit order's time in force.
#include "features/trade/futures/global_state/futures_state.h"
#include "platform/get/subscription.h"

#include <QObject>
#include <QVariantMap>
#include <vector>

class FuturesBuySellButtonWidgetState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int marketType READ marketType WRITE setMarketType NOTIFY changed)
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY changed)
    Q_PROPERTY(bool pageVisible READ pageVisible WRITE setPageVisible NOTIFY changed)

public:
    explicit FuturesBuySellButtonWidgetState(QObject* parent = nullptr);

    int marketType() const { return int(_kind); }
    void setMarketType(int kind);
    QVariantMap texts() const { return _texts; }
    /// While the page is hidden changes are skipped; the first change after it shows again counts.
    bool pageVisible() const { return _pageVisible; }
    void setPageVisible(bool visible);

    /// The rows and labels for the state as it is; writes both liquidation prices to their providers.
    static QVariantMap rowsOf(const FuturesState& state, KlineMarketType kind, bool signedIn);

Q_SIGNALS:
    void changed();

private:
    void follow();
    void recompute();

    KlineMarketType _kind = KlineMarketType::uType;
    QVariantMap _texts;
    bool _pageVisible = true;
    std::vector<Subscription> _subs;
};

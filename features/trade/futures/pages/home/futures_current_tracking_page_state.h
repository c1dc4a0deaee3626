#pragma once
// The copy-trade orders page under the futures trade body: the leader's (or the followed) orders
// in a summary or a details view, hide-other-symbols, and per order close-all of its symbol and
// side, market close, TP/SL and the entry-price tip. The page keeps the shown orders only; the
// lists are loaded once per view code and kept for the app's life.
#include "common/network/submit_guard.h"
#include "features/trade/common/models/futures_position_model.h"
#include "features/trade/copy_trade/copy_trade_order_model.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/utils/futures_guarded.h"
#include "platform/get/subscription.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantList>
#include <memory>
#include <vector>

/// The texts of one order cell.
struct FuturesCopyTradeCard
{
    QString symbol, name, sideText, modeText, nickname;
    bool isLong = true, showNickname = true;
    QString pnlTitle, pnl, pnlRole, yield, yieldRole;
    QString sizeTitle, size, entryTitle, entry, marginTitle, margin;
    QString tp, sl, openTime;

    QVariantMap toMap() const;
};

namespace FuturesCurrentTrackingPageWidget {
/// Under "Hide Other Symbols" only the orders of the current symbol.
QList<FuturesLeaderOrderModel> shownOrders(const QList<FuturesLeaderOrderModel>& orders, const FuturesState& state);
/// The order as a position, at the entry price of the user's own ordinary position of that symbol
/// and side when there is one.
FuturesPositionModel positionRecord(const FuturesState& state, const FuturesLeaderOrderModel& order);
FuturesCopyTradeCard card(KlineMarketType market, const FuturesState& state, const FuturesLeaderOrderModel& order,
                          bool isLeader);
/// "Isolated·20X" or "Cross·20X".
QString modeText(const FuturesLeaderOrderModel& order);
/// Local time as "MM/dd HH:mm".
QString shortTime(qint64 ms);
/// The order as the map QML passes around, and back.
QVariantMap orderMap(const FuturesLeaderOrderModel& order);
FuturesLeaderOrderModel orderFromMap(const QVariantMap& map);
/// Market close of one copied order. A track number that is not a positive whole number names
/// no order: the close is refused and logged, and nothing is sent. True only for an answer of true.
/// One close at a time: another while one is on its way, or being read again, sends nothing.
QCoro::Task<bool> closeOrder(KlineMarketType market, FuturesLeaderOrderModel order);
/// A copy-trade move: true only for an answer of true. One of unknown outcome (it may have been
/// done) reads the orders and the positions again before it returns, so the hold of the move's
/// form keeps it from taking a tap until they are in; nothing is sent again.
QCoro::Task<bool> moved(QCoro::Task<std::optional<bool>> request, FuturesLogCategory log, const char* failure);
/// Drops the kept lists and reads both views again; the futures body reads the positions again.
QCoro::Task<> readAgain();
/// Whether the user leads (leader-application state 2).
bool isLeader();
} // namespace FuturesCurrentTrackingPageWidget

class FuturesCurrentTrackingPageWidgetState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int marketType READ marketType WRITE setMarketType NOTIFY ordersChanged)
    Q_PROPERTY(int listType READ listType NOTIFY ordersChanged)
    Q_PROPERTY(bool isDetails READ isDetails NOTIFY ordersChanged)
    Q_PROPERTY(QVariantList cards READ cards NOTIFY ordersChanged)
    Q_PROPERTY(int count READ count NOTIFY ordersChanged)
    Q_PROPERTY(bool hideOthers READ hideOthers WRITE setHideOthers NOTIFY ordersChanged)

public:
    explicit FuturesCurrentTrackingPageWidgetState(QObject* parent = nullptr);
    ~FuturesCurrentTrackingPageWidgetState() override;

    int marketType() const { return int(_market); }
    void setMarketType(int v);
    int listType() const { return int(_listType); }
    bool isDetails() const { return _listType == CurrentTrackType::details; }
    QVariantList cards() const;
    int count() const { return _length; }
    const QList<FuturesLeaderOrderModel>& shown() const { return _shown; }
    bool hideOthers() const;
    void setHideOthers(bool v);

    /// The view change: 0 details, 1 summary; shows the kept list of that view, loading it once.
    Q_INVOKABLE void changeListType(int kind);
    QCoro::Task<> _changeListType(CurrentTrackType kind);
    /// Applies a list to the shown orders (hide-other-symbols filter first).
    void _updateShowListData(const QList<FuturesLeaderOrderModel>& list);
    Q_INVOKABLE void tapSymbol(int index);
    /// "Close All" of the summary view, after the confirmation.
    Q_INVOKABLE void closeAll(int index);
    QCoro::Task<bool> closeAllOrders(FuturesLeaderOrderModel order);
    /// "Market Close" of the details view: the close sheet, whose confirm sends the close.
    Q_INVOKABLE void marketClose(int index);
    /// "TP/SL": a fresh copy-trade TP/SL state, then its sheet.
    Q_INVOKABLE void openStopPL(int index);
    /// The reminder about the average entry price; "Learn More" opens the entry-price history.
    Q_INVOKABLE void showProfitTip(int index);
    Q_INVOKABLE void openPriceHistory(int index);
    /// The share poster of the order at index, at the stored price kind.
    Q_INVOKABLE void openShare(int index);
    Q_INVOKABLE QVariantMap orderAt(int index) const;

    /// Forgets the kept lists (tests, sign-out).
    static void resetKeptListsForTest();

Q_SIGNALS:
    void ordersChanged();
    /// The symbol-tap callback: the trade body switches to the symbol.
    void symbolTapped(const QString& symbol);

private:
    void follow();
    void rebuild();

    KlineMarketType _market = KlineMarketType::uType;
    CurrentTrackType _listType = CurrentTrackType::summary;
    QList<FuturesLeaderOrderModel> _source, _shown;
    int _length = 0;
    std::vector<FuturesCopyTradeCard> _cards;
    std::vector<Subscription> _subs;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    SubmitGuard _submit;
};

/// The three sheets on one copy-trade order; each stays under a tap beside it. The close sheet's
/// "Confirm" closes it and sends the close of the order itself.
void showCopyTradeCloseDialog(KlineMarketType market, const FuturesLeaderOrderModel& order);
void showCopyTradeStopPLDialog(KlineMarketType market, const FuturesLeaderOrderModel& order);
void showCopyTradeOpenPriceHistoryDialog(KlineMarketType market, const FuturesLeaderOrderModel& order);

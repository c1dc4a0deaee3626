#pragma once
// The figures of the futures history rows and details, worked out from the record, the contract
// and the quantity unit: list rows as plain records a list model serves by role, an order's detail as
// a typed value, a fill's lines as a map for QML. Amounts are Decimal throughout.
#include "common/market/futures_enums.h"
#include "common/market/futures_symbol_model.h"
#include "common/market/kline_market_type.h"
#include "features/trade/common/models/futures_market_records.h"
#include "features/trade/futures/controller/history/futures_history_query.h"
#include "features/trade/futures/models/futures_history_records.h"
#include "platform/decimal/decimal.h"

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// An order's detail: the header (name, tags, status) and its sections of lines [{title, value, role,
/// copy}]: order and fees for a limit or liquidation order, tpsl and exec for a TP/SL order.
struct FuturesHistoryDetailTexts
{
    Q_GADGET
    QML_VALUE_TYPE(futuresHistoryDetailTexts)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QVariantList tags MEMBER tags)
    Q_PROPERTY(QVariantList order MEMBER order)
    Q_PROPERTY(QVariantList fees MEMBER fees)
    Q_PROPERTY(QVariantList tpsl MEMBER tpsl)
    Q_PROPERTY(QVariantList exec MEMBER exec)
    Q_PROPERTY(QString copyText MEMBER copyText)

public:
    QString name, status;
    QVariantList tags, order, fees, tpsl, exec;
    /// The order number the copy button copies.
    QString copyText;
    bool operator==(const FuturesHistoryDetailTexts&) const = default;
};

namespace futures_history {
/// Decimals of a quantity in unit.
int quantityDigits(KlineMarketType kind, const FuturesSymbolModel& c, UnitType unit);
/// "USDT" for a prediction contract, else the unit's label.
QString quantityUnit(KlineMarketType kind, const FuturesSymbolModel& c, UnitType unit);
/// Whole contracts of text in unit at price, at quantityDigits.
QString showAmount(KlineMarketType kind, const FuturesSymbolModel& c, UnitType unit, const QString& contracts,
                   const QString& price);
QString stateTitle(const QString& state);
/// "Cross·20X", "" at leverage 0.
QString marginTag(const FuturesOrderModel& o);

/// One row of the history list, as its delegate reads it. Tags and lines are kept as lists side by
/// side (text with role; title, value and role) so a row costs a few lists, not a map per item.
/// Roles are "positive", "negative", "neutral" (tags) or empty.
struct HistoryRow
{
    QString name;
    QString status;
    /// TP/SL and auto-deleveraging rows.
    QString time;
    /// Bill rows.
    QString coin;
    bool showStatus = false;
    bool tappable = false;
    QStringList tagTexts, tagRoles;
    QStringList lineTitles, lineValues, lineRoles;
    /// Orders tab: the open-order cell's fields, as the trade screen's Orders tab draws them.
    QVariantMap current;

    bool operator==(const HistoryRow&) const = default;
};

/// What the rows of one page look up alike: translated texts, state titles, type and side words,
/// the local time zone. One per page, handed to every row; it must not outlive the page build (a
/// language or zone change afterwards would not reach it).
class RowTexts
{
public:
    RowTexts();
    /// lt(key), looked up once.
    const QString& text(const char* key);
    const QString& stateTitle(const QString& state);
    /// FuturesOrderModelEx::getTypeSideText2(o), looked up once per kind of order.
    const QStringList& typeSide(const FuturesOrderModel& o);
    /// The local time of ms as "yyyy-MM-dd HH:mm:ss" with dateSeparator in place of '-'.
    QString time(qint64 ms, char dateSeparator);

    /// What a row shows of its contract: "BTCUSDT Perp", the quote coin and the quantity unit, with
    /// the contract size and the quantity decimals its amounts are worked out with.
    struct Contract
    {
        QString symbol;
        KlineMarketType kind;
        UnitType unit;
        QString name, quote, quantityUnit;
        Decimal size;
        int quantityDigits = 0;
        /// " USDT", " BTC": what the limit rows' values end with.
        QString quoteSuffix{}, unitSuffix{};
    };
    /// Worked out once per contract, kind and unit.
    const Contract& contract(KlineMarketType kind, const FuturesSymbolModel& c, UnitType unit);
    /// What the rows of a kind of order share in a tab: name, tags, line titles and roles, flags; the
    /// line values left empty. Worked out once per kind; profitPositive colours the closed PnL line.
    const HistoryRow& orderShape(const Contract& contract, const FuturesOrderModel& o, FuturesEntrustTabType tab,
                                 bool profitPositive);

private:
    struct ShapeKey
    {
        const Contract* contract;
        FuturesEntrustTabType tab;
        int typeSide;
        bool longPosition, isolated, profitPositive;
        qint64 leverage;
        bool operator==(const ShapeKey&) const = default;
    };
    struct Text
    {
        std::string key;
        QString text;
    };
    std::vector<Text> _texts;
    std::vector<std::pair<QString, QString>> _states;
    // Deques: the shapes keep pointers to the contracts, callers references to both.
    std::deque<Contract> _contracts;
    std::optional<QStringList> _typeSides[4 * 3 * 3];
    std::deque<std::pair<ShapeKey, HistoryRow>> _shapes;
};

/// A row of the limit, liquidation and take-over kinds: name, status, showStatus, tags, lines, tappable.
HistoryRow historyCell(KlineMarketType kind, const FuturesSymbolModel& c, UnitType unit, const FuturesOrderModel& o,
                       FuturesEntrustTabType tab);
HistoryRow historyCell(KlineMarketType kind, const FuturesSymbolModel& c, UnitType unit, const FuturesOrderModel& o,
                       FuturesEntrustTabType tab, RowTexts& texts);
/// A TP/SL row; price is the symbol's current price in the chosen price kind.
HistoryRow tpSlCell(KlineMarketType kind, const FuturesSymbolModel& c, UnitType unit, const QString& price,
                    const FuturesOrderModel& o);
HistoryRow deleverageCell(KlineMarketType kind, const FuturesSymbolModel& c, UnitType unit,
                          const FuturesOrderModel& o);
/// contract is the bill's contract when one was found.
HistoryRow billCell(const BalanceBillsModel& b, const std::optional<FuturesSymbolModel>& contract);
/// The symbol a bill's contract is looked up by: its symbol, else its coin in lower case.
QString billLookupSymbol(const BalanceBillsModel& b);

/// The order detail: header, order lines, fee lines and the number to copy. Amounts are in unit
/// (the stored choice) at the decimals of digitsUnit (the futures state's choice; unit when none).
FuturesHistoryDetailTexts orderDetail(KlineMarketType kind, const FuturesSymbolModel& c, UnitType unit, const FuturesOrderModel& o,
                        FuturesEntrustTabType tab, std::optional<UnitType> digitsUnit = std::nullopt);
/// One fill: lines [{title, value}]. Its quantity is valued at the fill's own price.
QVariantMap fillSection(KlineMarketType kind, const FuturesSymbolModel& c, UnitType unit, const FuturesTradeInfo& f,
                        std::optional<UnitType> digitsUnit = std::nullopt);
/// The TP/SL detail: header, tpsl lines, execution lines; price as for tpSlCell.
FuturesHistoryDetailTexts stopPlDetail(KlineMarketType kind, const FuturesSymbolModel& c, UnitType unit, const QString& price,
                         const FuturesOrderModel& o);

} // namespace futures_history

#pragma once
// A spot trading pair: its configuration as the symbol list publishes it, plus the latest ticker
// figures the market data source copies onto it, and the display texts every list shows. An
// empty one (no id, no symbol) stands for "All Pairs" in the pair picker.
#include "common/network/websocket/symbol_ticker.h"

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <optional>

enum class SpotSymbolState { online, offline, delisted };
enum class SpotSymbolDisplayLevel { full, search, direct, none };
enum class SpotOrderType { limit, market };
enum class SpotTimeInForce { gtc, ioc, fok, gtx };

std::optional<SpotSymbolState> spotSymbolStateFromString(const QString& text);
std::optional<SpotSymbolDisplayLevel> spotSymbolDisplayLevelFromStrng(const QString& text);
std::optional<SpotOrderType> spotOrderTypeFromStrng(const QString& text);
std::optional<SpotTimeInForce> spotTimeInForceFromStrng(const QString& text);

struct SpotSymbolFilter
{
    std::optional<QString> filter, min, tickSize;
    static SpotSymbolFilter fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
    bool operator==(const SpotSymbolFilter&) const = default;
};

/// The colour a change figure is drawn in (a theme colour name) and its arrow.
enum class ChangeTone { positive, negative, neutral };

/// The display texts of a ticker's change rate (a fraction as text, zero when absent), shared by the
/// spot and futures symbols.
namespace change_display {
/// "+1.23%", "-50.00%", "0.00%".
QString percent(const std::optional<QString>& rate);
ChangeTone tone(const std::optional<QString>& rate);
/// "positive", "negative" or neutralColor.
QString color(ChangeTone tone, const char* neutralColor);
/// "dropUp" above zero, "dropDown" otherwise.
QString icon(ChangeTone tone);
/// 1.23M, 999.00; zero when absent.
QString volume(const std::optional<QString>& volume);
} // namespace change_display

struct SpotSymbol
{
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString baseCurrency MEMBER baseCurrency)
    Q_PROPERTY(QString quoteCurrency MEMBER quoteCurrency)
    Q_PROPERTY(QString pair READ pair)
    Q_PROPERTY(QString displayPair READ displayPair)
    Q_PROPERTY(QString closePrice READ closePrice)
    Q_PROPERTY(QString displayChangePercent READ displayChangePercent)
    Q_PROPERTY(QString displayVolume READ displayVolume)

public:
    std::optional<qint64> id;
    QString symbol;
    std::optional<QString> displayName;
    std::optional<SpotSymbolState> state;
    std::optional<qint64> stateTime;
    std::optional<bool> tradingEnabled, openapiEnabled;
    std::optional<qint64> nextStateTime;
    std::optional<SpotSymbolState> nextState;
    std::optional<qint64> depthMergePrecision;
    QString baseCurrency;
    std::optional<qint64> baseCurrencyPrecision, baseCurrencyId;
    QString quoteCurrency;
    std::optional<qint64> quoteCurrencyPrecision, quoteCurrencyId;
    std::optional<qint64> pricePrecision, quantityPrecision;
    std::optional<QList<SpotOrderType>> orderTypes;
    std::optional<QList<SpotTimeInForce>> timeInForces;
    std::optional<qint64> displayWeight;
    std::optional<SpotSymbolDisplayLevel> displayLevel;
    std::optional<QList<qint64>> plates;
    std::optional<QList<SpotSymbolFilter>> filters;

    // Ticker figures, copied in place by the market data source.
    std::optional<qint64> time;
    std::optional<QString> changeValue, changeRate, open, close, high, low, quantity, volume;

    /// "BTCUSDT".
    QString pair() const { return baseCurrency.toUpper() + quoteCurrency.toUpper(); }
    /// "BTC/USDT".
    QString displayPair() const { return baseCurrency.toUpper() + QLatin1Char('/') + quoteCurrency.toUpper(); }
    bool isEmpty() const { return !id && symbol.isEmpty(); }

    /// "-" without a close; else cut to the price precision (8 when unknown), padded, grouped.
    QString closePrice() const;
    /// "+1.23%", "-50.00%", "0.00%".
    QString displayChangePercent() const;
    ChangeTone displayChangeTone() const;
    /// The theme colour role of the change: "positive", "negative" or "textTertiary".
    QString displayChangePercentColor() const;
    /// "dropUp" above zero, "dropDown" otherwise.
    QString displayChangeIcon() const;
    /// 1.23M, 999.00.
    QString displayVolume() const;
    SpotSymbolTicker toTicker() const;

    /// Type-guarded: a key of another type is left absent; plates and filters elements are strict.
    static SpotSymbol fromJson(const QJsonObject& json);
    OrderedJson toJson() const;

    /// Id, symbol, the market state with its times and the ticker figures; the configuration fields
    /// and the ticker time take no part.
    friend bool operator==(const SpotSymbol& a, const SpotSymbol& b);
};

Q_DECLARE_METATYPE(SpotSymbol)

/// The reply of the spot symbol list request.
struct SpotMarketSymbol
{
    std::optional<qint64> time;
    std::optional<QString> version;
    std::optional<QList<SpotSymbol>> symbols;
    static SpotMarketSymbol fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
};

/// A list of symbols with a lower-cased name index built once.
class SpotMarketSymbolList
{
public:
    explicit SpotMarketSymbolList(QList<SpotSymbol> symbols = {});
    qsizetype size() const { return _symbols.size(); }
    const SpotSymbol& operator[](qsizetype i) const { return _symbols[i]; }
    const QList<SpotSymbol>& list() const { return _symbols; }
    auto begin() const { return _symbols.begin(); }
    auto end() const { return _symbols.end(); }
    /// The symbol indexed under name lower-cased (the later of two equal names), or nothing.
    const SpotSymbol* find(const QString& name) const;

private:
    QList<SpotSymbol> _symbols;
    QHash<QString, qsizetype> _index;
};

#pragma once
// The home page's market overview: the hot coins a visitor sees (each a spot pair with its base's
// logo and live price) and the market indicators a signed-in user sees (the fear-and-greed index
// and the BTC dominance). Each shows its stored copy at once, then the server's answer.
//
// HomeController owns one and exposes it to QML as `market`. It follows no channel and holds no
// timer: the home controller hands it each market update while the page is on screen.
//
//   _market.loadCached(signedIn);           // the stored copies, before any answer
//   co_await _market.loadHotCoins();        // the server's hot list (guests only show it)
//   _market.rebuildHotCoins(signedIn);      // a market update: the rows' live figures
//   home.market.hotCoinList                 // QML: [{symbol, base, quote, logo, price, changeText, sign}]
#include "common/market/market_rows.h"
#include "common/service/market_data/market_data_source.h"
#include "features/trade/market/models/market_indicator_models.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

class HomeMarketOverview : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by HomeController")
    /// [{symbol, base, quote, logo, price, changeText, sign}]
    Q_PROPERTY(QVariantList hotCoinList READ hotCoinVariant NOTIFY hotCoinListChanged)
    Q_PROPERTY(bool hasFearGreedIndex READ hasFearGreedIndex NOTIFY hasFearGreedIndexChanged)
    Q_PROPERTY(int fearGreedValue READ fearGreedValue NOTIFY fearGreedValueChanged)
    Q_PROPERTY(QString fearGreedClassification READ fearGreedClassification NOTIFY fearGreedClassificationChanged)
    /// [{symbolName, percentText, share, color}], share out of 1000.
    Q_PROPERTY(QVariantList btcDominanceList READ btcDominanceVariant NOTIFY btcDominanceListChanged)

public:
    explicit HomeMarketOverview(QObject* parent = nullptr);

    /// The stored indicators, and the stored hot list (raising errors of the store to the caller).
    void loadCachedIndicators();
    void loadCachedHotSymbols();
    /// The stored hot list at once, then the server's (kept when it answers nothing).
    QCoro::Task<> loadHotCoins();
    /// The fear-and-greed index, then the dominance, each kept on its own failure.
    QCoro::Task<> loadIndicators();
    /// Takes a new hot list and rebuilds the rows.
    void showHotCoinList(const QList<TopSymbolModel>& list, bool signedIn);
    /// The rows from the current spot market (none for a signed-in user); announced when they differ.
    void rebuildHotCoins(bool signedIn);
    /// Drops the rows, announced (a sign-in: they come back only for a visitor).
    void clearHotCoins();
    /// Drops both indicators (a sign-out).
    void clearIndicators();

    /// A hot coin: its spot K-line page.
    Q_INVOKABLE void openHotCoin(const QString& symbol) const;

    /// Each top symbol that is a spot symbol, with its base's logo; per base only the first
    /// USDT-quoted one, bases without one dropped. The market card's hot and new lists pick the
    /// same way, from the displayed symbols only.
    static QList<SpotMarketEntryPtr> pickHotCoins(const QList<TopSymbolModel>& tops, const SpotMarketData& market,
                                                  bool displayedOnly = false);
    /// A hot coin's change figures ("changeText", "sign"): they go by the rate itself, so a small
    /// rise reads "+0.00%" in the rise colour.
    static QVariantMap hotCoinChange(const std::optional<QString>& rate);
    /// A dominance segment's share of 1000: the integer part of p / 100 × 1000 (0 when not a number).
    static int dominanceShare(const QString& percent);
    /// Rounded down to 2 decimals (8 below 0.01), thousands separated; "0.00" when not a number.
    static QString dominancePercentText(const QString& percent);

    const QList<TopSymbolModel>& hotTopSymbols() const { return _hotTopSymbols; }
    const QStringList& hotCoinSymbols() const { return _hotCoinSymbols; }
    QVariantList hotCoinVariant() const { return _hotCoinRows; }
    const std::optional<MarketFearGreedIndex>& fearGreedIndex() const { return _fearGreedIndex; }
    bool hasFearGreedIndex() const { return _fearGreedIndex.has_value(); }
    int fearGreedValue() const;
    QString fearGreedClassification() const;
    const QList<MarketBtcDominanceItem>& btcDominanceList() const { return _btcDominanceList; }
    QVariantList btcDominanceVariant() const;

Q_SIGNALS:
    void hotCoinListChanged();
    void hasFearGreedIndexChanged();
    void fearGreedValueChanged();
    void fearGreedClassificationChanged();
    void btcDominanceListChanged();

private:
    void setFearGreedIndex(std::optional<MarketFearGreedIndex> index);
    void setBtcDominanceList(QList<MarketBtcDominanceItem> list);

    QList<TopSymbolModel> _hotTopSymbols;
    QStringList _hotCoinSymbols;
    QVariantList _hotCoinRows;
    std::optional<MarketFearGreedIndex> _fearGreedIndex;
    QList<MarketBtcDominanceItem> _btcDominanceList;
};

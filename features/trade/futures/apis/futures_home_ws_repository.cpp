/*
 * Keeps the futures screen's subscriptions in step with the selected contract and the held
 * positions, and forwards incoming events to the page. The two follows overlap on ticker and mark
 * price, so each one checks the other's symbols before it unsubscribes those topics. Channel
 * handles record what is held at the manager, and the destructor gives back what remains. Incoming
 * events run the other way: they pass through guarded, are converted where the page expects a
 * state record, and reach the page synchronously.
 */
#include "features/trade/futures/apis/futures_home_ws_repository.h"

#include <QJsonArray>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFuturesHomeWs, "ravu.futures.subscriptions")

using web_socket::ChannelHandle;
using web_socket::FuturesEvent;
using web_socket::FuturesTopic;
using web_socket::FuturesWsManager;
using web_socket::wsManager;

namespace {
const QString kTicker = QStringLiteral("ticker@");
const QString kMark = QStringLiteral("mark_price@");
const QString kPositionsTicker = QStringLiteral("positions_ticker");
const QString kPositionsMark = QStringLiteral("positions_mark_price");

// Keeps the first occurrence and the order: A, B, A becomes A, B.
QStringList unique(const QStringList& list)
{
    QStringList out;
    for (const QString& s : list) {
        if (!out.contains(s))
            out << s;
    }
    return out;
}
} // namespace

FuturesHomeWSRepository::FuturesHomeWSRepository(KlineMarketType marketType, FuturesHomeWSPage* page)
    : _marketType(marketType), _page(page)
{
    manager().addListener(this);
}

FuturesHomeWSRepository::~FuturesHomeWSRepository()
{
    auto& m = manager();
    // The listener leaves before the channels are given back, so the manager no longer holds this
    // object as a listener during the teardown.
    m.removeListener(this);
    // Whatever is still held goes with the screen.
    if (_positionSymbols)
        stopAllPositionFollow(_heldSymbols);
    // The position follow is over by now, so nullopt is passed and all five topics of each symbol
    // are dropped. The loop leaves the hash untouched, which keeps its iterator valid.
    for (auto it = _symbolHandles.begin(); it != _symbolHandles.end(); ++it)
        m.removeChannelParam(it.value(), _symbolFollowParmas(QStringLiteral("unsubscribe"), it.key(), std::nullopt));
}

FuturesWsManager& FuturesHomeWSRepository::manager() const
{
    return wsManager(_marketType);
}

QJsonObject FuturesHomeWSRepository::_symbolFollowParmas(const QString& method, const QString& symbol,
                                                          const std::optional<QStringList>& positionSymbols)
{
    QList<FuturesTopic> topics{FuturesTopic(FuturesEvent::trade, {symbol}), FuturesTopic(FuturesEvent::fundRate, {symbol}),
                               FuturesTopic(FuturesEvent::ticker, {symbol}), FuturesTopic(FuturesEvent::markPrice, {symbol}),
                               FuturesTopic(FuturesEvent::indexPrice, {symbol})};
    // Only an unsubscription can be shortened. Dropping BTC while BTC is among the held positions
    // names trade, fund rate and index price only.
    const bool keepPositionTopics =
        method == QLatin1String("unsubscribe") && positionSymbols && positionSymbols->contains(symbol);
    QJsonArray params;
    for (const FuturesTopic& t : topics) {
        if (keepPositionTopics && (t.event == FuturesEvent::ticker || t.event == FuturesEvent::markPrice))
            continue;
        params.append(t.key());
    }
    return QJsonObject{{QStringLiteral("method"), method}, {QStringLiteral("params"), params}};
}

QJsonObject FuturesHomeWSRepository::positionFrame(const QString& method, const QString& prefix,
                                                   const QStringList& symbols)
{
    QJsonArray params;
    for (const QString& s : symbols)
        params.append(prefix + s);
    return QJsonObject{{QStringLiteral("method"), method}, {QStringLiteral("params"), params}};
}

void FuturesHomeWSRepository::startSymbolFollow(const QString& symbol)
{
    if (_symbol)
        stopSymbolFollow(*_symbol);
    _symbol = symbol;
    // Take this reference only after the stop above, which erases from the same hash and could
    // invalidate it. For a new symbol, operator[] inserts an empty handle that the assignment
    // below fills.
    auto& handle = _symbolHandles[symbol];
    if (handle.isValid()) // followed already and not stopped: one count is enough
        return;
    handle = manager().addChannelParam(_symbolFollowParmas(QStringLiteral("subscribe"), symbol, std::nullopt),
                                       _symbolFollowParmas(QStringLiteral("unsubscribe"), symbol, std::nullopt), symbol);
}

void FuturesHomeWSRepository::stopSymbolFollow(const QString& symbol)
{
    auto it = _symbolHandles.find(symbol);
    // A symbol that is not followed returns here, so startSymbolFollow may stop its last symbol
    // again after an explicit stop, which leaves _symbol set.
    if (it == _symbolHandles.end())
        return;
    // Positions still held keep their ticker and mark price, the selected one's included.
    std::optional<QStringList> held;
    // _positionSymbols tells whether a follow is on, but it lacks the selected contract. With
    // positions in BTC and ETH and BTC selected it holds only ETH, so _heldSymbols is what
    // protects BTC's ticker here.
    if (_positionSymbols)
        held = _heldSymbols;
    manager().removeChannelParam(it.value(), _symbolFollowParmas(QStringLiteral("unsubscribe"), symbol, held));
    _symbolHandles.erase(it);
}

void FuturesHomeWSRepository::startAllPositionFollow(const QString& selected, const QStringList& symbols)
{
    auto& m = manager();
    // Copied before the members are overwritten, because the contracts that left are found by
    // comparing the old list with the new one.
    const QStringList previous = _positionSymbols.value_or(QStringList());
    _heldSymbols = unique(symbols);
    QStringList next = _heldSymbols;
    // The selected contract gets its ticker and mark price from the symbol follow, so the position
    // frames leave it out.
    next.removeAll(selected);
    _positionSymbols = next;

    // The new frames go out first, then the old holders leave (so nothing drops in between).
    ChannelHandle oldTickers = std::exchange(_tickers, m.addChannel(FuturesTopic(FuturesEvent::tickers)));
    ChannelHandle oldTicker = std::exchange(
        _positionsTicker, m.addChannelParam(positionFrame(QStringLiteral("subscribe"), kTicker, next),
                                            positionFrame(QStringLiteral("unsubscribe"), kTicker, next), kPositionsTicker));
    ChannelHandle oldMark = std::exchange(
        _positionsMark, m.addChannelParam(positionFrame(QStringLiteral("subscribe"), kMark, next),
                                          positionFrame(QStringLiteral("unsubscribe"), kMark, next), kPositionsMark));
    m.removeChannel(oldTickers);
    m.removeChannelParam(oldTicker);
    m.removeChannelParam(oldMark);

    QStringList left;
    for (const QString& s : previous) {
        // With ETH and SOL before and only ETH now, SOL is unsubscribed, unless it has become the
        // selected contract or is the one startSymbolFollow last took, whose own follow needs
        // these topics.
        if (!next.contains(s) && s != selected && s != _symbol.value_or(QString()))
            left << s;
    }
    if (!left.isEmpty()) {
        m.sendFrame(positionFrame(QStringLiteral("unsubscribe"), kTicker, left));
        m.sendFrame(positionFrame(QStringLiteral("unsubscribe"), kMark, left));
    }
}

void FuturesHomeWSRepository::stopAllPositionFollow(const QStringList& symbols)
{
    auto& m = manager();
    // The destructor passes _heldSymbols itself, which is cleared below, so the work is done on a
    // copy. Followed symbols the caller did not name are added: BTC given and ETH followed
    // unsubscribes both.
    QStringList all = symbols;
    for (const QString& s : _positionSymbols.value_or(QStringList())) {
        if (!all.contains(s))
            all << s;
    }
    m.removeChannel(_tickers);
    m.removeChannelParam(_positionsTicker, positionFrame(QStringLiteral("unsubscribe"), kTicker, all));
    m.removeChannelParam(_positionsMark, positionFrame(QStringLiteral("unsubscribe"), kMark, all));
    // Reset rather than emptied, because an empty list still counts as a running follow in
    // stopSymbolFollow and in the destructor.
    _positionSymbols.reset();
    _heldSymbols.clear();
}

template<class Fn>
void FuturesHomeWSRepository::guarded(const char* event, Fn&& fn)
{
    try {
        // This covers the page's handler as well as the conversion, so a std::exception from
        // either is logged and goes no further. Other thrown types pass through.
        fn();
    } catch (const std::exception& e) {
        qCCritical(lcFuturesHomeWs) << "dropped a malformed" << event << "event:" << e.what();
    }
}

void FuturesHomeWSRepository::didReceiveFuturesTradeData(const FuturesTrade& trade, const QString&)
{
    guarded("trade", [&] { _page->didReceiveFuturesTradeData(trade); });
}

void FuturesHomeWSRepository::didReceiveFuturesTickerData(const FuturesTicker& ticker, const QString& symbol)
{
    guarded("ticker", [&] { _page->didReceiveFuturesTickerData(FuturesTickertModel::fromTicker(ticker), symbol); });
}

void FuturesHomeWSRepository::didReceiveFuturesTickersData(const QList<FuturesTicker>& list)
{
    // The list is converted in full before the page is called, so one ticker that throws drops the
    // whole batch and the page never sees part of it.
    guarded("tickers", [&] {
        QList<FuturesTickertModel> out;
        out.reserve(list.size());
        for (const FuturesTicker& t : list)
            out.append(FuturesTickertModel::fromTicker(t));
        _page->didReceiveFuturesTickersData(out);
    });
}

void FuturesHomeWSRepository::didReceiveFuturesIndexPriceData(const FuturesMarkIndexPrice& price, const QString& symbol)
{
    guarded("index price", [&] {
        // Index and mark prices arrive as the same record type, so the kind is set here, where the
        // event still tells them apart.
        _page->didReceiveFuturesIndexPriceData(FuturesPriceModel::fromPrice(price).copyWith(CoinSelectedPrice::INDEX),
                                               symbol);
    });
}

void FuturesHomeWSRepository::didReceiveFuturesMarkPriceData(const FuturesMarkIndexPrice& price, const QString& symbol)
{
    guarded("mark price", [&] {
        _page->didReceiveFuturesMarkPriceData(FuturesPriceModel::fromPrice(price).copyWith(CoinSelectedPrice::MARK),
                                              symbol);
    });
}

void FuturesHomeWSRepository::didReceiveFuturesFundRateData(const FuturesFundRate& rate, const QString& symbol)
{
    guarded("fund rate", [&] { _page->didReceiveFuturesFundRateData(rate, symbol); });
}

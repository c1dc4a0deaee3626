/*
 * Loads the flash news page by page and turns the items into rows for QML. A switch read from the
 * back end gates both refreshes and further pages, and one loading flag keeps two loads from
 * overlapping. Loading changes the item list, the page index and the has-more flag, then announces
 * them with one signal. The rows are computed on demand from that list and the current spot
 * market, so live price changes appear without a new request. Local times are cached between
 * builds.
 */
#include "features/home/controller/home_controller_support.h"
#include "features/trade/market/models/market_list_row.h"
#include "platform/core/property_update.h"

// Starts no load itself; _checkFlashNewsEnabled does that after storing the server's answer.
void HomeController::setFlashNewsEnabled(bool enabled)
{
    updateProperty(this, _flashNewsEnabled, enabled, &HomeController::flashNewsEnabledChanged);
}

// The counter rises and the scroll message goes out at once, without waiting for the load, even
// when that load is dropped because another is running.
void HomeController::refreshFlashNewsAndScrollToTop()
{
    if (!_flashNewsEnabled)
        return;
    ++_flashNewsRefreshCount;
    Q_EMIT flashNewsRefreshCountChanged();
    refreshFlashNews();
    eventBus().fire(MessageEvent{kScrollToFlashNewsMessage, QVariant()});
}

QCoro::Task<> HomeController::_checkFlashNewsEnabled()
{
    // The controller can be destroyed while the request is pending, so members are touched after
    // the wait only once this guard still holds.
    QPointer<HomeController> self(this);
    const bool open = co_await FlashNewsRepository::checkNewOpen();
    if (!self)
        co_return;
    setFlashNewsEnabled(open);
    if (open)
        run(loadFlashNewsList(true));
}

QCoro::Task<> HomeController::loadFlashNewsList(bool refresh)
{
    QPointer<HomeController> self(this);
    if (!_flashNewsEnabled)
        co_return;
    if (_isLoadingFlashNews) {
        logger.d(QStringLiteral("home: a flash-news load is running"));
        co_return;
    }
    if (!refresh && !_flashNewsHasMore)
        co_return;
    // Nothing suspends between the check above and this line, so a second call cannot slip in
    // between. The signal goes out here and again at the end because the loading flag shares it
    // with the list.
    _isLoadingFlashNews = true;
    Q_EMIT flashNewsListChanged();
    if (refresh) {
        _flashNewsClock.clear(); // a new zone shows from the next refresh
        _flashNewsPageIndex = 1;
        _flashNewsHasMore = true;
        try {
            const QList<FlashNewsModel> cached = HomeCache::getFlashNewsModel();
            // Stored items only fill an empty list, so a refresh never swaps what is already shown
            // for an older copy.
            if (!cached.isEmpty() && _flashNewsList.isEmpty())
                _flashNewsList = cached;
        } catch (const std::exception& e) {
            logFailure("reading the stored flash news", e);
        }
    }
    const std::optional<FlashNewsListModel> page = co_await FlashNewsRepository::getFlashNewsList(_flashNewsPageIndex, refresh);
    if (!self)
        co_return;
    if (page) {
        // The old items stay until an answer arrives: a refresh without one keeps them, while an
        // answered but empty page leaves the list empty.
        if (refresh)
            _flashNewsList.clear();
        if (page->list && !page->list->isEmpty()) {
            HomeCache::saveFlashNewsModel(*page->list);
            _flashNewsList.append(*page->list);
            // The index moves only after a page with items, so a failed load of page 3 asks for
            // page 3 again next time.
            ++_flashNewsPageIndex;
            _flashNewsHasMore = page->hasMore.value_or(false);
        } else {
            _flashNewsHasMore = false;
        }
    } else {
        logger.w(QStringLiteral("home: no flash-news page %1").arg(_flashNewsPageIndex));
    }
    _isLoadingFlashNews = false;
    Q_EMIT flashNewsListChanged();
}

void HomeController::openFlashNews(const QString& id)
{
    if (id.isEmpty())
        return;
    // The id is a parameter, not a capture: the coroutine keeps its own copy of parameters,
    // whereas captures would vanish with the temporary lambda at the first suspension.
    AppErrorZone::run([](QString id) -> QCoro::Task<> {
        RouteParameters parameters;
        parameters.insert(QStringLiteral("id"), id);
        QVariantMap args;
        args.insert(QStringLiteral("id"), id);
        const QVariant arguments(args);
        try {
            co_await Router::instance().toNamed(QStringLiteral("/flashNewsDetail"), arguments, parameters);
        } catch (const std::exception& e) {
            logger.w(QStringLiteral("home: the flash news did not open: ") + QString::fromUtf8(e.what()));
        }
    }(id));
}

namespace {

// A coin's live USDT pair from the spot market data: its change text and sign, or nothing.
std::optional<MarketListRow> liveUsdtPair(const SpotMarketData* market, const QString& coin)
{
    if (!market || coin.trimmed().isEmpty())
        return std::nullopt;
    // The lookup key is the trimmed, lower-case coin plus the suffix, so " BTC " becomes
    // "btc_usdt".
    const SpotMarketEntryPtr e = market->allSymbols.find(coin.trimmed().toLower() + QStringLiteral("_usdt"));
    if (!e)
        return std::nullopt;
    return MarketListRow::fromSpot(*e);
}

// Up to three chips of the item's coins that have a live USDT pair, in the item's order.
QVariantList coinChips(const SpotMarketData* market, const std::optional<QStringList>& coins)
{
    QVariantList out;
    for (const QString& coin : coins.value_or(QStringList())) {
        // The limit counts chips added, not coins examined, so a coin without a live pair takes no
        // place.
        if (out.size() == 3)
            break;
        const std::optional<MarketListRow> pair = liveUsdtPair(market, coin);
        if (!pair)
            continue;
        // The coin as the item names it.
        const bool usdt = coin.compare(QLatin1String("USDT"), Qt::CaseInsensitive) == 0;
        out.append(QVariantMap{{"label", usdt ? coin : coin + QStringLiteral("/USDT")},
                               {"changeText", pair->displayChangePercent()},
                               {"sign", pair->changeSign()},
                               {"symbol", pair->symbol}});
    }
    return out;
}

} // namespace

QVariantList HomeController::flashNewsRows() const
{
    // Holding the shared pointer keeps one market snapshot alive for the whole build.
    const std::shared_ptr<SpotMarketData> market = SpotMarketDataSource::instance().current();
    // Day groups in the order their day first occurs; items keep list order inside a group.
    QStringList days;
    // The hash has no order, so the list of days carries it. Items dated 2nd, 1st, 2nd give the
    // days 2nd, 1st with indexes [0, 2] and [1], and rows in the order 0, 2, 1.
    QHash<QString, QList<int>> members;
    // The rows are built again on every market frame, and a local time costs a look at the system's
    // zone file: each item's day and time are worked out once.
    if (_flashNewsClock.size() > 4 * _flashNewsList.size() + 64)
        _flashNewsClock.clear();
    // The returned reference points into the hash and a later insert may invalidate it, so callers
    // copy the day or time out at once. The clearing above happens before any lookup, once the
    // cache exceeds 144 entries for 20 items, for example.
    const auto clockOf = [this](qint64 ms) -> const FlashNewsClock& {
        auto it = _flashNewsClock.constFind(ms);
        if (it == _flashNewsClock.constEnd()) {
            const QDateTime local = QDateTime::fromMSecsSinceEpoch(ms).toLocalTime();
            it = _flashNewsClock.insert(ms, {local.toString(QStringLiteral("yyyy-MM-dd")), local.toString(QStringLiteral("HH:mm:ss"))});
        }
        return *it;
    };
    const auto dayOf = [&clockOf](const FlashNewsModel& m) {
        // An item with neither a timestamp nor a date falls into a group with an empty day.
        return m.timestamp ? clockOf(*m.timestamp).day : m.date.value_or(QString());
    };
    for (int i = 0; i < _flashNewsList.size(); ++i) {
        const QString day = dayOf(_flashNewsList.at(i));
        if (!members.contains(day))
            days.append(day);
        members[day].append(i);
    }
    QVariantList out;
    for (int g = 0; g < days.size(); ++g) {
        const QList<int>& group = members.value(days.at(g));
        for (int k = 0; k < group.size(); ++k) {
            const FlashNewsModel& m = _flashNewsList.at(group.at(k));
            const QString time = m.timestamp ? clockOf(*m.timestamp).time : m.time.value_or(QString());
            // The main coin's change is the live one; the item's own figure stands in without it.
            const QString coin = m.coinSymbol.value_or(QString());
            const std::optional<MarketListRow> live = liveUsdtPair(market.get(), coin);
            const QString change = live ? live->displayChangePercent() : m.coinChangePercent.value_or(QString());
            // Without a live pair the leading character decides: "+1.2%" is rising with sign 1,
            // while "0.00%" or an empty text gives sign -1. A live sign of 0 stays 0 and is not
            // rising.
            const bool rising = live ? live->changeSign() > 0 : change.startsWith(QLatin1Char('+'));
            const int sign = live ? live->changeSign() : (rising ? 1 : -1);
            // The list is flat, so each row carries its place in its day: in a group of three, k =
            // 0 is the header and k = 2 the last; a lone item is both.
            out.append(QVariantMap{{"id", m.id.value_or(QString())},
                                   {"title", m.title.value_or(QString())},
                                   {"dayText", days.at(g)},
                                   {"dayHeader", k == 0},
                                   {"firstGroup", g == 0},
                                   {"lastOfDay", k == group.size() - 1},
                                   {"timeText", time},
                                   {"coinSymbol", coin},
                                   {"changeText", change},
                                   {"rising", rising},
                                   {"live", live.has_value()},
                                   {"sign", sign},
                                   {"chips", coinChips(market.get(), m.currencies)},
                                   {"placeholder", m.id.value_or(QString()) == QLatin1String("-1")}});
        }
    }
    return out;
}

// Reads the tab shell's own constant, so the two heights cannot drift apart.
double HomeController::bottomNavHeight()
{
    return TabShell::barHeight;
}

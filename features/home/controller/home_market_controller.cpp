#include "features/home/controller/home_market_controller.h"

#include "app/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/log/logger.h"
#include "common/service/market_data/market_repositories.h"
#include "features/home/cache/home_cache.h"
#include "features/main/nav/bottom_tab_id.h"
#include "features/main/nav/ravu_bottom_nav_bar_controller.h"
#include "features/trade/market/controller/star_symbol_controller.h"
#include "features/trade/market/pages/market_page_state.h"
#include "features/trade/common/utils/trade_route_helper.h"

#include <QPointer>
#include <algorithm>

static const bool registered =
    PageControllerRegistry::add<HomeMarketController>([] { return new HomeMarketController; });

namespace {

constexpr int kFrameMs = 16;

Decimal figure(const std::optional<Decimal>& d)
{
    return d.value_or(Decimal());
}

// Top symbols as rows: the displayable symbol of each name, one per base, USDT-quoted only.
QList<MarketListRow> topRows(const QList<TopSymbolModel>& tops, const SpotMarketData& spot, const QStringList& stars)
{
    QList<MarketListRow> out;
    QStringList bases;
    for (const TopSymbolModel& t : tops) {
        if (!t.symbol)
            continue;
        SpotMarketEntryPtr e = spot.displaySymbols.find(*t.symbol);
        if (!e)
            continue;
        const QString base = e->symbol.baseCurrency.toLower();
        if (bases.contains(base) || e->symbol.quoteCurrency.toLower() != QLatin1String("usdt"))
            continue;
        bases.append(base);
        MarketListRow row = MarketListRow::fromSpot(*e);
        row.isStar = stars.contains(e->name);
        out.append(row);
        if (out.size() == HomeMarketController::kRankRows)
            break;
    }
    return out;
}

} // namespace

HomeMarketController::HomeMarketController(QObject* parent)
    : BaseController(parent), _tickers(this, [this] { Q_EMIT followingChanged(); })
{
}

HomeMarketController::~HomeMarketController()
{
    _tickers.close();
}

HomeMarketController* HomeMarketController::to()
{
    return Get::tryFind<HomeMarketController>();
}

void HomeMarketController::onInit()
{
    BaseController::onInit();
    registerMarketServices();
    // Without favourites the card opens on the hot list.
    if (auto* star = Get::tryFind<StarSymbolController>(); !star || star->spotStars().isEmpty())
        _marketTabIndex = 1;
    try {
        _hotTopSymbols = HomeCache::getHotMarketTopSymbols();
        _newestTopSymbols = HomeCache::getNewMarketTopSymbols();
    } catch (const std::exception& e) {
        logger.w(QStringLiteral("home market: stored top lists unreadable: ") + QString::fromUtf8(e.what()));
    }
    AppErrorZone::run(_loadHotSymbolList());
    AppErrorZone::run(_loadNewestSymbolList());
}

void HomeMarketController::onClose()
{
    _tickers.close();
    _spotData.cancel();
    _futureData.cancel();
    for (const auto& c : _connections)
        disconnect(c);
    _connections.clear();
    _frameTimer.cancel();
    BaseController::onClose();
}

void HomeMarketController::setMarketTabIndex(int index)
{
    if (index < 0 || index > 5 || index == _marketTabIndex)
        return;
    _marketTabIndex = index;
    Q_EMIT marketTabIndexChanged();
    schedule();
}

void HomeMarketController::setStarTabIndex(int index)
{
    if (index < 0 || index > 2 || index == _starTabIndex)
        return;
    _starTabIndex = index;
    Q_EMIT starTabIndexChanged();
    schedule();
}

void HomeMarketController::setVisible(bool visible)
{
    if (visible == _visible)
        return;
    _visible = visible;
    _tickers.setShown(visible);
    if (visible) {
        connectInputs();
        _dirty = true;
        recompute();
    } else {
        _spotData.cancel();
        _futureData.cancel();
        for (const auto& c : _connections)
            disconnect(c);
        _connections.clear();
        _frameTimer.cancel();
    }
    Q_EMIT visibleChanged();
}

void HomeMarketController::connectInputs()
{
    _spotData = SpotMarketDataSource::get().stream().listen([this](const std::shared_ptr<SpotMarketData>&) { schedule(); });
    _futureData = FutureMarketDataSource::get().stream().listen([this](const std::shared_ptr<FutureMarketData>&) { schedule(); });
    if (auto* star = Get::tryFind<StarSymbolController>()) {
        _connections << connect(star, &StarSymbolController::spotStarsChanged, this, &HomeMarketController::schedule);
        _connections << connect(star, &StarSymbolController::futureStarsChanged, this, &HomeMarketController::schedule);
    }
}

void HomeMarketController::schedule()
{
    _dirty = true;
    // Hidden: nothing to draw; the rows are computed again when the card shows.
    if (!_visible || _frameTimer.isActive())
        return;
    _frameTimer = Timer::singleShot(kFrameMs, [this] { recompute(); }, this);
}

QList<MarketListRow> HomeMarketController::rowsFor(int marketTab, int starTab, const SpotMarketData& spot,
                                                   const FutureMarketData& future, const QStringList& spotStars,
                                                   const QStringList& futureStars, const QList<TopSymbolModel>& hot,
                                                   const QList<TopSymbolModel>& newest)
{
    QList<MarketListRow> out;
    switch (marketTab) {
    case 1:
        return topRows(hot, spot, spotStars);
    case 4:
        return topRows(newest, spot, spotStars);
    case 2:
    case 3:
    case 5: {
        QList<SpotMarketEntryPtr> all(spot.displaySymbols.begin(), spot.displaySymbols.end());
        const auto key = [marketTab](const SpotMarketEntryPtr& e) {
            return marketTab == 5 ? figure(e->ticker.v) : figure(e->ticker.cr);
        };
        std::stable_sort(all.begin(), all.end(), [&](const SpotMarketEntryPtr& a, const SpotMarketEntryPtr& b) {
            return marketTab == 3 ? key(a) < key(b) : key(b) < key(a);
        });
        for (const SpotMarketEntryPtr& e : all) {
            MarketListRow row = MarketListRow::fromSpot(*e);
            row.isStar = spotStars.contains(e->name);
            out.append(row);
            if (out.size() == kRankRows)
                break;
        }
        return out;
    }
    default:
        break;
    }
    if (starTab == 1) {
        for (const QString& name : futureStars)
            if (FutureMarketEntryPtr e = findFutureSymbol(future.displaySymbols, name)) {
                MarketListRow row = MarketListRow::fromFuture(*e);
                row.isStar = true;
                out.append(row);
            }
        return out;
    }
    if (starTab == 2)
        return out; // the AI-bot sub-tab shows products, not market rows
    for (const QString& name : spotStars)
        if (SpotMarketEntryPtr e = spot.displaySymbols.find(name)) {
            MarketListRow row = MarketListRow::fromSpot(*e);
            row.isStar = true;
            out.append(row);
        }
    return out;
}

void HomeMarketController::recompute()
{
    _frameTimer.cancel();
    if (!_dirty)
        return;
    _dirty = false;
    const auto spot = SpotMarketDataSource::instance().current();
    const auto future = FutureMarketDataSource::instance().current();
    QStringList spotStars, futureStars;
    if (auto* star = Get::tryFind<StarSymbolController>()) {
        spotStars = star->spotStars();
        futureStars = star->futureStars();
    }
    _lastChangedRows = _model.setRows(rowsFor(_marketTabIndex, _starTabIndex, spot ? *spot : SpotMarketData(),
                                              future ? *future : FutureMarketData(), spotStars, futureStars,
                                              _hotTopSymbols, _newestTopSymbols));
}

QCoro::Task<> HomeMarketController::_loadHotSymbolList()
{
    QPointer<HomeMarketController> self(this);
    const auto answer = co_await SpotMarketRepository::getMarketTopSymbols(MarketTopType::HOT);
    if (!self)
        co_return;
    if (!answer)
        co_return;
    HomeCache::saveHotMarketTopSymbols(*answer);
    _hotTopSymbols = *answer;
    schedule();
}

QCoro::Task<> HomeMarketController::_loadNewestSymbolList()
{
    QPointer<HomeMarketController> self(this);
    const auto answer = co_await SpotMarketRepository::getMarketTopSymbols(MarketTopType::NEWEST);
    if (!self)
        co_return;
    if (!answer)
        co_return;
    HomeCache::saveNewMarketTopSymbols(*answer);
    _newestTopSymbols = *answer;
    schedule();
}

void HomeMarketController::openMarket()
{
    if (auto* nav = RavuBottomNavBarController::find())
        nav->switchTabWithId(BottomTabId::market);
}

void HomeMarketController::openSymbol(int row)
{
    const QString symbol = _model.symbolAt(row);
    if (symbol.isEmpty())
        return;
    if (_marketTabIndex == 0 && _starTabIndex == 1)
        goFutureUTradePage(symbol);
    else
        goSpotTradePage(symbol);
}

/*
 * Each public call picks a StarSide, which bundles references to one market's lists with that
 * market's signals, and hands it to a helper shared by spot and futures. After onInit has read the
 * stored lists, every change to a device list goes through publishLocal. Recommended rows arrive
 * later from two coroutines started in onInit, and their ticks stay in memory until a save turns
 * them into favourites. Server lists are kept beside the device lists and are not merged into
 * them.
 */
#include "features/trade/market/controller/star_symbol_controller.h"

#include "common/base/error_zone.h"
#include "common/service/market_data/market_data_source.h"
#include "common/service/market_data/market_repositories.h"
#include "common/utils/storage/key_value_storage.h"

#include <QPointer>

namespace {

// The rows are copies, so a tick changed in QML has to come back through the toggleCheck methods
// to count.
QVariantList toVariant(const QList<StarSymbolController::RecommendItem>& items)
{
    QVariantList out;
    for (const auto& i : items)
        out << QVariantMap{{QStringLiteral("symbol"), i.symbol}, {QStringLiteral("pairText"), i.pairText},
                           {QStringLiteral("checked"), i.checked}};
    return out;
}

// Row order becomes favourite order. A ticked row with an empty symbol is skipped, so it can't be
// stored as a blank favourite.
QStringList checkedNames(const QList<StarSymbolController::RecommendItem>& items)
{
    QStringList out;
    for (const auto& i : items)
        if (i.checked && !i.symbol.isEmpty())
            out << i.symbol;
    return out;
}

bool toggle(QList<StarSymbolController::RecommendItem>& items, const QString& symbol)
{
    // Only the first match flips. An unknown symbol returns false, which lets toggleRecommend stay
    // silent.
    for (auto& i : items) {
        if (i.symbol == symbol) {
            i.checked = !i.checked;
            return true;
        }
    }
    return false;
}

/// The first symbols of a market as recommended items, each named by its upper-case base and
/// quote joined with separator.
template<class Entries>
QList<StarSymbolController::RecommendItem> recommendOf(const Entries& entries, const char* baseKey,
                                                       const char* quoteKey, const QString& separator)
{
    QList<StarSymbolController::RecommendItem> items;
    for (const auto& e : entries) {
        if (items.size() == StarSymbolController::kRecommendCount)
            break;
        // With separator "/", base "btc" and quote "usdt" give "BTC/USDT"; with an empty separator
        // they give "BTCUSDT". An absent key reads as empty text, and the row is still added.
        const QString base = e->json.value(QLatin1String(baseKey)).toString().toUpper();
        const QString quote = e->json.value(QLatin1String(quoteKey)).toString().toUpper();
        items.append({e->name, base + separator + quote, true});
    }
    return items;
}

} // namespace

StarSymbolController::StarSymbolController(QObject* parent) : BaseController(parent)
{
    // The shown lists and the recommended rows are published under both names.
    connect(this, &StarSymbolController::spotStarsChanged, this, &StarSymbolController::displaySpotStarListChanged);
    connect(this, &StarSymbolController::futureStarsChanged, this,
            &StarSymbolController::displayFutureStarListChanged);
    connect(this, &StarSymbolController::recommendSpotListChanged, this,
            &StarSymbolController::recommendSpotStarListChanged);
    connect(this, &StarSymbolController::recommendFutureListChanged, this,
            &StarSymbolController::recommendFutureStarListChanged);
}

void StarSymbolController::onInit()
{
    BaseController::onInit();
    _localSpotStars = KeyValueStorage::instance().getStringList(localSpotKey);
    _localFutureStars = KeyValueStorage::instance().getStringList(localFutureKey);
    // Each market waits in its own task, so a slow spot answer doesn't hold back the futures rows,
    // and onInit returns without waiting for either.
    AppErrorZone::run(_initRecommendSpotStarList());
    AppErrorZone::run(_initRecommendFutureStarList());
}

// The lists are references, so writing through a side changes the controller even when the side is
// const, and a side must not outlive the controller. The four signal pointers share one type: keep
// them in the order of the struct's fields, because the compiler accepts a swapped pair.
StarSymbolController::StarSide StarSymbolController::spotSide()
{
    return {localSpotKey, _localSpotStars, _serverSpotStars, _recommendSpot,
            &StarSymbolController::spotStarsChanged, &StarSymbolController::localSpotStarListChanged,
            &StarSymbolController::userSpotStarListChanged,
            &StarSymbolController::recommendSpotListChanged};
}

StarSymbolController::StarSide StarSymbolController::futureSide()
{
    return {localFutureKey, _localFutureStars, _serverFutureStars, _recommendFuture,
            &StarSymbolController::futureStarsChanged, &StarSymbolController::localFutureStarListChanged,
            &StarSymbolController::userFutureStarListChanged,
            &StarSymbolController::recommendFutureListChanged};
}

void StarSymbolController::publishLocal(const StarSide& side, const QStringList& names)
{
    // Storage and memory are both updated before the signals, so a slot that reads either one sees
    // the new list.
    KeyValueStorage::instance().putStringList(side.key, names);
    side.local = names;
    emit(this->*side.deviceChanged)();
    emit(this->*side.localChanged)();
}

bool StarSymbolController::addStar(const StarSide& side, const QString& symbol)
{
    // The match is exact, including case. Adding B to [A] publishes [A, B]; adding A again writes
    // nothing and emits nothing.
    if (side.local.contains(symbol))
        return false;
    publishLocal(side, QStringList(side.local) << symbol);
    return true;
}

bool StarSymbolController::deleteStar(const StarSide& side, const QString& symbol)
{
    if (!side.local.contains(symbol))
        return false;
    // The removal works on a copy, so the member keeps its old value until publishLocal replaces
    // it.
    QStringList next = side.local;
    next.removeOne(symbol);
    publishLocal(side, next);
    return true;
}

void StarSymbolController::toggleRecommend(const StarSide& side, const QString& symbol)
{
    // Nothing is stored here; a tick only matters once saveRecommend reads it.
    if (toggle(side.recommend, symbol))
        emit(this->*side.recommendChanged)();
}

bool StarSymbolController::saveRecommend(const StarSide& side, const QList<RecommendItem>& list)
{
    // The names are copied out before publishing because list may be the controller's own
    // recommended list, which a slot could change while the signals run.
    const QStringList names = checkedNames(list);
    // Nothing ticked stores nothing: the local list already reads as empty.
    if (names.isEmpty())
        return false;
    publishLocal(side, names);
    return true;
}

void StarSymbolController::setRecommend(const StarSide& side, const QList<RecommendItem>& items)
{
    // A shorter list is taken whole and a longer one loses its tail. The given ticks replace the
    // current ones.
    side.recommend = items.mid(0, kRecommendCount);
    emit(this->*side.recommendChanged)();
}

bool StarSymbolController::addSpotStarSymbol(const QString& symbol) { return addStar(spotSide(), symbol); }
bool StarSymbolController::deleteSpotStarSymbol(const QString& symbol) { return deleteStar(spotSide(), symbol); }
bool StarSymbolController::addFutureStarSymbol(const QString& symbol) { return addStar(futureSide(), symbol); }
bool StarSymbolController::deleteFutureStarSymbol(const QString& symbol) { return deleteStar(futureSide(), symbol); }

bool StarSymbolController::updateSpotStarSymbolList(const QStringList& names)
{
    // The list is taken as given: duplicates stay, and an empty list clears the favourites. The
    // result is true in every case.
    publishLocal(spotSide(), names);
    return true;
}

bool StarSymbolController::updateFutureStarSymbolList(const QStringList& names)
{
    publishLocal(futureSide(), names);
    return true;
}

void StarSymbolController::toggleCheckSpotRecommendItem(const QString& symbol) { toggleRecommend(spotSide(), symbol); }
void StarSymbolController::toggleCheckFutureRecommendItem(const QString& symbol)
{
    toggleRecommend(futureSide(), symbol);
}
bool StarSymbolController::saveStarRecommendSpotSymbolList() { return saveRecommend(spotSide(), _recommendSpot); }
bool StarSymbolController::saveStarRecommendFutureSymbolList() { return saveRecommend(futureSide(), _recommendFuture); }
bool StarSymbolController::saveStarRecommendSpotSymbolList(const QList<RecommendItem>& list)
{
    return saveRecommend(spotSide(), list);
}
bool StarSymbolController::saveStarRecommendFutureSymbolList(const QList<RecommendItem>& list)
{
    return saveRecommend(futureSide(), list);
}
void StarSymbolController::setRecommendSpot(const QList<RecommendItem>& items) { setRecommend(spotSide(), items); }
void StarSymbolController::setRecommendFuture(const QList<RecommendItem>& items) { setRecommend(futureSide(), items); }

QCoro::Task<> StarSymbolController::_initRecommendSpotStarList()
{
    // The controller may be destroyed while the task waits. The guard then reads as null, so it is
    // tested before any member is touched.
    QPointer<StarSymbolController> self(this);
    QCoro::Task<std::shared_ptr<SpotMarketData>> first = SpotMarketDataSource::instance().firstNotEmpty();
    const std::shared_ptr<SpotMarketData> data = co_await first;
    // Without data the recommended rows stay as they were, and no signal goes out.
    if (!self || !data)
        co_return;
    self->setRecommendSpot(recommendOf(data->displaySymbols, "baseCurrency", "quoteCurrency", QStringLiteral("/")));
}

QCoro::Task<> StarSymbolController::_initRecommendFutureStarList()
{
    QPointer<StarSymbolController> self(this);
    QCoro::Task<std::shared_ptr<FutureMarketData>> first = FutureMarketDataSource::instance().firstNotEmpty();
    const std::shared_ptr<FutureMarketData> data = co_await first;
    if (!self || !data)
        co_return;
    // Futures entries use other keys than spot ones, and their pair text has no separator.
    self->setRecommendFuture(recommendOf(data->displaySymbols, "baseCoin", "quoteCoin", QString()));
}

// The request is taken by value so that this coroutine's frame owns it through the wait; the
// callers return at once and keep nothing alive.
QCoro::Task<> StarSymbolController::_loadUserStars(QCoro::Task<std::optional<QStringList>> request, bool future)
{
    QPointer<StarSymbolController> self(this);
    const std::optional<QStringList> list = co_await request;
    // No answer leaves the previous server list in place, while an answered empty list does
    // replace it.
    if (!self || !list)
        co_return;
    // The side is built after the wait, once the guard has shown that the members it refers to
    // still exist.
    const StarSide side = future ? self->futureSide() : self->spotSide();
    side.server = *list;
    emit(self->*side.serverChanged)();
    // the shown list stays the device's; listeners only redraw
    emit(self->*side.localChanged)();
}

QCoro::Task<> StarSymbolController::_loadUserSpotStarList()
{
    return _loadUserStars(SpotMarketRepository::getSpotStarSymbols(), false);
}

QCoro::Task<> StarSymbolController::_loadUserFutureStarList()
{
    return _loadUserStars(FutureMarketRepository::getFutureStarSymbols(), true);
}

QVariantList StarSymbolController::recommendSpotVariant() const
{
    return toVariant(_recommendSpot);
}

QVariantList StarSymbolController::recommendFutureVariant() const
{
    return toVariant(_recommendFuture);
}

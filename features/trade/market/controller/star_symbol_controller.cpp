#include "features/trade/market/controller/star_symbol_controller.h"

#include "common/service/market_data/market_data_source.h"
#include "common/service/market_data/market_repositories.h"
#include "common/utils/storage/key_value_storage.h"

#include <QPointer>

namespace {

QVariantList toVariant(const QList<StarSymbolController::RecommendItem>& items)
{
    QVariantList out;
    for (const auto& i : items)
        out << QVariantMap{{QStringLiteral("symbol"), i.symbol}, {QStringLiteral("pairText"), i.pairText},
                           {QStringLiteral("checked"), i.checked}};
    return out;
}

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
    for (auto& i : items) {
        if (i.symbol == symbol) {
            i.checked = !i.checked;
            return true;
        }
    }
    return false;
}

} // namespace

StarSymbolController::StarSymbolController(QObject* parent) : BaseController(parent) {}

void StarSymbolController::onInit()
{
    BaseController::onInit();
    _localSpotStars = KeyValueStorage::instance().getStringList(localSpotKey);
    _localFutureStars = KeyValueStorage::instance().getStringList(localFutureKey);
    _initRecommendSpotStarList();
    _initRecommendFutureStarList();
}

void StarSymbolController::publishLocalSpot(const QStringList& names)
{
    KeyValueStorage::instance().putStringList(localSpotKey, names);
    _localSpotStars = names;
    emit spotStarsChanged();
}

void StarSymbolController::publishLocalFuture(const QStringList& names)
{
    KeyValueStorage::instance().putStringList(localFutureKey, names);
    _localFutureStars = names;
    emit futureStarsChanged();
}

bool StarSymbolController::addSpotStarSymbol(const QString& symbol)
{
    if (_localSpotStars.contains(symbol))
        return false;
    publishLocalSpot(QStringList(_localSpotStars) << symbol);
    return true;
}

bool StarSymbolController::deleteSpotStarSymbol(const QString& symbol)
{
    if (!_localSpotStars.contains(symbol))
        return false;
    QStringList next = _localSpotStars;
    next.removeOne(symbol);
    publishLocalSpot(next);
    return true;
}

bool StarSymbolController::addFutureStarSymbol(const QString& symbol)
{
    if (_localFutureStars.contains(symbol))
        return false;
    publishLocalFuture(QStringList(_localFutureStars) << symbol);
    return true;
}

bool StarSymbolController::deleteFutureStarSymbol(const QString& symbol)
{
    if (!_localFutureStars.contains(symbol))
        return false;
    QStringList next = _localFutureStars;
    next.removeOne(symbol);
    publishLocalFuture(next);
    return true;
}

bool StarSymbolController::updateSpotStarSymbolList(const QStringList& names)
{
    publishLocalSpot(names);
    return true;
}

bool StarSymbolController::updateFutureStarSymbolList(const QStringList& names)
{
    publishLocalFuture(names);
    return true;
}

void StarSymbolController::toggleCheckSpotRecommendItem(const QString& symbol)
{
    if (toggle(_recommendSpot, symbol))
        emit recommendSpotListChanged();
}

void StarSymbolController::toggleCheckFutureRecommendItem(const QString& symbol)
{
    if (toggle(_recommendFuture, symbol))
        emit recommendFutureListChanged();
}

bool StarSymbolController::saveStarRecommendSpotSymbolList()
{
    const QStringList names = checkedNames(_recommendSpot);
    if (names.isEmpty())
        return false;
    publishLocalSpot(names);
    return true;
}

bool StarSymbolController::saveStarRecommendFutureSymbolList()
{
    const QStringList names = checkedNames(_recommendFuture);
    if (names.isEmpty())
        return false;
    publishLocalFuture(names);
    return true;
}

void StarSymbolController::setRecommendSpot(const QList<RecommendItem>& items)
{
    _recommendSpot = items.mid(0, kRecommendCount);
    emit recommendSpotListChanged();
}

void StarSymbolController::setRecommendFuture(const QList<RecommendItem>& items)
{
    _recommendFuture = items.mid(0, kRecommendCount);
    emit recommendFutureListChanged();
}

QCoro::Task<> StarSymbolController::_initRecommendSpotStarList()
{
    QPointer<StarSymbolController> self(this);
    QCoro::Task<std::shared_ptr<SpotMarketData>> first = SpotMarketDataSource::instance().firstNotEmpty();
    const std::shared_ptr<SpotMarketData> data = co_await first;
    if (!self || !data)
        co_return;
    QList<RecommendItem> items;
    for (const SpotMarketEntryPtr& e : data->displaySymbols) {
        if (items.size() == kRecommendCount)
            break;
        const QString base = e->json.value(QStringLiteral("baseCurrency")).toString().toUpper();
        const QString quote = e->json.value(QStringLiteral("quoteCurrency")).toString().toUpper();
        items.append({e->name, base + u'/' + quote, true});
    }
    self->setRecommendSpot(items);
}

QCoro::Task<> StarSymbolController::_initRecommendFutureStarList()
{
    QPointer<StarSymbolController> self(this);
    QCoro::Task<std::shared_ptr<FutureMarketData>> first = FutureMarketDataSource::instance().firstNotEmpty();
    const std::shared_ptr<FutureMarketData> data = co_await first;
    if (!self || !data)
        co_return;
    QList<RecommendItem> items;
    for (const FutureMarketEntryPtr& e : data->displaySymbols) {
        if (items.size() == kRecommendCount)
            break;
        const QString base = e->json.value(QStringLiteral("baseCoin")).toString().toUpper();
        const QString quote = e->json.value(QStringLiteral("quoteCoin")).toString().toUpper();
        items.append({e->name, base + quote, true});
    }
    self->setRecommendFuture(items);
}

QCoro::Task<> StarSymbolController::_loadUserSpotStarList()
{
    QPointer<StarSymbolController> self(this);
    QCoro::Task<std::optional<QStringList>> request = SpotMarketRepository::getSpotStarSymbols();
    const std::optional<QStringList> list = co_await request;
    if (!self || !list)
        co_return;
    self->_serverSpotStars = *list;
    emit self->serverSpotStarsChanged();
    // the shown list stays the device's; listeners only redraw
    emit self->spotStarsChanged();
}

QCoro::Task<> StarSymbolController::_loadUserFutureStarList()
{
    QPointer<StarSymbolController> self(this);
    QCoro::Task<std::optional<QStringList>> request = FutureMarketRepository::getFutureStarSymbols();
    const std::optional<QStringList> list = co_await request;
    if (!self || !list)
        co_return;
    self->_serverFutureStars = *list;
    emit self->serverFutureStarsChanged();
    emit self->futureStarsChanged();
}

QVariantList StarSymbolController::recommendSpotVariant() const
{
    return toVariant(_recommendSpot);
}

QVariantList StarSymbolController::recommendFutureVariant() const
{
    return toVariant(_recommendFuture);
}

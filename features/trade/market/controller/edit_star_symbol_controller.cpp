/*
 * Edits copies of the spot and futures favourites and stores them back. onInit() finds the store
 * and starts one coroutine per market, which waits for market data and splits the names into rows
 * and unlisted names. Saving merges the two again and compares the result with the store. A side
 * that never finished loading yields nothing to save, so completing early cannot wipe its
 * favourites.
 */
#include "features/trade/market/controller/edit_star_symbol_controller.h"

#include "common/base/error_zone.h"
#include "common/service/market_data/market_data_source.h"
#include "common/service/user_service.h"
#include "common/widgets/loading.h"
#include "platform/router/router.h"

EditStarSymbolController::EditStarSymbolController(QObject* parent) : BaseController(parent) {}

// Coroutines still waiting for market data hold their own reference to this flag, so they can read
// it after the controller is gone.
EditStarSymbolController::~EditStarSymbolController()
{
    *_alive = false;
}

void EditStarSymbolController::onInit()
{
    // A second run would append the unlisted names again, and saving would then insert them twice.
    if (_inited)
        return;
    _inited = true;
    BaseController::onInit();
    // Must come before the two loads, which read the favourites from _star before they first wait.
    _star = Get::tryFind<StarSymbolController>();
    Q_EMIT starControllerFound();
    AppErrorZone::run(_initSpotStarList());
    AppErrorZone::run(_initFutureStarList());
}

void EditStarSymbolController::onClose()
{
    if (_closed)
        return;
    _closed = true;
    BaseController::onClose();
}

QCoro::Task<> EditStarSymbolController::_initSpotStarList()
{
    const std::shared_ptr<bool> alive = _alive;
    // Taken before the wait, so the positions recorded below refer to the list as the page opened
    // with it.
    const QStringList names = _star ? _star->spotStars() : QStringList();
    const std::shared_ptr<SpotMarketData> data = co_await SpotMarketDataSource::get().firstNotEmpty();
    // The flag is tested first because _closed is a member and must not be read once the
    // controller is destroyed.
    if (!*alive || _closed || !data)
        co_return;
    QList<MarketListRow> rows;
    for (int i = 0; i < names.size(); ++i) {
        if (const SpotMarketEntryPtr e = data->displaySymbols.find(names[i]))
            rows.append(MarketListRow::fromSpot(*e));
        else
            _spot.unlisted.append({i, names[i]});
    }
    _spot.model.setRows(rows);
    // Set even when there are no favourites at all: an empty list then counts as loaded.
    _spot.ready = true;
    emit loaded();
}

QCoro::Task<> EditStarSymbolController::_initFutureStarList()
{
    // Runs independently of the spot load, so either side can become ready first.
    const std::shared_ptr<bool> alive = _alive;
    const QStringList names = _star ? _star->futureStars() : QStringList();
    const std::shared_ptr<FutureMarketData> data = co_await FutureMarketDataSource::get().firstNotEmpty();
    if (!*alive || _closed || !data)
        co_return;
    QList<MarketListRow> rows;
    for (int i = 0; i < names.size(); ++i) {
        if (const FutureMarketEntryPtr e = findFutureSymbol(data->displaySymbols, names[i]))
            rows.append(MarketListRow::fromFuture(*e));
        else
            _future.unlisted.append({i, names[i]});
    }
    _future.model.setRows(rows);
    _future.ready = true;
    emit loaded();
}

std::optional<QStringList> EditStarSymbolController::Side::toSave() const
{
    // Nothing is not the same as an empty list, which means that every favourite was deleted and
    // has to be stored.
    if (!ready)
        return std::nullopt;
    // Opened as A, B, C with B unlisted, the rows are A, C and B is kept with position 1. Moving C
    // to the front gives C, A, and putting B back gives C, B, A. If both rows were deleted, the
    // position is capped at 0 and B alone remains.
    QStringList names = model.names();
    // Ascending positions, so each one lands where it was among the ones put back before it.
    for (const auto& [pos, name] : unlisted)
        names.insert(std::min<qsizetype>(pos, names.size()), name);
    return names;
}

bool EditStarSymbolController::saveUpdatedStarList()
{
    if (!_star)
        return true;
    const std::optional<QStringList> spot = _spot.toSave();
    const std::optional<QStringList> future = _future.toSave();
    const bool spotChanged = spot && *spot != _star->spotStars();
    const bool futureChanged = future && *future != _star->futureStars();
    if (!spotChanged && !futureChanged)
        return true;
    UserService* user = Get::tryFind<UserService>();
    // Read once, so showing and dismissing the loading mask stay paired.
    const bool signedIn = user && user->isLogin();
    if (signedIn)
        LoadingState::instance().show(LoadingMaskType::clear);
    if (spotChanged)
        _star->updateSpotStarSymbolList(*spot);
    if (futureChanged)
        _star->updateFutureStarSymbolList(*future);
    if (signedIn)
        LoadingState::instance().dismiss();
    return true;
}

void EditStarSymbolController::complete()
{
    if (saveUpdatedStarList())
        Router::instance().back();
}

/*
 * Drives a sheet that picks a futures leverage and sends it for one or both sides of a contract.
 * The brackets come from shared data at first, then from a request started in the constructor;
 * they set the maximum, the opening value and the position-value text. Each new leverage passes
 * through updateLeverValue(), which clamps it and emits changed(). confirm() starts fetchUpdate()
 * after a debounce, and that checks the held position's value before sending anything.
 */
#include "features/trade/futures/widgets/dialogs/switch_lever_sheet_controller.h"

#include "common/base/error_zone.h"
#include "common/market/decimal_ext.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/tag_debouncer.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/utils/futures_dialog_sheet.h"
#include "features/trade/futures/utils/unit_converter.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/notifier/open_future_notifier.h"
#include "features/trade/futures/widgets/dialogs/futures_open_dialog.h"
#include "l10n/lt_text.h"
#include "platform/router/router.h"

#include <QPointer>
#include <QUrl>
#include <algorithm>

namespace {

// One hook shared by all sheets of this class, built on first use.
std::function<void()>& leverSheetCloseHook()
{
    static std::function<void()> h = [] { Router::instance().back(); };
    return h;
}

// Sorts a copy, so the caller's list keeps its order. Ceilings are compared as decimals because as
// text "1000000" would sort before "50000".
QList<FuturesLeverageModel> byCeiling(QList<FuturesLeverageModel> list)
{
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return StringDecimal::decimal(a.maxNominalValue) < StringDecimal::decimal(b.maxNominalValue);
    });
    return list;
}

qint64 wholeOf(const QString& text)
{
    return UnitConverter::wholeContracts(StringDecimal::decimal(text));
}
} // namespace

void SwitchLeverSheetController::setCloseHook(std::function<void()> close)
{
    // An empty function restores the default, since calling an empty std::function would throw.
    leverSheetCloseHook() = close ? std::move(close) : [] { Router::instance().back(); };
}

SwitchLeverSheetController::SwitchLeverSheetController(KlineMarketType kind, LongShortDirection direction,
                                                       std::optional<FuturesPositionModel> position, FuturesSymbolModel symbol,
                                                       QObject* parent)
    : QObject(parent), _kind(kind), _direction(direction), _position(std::move(position)), _symbol(std::move(symbol))
{
    // The held position's mode wins over the contract's initial one; a text other than exactly
    // "CROSSED" counts as isolated.
    const QString type = _position && !_position->positionType.isEmpty() ? _position->positionType : _symbol.initPositionType;
    mLeverageType = type == QLatin1String("CROSSED") ? LeverageType::CROSS : LeverageType::ISOLATED;
    // Must come before reload(), whose result is capped at _max; the field's starting value of 1
    // would pin the leverage to 1.
    _max = maxLeverageOf(brackets(), _position, _symbol);
    reload();
    AppErrorZone::run(this, [this]() -> OwnedTask { co_await loadBrackets(); });
}

SwitchLeverSheetController::~SwitchLeverSheetController() = default;

QList<FuturesLeverageModel> SwitchLeverSheetController::brackets() const
{
    return _brackets ? *_brackets : FuturesDataCenter::getLeverList(_kind, _symbol.symbol);
}

void SwitchLeverSheetController::setBrackets(QList<FuturesLeverageModel> list)
{
    _brackets = std::move(list);
    _max = maxLeverageOf(brackets(), _position, _symbol);
    reload();
}

QCoro::Task<> SwitchLeverSheetController::loadBrackets()
{
    // The task can outlive the controller, so a weak reference kept in the coroutine is checked
    // before any member is touched after the wait.
    std::weak_ptr<int> alive = _alive;
    FuturesLeverageResult r;
    try {
        r = co_await FuturesRepository(_kind).symbolLeverBracket(_symbol.symbol);
    } catch (const std::exception&) {
        co_return;
    }
    if (alive.expired() || r.leverageBrackets.isEmpty())
        co_return;
    setBrackets(r.leverageBrackets);
}

qint64 SwitchLeverSheetController::maxLeverageOf(const QList<FuturesLeverageModel>& list,
                                                 const std::optional<FuturesPositionModel>& position, const FuturesSymbolModel& symbol)
{
    if (list.isEmpty())
        return std::max<qint64>(1, symbol.initLeverage);
    qint64 m = wholeOf(list.first().maxLeverage);
    // An open position's own leverage raises the maximum: with brackets up to 50 and a position at
    // 75, the result is at least 75.
    if (position && StringDecimal::decimal(position->positionSize) > Decimal())
        m = std::max(m, position->leverage);
    m = std::max(m, symbol.initLeverage);
    qint64 top = 0;
    for (const auto& b : list)
        top = std::max(top, wholeOf(b.maxLeverage));
    if (top > 0)
        m = std::max(m, top);
    return std::max<qint64>(1, m);
}

void SwitchLeverSheetController::reload()
{
    qint64 current = FuturesSateNotifierEx::getLeverage(futuresStateProvider(_kind).state(), mLongShortDirection);
    qint64 top = 0;
    for (const auto& b : brackets())
        top = std::max(top, wholeOf(b.maxLeverage));
    // A stored leverage above the highest bracket is lowered to it: 125 with brackets up to 75
    // gives 75. Without brackets top stays 0 and this step is skipped.
    if (top > 0 && top < current)
        current = top;
    updateLeverValue(int(std::max<qint64>(1, current)));
}

void SwitchLeverSheetController::setTabIndex(int index)
{
    const auto side = index == 0 ? LongShortDirection::LONG : LongShortDirection::SHORT;
    // Selecting the tab already shown must not reload, which would replace an unsent choice with
    // the stored leverage.
    if (side == mLongShortDirection)
        return;
    mLongShortDirection = side;
    reload();
}

void SwitchLeverSheetController::updateLeverValue(int leverage)
{
    _current = std::min<qint64>(std::max(1, leverage), _max);
    Q_EMIT changed();
}

void SwitchLeverSheetController::slideTo(double position)
{
    // With a maximum of 125, position 0.5 gives 62.5 and rounds to 63; position 0 gives 0 and is
    // raised to 1.
    updateLeverValue(std::max(1, int(std::lround(double(_max) * std::clamp(position, 0.0, 1.0)))));
}

// With brackets of 125x up to 50000, 100x up to 250000 and 50x up to 1000000, leverage 80 fits the
// first two and the result is the 250000 ceiling.
QString SwitchLeverSheetController::maxOpenNominal(const QList<FuturesLeverageModel>& list, qint64 leverage)
{
    QList<FuturesLeverageModel> fit;
    for (const auto& b : list) {
        if (StringDecimal::decimal(b.maxLeverage) >= Decimal(leverage))
            fit.append(b);
    }
    if (fit.isEmpty())
        return QStringLiteral("--");
    const QString v = byCeiling(fit).last().maxNominalValue;
    // A ceiling that is not a number shows the placeholder.
    bool ok = false;
    v.toDouble(&ok);
    if (!ok)
        return QStringLiteral("--");
    const Decimal d = StringDecimal::decimal(v);
    return DecimalEx::formatString(d, std::min(18, std::max(0, int(d.scale()))), RoundingMode::floor);
}

QString SwitchLeverSheetController::maxNominalText() const
{
    return getCurrentLeverMaxOpenNominal();
}

QString SwitchLeverSheetController::getCurrentLeverMaxOpenNominal() const
{
    return maxOpenNominal(brackets(), _current);
}

std::optional<qint64> SwitchLeverSheetController::getPositionValueMaxLever() const
{
    return positionValueMaxLever(brackets(), heldValue());
}

QString SwitchLeverSheetController::coinUnit() const
{
    return FuturesSymbolModelEx::coinUnit(_symbol);
}

// Walks the ceilings upwards and takes the first that covers the value, equality included. With
// 125x up to 50000 and 50x up to 1000000, a value of 50000 allows 125, 300000 allows 50, and
// 2000000 falls to the last bracket's 50.
std::optional<qint64> SwitchLeverSheetController::positionValueMaxLever(const QList<FuturesLeverageModel>& list, const Decimal& value)
{
    if (list.isEmpty())
        return std::nullopt;
    const auto sorted = byCeiling(list);
    for (const auto& b : sorted) {
        if (StringDecimal::decimal(b.maxNominalValue) >= value)
            return wholeOf(b.maxLeverage);
    }
    // Held above every ceiling: the last bracket's, never 0.
    return wholeOf(sorted.last().maxLeverage);
}

Decimal SwitchLeverSheetController::heldValue() const
{
    // Zero without a position, so the bracket with the lowest ceiling sets the limit.
    if (!_position)
        return Decimal();
    const QString par = _symbol.contractSizeString.isEmpty() ? DoubleDecimal::shortestText(_symbol.contractSize) : _symbol.contractSizeString;
    return StringDecimal::decimal(FuturesPositionModelEx::positionValue(*_position, isUsdtMarginedMarket(_kind), par));
}

void SwitchLeverSheetController::confirm()
{
    if (KlineMarketTypeOpenFuture::isOpenFuture(_kind) != true) {
        validIsOpenFutures(_kind);
        return;
    }
    // The callback runs after the delay, when the sheet may be gone, so it holds a QPointer and
    // not a bare this.
    QPointer<SwitchLeverSheetController> self(this);
    TagDebouncer::instance().debounce(kDebounceTag, kDebounceMs, [self] {
        if (self)
            AppErrorZone::run(self, [sheet = self.data()]() -> OwnedTask { co_await sheet->fetchUpdate(); });
    });
}

QCoro::Task<bool> SwitchLeverSheetController::fetchUpdate()
{
    QPointer<SwitchLeverSheetController> self(this);
    if (brackets().isEmpty())
        co_await loadBrackets();
    if (!self)
        co_return false;
    // Without brackets even after asking again, the back end alone judges the leverage.
    if (const auto limit = getPositionValueMaxLever(); limit && _current > *limit) {
        CommonSnackBar::showWarn(lt("trade_adjust_lever_max_tips").replace(QStringLiteral("%1$s"), QString::number(*limit)));
        co_return false;
    }
    // Copied before the requests, so the code after each wait needs no member of a sheet that may
    // have been closed.
    const KlineMarketType kind = _kind;
    const QString symbol = _symbol.symbol;
    const QString lever = QString::number(_current);
    FuturesRepository repo(kind);
    // Cross mode has one leverage for the contract, yet each side takes its own request. A refused
    // long request returns before the short one is sent.
    if (mLeverageType == LeverageType::CROSS) {
        if (!co_await futuresSettingTaken(repo.updatePositionLever(lever, QStringLiteral("LONG"), symbol)))
            co_return false;
        if (!co_await futuresSettingTaken(repo.updatePositionLever(lever, QStringLiteral("SHORT"), symbol))) {
            // Half applied: the long side moved; say so and show what the account now holds.
            CommonSnackBar::showWarn(lt("futures_leverage_long_only_changed"));
            co_await reloadFuturesPositionsAndLevers(kind);
            co_return false;
        }
    } else {
        const QString side = mLongShortDirection == LongShortDirection::LONG ? QStringLiteral("LONG") : QStringLiteral("SHORT");
        if (!co_await futuresSettingTaken(repo.updatePositionLever(lever, side, symbol)))
            co_return false;
    }
    CommonSnackBar::showSuccess(lt("adjust_lever_success"));
    // The header and the next sheet read the leverage from the state: the body reloads it now.
    pulse(refreshPositionDataProvoider());
    // Close only while this sheet lives: the default hook goes back in the router and would
    // otherwise leave another page. The result is true either way, as the change was accepted.
    if (self)
        leverSheetCloseHook()();
    co_return true;
}

void showSwitchLeverSheet(KlineMarketType kind, LongShortDirection direction)
{
    openFuturesContractSheet<SwitchLeverSheetController>("SwitchLeverSheet.qml", kind, direction);
}

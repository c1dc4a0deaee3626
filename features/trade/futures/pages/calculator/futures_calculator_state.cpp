/*
 * Keeps one calculator's typed rows and leverage, and turns them into result texts with the
 * FuturesCalculatorMath functions. Contract, quantity unit and brackets are read from the futures
 * state of the current market kind, the side from a provider shared by all instances. Typed input
 * and watched changes both lead to _mathResult, which runs before changed is emitted, so a reader
 * woken by the signal finds the new texts.
 */
#include "features/trade/futures/pages/calculator/futures_calculator_state.h"

#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/pages/calculator/futures_calculator_math.h"
#include "features/trade/futures/utils/unit_converter.h"
#include "features/trade/futures/widgets/futures_unit_sheet.h"
#include "l10n/lt_runtime.h"
#include "platform/router/router.h"

#include <QUrl>
#include <algorithm>

FuturesCalculatorState::FuturesCalculatorState(QObject* parent) : QObject(parent)
{
    watch();
    // Fills the result lines before anyone reads them; the empty rows count as 0, so the page
    // opens on zeros.
    _mathResult();
}

// Binds to the state of the current _kind, so it has to run again after _kind changes; assigning
// the subscriptions replaces the ones held before.
void FuturesCalculatorState::watch()
{
    auto& n = futuresStateProvider(_kind);
    _side = calcSideProvider().listen([this](const LongShortDirection&) {
        _mathResult();
        Q_EMIT changed();
    });
    _unit = n.select(FuturesStateField::unitType, [this](const FuturesState&) {
        _mathResult();
        Q_EMIT changed();
    });
    // New brackets can change the maintenance rate, and with it the liquidation price, though
    // nothing was typed.
    _brackets = n.select(FuturesStateField::symbolLeverList, [this](const FuturesState&) {
        setLeverage(_leverage);
        _mathResult();
        Q_EMIT changed();
    });
}

void FuturesCalculatorState::setMarketType(int kind)
{
    // The range is checked before the cast, so a number from QML outside the known kinds never
    // becomes a _kind.
    if (kind == int(_kind) || kind < 0 || kind > int(KlineMarketType::simCType))
        return;
    // Set before watch and _mathResult, which both look up the state by _kind.
    _kind = KlineMarketType(kind);
    watch();
    setLeverage(_leverage);
    _mathResult();
    // Both signals are needed: names and price unit listen to contractChanged, quantity unit and
    // results to changed.
    Q_EMIT contractChanged();
    Q_EMIT changed();
}

void FuturesCalculatorState::setCalculator(int c)
{
    if (c == _calculator || c < profit || c > liquidation)
        return;
    _calculator = c;
    _mathResult();
    Q_EMIT changed();
}

QString FuturesCalculatorState::contractName() const
{
    return FuturesSymbolModelEx::contractName(futuresStateProvider(_kind).state().symbolM);
}

QString FuturesCalculatorState::contractKind() const
{
    return FuturesSymbolModelEx::contractTypeDec(futuresStateProvider(_kind).state().symbolM);
}

QString FuturesCalculatorState::quantityUnit() const
{
    const FuturesState& s = futuresStateProvider(_kind).state();
    return FuturesTypeEx::amountsUnit(_kind, s.symbolM, s.unitType);
}

QString FuturesCalculatorState::priceUnit() const
{
    return FuturesSymbolModelEx::priceUnit(futuresStateProvider(_kind).state().symbolM);
}

bool FuturesCalculatorState::isShort() const
{
    return calcSideProvider()() == LongShortDirection::SHORT;
}

void FuturesCalculatorState::setIsShort(bool isShort)
{
    // No recalculation or signal here: the listener set in watch does both, in every live
    // instance, which is how the tabs share one side.
    calcSideProvider().set(isShort ? LongShortDirection::SHORT : LongShortDirection::LONG);
}

// The field's range is its own: the contract's brackets only choose the maintenance rate.
int FuturesCalculatorState::maxLeverage() const
{
    return 100;
}

void FuturesCalculatorState::setLeverage(int leverage)
{
    // 150 becomes 100 and 0 becomes 1, so the formulas never divide by a leverage of 0.
    const int v = std::clamp(leverage, 1, maxLeverage());
    if (v == _leverage)
        return;
    _leverage = v;
    _mathResult();
    Q_EMIT changed();
}

void FuturesCalculatorState::setRow(int index, const QString& text)
{
    if (index < 0 || index >= _rows.size() || _rows[index] == text)
        return;
    _rows[index] = text;
    _mathResult();
    Q_EMIT changed();
}

// The order must match the one in which _mathResult fills _results, and the count here also
// decides whether old results still fit.
QStringList FuturesCalculatorState::resultLabels() const
{
    switch (_calculator) {
    case profit:
        return {LtRuntime::textByKey(QStringLiteral("futures_margin")), LtRuntime::textByKey(QStringLiteral("futures_income")), LtRuntime::textByKey(QStringLiteral("futures_roi"))};
    case target:
        return {LtRuntime::textByKey(QStringLiteral("target_price")), LtRuntime::textByKey(QStringLiteral("futures_margin")), LtRuntime::textByKey(QStringLiteral("futures_income"))};
    default:
        return {LtRuntime::textByKey(QStringLiteral("futures_liq_price"))};
    }
}

void FuturesCalculatorState::chooseUnit()
{
    showUnitSettingDialog(_kind);
}

void FuturesCalculatorState::_mathResult()
{
    using namespace FuturesCalculatorMath;
    const FuturesState& s = futuresStateProvider(_kind).state();
    const LongShortDirection side = calcSideProvider()();
    const Decimal lever(_leverage);
    switch (_calculator) {
    case profit:
        // The third row is the close price here and the wanted yield in the target case. An empty
        // answer skips the assignment, so the earlier texts stay.
        if (const auto r = FuturesCalculatorMath::profit(s.symbolM, s.unitType, side, _rows[0], _rows[1], _rows[2], lever))
            _results = {r->margin, r->profit, r->yield};
        break;
    case target:
        if (const auto r = FuturesCalculatorMath::target(s.symbolM, s.unitType, side, _rows[0], _rows[1], _rows[2], lever))
            _results = {r->targetPrice, r->margin, r->profit};
        break;
    default:
        // Reads the entry price only; the quantity has no influence on this price.
        if (const auto r = liquidationPrice(s.symbolM, s.symbolLeverList, side, _rows[1], lever))
            _results = {*r};
        break;
    }
    // A calculator switched to while its input is negative gets no new results. Going from three
    // lines to the single liquidation line would leave three texts for one label, so blanks of the
    // right count replace them.
    if (_results.size() != resultLabels().size())
        _results = QStringList(resultLabels().size(), QString());
}

void FuturesCalculatorState::open(KlineMarketType kind)
{
    RoutePage page{QUrl(QStringLiteral("qrc:/App/features/trade/futures/pages/calculator/FuturesCalculatorPage.qml")),
                   {{QStringLiteral("coinType"), int(kind)}}};
    Router::instance().to(page, QStringLiteral("/trade/futures/calculator"));
}

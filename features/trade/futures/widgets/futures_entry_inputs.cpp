/*
 * Holds the logic behind the order form's activation price, the minimum-quantity hint and two
 * choice sheets. The activation-price view keeps the typed text itself and stores a bounded price
 * in the futures state when the field loses focus; the subscriptions made in follow() turn state
 * changes back into changed(). The hint works on one static set of values: note() records market
 * kind, unit and contract, and barCreated() then works out the minimum from them. Both sheets are
 * coroutines that open a page and read its answer map, giving no value when the expected key is
 * missing.
 */
#include "features/trade/futures/widgets/futures_entry_inputs.h"

#include "common/market/futures_enums.h"
#include "common/market/decimal_ext.h"
#include "common/market/futures_symbol_model.h"
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/utils/futures_input_min_hint.h"
#include "common/utils/navigation.h"
#include "common/widgets/alert.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "features/trade/common/utils/sheet_answer.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/extensions/futures_state_ext.h"
#include "features/trade/futures/utils/unit_converter.h"
#include "features/trade/futures/utils/futures_notice.h"
#include "l10n/lt.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"
#include "platform/router/router.h"

#include <QUrl>
#include <QVariantMap>

namespace {

const Decimal& million()
{
    static const Decimal m(1000000);
    return m;
}

// An unset kind counts as USDT-margined, so the hint has a market to work with before note() has
// run. A kind missing from this list counts as coin-margined, because barCreated() hands the
// negated answer to the configuration lookup.
bool usdtMargined(std::optional<KlineMarketType> k)
{
    return !k || *k == KlineMarketType::uType || *k == KlineMarketType::deUType || *k == KlineMarketType::forceType ||
           *k == KlineMarketType::simUType;
}
} // namespace

// --- activation price -------------------------------------------------------------------------

const QList<CoinSelectedPrice>& FuturesActivatePriceViewState::kinds()
{
    static const QList<CoinSelectedPrice> k{CoinSelectedPrice::NEW, CoinSelectedPrice::MARK, CoinSelectedPrice::INDEX};
    return k;
}

// Grouping is removed for the comparison alone: "2,000,000" becomes "1000000", while "65,000"
// comes back exactly as typed, separator included.
QString FuturesActivatePriceViewState::clampTyped(const QString& text)
{
    if (StringDecimal::decimal(removeGroupingSeparator(text)) >= million())
        return QStringLiteral("1000000");
    return text;
}

// Text without a number reads as zero and so falls under the lower bound: leaving an empty field
// gives "0.1". Exactly 0.1 and exactly a million pass unchanged.
QString FuturesActivatePriceViewState::boundedOnBlur(const QString& text)
{
    const Decimal v = StringDecimal::decimal(removeGroupingSeparator(text));
    if (v < Decimal::fromString("0.1"))
        return QStringLiteral("0.1");
    if (v > million())
        return QStringLiteral("1000000");
    return text;
}

// The decimal's plain form drops the grouping, and ".0" is added when it has no point: "65,000" is
// stored as "65000.0", while "999999.5" stays as it is.
QString FuturesActivatePriceViewState::stateValueOf(const QString& text)
{
    QString s = StringDecimal::decimal(removeGroupingSeparator(text)).toPlainString();
    if (!s.contains(u'.'))
        s += QStringLiteral(".0");
    return s;
}

FuturesActivatePriceViewState::FuturesActivatePriceViewState(QObject* parent) : QObject(parent)
{
    follow();
}

void FuturesActivatePriceViewState::setMarketType(int kind)
{
    if (kind == int(_kind))
        return;
    _kind = KlineMarketType(kind);
    follow();
    Q_EMIT changed();
}

// Runs again on each change of market kind. The old subscriptions go first, or the previous
// market's state would keep calling back. The current symbol and order type are read before
// subscribing, so that the callbacks have a value to compare with and a repeated notification of
// the same contract does not empty the text.
void FuturesActivatePriceViewState::follow()
{
    _subs.clear();
    auto& n = futuresStateProvider(_kind);
    _lastSymbol = state().symbolM.symbol;
    _lastType = state().orderType;
    _subs.push_back(n.select(FuturesStateField::symbolM, [this](const FuturesState& s) {
        // Another contract: the typed price belonged to the old one; the box stays as it was.
        if (std::exchange(_lastSymbol, s.symbolM.symbol) != s.symbolM.symbol) {
            _text.clear();
            Q_EMIT changed();
        }
    }));
    // The exchange stores the new type before the state is written, so the callbacks set off by
    // that write already see the type as known. A changed order type takes the tick off the
    // activation box.
    _subs.push_back(n.select(FuturesStateField::orderType, [this](const FuturesState& s) {
        if (std::exchange(_lastType, s.orderType) != s.orderType && s.isSelectedActivatePrice)
            futuresStateProvider(_kind).updateIsSelectedActivatePrice(false);
        Q_EMIT changed();
    }));
    n.selectEach(_subs, {FuturesStateField::isSelectedActivatePrice, FuturesStateField::activationPriceType},
                 [this](const FuturesState&) { Q_EMIT changed(); });
}

bool FuturesActivatePriceViewState::selected() const
{
    return state().isSelectedActivatePrice;
}

// The position within kinds(), not the enum's code; -1 when the state holds a kind the selector
// does not list.
int FuturesActivatePriceViewState::kindIndex() const
{
    return int(kinds().indexOf(state().activationPriceType));
}

QStringList FuturesActivatePriceViewState::kindTitles() const
{
    QStringList out;
    for (auto k : kinds())
        out << CoinSelectedPriceEx::shortTitle(k);
    return out;
}

// The signal goes out before the state is written, so a directly connected slot that reads
// selected() still gets the old value and must use the argument. Switching in either direction
// empties both the typed text and the stored price.
void FuturesActivatePriceViewState::toggle()
{
    const bool next = !selected();
    Q_EMIT toggled(next);
    _text.clear();
    auto& n = futuresStateProvider(_kind);
    n.updateIsSelectedActivatePrice(next);
    n.updateActivationPrice(QString());
    Q_EMIT changed();
}

// Changes the view's text alone; the state keeps its earlier price until focusChanged(false).
void FuturesActivatePriceViewState::edit(const QString& text)
{
    _text = clampTyped(text);
    Q_EMIT changed();
}

// The text is bounded first and stored second, so the field and the state agree: an empty field
// shows "0.1" and stores "0.1", and "65000" stores "65000.0".
void FuturesActivatePriceViewState::focusChanged(bool focused)
{
    if (focused)
        return;
    _text = boundedOnBlur(_text);
    futuresStateProvider(_kind).updateActivationPrice(stateValueOf(_text));
    Q_EMIT changed();
}

void FuturesActivatePriceViewState::pickKind(int position)
{
    // The picked row names the kind; rows are not in the kinds' code order.
    const CoinSelectedPrice kind = position >= 0 && position < kinds().size() ? kinds()[position] : CoinSelectedPrice::MARK;
    futuresStateProvider(_kind).updateActivationPriceType(kind);
}

void FuturesActivatePriceViewState::showTips()
{
    showFuturesNotice(lt("futures_activate_price"), lt("futures_activate_price_tips"));
}

// --- minimum-quantity hint --------------------------------------------------------------------

FutruesContractInputHintModel::FutruesContractInputHintModel(Shared) : QObject(nullptr) {}

// The Shared constructor makes no connections. The public one calls instance(), which would
// re-enter this static's initialisation. The object is never deleted, so views can stay connected
// to it for the life of the process.
FutruesContractInputHintModel& FutruesContractInputHintModel::instance()
{
    static auto* model = new FutruesContractInputHintModel(Shared{});
    return *model;
}

// A view has no data of its own: its getters read the static values, and it passes on the shared
// object's two signals so that its QML bindings run again.
FutruesContractInputHintModel::FutruesContractInputHintModel(QObject* parent) : QObject(parent)
{
    connect(&instance(), &FutruesContractInputHintModel::changed, this, &FutruesContractInputHintModel::changed);
    connect(&instance(), &FutruesContractInputHintModel::dismissKeyboard, this, &FutruesContractInputHintModel::dismissKeyboard);
}

FutruesContractInputHintModel::Values& FutruesContractInputHintModel::values()
{
    static Values v;
    return v;
}

void FutruesContractInputHintModel::tell()
{
    Q_EMIT instance().changed();
}

QString FutruesContractInputHintModel::minValueText() const
{
    return values().minValueText;
}

int FutruesContractInputHintModel::marketType() const
{
    return values().marketType ? int(*values().marketType) : -1;
}

bool FutruesContractInputHintModel::showOrderAmountHintView() const
{
    return values().show;
}

// The wish to show and the market are kept apart: with a coin-margined kind noted, show can be
// true while the bar stays hidden. An unset kind counts as uType.
bool FutruesContractInputHintModel::barShown() const
{
    return values().show && values().marketType.value_or(KlineMarketType::uType) == KlineMarketType::uType;
}

void FutruesContractInputHintModel::setShowOrderAmountHintView(bool show)
{
    if (show == values().show)
        return;
    values().show = show;
    tell();
}

// Takes a copy of unit and contract as they are now. A later change in the futures state reaches
// the hint only through another call, and the minimum itself is left for barCreated() to work out.
void FutruesContractInputHintModel::note(int marketType)
{
    const auto kind = KlineMarketType(marketType);
    const FuturesState& s = futuresStateProvider(kind).state();
    Values& v = values();
    v.marketType = kind;
    v.unitType = s.unitType;
    v.symbolModel = s.symbolM;
    tell();
}

void FutruesContractInputHintModel::keyboardChanged(bool shown, bool quantityFocused)
{
    setShowOrderAmountHintView(shown && quantityFocused);
}

// Needs note() first; without it the symbol is empty. The minimum is worked out for the long
// direction and rounded up, since a figure rounded down could fall below what the contract
// accepts. The values are written at once and only the notification waits for the event loop, so a
// direct call to hintText() right afterwards reads the new figure.
void FutruesContractInputHintModel::barCreated()
{
    Values& v = values();
    const QString symbol = v.symbolModel ? v.symbolModel->symbol : QString();
    const bool usdt = usdtMargined(v.marketType);
    std::optional<FuturesSymbolModel> config = FuturesMarketConfigRepository::instance().getFuturesMarketConfig(!usdt, symbol);
    // Not cached yet: the contract record the trade screen holds carries the same minimum.
    if (!config && v.symbolModel && !v.symbolModel->symbol.isEmpty())
        config = v.symbolModel;
    // Without any record of the contract there is no minimum to tell; the bar shows only "Completed".
    v.minValueText = config ? FuturesSateNotifierEx::getValidAmounts(futuresStateProvider(v.marketType.value_or(KlineMarketType::uType)).state(),
                                                                     LongShortDirection::LONG, DoubleDecimal::decimal(config->minNotional),
                                                                     RoundingMode::ceil)
                            : QString();
    // Called while the Loader that follows barShown builds the bar: told at once, the change would
    // re-run that Loader's binding in the middle of its own write (a binding loop).
    QMetaObject::invokeMethod(&instance(), [] { tell(); }, Qt::QueuedConnection);
}

QString FutruesContractInputHintModel::hintText() const
{
    const Values& v = values();
    if (v.minValueText.isEmpty())
        return {};
    // Contracts have a wording of their own and need no unit name.
    if (v.unitType == UnitType::cont)
        return hint(FuturesInputMinHintEnum::minOrderNum, v.minValueText, QString());
    // The figure is in the chosen unit (a value unit gives USDT, not the coin), so its label is that unit's.
    const QString unit = v.symbolModel && v.unitType
                             ? FuturesTypeEx::amountsUnit(v.marketType.value_or(KlineMarketType::uType), *v.symbolModel, *v.unitType)
                             : QString();
    return hint(FuturesInputMinHintEnum::minOrderAmount, v.minValueText, unit);
}

// Goes through the shared instance, so every view passes the request on, whichever of them was
// tapped.
void FutruesContractInputHintModel::done()
{
    Q_EMIT instance().dismissKeyboard();
    setShowOrderAmountHintView(false);
}

void FutruesContractInputHintModel::resetForTest()
{
    values() = Values{};
    tell();
}

// --- choice sheets ----------------------------------------------------------------------------

QCoro::Task<std::optional<CoinSelectedPrice>> showTriggerPriceDialog(CoinSelectedPrice selected)
{
    QVariantList rows;
    // The rows stand in another order than FuturesActivatePriceViewState::kinds(). That does no
    // harm here, because the answer carries the kind's code and not the row's position.
    for (auto k : {CoinSelectedPrice::MARK, CoinSelectedPrice::NEW, CoinSelectedPrice::INDEX})
        rows.append(QVariantMap{{QStringLiteral("code"), CoinSelectedPriceEx::toInt(k)},
                                {QStringLiteral("title"), CoinSelectedPriceEx::shortTitle(k)},
                                {QStringLiteral("selected"), k == selected}});
    RoutePage page;
    page.component = QUrl(QStringLiteral("qrc:/App/features/trade/futures/widgets/FuturesTriggerPriceDialog.qml"));
    page.properties.insert(QStringLiteral("rows"), rows);
    const QVariantMap m = co_await bottomSheetAnswer(page);
    if (!m.contains(QStringLiteral("code")))
        co_return std::nullopt;
    co_return CoinSelectedPriceEx::fromInt(m.value(QStringLiteral("code")).toLongLong());
}

// An explanation list shorter than the names gives empty texts for the rest, and a selected
// position outside the list marks no row.
QVariantList strategyRows(const QStringList& names, int selectedPosition, const QStringList& explanations)
{
    QVariantList rows;
    for (int i = 0; i < names.size(); ++i)
        rows.append(QVariantMap{{QStringLiteral("name"), names[i]},
                                {QStringLiteral("explanation"), explanations.value(i)},
                                {QStringLiteral("selected"), i == selectedPosition}});
    return rows;
}

// The lists and the title are taken by value because the coroutine suspends while the sheet is
// open; references to a caller's temporaries could dangle by the time it resumes.
QCoro::Task<std::optional<int>> showStrategyDialog(QStringList names, int selectedPosition, QStringList explanations, QString title)
{
    RoutePage page;
    page.component = QUrl(QStringLiteral("qrc:/App/features/trade/futures/widgets/FuturesSelectStrategyDialog.qml"));
    page.properties.insert(QStringLiteral("rows"), strategyRows(names, selectedPosition, explanations));
    // An answer that is not a map becomes an empty one here, so dismissal takes the missing-key
    // path below. Testing for the key keeps row 0 apart from no choice.
    const QVariantMap m = (co_await Navigation::await(page.component.fileName(), showBottomDialog(page, title))).toMap();
    if (!m.contains(QStringLiteral("index")))
        co_return std::nullopt;
    co_return m.value(QStringLiteral("index")).toInt();
}

/*
 * Turns the futures state of one market into position cards and carries out what the user does
 * with them. follow() listens to the state; a change of list, contract or setting goes through
 * rebuildCards(), which lists the shown positions anew, while a price tick takes the shorter way
 * through onPrices(). Both end in tellCards(), which hands the rows to the card model and signals
 * what changed. Row numbers from the view index _shown, so _shown and the model's rows are
 * replaced together. Both ways of closing share _submit, and coroutines that wait on a dialog
 * check _alive afterwards.
 */
#include "features/trade/futures/pages/home/futures_position_page_state.h"

#include "common/base/error_zone.h"
#include "common/market/decimal_ext.h"
#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "common/utils/local_data_store.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/trade/common/utils/trade_decimals.h"
#include "features/trade/common/widgets/item_choose_dialog.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/models/math/futures_position_math.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/pages/home/futures_confirm_all.h"
#include "features/trade/futures/utils/futures_dialog_sheet.h"
#include "features/trade/futures/utils/unit_converter.h"
#include "features/trade/futures/widgets/dialogs/switch_lever_sheet_controller.h"
#include "features/trade/futures/widgets/futures_stop_profit_loss_state.h"
#include "features/trade/futures/utils/futures_guarded.h"
#include "l10n/localization_host.h"
#include "l10n/lt_text.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFuturesPositions, "ravu.futures.positions")

namespace {
using trade_decimals::dec;
using trade_decimals::plainText;
using FuturesTypeEx::titleWithUnit;
// Lets a price that does not parse show as "--" instead of passing for a zero.
bool numeric(const QString& t) { return Decimal::parse(t.trimmed()).has_value(); }
} // namespace

namespace FuturesPositionPageWidget {
// Positions of size 0 stay in the state's list after a close, so they are left out here, along
// with those countedInTabs() rules out.
QList<FuturesPositionModel> shownPositions(const FuturesState& state)
{
    QList<FuturesPositionModel> out;
    for (const FuturesPositionModel& p : state.allPositionList) {
        if (dec(p.positionSize).isPositive() && countedInTabs(state, p.symbol))
            out << p;
    }
    return out;
}

// Uses the first entry for the symbol, and of its two ranks the one for the position's side. No
// entry gives 0.
int adlRank(const FuturesState& state, const FuturesPositionModel& p)
{
    for (const FuturesCoinAdlModel& a : state.positionAdlList) {
        if (a.symbol == p.symbol)
            return int(FuturesPositionModelEx::isLong(p) ? a.longQuantile : a.shortQuantile);
    }
    return 0;
}

// The texts go in by position, so a swapped pair would compile and put the wrong title over a
// figure.
Labels Labels::read()
{
    return {lt("futures_pnl"),         lt("futures_size"),      lt("futures_margin"), lt("futures_entry_price"),
            lt("futures_mark_price"),  lt("futures_liq_price"), lt("futures_tag_l"),  lt("futures_tag_s")};
}

// Gives two texts for each position, mark price then last price, with an empty one where a price
// is missing. Two positions always make four texts, so comparing two such lists shows whether any
// price of a held contract moved.
QStringList heldPrices(const FuturesState& state)
{
    QStringList out;
    out.reserve(state.allPositionList.size() * 2);
    for (const FuturesPositionModel& p : state.allPositionList) {
        const auto mark = state.allMarkPriceMap.constFind(p.symbol);
        out << (mark == state.allMarkPriceMap.constEnd() ? QString() : mark->p);
        const auto ticker = state.allCoinTickersMap.constFind(p.symbol);
        out << (ticker == state.allCoinTickersMap.constEnd() ? QString() : ticker->c);
    }
    return out;
}

FuturesPositionCard card(KlineMarketType market, const FuturesState& state, const FuturesPositionModel& p,
                         CoinSelectedPrice priceType)
{
    // Reads the translations for this one card. The page state passes its stored labels instead,
    // so a tick does not look them up again.
    return card(market, state, p, priceType, Labels::read());
}

FuturesPositionCard card(KlineMarketType market, const FuturesState& state, const FuturesPositionModel& p,
                         CoinSelectedPrice priceType, const Labels& labels)
{
    // The traded contract's full detail first; the list may hold a thinner configuration record.
    const FuturesSymbolModel s = state.symbolM.symbol.compare(p.symbol, Qt::CaseInsensitive) == 0
                                     ? state.symbolM
                                     : FuturesDataCenter::getSymbolModel(state, p.symbol);
    const bool usdt = isUsdtMarginedMarket(market);
    const FuturesPositionMath math(market, p, s);
    const int pricePlaces = int(s.pricePrecision);
    const int coinPlaces = FuturesSymbolModelEx::coinPrecision(s);
    FuturesPositionCard c;
    c.symbol = p.symbol;
    c.isBonus = p.welfareAccount;
    c.isLong = FuturesPositionModelEx::isLong(p);
    c.name = FuturesPositionModelEx::showContractName(p) + FuturesPositionModelEx::showContractType(p);
    c.sideRole = c.isLong ? QStringLiteral("positive") : QStringLiteral("negative");
    c.sideText = c.isLong ? labels.tagLong : labels.tagShort;
    c.modeText = FuturesPositionModelEx::marginModeTag(p);
    // Margin can be added to an isolated position, but not to one of the bonus account.
    c.canAddMargin = FuturesPositionModelEx::isIsolated(p) && !p.welfareAccount;

    const Decimal pnl = math.mathFloatProfit(false, true);
    // A USDT-margined contract has its profit in the quote coin, the other kind in the base coin,
    // and each has its own number of places.
    const int pnlPlaces = int(usdt ? s.quoteCoinDisplayPrecision : s.baseCoinDisplayPrecision);
    c.pnlTitle = titleWithUnit(labels.pnl, FuturesSymbolModelEx::buySymble(s));
    // Zero is not negative, so it gets the plus and, below, the positive colour role.
    c.pnl = (pnl.isNegative() ? QString() : QStringLiteral("+")) + DecimalEx::formatString(pnl, pnlPlaces);
    c.profitRole = pnl.isNegative() ? QStringLiteral("negative") : QStringLiteral("positive");
    const Decimal margin = dec(p.isolatedMargin);
    // Profit over margin in percent: 5 on a margin of 20 gives 25.00%. A margin of zero, which
    // text that is no number may also turn into, shows 0.00% and is not divided by.
    c.yield = (margin.isZero() ? QStringLiteral("0.00")
                               : DecimalEx::scaleString(safeQuotient(pnl, margin) * Decimal(100), 2))
              + QLatin1Char('%');

    const UnitType unit = state.unitType;
    c.sizeTitle = titleWithUnit(labels.size, FuturesTypeEx::amountsUnit(market, s, unit));
    const QString price = FuturesDataCenter::getMathPrice(state, s.symbol, priceType);
    // Cut to whole contracts before the conversion, because toLongLong() returns 0 for a text with
    // a decimal point: "3.7" has to become "3" first.
    const qint64 contracts = dec(p.positionSize).truncate(0).toPlainString().toLongLong();
    // The size is shown in the unit the user chose, and the price is passed along for units that
    // are worth an amount of money.
    c.size = DecimalEx::formatString(
        dec(UnitConverter::getShowAmounts(usdt, plainText(s.contractSize), price, unit, contracts)),
        FuturesDataCenter::getCountPrecision(market, s));
    c.marginTitle = titleWithUnit(labels.margin, FuturesSymbolModelEx::coinUnit(s));
    // Margin and margin rate are rounded up, unlike the profit and the yield, so neither is shown
    // lower than it is.
    c.margin = DecimalEx::formatString(margin, coinPlaces, RoundingMode::ceil);
    c.marginRate = DecimalEx::formatString(math.mathMarginsRate() * Decimal(100), 2, RoundingMode::ceil)
                   + QLatin1Char('%');

    const QString priceUnit = FuturesSymbolModelEx::priceUnit(s);
    c.entryTitle = titleWithUnit(labels.entry, priceUnit);
    c.entry = numeric(p.entryPrice) ? DecimalEx::formatString(dec(p.entryPrice), pricePlaces) : QStringLiteral("--");
    c.markTitle = titleWithUnit(labels.mark, priceUnit);
    const auto mark = state.allMarkPriceMap.constFind(s.symbol);
    // A contract without a mark price yet shows a zero, where the entry price would show dashes.
    c.mark = DecimalEx::formatString(mark == state.allMarkPriceMap.constEnd() ? Decimal(0) : dec(mark->p),
                                     pricePlaces);
    c.liqTitle = titleWithUnit(labels.liq, priceUnit);
    c.liq = math.mathForcePrice();

    // A trigger price of 0 means none is set. One of the two is enough to show the pair, and
    // trigger() then puts "--" for the missing one.
    c.showTpSl = p.triggerProfitPrice > 0 || p.triggerStopPrice > 0;
    auto trigger = [&](double v) {
        return v > 0 ? DecimalEx::formatString(DoubleDecimal::decimal(v), pricePlaces) : QStringLiteral("--");
    };
    c.tp = trigger(p.triggerProfitPrice);
    c.sl = trigger(p.triggerStopPrice);
    c.adlRank = adlRank(state, p);
    return c;
}
} // namespace FuturesPositionPageWidget

FuturesPositionPageWidgetState::FuturesPositionPageWidgetState(QObject* parent) : QObject(parent)
{
    // The labels are read again only when the language or the stored translations change.
    if (auto* host = LocalizationHost::instance()) {
        // Kept outside _subs, because follow() clears those on each change of market and the
        // language has to be followed throughout.
        _locale = Subscription(connect(host, &LocalizationHost::revisionChanged, this, [this] {
            _labels = FuturesPositionPageWidget::Labels::read();
            rebuild();
        }));
    }
    follow();
}
FuturesPositionPageWidgetState::~FuturesPositionPageWidgetState() = default;

void FuturesPositionPageWidgetState::setMarketType(int v)
{
    // Setting the same market again must not drop the subscriptions and redraw the cards.
    if (KlineMarketType(v) == _market)
        return;
    _market = KlineMarketType(v);
    // The cards of the new market are in place before the signal goes out, so a handler that reads
    // them does not see the old market's.
    follow();
    emit marketTypeChanged();
}

void FuturesPositionPageWidgetState::follow()
{
    // Without this the notifier of the former market would go on rebuilding the cards.
    _subs.clear();
    auto& n = futuresStateProvider(_market);
    // These fields can change which positions are listed, or the labels, units and places of a
    // card, so the whole list is worked out again.
    n.selectEach(_subs, {FuturesStateField::allPositionList, FuturesStateField::balanceModelList,
                         FuturesStateField::allLeverList, FuturesStateField::unitType,
                         FuturesStateField::positionAdlList, FuturesStateField::symbolM,
                         FuturesStateField::allSymbolList},
                 [this](const FuturesState&) { rebuild(); });
    // Prices change far more often and take the path that stops early when no held contract moved.
    n.selectEach(_subs, {FuturesStateField::allMarkPriceMap, FuturesStateField::allCoinTickersMap},
                 [this](const FuturesState&) { onPrices(); });
    _subs.push_back(hideOtherSymbolProvider().listen([this](const bool&) {
        emit hideOthersChanged();
        rebuild();
    }));
    _subs.push_back(priceTypeProvider().listen([this](const CoinSelectedPrice&) { rebuild(); }));
    // Tells the views even if no card differs, since they have to read everything anew for this
    // market.
    rebuildCards(true);
}

void FuturesPositionPageWidgetState::rebuild()
{
    rebuildCards(false);
}

void FuturesPositionPageWidgetState::onPrices()
{
    // Tickers of every contract land here each second; only those of listed positions move a card.
    const FuturesState& s = futuresStateProvider(_market).state();
    // If a tick moves only contracts without a position, the texts are equal and the work ends
    // here.
    QStringList prices = FuturesPositionPageWidget::heldPrices(s);
    if (prices == _pricesShown)
        return;
    _pricesShown = std::move(prices);
    // A price moves figures, not which positions are listed.
    tellCards(false);
}

void FuturesPositionPageWidgetState::rebuildCards(bool tell)
{
    const FuturesState& s = futuresStateProvider(_market).state();
    // Noted here too, so that a later tick with the same prices is not taken for a change.
    _pricesShown = FuturesPositionPageWidget::heldPrices(s);
    _shown = FuturesPositionPageWidget::shownPositions(s);
    tellCards(tell);
}

// With tell false the views hear something only if a card, the sign-in or the price kind changed;
// with tell true cardsChanged always follows.
void FuturesPositionPageWidgetState::tellCards(bool tell)
{
    // Taken before setRows(), which changes the model's count.
    const int countBefore = _model.count();
    // Rows change in place, each telling only the figures that moved; a card out of view is worked
    // out when it is read or comes into view, at the state of then.
    const bool cardsMoved = _model.setRows(int(_shown.size()), [this](int row) {
        // The model keeps this function and may call it later for a hidden row. It therefore
        // captures only this and reads state, price type and labels at that time. The row stays
        // valid in _shown because each new list is handed to the model straight away.
        ++_cardsWorkedOut;
        return FuturesPositionPageWidget::card(_market, futuresStateProvider(_market).state(), _shown.at(row),
                                               priceTypeProvider()(), _labels);
    });
    const bool in = signedIn();
    const int kindShown = priceKind();
    if (!tell && !cardsMoved && in == _signedInShown && kindShown == _priceKindShown)
        return;
    if (_model.count() != countBefore)
        emit countChanged();
    // The new value is stored before the signal, so a handler that leads back here finds nothing
    // left to tell.
    if (std::exchange(_signedInShown, in) != in)
        emit signedInChanged();
    if (std::exchange(_priceKindShown, kindShown) != kindShown)
        emit priceKindChanged();
    emit cardsChanged();
}

bool FuturesPositionPageWidgetState::hideOthers() const { return hideOtherSymbolProvider()(); }
// Nothing is emitted here. The listener set up in follow() does that, so a change made elsewhere
// reaches the view in the same way.
void FuturesPositionPageWidgetState::setHideOthers(bool v) { hideOtherSymbolProvider().set(v); }

bool FuturesPositionPageWidgetState::signedIn() const
{
    return UserSession::signedIn();
}

int FuturesPositionPageWidgetState::priceKind() const { return CoinSelectedPriceEx::toInt(priceTypeProvider()()); }

// Must agree with the order of the items in the chooser and with choosePriceKind(): latest is row
// 0, mark is row 1.
int FuturesPositionPageWidgetState::priceKindRow(CoinSelectedPrice kind) { return kind == CoinSelectedPrice::NEW ? 0 : 1; }

void FuturesPositionPageWidgetState::choosePriceKind(int row)
{
    // The rows are titles, not stored codes: "Latest" is the latest price whatever its code.
    const CoinSelectedPrice kind = row == 0 ? CoinSelectedPrice::NEW : CoinSelectedPrice::MARK;
    // The code is a parameter, not a capture. The lambda object is gone once the call returns,
    // while a coroutine keeps its parameters until it ends.
    AppErrorZone::run([](int code) -> QCoro::Task<> {
        co_await LocalDataStore::setInt(QStringLiteral("kCoinSelectedPrice"), code);
    }(CoinSelectedPriceEx::toInt(kind)));
    // Takes effect at once and does not wait for the value to be stored.
    priceTypeProvider().set(kind);
}

void FuturesPositionPageWidgetState::showCoinSelectedPrice() { AppErrorZone::run(_showCoinSelectedPrice()); }

QCoro::Task<> FuturesPositionPageWidgetState::_showCoinSelectedPrice()
{
    // The page may be closed while the store or the dialog is waited for. The weak pointer can be
    // asked about that without touching this.
    std::weak_ptr<int> alive = _alive;
    const std::optional<qint64> stored = co_await LocalDataStore::getInt(QStringLiteral("kCoinSelectedPrice"));
    if (alive.expired())
        co_return;
    // Nothing stored, or a code that is not known, falls back to the mark price.
    const CoinSelectedPrice current = CoinSelectedPriceEx::fromInt(stored).value_or(CoinSelectedPrice::MARK);
    ItemChooseOptions o;
    o.title = lt("trade_noProfitsCompulate");
    o.contentText = lt("trade_noProfitsCompulate_tipes");
    o.selectedIndex = priceKindRow(current);
    const QStringList items{lt("latest"), lt("mark")};
    const std::optional<int> picked = co_await chooseItemIndex(items, o);
    // No pick means the chooser was closed without a choice, and the setting stays.
    if (!picked || alive.expired())
        co_return;
    choosePriceKind(*picked);
}

QVariantMap FuturesPositionPageWidgetState::positionAt(int index) const
{
    // A row the view still holds after the list has shrunk gives an empty map.
    if (index < 0 || index >= _shown.size())
        return {};
    return _shown.at(index).toMap().toVariantMap();
}

void FuturesPositionPageWidgetState::prepareStopPL()
{
    // Both tabs of the sheet are reset, so nothing entered for one position turns up for the next.
    stopPLProvider(_market, FuturesStopPLSettingsTabType::fixed).set(FuturesStopPLState{});
    stopPLProvider(_market, FuturesStopPLSettingsTabType::all).set(FuturesStopPLState{});
}

void FuturesPositionPageWidgetState::closeAll()
{
    OkDialogOptions o;
    o.title = lt("trade_allQuit");
    o.content = lt("trade_allQuitDetail");
    o.contentTextAlign = Qt::AlignHCenter;
    o.okText = lt("trade_confirm");
    // Only asks. The request is sent by closeAllPositions() once the user has confirmed.
    confirmThenRun(this, _alive, o, &FuturesPositionPageWidgetState::closeAllPositions);
}

QCoro::Task<bool> FuturesPositionPageWidgetState::closeAllPositions()
{
    // One at a time: a second tap while this one is on its way sends nothing.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return false;
    const std::optional<QString> symbol = allActionSymbol(_market);
    // Perhaps closed: the positions show what became of them.
    const bool done = co_await answeredTrue(FuturesRepository(_market).closeAllPositions(symbol), lcFuturesPositions,
                                            "close all failed:", [] { pulse(refreshPositionDataProvoider()); });
    if (!done)
        co_return false;
    // Reached only with a confirmed close. The reload that follows replaces the closed rows, which
    // no code here removes by itself.
    CommonSnackBar::showSuccess(lt("operation_successful"));
    pulse(refreshPositionDataProvoider());
    co_return true;
}

void FuturesPositionPageWidgetState::marketClose(int index)
{
    if (index < 0 || index >= _shown.size())
        return;
    // Copied before the dialog opens. The list may change while the user decides, and the index
    // could then mean another position.
    const FuturesPositionModel p = _shown.at(index);
    OkDialogOptions o;
    o.title = lt("confirm_close_positions");
    o.content = lt("sure_close_all_positions") + QStringLiteral("？");
    o.contentTextAlign = Qt::AlignHCenter;
    o.okText = lt("confirm");
    confirmThenRun(this, _alive, o, &FuturesPositionPageWidgetState::closeAtMarket, p);
}

// Takes the position by value, because it must survive the wait for the answer.
QCoro::Task<bool> FuturesPositionPageWidgetState::closeAtMarket(FuturesPositionModel p)
{
    // One at a time: a second tap while this one is on its way sends nothing.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return false;
    const bool isLong = FuturesPositionModelEx::isLong(p);
    FuturesRepository::CreateOrderOptions options;
    // A bonus position is closed with two flags of its own; an ordinary one is sent with the
    // default options.
    if (p.welfareAccount) {
        options.welfareClose = QStringLiteral("true");
        options.isFastClose = QStringLiteral("true");
    }
    // Closing takes the opposite trade: a long is sold and a short is bought, for the full size.
    // The position side stays that of the position, which tells the close from an opening on the
    // other side.
    const RepoResult<> placed = co_await FuturesRepository(_market).createOrder(
        isLong ? QStringLiteral("SELL") : QStringLiteral("BUY"), QStringLiteral("MARKET"), p.positionSize, p.positionSide, p.symbol,
        QStringLiteral("IOC"), options);
    if (!placed) {
        // The client has said why; the cards show whether an unanswered close went through.
        qCWarning(lcFuturesPositions) << "market close not placed" << (placed.error().unknown() ? "(outcome unknown)" : "");
        // A clear refusal leaves the position as it was, so only an unknown outcome needs a
        // reload.
        if (placed.error().unknown())
            pulse(refreshPositionDataProvoider());
        co_return false;
    }
    CommonSnackBar::showSuccess(lt("delegated_successfully"));
    co_return true;
}

void showCloseBottomSheet(KlineMarketType market, const FuturesPositionModel& position)
{
    // The sheet gets a copy of the position as it is now, not a link to the row.
    openFuturesDialogSheet("FuturesClosePopWidget.qml", market, "position", position.toMap().toVariantMap());
}

void showAdjustMarginBottomSheet(KlineMarketType market, const FuturesPositionModel& position, const FuturesSymbolModel&)
{
    // The sheet reads the contract of the position from the market's list itself, so it follows a
    // contract update while open.
    openFuturesDialogSheet("FuturesAdjustMarginDialog.qml", market, "position", position.toMap().toVariantMap());
}

void showPositionStopPLSettingDialog(KlineMarketType market, const FuturesPositionModel& position)
{
    openFuturesDialogSheet("FuturesStopPLSettingsPositionDialog.qml", market, "position",
                           position.toMap().toVariantMap());
}

void FuturesPositionPageWidgetState::openCloseSheet(int index)
{
    if (index >= 0 && index < _shown.size())
        showCloseBottomSheet(_market, _shown.at(index));
}

void FuturesPositionPageWidgetState::openMarginSheet(int index)
{
    // Looks the contract up for the position's own symbol, which need not be the one being traded.
    if (index >= 0 && index < _shown.size())
        showAdjustMarginBottomSheet(_market, _shown.at(index), FuturesDataCenter::getSymbolModel(_market, _shown.at(index).symbol));
}

void FuturesPositionPageWidgetState::openLeverSheet(int index)
{
    if (index < 0 || index >= _shown.size())
        return;
    // One sheet at a time: the leverage sheet takes the place of any still open.
    if (Router::instance().isBottomSheetOpen())
        Router::instance().closeBottomSheet();
    // The sheet changes this position's side, not the order form's.
    const FuturesPositionModel p = _shown.at(index);
    // The direction comes from the position as well, so the sheet works on the side that was
    // tapped.
    auto* controller = new SwitchLeverSheetController(_market, FuturesPositionModelEx::longShortType(p), p,
                                                      FuturesDataCenter::getSymbolModel(_market, p.symbol));
    openFuturesControllerSheet("SwitchLeverSheet.qml", controller);
}

void FuturesPositionPageWidgetState::openStopPLSheet(int index)
{
    if (index < 0 || index >= _shown.size())
        return;
    // Has to run before the sheet opens, or the sheet could show the former entries.
    prepareStopPL();
    showPositionStopPLSettingDialog(_market, _shown.at(index));
    // Over the sheet, the two TP/SL kinds are explained until the user asks not to see it again.
    AppErrorZone::run([]() -> QCoro::Task<> {
        // With nothing stored the answer counts as no, so the explanation appears the first time.
        const std::optional<bool> noPrompt = co_await LocalDataStore::getBool(FuturesTpSlModeWidgetState::kKey);
        if (!noPrompt.value_or(false))
            showTpSlModeDialog(true);
    }());
}

void FuturesPositionPageWidgetState::showMarginRateTips()
{
    OkDialogOptions o;
    o.title = lt("futures_margin_rate_posList");
    o.content = lt("futures_margin_rate_posList_tips");
    o.okText = lt("i_know");
    // A plain explanation with nothing to decide, so one button closes it.
    o.twoButtons = false;
    AppErrorZone::run(showOkDialog(this, o));
}

void FuturesPositionPageWidgetState::showAdlTips()
{
    OkDialogOptions o;
    o.title = lt("futures_auto_deleveraging");
    o.content = lt("futures_auto_deleveraging_tips");
    o.okText = lt("i_know");
    o.twoButtons = false;
    // Started without waiting for it, since nothing here depends on when the user closes the text.
    AppErrorZone::run(showOkDialog(this, o));
}

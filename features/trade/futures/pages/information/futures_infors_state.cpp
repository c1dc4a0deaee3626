/*
 * Turns tab changes, contract choices and pull gestures into requests, and their answers into rows
 * for the page's QML. A list first takes its market kind and symbol; start() then closes those
 * setters and sends the first request. Each request goes through load() and loadPage() to the
 * subclass's fetch(), which returns a function that stores the answer instead of storing it at
 * once. loadPage() runs that function only while the request's generation is current, so a late
 * answer cannot mix with a newer contract's rows. The base class keeps the pending count and the
 * paging flag, while the subclasses keep the rows.
 */
#include "features/trade/futures/pages/information/futures_infors_state.h"

#include "common/extensions/string_ext.h"
#include "common/widgets/loading.h"
#include "common/widgets/pulltorefresh/next_page.h"
#include "features/trade/common/widgets/item_choose_dialog.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/pages/information/futures_info_reminder.h"
#include "features/trade/futures/utils/futures_pick.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <QLoggingCategory>
#include <QUrl>

Q_LOGGING_CATEGORY(lcFuturesInfors, "ravu.futures.information")

namespace {

QString priceTitle(CoinSelectedPrice p)
{
    return CoinSelectedPriceEx::title(p);
}
} // namespace

// ---- page ---------------------------------------------------------------------------------------

void FuturesInforsPageState::setCurrentTab(int tab)
{
    // The tab is a position in values(), while isShowHint() compares it with the enum's number, so
    // both orders must agree. A position outside the list leaves the tab as it is.
    if (tab < 0 || tab >= FuturesInforsPageTypeEx::values().size())
        return;
    updateProperty(this, _tab, tab, &FuturesInforsPageState::changed);
}

QStringList FuturesInforsPageState::titles() const
{
    QStringList out;
    for (FuturesInforsPageType t : FuturesInforsPageTypeEx::values())
        out << FuturesInforsPageTypeEx::title(t);
    return out;
}

void FuturesInforsPageState::showHint()
{
    AppErrorZone::run(futures_infors::showReminder(lt("futures_risk_limits_top_tips")));
}

void FuturesInforsPageState::open(KlineMarketType kind, const QString& symbol)
{
    RoutePage page{QUrl(QStringLiteral("qrc:/App/features/trade/futures/pages/information/FuturesInforsPage.qml")),
                   {{QStringLiteral("coinType"), int(kind)}, {QStringLiteral("symbol"), symbol}}};
    Router::instance().to(page, QStringLiteral("FuturesInforsPage"));
}

// ---- the lists' frame ---------------------------------------------------------------------------

FuturesInforsListState::FuturesInforsListState(QObject* parent) : QObject(parent)
{
    connect(&_refresher, &RefreshController::refreshRequested, this, [this] { refresh(); });
    connect(&_refresher, &RefreshController::loadRequested, this, [this] { loadMore(); });
}

FuturesInforsListState::~FuturesInforsListState()
{
    _refresher.dispose();
}

void FuturesInforsListState::setMarketType(int kind)
{
    // The kind is fixed once start() has run, because the contract subscription and the requests
    // sent by then belong to it.
    if (_started || kind == int(_kind))
        return;
    _kind = KlineMarketType(kind);
    Q_EMIT contractChanged();
}

void FuturesInforsListState::setSymbol(const QString& symbol)
{
    // After start() the symbol changes through selectContract(), which also reloads; a bare change
    // here would leave the old contract's rows under a new header.
    if (_started)
        return;
    updateProperty(this, _symbol, symbol, &FuturesInforsListState::contractChanged);
}

QList<FuturesSymbolModel> FuturesInforsListState::allSymbolList() const
{
    return futuresStateProvider(_kind).state().allSymbolList;
}

std::optional<FuturesSymbolModel> FuturesInforsListState::contract() const
{
    return futures_infors::lastContract(allSymbolList(), _symbol);
}

QString FuturesInforsListState::contractName() const
{
    // Three outcomes: a listed contract gives its own name, an unlisted "btc_usdt" gives
    // "BTCUSDT", and an empty list or an empty symbol gives "--".
    const auto c = contract();
    if (c)
        return FuturesSymbolModelEx::contractName(*c);
    // A contract the list lacks still names itself once the list is there.
    return allSymbolList().isEmpty() || _symbol.isEmpty() ? QStringLiteral("--") : QString(_symbol).remove(u'_').toUpper();
}

QString FuturesInforsListState::contractKind() const
{
    const auto c = contract();
    return c ? FuturesSymbolModelEx::contractTypeDec(*c) : QString();
}

QString FuturesInforsListState::priceTypeTitle() const
{
    return priceTitle(_priceType);
}

void FuturesInforsListState::watchContracts()
{
    // The header texts are computed on reading, so a new contract list needs just the signal to
    // make QML read them again.
    _contracts = futuresStateProvider(_kind).select(FuturesStateField::allSymbolList,
                                                    [this](const FuturesState&) { Q_EMIT contractChanged(); });
}

void FuturesInforsListState::start()
{
    if (_started)
        return;
    // Set before anything is sent, so a second start() neither subscribes nor loads again.
    _started = true;
    watchContracts();
    load(true);
    if (!allSymbolList().isEmpty())
        return;
    // The header needs the market kind's contracts; nobody may have read them yet.
    AppErrorZone::run(this, [kind = _kind]() -> OwnedTask {
        try {
            auto list = co_await FuturesRepository(kind).allSymbolList();
            // Checked again after the wait: another reader may have filled the list meanwhile, and
            // that list is kept.
            if (futuresStateProvider(kind).state().allSymbolList.isEmpty())
                futuresStateProvider(kind).updateAllSymbolList(std::move(list));
        } catch (const std::exception& e) {
            // The failure ends here; the rows have their own request, and the header goes on
            // showing "--" while the list is empty.
            qCWarning(lcFuturesInfors) << "contract list not read:" << e.what();
        }
    });
}

void FuturesInforsListState::refresh()
{
    load(true);
}

void FuturesInforsListState::loadMore()
{
    // A list without pages, or one at its last page, answers the pull-up at once without a
    // request, so the indicator does not wait for an answer that will not come.
    if (!pages() || !_hasNextPage) {
        _refresher.loadNoData();
        return;
    }
    // A second pull-up while a page is on its way would ask for the same cursor again.
    if (!next_page::start(_answers, _refresher))
        return;
    load(false);
}

void FuturesInforsListState::load(bool isRefresh)
{
    if (isRefresh) {
        // Must come before current() is read below: the new request then carries the new
        // generation, and answers still on their way no longer match theirs.
        _answers.dropAll();
        clearRows();
        Q_EMIT changed();
    }
    Loading::show();
    // A count and not a flag, since a reload can start while another request is open: it goes 1,
    // 2, then back to 1 at the first answer, and isLoading turns false at 0.
    ++_pending;
    Q_EMIT changed();
    AppErrorZone::run(this, loadPage(_answers.current(), isRefresh));
}

OwnedTask FuturesInforsListState::loadPage(quint64 generation, bool isRefresh)
{
    std::function<void()> apply;
    try {
        apply = co_await fetch(isRefresh);
    } catch (const std::exception& e) {
        --_pending;
        Loading::dismiss();
        _answers.ended(generation);
        qCWarning(lcFuturesInfors) << "list not loaded:" << e.what();
        // The rows stay; the indicators end instead of spinning on.
        if (_refresher.isRefreshing())
            _refresher.refreshFailed();
        if (_refresher.isLoading())
            _refresher.loadFailed();
        Q_EMIT changed();
        co_return;
    }
    // Undoes what load() raised. It stands before the generation check because an overtaken
    // request raised them too and would otherwise leave the overlay and the count up.
    --_pending;
    Loading::dismiss();
    if (!_answers.isCurrent(generation)) {
        Q_EMIT changed();
        co_return; // a reload for another contract or price kind started meanwhile
    }
    _answers.ended(generation);
    if (_refresher.isRefreshing())
        _refresher.refreshCompleted();
    // Failed and overtaken requests do not get here, so the placeholders stay until the first
    // answer that still counts.
    _isWaitingLoad = false;
    // fetch() may hand back an empty function, and calling one throws std::bad_function_call.
    if (apply)
        apply();
    // Read after apply(), which sets _hasNextPage from this answer; read earlier, the indicator
    // would follow the previous page.
    if (pages()) {
        if (_hasNextPage)
            _refresher.loadComplete();
        else
            _refresher.loadNoData();
    } else if (_refresher.isLoading()) {
        _refresher.loadComplete();
    }
    Q_EMIT changed();
}

QStringList FuturesInforsListState::contractEntries(int* current) const
{
    QStringList out;
    // Stays -1 when the shown symbol is not in the list. With duplicates the later position wins,
    // at 2 and 5 it is 5, which matches the contract that contract() returns.
    int at = -1;
    const auto list = allSymbolList();
    for (int i = 0; i < list.size(); ++i) {
        out << FuturesSymbolModelEx::singleShowName(list[i]);
        if (list[i].symbol == _symbol)
            at = i;
    }
    if (current)
        *current = at;
    return out;
}

void FuturesInforsListState::chooseContract()
{
    int current = -1;
    const QStringList entries = contractEntries(&current);
    if (entries.isEmpty())
        return;
    futures_pick::chooseThen(this, entries, futures_pick::contractChooser(current),
                             [this](int index) { selectContract(index); });
}

void FuturesInforsListState::selectContract(int index)
{
    // The list is read again after the dialog, so the position is checked against its present
    // size.
    const auto list = allSymbolList();
    if (index < 0 || index >= list.size())
        return;
    // Choosing the shown contract again ends here without a request. Otherwise contractChanged
    // goes out first, so the header changes before the reload begins.
    if (!updateProperty(this, _symbol, list[index].symbol, &FuturesInforsListState::contractChanged))
        return;
    onContractChanged();
}

void FuturesInforsListState::choosePriceType()
{
    ItemChooseOptions o;
    o.title = lt("futures_infors_price_select");
    o.selectedIndex = -1;
    o.maxShowCount = 5;
    const QStringList entries{priceTitle(CoinSelectedPrice::INDEX), priceTitle(CoinSelectedPrice::MARK)};
    futures_pick::chooseThen(this, entries, o, [this](int index) {
        // Relies on the order of the entries above: 0 is the index price, 1 the mark price.
        selectPriceType(index == 0 ? CoinSelectedPrice::INDEX : CoinSelectedPrice::MARK);
    });
}

void FuturesInforsListState::selectPriceType(CoinSelectedPrice price)
{
    if (!updateProperty(this, _priceType, price, &FuturesInforsListState::contractChanged))
        return;
    // Loads directly and not through onContractChanged(), since the contract itself is the same.
    load(true);
}

void FuturesInforsListState::showTip(const QString& tip)
{
    if (!tip.isEmpty())
        AppErrorZone::run(futures_infors::showReminder(tip));
}

// ---- Funding Rate -------------------------------------------------------------------------------

QVariantList FuturesFundingRateListState::rows() const
{
    QVariantList out;
    const auto list = allSymbolList();
    for (const FundingRatesModel& r : _rows) {
        // While the contract list is empty, a row carries just this flag and no texts, so QML must
        // test it before reading the other keys.
        QVariantMap m{{QStringLiteral("empty"), list.isEmpty()}};
        if (!list.isEmpty()) {
            const QString symbol = r.symbol.value_or(QString());
            const auto c = futures_infors::lastContract(list, symbol);
            // A settled contract that is no longer listed still gets a name from its symbol:
            // "eth_usdt" becomes "ETHUSDT".
            m.insert(QStringLiteral("name"), c ? FuturesSymbolModelEx::contractName(*c) : QString(symbol).remove(u'_').toUpper());
            m.insert(QStringLiteral("kind"), c ? FuturesSymbolModelEx::contractTypeDec(*c) : QString());
            m.insert(QStringLiteral("interval"), futures_infors::intervalText(r.collectionInternal));
            m.insert(QStringLiteral("rate"), futures_infors::fundingRateText(r.fundingRate));
            m.insert(QStringLiteral("time"), futures_infors::timeText(r.createdTime.value_or(0)));
        }
        out.append(m);
    }
    return out;
}

QCoro::Task<std::function<void()>> FuturesFundingRateListState::fetch(bool isRefresh)
{
    // Taken before the wait, from the last row held: if that row's id is "41", the next page is
    // asked from "41". A reload gets no cursor.
    const std::optional<QString> cursor = nextCursor(isRefresh, _rows);
    const auto page = co_await FuturesRepository(_kind).getFundingRateRecordList(cursor, _symbol);
    // Nothing is stored yet; the returned function refers to _rows and is run by loadPage() once
    // the answer has passed its check.
    co_return appendPage(_rows, page);
}

// ---- Insurance Fund -----------------------------------------------------------------------------

QVariantList FuturesRiskFundListState::rows() const
{
    QVariantList out;
    for (const RiskFundModel& r : _rows)
        out.append(futures_infors::fundCell(StringNullExtension::ifNull(r.amount), futures_infors::riskFundUnit(_kind, r.coin),
                            lt("futures_infors_risk_fund_balance"), r.createdTime));
    return out;
}

QCoro::Task<std::function<void()>> FuturesRiskFundListState::fetch(bool isRefresh)
{
    const std::optional<QString> cursor = nextCursor(isRefresh, _rows);
    // Takes the symbol first and the cursor second, the reverse of getFundingRateRecordList().
    const auto page = co_await FuturesRepository(_kind).getContractRiskBalanceList(_symbol, cursor);
    co_return appendPage(_rows, page);
}

// ---- Contract Index -----------------------------------------------------------------------------

QString FuturesContractIndexListState::seriesSymbol() const
{
    FuturesSymbolModel c;
    if (const auto found = contract()) {
        c = *found;
    } else {
        // Not in the list: read the coins off the symbol itself.
        c.symbol = _symbol;
        // "btc_usdt" splits into "btc" and "usdt"; a symbol without an underscore leaves the quote
        // coin empty.
        c.baseCoin = _symbol.section(u'_', 0, 0);
        c.quoteCoin = _symbol.section(u'_', 1, 1);
        c.contractType = QStringLiteral("PERPETUAL");
    }
    return futures_infors::indexSeriesSymbol(_kind, c, _priceType);
}

QVariantList FuturesContractIndexListState::rows() const
{
    return futures_infors::indexRows(_kind, priceTypeTitle(), _rows);
}

QCoro::Task<std::function<void()>> FuturesContractIndexListState::fetch(bool)
{
    // The series name is built before the wait, so the request keeps the contract and price kind
    // chosen when it was sent.
    const auto list = co_await FuturesRepository(_kind).getQKlineList(seriesSymbol());
    co_return [this, list] {
        if (!list)
            return;
        // Appending does not double the rows: pages() is false here, so loads are reloads, and
        // those empty the rows first.
        _rows.append(*list);
        setHasNextPage(false);
    };
}

// ---- Trading Rules ------------------------------------------------------------------------------

QVariantList FuturesTradingRulesListState::rows() const
{
    static const char* titles[] = {"futures_rule_order_price", "futures_rule_order_size_amount", "futures_rule_order_fee"};
    QVariantList out;
    for (int i = 0; i < _sections.size(); ++i) {
        QVariantList cells;
        for (const TradingRulesModel& r : _sections[i])
            cells.append(QVariantMap{{QStringLiteral("title"), r.title}, {QStringLiteral("value"), r.value}, {QStringLiteral("tip"), r.tip}});
        // There are three title keys, so the check keeps a further section from reading past the
        // array; it would get an empty title.
        out.append(QVariantMap{{QStringLiteral("title"), i < 3 ? lt(titles[i]) : QString()}, {QStringLiteral("rows"), cells}});
    }
    return out;
}

void FuturesTradingRulesListState::onContractChanged()
{
    // Replaced before the load, because fetch() looks the contract up only when none is held and
    // would otherwise build the rules from the previous one.
    _symbolM = FuturesDataCenter::getSymbolModel(_kind, _symbol);
    load(true);
}

QCoro::Task<std::function<void()>> FuturesTradingRulesListState::fetch(bool)
{
    // Covers the first load, which start() sends without going through onContractChanged().
    if (!_symbolM)
        _symbolM = FuturesDataCenter::getSymbolModel(_kind, _symbol);
    const auto page = co_await FuturesRepository(_kind).getContractRiskBalanceList(_symbol);
    co_return [this, page] {
        if (!page)
            return;
        // Stays default-built when the fund has no records, so the contract's rules are still
        // shown.
        RiskFundModel first;
        if (page->items && !page->items->isEmpty())
            first = page->items->first();
        // The contract may have arrived in the state since the page opened.
        if (_symbolM->symbol.isEmpty())
            _symbolM = FuturesDataCenter::getSymbolModel(_kind, _symbol);
        // Assigned, not appended: this list does not override clearRows(), so the old sections
        // stay visible until this point.
        _sections = futures_infors::tradingRules(*_symbolM, first);
    };
}

// ---- Risk Limit ---------------------------------------------------------------------------------

QVariantList FuturesRiskLimitsListState::rows() const
{
    QVariantList out;
    for (int i = 0; i < _rows.size(); ++i) {
        const RiskLimitRow& r = _rows[i];
        // Positions count from 1, so the first tier, at i = 0, shows 1.
        out.append(QVariantMap{{QStringLiteral("position"), i + 1},
                               {QStringLiteral("tier"), r.tier},
                               {QStringLiteral("leverage"), r.leverage},
                               {QStringLiteral("range"), r.range},
                               {QStringLiteral("rate"), r.rate}});
    }
    return out;
}

QCoro::Task<std::function<void()>> FuturesRiskLimitsListState::fetch(bool)
{
    const auto result = co_await FuturesRepository(_kind).getSymbolRiskLimitsList(_symbol);
    co_return [this, result] {
        // An answer without tiers empties the table, whereas a request that throws does not reach
        // this and leaves the old tiers shown.
        _rows = result && result->leverageBrackets ? futures_infors::riskLimitRows(*result->leverageBrackets)
                                                   : QList<RiskLimitRow>();
    };
}

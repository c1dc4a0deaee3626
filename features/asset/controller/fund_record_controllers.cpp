#include "features/asset/controller/fund_record_controllers.h"

#include "common/extensions/date_time_ext.h"
#include "common/extensions/number_format_extension.h"
#include "common/service/currency_service.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/url_router_service.h"
#include "app/error_zone.h"
#include "common/utils/navigation.h"
#include "l10n/lt_text.h"
#include "platform/core/clock.h"
#include "common/widgets/date_filter_widget.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "common/widgets/show_ok_dialog.h"
#include "common/widgets/common_snack_bar.h"
#include "l10n/lt.h"
#include "platform/vendors/clipboard/clipboard.h"
#include "features/asset/fund_records/event_contract_bill_title.h"
#include "features/asset/models/transfer/account_type.h"
#include "features/asset/repository/asset_repository.h"
#include "features/common/pages/select_date_sheets.h"
#include "features/common/pages/select_symbol_bottom_dialog.h"
#include "features/otc/controller/otc_controllers.h"
#include "features/visa/apis/visa_repository.h"
#include "l10n/lt_runtime.h"
#include "platform/get/get.h"
#include "features/asset/apis/withdraw_repository.h"
#include "platform/router/router.h"

#include <QJsonObject>

namespace {

constexpr int kPageSize = 20;

/// A first page replaces the list; a next page brings its paging state and appends its records.
template <class List>
void mergePage(std::optional<List>& list, List page, bool first)
{
    if (first || !list) {
        list = std::move(page);
        return;
    }
    if constexpr (requires { page.totalCount; }) {
        list->totalCount = page.totalCount;
        list->pageCount = page.pageCount;
    } else {
        list->hasNext = page.hasNext;
    }
    if (!list->items)
        list->items = std::move(page.items);
    else if (page.items)
        list->items->append(*page.items);
}
const QUrl kChoiceSheet{QStringLiteral("qrc:/App/features/asset/widgets/SpotBillTypeSheet.qml")};
const QUrl kOtherFilterSheet{QStringLiteral("qrc:/App/features/asset/pages/fund_record/FundRecordOtherFilterSheet.qml")};

QString grouped(const std::optional<QString>& amount)
{
    const Decimal v = StringDecimalExtension::toDecimalOrZero(amount.value_or(QString()));
    return DecimalNumberFormatExtension::format(v, 18, 0, true);
}

QString upper(const std::optional<QString>& s)
{
    return s.value_or(QString()).toUpper();
}

QVariantMap filter(const QString& key, const QString& label)
{
    return {{QStringLiteral("key"), key}, {QStringLiteral("label"), label}};
}

QVariantMap choice(const QString& key, const QString& name, bool selected)
{
    return {{QStringLiteral("key"), key}, {QStringLiteral("name"), name}, {QStringLiteral("selected"), selected}};
}

/// The choice sheet: the chosen key, or nothing when dismissed.
QCoro::Task<std::optional<QString>> pickChoice(QVariantList choices, QString title)
{
    RoutePage page;
    page.component = kChoiceSheet;
    page.properties.insert(QStringLiteral("choices"), choices);
    const QVariant r = co_await showBottomDialog(page, title);
    if (r.typeId() != QMetaType::QString)
        co_return std::nullopt;
    co_return r.toString();
}

struct OtherFilterResult
{
    QString key;
    DateRange range;
};

/// The options-and-date sheet ("Other Filters"): the option and range confirmed, or nothing.
QCoro::Task<std::optional<OtherFilterResult>> pickOtherFilter(QString heading, QVariantList options, QString selected,
                                                               DateRange range)
{
    RoutePage page;
    page.component = kOtherFilterSheet;
    page.properties.insert(QStringLiteral("heading"), heading);
    page.properties.insert(QStringLiteral("options"), options);
    page.properties.insert(QStringLiteral("selectedKey"), selected);
    page.properties.insert(QStringLiteral("selectedRange"), DateFilterBarState::toMap(range));
    BottomDialogOptions o;
    o.enableDrag = false;
    const QVariant r = co_await showBottomDialog(page, lt("select_other"), o);
    const QVariantMap m = r.toMap();
    if (!m.contains(QStringLiteral("key")))
        co_return std::nullopt;
    const auto picked = DateFilterBarState::fromMap(m);
    if (!picked)
        co_return std::nullopt;
    OtherFilterResult out;
    out.key = m.value(QStringLiteral("key")).toString();
    out.range = *picked;
    co_return out;
}

std::optional<QString> orNone(const QString& s)
{
    return s.isEmpty() ? std::nullopt : std::optional<QString>(s);
}

QString currencyLabel(const QString& currency)
{
    return currency.isEmpty() ? lt("all_coin") : currency.toUpper();
}

} // namespace

// ---- the shared list -------------------------------------------------------------------------

FundHistoryListController::FundHistoryListController(QObject* parent) : QObject(parent) {}

FundHistoryListController::~FundHistoryListController()
{
    *_alive = false;
}

void FundHistoryListController::refreshList()
{
    AppErrorZone::run(loadPage(true));
}

QCoro::Task<> FundHistoryListController::loadPage(bool first)
{
    Ticket t;
    if (first) {
        // A reload supersedes every answer still on its way, next pages included.
        ++_generation;
        _nextInFlight.reset();
    } else {
        if (_nextInFlight || !_loaded || !hasMore())
            co_return;
        _nextInFlight = _generation;
        t.cursor = cursor();
    }
    t.generation = _generation;
    t.first = first;
    co_await fetch(t);
}

bool FundHistoryListController::accept(const Ticket& t)
{
    if (!t.first && _nextInFlight == t.generation)
        _nextInFlight.reset();
    if (t.generation != _generation)
        return false;
    return t.first || !_loaded || cursor() == t.cursor;
}

void FundHistoryListController::onRowBuilt(int index)
{
    if (_loaded && index == _rows.size() - 1)
        AppErrorZone::run(loadPage(false));
}

void FundHistoryListController::onHeaderVisibility(double fraction)
{
    if (fraction == 1.0 && _lastFraction != 1.0)
        refreshList();
    _lastFraction = fraction;
}

void FundHistoryListController::rowsUpdated()
{
    _loaded = true;
    _rows = buildRows();
    Q_EMIT rowsChanged();
}

void FundHistoryListController::filtersUpdated()
{
    Q_EMIT filtersChanged();
    refreshList();
}

void FundHistoryListController::runFilterSheet(QCoro::Task<> task)
{
    AppErrorZone::run(std::move(task));
}

// ---- deposits --------------------------------------------------------------------------------

namespace {
std::optional<int> depositCode(DepositStatus s)
{
    switch (s) {
    case DepositStatus::pending: return 2;
    case DepositStatus::done: return 3;
    case DepositStatus::all: break;
    }
    return std::nullopt;
}
QString depositStatusName(DepositStatus s)
{
    switch (s) {
    case DepositStatus::pending: return lt("status_in_progress");
    case DepositStatus::done: return lt("status_done");
    case DepositStatus::all: break;
    }
    return lt("all");
}
} // namespace

DepositHistoryController::DepositHistoryController(QObject* parent)
    : FundHistoryListController(parent), _range(lastThirtyDays())
{
}

QVariantList DepositHistoryController::filters() const
{
    return {filter(QStringLiteral("currency"), currencyLabel(_currency)), filter(QStringLiteral("date"), lt("date")),
            filter(QStringLiteral("status"), _status == DepositStatus::all ? lt("status") : depositStatusName(_status))};
}

void DepositHistoryController::tapFilter(const QString& key)
{
    const auto alive = _alive;
    if (key == QLatin1String("currency")) {
        runFilterSheet([](DepositHistoryController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
            const auto picked = co_await SelectCurrencyController::show(self->_currency);
            if (*alive && picked)
                self->changeFilterCurrency(*picked);
        }(this, alive));
    } else if (key == QLatin1String("date")) {
        runFilterSheet([](DepositHistoryController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
            const auto range = co_await SelectDateBottomDialog::show(self->_range, true);
            if (*alive && range)
                self->changeFilterTime(*range);
        }(this, alive));
    } else if (key == QLatin1String("status")) {
        QVariantList choices;
        for (DepositStatus s : {DepositStatus::all, DepositStatus::pending, DepositStatus::done})
            choices << choice(QString::number(int(s)), depositStatusName(s), s == _status);
        runFilterSheet([](DepositHistoryController* self, std::shared_ptr<bool> alive, QVariantList c) -> QCoro::Task<> {
            const auto picked = co_await pickChoice(c, lt("asset_select_status"));
            if (*alive && picked)
                self->changeFilterStatus(DepositStatus(std::clamp(picked->toInt(), 0, 2)));
        }(this, alive, choices));
    }
}

void DepositHistoryController::changeFilterCurrency(const QString& currency)
{
    _currency = currency;
    filtersUpdated();
}

void DepositHistoryController::changeFilterStatus(DepositStatus status)
{
    _status = status;
    filtersUpdated();
}

void DepositHistoryController::changeFilterTime(const DateRange& range)
{
    _range = range;
    filtersUpdated();
}

QString DepositHistoryController::cursor() const
{
    const qsizetype n = _list && _list->items ? _list->items->size() : 0;
    return QString::number(n / kPageSize + 1);
}

bool DepositHistoryController::hasMore() const
{
    return _list && _list->items && _list->items->size() < _list->totalCount;
}

QCoro::Task<> DepositHistoryController::fetch(Ticket t)
{
    const auto alive = _alive;
    AssetRepository::DepositQuery q;
    q.currency = orNone(_currency);
    q.status = depositCode(_status);
    q.startTime = _range.startTime;
    q.endTime = _range.endTime;
    q.showloading = t.first;
    const int page = t.first ? 1 : t.cursor.toInt();
    const auto answer = co_await AssetRepository::instance().getDepositHistoryList(page, kPageSize, q);
    if (!*alive || !accept(t) || !answer)
        co_return;
    mergePage(_list, std::move(*answer), t.first);
    rowsUpdated();
}

QVariantList DepositHistoryController::buildRows() const
{
    QVariantList rows;
    if (!_list || !_list->items)
        return rows;
    for (const DepositHistory& d : *_list->items) {
        const bool done = d.status == 3;
        rows << QVariantMap{{QStringLiteral("title"), lt("asset_bill_type_deposit") + QLatin1Char(' ') + upper(d.currency)},
                            {QStringLiteral("time"), d.displayTime()},
                            {QStringLiteral("amount"), QStringLiteral("+") + grouped(d.amount)},
                            {QStringLiteral("amountRole"), done ? QStringLiteral("cyan3") : QStringLiteral("red3")},
                            {QStringLiteral("status"), d.displayStatus()},
                            {QStringLiteral("statusRole"), QStringLiteral("textTertiary")}};
    }
    return rows;
}

void DepositHistoryController::openDetail(int index)
{
    if (_list && _list->items && index >= 0 && index < _list->items->size())
        Navigation::open(QStringLiteral("/asset/fundRecord/depositDetail"), _list->items->at(index).toJson().toVariantMap());
}

// ---- withdrawals -----------------------------------------------------------------------------

namespace {
QString withdrawStatusRole(WithdrawStatus s)
{
    switch (s) {
    case WithdrawStatus::success: return QStringLiteral("cyan3");
    case WithdrawStatus::fail: return QStringLiteral("red3");
    case WithdrawStatus::cancel: return QStringLiteral("textPrimary");
    default: break;
    }
    return QStringLiteral("blue3");
}
} // namespace

WithdrawHistoryController::WithdrawHistoryController(QObject* parent)
    : FundHistoryListController(parent), _range(lastThirtyDays())
{
}

QVariantList WithdrawHistoryController::filters() const
{
    return {filter(QStringLiteral("currency"), currencyLabel(_currency)), filter(QStringLiteral("date"), lt("date")),
            filter(QStringLiteral("status"),
                   _status == WithdrawStatus::all ? lt("status") : withdraw_status::displayName(_status))};
}

void WithdrawHistoryController::tapFilter(const QString& key)
{
    const auto alive = _alive;
    if (key == QLatin1String("currency")) {
        runFilterSheet([](WithdrawHistoryController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
            const auto picked = co_await SelectCurrencyController::show(self->_currency);
            if (*alive && picked)
                self->changeFilterCurrency(*picked);
        }(this, alive));
    } else if (key == QLatin1String("date")) {
        QVariantList options;
        for (WithdrawType w : {WithdrawType::all, WithdrawType::chain, WithdrawType::internal})
            options << choice(withdraw_type::key(w), withdraw_type::displayName(w), w == _type);
        runFilterSheet([](WithdrawHistoryController* self, std::shared_ptr<bool> alive, QVariantList o) -> QCoro::Task<> {
            const auto r = co_await pickOtherFilter(lt("withdraw_type"), o, withdraw_type::key(self->_type), self->_range);
            if (*alive && r)
                self->changeFilterTypeAndTime(withdraw_type::fromKey(r->key), r->range);
        }(this, alive, options));
    } else if (key == QLatin1String("status")) {
        QVariantList choices;
        for (int i = 0; i <= int(WithdrawStatus::cancel); ++i) {
            const auto s = WithdrawStatus(i);
            choices << choice(withdraw_status::key(s), withdraw_status::displayName(s), s == _status);
        }
        runFilterSheet([](WithdrawHistoryController* self, std::shared_ptr<bool> alive, QVariantList c) -> QCoro::Task<> {
            const auto picked = co_await pickChoice(c, lt("asset_select_status"));
            if (*alive && picked)
                self->changeFilterStatus(withdraw_status::fromKey(*picked));
        }(this, alive, choices));
    }
}

void WithdrawHistoryController::changeFilterCurrency(const QString& currency)
{
    _currency = currency;
    filtersUpdated();
}

void WithdrawHistoryController::changeFilterStatus(WithdrawStatus status)
{
    _status = status;
    filtersUpdated();
}

void WithdrawHistoryController::changeFilterTypeAndTime(WithdrawType type, const DateRange& range)
{
    _type = type;
    _range = range;
    filtersUpdated();
}

QString WithdrawHistoryController::cursor() const
{
    const qsizetype n = _list && _list->items ? _list->items->size() : 0;
    return QString::number(n / kPageSize + 1);
}

bool WithdrawHistoryController::hasMore() const
{
    return _list && _list->items && _list->items->size() < _list->totalCount;
}

QCoro::Task<> WithdrawHistoryController::fetch(Ticket t)
{
    const auto alive = _alive;
    const int page = t.first ? 1 : t.cursor.toInt();
    const auto answer = co_await AssetRepository::instance().getWithdrawHistoryList(
        orNone(_currency), withdraw_status::codes(_status), withdraw_type::serverKey(_type), _range.startTime,
        _range.endTime, page, t.first);
    if (!*alive || !accept(t) || !answer)
        co_return;
    mergePage(_list, std::move(*answer), t.first);
    rowsUpdated();
}

QVariantList WithdrawHistoryController::buildRows() const
{
    QVariantList rows;
    if (!_list || !_list->items)
        return rows;
    for (const WithdrawHistory& w : *_list->items) {
        rows << QVariantMap{{QStringLiteral("title"), lt("asset_bill_type_withdraw") + QLatin1Char(' ') + upper(w.currency)},
                            {QStringLiteral("time"), w.displayTime()},
                            {QStringLiteral("amount"), QStringLiteral("-") + grouped(w.realAmount)},
                            {QStringLiteral("amountRole"), QStringLiteral("red3")},
                            {QStringLiteral("status"), withdraw_status::displayName(w.statusEnum())},
                            {QStringLiteral("statusRole"), withdrawStatusRole(w.statusEnum())}};
    }
    return rows;
}

void WithdrawHistoryController::openDetail(int index)
{
    if (_list && _list->items && index >= 0 && index < _list->items->size())
        Navigation::open(QStringLiteral("/asset/fundRecord/withdrawDetail"), _list->items->at(index).toJson().toVariantMap());
}

void WithdrawHistoryController::markCancelled(const QString& id)
{
    if (!_list || !_list->items)
        return;
    for (WithdrawHistory& w : *_list->items)
        if (w.id == id)
            w.status = 5;
    rowsUpdated();
}

// ---- transfers -------------------------------------------------------------------------------

TransferHistoryController::TransferHistoryController(QObject* parent)
    : FundHistoryListController(parent), _range(lastThirtyDays())
{
}

QVariantList TransferHistoryController::filters() const
{
    return {filter(QStringLiteral("currency"), currencyLabel(_currency)),
            filter(QStringLiteral("date"), lt("fund_record_date_picker"))};
}

void TransferHistoryController::tapFilter(const QString& key)
{
    const auto alive = _alive;
    if (key == QLatin1String("currency")) {
        runFilterSheet([](TransferHistoryController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
            const auto picked = co_await SelectCurrencyController::show(self->_currency);
            if (*alive && picked)
                self->changeFilterCurrency(*picked);
        }(this, alive));
    } else if (key == QLatin1String("date")) {
        runFilterSheet([](TransferHistoryController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
            const auto range = co_await SelectDateBottomDialog::show(self->_range, true);
            if (*alive && range)
                self->changeFilterTime(*range);
        }(this, alive));
    }
}

void TransferHistoryController::changeFilterCurrency(const QString& currency)
{
    _currency = currency;
    filtersUpdated();
    AppErrorZone::run(getKYCCheck());
}

void TransferHistoryController::changeFilterTime(const DateRange& range)
{
    _range = range;
    filtersUpdated();
    AppErrorZone::run(getKYCCheck());
}

QCoro::Task<> TransferHistoryController::getKYCCheck()
{
    const auto alive = _alive;
    const auto check = co_await VisaRepository::getKYCCheck();
    if (!*alive || !check)
        co_return;
    _cards = check->visaCards;
    if (_list)
        rowsUpdated();
}

QString TransferHistoryController::accountLabel(const std::optional<QString>& bizType, const std::optional<QString>& ext) const
{
    switch (fund_records::bizTypeFromString(bizType)) {
    case fund_records::BizType::spot: return lt("asset_spot_account");
    case fund_records::BizType::future: return lt("asset_future_account");
    case fund_records::BizType::ai: return QStringLiteral("AI");
    case fund_records::BizType::finance: return QString();
    case fund_records::BizType::visa: break;
    }
    QString digits;
    if (ext && !ext->isEmpty())
        for (const VisaAccountCardData& c : _cards)
            if (c.cardId == ext) {
                const QString mask = c.maskCardNumber.value_or(QString());
                digits = mask.right(4);
                break;
            }
    return QStringLiteral("Card ") + lt("account") + digits;
}

QString TransferHistoryController::cursor() const
{
    if (!_list || !_list->items || _list->items->isEmpty())
        return QString();
    return _list->items->last().id.value_or(QString());
}

bool TransferHistoryController::hasMore() const
{
    return _list && _list->hasNext && !cursor().isEmpty();
}

QCoro::Task<> TransferHistoryController::fetch(Ticket t)
{
    const auto alive = _alive;
    const auto answer = co_await AssetRepository::instance().getTransferHistoryList(
        orNone(_currency), _range.startTime, _range.endTime, t.first ? std::nullopt : orNone(t.cursor), t.first);
    if (!*alive || !accept(t) || !answer)
        co_return;
    mergePage(_list, std::move(*answer), t.first);
    rowsUpdated();
}

QVariantList TransferHistoryController::buildRows() const
{
    QVariantList rows;
    if (!_list || !_list->items)
        return rows;
    for (const TransferHistory& h : *_list->items) {
        rows << QVariantMap{{QStringLiteral("from"), accountLabel(h.bizType, h.ext)},
                            {QStringLiteral("to"), accountLabel(h.toBizType, h.ext)},
                            {QStringLiteral("time"), h.displayTime()},
                            {QStringLiteral("amount"), QStringLiteral("-") + grouped(h.amount) + QLatin1Char(' ') + upper(h.currency)},
                            {QStringLiteral("amountRole"), QStringLiteral("textPrimary")}};
    }
    return rows;
}

// ---- trades ----------------------------------------------------------------------------------

TradeHistoryController::TradeHistoryController(QObject* parent) : FundHistoryListController(parent), _range(lastThirtyDays())
{
}

QVariantList TradeHistoryController::filters() const
{
    QString pair = _symbol.toUpper();
    if (const qsizetype i = pair.indexOf(QLatin1Char('_')); i >= 0)
        pair.replace(i, 1, QStringLiteral("/"));
    return {filter(QStringLiteral("symbol"), _symbol.isEmpty() ? lt("asset_all_symbol") : pair),
            filter(QStringLiteral("date"), lt("fund_record_date_picker"))};
}

void TradeHistoryController::tapFilter(const QString& key)
{
    const auto alive = _alive;
    if (key == QLatin1String("symbol")) {
        runFilterSheet([](TradeHistoryController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
            const auto picked = co_await SelectSymbolBottomDialog::show(self->_symbol);
            if (*alive && picked)
                self->changeFilterSymbol(*picked);
        }(this, alive));
    } else if (key == QLatin1String("date")) {
        const QString current = _side.value_or(QStringLiteral("all"));
        const QVariantList options{choice(QStringLiteral("all"), lt("all"), current == QLatin1String("all")),
                                   choice(QStringLiteral("BUY"), lt("trade_side_buy"), current == QLatin1String("BUY")),
                                   choice(QStringLiteral("SELL"), lt("trade_side_sell"), current == QLatin1String("SELL"))};
        runFilterSheet([](TradeHistoryController* self, std::shared_ptr<bool> alive, QVariantList o, QString cur) -> QCoro::Task<> {
            const auto r = co_await pickOtherFilter(lt("trade_side"), o, cur, self->_range);
            if (*alive && r)
                self->changeFilterSideAndTime(r->key == QLatin1String("all") ? std::nullopt : std::optional<QString>(r->key),
                                              r->range);
        }(this, alive, options, current));
    }
}

void TradeHistoryController::changeFilterSymbol(const QString& symbol)
{
    _symbol = symbol;
    filtersUpdated();
}

void TradeHistoryController::changeFilterSideAndTime(std::optional<QString> side, const DateRange& range)
{
    _side = std::move(side);
    _range = range;
    filtersUpdated();
}

QString TradeHistoryController::cursor() const
{
    if (!_list || !_list->items || _list->items->isEmpty())
        return QString();
    return _list->items->last().tradeId.value_or(QString());
}

bool TradeHistoryController::hasMore() const
{
    return _list && _list->hasNext && !cursor().isEmpty();
}

QCoro::Task<> TradeHistoryController::fetch(Ticket t)
{
    const auto alive = _alive;
    const auto answer = co_await AssetRepository::instance().getTradeHistoryList(
        orNone(_symbol), _side, _range.startTime, _range.endTime, t.first ? std::nullopt : orNone(t.cursor), t.first);
    if (!*alive || !accept(t) || !answer)
        co_return;
    mergePage(_list, std::move(*answer), t.first);
    rowsUpdated();
}

QVariantList TradeHistoryController::buildRows() const
{
    QVariantList rows;
    if (!_list || !_list->items)
        return rows;
    for (const TradeHistory& h : *_list->items) {
        const QString base = upper(h.baseCurrency), quote = upper(h.quoteCurrency);
        const bool sell = h.orderSide == QStringLiteral("SELL");
        bool okTime = false;
        const qint64 time = h.time.value_or(QString()).toLongLong(&okTime);
        const QVariantList lines{
            QVariantList{lt("price"), grouped(h.price) + QLatin1Char(' ') + quote, false},
            QVariantList{lt("trade_quantity"), grouped(h.quantity) + QLatin1Char(' ') + base, false},
            QVariantList{lt("fee"), grouped(h.fee) + QLatin1Char(' ') + upper(h.feeCurrency), false},
            QVariantList{lt("trade_amount"), grouped(h.quoteQty) + QLatin1Char(' ') + quote, true},
            QVariantList{lt("trade_role"), h.takerMaker == QStringLiteral("TAKER") ? lt("taker") : lt("marker"), false},
            // A fill without a readable time shows none rather than the present moment.
            QVariantList{lt("time"), okTime ? IntExtension::formatDate(time) : QStringLiteral("--"), false}};
        rows << QVariantMap{{QStringLiteral("pair"), base + QLatin1Char('/') + quote},
                            {QStringLiteral("sell"), sell},
                            {QStringLiteral("side"), sell ? lt("trade_side_sell") : lt("trade_side_buy")},
                            {QStringLiteral("lines"), lines}};
    }
    return rows;
}

// ---- bills -----------------------------------------------------------------------------------

void BillHistoryController::changeFilterTime(const DateRange& range)
{
    _range = range;
    filtersUpdated();
}

QString BillHistoryController::cursor() const
{
    if (!_list || !_list->items || _list->items->isEmpty())
        return QString();
    return _list->items->last().id.value_or(QString());
}

bool BillHistoryController::hasMore() const
{
    return _list && _list->hasNext.value_or(false) && !cursor().isEmpty();
}

void BillHistoryController::apply(const Ticket& t, std::optional<SpotBillList> answer)
{
    if (!accept(t) || !answer)
        return;
    mergePage(_list, std::move(*answer), t.first);
    rowsUpdated();
}

OtherHistoryController::OtherHistoryController(QObject* parent) : BillHistoryController(parent)
{
    _range = lastThirtyDays();
}

QList<SpotBillType> OtherHistoryController::typeChoices()
{
    return {SpotBillType::other, SpotBillType::coupon, SpotBillType::systemAdd, SpotBillType::systemSub,
            SpotBillType::optionsTrade, SpotBillType::fee};
}

QVariantList OtherHistoryController::filters() const
{
    const QString type = _type == SpotBillType::other ? lt("type") : spot_bill_type::displayOtherName(_type, std::nullopt);
    return {filter(QStringLiteral("currency"), currencyLabel(_currency)), filter(QStringLiteral("type"), type),
            filter(QStringLiteral("date"), lt("fund_record_date_picker"))};
}

void OtherHistoryController::tapFilter(const QString& key)
{
    const auto alive = _alive;
    if (key == QLatin1String("currency")) {
        runFilterSheet([](OtherHistoryController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
            const auto picked = co_await SelectCurrencyController::show(self->_currency);
            if (*alive && picked)
                self->changeFilterCurrency(*picked);
        }(this, alive));
    } else if (key == QLatin1String("date")) {
        runFilterSheet([](OtherHistoryController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
            const auto range = co_await SelectDateBottomDialog::show(self->_range, true);
            if (*alive && range)
                self->changeFilterTime(*range);
        }(this, alive));
    } else if (key == QLatin1String("type")) {
        QVariantList choices;
        for (SpotBillType s : typeChoices())
            choices << choice(spot_bill_type::key(s),
                              s == SpotBillType::other ? lt("all") : spot_bill_type::displayOtherName(s, std::nullopt),
                              s == _type);
        runFilterSheet([](OtherHistoryController* self, std::shared_ptr<bool> alive, QVariantList c) -> QCoro::Task<> {
            const auto picked = co_await pickChoice(c, lt("asset_select_type"));
            if (*alive && picked)
                self->changeFilterType(spot_bill_type::fromKey(*picked));
        }(this, alive, choices));
    }
}

void OtherHistoryController::changeFilterCurrency(const QString& currency)
{
    _currency = currency;
    filtersUpdated();
}

void OtherHistoryController::changeFilterType(SpotBillType type)
{
    _type = type;
    filtersUpdated();
}

QCoro::Task<> OtherHistoryController::fetch(Ticket t)
{
    const auto alive = _alive;
    auto answer = co_await AssetRepository::instance().getOtherBillList(
        orNone(_currency), _range.startTime, _range.endTime, t.first ? std::nullopt : orNone(t.cursor), t.first, _type);
    if (*alive)
        apply(t, std::move(answer));
}

QVariantList OtherHistoryController::buildRows() const
{
    QVariantList rows;
    if (!_list || !_list->items)
        return rows;
    for (const SpotBill& b : *_list->items) {
        const SpotBillType kind = spot_bill_type::fromOtherType(b.type);
        rows << QVariantMap{{QStringLiteral("title"), spot_bill_type::displayOtherName(kind, b.remark)},
                            {QStringLiteral("time"), b.displayTime()},
                            {QStringLiteral("amount"), b.displayAmountPre() + QLatin1Char(' ') + upper(b.currency)},
                            {QStringLiteral("amountRole"), b.side == QStringLiteral("ADD") ? QStringLiteral("cyan3")
                                                                                            : QStringLiteral("red3")}};
    }
    return rows;
}

void OtherHistoryController::openDetail(int index)
{
    if (!_list || !_list->items || index < 0 || index >= _list->items->size())
        return;
    const SpotBill& b = _list->items->at(index);
    QVariantMap m{{QStringLiteral("id"), b.id.value_or(QString())},
                  {QStringLiteral("currency"), b.currency.value_or(QString())},
                  {QStringLiteral("amount"), b.amount.value_or(QString())},
                  {QStringLiteral("side"), b.side.value_or(QString())},
                  {QStringLiteral("type"), b.type.value_or(QString())},
                  {QStringLiteral("remark"), b.remark.value_or(QString())},
                  {QStringLiteral("timestamp"), b.timestamp ? QVariant(*b.timestamp) : QVariant()}};
    Navigation::open(QStringLiteral("/asset/fundRecord/otherDetail"), m);
}

EventContractFundRecordController::EventContractFundRecordController(QObject* parent) : BillHistoryController(parent)
{
    _range = lastThirtyDays();
}

namespace {
QString eventFilterLabel(EventContractFundTypeFilter f)
{
    switch (f) {
    case EventContractFundTypeFilter::bonus: return lt("event_contract_fund_record_bonus");
    case EventContractFundTypeFilter::expenditure: return lt("event_contract_fund_record_expenditure");
    case EventContractFundTypeFilter::all: break;
    }
    return lt("all");
}
} // namespace

QString EventContractFundRecordController::typesQueryParam() const
{
    switch (_type) {
    case EventContractFundTypeFilter::bonus: return QStringLiteral("EVENT_CONTRACT_SETTLE_WIN_USER");
    case EventContractFundTypeFilter::expenditure: return QStringLiteral("EVENT_CONTRACT_OPEN");
    case EventContractFundTypeFilter::all: break;
    }
    return QStringLiteral("EVENT_CONTRACT_OPEN,EVENT_CONTRACT_SETTLE_WIN_USER,EVENT_CONTRACT_CASH_FEEDBACK,"
                          "EVENT_CONTRACT_FEEDBACK_POOL,EVENT_CONTRACT_FREE_FEEDBACK,EVENT_CONTRACT_DOUBLE_PROFIT_BONUS");
}

QVariantList EventContractFundRecordController::filters() const
{
    return {filter(QStringLiteral("date"), lt("fund_record_date_picker")),
            filter(QStringLiteral("type"), eventFilterLabel(_type))};
}

void EventContractFundRecordController::tapFilter(const QString& key)
{
    const auto alive = _alive;
    if (key == QLatin1String("date")) {
        runFilterSheet([](EventContractFundRecordController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
            const auto range = co_await SelectDateBottomDialog::show(self->_range, false);
            if (*alive && range && *range != self->_range)
                self->changeFilterTime(*range);
        }(this, alive));
    } else if (key == QLatin1String("type")) {
        QVariantList choices;
        for (auto f : {EventContractFundTypeFilter::all, EventContractFundTypeFilter::bonus,
                       EventContractFundTypeFilter::expenditure})
            choices << choice(QString::number(int(f)), eventFilterLabel(f), f == _type);
        runFilterSheet([](EventContractFundRecordController* self, std::shared_ptr<bool> alive, QVariantList c) -> QCoro::Task<> {
            const auto picked = co_await pickChoice(c, lt("asset_select_type"));
            if (*alive && picked)
                self->selectBillTypeFilter(EventContractFundTypeFilter(std::clamp(picked->toInt(), 0, 2)));
        }(this, alive, choices));
    }
}

void EventContractFundRecordController::selectBillTypeFilter(EventContractFundTypeFilter filter)
{
    if (filter == _type)
        return;
    _type = filter;
    filtersUpdated();
}

QCoro::Task<> EventContractFundRecordController::fetch(Ticket t)
{
    const auto alive = _alive;
    auto answer = co_await AssetRepository::instance().getEventContractBillList(
        _range.startTime, _range.endTime, t.first ? std::nullopt : orNone(t.cursor), t.first, typesQueryParam());
    if (*alive)
        apply(t, std::move(answer));
}

QVariantList EventContractFundRecordController::buildRows() const
{
    QVariantList rows;
    if (!_list || !_list->items)
        return rows;
    for (const SpotBill& b : *_list->items) {
        rows << QVariantMap{{QStringLiteral("title"), EventContractBillTitle::eventContractSpotBillTitle(
                                                          b.type.value_or(QString()), b.remark.value_or(QString()))},
                            {QStringLiteral("time"), b.displayTime()},
                            {QStringLiteral("amount"), b.displayAmountPre() + QStringLiteral(" USDT")},
                            {QStringLiteral("amountRole"), b.side == QStringLiteral("ADD") ? QStringLiteral("cyan3")
                                                                                            : QStringLiteral("red3")}};
    }
    return rows;
}

// ---- the page --------------------------------------------------------------------------------

FundRecordController::FundRecordController(QObject* parent) : QObject(parent)
{
    // Every tab's controller exists before the first tab is built, in the order of the tabs.
    Get::put(new DepositHistoryController());
    Get::put(new WithdrawHistoryController());
    Get::put(new TransferHistoryController());
    Get::put(new EventContractFundRecordController());
    Get::put(new TradeHistoryController());
    Get::put(new OtcOrderListController());
    Get::put(new OtherHistoryController());
}

FundRecordController::~FundRecordController()
{
    Get::remove<DepositHistoryController>();
    Get::remove<WithdrawHistoryController>();
    Get::remove<TransferHistoryController>();
    Get::remove<EventContractFundRecordController>();
    Get::remove<TradeHistoryController>();
    Get::remove<OtcOrderListController>();
    Get::remove<OtherHistoryController>();
}

int FundRecordController::tabIndexOf(const QString& tab)
{
    static const QStringList tabs{QStringLiteral("deposit"),       QStringLiteral("withdraw"), QStringLiteral("transfer"),
                                  QStringLiteral("eventContract"), QStringLiteral("trade"),    QStringLiteral("otcThird"),
                                  QStringLiteral("other")};
    return std::max<int>(0, int(tabs.indexOf(tab)));
}

void FundRecordController::setRouteParameters(const QVariantMap& parameters)
{
    _initialIndex = tabIndexOf(parameters.value(QStringLiteral("tab")).toString());
    Q_EMIT initialIndexChanged();
}

QStringList FundRecordController::tabLabels() const
{
    return {lt("asset_bill_type_deposit"), lt("asset_bill_type_withdraw"), lt("asset_bill_type_transfer"),
            lt("event_contract_title"),    lt("asset_bill_type_trade"),    lt("asset_bill_type_buy_coin") + lt("records"),
            lt("asset_bill_type_other")};
}

QObject* FundRecordController::deposit() const { return Get::tryFind<DepositHistoryController>(); }
QObject* FundRecordController::withdraw() const { return Get::tryFind<WithdrawHistoryController>(); }
QObject* FundRecordController::transfer() const { return Get::tryFind<TransferHistoryController>(); }
QObject* FundRecordController::eventContract() const { return Get::tryFind<EventContractFundRecordController>(); }
QObject* FundRecordController::trade() const { return Get::tryFind<TradeHistoryController>(); }
QObject* FundRecordController::other() const { return Get::tryFind<OtherHistoryController>(); }

// ---- the currency sheet ----------------------------------------------------------------------

SelectCurrencyController::SelectCurrencyController(QObject* parent) : QObject(parent)
{
    if (auto* currencies = Get::tryFind<CurrencyService>())
        connect(currencies, &CurrencyService::tokenListChanged, this, &SelectCurrencyController::rowsChanged);
}

void SelectCurrencyController::setCurrency(const QString& c)
{
    _currency = c;
    Q_EMIT rowsChanged();
}

void SelectCurrencyController::setSearchText(const QString& text)
{
    QString kept;
    for (QChar ch : text.trimmed())
        if (ch.unicode() < 128 && ch.isLetterOrNumber())
            kept.append(ch);
    _search = kept.left(20);
    Q_EMIT rowsChanged();
}

QVariantList SelectCurrencyController::rows() const
{
    QVariantList rows;
    auto* currencies = Get::tryFind<CurrencyService>();
    if (!currencies)
        return rows;
    for (const TokenModel& t : currencies->tokenList()) {
        const QString name = t.displayName.value_or(QString());
        if (!_search.isEmpty() && !name.toUpper().contains(_search.toUpper()))
            continue;
        const QString c = t.currency.value_or(QString());
        rows << QVariantMap{{QStringLiteral("currency"), c}, {QStringLiteral("name"), name},
                            {QStringLiteral("selected"), !c.isEmpty() && c == _currency}};
    }
    if (!rows.isEmpty() && _search.isEmpty())
        rows.prepend(QVariantMap{{QStringLiteral("currency"), QString()}, {QStringLiteral("name"), lt("asset_all_currency")},
                                 {QStringLiteral("selected"), _currency.isEmpty()}});
    return rows;
}

void SelectCurrencyController::pick(const QString& currency)
{
    Router::instance().closeBottomSheet(QVariantMap{{QStringLiteral("currency"), currency}});
}

QCoro::Task<std::optional<QString>> SelectCurrencyController::show(QString currency)
{
    if (auto* currencies = Get::tryFind<CurrencyService>(); currencies && currencies->tokenList().isEmpty())
        currencies->refreshTokenList();
    RoutePage page;
    page.component = url;
    page.properties.insert(QStringLiteral("currency"), currency);
    BottomDialogOptions o;
    o.fixedHeightFraction = 0.85;
    o.enableDrag = false;
    o.isScrollControlled = true;
    const QVariant r = co_await showBottomDialog(page, QString(), o);
    const QVariantMap m = r.toMap();
    if (!m.contains(QStringLiteral("currency")))
        co_return std::nullopt;
    co_return m.value(QStringLiteral("currency")).toString();
}

// ---- detail pages ----------------------------------------------------------------------------

QVariantMap DetailInfoModel::toMap() const
{
    return {{QStringLiteral("title"), label}, {QStringLiteral("content"), value}, {QStringLiteral("link"), link},
            {QStringLiteral("canCopy"), copyable}};
}

WithdrawDetailController::WithdrawDetailController(QObject* parent) : QObject(parent) {}

WithdrawDetailController::~WithdrawDetailController()
{
    *_alive = false;
}

void WithdrawDetailController::setRecordArgument(const QVariant& argument)
{
    setRecord(WithdrawHistory::fromJson(QJsonObject::fromVariantMap(argument.toMap())));
}

void WithdrawDetailController::setRecord(const WithdrawHistory& record)
{
    _record = record;
    Q_EMIT recordChanged();
}

void WithdrawDetailController::onPageVisibility(double fraction)
{
    const bool became = fraction >= 1.0 && _lastFraction < 1.0;
    _lastFraction = fraction;
    // A page without its record asks nothing.
    if (became && _record.address)
        AppErrorZone::run(checkAddressSaveOrNot());
}

QCoro::Task<> WithdrawDetailController::checkAddressSaveOrNot()
{
    const auto alive = _alive;
    const std::optional<bool> saved = co_await WithdrawRepository::checkAddressSaveOrNot(_record);
    if (!*alive)
        co_return;
    // A failed lookup leaves the answer unknown.
    if (saved) {
        _addressSaved = saved;
        Q_EMIT addressSavedChanged();
    }
}

QString WithdrawDetailController::amountText() const
{
    return grouped(_record.realAmount);
}

QList<DetailInfoModel> WithdrawDetailController::detailRows() const
{
    const WithdrawType type = withdraw_type::fromCode(_record.type);
    const QString status = withdraw_status::displayName(_record.statusEnum());
    const QString time = _record.displayTime();
    if (type == WithdrawType::internal) {
        const qint64 account = _record.accountType.value_or(0);
        const QString method = account == 1 ? lt("withdraw_account_email") : account == 2 ? lt("withdraw_account_phone_num") : QStringLiteral("UID");
        return {{lt("withdraw_type"), withdraw_type::displayName(type)},
                {lt("status"), status},
                {lt("withdraw_transfer_method"), method},
                {lt("withdraw_incoming_account"), _record.displayAddress(), {}, true},
                {lt("withdraw_send_time"), time}};
    }
    QList<DetailInfoModel> rows{{lt("transfer_network"), _record.chain.value_or(QStringLiteral("-"))},
                                {lt("withdraw_type"), withdraw_type::displayName(type)},
                                {lt("status"), status},
                                {lt("withdraw_address"), _record.address.value_or(QString()), {}, true}};
    if (!_record.memo.value_or(QString()).isEmpty())
        rows.append({QStringLiteral("Tag"), *_record.memo});
    rows.append({lt("fee"), grouped(_record.fee) + QLatin1Char(' ') + upper(_record.currency)});
    const QString tx = _record.transactionId.value_or(QString());
    rows.append({lt("transaction_hash"), tx.isEmpty() ? QStringLiteral("--") : tx,
                 _record.completeTradeLink.value_or(QString()), !tx.isEmpty()});
    rows.append({lt("withdraw_send_time"), time});
    return rows;
}

QVariantList WithdrawDetailController::infoRows() const
{
    QVariantList out;
    for (const DetailInfoModel& m : detailRows())
        out << m.toMap();
    return out;
}

void WithdrawDetailController::tapCancel()
{
    if (!canCancel() || !_record.id)
        return;
    OkDialogOptions o;
    o.title = lt("confirm_cancel_withdraw");
    o.content = lt("cancel_withdraw_tips");
    o.cancelText = lt("back");
    o.okText = lt("cancel_withdraw");
    const auto alive = _alive;
    o.onTapOk = [this, alive] {
        if (*alive)
            AppErrorZone::run([](WithdrawDetailController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
                const bool done = co_await self->cancel(true);
                if (*alive && done)
                    Router::instance().back();
            }(this, alive));
    };
    AppErrorZone::run(showOkDialog(this, std::move(o)));
}

QCoro::Task<bool> WithdrawDetailController::cancel(bool confirmed)
{
    // One cancellation at a time, whatever the overlay shows meanwhile.
    if (!confirmed || _cancelling || !canCancel() || !_record.id)
        co_return false;
    const auto alive = _alive;
    _cancelling = true;
    Q_EMIT cancellingChanged();
    Q_EMIT recordChanged();
    const QString id = *_record.id;
    const bool ok = co_await WithdrawRepository::cancelWithdraw(id);
    if (!*alive)
        co_return ok;
    _cancelling = false;
    if (ok) {
        _record.status = 5;
        if (auto* list = Get::tryFind<WithdrawHistoryController>())
            list->markCancelled(id);
    }
    Q_EMIT cancellingChanged();
    Q_EMIT recordChanged();
    co_return ok;
}

void WithdrawDetailController::copy(const QString& text) const
{
    Clipboard::instance().setText(text);
    CommonSnackBar::showSuccess(Lt::of().copied_to_clipboard());
}

void WithdrawDetailController::openLink(const QString& link) const
{
    if (link.isEmpty())
        return;
    URLRouterService* router = URLRouterService::find();
    if (!router)
        return;
    AppErrorZone::run([](URLRouterService* r, QString l) -> QCoro::Task<> {
        co_await r->handle(l, LtRuntime::textByKey(QStringLiteral("transaction_hash")));
    }(router, link));
}

void WithdrawDetailController::openSupport() const
{
    URLRouterService* router = URLRouterService::find();
    if (!router)
        return;
    const QString url = SpeedTestDomainManager::instance().getH5Url(QStringLiteral("/zendeskH5"));
    AppErrorZone::run([](URLRouterService* r, QString l) -> QCoro::Task<> { co_await r->handle(l); }(router, url));
}

void FundRecordDetailController::setKind(const QString& k)
{
    _kind = k;
    Q_EMIT changed();
}

void FundRecordDetailController::setRecord(const QVariant& r)
{
    _json = QJsonObject::fromVariantMap(r.toMap());
    Q_EMIT changed();
}

QString FundRecordDetailController::amountText() const
{
    if (_kind == QLatin1String("other")) {
        SpotBill b = SpotBill::fromJson(_json);
        return b.displayAmountPre() + QLatin1Char(' ') + upper(b.currency);
    }
    const DepositHistory d = DepositHistory::fromJson(_json);
    return QStringLiteral("+") + grouped(d.amount) + QLatin1Char(' ') + upper(d.currency);
}

bool FundRecordDetailController::done() const
{
    return _kind == QLatin1String("other") || DepositHistory::fromJson(_json).status == 3;
}

QString FundRecordDetailController::statusText() const
{
    if (_kind == QLatin1String("other"))
        return lt("status_done");
    return done() ? lt("transferred_in") : lt("status_in_progress");
}

QList<DetailInfoModel> FundRecordDetailController::detailRows() const
{
    if (_kind == QLatin1String("other")) {
        const SpotBill b = SpotBill::fromJson(_json);
        return {{lt("type"), spot_bill_type::displayOtherName(spot_bill_type::fromOtherType(b.type), b.remark)},
                {lt("coin"), upper(b.currency)},
                {lt("date"), b.displayTime()}};
    }
    const DepositHistory d = DepositHistory::fromJson(_json);
    const QString tx = d.transactionId.value_or(QString());
    const QString account = account_type::getDisplayAccountName(account_type::fromString(d.depositAccountKey()));
    return {{lt("deposit_network"), d.chain.value_or(QStringLiteral("-"))},
            {lt("deposit_account"), account},
            {lt("status"), statusText()},
            {lt("deposit_address"), d.address.value_or(QString()), {}, true},
            {lt("transaction_hash"), tx.isEmpty() ? QStringLiteral("--") : tx, d.completeTradeLink.value_or(QString()),
             !tx.isEmpty()},
            {lt("date"), d.displayTime()}};
}

QVariantList FundRecordDetailController::infoRows() const
{
    QVariantList out;
    for (const DetailInfoModel& m : detailRows())
        out << m.toMap();
    return out;
}

void FundRecordDetailController::copy(const QString& text) const
{
    Clipboard::instance().setText(text);
    CommonSnackBar::showSuccess(Lt::of().copied_to_clipboard());
}

void FundRecordDetailController::openLink(const QString& link) const
{
    if (link.isEmpty())
        return;
    URLRouterService* router = URLRouterService::find();
    if (!router)
        return;
    AppErrorZone::run([](URLRouterService* r, QString l) -> QCoro::Task<> {
        co_await r->handle(l, LtRuntime::textByKey(QStringLiteral("transaction_hash")));
    }(router, link));
}

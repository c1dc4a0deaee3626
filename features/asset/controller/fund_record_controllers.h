#pragma once
// The fund records page: one controller per record tab, all made by FundRecordController and
// registered in the service locator for exactly as long as the page lives.
//
// Every list follows the same paging guard: one next-page load in flight per list; a page is
// appended only when it was asked with the current filters and its cursor (page number or last
// id) still follows the list; a first-page answer superseded by a later reload or filter change
// is dropped.
#include "common/utils/date_util.h"
#include "features/asset/apis/withdraw_repository.h"
#include "features/asset/controller/fund_record_currency_sheet.h"
#include "features/asset/controller/fund_record_rows.h"
#include "features/asset/fund_records/fund_history_records.h"
#include "common/models/spot_bill.h"
#include "features/asset/models/account_balance_models.h"
#include "features/asset/apis/transfer_accounts.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <QJsonObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>
#include <utility>

class FundHistoryListController : public QObject
{
    Q_OBJECT
    /// undefined until the first answer; then the rows as the tab draws them.
    Q_PROPERTY(QVariant rows READ rows NOTIFY rowsChanged)
    /// The filter header: [{key, label}].
    Q_PROPERTY(QVariantList filters READ filters NOTIFY filtersChanged)

public:
    explicit FundHistoryListController(QObject* parent = nullptr);
    ~FundHistoryListController() override;

    /// The first page with the loading overlay.
    Q_INVOKABLE void refreshList();
    /// A row was built; the last one asks for the next page.
    Q_INVOKABLE void onRowBuilt(int index);
    /// The filter header's visible fraction; reaching exactly 1 reloads the first page.
    Q_INVOKABLE void onHeaderVisibility(double fraction);
    Q_INVOKABLE virtual void tapFilter(const QString& key) = 0;
    Q_INVOKABLE virtual void openDetail(int index) { Q_UNUSED(index) }

    QVariant rows() const { return _loaded ? QVariant(_rows) : QVariant(); }
    virtual QVariantList filters() const = 0;
    bool nextPageInFlight() const { return _nextInFlight.has_value(); }
    /// Loads one page and waits for it (tests and the filter setters).
    QCoro::Task<> loadPage(bool first);
    /// The page after the record fromId: asked for even when the list no longer ends there, and then
    /// its answer is dropped (the list changed while it was asked).
    QCoro::Task<> loadPageAfter(QString fromId);

Q_SIGNALS:
    void rowsChanged();
    void filtersChanged();

protected:
    struct Ticket
    {
        quint64 generation = 0;
        bool first = true;
        QString cursor;
        /// Asked after a record that is not the last: the answer is never applied.
        bool stale = false;
        /// The cursor a cursor-read list sends: none for the first page or an empty cursor.
        std::optional<QString> after() const { return first ? std::nullopt : fund_record_rows::orNone(cursor); }
    };
    /// The position a next page continues from: the page number or the last record's id.
    virtual QString cursor() const = 0;
    virtual bool hasMore() const = 0;
    virtual QCoro::Task<> fetch(Ticket ticket) = 0;
    virtual QVariantList buildRows() const = 0;

    /// Whether the answer of ticket may be applied now (ends its in-flight mark).
    bool accept(const Ticket& ticket);
    void rowsUpdated();
    /// A filter changed: the header texts and the first page.
    void filtersUpdated();
    void runFilterSheet(QCoro::Task<> task);
    /// The currency sheet from current; its choice goes to apply unless the tab is gone by then.
    void pickCurrencyFilter(const QString& current, std::function<void(const QString&)> apply);
    /// The date sheet from current, as pickCurrencyFilter.
    void pickDateFilter(const DateRange& current, std::function<void(const DateRange&)> apply,
                        bool show90DayLimitTip = true);
    /// The choice sheet under title; the chosen key goes to apply, as pickCurrencyFilter.
    void pickChoiceFilter(QVariantList choices, QString title, std::function<void(const QString&)> apply,
                          bool scrollControlled = false);
    /// The options-and-date sheet under heading from selected and range, as pickCurrencyFilter.
    void pickOtherFilters(QUrl sheet, QString heading, QVariantList options, QString selected, DateRange range,
                          std::function<void(const fund_record_rows::OtherFilterResult&)> apply);

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

private:
    quint64 _generation = 0;
    std::optional<quint64> _nextInFlight;
    bool _loaded = false;
    QVariantList _rows;
    double _lastFraction = 0;
};

/// A tab's list and its paging: by page number when the answer counts its records (totalCount), else
/// by the last record's id (IdField) while the answer says there is more.
template <class List, auto IdField = nullptr>
class FundHistoryPagedList : public FundHistoryListController
{
public:
    using Item = typename decltype(List::items)::value_type::value_type;
    using FundHistoryListController::FundHistoryListController;
    const std::optional<List>& historyList() const { return _list; }

protected:
    QString cursor() const override
    {
        if constexpr (countsRecords) {
            return QString::number(records().size() / fund_record_rows::kPageSize + 1);
        } else {
            if (records().isEmpty())
                return QString();
            return (records().last().*IdField).value_or(QString());
        }
    }
    bool hasMore() const override
    {
        if constexpr (countsRecords)
            return _list && _list->items && _list->items->size() < _list->totalCount;
        else
            return _list && said(_list->hasNext) && !cursor().isEmpty();
    }
    /// The records loaded so far: none before the first answer.
    const QList<Item>& records() const
    {
        static const QList<Item> none;
        return _list && _list->items ? *_list->items : none;
    }
    const Item* recordAt(int index) const
    {
        return index >= 0 && index < records().size() ? &records().at(index) : nullptr;
    }
    /// The answer of ticket, when it may still be applied.
    void apply(const Ticket& ticket, std::optional<List> page)
    {
        if (!accept(ticket) || !page)
            return;
        fund_record_rows::mergePage(_list, std::move(*page), ticket.first);
        rowsUpdated();
    }

    std::optional<List> _list;

private:
    static constexpr bool countsRecords = requires(const List& l) { l.totalCount; };
    static bool said(bool b) { return b; }
    static bool said(const std::optional<bool>& b) { return b.value_or(false); }
};

enum class DepositStatus { all, pending, done };

namespace deposit_status {
/// The code sent as "status": 2 in progress, 3 done, none for all.
std::optional<int> code(DepositStatus status);
QString displayName(DepositStatus status);
} // namespace deposit_status

using DepositPagedList = FundHistoryPagedList<DepositHistoryList>;

class DepositHistoryController : public DepositPagedList
{
    Q_OBJECT
public:
    explicit DepositHistoryController(QObject* parent = nullptr);
    void tapFilter(const QString& key) override;
    void openDetail(int index) override;
    QVariantList filters() const override;

    void changeFilterCurrency(const QString& currency);
    void changeFilterStatus(DepositStatus status);
    void changeFilterTime(const DateRange& range);
    /// The first page with the overlay (a refresh, or nothing loaded yet), else the next page.
    QCoro::Task<> loadDepositList(bool isRefresh = false) { return loadPage(isRefresh || !historyList()); }
    QString filterCurrency() const { return _currency; }
    DepositStatus filterStatus() const { return _status; }
    DateRange filterDateRange() const { return _range; }

protected:
    QCoro::Task<> fetch(Ticket ticket) override;
    QVariantList buildRows() const override;

private:
    QString _currency;
    DepositStatus _status = DepositStatus::all;
    DateRange _range;
};

using WithdrawPagedList = FundHistoryPagedList<WithdrawHistoryList>;

/// The withdrawal records' type-and-date sheet, preset to the given values.
struct SelectWithdrawOtherFilterBottomDialog
{
    /// The confirmed type and range; nothing when the sheet is dismissed.
    static QCoro::Task<std::optional<std::pair<WithdrawType, DateRange>>> show(WithdrawType type, DateRange range);
};

class WithdrawHistoryController : public WithdrawPagedList
{
    Q_OBJECT
public:
    explicit WithdrawHistoryController(QObject* parent = nullptr);
    void tapFilter(const QString& key) override;
    void openDetail(int index) override;
    QVariantList filters() const override;

    void changeFilterCurrency(const QString& currency);
    void changeFilterStatus(WithdrawStatus status);
    void changeFilterTypeAndTime(WithdrawType type, const DateRange& range);
    /// The first page with the overlay (a refresh, or nothing loaded yet), else the next page.
    QCoro::Task<> loadWithdrawList(bool isRefresh = false) { return loadPage(isRefresh || !historyList()); }
    QString filterCurrency() const { return _currency; }
    WithdrawStatus filterStatus() const { return _status; }
    DateRange filterDateRange() const { return _range; }
    WithdrawType filterType() const { return _type; }
    /// A cancelled withdrawal, told by its detail page.
    void markCancelled(const QString& id);

protected:
    QCoro::Task<> fetch(Ticket ticket) override;
    QVariantList buildRows() const override;

private:
    QString _currency;
    WithdrawStatus _status = WithdrawStatus::all;
    WithdrawType _type = WithdrawType::all;
    DateRange _range;
};

using TransferPagedList = FundHistoryPagedList<TransferHistoryList, &TransferHistory::id>;

class TransferHistoryController : public TransferPagedList
{
    Q_OBJECT
public:
    explicit TransferHistoryController(QObject* parent = nullptr);
    void tapFilter(const QString& key) override;
    QVariantList filters() const override;

    void changeFilterCurrency(const QString& currency);
    void changeFilterTime(const DateRange& range);
    /// The first page, or the page after the transfer fromId.
    QCoro::Task<> loadTransferList(std::optional<QString> fromId = std::nullopt)
    {
        return fromId ? loadPageAfter(*fromId) : loadPage(true);
    }
    const QString& filterCurrency() const { return _currency; }
    const DateRange& filterDateRange() const { return _range; }
    QCoro::Task<> getKYCCheck();
    /// The label of one side of a transfer ("Card Account1234" for a known card).
    QString accountLabel(const std::optional<QString>& bizType, const std::optional<QString>& ext) const;
    /// "+" into the spot account, "-" out of it, nothing for a move between two others.
    static QString directionSign(const TransferHistory& h);

protected:
    QCoro::Task<> fetch(Ticket ticket) override;
    QVariantList buildRows() const override;

private:
    QString _currency;
    DateRange _range;
    QList<TransferCard> _cards;
};

using TradePagedList = FundHistoryPagedList<TradeHistoryList, &TradeHistory::tradeId>;

/// The side-and-date sheet of the trade records.
struct SelectTradeOtherFilterBottomDialog
{
    /// The confirmed side (none for both) and range; nothing when the sheet is dismissed.
    static QCoro::Task<std::optional<std::pair<std::optional<TradeSide>, DateRange>>> show(std::optional<TradeSide> side,
                                                                                            DateRange range);
};

class TradeHistoryController : public TradePagedList
{
    Q_OBJECT
public:
    explicit TradeHistoryController(QObject* parent = nullptr);
    void tapFilter(const QString& key) override;
    QVariantList filters() const override;

    void changeFilterSymbol(const QString& symbol);
    /// side: "BUY", "SELL" or none.
    void changeFilterSideAndTime(std::optional<QString> side, const DateRange& range);
    /// The first page, or the page after the fill fromId.
    QCoro::Task<> loadTradeList(std::optional<QString> fromId = std::nullopt)
    {
        return fromId ? loadPageAfter(*fromId) : loadPage(true);
    }
    /// The pair filter; empty means all pairs.
    const QString& filterSymbol() const { return _symbol; }
    /// The side filter; none means both sides.
    std::optional<TradeSide> filterSide() const { return _side ? tradeSideFromKey(*_side) : std::nullopt; }
    const DateRange& filterDateRange() const { return _range; }

protected:
    QCoro::Task<> fetch(Ticket ticket) override;
    QVariantList buildRows() const override;

private:
    QString _symbol;
    std::optional<QString> _side;
    DateRange _range;
};

using BillPagedList = FundHistoryPagedList<SpotBillList, &SpotBill::id>;

/// The bill lists read by cursor: other bills and event-contract funds.
class BillHistoryController : public BillPagedList
{
    Q_OBJECT
public:
    using BillPagedList::BillPagedList;
    /// Reloads only when the start or the end changes.
    void changeFilterTime(const DateRange& range);

protected:
    DateRange _range;
};

class OtherHistoryController : public BillHistoryController
{
    Q_OBJECT
public:
    explicit OtherHistoryController(QObject* parent = nullptr);
    void tapFilter(const QString& key) override;
    void openDetail(int index) override;
    QVariantList filters() const override;

    /// Reloads only when the currency changes; "" (all) is sent as it is.
    void changeFilterCurrency(const QString& currency);
    /// The first page with the overlay, or the page after the bill fromId while that bill is still
    /// the last one loaded (any other id would append a page that no longer continues the list).
    QCoro::Task<> loadBillList(std::optional<QString> fromId = std::nullopt);
    QString filterCurrency() const { return _currency; }
    /// The tab lists only the kind other; nothing changes it.
    SpotBillType filterBillType() const { return SpotBillType::other; }
    DateRange filterDateRange() const { return _range; }
    const std::optional<SpotBillList>& billList() const { return historyList(); }

protected:
    QCoro::Task<> fetch(Ticket ticket) override;
    QVariantList buildRows() const override;

private:
    QString _currency;
};

enum class EventContractFundTypeFilter { all, bonus, expenditure };

class EventContractFundRecordController : public BillHistoryController
{
    Q_OBJECT
public:
    explicit EventContractFundRecordController(QObject* parent = nullptr);
    void tapFilter(const QString& key) override;
    QVariantList filters() const override;

    void selectBillTypeFilter(EventContractFundTypeFilter filter);
    /// The type sheet, without a title: all, bonus, expenditure; the current one checked.
    void showEventContractTypeFilterBottomSheet();
    QString typesQueryParam() const;
    /// A row's amount: the side's sign, the amount cut to two decimals with grouping, and the bill's currency.
    static QString amountText(const SpotBill& bill);

protected:
    QCoro::Task<> fetch(Ticket ticket) override;
    QVariantList buildRows() const override;

private:
    EventContractFundTypeFilter _type = EventContractFundTypeFilter::all;
};

/// A tab whose controller another feature keeps (the purchase tab's order list): open registers
/// it when the page is made, close removes it with the page. That feature puts one in Get at start-up.
struct FundRecordOuterTab
{
    std::function<void()> open;
    std::function<void()> close;
};

/// The page's own controller: the first tab from the "tab" parameter and the tab controllers'
/// registrations.
class FundRecordController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap routeParameters READ routeParameters WRITE setRouteParameters)
    Q_PROPERTY(int initialIndex READ initialIndex NOTIFY initialIndexChanged)
    Q_PROPERTY(QStringList tabLabels READ tabLabels CONSTANT)
    Q_PROPERTY(QObject* deposit READ deposit CONSTANT)
    Q_PROPERTY(QObject* withdraw READ withdraw CONSTANT)
    Q_PROPERTY(QObject* transfer READ transfer CONSTANT)
    Q_PROPERTY(QObject* eventContract READ eventContract CONSTANT)
    Q_PROPERTY(QObject* trade READ trade CONSTANT)
    Q_PROPERTY(QObject* other READ other CONSTANT)

public:
    explicit FundRecordController(QObject* parent = nullptr);
    ~FundRecordController() override;

    /// "deposit", "withdraw", "transfer", "eventContract", "trade", "otcThird", "other"; else 0.
    static int tabIndexOf(const QString& tab);
    QVariantMap routeParameters() const { return {}; }
    void setRouteParameters(const QVariantMap& parameters);
    int initialIndex() const { return _initialIndex; }
    QStringList tabLabels() const;

    QObject* deposit() const;
    QObject* withdraw() const;
    QObject* transfer() const;
    QObject* eventContract() const;
    QObject* trade() const;
    QObject* other() const;

Q_SIGNALS:
    void initialIndexChanged();

private:
    int _initialIndex = 0;
};

/// One label and value row of a fund-record detail page.
struct DetailInfoModel
{
    QString label{}, value{}, link{};
    bool copyable = false;
    QVariantMap toMap() const;
};

/// The withdrawal detail page: its rows, the stepper's status and the cancel of a withdrawal
/// under review. One cancellation at a time: Cancel is off from the confirmation to the answer.
class WithdrawDetailController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant record READ recordArgument WRITE setRecordArgument NOTIFY recordChanged)
    Q_PROPERTY(QString amountText READ amountText NOTIFY amountTextChanged)
    Q_PROPERTY(QString statusKey READ statusKey NOTIFY statusKeyChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged)
    Q_PROPERTY(QVariantList infoRows READ infoRows NOTIFY infoRowsChanged)
    Q_PROPERTY(bool canCancel READ canCancel NOTIFY canCancelChanged)
    Q_PROPERTY(bool cancelling READ cancelling NOTIFY cancellingChanged)
    /// Whether the address is in the address book: undefined until the lookup answers.
    Q_PROPERTY(QVariant addressSaved READ addressSavedValue NOTIFY addressSavedChanged)

public:
    explicit WithdrawDetailController(QObject* parent = nullptr);
    ~WithdrawDetailController() override;

    QVariant recordArgument() const { return _record.toJson().toVariantMap(); }
    void setRecordArgument(const QVariant& argument);
    void setRecord(const WithdrawHistory& record);
    const WithdrawHistory& record() const { return _record; }
    QString amountText() const;
    QString statusKey() const { return withdraw_status::key(_record.statusEnum()); }
    QString statusText() const { return withdraw_status::displayName(_record.statusEnum()); }
    QList<DetailInfoModel> detailRows() const;
    QVariantList infoRows() const;
    bool canCancel() const { return _record.statusEnum() == WithdrawStatus::inReview && !_cancelling; }
    bool cancelling() const { return _cancelling; }

    /// Asks for confirmation, then cancels; refused while a cancellation runs.
    Q_INVOKABLE void tapCancel();
    QCoro::Task<bool> cancel(bool confirmed);
    Q_INVOKABLE void copy(const QString& text) const;
    Q_INVOKABLE void openLink(const QString& link) const;
    /// The support page, for a done withdrawal that did not arrive.
    Q_INVOKABLE void openSupport() const;
    /// Asks the address book about the record's address (each time the page is fully visible).
    Q_INVOKABLE void onPageVisibility(double fraction);
    QCoro::Task<> checkAddressSaveOrNot();
    std::optional<bool> addressSaved() const { return _addressSaved; }
    QVariant addressSavedValue() const { return _addressSaved ? QVariant(*_addressSaved) : QVariant(); }

Q_SIGNALS:
    void recordChanged();
    void amountTextChanged();
    void statusKeyChanged();
    void statusTextChanged();
    void infoRowsChanged();
    void canCancelChanged();
    void cancellingChanged();
    void addressSavedChanged();

private:
    WithdrawHistory _record;
    bool _cancelling = false;
    std::optional<bool> _addressSaved;
    double _lastFraction = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    /// Announces each shown value that moved on its own signal, then recordChanged().
    void publishRecord();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedRecord
    {
        std::optional<QString> amountText;
        std::optional<QString> statusKey;
        std::optional<QString> statusText;
        std::optional<QVariantList> infoRows;
        std::optional<bool> canCancel;
    } _announcedRecord;
};

/// The deposit and other-bill detail pages' rows.
class FundRecordDetailController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// "deposit" or "other".
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY recordChanged)
    Q_PROPERTY(QString amountText READ amountText NOTIFY amountTextChanged)
    /// An other bill's currency, shown apart from its amount.
    Q_PROPERTY(QString currencyText READ currencyText NOTIFY currencyTextChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged)
    Q_PROPERTY(bool done READ done NOTIFY doneChanged)
    Q_PROPERTY(QVariantList infoRows READ infoRows NOTIFY infoRowsChanged)

public:
    explicit FundRecordDetailController(QObject* parent = nullptr) : QObject(parent) {}
    QString kind() const { return _kind; }
    void setKind(const QString& k);
    QVariant record() const { return _json.toVariantMap(); }
    void setRecord(const QVariant& r);
    QString amountText() const;
    QString currencyText() const;
    QString statusText() const;
    bool done() const;
    QList<DetailInfoModel> detailRows() const;
    QVariantList infoRows() const;
    Q_INVOKABLE void copy(const QString& text) const;
    Q_INVOKABLE void openLink(const QString& link) const;

Q_SIGNALS:
    void changed();
    void kindChanged();
    void recordChanged();
    void amountTextChanged();
    void currencyTextChanged();
    void statusTextChanged();
    void doneChanged();
    void infoRowsChanged();

private:
    QString _kind = QStringLiteral("deposit");
    QJsonObject _json;

    /// A deposit's rows: an on-chain deposit with network, address and hash, any other type as an
    /// internal transfer.
    QList<DetailInfoModel> getDataSource(const DepositHistory& record) const;

    /// Announces each shown value that moved on its own signal, then changed().
    void publish();
    /// The values as QML last saw them (none before the first announcement).
    struct Announced
    {
        std::optional<QString> kind;
        std::optional<QVariant> record;
        std::optional<QString> amountText;
        std::optional<QString> currencyText;
        std::optional<QString> statusText;
        std::optional<bool> done;
        std::optional<QVariantList> infoRows;
    } _announced;
};

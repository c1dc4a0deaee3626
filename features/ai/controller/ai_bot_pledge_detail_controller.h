/*
 * Keeps the state behind one tabbed screen and turns it into values that QML can bind to. The
 * fetch coroutines fill typed lists, the row getters turn those lists into variant maps on demand,
 * and the publish functions compare each shown value with the one last announced. Tab 0 is
 * filtered locally over the loaded orders, while the other lists are paged by the server and each
 * has its own paging state. A money operation needs orders ticked first, then checks its amount
 * against the total of those ticks before anything is sent.
 */
#pragma once
// The pledge detail screen: AI-bot orders that may be pledged as futures margin, current and ended
// pledges, the pledge flow records, their filters and paging, and the two money operations (pledge
// and release). Each list keeps a request generation: an answer for a filter or page that was
// superseded while it travelled is dropped, so a list never shows an older filter's answer.
#include "common/network/submit_guard.h"
#include "common/base/base_controller.h"
#include "common/utils/date_util.h"
#include "common/widgets/pulltorefresh/next_page.h"
#include "features/ai/models/ai_records.h"
#include "common/models/bottom_sheet_entity.h"
#include "platform/decimal/decimal.h"

#include <QHash>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>

// The numbers equal the tab indices, because QML passes a plain int to the label and sheet
// methods: productLabel(2) answers for the history. The flow tab has no scope here, as it filters
// by type and date through its own methods.
enum class PledgeFilterScope { available = 0, current = 1, history = 2 };

class VeVozPledgeDetailController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(int currentTab READ currentTab WRITE setCurrentTab NOTIFY currentTabChanged)
    Q_PROPERTY(bool isInitialDataLoaded READ isInitialDataLoaded NOTIFY isInitialDataLoadedChanged)
    // The ticks, read by the cards beside their rows, so a tick does not rebuild the lists.
    Q_PROPERTY(QStringList selectedVevozOrderIds READ selectedVevozOrderIds NOTIFY selectedVevozOrderIdsChanged)
    Q_PROPERTY(QStringList selectedPledgeOrderIds READ selectedPledgeOrderIds NOTIFY selectedPledgeOrderIdsChanged)
    Q_PROPERTY(QVariantList eligibleRows READ eligibleRows NOTIFY eligibleRowsChanged)
    Q_PROPERTY(QVariantList shownEligibleRows READ shownEligibleRows NOTIFY shownEligibleRowsChanged)
    Q_PROPERTY(int eligibleCount READ eligibleCount NOTIFY eligibleCountChanged)
    Q_PROPERTY(QString totalPledgeableText READ totalPledgeableText NOTIFY totalPledgeableTextChanged)
    Q_PROPERTY(int totalsCount READ totalsCount NOTIFY totalsCountChanged)
    Q_PROPERTY(QVariantList currentRows READ currentRows NOTIFY currentRowsChanged)
    Q_PROPERTY(QVariantList historyRows READ historyRows NOTIFY historyRowsChanged)
    Q_PROPERTY(QVariantList flowRows READ flowRows NOTIFY flowRowsChanged)
    Q_PROPERTY(int currentTotalCount READ currentTotalCount NOTIFY currentTotalCountChanged)
    Q_PROPERTY(int currentUnfilteredTotalCount READ currentUnfilteredTotalCount NOTIFY currentUnfilteredTotalCountChanged)
    Q_PROPERTY(QString usedPledgeAssetText READ usedPledgeAssetText NOTIFY usedPledgeAssetTextChanged)
    Q_PROPERTY(bool isPledgeMode READ isPledgeMode NOTIFY isPledgeModeChanged)
    Q_PROPERTY(bool isRepayMode READ isRepayMode NOTIFY isRepayModeChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectedCountChanged)
    Q_PROPERTY(int selectedCurrentCount READ selectedCurrentCount NOTIFY selectedCurrentCountChanged)
    Q_PROPERTY(QString totalAvailablePledgeText READ totalAvailablePledgeText NOTIFY totalAvailablePledgeTextChanged)
    Q_PROPERTY(QString totalOutstandingAmountText READ totalOutstandingAmountText NOTIFY totalOutstandingAmountTextChanged)
    Q_PROPERTY(QString pledgeAmount READ pledgeAmount WRITE setPledgeAmount NOTIFY pledgeAmountChanged)
    Q_PROPERTY(QString repayAmount READ repayAmount WRITE setRepayAmount NOTIFY repayAmountChanged)
    Q_PROPERTY(QString flowTypeLabel READ flowTypeLabel NOTIFY flowTypeLabelChanged)
    Q_PROPERTY(bool flowTypeSet READ flowTypeSet NOTIFY flowTypeSetChanged)
    Q_PROPERTY(QString flowDateLabel READ flowDateLabel NOTIFY flowDateLabelChanged)
    Q_PROPERTY(bool flowDateSet READ flowDateSet NOTIFY flowDateSetChanged)
    Q_PROPERTY(int filtersRevision READ filtersRevision NOTIFY filtersRevisionChanged)
    Q_PROPERTY(RefreshController* currentRefreshController READ currentRefreshController CONSTANT)
    Q_PROPERTY(RefreshController* historyRefreshController READ historyRefreshController CONSTANT)
    Q_PROPERTY(RefreshController* flowRefreshController READ flowRefreshController CONSTANT)

public:
    /// The seams a test replaces: the risk notice and the two confirmation dialogs.
    struct Hooks
    {
        // An empty answer means the notice was left unsigned and ends the pledge before the
        // confirmation. A value lets the pledge go on, but the server still decides whether a
        // signature is registered.
        std::function<QCoro::Task<std::optional<QString>>()> showRiskNotice;
        // The argument is true for a pledge and false for a release, so one function serves both
        // dialogs. It runs after the amount checks and, for a first pledge, after the notice.
        std::function<QCoro::Task<bool>(bool pledge)> confirm;
    };
    // The hooks are static and so shared by every controller. Whoever captures a shorter-lived
    // object in them must set an empty Hooks before that object goes away.
    static void setHooks(Hooks hooks);

    explicit VeVozPledgeDetailController(QObject* parent = nullptr);
    // Calling it again on a live controller reads the product list again, and a chosen product
    // that is no longer in that list falls back to id 0, "All Products".
    void onInit() override;
    void onClose() override;

    // ---- tabs ----
    int currentTab() const { return _currentTab; }
    /// The tab bar's listener: a settled change loads the tab shown.
    void setCurrentTab(int index);
    /// Binds the page's tab bar once, at its first tab, and loads that tab.
    Q_INVOKABLE void bindTabController(int index);
    /// Shows the Current Pledge tab (reloading it when it is already shown).
    Q_INVOKABLE void switchToTab();
    /// The first tab of the route's arguments ("initialTabIndex": an int or an integer text, 0..3).
    Q_INVOKABLE int initialTabIndexOf(const QVariant& arguments) const;

    // ---- available ----
    QCoro::Task<> fetchOrders();
    QCoro::Task<> fetchRegularOrderSummary();
    // Works on the orders already loaded and leaves eligibleOrders() untouched. With one loaded
    // order of product 2, filtering by product 2 gives one order and by product 5 gives none,
    // while totalsCount() stays 1.
    QList<AiPledgeEligibleOrder> getFilteredEligibleOrders() const;
    std::optional<AIOrderSummaryModel> findRegularOrderByVevozOrderId(const std::optional<QString>& id) const;
    // Takes the wanted state instead of flipping the tick, so the card says what it wants. Pledge
    // mode need not be on for the tick to count in submitPledge().
    Q_INVOKABLE void toggleSelect(const QString& vevozOrderId, bool selected);
    Q_INVOKABLE void togglePledgeMode(bool on);
    int selectedCount() const { return int(_selectedVevozOrderIds.size()); }
    // Added up over the ticked orders and used as the upper limit of a pledge. With one ticked
    // order that has 1400 available, 1400 is the most that passes and 1400.01 is refused.
    Decimal totalAvailablePledge() const;
    QString totalAvailablePledgeText() const { return totalAvailablePledge().toPlainString(); }
    // Checks the selection, the number and the limit first, then asks whether the user has pledged
    // before, shows the notice if not, asks for confirmation and only then sends. Success clears
    // the ticks and the amount but leaves pledge mode on; a refusal keeps the ticks. False does
    // not prove that nothing was booked: on an unknown outcome the orders are read again before it
    // returns. The text is taken by value because a reference could dangle once the coroutine
    // suspends.
    QCoro::Task<bool> submitPledge(QString amountText);

    // ---- current and history ----
    QCoro::Task<> fetchCurrentPledgeOrders();
    QCoro::Task<> fetchHistoryPledgeOrders();
    // Asks for the page after the loaded one. It sends nothing while the first page is reloading,
    // while another next page is on its way, or once the footer says there is no more.
    QCoro::Task<> loadMoreHistoryPledgeOrders();
    // Keyed by the pledge's own id, not by the order id that toggleSelect() uses, since one order
    // can carry several pledges.
    Q_INVOKABLE void toggleSelectCurrent(const QString& pledgeOrderId, bool selected);
    Q_INVOKABLE void toggleRepayMode(bool on);
    int selectedCurrentCount() const { return int(_selectedPledgeOrderIds.size()); }
    // The upper limit of a release, taken over the ticked pledges: with a single pledge of 10
    // ticked, 11 is refused and 10 is accepted.
    Decimal totalOutstandingAmount() const;
    QString totalOutstandingAmountText() const { return totalOutstandingAmount().toPlainString(); }
    // Formats the stored text with two decimals: pledges of 100 and 10 show as 110.00, and 100.00
    // after the 10 is released.
    QString usedPledgeAssetText() const;
    // Refuses amounts below 1 and amounts above the ticked outstanding total before sending. As
    // with a pledge, an unknown outcome returns false after the current pledges have been read
    // again, so the list and not the result tells what was booked.
    QCoro::Task<bool> submitRepayment(QString amountText);

    // ---- filters of tabs 0 to 2 ----
    BottomSheetEntity selectedPledgeProductByScope(PledgeFilterScope scope) const;
    DateRange selectedPledgeDateRangeByScope(PledgeFilterScope scope) const;
    QString pledgeDateLabelByScope(PledgeFilterScope scope) const;
    // For the available scope the loaded orders are filtered again locally; for the history the
    // product id goes into the request. Two quick changes may overlap, and the later one decides
    // what the list shows, whichever answer lands last.
    QCoro::Task<> changePledgeProduct(BottomSheetEntity product, PledgeFilterScope scope);
    QCoro::Task<> changePledgeDateRange(DateRange range, PledgeFilterScope scope);
    const QList<BottomSheetEntity>& pledgeProductOptions() const { return _pledgeProductOptions; }
    Q_INVOKABLE QString productLabel(int scope) const;
    Q_INVOKABLE bool productSet(int scope) const;
    Q_INVOKABLE QString dateLabel(int scope) const;
    Q_INVOKABLE bool dateSet(int scope) const;
    Q_INVOKABLE void openProductSheet(int scope);
    Q_INVOKABLE void openDateSheet(int scope);

    // ---- flow ----
    QCoro::Task<> fetchFlowRecords(bool isShowLoading = true);
    QCoro::Task<> changeFlowType(QString type);
    // Only the days of the range count. A start at 15:00 and an end at 9:00 on the same day are
    // sent as that day's midnight and the next day's midnight, so the end is exclusive and the
    // whole last day is included.
    QCoro::Task<> changeFlowDateRange(DateRange range);
    QString flowDateLabel() const;
    // Both ends must be at least 1 millisecond, so a 0 in either end reads as no date filter.
    bool flowDateSet() const { return _flowDateRange.startTime >= 1 && _flowDateRange.endTime >= 1; }
    QString flowTypeLabel() const;
    bool flowTypeSet() const { return !_selectedFlowType.isEmpty(); }
    Q_INVOKABLE void openFlowTypeSheet();
    Q_INVOKABLE void openFlowDateSheet();
    Q_INVOKABLE void openFlowDetail(int index);

    // ---- what the pages call ----
    Q_INVOKABLE void submitPledgeFromPage() { run(submitPledge(_pledgeAmount.trimmed())); }
    // The page gets no result back, as with the pledge above: it learns the outcome from the
    // toasts and from the changed properties. Trimming here keeps stray spaces out of the number
    // check.
    Q_INVOKABLE void submitRepaymentFromPage() { run(submitRepayment(_repayAmount.trimmed())); }
    Q_INVOKABLE void refreshList(int tab);
    Q_INVOKABLE void loadMoreList(int tab);
    /// The order card's tap outside select mode: the AI order's detail.
    Q_INVOKABLE void openOrderDetail(const QString& orderId, const QString& productId);

    // ---- state ----
    bool isInitialDataLoaded() const { return _isInitialDataLoaded; }
    bool isPledgeMode() const { return _isPledgeMode; }
    bool isRepayMode() const { return _isRepayMode; }
    QString pledgeAmount() const { return _pledgeAmount; }
    // Keeps the text as typed. Whether it is a number within the limit is checked at submit, so
    // half-typed input is no error here.
    void setPledgeAmount(const QString& text);
    QString repayAmount() const { return _repayAmount; }
    void setRepayAmount(const QString& text);
    const QList<AiPledgeEligibleOrder>& eligibleOrders() const { return _eligibleOrders; }
    const QList<AiPledgeOrderItem>& currentPledgeOrders() const { return _currentPledgeOrders; }
    const QList<AiPledgeOrderItem>& historyPledgeOrders() const { return _historyPledgeOrders; }
    const QList<AiPledgeFlowItem>& flowRecords() const { return _flowRecords; }
    const QStringList& selectedVevozOrderIds() const { return _selectedVevozOrderIds; }
    const QStringList& selectedPledgeOrderIds() const { return _selectedPledgeOrderIds; }
    int currentTotalCount() const { return int(_current.totalCount); }
    int currentUnfilteredTotalCount() const { return int(_currentUnfilteredTotalCount); }
    const QString& usedPledgeAsset() const { return _usedPledgeAsset; }
    int filtersRevision() const { return _filtersRevision; }
    // Points at a member, so the address stays the same for the controller's whole life. That is
    // what lets the property be CONSTANT, and the caller must not delete it.
    RefreshController* currentRefreshController() { return &_currentRefresh; }
    RefreshController* historyRefreshController() { return &_historyRefresh; }
    RefreshController* flowRefreshController() { return &_flowRefresh; }

    QVariantList eligibleRows() const;
    QVariantList shownEligibleRows() const;
    int eligibleCount() const { return int(_eligibleOrders.size()); }
    QString totalPledgeableText() const;
    // Ignores the product filter, so it can be 1 while the filtered list is empty.
    int totalsCount() const;
    QVariantList currentRows() const;
    QVariantList historyRows() const;
    QVariantList flowRows() const;

Q_SIGNALS:
    void currentTabChanged();
    void listsChanged();
    void isInitialDataLoadedChanged();
    void eligibleRowsChanged();
    void shownEligibleRowsChanged();
    void eligibleCountChanged();
    void totalPledgeableTextChanged();
    void totalsCountChanged();
    void currentRowsChanged();
    void historyRowsChanged();
    void flowRowsChanged();
    void currentTotalCountChanged();
    void currentUnfilteredTotalCountChanged();
    void usedPledgeAssetTextChanged();
    void selectionChanged();
    void selectedVevozOrderIdsChanged();
    void selectedPledgeOrderIdsChanged();
    void isPledgeModeChanged();
    void isRepayModeChanged();
    void selectedCountChanged();
    void selectedCurrentCountChanged();
    void totalAvailablePledgeTextChanged();
    void totalOutstandingAmountTextChanged();
    void pledgeAmountChanged();
    void repayAmountChanged();
    void filtersChanged();
    void flowTypeLabelChanged();
    void flowTypeSetChanged();
    void flowDateLabelChanged();
    void flowDateSetChanged();
    void filtersRevisionChanged();

private:
    QCoro::Task<> refetchAfterFilter(PledgeFilterScope scope);
    /// The pledge and the repay lists choose their orders alike.
    void markSelected(QStringList& ids, const QString& id, bool selected);
    void setSelectMode(bool& mode, QStringList& ids, bool on);
    // Keeps a dropped answer apart from a failed one. A superseded query has nothing to report,
    // because the newer query now owns the list.
    enum class Outcome { applied, failed, superseded };
    // One of these exists for each server-paged list, so reloading one list does not make another
    // list's answer count as outdated.
    struct Paged
    {
        int page = 1;
        qint64 totalCount = 0;
        ReloadGuard guard;
    };

    // Two overloads, because the submits yield a bool and the fetches yield nothing. Both return
    // void, so whoever starts a task this way cannot wait for it.
    void run(QCoro::Task<> task);
    void run(QCoro::Task<bool> task);
    QCoro::Task<> _loadInitialPledgeData();
    QCoro::Task<> _loadPledgeProductOptions();
    void _loadDataByTab(int index);
    bool _matchesPledgeFilters(const AiPledgeEligibleOrder& order) const;
    QCoro::Task<> _fetchUsedPledgeAsset();
    QCoro::Task<> fetchPaged(int tab, bool isShowLoading);
    QCoro::Task<> refreshPaged(int tab);
    QCoro::Task<> loadMorePaged(int tab);
    // The page is a parameter instead of being read from Paged, so a reload can ask for page 1 and
    // a pull-up for the next page through the same query.
    QCoro::Task<Outcome> queryPaged(int tab, bool isShowLoading, int page);
    qsizetype loadedCount(int tab) const;
    // Meant for tabs 1 to 3: current, history and flow. Tab 0 has no Paged member and uses
    // _eligibleGeneration instead.
    Paged& paged(int tab);
    RefreshController& refresher(int tab);
    // The footer is idle while rows remain and noMore once all are loaded: 20 of 22 history rows
    // leave it idle, 22 of 22 end it.
    void applyFooter(int tab);
    QVariantList pledgeRows(const QList<AiPledgeOrderItem>& orders, bool selectable) const;
    QVariantMap eligibleRow(const AiPledgeEligibleOrder& order) const;
    BottomSheetEntity& productFilter(PledgeFilterScope scope);
    DateRange& dateRange(PledgeFilterScope scope);
    // Empty means the question got no answer, which must not be read as either yes or no. The
    // pledge asks once more and then stops, without showing the notice or sending anything.
    QCoro::Task<std::optional<bool>> askHasBeenPledged();

    int _currentTab = 0;
    bool _tabBound = false;
    QList<AiPledgeEligibleOrder> _eligibleOrders, _allEligibleOrders;
    QList<AiPledgeOrderItem> _currentPledgeOrders, _historyPledgeOrders;
    QList<AiPledgeFlowItem> _flowRecords;
    bool _isInitialDataLoaded = false;
    // Ids and not copies of the orders, because a fetch replaces the order lists and amounts
    // copied at tick time would go stale.
    QStringList _selectedVevozOrderIds, _selectedPledgeOrderIds;
    QHash<QString, AIOrderSummaryModel> _regularOrderMap;
    bool _isPledgeMode = false, _isRepayMode = false;
    QString _pledgeAmount, _repayAmount;
    QString _selectedFlowType;
    DateRange _flowDateRange;
    QList<BottomSheetEntity> _pledgeProductOptions;
    // One product filter for each scope, and one date range below, so a choice made on one tab
    // leaves the others alone.
    BottomSheetEntity _availableProductFilter, _currentProductFilter, _historyProductFilter;
    DateRange _availableDateRange, _currentDateRange, _historyDateRange;
    RefreshController _currentRefresh, _historyRefresh, _flowRefresh;
    Paged _current, _history, _flow;
    qint64 _currentUnfilteredTotalCount = 0;
    QString _usedPledgeAsset = QStringLiteral("0");
    quint64 _eligibleGeneration = 0;
    // The scope methods such as productLabel() take an argument and so have no notify signal. A
    // QML binding that also reads this number is evaluated again when it changes.
    int _filtersRevision = 0;
    // Shared so that a coroutine holding a copy can still read the flag after the controller is
    // destroyed, when no member may be touched any more.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    SubmitGuard _submit;

    /// Announces each shown value that moved on its own signal, then filtersChanged().
    void publishFilters();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedFilters
    {
        // An empty optional differs from every value, even from an empty label. With a plain
        // QString here, a first announcement of empty text would look unchanged and be skipped.
        std::optional<QString> flowTypeLabel;
        std::optional<bool> flowTypeSet;
        std::optional<QString> flowDateLabel;
        std::optional<bool> flowDateSet;
        std::optional<int> filtersRevision;
    } _announcedFilters;

    /// Announces each shown value that moved on its own signal, then listsChanged().
    void publishLists();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedLists
    {
        std::optional<bool> isInitialDataLoaded;
        // Lists compare by content, row by row, so a reload that brings the same rows need not
        // make QML rebuild its delegates.
        std::optional<QVariantList> eligibleRows;
        std::optional<QVariantList> shownEligibleRows;
        std::optional<int> eligibleCount;
        std::optional<QString> totalPledgeableText;
        std::optional<int> totalsCount;
        std::optional<QVariantList> currentRows;
        std::optional<QVariantList> historyRows;
        std::optional<QVariantList> flowRows;
        std::optional<int> currentTotalCount;
        std::optional<int> currentUnfilteredTotalCount;
        std::optional<QString> usedPledgeAssetText;
    } _announcedLists;

    /// Announces each shown value that moved on its own signal, then selectionChanged().
    void publishSelection();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedSelection
    {
        std::optional<bool> isPledgeMode;
        std::optional<bool> isRepayMode;
        std::optional<int> selectedCount;
        std::optional<int> selectedCurrentCount;
        std::optional<QString> totalAvailablePledgeText;
        std::optional<QString> totalOutstandingAmountText;
        std::optional<QString> pledgeAmount;
        std::optional<QString> repayAmount;
    } _announcedSelection;
};

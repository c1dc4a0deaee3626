#pragma once
// The income analysis page: the AI account's balances for the header, and for the chosen period
// thirteen profit series (overall, personal, team) that the Overview, Personal and Team tabs draw.
// The tabs share one controller, so one period, one custom range and one calendar/chart switch.
// Every period run has a generation number: an answer of an earlier run, or of other bounds, is
// dropped, so a late long period never overwrites the figures of the one chosen after it.
#include "common/base/base_controller.h"
#include "common/utils/reload_guard.h"
#include "common/widgets/alert.h"
#include "features/ai/models/ai_profit_records.h"
#include "features/ai/models/ai_records.h"
#include "features/ai/models/ai_team_records.h"
#include "features/ai/utils/ai_income_figures.h"

#include <QPointF>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

class AiIncomeAnalyzePageController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(int loadState READ loadState NOTIFY loadStateChanged)
    Q_PROPERTY(QStringList tabTitles READ tabTitles CONSTANT)
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex NOTIFY tabIndexChanged)
    Q_PROPERTY(int timePeriod READ timePeriod NOTIFY timePeriodChanged)
    Q_PROPERTY(QString customDateText READ customDateText NOTIFY customDateTextChanged)
    Q_PROPERTY(QString totalAssetAmount READ totalAssetAmount NOTIFY totalAssetAmountChanged)
    Q_PROPERTY(QString totalAssetFiatCurrencyAmount READ totalAssetFiatCurrencyAmount NOTIFY totalAssetFiatCurrencyAmountChanged)
    Q_PROPERTY(QString cryptoName READ cryptoName NOTIFY cryptoNameChanged)
    Q_PROPERTY(QString fiatSign READ fiatSign NOTIFY fiatSignChanged)
    Q_PROPERTY(QString yesterdayProfitText READ yesterdayProfitText NOTIFY yesterdayProfitTextChanged)
    Q_PROPERTY(QString yesterdayPercentText READ yesterdayPercentText NOTIFY yesterdayPercentTextChanged)
    /// 1 rise, -1 fall, 0 neither.
    Q_PROPERTY(int yesterdayPercentSign READ yesterdayPercentSign NOTIFY yesterdayPercentSignChanged)
    Q_PROPERTY(bool showEarningsChart READ showEarningsChart WRITE setShowEarningsChart NOTIFY viewChanged)
    Q_PROPERTY(bool showTeamDailyReport READ showTeamDailyReport NOTIFY showTeamDailyReportChanged)
    Q_PROPERTY(QString overviewMonth READ overviewMonth WRITE setOverviewMonth NOTIFY overviewMonthChanged)
    Q_PROPERTY(QString personalMonth READ personalMonth WRITE setPersonalMonth NOTIFY personalMonthChanged)
    Q_PROPERTY(QString teamMonth READ teamMonth WRITE setTeamMonth NOTIFY teamMonthChanged)
    Q_PROPERTY(QString currentMonth READ currentMonth NOTIFY currentMonthChanged)
    /// Each tab's calendar height: 300 height units at first, then from the weeks of the month last built.
    Q_PROPERTY(double overviewCalendarHeight READ overviewCalendarHeight NOTIFY overviewCalendarHeightChanged)
    Q_PROPERTY(double personalCalendarHeight READ personalCalendarHeight NOTIFY personalCalendarHeightChanged)
    Q_PROPERTY(double teamCalendarHeight READ teamCalendarHeight NOTIFY teamCalendarHeightChanged)
    /// Bumped with every applied answer, so bindings on the section functions re-read.
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

public:
    static inline const QString routeName = QStringLiteral("/ravu/features/ai/incomeAnalyze/page");
    static inline const QString teamDailyRoute = QStringLiteral("/ravu/features/ai/teamDaily/page");
    enum Tab { overviewTab = 0, personalTab = 1, teamTab = 2 };

    explicit AiIncomeAnalyzePageController(QObject* parent = nullptr);
    void onInit() override;

    // 0 loading, 1 content, 3 error (the load state layout's codes).
    int loadState() const { return _loadState; }
    QStringList tabTitles() const { return _tabTitles; }
    int tabIndex() const { return _tabIndex; }
    void setTabIndex(int index);
    int timePeriod() const { return _timePeriod; }
    qint64 startTime() const { return _startTime; }
    qint64 endTime() const { return _endTime; }
    QString customDateText() const { return _customDateText; }
    QString totalAssetAmount() const { return _totalAssetAmount; }
    QString totalAssetFiatCurrencyAmount() const { return _totalAssetFiat; }
    QString cryptoName() const;
    QString fiatSign() const;
    QString yesterdayProfitText() const;
    QString yesterdayPercentText() const;
    int yesterdayPercentSign() const;
    bool showEarningsChart() const { return _showEarningsChart; }
    void setShowEarningsChart(bool on);
    bool showTeamDailyReport() const { return _showTeamDailyReport; }
    bool teamLeader() const { return _teamLeader; }
    QString overviewMonth() const { return _months[0]; }
    QString personalMonth() const { return _months[1]; }
    QString teamMonth() const { return _months[2]; }
    QString currentMonth() const { return _currentMonth; }
    void setOverviewMonth(const QString& m) { setMonth(0, m); }
    void setPersonalMonth(const QString& m) { setMonth(1, m); }
    void setTeamMonth(const QString& m) { setMonth(2, m); }
    double overviewCalendarHeight() const { return _calendarHeights[0]; }
    double personalCalendarHeight() const { return _calendarHeights[1]; }
    double teamCalendarHeight() const { return _calendarHeights[2]; }
    int revision() const { return _revision; }
    quint64 generation() const { return _runs.current(); }
    /// Answers that came for an earlier run and were dropped.
    int staleAnswers() const { return _staleAnswers; }
    ai_income::ExDebouncer& debouncer() { return _debouncer; }

    const ProfitTotalDailyIncomeEntity& totalDailyIncome() const { return _totalDailyIncome; }
    const ProfitPersonDailyIncomeEntity& personDailyIncome() const { return _personDailyIncome; }
    const TeamProfitUserEntity& teamUserProfit() const { return _teamUserProfit; }
    const QList<ChartEarningsEntity>& totalDailyEarnings() const { return _totalDailyEarnings; }
    const QList<QPointF>& balanceHistorySpots() const { return _balanceHistorySpots; }
    const QList<QPointF>& personCumulativeSpots() const { return _personCumulativeSpots; }
    const QList<QPointF>& teamCumulativeSpots() const { return _teamCumulativeSpots; }
    const std::optional<AIAssetResponse>& aiAsset() const { return _aiAsset; }
    const CumulativeIncomeInfoLastCumulativeIncome& lastCumulativeIncome() const { return _lastCumulativeIncome; }
    const QList<QPointF>& totalCumulativeSpots() const { return _totalCumulativeSpots; }
    const QList<ChartEarningsEntity>& personDailyEarnings() const { return _personDailyEarnings; }
    const CumulativePersonIncomeInfoCumulativePersonIncome& personLastCumulativeIncome() const { return _personLastCumulativeIncome; }
    const ProfitPersonCustodyDistributionEntity& personCustodyDistribution() const { return _personCustodyDistribution; }
    const QList<ChartEarningsEntity>& teamDailyEarnings() const { return _teamDailyEarnings; }
    const TeamProfitUserDetailEntity& teamProfitDetail() const { return _teamProfitDetail; }
    const ProfitTeamCustodyDistributionEntity& teamCustodyDistribution() const { return _teamCustodyDistribution; }
    const TeamProfitGetInfoEntity& teamVipInfo() const { return _teamVipInfo; }
    const TeamProfitListEntity& teamUserCounts() const { return _teamUserCounts; }

    /// A period chip: 1, 2 or 3 reload the last 7, 30 or 180 days; -1 opens the custom range sheet.
    Q_INVOKABLE void selectPeriod(int period);
    void changeTimePeriod();
    /// A confirmed custom range (the sheet's callback).
    void applyCustomRange(const QDateTime& start, const QDateTime& end);
    Q_INVOKABLE void ShowDateSelDialog();
    /// Starts the thirteen series of the current bounds without waiting.
    void getChartData();
    QCoro::Task<> getAiAsset();

    // ---- what the sections draw ----
    /// A trend card, 0 total profit, 1 asset trend, 2 personal, 3 team: {shown, headline, date,
    /// labels[5], points[[x, y]], minY, maxY, axis[6]}.
    Q_INVOKABLE QVariantMap trendCard(int card) const;
    /// The earnings statistics of a tab: {shown, total, totalAccent, range, legend[rows[{label,
    /// color, amount}]], series[{name, color, values[]}], days}.
    Q_INVOKABLE QVariantMap statistics(int tab) const;
    /// A calendar page of a tab at its month label: {cells[{day, text, textRole, bgRole, dateMs,
    /// selectable}], rows, month, canPrevious, canNext, weekdays}.
    Q_INVOKABLE QVariantMap calendarPage(int tab) const;
    /// One month page of a tab's calendar ("yyyy-MM"): {cells, rows, month}.
    Q_INVOKABLE QVariantMap calendarMonthPage(int tab, const QString& monthKey) const;
    /// The calendar's pages, 360 days either side of now: {months["yyyy-MM"], initialIndex (this
    /// month), minDate, maxDate (ms), weekdays}.
    Q_INVOKABLE QVariantMap calendarRange() const;
    /// The calendar reports the first day of the month page that became current.
    Q_INVOKABLE void setCalendarMonth(int tab, qint64 firstDayMs);
    Q_INVOKABLE void pageMonth(int tab, int step);
    /// A tab's calendar built a month page of cells: 80 ms later its height follows the weeks.
    Q_INVOKABLE void calendarCellCount(int tab, int cells);
    /// The day sheet of a tab's day: {title, rows[{label, amount}], time, teamReport}; empty when
    /// the day has no record.
    Q_INVOKABLE QVariantMap daySheet(int tab, qint64 dateMs) const;
    /// The day sheet as the app's bottom alert: its title, rows and buttons.
    AlertOptions daySheetAlert(const QVariantMap& sheet);
    Q_INVOKABLE void showMoreTips(int tab, qint64 dateMs);
    /// A stacked chart's touch report: the day at the index of the list shown, through the throttle.
    /// An index outside the list now held is ignored. Whether a sheet opened.
    Q_INVOKABLE bool chartTouched(int tab, int index);
    Q_INVOKABLE QVariantMap allocation(int tab) const;
    Q_INVOKABLE QVariantMap userOverview() const;
    Q_INVOKABLE QVariantList vipRows() const;
    Q_INVOKABLE QString formatAmount(const QString& text) const { return ai_income::formatAmount(text); }
    /// Keeps the header's total and fiat texts current.
    void _initTotalAssetFiatCurrencyAmount();
    /// {"startTime", "endTime"} of the last `days` local days up to the end of today; throws below 1.
    static QVariantMap getLastDaysTimestamp(int days);
    /// Whether the calendar's month lies a year or more from the reference month ("yyyy-MM" keys).
    static bool isOneYearOrMore(const QString& monthKey, const QString& referenceKey)
    {
        return ai_income::isOneYearOrMore(monthKey, referenceKey);
    }
    Q_INVOKABLE void openTeamDaily(const QVariant& time = {});
    Q_INVOKABLE void openCurrencySheet();
    Q_INVOKABLE void openShare();
    /// The explanation dialog of a card title: its text and one "OK".
    Q_INVOKABLE void showInfo(const QString& title, const QString& text);

    // ---- the loaders ----
    QCoro::Task<> profitTotalDailyIncome();
    QCoro::Task<> profitTeamCustodyDistribution();
    QCoro::Task<> profitTotalcumulativeincome();
    QCoro::Task<> profitPersonDailyIncome();
    QCoro::Task<> profitPersonCustodyDistribution();
    QCoro::Task<> profitPersonCumulativeIncome();
    QCoro::Task<> profitBalanceHistory();
    QCoro::Task<> teamProfitUserDetail();
    QCoro::Task<> teamProfitUserTotal();
    QCoro::Task<> teamProfitUser();
    QCoro::Task<> teamProfitGetInfo();
    QCoro::Task<> teamProfitIsLeader();
    QCoro::Task<> teamProfitList();

Q_SIGNALS:
    void loadStateChanged();
    void tabIndexChanged();
    void periodChanged();
    void timePeriodChanged();
    void customDateTextChanged();
    void headerChanged();
    void totalAssetAmountChanged();
    void totalAssetFiatCurrencyAmountChanged();
    void cryptoNameChanged();
    void fiatSignChanged();
    void yesterdayProfitTextChanged();
    void yesterdayPercentTextChanged();
    void yesterdayPercentSignChanged();
    void viewChanged();
    void monthsChanged();
    void overviewMonthChanged();
    void personalMonthChanged();
    void teamMonthChanged();
    void currentMonthChanged();
    void overviewCalendarHeightChanged();
    void personalCalendarHeightChanged();
    void teamCalendarHeightChanged();
    void figuresChanged();
    void showTeamDailyReportChanged();
    void revisionChanged();
    /// The custom label changed: the visible tab's period bar scrolls to its end.
    void scrollPeriodBarToEnd(int tab);

private:
    template<class T>
    QCoro::Task<> load(QCoro::Task<std::optional<T>> (*call)(QVariantMap), std::function<void(const T&)> apply);
    QCoro::Task<> loadTotalDaily();
    void setMonth(int tab, const QString& month);
    void recomputeTotal();
    void recomputeFiat();
    QList<SeriesData> teamSpots() const { return _teamUserProfit.getFlSpotList(); }

    QStringList _tabTitles;
    int _tabIndex = 0;
    int _loadState = 0; // a LoadState
    int _timePeriod = 1;
    qint64 _startTime = 0, _endTime = 0;
    ReloadGuard _runs;
    QString _customDateText;
    std::optional<AIAssetResponse> _aiAsset;
    QString _totalAssetAmount = QStringLiteral("--"), _totalAssetFiat = QStringLiteral("--");
    ProfitTotalDailyIncomeEntity _totalDailyIncome;
    QList<ChartEarningsEntity> _totalDailyEarnings;
    CumulativeIncomeInfoLastCumulativeIncome _lastCumulativeIncome;
    QList<QPointF> _totalCumulativeSpots, _balanceHistorySpots;
    ProfitPersonDailyIncomeEntity _personDailyIncome;
    QList<ChartEarningsEntity> _personDailyEarnings;
    CumulativePersonIncomeInfoCumulativePersonIncome _personLastCumulativeIncome;
    QList<QPointF> _personCumulativeSpots;
    ProfitPersonCustodyDistributionEntity _personCustodyDistribution;
    TeamProfitUserEntity _teamUserProfit;
    QList<ChartEarningsEntity> _teamDailyEarnings;
    TeamProfitUserDetailEntity _teamProfitDetail;
    QList<QPointF> _teamCumulativeSpots;
    ProfitTeamCustodyDistributionEntity _teamCustodyDistribution;
    TeamProfitGetInfoEntity _teamVipInfo;
    TeamProfitListEntity _teamUserCounts;
    bool _showTeamDailyReport = false;
    bool _teamLeader = false;
    bool _showEarningsChart = false;
    QString _months[3] = {QStringLiteral("2025-12"), QStringLiteral("2025-12"), QStringLiteral("2025-12")};
    QString _currentMonth;
    double _calendarHeights[3] = {300, 300, 300};
    int _revision = 0;
    int _staleAnswers = 0;
    ai_income::ExDebouncer _debouncer{500};

    /// Announces each shown value that moved on its own signal, then figuresChanged().
    void publishFigures();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedFigures
    {
        std::optional<bool> showTeamDailyReport;
        std::optional<int> revision;
    } _announcedFigures;

    /// Announces each shown value that moved on its own signal, then headerChanged().
    void publishHeader();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedHeader
    {
        std::optional<QString> totalAssetAmount;
        std::optional<QString> totalAssetFiatCurrencyAmount;
        std::optional<QString> cryptoName;
        std::optional<QString> fiatSign;
        std::optional<QString> yesterdayProfitText;
        std::optional<QString> yesterdayPercentText;
        std::optional<int> yesterdayPercentSign;
    } _announcedHeader;

    /// Announces each shown value that moved on its own signal, then monthsChanged().
    void publishMonths();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedMonths
    {
        std::optional<QString> overviewMonth;
        std::optional<QString> personalMonth;
        std::optional<QString> teamMonth;
        std::optional<QString> currentMonth;
    } _announcedMonths;

    /// Announces each shown value that moved on its own signal, then periodChanged().
    void publishPeriod();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedPeriod
    {
        std::optional<int> timePeriod;
        std::optional<QString> customDateText;
    } _announcedPeriod;
};

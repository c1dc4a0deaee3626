#pragma once
// The contract rebate page ("/home/inviteRebateDetailPage"): the user's rebate level and rates, the
// overview of a period, the public VIP table, and the paged invitation and rebate records with
// their period filters and one shared level filter. Works signed out: only the VIP table loads
// then, and the record operations send nothing.
//
// A list's page index moves only when the asked page came back; each list numbers its requests
// and drops an answer that a newer request (page, filter or tab) has overtaken, so the page
// number and the rows always agree.
#include "common/utils/reload_guard.h"
#include "common/base/base_controller.h"
#include "features/invite/models/invite_models.h"
#include "platform/get/subscription.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// A period: a preset code in "startTime" alone (1 all, 2 yesterday, 3 7 days, 4 30 days), or a
/// custom range in whole seconds in both keys.
struct RebatePeriod
{
    std::optional<qint64> startTime;
    std::optional<qint64> endTime;

    bool operator==(const RebatePeriod&) const = default;
    static std::optional<RebatePeriod> fromVariant(const QVariant& v);
    QVariant toVariant() const;
    bool isCustom() const { return startTime && endTime && *startTime > 1000000000; }
};

/// One upgrade bar: the two parts' and their sum's share of the target, whether the second part is
/// lit, and "reached/target".
struct InviteRebateProgress
{
    Q_GADGET
    QML_VALUE_TYPE(inviteRebateProgress)
    Q_PROPERTY(double f1 MEMBER f1)
    Q_PROPERTY(double f2 MEMBER f2)
    Q_PROPERTY(double fSum MEMBER fSum)
    Q_PROPERTY(bool secondBright MEMBER secondBright)
    Q_PROPERTY(QString figures MEMBER figures)

public:
    double f1 = 0, f2 = 0, fSum = 0;
    bool secondBright = false;
    QString figures;
    bool operator==(const InviteRebateProgress&) const = default;
};

/// The level card: level, rates, code and link, the next level's two bars and the referrer.
struct InviteRebateCard
{
    Q_GADGET
    QML_VALUE_TYPE(inviteRebateCard)
    Q_PROPERTY(QString levelText MEMBER levelText)
    Q_PROPERTY(QString stripLevel MEMBER stripLevel)
    Q_PROPERTY(QString rates MEMBER rates)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString codeShort MEMBER codeShort)
    Q_PROPERTY(QString link MEMBER link)
    Q_PROPERTY(QString linkShort MEMBER linkShort)
    Q_PROPERTY(bool isMax MEMBER isMax)
    Q_PROPERTY(QString nextLevel MEMBER nextLevel)
    Q_PROPERTY(InviteRebateProgress trade MEMBER trade)
    Q_PROPERTY(InviteRebateProgress assets MEMBER assets)
    Q_PROPERTY(QString referrer MEMBER referrer)

public:
    QString levelText, stripLevel, rates, code, codeShort, link, linkShort;
    bool isMax = false;
    QString nextLevel;
    InviteRebateProgress trade, assets;
    QString referrer;
    bool operator==(const InviteRebateCard&) const = default;
};

/// The shown record list: its rows, its column heads and where the pager stands.
struct InviteRebateRecords
{
    Q_GADGET
    QML_VALUE_TYPE(inviteRebateRecords)
    Q_PROPERTY(QVariantList rows MEMBER rows)
    Q_PROPERTY(QStringList heads MEMBER heads)
    Q_PROPERTY(int page MEMBER page)
    Q_PROPERTY(int pageCount MEMBER pageCount)

public:
    QVariantList rows;
    QStringList heads;
    int page = 1, pageCount = 1;
    bool operator==(const InviteRebateRecords&) const = default;
};

/// The overview of the chosen period: the ring of first- and second-level invitees (empty when
/// nobody was invited), the total and yesterday's rebate and the period's name.
struct InviteRebateOverviewView
{
    Q_GADGET
    QML_VALUE_TYPE(inviteRebateOverviewView)
    Q_PROPERTY(bool empty MEMBER empty)
    Q_PROPERTY(QString total MEMBER total)
    Q_PROPERTY(QVariantList slices MEMBER slices)
    Q_PROPERTY(QString totalRebate MEMBER totalRebate)
    Q_PROPERTY(QString yesterdayRebate MEMBER yesterdayRebate)
    Q_PROPERTY(QString period MEMBER period)

public:
    bool empty = true;
    QString total;
    QVariantList slices;
    QString totalRebate, yesterdayRebate, period;
    bool operator==(const InviteRebateOverviewView&) const = default;
};

/// The chips of the filters: the records' period and level, and the overview's period.
struct InviteRebateFilters
{
    Q_GADGET
    QML_VALUE_TYPE(inviteRebateFilters)
    Q_PROPERTY(QString period MEMBER period)
    Q_PROPERTY(QString level MEMBER level)
    Q_PROPERTY(QString overviewPeriod MEMBER overviewPeriod)

public:
    QString period, level, overviewPeriod;
    bool operator==(const InviteRebateFilters&) const = default;
};

class InviteRebateDetailController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(int overviewTabIndex READ overviewTabIndex NOTIFY tabsChanged)
    Q_PROPERTY(int recordTabIndex READ recordTabIndex NOTIFY tabsChanged)
    Q_PROPERTY(bool isLogin READ isLogin NOTIFY loginChanged)
    Q_PROPERTY(InviteRebateCard card READ card NOTIFY basicInfoChanged)
    Q_PROPERTY(InviteRebateOverviewView overview READ overview NOTIFY overviewChanged)
    Q_PROPERTY(QVariantList vipRows READ vipRows NOTIFY vipLevelsChanged)
    Q_PROPERTY(InviteRebateRecords records READ records NOTIFY recordsChanged)
    Q_PROPERTY(InviteRebateFilters filters READ filters NOTIFY filtersChanged)

public:
    static constexpr int inviteUserPageSize = 20;
    static constexpr int rebatePageSize = 20;

    explicit InviteRebateDetailController(QObject* parent = nullptr);
    void onInit() override;
    void onClose() override;

    std::optional<InviteRebateBasicInfo> basicInfo;
    std::optional<InviteRebateOverview> overviewData;
    std::optional<InviteRebateVipLevelList> vipLevelList;
    std::optional<InviteUserRecordList> inviteUserRecordList;
    std::optional<InviteRebateRecordList> rebateRecordList;
    std::optional<RebatePeriod> overviewDateFilter;
    std::optional<RebatePeriod> inviteUserDateFilter;
    std::optional<RebatePeriod> rebateDateFilter;
    std::optional<int> levelFilter;

    int overviewTabIndex() const { return _overviewTab; }
    int recordTabIndex() const { return _recordTab; }
    int inviteUserPageIndex() const { return _pageIndex[0]; }
    int rebatePageIndex() const { return _pageIndex[1]; }
    bool isLogin() const;

    QCoro::Task<> loadAllData();
    QCoro::Task<> loadBasicInfo();
    QCoro::Task<> loadOverview();
    QCoro::Task<> loadVipLevelList();
    QCoro::Task<> loadInviteUserRecord(bool refresh = false);
    QCoro::Task<> loadRebateRecord(bool refresh = false);
    /// The list of the record tab on show, from its first page.
    QCoro::Task<> reloadShownRecords();
    QCoro::Task<> goToPageTask(int page);
    /// Period and level choices, as the sheets answer them (nothing: closed without a choice).
    QCoro::Task<> applyRecordPeriod(std::optional<RebatePeriod> period);
    QCoro::Task<> applyLevel(std::optional<int> level);
    QCoro::Task<> applyOverviewPeriod(std::optional<RebatePeriod> period);

    Q_INVOKABLE void switchOverviewTab(int index);
    Q_INVOKABLE void switchRecordTab(int index);
    Q_INVOKABLE void goToPage(int page);
    Q_INVOKABLE void chooseRecordPeriod();
    Q_INVOKABLE void chooseLevel();
    Q_INVOKABLE void chooseOverviewPeriod();
    Q_INVOKABLE void copy(const QString& text);
    Q_INVOKABLE void inviteNow();
    Q_INVOKABLE void showRateTips();
    Q_INVOKABLE static void navigateToLogin();

    InviteRebateCard card() const;
    InviteRebateOverviewView overview() const;
    QVariantList vipRows() const;
    InviteRebateRecords records() const;
    InviteRebateFilters filters() const;

    // Display forms.
    static QString periodLabel(const std::optional<RebatePeriod>& period);
    static QString levelLabel(const std::optional<int>& level);
    /// Whole up to 21 characters; longer: the first 16, "..." and the last 5.
    static QString shortValue(const QString& value);
    static QString amountCell(const std::optional<QString>& amount);
    static QString timeCell(const std::optional<qint64>& ms);
    static QString levelCell(const std::optional<qint64>& level);

Q_SIGNALS:
    void tabsChanged();
    void loginChanged();
    void basicInfoChanged();
    void overviewChanged();
    void vipLevelsChanged();
    void recordsChanged();
    void filtersChanged();

private:
    /// Opens a choice sheet; its answer is applied while the page is still there.
    template<class Chosen>
    void applyChoice(QCoro::Task<Chosen> sheet, QCoro::Task<> (InviteRebateDetailController::*apply)(Chosen));

    QCoro::Task<> loadList(int list, int page);
    int pageCount(int list) const;

    int _overviewTab = 0;
    int _recordTab = 0;
    int _pageIndex[2] = {1, 1};
    ReloadGuard _lists[2];
    ReloadGuard _overview;
    Subscription loginSubscription;
    bool _lastLogin = false;
};

#pragma once
// The SVIP reward pool: the user's level, the pool's overview and its injection and release
// records, 10 a page up to the third page (or the server's last). The overview, each first page and the level
// notice are applied each on its own, so one missing answer never blanks what did arrive.
#include "common/base/base_controller.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "features/my_team/api/svip_reward_pool_repository.h"

#include <QJsonArray>
#include <QVariantList>
#include <optional>

class SvipRewardPoolController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(int currentLevel READ currentLevel NOTIFY currentLevelChanged)
    Q_PROPERTY(QString levelName READ levelName NOTIFY levelNameChanged)
    Q_PROPERTY(QString poolTotal READ poolTotal NOTIFY poolTotalChanged)
    Q_PROPERTY(QString totalReleased READ totalReleased NOTIFY totalReleasedChanged)
    Q_PROPERTY(QString histMaxAum READ histMaxAum NOTIFY histMaxAumChanged)
    Q_PROPERTY(QString todayNewAmount READ todayNewAmount NOTIFY todayNewAmountChanged)
    /// The release tab's "Today" figures: the summary's texts read once more ("0.00" becomes "0").
    Q_PROPERTY(QString todayHistMaxAum READ todayHistMaxAum NOTIFY todayHistMaxAumChanged)
    Q_PROPERTY(QString todayPoolTotal READ todayPoolTotal NOTIFY todayPoolTotalChanged)
    Q_PROPERTY(QString userId READ userId NOTIFY userIdChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool showRetry READ showRetry NOTIFY showRetryChanged)
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex NOTIFY tabIndexChanged)
    Q_PROPERTY(bool injectRulesExpanded READ injectRulesExpanded WRITE setInjectRulesExpanded NOTIFY injectRulesExpandedChanged)
    Q_PROPERTY(bool payoutRulesExpanded READ payoutRulesExpanded WRITE setPayoutRulesExpanded NOTIFY payoutRulesExpandedChanged)
    Q_PROPERTY(QVariantList injectionRows READ injectionRows NOTIFY injectionRowsChanged)
    Q_PROPERTY(QVariantList claimRows READ claimRows NOTIFY claimRowsChanged)
    Q_PROPERTY(bool injectionHasMore READ injectionHasMore NOTIFY injectionHasMoreChanged)
    Q_PROPERTY(bool claimHasMore READ claimHasMore NOTIFY claimHasMoreChanged)
    /// Each list's load-more footer: loading while its next page is asked for, no more data after.
    Q_PROPERTY(RefreshController* injectionRefreshController READ injectionRefreshController CONSTANT)
    Q_PROPERTY(RefreshController* claimRefreshController READ claimRefreshController CONSTANT)
    Q_PROPERTY(QString refreshNote READ refreshNote NOTIFY refreshNoteChanged)
    Q_PROPERTY(QString todayNote READ todayNote NOTIFY todayNoteChanged)

public:
    explicit SvipRewardPoolController(QObject* parent = nullptr);
    void onInit() override;

    struct List
    {
        QList<QJsonObject> records;
        QList<bool> expanded;
        int page = 1;
        bool hasMore = true;
        bool loadingMore = false;
    };

    int currentLevel() const { return _currentLevel; }
    QString levelName() const;
    QString poolTotal() const { return _poolTotal; }
    QString totalReleased() const { return _totalReleased; }
    QString histMaxAum() const { return _histMaxAum; }
    QString todayNewAmount() const { return _todayNewAmount; }
    QString todayHistMaxAum() const { return amount(_histMaxAum); }
    QString todayPoolTotal() const { return amount(_poolTotal); }
    /// The signed-in user's id, empty when signed out.
    QString userId() const;
    bool isLoading() const { return _isLoading; }
    bool showRetry() const { return !_isLoading && (!_overview || !_settleIn || !_settleOut); }
    int tabIndex() const { return _tabIndex; }
    void setTabIndex(int index);
    bool injectRulesExpanded() const { return _injectRulesExpanded; }
    void setInjectRulesExpanded(bool v);
    bool payoutRulesExpanded() const { return _payoutRulesExpanded; }
    void setPayoutRulesExpanded(bool v);
    QVariantList injectionRows() const;
    QVariantList claimRows() const;
    bool injectionHasMore() const { return _injection.hasMore; }
    bool claimHasMore() const { return _claim.hasMore; }
    /// The records as the lists hold them: each server map with its "expanded" entry.
    QList<QJsonObject> injectionRecords() const { return recordsOf(_injection); }
    QList<QJsonObject> claimRecords() const { return recordsOf(_claim); }
    int injectionPage() const { return _injection.page; }
    int claimPage() const { return _claim.page; }
    bool injectionLoadingMore() const { return _injection.loadingMore; }
    RefreshController* injectionRefreshController() { return &_injectionRefresh; }
    RefreshController* claimRefreshController() { return &_claimRefresh; }
    bool claimLoadingMore() const { return _claim.loadingMore; }
    /// The three answers of the last full load as received; none where a request failed.
    const std::optional<QJsonObject>& overview() const { return _overview; }
    const std::optional<QJsonObject>& settleIn() const { return _settleIn; }
    const std::optional<QJsonObject>& settleOut() const { return _settleOut; }
    const List& injection() const { return _injection; }
    const List& claim() const { return _claim; }
    QString refreshNote() const;
    QString todayNote() const;

    QCoro::Task<> fetchEdgePoolData();
    QCoro::Task<> loadMoreInjectionRecords();
    QCoro::Task<> loadMoreClaimRecords();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void loadMore(int tab);
    Q_INVOKABLE void toggleRecord(int tab, int index);

    /// The pool figures' format: "--" stays, an exact zero is "0", else 2, 4 or 8 decimals by size.
    static QString amount(const QJsonValue& value);
    static QList<QJsonObject> recordsOf(const List& list)
    {
        QList<QJsonObject> out;
        for (qsizetype i = 0; i < list.records.size(); ++i) {
            QJsonObject r = list.records.at(i);
            r.insert(QStringLiteral("expanded"), i < list.expanded.size() && list.expanded.at(i));
            out.append(r);
        }
        return out;
    }
    /// A fraction as a percentage with 2 decimals.
    static QString percent(const QJsonValue& value);
    /// Applies a first page (or a next one) to a list: records, page and whether more may follow.
    static void applyPage(List& list, const QJsonObject& page, bool append, int requested);

Q_SIGNALS:
    void changed();
    void currentLevelChanged();
    void levelNameChanged();
    void poolTotalChanged();
    void totalReleasedChanged();
    void histMaxAumChanged();
    void todayNewAmountChanged();
    void todayHistMaxAumChanged();
    void todayPoolTotalChanged();
    void userIdChanged();
    void isLoadingChanged();
    void showRetryChanged();
    void tabIndexChanged();
    void injectRulesExpandedChanged();
    void payoutRulesExpandedChanged();
    void injectionRowsChanged();
    void claimRowsChanged();
    void injectionHasMoreChanged();
    void claimHasMoreChanged();
    void refreshNoteChanged();
    void todayNoteChanged();

private:
    QCoro::Task<> loadMore(List& list, RefreshController& footer, bool injection);

    int _currentLevel = 0;
    QString _poolTotal = QStringLiteral("0"), _totalReleased = QStringLiteral("0"), _histMaxAum = QStringLiteral("0");
    QString _todayNewAmount;
    bool _isLoading = true;
    int _tabIndex = 0;
    bool _injectRulesExpanded = false, _payoutRulesExpanded = false;
    std::optional<QJsonObject> _overview, _settleIn, _settleOut;
    List _injection, _claim;
    RefreshController _injectionRefresh{false, this}, _claimRefresh{false, this};

    /// Announces each shown value that moved on its own signal, then changed().
    void publish();
    /// The values as QML last saw them (none before the first announcement).
    struct Announced
    {
        std::optional<int> currentLevel;
        std::optional<QString> levelName;
        std::optional<QString> poolTotal;
        std::optional<QString> totalReleased;
        std::optional<QString> histMaxAum;
        std::optional<QString> todayNewAmount;
        std::optional<QString> todayHistMaxAum;
        std::optional<QString> todayPoolTotal;
        std::optional<QString> userId;
        std::optional<bool> isLoading;
        std::optional<bool> showRetry;
        std::optional<int> tabIndex;
        std::optional<bool> injectRulesExpanded;
        std::optional<bool> payoutRulesExpanded;
        std::optional<QVariantList> injectionRows;
        std::optional<QVariantList> claimRows;
        std::optional<bool> injectionHasMore;
        std::optional<bool> claimHasMore;
        std::optional<QString> refreshNote;
        std::optional<QString> todayNote;
    } _announced;
};

#pragma once
// The SVIP reward pool: the user's level, the pool's overview and its injection and release
// records, 10 a page up to the third page (or the server's last). The overview, each first page and the level
// notice are applied each on its own, so one missing answer never blanks what did arrive.
#include "common/base/base_controller.h"
#include "features/my_team/api/svip_reward_pool_repository.h"

#include <QJsonArray>
#include <QVariantList>

class SvipRewardPoolController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(int currentLevel READ currentLevel NOTIFY changed)
    Q_PROPERTY(QString levelName READ levelName NOTIFY changed)
    Q_PROPERTY(QString poolTotal READ poolTotal NOTIFY changed)
    Q_PROPERTY(QString totalReleased READ totalReleased NOTIFY changed)
    Q_PROPERTY(QString histMaxAum READ histMaxAum NOTIFY changed)
    Q_PROPERTY(QString todayNewAmount READ todayNewAmount NOTIFY changed)
    /// The release tab's "Today" figures: the summary's texts read once more ("0.00" becomes "0").
    Q_PROPERTY(QString todayHistMaxAum READ todayHistMaxAum NOTIFY changed)
    Q_PROPERTY(QString todayPoolTotal READ todayPoolTotal NOTIFY changed)
    Q_PROPERTY(QString userId READ userId NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool showRetry READ showRetry NOTIFY changed)
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex NOTIFY changed)
    Q_PROPERTY(bool injectRulesExpanded READ injectRulesExpanded WRITE setInjectRulesExpanded NOTIFY changed)
    Q_PROPERTY(bool payoutRulesExpanded READ payoutRulesExpanded WRITE setPayoutRulesExpanded NOTIFY changed)
    Q_PROPERTY(QVariantList injectionRows READ injectionRows NOTIFY changed)
    Q_PROPERTY(QVariantList claimRows READ claimRows NOTIFY changed)
    Q_PROPERTY(bool injectionHasMore READ injectionHasMore NOTIFY changed)
    Q_PROPERTY(bool claimHasMore READ claimHasMore NOTIFY changed)
    Q_PROPERTY(QString refreshNote READ refreshNote NOTIFY changed)
    Q_PROPERTY(QString todayNote READ todayNote NOTIFY changed)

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
    /// A fraction as a percentage with 2 decimals.
    static QString percent(const QJsonValue& value);
    /// Applies a first page (or a next one) to a list: records, page and whether more may follow.
    static void applyPage(List& list, const QJsonObject& page, bool append, int requested);

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> loadMore(List& list, bool injection);

    int _currentLevel = 0;
    QString _poolTotal = QStringLiteral("0"), _totalReleased = QStringLiteral("0"), _histMaxAum = QStringLiteral("0");
    QString _todayNewAmount;
    bool _isLoading = true;
    int _tabIndex = 0;
    bool _injectRulesExpanded = false, _payoutRulesExpanded = false;
    std::optional<QJsonObject> _overview, _settleIn, _settleOut;
    List _injection, _claim;
};

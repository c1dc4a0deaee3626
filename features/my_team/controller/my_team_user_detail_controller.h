#pragma once
// "/myTeam/main/userDetail": one member of the team. The page state loads the member's figures and
// AI orders; the member's team orders page by the `since` cursor with the search box's keyword.
// Each load of a list carries a generation, and only an answer of the current one is applied, so a
// slow answer to an older search or filter never replaces a newer list.
#include "common/base/base_controller.h"
#include "common/utils/reload_guard.h"
#include "features/ai/models/ai_team_records.h"
#include "features/my_team/models/my_team_records.h"

#include <QCoro/QCoroTask>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

/// The member at the top of the page: name (the remark, else the nickname, else the user name),
/// uid, tags and level badge.
struct MyTeamMemberHead
{
    Q_GADGET
    QML_VALUE_TYPE(myTeamMemberHead)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString uid MEMBER uid)
    Q_PROPERTY(QVariantList tags MEMBER tags)
    Q_PROPERTY(QString badge MEMBER badge)

public:
    QString name, uid;
    QVariantList tags;
    QString badge;
    bool operator==(const MyTeamMemberHead&) const = default;
};

/// The member's figures on the three tabs: the contribution, the team and personal results and
/// the level badges (empty for none). The difference rows are empty until the member is read.
struct MyTeamMemberFigures
{
    Q_GADGET
    QML_VALUE_TYPE(myTeamMemberFigures)
    Q_PROPERTY(QString contribution MEMBER contribution)
    Q_PROPERTY(QString contributionFiat MEMBER contributionFiat)
    Q_PROPERTY(QString beforeYesterday MEMBER beforeYesterday)
    Q_PROPERTY(QString person MEMBER person)
    Q_PROPERTY(QString team MEMBER team)
    Q_PROPERTY(QString diffLabel MEMBER diffLabel)
    Q_PROPERTY(QString diffValue MEMBER diffValue)
    Q_PROPERTY(QString diffCompare MEMBER diffCompare)
    Q_PROPERTY(QString typeLabel MEMBER typeLabel)
    Q_PROPERTY(QString typeValue MEMBER typeValue)
    Q_PROPERTY(QString typeCompare MEMBER typeCompare)
    Q_PROPERTY(QString levels MEMBER levels)
    Q_PROPERTY(QString levelArrow MEMBER levelArrow)
    Q_PROPERTY(QString teamTotal MEMBER teamTotal)
    Q_PROPERTY(QString teamTotalFiat MEMBER teamTotalFiat)
    Q_PROPERTY(QString teamCompared MEMBER teamCompared)
    Q_PROPERTY(QString teamDemand MEMBER teamDemand)
    Q_PROPERTY(QString teamFix MEMBER teamFix)
    Q_PROPERTY(QString yesterdayFix MEMBER yesterdayFix)
    Q_PROPERTY(QString yesterdayDemand MEMBER yesterdayDemand)
    Q_PROPERTY(QString yesterdayProfit MEMBER yesterdayProfit)
    Q_PROPERTY(QString personalTotal MEMBER personalTotal)
    Q_PROPERTY(QString personalDemand MEMBER personalDemand)
    Q_PROPERTY(QString personalFix MEMBER personalFix)
    Q_PROPERTY(QString systemLevel MEMBER systemLevel)
    Q_PROPERTY(QString nodeLevel MEMBER nodeLevel)
    Q_PROPERTY(QString type23Level MEMBER type23Level)

public:
    QString contribution, contributionFiat, beforeYesterday, person, team;
    QString diffLabel, diffValue, diffCompare, typeLabel, typeValue, typeCompare, levels, levelArrow;
    QString teamTotal, teamTotalFiat, teamCompared, teamDemand, teamFix, yesterdayFix, yesterdayDemand, yesterdayProfit;
    QString personalTotal, personalDemand, personalFix;
    QString systemLevel, nodeLevel, type23Level;
    bool operator==(const MyTeamMemberFigures&) const = default;
};

class MyTeamUserDetailController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(MyTeamMemberHead member READ memberView NOTIFY memberChanged)
    Q_PROPERTY(MyTeamMemberFigures figures READ figures NOTIFY figuresChanged)
    Q_PROPERTY(QVariantList orders READ orderRows NOTIFY ordersChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY hasMoreChanged)
    Q_PROPERTY(QVariantList regularRows READ regularRows NOTIFY regularRowsChanged)
    Q_PROPERTY(QVariantList currentRows READ currentRows NOTIFY currentRowsChanged)
    Q_PROPERTY(QString regularTitle READ regularTitle NOTIFY regularTitleChanged)
    Q_PROPERTY(QString currentTitle READ currentTitle NOTIFY currentTitleChanged)
    Q_PROPERTY(QStringList currencyOptions READ currencyOptions CONSTANT)
    Q_PROPERTY(QString selectedCurrency READ selectedCurrency NOTIFY selectedCurrencyChanged)
    Q_PROPERTY(QStringList regularOptions READ regularOptionNames NOTIFY regularOptionsChanged)
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY tabChanged)
    Q_PROPERTY(bool isTeamResults READ isTeamResults WRITE setTeamResults NOTIFY isTeamResultsChanged)
    Q_PROPERTY(int performanceTabIndex READ performanceTabIndex WRITE setPerformanceTabIndex NOTIFY performanceTabIndexChanged)

public:
    explicit MyTeamUserDetailController(QObject* parent = nullptr);
    void onInit() override;
    void onClose() override;

    /// Reads the member from its JSON text; a text the reader rejects leaves it missing.
    void setMemberInfo(const QString& userMemberInfo);
    const std::optional<MyTeamMemberBeanDataContent>& memberInfo() const { return _member; }
    QString memberId() const;

    QCoro::Task<> getData();
    QCoro::Task<> getMemberOrderData(bool silent, QString email = {}, QString since = {});
    QCoro::Task<> getAiCurrentList(QVariantMap query);
    QCoro::Task<> getAiRegularListData(QVariantMap query);
    void checkRegularSize(const std::optional<QList<AiRegularSelectBeanData>>& list);
    /// "≈ " + fiat sign + the amount in the user's fiat currency.
    static QString getFiatAmountNew(const QString& amount, const QString& coin);

    const QList<TeamOrderItems>& orderList() const { return _orders; }
    const std::optional<AiCurrentListItemData>& aiCurrentList() const { return _current; }
    const std::optional<AiRegularListItemData>& aiRegularList() const { return _regular; }
    const std::optional<TeamYesContributeInfoEntity>& yesContributeInfo() const { return _contribution; }
    const QList<MyAiRegularSelectBeanData>& regularOptions() const { return _regularOptions; }

    MyTeamMemberHead memberView() const;
    MyTeamMemberFigures figures() const;
    QVariantList orderRows() const;
    bool hasMore() const { return _hasMore; }
    QVariantList regularRows() const;
    QVariantList currentRows() const;
    QString regularTitle() const;
    QString currentTitle() const;
    QStringList currencyOptions() const { return _currencyOptions; }
    QString selectedCurrency() const { return _selectedCurrency; }
    QStringList regularOptionNames() const;
    int tab() const { return _tab; }
    void setTab(int tab);
    bool isTeamResults() const { return _isTeamResults; }
    void setTeamResults(bool on);
    int performanceTabIndex() const { return _performanceTabIndex; }
    void setPerformanceTabIndex(int index);

    Q_INVOKABLE void onSearchChanged(const QString& text);
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void chooseCurrency(int index);
    Q_INVOKABLE void chooseRegular(int index);
    Q_INVOKABLE void openFilter();
    Q_INVOKABLE void editRemark();
    Q_INVOKABLE void copyUid(const QString& uid);

Q_SIGNALS:
    void memberChanged();
    void figuresChanged();
    void ordersChanged();
    void hasMoreChanged();
    void aiOrdersChanged();
    void regularRowsChanged();
    void currentRowsChanged();
    void regularTitleChanged();
    void currentTitleChanged();
    void selectedCurrencyChanged();
    void regularOptionsChanged();
    void tabChanged();
    void isTeamResultsChanged();
    void performanceTabIndexChanged();

private:
    /// One of the two AI order lists: only the newest request of the list lands, and an answer
    /// without data empties it, never keeps the previous filter's.
    template <class T>
    QCoro::Task<> loadAiOrders(QCoro::Task<std::optional<T>> (*request)(QVariantMap), QVariantMap query,
                               ReloadGuard MyTeamUserDetailController::*answersOf, std::optional<T> MyTeamUserDetailController::*list);
    std::optional<MyTeamMemberBeanDataContent> _member;
    std::optional<TeamDertailEntity> _performance;
    std::optional<TeamYesContributeInfoEntity> _contribution;
    std::optional<YesProfitEntity> _yesProfit;
    std::optional<QList<AiRegularSelectBeanData>> _products;
    std::optional<Type1VipLevelEntity> _vip;
    std::optional<AiCurrentListItemData> _current;
    std::optional<AiRegularListItemData> _regular;
    QList<MyAiRegularSelectBeanData> _regularOptions;
    qint64 _selectedProductId = -1;
    QStringList _currencyOptions;
    QString _selectedCurrency;
    QList<TeamOrderItems> _orders;
    bool _hasMore = false;
    QString _searchText;
    ReloadGuard _orderAnswers;
    ReloadGuard _currentAnswers;
    ReloadGuard _regularAnswers;
    int _tab = 0;
    bool _isTeamResults = true;
    int _performanceTabIndex = 0;
    bool _closed = false;

    /// Announces each shown value that moved on its own signal, then aiOrdersChanged().
    void publishAiOrders();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedAiOrders
    {
        std::optional<QVariantList> regularRows;
        std::optional<QVariantList> currentRows;
        std::optional<QString> regularTitle;
        std::optional<QString> currentTitle;
        std::optional<QString> selectedCurrency;
        std::optional<QStringList> regularOptions;
    } _announcedAiOrders;

    /// Announces each shown value that moved on its own signal, then ordersChanged().
    void publishOrders();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedOrders
    {
        std::optional<bool> hasMore;
    } _announcedOrders;

    /// Announces each shown value that moved on its own signal, then tabChanged().
    void publishTab();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedTab
    {
        std::optional<bool> isTeamResults;
        std::optional<int> performanceTabIndex;
    } _announcedTab;
};

#pragma once
// The main team page: the shared state of the page, its header and list bar (MyTeamController), and
// the page state (MyTeamMainPageState) with the header records, the member and order lists, their
// paging, the search and both filters.
//
// Each list keeps its own page number, more flag and empty flag. Every request of a list carries
// the search text shown, and a reset (search, filter, tab, refresh, remark) starts a new generation
// of that list: an answer of an older generation is dropped.
#include "common/base/base_controller.h"
#include "common/utils/date_util.h"
#include "common/utils/reload_guard.h"
#include "features/ai/models/ai_team_records.h"
#include "common/models/bottom_sheet_entity.h"
#include "features/my_team/models/my_team_records.h"
#include "common/widgets/member_select_widget.h"
#include "platform/core/clock.h"

#include <QCoro/QCoroTask>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class RefreshController;
Q_MOC_INCLUDE("common/widgets/pulltorefresh/refresh_controller.h")

/// The team header: the level, the category and its main figure with the two below it; the change
/// since yesterday on the team results only.
struct MyTeamHeaderFigures
{
    Q_GADGET
    QML_VALUE_TYPE(myTeamHeaderFigures)
    Q_PROPERTY(QString levelName MEMBER levelName)
    Q_PROPERTY(QString levelLogo MEMBER levelLogo)
    Q_PROPERTY(QString category MEMBER category)
    Q_PROPERTY(bool isYesterday MEMBER isYesterday)
    Q_PROPERTY(QString main MEMBER main)
    Q_PROPERTY(QString leftLabel MEMBER leftLabel)
    Q_PROPERTY(QString left MEMBER left)
    Q_PROPERTY(QString rightLabel MEMBER rightLabel)
    Q_PROPERTY(QString right MEMBER right)
    Q_PROPERTY(QString change MEMBER change)
    Q_PROPERTY(bool changeDown MEMBER changeDown)

public:
    QString levelName, levelLogo, category;
    bool isYesterday = false;
    QString main, leftLabel, left, rightLabel, right, change;
    bool changeDown = false;
    bool operator==(const MyTeamHeaderFigures&) const = default;
};

/// The header's figure category, kept as a value and named only for display.
enum class TeamFigureCategory { yesterday, teamResults };

class MyTeamController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString selectedCategory READ selectedCategoryText NOTIFY selectedCategoryChanged)
    Q_PROPERTY(bool isYesterday READ isYesterday NOTIFY selectedCategoryChanged)
    Q_PROPERTY(bool isOrderTab READ isOrderTab WRITE setOrderTab NOTIFY isOrderTabChanged)

public:
    explicit MyTeamController(QObject* parent = nullptr);
    void onInit() override;

    TeamFigureCategory selectedCategory() const { return isYesterday() ? TeamFigureCategory::yesterday : TeamFigureCategory::teamResults; }
    void setSelectedCategory(TeamFigureCategory c);
    /// The category in the language shown now.
    QString selectedCategoryText() const;
    /// Compared with "Yesterday" in the language of the moment: a category chosen before a language
    /// change reads as the results layout until the user chooses again.
    bool isYesterday() const;
    static QString categoryText(TeamFigureCategory c);

    const QList<BottomSheetEntity>& productList() const { return _products; }
    QList<BottomSheetEntity>& productListRef() { return _products; }
    /// The last 180 days: from the start of the day 180 days ago to the end of today.
    DateRange presetRange() const { return _presetRange; }
    bool isOrderTab() const { return _isOrderTab; }
    void setOrderTab(bool orders);

    QCoro::Task<> getAiProductList();

Q_SIGNALS:
    void selectedCategoryChanged();
    void isOrderTabChanged();
    void productListChanged();

private:
    /// The chosen option's text, in the language it was chosen in.
    QString _category;
    QList<BottomSheetEntity> _products;
    DateRange _presetRange;
    bool _isOrderTab = false;
};

class MyTeamMainPageState : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(MyTeamController* controller READ controller CONSTANT)
    Q_PROPERTY(RefreshController* refreshController READ refreshController CONSTANT)
    Q_PROPERTY(MyTeamHeaderFigures header READ header NOTIFY headerChanged)
    Q_PROPERTY(QStringList banners READ banners NOTIFY bannersChanged)
    Q_PROPERTY(int bannerIndex READ bannerIndex WRITE setBannerIndex NOTIFY bannerIndexChanged)
    Q_PROPERTY(QVariantList members READ memberRows NOTIFY membersChanged)
    Q_PROPERTY(QVariantList orders READ orderRows NOTIFY ordersChanged)
    Q_PROPERTY(int memberTotal READ memberTotal NOTIFY membersChanged)
    Q_PROPERTY(int orderTotal READ orderTotal NOTIFY ordersChanged)
    Q_PROPERTY(QString footer READ footer NOTIFY footerChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)

public:
    static constexpr int pageSize = 10;

    struct Paging
    {
        int pageNum = 1;
        bool more = false;
        bool empty = true;
        ReloadGuard answers;

        /// Back to the first page; an answer still on its way is dropped.
        void restart()
        {
            answers.start();
            empty = true;
            pageNum = 1;
            more = true;
        }
        /// A page of `count` rows came back: a short one is the last.
        void landed(bool reset, qsizetype count)
        {
            if (reset && count > 0)
                empty = false;
            if (count >= pageSize)
                ++pageNum;
            else
                more = false;
        }
    };

    explicit MyTeamMainPageState(QObject* parent = nullptr);
    ~MyTeamMainPageState() override;
    void onInit() override;
    void onClose() override;

    MyTeamController* controller() const { return _controller; }
    RefreshController* refreshController() const { return _refresh; }
    MyTeamHeaderFigures header() const;
    QStringList banners() const { return _banners; }
    int bannerIndex() const { return _bannerIndex; }
    void setBannerIndex(int index);
    QVariantList memberRows() const;
    QVariantList orderRows() const;
    int memberTotal() const { return _memberTotal; }
    int orderTotal() const { return _orderTotal; }
    /// The list footer of the list on show: "noData", "loadMore" or "noMore".
    QString footer() const;
    QString searchText() const { return _searchText; }

    const QList<MyTeamMemberBeanDataContent>& members() const { return _members; }
    const QList<TeamOrderItems>& orders() const { return _orders; }
    const Paging& memberPaging() const { return _memberPaging; }
    const QList<TeamFilterEntry>& typeEntries() const { return _typeEntries; }
    DateRange orderWindow() const { return {_orderStart, _orderEnd}; }
    QString productFilter() const { return _productFilter; }

    // Loads.
    QCoro::Task<> _getData();
    QCoro::Task<> _getMemberData(bool reset);
    QCoro::Task<> _getUserMemberOrderData(bool reset);
    /// The filter sheet's answer for members.
    void confirmMemberFilter(int typeIndex, int levelIndex);
    /// The order filter dialog's answer.
    void applyOrderFilter(const QVariant& result);

    // What the page forwards.
    Q_INVOKABLE void onRefresh();
    Q_INVOKABLE void loadMore();
    /// The list reached its end while scrolling.
    Q_INVOKABLE void _onScroll();
    Q_INVOKABLE void selectTab(bool orders);
    /// The bar's settled search text with visible characters, or a tab tap: reloads that list.
    Q_INVOKABLE void onSearch(bool orders, const QString& text);
    /// The bar's settled blank search text: stored and the list on show reloaded.
    Q_INVOKABLE void _handleTextChanged(const QString& text);
    Q_INVOKABLE void openFilter();
    /// The order filter: date range and product.
    void _showSelectDateTeamDialog();
    Q_INVOKABLE void chooseCategory();
    Q_INVOKABLE void openMember(int index);
    Q_INVOKABLE void editRemark(int index);
    Q_INVOKABLE void openLevel();
    Q_INVOKABLE void openAnalysis();
    Q_INVOKABLE void openIncomeAnalysis();
    Q_INVOKABLE void openBanner();
    Q_INVOKABLE void inviteNow();
    Q_INVOKABLE void copyUid(const QString& uid);

Q_SIGNALS:
    void headerChanged();
    void bannersChanged();
    void bannerIndexChanged();
    void membersChanged();
    void ordersChanged();
    void footerChanged();
    void searchTextChanged();

private:
    QString userIdText() const;
    /// A load's start on one list: a reset empties it; a further page waits while one is on its way
    /// and after the last. False when nothing is to be asked.
    template <class Row>
    bool startPage(Paging& p, bool reset, QList<Row>& rows, int& total, void (MyTeamMainPageState::*changed)());
    /// What came back (no rows for a failure) for the load of `generation`: dropped when a newer load
    /// of the list has started since.
    template <class Row>
    void landPage(Paging& p, quint64 generation, bool reset, const QList<Row>& got, int gotTotal, QList<Row>& rows,
                  int& total, void (MyTeamMainPageState::*changed)());

    MyTeamController* _controller;
    RefreshController* _refresh;
    std::optional<MyTeamUserProfitInfoData> _income;
    std::optional<TeamDertailEntity> _detail;
    QString _levelName;
    QString _level = QStringLiteral("0");
    QStringList _banners;
    int _bannerIndex = 0;
    QList<MyTeamMemberBeanDataContent> _members;
    QList<TeamOrderItems> _orders;
    Paging _memberPaging;
    Paging _orderPaging;
    int _memberTotal = 0;
    int _orderTotal = 0;
    qint64 _orderStart = 0;
    qint64 _orderEnd = 0;
    QString _productFilter;
    QString _referralFilter;
    QString _levelFilter;
    QString _searchText;
    QList<TeamFilterEntry> _typeEntries;
    QList<TeamFilterEntry> _levelEntries;
    bool _closed = false;
};

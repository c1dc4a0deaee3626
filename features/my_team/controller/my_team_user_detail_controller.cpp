#include "features/my_team/controller/my_team_user_detail_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/extensions/number_format_extension.h"
#include "common/service/currency_service.h"
#include "common/theme/app_theme_data.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "features/ai/widgets/set_nink_name_dialog.h"
#include "features/my_team/api/my_team_repository.h"
#include "features/my_team/models/team_rows.h"
#include "features/my_team/utils/team_level_logic.h"
#include "common/utils/my_utils.h"
#include "l10n/lt_text.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <QDateTime>
#include <QPointer>

using team_level::fourDecimals;

namespace {
const bool kMyTeamUserDetailControllerRegistered = PageControllerRegistry::add<MyTeamUserDetailController>([] { return new MyTeamUserDetailController; });

QString twoAi(const QString& t)
{
    return StringDecimalExtension::formatDownOrZeroStrAi(t, 2);
}
template<class R>
QString field(const std::optional<R>& r, AiAny R::*f)
{
    return r ? ((*r).*f).text() : QString();
}
using team_rows::memberBadge;
} // namespace

MyTeamUserDetailController::MyTeamUserDetailController(QObject* parent) : BaseController(parent)
{
    _selectedCurrency = lt("all");
    _currencyOptions = {_selectedCurrency, "USDQ", "USDT", "BTC", "ORDI", "EOS", "ETH", "XRP", "LTC",
                        "ETC", "GM", "DOGE", "DOT", "MVT", "NEAR", "SOL", "SHIB"};
}

void MyTeamUserDetailController::onInit()
{
    BaseController::onInit();
    setMemberInfo(Router::instance().parameters().value(QStringLiteral("userMemberInfo")));
    AppErrorZone::run(getData());
    AppErrorZone::run(getMemberOrderData(true));
}

void MyTeamUserDetailController::onClose()
{
    _closed = true;
    _orderAnswers.dropAll();
    _currentAnswers.dropAll();
    _regularAnswers.dropAll();
    BaseController::onClose();
}

void MyTeamUserDetailController::setMemberInfo(const QString& userMemberInfo)
{
    _member = MyTeamMemberBeanDataContent::fromJsonText(userMemberInfo);
    Q_EMIT memberChanged();
}

QString MyTeamUserDetailController::memberId() const
{
    return _member && _member->uid ? QString::number(*_member->uid) : QString();
}

QCoro::Task<> MyTeamUserDetailController::getData()
{
    QPointer<MyTeamUserDetailController> self(this);
    QVariantMap query;
    query.insert(QStringLiteral("userId"), memberId());
    // Started together; each answer is stored when it comes.
    AppErrorZone::run([](QPointer<MyTeamUserDetailController> self, QVariantMap q) -> QCoro::Task<> {
        std::optional<QList<AiRegularSelectBeanData>> list = co_await MyTeamRepository::getSelectListData(q);
        if (!self || self->_closed)
            co_return;
        self->_products = list;
        self->checkRegularSize(list);
    }(self, query));
    if (!memberId().isEmpty())
        AppErrorZone::run([](QPointer<MyTeamUserDetailController> self, QString uid) -> QCoro::Task<> {
            std::optional<Type1VipLevelEntity> vip = co_await MyTeamRepository::getinvitevip(uid);
            if (self && !self->_closed) {
                self->_vip = vip;
                Q_EMIT self->figuresChanged();
            }
        }(self, memberId()));
    AppErrorZone::run(getAiCurrentList(query));
    AppErrorZone::run([](QPointer<MyTeamUserDetailController> self, QVariantMap q) -> QCoro::Task<> {
        std::optional<TeamDertailEntity> p = co_await MyTeamRepository::userTeamDetailNew(q);
        if (self && !self->_closed) {
            self->_performance = p;
            Q_EMIT self->figuresChanged();
        }
    }(self, query));
    std::optional<YesProfitEntity> yes = co_await MyTeamRepository::userTeamYejiDetail(query);
    if (!self || _closed)
        co_return;
    _yesProfit = yes;
    Q_EMIT figuresChanged();
    std::optional<TeamYesContributeInfoEntity> contribution = co_await MyTeamRepository::getTeamYesContributeInfo(query);
    if (!self || _closed)
        co_return;
    _contribution = contribution;
    Q_EMIT figuresChanged();
}

void MyTeamUserDetailController::checkRegularSize(const std::optional<QList<AiRegularSelectBeanData>>& list)
{
    if (!list)
        return;
    _regularOptions = {MyAiRegularSelectBeanData{-1, lt("all"), -1}};
    for (const AiRegularSelectBeanData& p : *list)
        if (p.productType.value_or(0) != 0)
            _regularOptions.append({p.id.value_or(0), p.productName.value_or(QString()), p.productType.value_or(0)});
    publishAiOrders();
    QVariantMap query;
    query.insert(QStringLiteral("userId"), memberId());
    query.insert(QStringLiteral("pageSize"), 50);
    AppErrorZone::run(getAiRegularListData(query));
}

QCoro::Task<> MyTeamUserDetailController::getMemberOrderData(bool silent, QString email, QString since)
{
    if (since.isEmpty())
        _orderAnswers.dropAll(); // a first page replaces the list: older answers no longer apply
    const quint64 generation = _orderAnswers.current();
    QVariantMap query;
    if (!email.isEmpty())
        query.insert(QStringLiteral("keyword"), email);
    if (!since.isEmpty())
        query.insert(QStringLiteral("since"), since);
    query.insert(QStringLiteral("userId"), memberId());
    QPointer<MyTeamUserDetailController> self(this);
    const std::optional<TeamOrderEntity> page = co_await MyTeamRepository::getUserMemberOrderDataNew(query, !silent);
    if (!self || _closed || !_orderAnswers.isCurrent(generation))
        co_return;
    const QList<TeamOrderItems> items = page && page->items ? *page->items : QList<TeamOrderItems>();
    if (since.isEmpty())
        _orders.clear();
    _orders.append(items);
    _hasMore = items.size() >= 10;
    publishOrders();
}

template <class T>
QCoro::Task<> MyTeamUserDetailController::loadAiOrders(QCoro::Task<std::optional<T>> (*request)(QVariantMap), QVariantMap query,
                                                       ReloadGuard MyTeamUserDetailController::*answersOf,
                                                       std::optional<T> MyTeamUserDetailController::*list)
{
    const quint64 generation = (this->*answersOf).supersede();
    QPointer<MyTeamUserDetailController> self(this);
    std::optional<T> answer = co_await request(std::move(query));
    if (!self || _closed || !(this->*answersOf).isCurrent(generation))
        co_return;
    this->*list = answer;
    publishAiOrders();
}

QCoro::Task<> MyTeamUserDetailController::getAiCurrentList(QVariantMap query)
{
    return loadAiOrders(&MyTeamRepository::getAiCurrentList, std::move(query), &MyTeamUserDetailController::_currentAnswers,
                        &MyTeamUserDetailController::_current);
}

QCoro::Task<> MyTeamUserDetailController::getAiRegularListData(QVariantMap query)
{
    return loadAiOrders(&MyTeamRepository::aiRegularList, std::move(query), &MyTeamUserDetailController::_regularAnswers,
                        &MyTeamUserDetailController::_regular);
}

QString MyTeamUserDetailController::getFiatAmountNew(const QString& amount, const QString& coin)
{
    CurrencyService* currency = Get::tryFind<CurrencyService>();
    if (!currency)
        return QStringLiteral("≈ ") + StringDecimalExtension::formatDownOrZeroStr(amount, 2);
    return QStringLiteral("≈ ") + currency->currentFiatCurrencySign() +
           CurrencyService::getFiatAmount(StringDecimalExtension::toDecimalString(amount), coin, currency->currentFiatCurrency(),
                                          currency->convertMap(), false);
}

MyTeamMemberHead MyTeamUserDetailController::memberView() const
{
    if (!_member)
        return {};
    const MyTeamMemberBeanDataContent& m = *_member;
    const QString nick = m.nickName.value_or(QString());
    return {nick.isEmpty() ? m.username.value_or(QString()) : nick, memberId(), team_rows::typeWidget(m),
            memberBadge(m.level.value_or(0))};
}

MyTeamMemberFigures MyTeamUserDetailController::figures() const
{
    MyTeamMemberFigures f;
    const auto& c = _contribution;
    const QString total = fourDecimals(field(c, &TeamYesContributeInfoEntity::yesContributeTotalProfit));
    f.contribution = total;
    f.contributionFiat = getFiatAmountNew(total, QStringLiteral("usdt"));
    const QString pct = _member ? StringDecimalExtension::formatDownOrZeroStr(_member->contributionProfitDiffPercent.text(), 2) : QStringLiteral("0.00");
    f.beforeYesterday = fourDecimals(field(c, &TeamYesContributeInfoEntity::beforeYesterdayProfit)) + " (" + pct + "%)";
    f.person = fourDecimals(field(c, &TeamYesContributeInfoEntity::yesContributePersonProfit));
    f.team = fourDecimals(field(c, &TeamYesContributeInfoEntity::yesContributeTeamProfit));
    if (_member) {
        const MyTeamMemberBeanDataContent& m = *_member;
        f.diffLabel = MyUtils::difVipWidgetStr(m.vipDiff.isText() ? m.vipDiff.text() : QString());
        f.diffValue = m.ContributionProfit();
        f.diffCompare = m.ContributionProfitDiff() + "(" + m.ContributionProfitPercent() + ")";
        f.typeLabel = MyUtils::referralTypeStr(m.referralType.isText() ? m.referralType.text() : QString());
        f.typeValue = m.VipContributionProfit();
        f.typeCompare = m.VipContributionProfitDiff() + "(" + m.VipContributionProfitPercent() + ")";
        f.levels = m.previousLevelName.value_or(QString()) + " -> " + m.levelName.value_or(QString());
        f.levelArrow = MyUtils::isUp(m.level.value_or(0), m.previousLevel.value_or(0));
    }
    // Team results: the two holdings added as exact decimals.
    const Decimal teamSum = StringDecimalExtension::toDecimalOrZero(field(_yesProfit, &YesProfitEntity::teamDemandUSD)) +
                            StringDecimalExtension::toDecimalOrZero(field(_yesProfit, &YesProfitEntity::teamFixUSD));
    const QString sum = DecimalNumberFormatExtension::formatDown(teamSum, 10);
    f.teamTotal = twoAi(sum);
    f.teamTotalFiat = getFiatAmountNew(sum, QStringLiteral("usdt"));
    f.teamCompared = twoAi(field(_yesProfit, &YesProfitEntity::comparedToyYesterdayProfitUSD));
    f.teamDemand = twoAi(field(_yesProfit, &YesProfitEntity::teamDemandUSD));
    f.teamFix = twoAi(field(_yesProfit, &YesProfitEntity::teamFixUSD));
    f.yesterdayFix = twoAi(field(_yesProfit, &YesProfitEntity::yesterdayTeamFixUSD));
    f.yesterdayDemand = twoAi(field(_yesProfit, &YesProfitEntity::yesterdayTeamDemandUSD));
    f.yesterdayProfit = twoAi(field(_yesProfit, &YesProfitEntity::yesterdayTeamProfitUSD));
    f.personalTotal = twoAi(field(_performance, &TeamDertailEntity::totalPerformance));
    f.personalDemand = twoAi(field(_performance, &TeamDertailEntity::demandFund));
    f.personalFix = twoAi(field(_performance, &TeamDertailEntity::fixFund));
    f.systemLevel = _vip && _vip->type0VipLevel ? memberBadge(*_vip->type0VipLevel) : QString();
    f.nodeLevel = _vip && _vip->type1VipLevel && *_vip->type1VipLevel != 0 ? memberBadge(*_vip->type1VipLevel) : QString();
    f.type23Level = _vip && _vip->type23VipLevel && *_vip->type23VipLevel != 0 ? memberBadge(*_vip->type23VipLevel) : QString();
    return f;
}

QVariantList MyTeamUserDetailController::orderRows() const
{
    QVariantList out;
    for (const TeamOrderItems& o : _orders)
        out.append(team_rows::orderRow(o, team_rows::AmountLabel::mint));
    return out;
}

QVariantList MyTeamUserDetailController::regularRows() const
{
    QVariantList out;
    if (!_regular || !_regular->orderInfoList)
        return out;
    for (const AiRegularListItemDataOrderInfoList& o : *_regular->orderInfoList)
        out.append(QVariantMap{{"amount", twoAi(o.currencyQuantity.text()) + " USDQ"},
                               {"product", o.productName.value_or(QString())},
                               // Written together as designed: "Remaining30Days", "2025-01-01Maturity".
                               {"remaining", lt("my_team_remaining_period") + QString::number(o.remainingPeriod.value_or(0)) + lt("ai_text_days")},
                               {"date", MyUtils::getDateTimeStrWithoutDay(o.expirationDate.value_or(0)) + lt("ai_text_expired")}});
    return out;
}

QVariantList MyTeamUserDetailController::currentRows() const
{
    QVariantList out;
    if (!_current || !_current->orderInfoList)
        return out;
    for (const AiCurrentListItemDataOrderInfoList& o : *_current->orderInfoList) {
        const QString coin = o.currency.value_or(QStringLiteral("usdt"));
        const QString qty = QString::number(o.totalQuantity.value_or(0));
        out.append(QVariantMap{{"amount", qty + " " + coin},
                               {"fiat", getFiatAmountNew(qty, coin)},
                               {"holding", lt("ai_text_holding") + QString::number(o.overPeriod.value_or(0)) + lt("ai_text_days")},
                               {"date", MyUtils::getDateTimeStrWithoutDay(o.createDate.value_or(0)) + " " + lt("chat_new_group_create_hint")}});
    }
    return out;
}

QString MyTeamUserDetailController::regularTitle() const
{
    const qsizetype n = _regular && _regular->orderInfoList ? _regular->orderInfoList->size() : 0;
    return lt("my_team_text_73", {QString::number(n)});
}

QString MyTeamUserDetailController::currentTitle() const
{
    return lt("ai_text_flexible_ai_product") + "(" + QString::number(_current ? _current->orderCount.value_or(0) : 0) + ")";
}

QStringList MyTeamUserDetailController::regularOptionNames() const
{
    QStringList out;
    for (const MyAiRegularSelectBeanData& o : _regularOptions)
        out.append(o.productName);
    return out;
}

void MyTeamUserDetailController::setTab(int tab)
{
    updateProperty(this, _tab, tab, &MyTeamUserDetailController::publishTab);
}

void MyTeamUserDetailController::setTeamResults(bool on)
{
    updateProperty(this, _isTeamResults, on, &MyTeamUserDetailController::publishTab);
}

void MyTeamUserDetailController::setPerformanceTabIndex(int index)
{
    updateProperty(this, _performanceTabIndex, index, &MyTeamUserDetailController::publishTab);
}

void MyTeamUserDetailController::onSearchChanged(const QString& text)
{
    _searchText = text;
    AppErrorZone::run(getMemberOrderData(true, text));
}

void MyTeamUserDetailController::loadMore()
{
    if (_orders.isEmpty() || !_orders.last().id)
        return;
    AppErrorZone::run(getMemberOrderData(false, _searchText, *_orders.last().id));
}

void MyTeamUserDetailController::chooseCurrency(int index)
{
    if (index < 0 || index >= _currencyOptions.size())
        return;
    _selectedCurrency = _currencyOptions.at(index);
    QVariantMap query;
    query.insert(QStringLiteral("userId"), memberId());
    if (index != 0)
        query.insert(QStringLiteral("currency"), _selectedCurrency);
    publishAiOrders();
    AppErrorZone::run(getAiCurrentList(query));
}

void MyTeamUserDetailController::chooseRegular(int index)
{
    if (index < 0 || index >= _regularOptions.size())
        return;
    _selectedProductId = _regularOptions.at(index).id;
    QVariantMap query;
    query.insert(QStringLiteral("userId"), memberId());
    if (_selectedProductId == -1) {
        query.insert(QStringLiteral("pageSize"), 50);
    } else {
        query.insert(QStringLiteral("pageSize"), 30);
        query.insert(QStringLiteral("productId"), _selectedProductId);
    }
    AppErrorZone::run(getAiRegularListData(query));
}

void MyTeamUserDetailController::openFilter()
{
    const bool daily = _performanceTabIndex != 0;
    const QStringList options = daily ? _currencyOptions : regularOptionNames();
    if (options.isEmpty())
        return;
    int selected = 0;
    if (daily)
        selected = int(_currencyOptions.indexOf(_selectedCurrency));
    else
        for (int i = 0; i < _regularOptions.size(); ++i)
            if (_regularOptions[i].id == _selectedProductId)
                selected = i;
    QPointer<MyTeamUserDetailController> self(this);
    AppErrorZone::run([](QPointer<MyTeamUserDetailController> self, QStringList options, int selected, bool daily) -> QCoro::Task<> {
        RoutePage page;
        page.component = QUrl(QStringLiteral("qrc:/App/features/my_team/widget/TeamCategorySheet.qml"));
        page.properties.insert(QStringLiteral("options"), options);
        page.properties.insert(QStringLiteral("selected"), selected);
        BottomDialogOptions o;
        o.isScrollControlled = true;
        const QString title = lt("type");
        const QVariant r = co_await showBottomDialog(page, title, o);
        if (!self || !r.isValid() || r.isNull())
            co_return;
        if (daily)
            self->chooseCurrency(r.toInt());
        else
            self->chooseRegular(r.toInt());
    }(self, options, selected, daily));
}

void MyTeamUserDetailController::editRemark()
{
    if (!_member || !_member->uid)
        return;
    QPointer<MyTeamUserDetailController> self(this);
    AppErrorZone::run([](QPointer<MyTeamUserDetailController> self, qint64 uid) -> QCoro::Task<> {
        const std::optional<QString> saved = co_await SetNinkNameDialog::show(uid);
        if (self && saved && self->_member) {
            self->_member->nickName = *saved;
            Q_EMIT self->memberChanged();
        }
    }(self, *_member->uid));
}

void MyTeamUserDetailController::copyUid(const QString& uid)
{
    MyUtils::copyToClipboard(uid);
    CommonSnackBar::showSuccess(lt("my_team_text_76"));
}

void MyTeamUserDetailController::publishAiOrders()
{
    updateProperty(this, _announcedAiOrders.regularRows, regularRows(), &MyTeamUserDetailController::regularRowsChanged);
    updateProperty(this, _announcedAiOrders.currentRows, currentRows(), &MyTeamUserDetailController::currentRowsChanged);
    updateProperty(this, _announcedAiOrders.regularTitle, regularTitle(), &MyTeamUserDetailController::regularTitleChanged);
    updateProperty(this, _announcedAiOrders.currentTitle, currentTitle(), &MyTeamUserDetailController::currentTitleChanged);
    updateProperty(this, _announcedAiOrders.selectedCurrency, selectedCurrency(), &MyTeamUserDetailController::selectedCurrencyChanged);
    updateProperty(this, _announcedAiOrders.regularOptions, regularOptionNames(), &MyTeamUserDetailController::regularOptionsChanged);
    Q_EMIT aiOrdersChanged();
}

void MyTeamUserDetailController::publishOrders()
{
    updateProperty(this, _announcedOrders.hasMore, hasMore(), &MyTeamUserDetailController::hasMoreChanged);
    Q_EMIT ordersChanged();
}

void MyTeamUserDetailController::publishTab()
{
    updateProperty(this, _announcedTab.isTeamResults, isTeamResults(), &MyTeamUserDetailController::isTeamResultsChanged);
    updateProperty(this, _announcedTab.performanceTabIndex, performanceTabIndex(), &MyTeamUserDetailController::performanceTabIndexChanged);
    Q_EMIT tabChanged();
}

// The AI team page and its second layout: what their cards show and what their taps do. The
// loading itself lives with the rest of the controller.
#include "features/ai/controller/ai_asset_controller.h"

#include "common/base/error_zone.h"
#include "common/extensions/number_format_extension.h"
#include "common/service/analytics_service.h"
#include "common/service/url_router_service.h"
#include "common/utils/common_util.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "features/ai/utils/ai_figures.h"
#include "features/ai/utils/ai_team_figures.h"
#include "features/ai/widgets/set_nink_name_dialog.h"
#include "features/message/controller/vip_customer_service_entry_controller.h"
#include "features/common/pages/select_date_sheets.h"
#include "common/utils/my_utils.h"
#include "common/widgets/member_select_widget.h"
#include "l10n/lt_text.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <QDateTime>
#include <QPointer>

using ai_figures::aiFormatCut2;
using ai_figures::amountCut;

namespace {

// A value that can't be read as a real counts as 0, so the sums, signs and progress below need no
// check for missing figures.
double realOrZero(const AiAny& v)
{
    return v.real().value_or(0.0);
}

} // namespace

// The value is brought to 0 or 1 before it is stored: 1 stays 1, while 2 or -1 becomes 0, so
// readers of the index meet only two cases. publishTeam is handed over as the notifier rather than
// called here.
void AIAssetController::setTeamCardIndex(int index)
{
    index = index == 1 ? 1 : 0;
    updateProperty(this, _teamCardIndex, index, &AIAssetController::publishTeam);
}

// The share of the target reached, capped at 1: 30 of 120 gives 0.25 and 150 of 120 gives 1. There
// is no lower bound, so a negative current gives a negative share.
double AIAssetController::calculateProgress(double current, double target)
{
    // Without this check a level with no next target, which teamHeader passes as 0, would divide
    // by zero and hand the bar an infinity or a NaN.
    if (target == 0)
        return 0;
    const double p = current / target;
    return p > 1 ? 1 : p;
}

// Only status 1 counts as investing. teamOrderRow passes 0 for a missing status, which therefore
// gets the second text.
QString AIAssetController::teamOrderStatusText(qint64 status)
{
    return status == 1 ? lt("my_team_investing") : lt("my_team_text_17");
}

// Takes milliseconds since the epoch as text and shows them in the device's time zone. Text that
// is not a whole number comes back unchanged, so a value that is already formatted passes through.
QString AIAssetController::formatTimestamp(const QString& value)
{
    bool ok = false;
    const qint64 ms = value.trimmed().toLongLong(&ok);
    // Beyond the years a date can hold the text is shown as it came.
    if (!ok || ms < -62'135'596'800'000LL || ms > 253'402'300'799'999LL)
        return value;
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(ms).toLocalTime();
    if (!t.isValid())
        return value;
    // The year is written as a plain number and only the rest goes through the pattern, so a year
    // below 1000 gets no leading zeros.
    return QString::number(t.date().year()) + t.toString(QStringLiteral("/MM/dd HH:mm:ss"));
}

// Built afresh from three sources that may be missing independently: the profit info, the
// performance object and the next level's config. Without profit info the header shows level 0 and
// the name VIP0, and the level page can't be opened.
AiTeamHeader AIAssetController::teamHeader() const
{
    const qint64 lvl = _myTeamProfitInfo ? _myTeamProfitInfo->level : 0;
    const double current = realOrZero(AiAny(_teamPerformanceInfo.value(QLatin1String("totalPerformance"))));
    const double target = realOrZero(AiAny(_nextVipConfig.value(QLatin1String("cond3TeamScore"))));
    AiTeamHeader h;
    h.level = lvl;
    h.levelLogo = MyUtils::vipLogoImgPathPngNew(lvl);
    h.greetingName = _myTeamProfitInfo ? _myTeamProfitInfo->levelName : QStringLiteral("VIP0");
    h.current = MyUtils::formatNumberWithCommas(current, true);
    h.target = MyUtils::formatNumberWithCommas(target, true);
    h.progress = calculateProgress(current, target);
    // Both conditions are needed: level 7 with the pool open shows the strip, while level 6, or
    // level 7 with the pool closed, does not.
    h.showSvipStrip = lvl > 6 && _isEdgePoolOpen;
    h.svipAmount = _edgePoolAmountText;
    // Has to match the check at the top of openTeamLevelCard, or the card would look tappable and
    // then do nothing.
    h.canOpenLevel = _myTeamProfitInfo && !_myTeamProfitInfo->levelName.isEmpty();
    return h;
}

// Reads only its two arguments and no state of the controller, and knows nothing of hidden
// amounts; teamPerformanceCard lays the mask over the result.
AiTeamPerformanceCard AIAssetController::performanceCard(const QJsonObject& p, const std::optional<AIAssetResponse>& balances)
{
    const auto at = [&p](const char* key) { return p.value(QLatin1String(key)); };
    // Yesterday's two figures add as reals, as the back end's figures are meant to be read.
    const double yesterday = realOrZero(AiAny(at("yesDemandFund"))) + realOrZero(AiAny(at("yesFixFund")));
    AiTeamPerformanceCard card;
    card.totalPerformance = aiFormatCut2(at("totalPerformance"));
    card.demandFund = aiFormatCut2(at("demandFund"));
    card.fixFund = aiFormatCut2(at("fixFund"));
    // The sum is taken before the cut to two decimals, so the shown total can differ from the sum
    // of the two shown parts: 1.006 and 1.006 add to 2.012, although each part alone is cut to
    // 1.00.
    card.yesterdayNew = aiFormatCut2(AiAny(yesterday));
    card.yesDemandFund = aiFormatCut2(at("yesDemandFund"));
    card.yesFixFund = aiFormatCut2(at("yesFixFund"));
    // Takes a pointer to the response field, so one lambda serves the four income figures. Until
    // balances have arrived each of them reads 0.00.
    const auto income = [&balances](AiAny AIAssetResponse::*field) {
        return balances ? aiFormatCut2((*balances).*field) : QStringLiteral("0.00");
    };
    card.incomeTotal = income(&AIAssetResponse::teamTotalIncome);
    card.incomeYesterday = income(&AIAssetResponse::teamYesterdayIncome);
    card.income7d = income(&AIAssetResponse::last7DaysIncome);
    card.income30d = income(&AIAssetResponse::teamPastMonthIncome);
    return card;
}

// The figures are formatted first and then overwritten while amounts are hidden. The list below
// names the fields one by one, so a figure added to the card stays readable until it is added here
// too.
AiTeamPerformanceCard AIAssetController::teamPerformanceCard() const
{
    AiTeamPerformanceCard card = performanceCard(_teamPerformanceInfo, _balances);
    if (_hideAssetAmount) {
        for (QString* figure : {&card.totalPerformance, &card.demandFund, &card.fixFund, &card.yesterdayNew,
                                &card.yesDemandFund, &card.yesFixFund, &card.incomeTotal, &card.incomeYesterday,
                                &card.income7d, &card.income30d})
            *figure = mask;
    }
    return card;
}

// Turns one member into the map its card reads. Missing numbers become 0 and missing names an
// empty string, so the keys are present in every row.
QVariantMap AIAssetController::teamMemberRow(const MyTeamMemberBeanDataContent& m)
{
    const QString nick = m.nickName.value_or(QString());
    // Values that are not text are passed on as an empty string instead of being converted.
    const auto textOf = [](const AiAny& v) { return v.isText() ? v.text() : QString(); };
    // The tags depend on vipDiff: without it the list stays empty, even if the member has a
    // referral type.
    const QVariantList tags = m.vipDiff.has_value() ? MyUtils::getTypeUI(textOf(m.referralType), textOf(m.vipDiff)) : QVariantList();
    const double diff = realOrZero(m.contributionProfitDiff);
    const QString percent = m.contributionProfitDiffPercent.has_value() ? m.contributionProfitDiffPercent.text() : QStringLiteral("0");
    // The nickname wins over the user name when it is not empty. The change joins the sign, the
    // amount and the percentage, as in 12.5 with 3 percent ending in (3%). fall is true only below
    // zero, so an unchanged profit is not marked as a fall.
    return {{QStringLiteral("uid"), QString::number(m.uid.value_or(0))},
            {QStringLiteral("name"), nick.isEmpty() ? m.username.value_or(QString()) : nick},
            {QStringLiteral("level"), m.level.value_or(0)},
            {QStringLiteral("tags"), tags},
            {QStringLiteral("profit"), amountCut(m.contributionProfit, 4)},
            {QStringLiteral("change"), MyUtils::getTxtSign(diff) + amountCut(m.contributionProfitDiff, 4) + QStringLiteral("(") + percent + QStringLiteral("%)")},
            {QStringLiteral("fall"), diff < 0},
            {QStringLiteral("teamNum"), QString::number(m.teamNum.value_or(0))},
            {QStringLiteral("selfPerformance"), amountCut(m.selfPerformance, 2) + QStringLiteral(" USDT")},
            {QStringLiteral("teamPerformance"), amountCut(m.teamPerformance, 2) + QStringLiteral(" USDT")}};
}

// The amount depends on the product type. Type 1 is counted in USDQ and cut to four decimals;
// other types, a missing one included, show the quantity text as it came with the order's own
// currency in capitals.
QVariantMap AIAssetController::teamOrderRow(const TeamOrderItems& o)
{
    const QString remark = o.remark.value_or(QString());
    QString amount;
    if (o.productType.value_or(0) == 1) {
        amount = StringDecimalExtension::formatDownOrZeroStrAi(AiAny(o.quantity.value_or(0)).text(), 4) + QStringLiteral(" USDQ");
    } else {
        const QString quantity = o.currencyQuantity.has_value() ? o.currencyQuantity.text() : QStringLiteral("0");
        amount = quantity + QLatin1Char(' ') + o.currency.value_or(QString()).toUpper();
    }
    // The remark replaces the user name when there is one. The period reads as elapsed over total,
    // so 5 of 30 becomes 5/30.
    return {{QStringLiteral("name"), remark.isEmpty() ? o.userName.value_or(QString()) : remark},
            {QStringLiteral("uid"), QString::number(o.userId.value_or(0))},
            {QStringLiteral("product"), o.productName.value_or(QString())},
            {QStringLiteral("status"), teamOrderStatusText(o.orderStatus.value_or(0))},
            {QStringLiteral("amount"), amount},
            {QStringLiteral("period"), QStringLiteral("%1/%2").arg(o.overPeriod.value_or(0)).arg(o.hostingPeriod.value_or(0))},
            {QStringLiteral("time"), formatTimestamp(QString::number(o.createTime.value_or(0)))}};
}

// The last entry of _teamMembers never becomes a row: with three entries only indexes 0 and 1 are
// shown, and with one entry or none the result is empty. The handlers that take a row index keep
// the same bound, so change them together.
QVariantList AIAssetController::teamMemberRows() const
{
    QVariantList rows;
    for (qsizetype i = 0; i + 1 < _teamMembers.size(); ++i)
        rows << teamMemberRow(_teamMembers.at(i));
    return rows;
}

// Leaves out the last entry of _teamOrders, as teamMemberRows does for members; copyTeamOrderUid
// relies on that bound.
QVariantList AIAssetController::teamOrderRows() const
{
    QVariantList rows;
    for (qsizetype i = 0; i + 1 < _teamOrders.size(); ++i)
        rows << teamOrderRow(_teamOrders.at(i));
    return rows;
}

// The text is cut to 20 characters before it is stored, so the stored search and the request
// agree. Only the list of the open tab is loaded again.
void AIAssetController::searchTeam(const QString& typed)
{
    const QString text = typed.left(20);
    setSearchText(text);
    if (_isTeamOrderTab)
        runTask(getMemberOrderData(true, text));
    else
        runTask(getMemberTeamData(true, text));
}

// Does nothing without a signed-in user. The three loads are started without waiting for one
// another's result, so none may count on another having finished.
void AIAssetController::loadTeamLists()
{
    if (currentUserId() == 0)
        return;
    runTask(getMemberTeamData(true, _searchText));
    runTask(getMemberOrderData(true, _searchText));
    runTask(getAiProductList());
}

// Both positions are checked before anything is written, so a bad index leaves the filter and the
// marks as they were. Afterwards exactly one option in each list is selected, and the member list
// is loaded with the search text kept.
void AIAssetController::confirmMemberFilter(int typeIndex, int levelIndex)
{
    if (typeIndex < 0 || typeIndex >= _referralTypeOptions.size() || levelIndex < 0 || levelIndex >= _levelOptions.size())
        return;
    referralType = _referralTypeOptions.at(typeIndex).value;
    level = _levelOptions.at(levelIndex).value;
    for (int i = 0; i < _referralTypeOptions.size(); ++i)
        _referralTypeOptions[i].selected = i == typeIndex;
    for (int i = 0; i < _levelOptions.size(); ++i)
        _levelOptions[i].selected = i == levelIndex;
    runTask(getMemberTeamData(true, _searchText));
}

// A key that is absent or null leaves that part of the filter as it was, so a new date range
// doesn't drop the product. The orders are loaded again in either case.
void AIAssetController::applyOrderFilter(const QVariantMap& result)
{
    const QVariant range = result.value(QStringLiteral("dateRange"));
    if (range.canConvert<DateRange>() && !range.isNull()) {
        const DateRange r = range.value<DateRange>();
        orderRangeStart = r.startTime;
        orderRangeEnd = r.endTime;
    }
    const QVariant product = result.value(QStringLiteral("selectedProduct"));
    if (product.canConvert<BottomSheetEntity>() && !product.isNull()) {
        const BottomSheetEntity e = product.value<BottomSheetEntity>();
        // An entry without an id stands for no product and clears productId, which lifts the
        // product filter.
        productId = e.id ? QString::number(*e.id) : QString();
        _selectedProduct = e;
    }
    runTask(getMemberOrderData(true, _searchText));
}

// Opens the sheet of the current tab. The controller and the range go in as coroutine parameters,
// not captures: the frame keeps its own copies, while the lambda object is gone once the call
// returns. After the wait the QPointer tells whether the controller still exists.
void AIAssetController::openTeamFilter()
{
    QPointer<AIAssetController> self(this);
    if (_isTeamOrderTab) {
        DateRange current;
        current.startTime = orderRangeStart;
        current.endTime = orderRangeEnd;
        runTask([](QPointer<AIAssetController> self, DateRange current) -> QCoro::Task<> {
            const std::optional<QVariantMap> r = co_await SelectDateBottomTeamDialog::show(current, &self->_productChoices);
            if (self && r)
                self->applyOrderFilter(*r);
        }(self, current));
        return;
    }
    runTask([](QPointer<AIAssetController> self) -> QCoro::Task<> {
        // The sheet edits copies; the chosen positions come back to the options.
        QList<TeamFilterEntry> types = self->_referralTypeOptions, levels = self->_levelOptions;
        const std::optional<std::pair<int, int>> chosen = co_await MemberSelectWidget::show(types, levels, lt("screen"));
        if (!self)
            co_return;
        if (chosen) {
            self->confirmMemberFilter(chosen->first, chosen->second);
            co_return;
        }
        // Reset marks "All" in the caller's lists even when the sheet is closed without Confirm.
        for (int i = 0; i < self->_referralTypeOptions.size() && i < types.size(); ++i)
            self->_referralTypeOptions[i].selected = types.at(i).selected;
        for (int i = 0; i < self->_levelOptions.size() && i < levels.size(); ++i)
            self->_levelOptions[i].selected = levels.at(i).selected;
    }(self));
}

// The index is a row of teamMemberRows, so the last list entry is refused as well. The member
// travels to the detail page as JSON text, as route parameters hold strings here.
void AIAssetController::openTeamMember(int index)
{
    if (index < 0 || index + 1 >= _teamMembers.size())
        return;
    RouteParameters params;
    params.insert(QStringLiteral("userMemberInfo"), _teamMembers.at(index).toJsonText());
    Navigation::open(QStringLiteral("/myTeam/main/userDetail"), {}, params);
}

// The uid is read before the dialog opens, so a list that changes meanwhile can't shift the edit
// to another member. The members are loaded again only when the dialog returns a value; closing it
// without one changes nothing.
void AIAssetController::editMemberRemark(int index)
{
    if (index < 0 || index + 1 >= _teamMembers.size())
        return;
    QPointer<AIAssetController> self(this);
    runTask([](QPointer<AIAssetController> self, qint64 uid) -> QCoro::Task<> {
        const std::optional<QString> saved = co_await SetNinkNameDialog::show(uid);
        if (self && saved)
            co_await self->getMemberTeamData(true, self->_searchText);
    }(self, _teamMembers.at(index).uid.value_or(0)));
}

void AIAssetController::copyTeamOrderUid(int index)
{
    if (index < 0 || index + 1 >= _teamOrders.size())
        return;
    CommonUtil::copyWithNotice(QString::number(_teamOrders.at(index).userId.value_or(0)), lt("my_team_text_76"));
}

// Needs a loaded level name, the same condition teamHeader reports as canOpenLevel.
void AIAssetController::openTeamLevelCard()
{
    if (!_myTeamProfitInfo || _myTeamProfitInfo->levelName.isEmpty())
        return;
    RouteParameters params;
    params.insert(QStringLiteral("myLevelName"), _myTeamProfitInfo->levelName);
    params.insert(QStringLiteral("myLevel"), QString::number(_myTeamProfitInfo->level));
    params.insert(QStringLiteral("myTeamProfit"), AiAny(_teamPerformanceInfo.value(QLatin1String("teamProfit"))).text());
    Navigation::open(QStringLiteral("/myTeam/main/userLevel"), {}, params);
}

void AIAssetController::openSvipRewardPool()
{
    Navigation::open(QStringLiteral("/ai/svipRewardPool"));
}

void AIAssetController::openTeamDailyReport()
{
    Navigation::open(QStringLiteral("/ravu/features/ai/teamDaily/page"));
}

// ---- the order guide of a user new to AI bots ----

QVariantList AIAssetController::guideRows(const QList<HomeBannerItem>& banners)
{
    QVariantList rows;
    for (const HomeBannerItem& b : banners)
        rows << QVariantMap{{QStringLiteral("pic"), b.pic.value_or(QString())},
                            {QStringLiteral("blackPic"), b.blackPic.value_or(QString())},
                            {QStringLiteral("title"), b.title.value_or(QString())},
                            {QStringLiteral("desc"), b.desc.value_or(QString())},
                            {QStringLiteral("url"), b.url.value_or(QString())}};
    return rows;
}

QVariantList AIAssetController::veVozGuideBanners() const
{
    return guideRows(_veVozGuideBanners);
}

void AIAssetController::openGuideProducts()
{
    // The entry source applies to the next route, so it has to be set before the page is opened.
    // Swapped, the mark would fall to a later page.
    AnalyticsService::instance().markNextRouteEntrySource(QStringLiteral("vevoz_order_guide_button"), QStringLiteral("vevoz_list_view"));
    Navigation::open(QStringLiteral("/ravu/ai/home"));
}

// The url is copied into the coroutine's frame, because the caller's reference may be gone by the
// time the router handles it. Without a registered router service the tap has no effect.
void AIAssetController::openGuideEntry(const QString& url)
{
    if (url.isEmpty())
        return;
    AppErrorZone::run([](QString url) -> QCoro::Task<> {
        if (URLRouterService* router = URLRouterService::find())
            (void)co_await router->handle(url);
    }(url));
}

QObject* AIAssetController::vipEntry() const
{
    return VipCustomerServiceEntryController::find();
}

/*
 * Loads products, banners, advantage texts and the account state by separate coroutines, keeps
 * them as members and turns them into rows and card texts for QML. Each load ends in a publish
 * method, which compares the shown values with those last announced and then emits a group signal.
 * Taps come back as a list name and an index, resolved against the same lists the cards were built
 * from. Product and order-history taps also pass a check of the account flag. The repeating banner
 * timer depends on the banner count and on the page being on screen, so changes to either go
 * through restartBannerTimer().
 */
#include "features/ai/controller/ai_home_page_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/constant/h5_path.h"
#include "common/constant/router_name.h"
#include "common/extensions/string_ext.h"
#include "common/service/analytics_service.h"
#include "common/service/url_router_service.h"
#include "common/service/user_service.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "features/ai/controller/ai_help.h"
#include "features/ai/controller/vevoz_controllers.h"
#include "features/ai/repository/ai_repository.h"
#include "features/ai/utils/ai_figures.h"
#include "features/ai/widgets/ai_share_posters.h"
#include "common/repository/banner_repository.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "common/widgets/alert.h"
#include "l10n/lt_text.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QJsonObject>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace {

// The constant exists for its initialiser: it registers the factory during static initialisation,
// so no other code has to name this controller.
const bool kAiHomePageControllerRegistered = PageControllerRegistry::add<AiHomePageController>([] { return new AiHomePageController(); });

// Keeps the order of products, because openProduct() uses a card's row number as an index into the
// same list.
QVariantList cardsOf(const QList<ProductListItems>& products)
{
    QVariantList out;
    for (const ProductListItems& p : products)
        out.append(AiHomePageController::cardOf(p));
    return out;
}

} // namespace

AiHomePageController::AiHomePageController(QObject* parent) : BaseController(parent)
{
    // The refreshing property is read from _refreshController, so its header changes have to be
    // republished here for QML to notice them.
    connect(&_refreshController, &RefreshController::headerStateChanged, this, &AiHomePageController::publishLoadState);
}

AiHomePageController::~AiHomePageController()
{
    // Covers a controller destroyed without onClose(); after onClose() the id is 0 and nothing is
    // cancelled twice.
    if (_bannerTimer)
        Clock::instance().cancel(_bannerTimer);
}

void AiHomePageController::readArguments(const QVariant& arguments)
{
    if (arguments.typeId() != QMetaType::QVariantMap)
        return;
    // Set only for a map, so after arguments of another type onInit() still falls back to the
    // router's own.
    _argumentsRead = true;
    const bool v = arguments.toMap().value(QStringLiteral("fromVisa")).toBool();
    updateProperty(this, _fromVisa, v, &AiHomePageController::fromVisaChanged);
}

void AiHomePageController::onInit()
{
    // Arguments handed over before initialisation win; the router's current ones are read only
    // when none were taken.
    if (!_argumentsRead)
        readArguments(Router::instance().arguments());
    refresh();
    BaseController::onInit();
    AnalyticsService::instance().logEvent(QStringLiteral("vevoz_list_view"));
    // Silent: the first check only records whether an account exists and never raises the dialog.
    AppErrorZone::run(getAiAccountInfo(true));
}

void AiHomePageController::onClose()
{
    if (_bannerTimer) {
        Clock::instance().cancel(_bannerTimer);
        // 0 means no timer, the value the destructor and restartBannerTimer() test before
        // cancelling.
        _bannerTimer = 0;
    }
    _refreshController.dispose();
    BaseController::onClose();
    if (_fromVisa)
        EventBus::eventBus().fire(MessageEvent{220, QVariantMap{{"dataProvider", "1111"}, {"message", "22222"}}});
}

void AiHomePageController::setLoadState(int s)
{
    // Publishes through the updateProperty callback; callers that must also refresh the refreshing
    // value call publishLoadState() themselves afterwards.
    updateProperty(this, _loadState, s, &AiHomePageController::publishLoadState);
}

void AiHomePageController::refresh()
{
    // Three independent tasks, so the page fills in whatever order the answers arrive and one
    // failed load does not hold back the others.
    AppErrorZone::run(getAiProductList());
    AppErrorZone::run(getAiAdList());
    AppErrorZone::run(aicfgtypeyoushi());
}

void AiHomePageController::setProductsForTest(const QList<ProductListItems>& flexible, const QList<ProductListItems>& fixed)
{
    // Takes the lists as already split: productType is not looked at here, unlike in
    // getAiProductList().
    _flexible = flexible;
    _fixed = fixed;
    publishProducts();
    setLoadState(LoadState::State_Success);
    publishLoadState();
}

void AiHomePageController::pullRefresh()
{
    // Announces the refreshing value before the request starts; the end of the load announces it
    // again.
    publishLoadState();
    AppErrorZone::run(getAiProductList());
}

QCoro::Task<> AiHomePageController::getAiProductList()
{
    // The page can close while the request is under way. The guard is tested after the wait and
    // before any member is touched, since this may be gone by then.
    QPointer<AiHomePageController> self(this);
    std::optional<QList<ProductListItems>> items = co_await AiRepository::getAiProductListItems(true);
    if (!self)
        co_return;
    // No answer is an error, while an empty list further down is State_Empty. The products loaded
    // earlier stay in place, and the pull-down is still completed so that it does not keep
    // spinning.
    if (!items) {
        setLoadState(LoadState::State_Error);
        _refreshController.refreshCompleted();
        publishLoadState();
        co_return;
    }
    _flexible.clear();
    _fixed.clear();
    // Type 1 goes to the fixed list and every other type to the flexible one. Types 0, 1, 0 give
    // two flexible products and one fixed, each list in the answer's order.
    for (const ProductListItems& p : std::as_const(*items))
        (p.productType.integer() == 1 ? _fixed : _flexible).append(p);
    // Products are announced before the load state, so the cards are already there when the page
    // switches to State_Success.
    publishProducts();
    setLoadState(_flexible.isEmpty() && _fixed.isEmpty() ? LoadState::State_Empty : LoadState::State_Success);
    _refreshController.refreshCompleted();
    publishLoadState();
}

QCoro::Task<> AiHomePageController::getAiAdList()
{
    QPointer<AiHomePageController> self(this);
    const std::optional<BannerListModel> answer = co_await BannerRepository::getAIHomeAd();
    // An answer without banners leaves the current ones and their timer alone. _banners is
    // therefore never replaced by an empty list, which the modulo in the timer callback relies on.
    if (!self || !answer || !answer->data || answer->data->isEmpty())
        co_return;
    _banners.clear();
    for (const BannerModel& b : *answer->data) {
        Banner x;
        // A missing id is stored as 0, so hasId is what tells it from a real 0 when the analytics
        // events are built.
        x.hasId = b.id.has_value();
        x.id = b.id.value_or(0);
        x.templateCode = b.templateCode.value_or(QString());
        x.title = b.title.value_or(QString());
        x.dayBanner = b.dayBanner.value_or(QString());
        x.nightBanner = b.nightBanner.value_or(QString());
        x.link = b.link.value_or(QString());
        _banners.append(x);
    }
    // Assigned directly rather than through setBannerIndex(), so the reset logs no view event. The
    // signal is sent by hand below, even if the index was 0 already.
    _bannerIndex = 0;
    Q_EMIT bannersChanged();
    publishBannerIndex();
    restartBannerTimer();
}

void AiHomePageController::restartBannerTimer()
{
    // The old timer goes first, so at most one runs however often this is called.
    if (_bannerTimer)
        Clock::instance().cancel(_bannerTimer);
    _bannerTimer = 0;
    // A single banner has nothing to turn to, and a covered page gets no timer at all;
    // setPageOnScreen() calls back here when that changes.
    if (_banners.size() < 2 || !_pageOnScreen)
        return;
    QPointer<AiHomePageController> self(this);
    _bannerTimer = Clock::instance().repeating(4000, [self] {
        // Wraps around at the end: with 3 banners, index 2 is followed by (2 + 1) % 3 = 0. While
        // the banner is held the ticks still come but change nothing.
        if (self && !self->_bannerHeld)
            self->setBannerIndex((self->_bannerIndex + 1) % int(self->_banners.size()));
    }, this);
}

QVariantList AiHomePageController::bannerRows() const
{
    QVariantList out;
    for (const Banner& b : _banners)
        out.append(QVariantMap{{"day", b.dayBanner}, {"night", b.nightBanner}, {"title", b.title}});
    return out;
}

void AiHomePageController::setBannerIndex(int index)
{
    // Timer and QML both set the index here. The event below is tied to an actual change, so
    // setting the same index again logs no second view.
    if (!updateProperty(this, _bannerIndex, index, &AiHomePageController::publishBannerIndex))
        return;
    // The index is stored without a range check; only the lookup for the event needs a valid
    // position.
    if (index >= 0 && index < _banners.size()) {
        const Banner& b = _banners.at(index);
        AnalyticsService::instance().logEvent(QStringLiteral("aibotlist_banner_view"),
                                              {{"adcode_id", b.templateCode}, {"ad_id", b.hasId ? QString::number(b.id) : QString()}});
    }
}

void AiHomePageController::setBannerHeld(bool held)
{
    if (held == _bannerHeld)
        return;
    _bannerHeld = held;
    // The pause restarts the 4 s count when the finger lifts.
    if (!held)
        restartBannerTimer();
    // The held flag shares this publisher, so bannerIndexChanged() is also emitted when only the
    // flag moved.
    publishBannerIndex();
}

void AiHomePageController::setPageOnScreen(bool shown)
{
    if (shown == _pageOnScreen)
        return;
    _pageOnScreen = shown;
    // Covered, the clock stops (no impression is logged off screen); back on top it counts 4 s anew.
    restartBannerTimer();
    Q_EMIT pageOnScreenChanged();
}

void AiHomePageController::tapBanner(int index)
{
    if (index < 0 || index >= _banners.size())
        return;
    // A copy, so the tap keeps its own link and title whatever later happens to _banners.
    const Banner b = _banners.at(index);
    AnalyticsService::instance().logEvent(QStringLiteral("aibotlist_banner_click"),
                                          {{"adcode_id", b.templateCode}, {"ad_id", b.hasId ? QString::number(b.id) : QString()}});
    // The click is logged even for a banner without a link; only the navigation is skipped.
    if (!b.link.isEmpty())
        AppErrorZone::run([](QString link, QString title) -> QCoro::Task<> {
            co_await URLRouterService::find()->handle(link, title);
        }(b.link, b.title));
}

QCoro::Task<> AiHomePageController::aicfgtypeyoushi()
{
    QPointer<AiHomePageController> self(this);
    try {
        // The two texts are loaded one after the other, and an exception from the first also skips
        // the second. Each is published on arrival, so the advantages do not wait for the tip.
        const std::optional<AiTextCfgEntity> cfg = co_await AiRepository::aicfgtype(QStringLiteral("1"));
        if (self && cfg && cfg->aiTextCfgDetailDTOList && !cfg->aiTextCfgDetailDTOList->isEmpty()) {
            _advantages = *cfg->aiTextCfgDetailDTOList;
            publishAdvantages();
        }
        const std::optional<AiTextCfgEntity> tip = co_await AiRepository::aicfgtype(QStringLiteral("0"));
        // self is tested anew after the second wait, as the page may have closed in between. Only
        // the first entry's content becomes the tip.
        if (self && tip && tip->aiTextCfgDetailDTOList && !tip->aiTextCfgDetailDTOList->isEmpty()) {
            _aiTipText = tip->aiTextCfgDetailDTOList->first().content.value_or(QString());
            publishAdvantages();
        }
    } catch (const std::exception&) {
        // the advantages stay as they were
    }
}

QVariantList AiHomePageController::advantageRows() const
{
    QVariantList out;
    for (int i = 0; i < _advantages.size(); ++i)
        out.append(QVariantMap{{"title", _advantages.at(i).title.value_or(QString())},
                               {"content", _advantages.at(i).content.value_or(QString())},
                               {"index", i}});
    return out;
}

// Refreshes the account flag and, unless silent, offers to open an account when there is none.
QCoro::Task<> AiHomePageController::getAiAccountInfo(bool silent)
{
    QPointer<AiHomePageController> self(this);
    std::optional<AiAccountEntity> account;
    try {
        account = co_await AiRepository::getAiAccountInfo();
    } catch (const AiFormatError&) {
        // An unreadable answer counts as no answer: the flag keeps its last value, which starts as
        // true, and no dialog appears. Other exceptions pass on to the caller.
        account.reset();
    }
    if (!self || !account)
        co_return;
    _hasAiAccount = account->hasAccount();
    if (_hasAiAccount || silent)
        co_return;
    const std::function<void()> open = [self] {
        // Closing the alert destroys this function: what it needs is copied first.
        const QPointer<AiHomePageController> me = self;
        // The dialog is closed before the request starts, so it is no longer on top when the
        // result message is shown.
        Router::instance().closeDialog();
        if (me)
            AppErrorZone::run(me->openAiAccount());
    };
    co_await vevoz::askToOpenAiAccount(open);
}

QCoro::Task<> AiHomePageController::openAiAccount()
{
    QCoro::Task<bool> request = AiRepository::openAiAccount();
    // No member is used after this wait, so the coroutine needs no QPointer guard even if the page
    // closes meanwhile.
    const bool opened = co_await std::move(request);
    if (opened)
        CommonSnackBar::showSuccess(lt("ai_open_success"));
}

void AiHomePageController::openProduct(const QString& list, int index)
{
    // Any name other than "fixed" or "recommend" means the flexible list. The recommended list is
    // computed again by the function that built the cards, so the index points at the same
    // product.
    const QList<ProductListItems> source = list == QLatin1String("fixed")      ? _fixed
                                           : list == QLatin1String("recommend") ? recommended(_flexible, _fixed)
                                                                                : _flexible;
    if (index < 0 || index >= source.size())
        return;
    // The id text is passed by value, so a reload that replaces the lists cannot change which
    // product opens.
    AppErrorZone::run(openProductTask(source.at(index).id.text()));
}

QCoro::Task<> AiHomePageController::openProductTask(QString productId)
{
    if (!_hasAiAccount) {
        // Asks again instead of trusting the stored flag. This tap ends here whatever the answer;
        // if an account is found, the flag is set and the next tap goes through.
        co_await getAiAccountInfo(false);
        co_return;
    }
    // Must come before the navigation, because it marks the route that is opened next.
    AnalyticsService::instance().markNextRouteEntrySource(QStringLiteral("ai_home_recommend_card"), QStringLiteral("vevoz_detail_view"));
    const QVariantMap args{{QStringLiteral("mProductId"), productId}};
    co_await Navigation::to(QStringLiteral("/ravu/ai/createOrder"), args);
}

void AiHomePageController::openOrderHistory()
{
    if (!_hasAiAccount) {
        AppErrorZone::run(getAiAccountInfo(false));
        return;
    }
    Navigation::open(QStringLiteral("/ravu/ai/investment/list"));
}

void AiHomePageController::share()
{
    AnalyticsService::instance().logEvent(QStringLiteral("vevoz_share_click"));
    UserService* user = Get::tryFind<UserService>();
    // A user service that is not registered is treated like a logged-out user and leads to the
    // login page.
    if (user && user->isLogin()) {
        AppErrorZone::run(AiShareInviteBottomDialog::show());
        return;
    }
    Navigation::run(kLoginRoute,
                    Router::instance().offNamedUntil(kLoginRoute,
                                                     [](const RouteInfo& route) { return route.name == QLatin1String("/"); }));
}

void AiHomePageController::openHelp()
{
    ai_help::openArticle(&H5Path::aiHomeHelpCenterPath);
}

void AiHomePageController::showExplanation(const QString& title, const QString& content)
{
    ai_help::explain(title, content);
}

int AiHomePageController::recommendIndexClamped() const
{
    // The stored index is left as it is and only the value read is limited: with 5 cards an index
    // of 7 reads as 4, and with none it reads as 0.
    const int n = int(recommended(_flexible, _fixed).size());
    return n == 0 ? 0 : std::clamp(_recommendIndex, 0, n - 1);
}

void AiHomePageController::setRecommendIndex(int index)
{
    updateProperty(this, _recommendIndex, index, &AiHomePageController::recommendIndexChanged);
}

void AiHomePageController::reportRecommendHeight(double height)
{
    // The threshold keeps rounding differences in layout from causing repeated updates: from 280,
    // a report of 280.3 is ignored and 280.5 is taken.
    if (height > 0 && std::fabs(height - _recommendHeight) >= 0.5) {
        _recommendHeight = height;
        Q_EMIT recommendHeightChanged();
    }
}

QVariantList AiHomePageController::recommendCards() const
{
    QVariantList out;
    const QList<ProductListItems> list = recommended(_flexible, _fixed);
    for (int i = 0; i < list.size(); ++i) {
        QVariantMap card = cardOf(list.at(i));
        // Overrides the false that cardOf() sets, so only the first card of the carousel carries
        // the tip.
        card["showTip"] = i == 0;
        out.append(card);
    }
    return out;
}

QVariantList AiHomePageController::flexibleCards() const
{
    return cardsOf(_flexible);
}

QVariantList AiHomePageController::fixedCards() const
{
    return cardsOf(_fixed);
}

QString AiHomePageController::convertToPercentageTx(const QString& text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return ai_figures::kNone;
    return QString::number(v, 'f', 2);
}

namespace {
// In decimals, so 0.28 + 0.29 shows 57.00, not the binary sum's 56.99.
Decimal dailyYieldSumPercent(const QJsonValue& dailyYieldRates)
{
    if (!dailyYieldRates.isObject())
        return Decimal();
    // The object's keys are texts, in which "10" comes before "9", so they are parsed and sorted
    // as numbers to find the first day.
    QList<QPair<qint64, double>> entries;
    const QJsonObject map = dailyYieldRates.toObject();
    for (auto it = map.begin(); it != map.end(); ++it) {
        bool ok = false;
        const qint64 key = it.key().toLongLong(&ok);
        const std::optional<double> v = AiAny(it.value()).real();
        // Entries with an unreadable key or value are left out before sorting, so the day dropped
        // below is the first readable one.
        if (ok && v && std::isfinite(*v))
            entries.append({key, *v});
    }
    // With one entry or none, nothing remains after the first day is dropped, and the sum is zero.
    if (entries.size() < 2)
        return Decimal();
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Decimal sum;
    // Starts at 1 to skip the first day: 9: 0.01, 10: 0.28, 11: 0.29 adds up to 0.57, returned as
    // 57.
    for (qsizetype i = 1; i < entries.size(); ++i)
        sum += ai_num::shortest(entries.at(i).second);
    return sum * Decimal(100);
}

// Rates show two decimals, the rest cut.
QString cutPercent(const Decimal& percent)
{
    // Rounding down cuts instead of rounding to nearest, so 57.019 becomes 57.01%.
    return percent.setScale(2, Decimal::Rounding::Down).toPlainString() + u'%';
}
} // namespace

double AiHomePageController::sumDailyYieldRatesExcludingFirst(const QJsonValue& dailyYieldRates)
{
    return dailyYieldSumPercent(dailyYieldRates).toDouble();
}

QList<ProductListItems> AiHomePageController::recommended(const QList<ProductListItems>& flexible, const QList<ProductListItems>& fixed)
{
    const QList<ProductListItems> all = flexible + fixed;
    QList<ProductListItems> out;
    for (const ProductListItems& p : all)
        if (p.isRecommended.value_or(false))
            out.append(p);
    if (out.isEmpty()) {
        // With no product marked, all are used in their given order, flexible before fixed,
        // without sorting.
        out = all;
    } else {
        // Numeric ids are compared as numbers, so 10 comes before 9, where a text comparison would
        // put "9" first. Products with equal ids keep their order.
        std::stable_sort(out.begin(), out.end(), [](const ProductListItems& a, const ProductListItems& b) {
            const std::optional<double> x = a.id.isNumber() || a.id.isText() ? a.id.real() : std::nullopt;
            const std::optional<double> y = b.id.isNumber() || b.id.isText() ? b.id.real() : std::nullopt;
            if (x && y)
                return *x > *y;
            return a.id.text() > b.id.text();
        });
    }
    if (out.size() > 5)
        out = out.mid(0, 5);
    return out;
}

QVariantMap AiHomePageController::cardOf(const ProductListItems& p)
{
    const bool flexible = p.productType.integer() == 0;
    const std::optional<QString> figure = p.estimatedYieldText();
    const QString percent = figure ? convertToPercentageTx(*figure) : ai_figures::kNone;
    QVariantList points;
    for (double v : p.chartPoints())
        points.append(v);
    // A missing win rate counts as 0 and shows 0.00%, while one that is present but not a number
    // shows the placeholder.
    const std::optional<double> win = p.last30DaysWinRate ? p.last30DaysWinRate.real() : std::optional<double>(0.0);
    // The win rate is taken as a percentage already, unlike the daily yields, which
    // dailyYieldSumPercent() multiplies by 100.
    const QString winText = win && std::isfinite(*win) ? cutPercent(ai_num::shortest(*win)) : ai_figures::kNone;
    return {{"id", p.id.text()},
            {"name", StringNullExtension::ifNull(p.productName)},
            {"line", StringNullExtension::ifNull(p.description) + QStringLiteral(" • BTC/USDT")},
            {"returnLabel", flexible ? lt("vevoz_detail_estimated_annual_income") : lt("ai_maturity_yield")},
            {"returnHelp", flexible ? lt("ai_p2_text36") : lt("ai_maturity_yield_desc")},
            {"returnFigure", percent == ai_figures::kNone ? percent : percent + u'%'},
            {"points", points},
            {"orders", p.last24HoursOrderCount ? p.last24HoursOrderCount.text() : QStringLiteral("0")},
            {"winRate", winText},
            {"strategyApy", cutPercent(dailyYieldSumPercent(p.dailyYieldRates.json()))},
            {"tags", QVariantList{QVariantMap{{"icon", "ai_home_income"}, {"text", lt("ai_text_text_49aeaa")}},
                                  QVariantMap{{"icon", "ai_home_anytime"},
                                              {"text", flexible ? lt("ai_text_flexible_withdrawal") : lt("ai_daily_interest")}},
                                  QVariantMap{{"icon", "ai_home_person"},
                                              {"text", p.hostedNumber ? p.hostedNumber.text() : ai_figures::kNone}}}},
            {"showTip", false}};
}

void AiHomePageController::publishAdvantages()
{
    // The announced copies start empty, so the first call has no earlier value to match. The group
    // signal at the end is sent on every call, changed or not.
    updateProperty(this, _announcedAdvantages.advantageList, advantageRows(), &AiHomePageController::advantageListChanged);
    updateProperty(this, _announcedAdvantages.aiTipText, aiTipText(), &AiHomePageController::aiTipTextChanged);
    Q_EMIT advantagesChanged();
}

void AiHomePageController::publishBannerIndex()
{
    updateProperty(this, _announcedBannerIndex.bannerHeld, bannerHeld(), &AiHomePageController::bannerHeldChanged);
    Q_EMIT bannerIndexChanged();
}

void AiHomePageController::publishLoadState()
{
    updateProperty(this, _announcedLoadState.refreshing, refreshing(), &AiHomePageController::refreshingChanged);
    Q_EMIT loadStateChanged();
}

void AiHomePageController::publishProducts()
{
    // The card lists are built afresh and compared as a whole, so a reload with identical texts
    // does not make QML rebuild its cards through these signals.
    updateProperty(this, _announcedProducts.recommendCards, recommendCards(), &AiHomePageController::recommendCardsChanged);
    updateProperty(this, _announcedProducts.flexibleCards, flexibleCards(), &AiHomePageController::flexibleCardsChanged);
    updateProperty(this, _announcedProducts.fixedCards, fixedCards(), &AiHomePageController::fixedCardsChanged);
    Q_EMIT productsChanged();
}

#include "features/ai/controller/ai_asset_controller.h"
#include "platform/core/injection_points.h"
#include "common/utils/navigation.h"
#include "features/ai/signature/views/pledge_risk_notice_dialog.h"
#include "features/trade/market/controller/vevoz_controllers.h"

#include "app/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/extensions/number_format_extension.h"
#include "common/service/analytics_service.h"
#include "common/service/currency_service.h"
#include "common/utils/storage/key_value_storage.h"
#include "common/widgets/common_snack_bar.h"
#include "features/asset/controller/asset_controller.h"
#include "features/asset/repository/asset_repository.h"
#include "features/home/controller/home_controller.h"
#include "features/ai/widgets/ai_share_posters.h"
#include "features/ai/widgets/ai_withdraw_sheet.h"
#include "common/constant/h5_path.h"
#include "common/constant/router_name.h"
#include "features/trade/common/events/event_bus.h"
#include "features/trade/common/widgets/alert.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"
#include "platform/core/clock.h"
#include "platform/preferences/preferences.h"
#include "common/service/user_service.h"
#include "platform/get/get.h"
#include "features/ai/controller/ai_strategy_boost_page_controller.h"
#include "features/ai/repository/ai_repository.h"
#include "platform/router/router.h"

#include <QLoggingCategory>
#include <QPointer>

using namespace StringDecimalExtension;

// ============================================================================================
// CloseManager

bool CloseManager::shouldShow()
{
    Preferences* prefs = Preferences::instance();
    if (!prefs)
        return true;
    const std::optional<qint64> closed = prefs->getInt(closeTimeKey);
    if (!closed)
        return true;
    if (Clock::instance().nowMs() - *closed < closePeriodMs)
        return false;
    prefs->remove(closeTimeKey);
    return true;
}

void CloseManager::setClosed()
{
    if (Preferences* prefs = Preferences::instance())
        prefs->setInt(closeTimeKey, Clock::instance().nowMs());
}

// ============================================================================================
// AIAssetController

namespace {

const bool assetRegistered = PageControllerRegistry::add<AIAssetController>([] { return new AIAssetController(); });
Q_LOGGING_CATEGORY(lcAiAsset, "ravu.ai.asset")

CurrencyService* currencyService()
{
    return Get::tryFind<CurrencyService>();
}

template<class T>
QCoro::Task<std::optional<T>> quietly(QCoro::Task<std::optional<T>> task)
{
    // A success whose content does not read counts as no answer: what is shown stays.
    try {
        co_return co_await std::move(task);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

QString sinceOf(const QList<TeamOrderItems>& orders)
{
    return orders.isEmpty() ? QString() : orders.constLast().id.value_or(QString());
}

} // namespace

AIAssetController::AIAssetController(QObject* parent) : BaseController(parent)
{
    // The team page's cards read the team data, the balances and the mask.
    connect(this, &AIAssetController::teamChanged, this, &AIAssetController::teamViewChanged);
    connect(this, &AIAssetController::dataChanged, this, &AIAssetController::teamViewChanged);
    connect(this, &AIAssetController::hideAssetAmountChanged, this, &AIAssetController::teamViewChanged);
    // The team orders' default range: the start of the day 180 days back to the end of today.
    const QDateTime now = Clock::instance().now().toLocalTime();
    const QDate from = now.addSecs(-15'552'000).date();
    orderRangeStart = QDateTime(from, QTime(0, 0)).toMSecsSinceEpoch();
    orderRangeEnd = QDateTime(now.date(), QTime(23, 59, 59, 999)).toMSecsSinceEpoch();
}

AIAssetController::~AIAssetController()
{
    *_alive = false;
    for (const auto& c : std::as_const(_connections))
        disconnect(c);
}

AIAssetController* AIAssetController::find()
{
    return Get::tryFind<AIAssetController>();
}

qint64 AIAssetController::currentUserId()
{
    UserService* user = Get::tryFind<UserService>();
    if (!user || !user->isLogin())
        return 0;
    return user->getUserId();
}

void AIAssetController::runTask(QCoro::Task<> task)
{
    AppErrorZone::run(std::move(task));
}

void AIAssetController::onInit()
{
    BaseController::onInit();
    if (_started)
        return;
    _started = true;
    if (UserService* user = Get::tryFind<UserService>()) {
        _connections << connect(user, &UserService::authTokenChanged, this, &AIAssetController::_followUser);
        _connections << connect(user, &UserService::isLoggedInChanged, this, &AIAssetController::_followUser);
        _connections << connect(user, &UserService::userInfoChanged, this, &AIAssetController::_followUser);
    }
    if (CurrencyService* c = currencyService()) {
        _connections << connect(c, &CurrencyService::currentCryptoCurrencyChanged, this, &AIAssetController::_recomputeTotal);
        _connections << connect(c, &CurrencyService::currentCryptoCurrencyInfoChanged, this, &AIAssetController::_recomputeTotal);
        _connections << connect(c, &CurrencyService::convertMapChanged, this, &AIAssetController::_recomputeFiat);
        _connections << connect(c, &CurrencyService::currentFiatCurrencyChanged, this, &AIAssetController::_recomputeFiat);
    }
    KeyValueStorage& store = KeyValueStorage::instance();
    _hideAssetAmount = store.getBool(AssetController::hideAssetAmountKey, false);
    _hideLessThanOneUsdt = store.getBool(hideLessThanOneUsdtKey, false);
    _refreshEvents = eventBus().on<RefreshAssetsEvent>([this](const RefreshAssetsEvent&) {
        if (currentUserId() != 0)
            runTask(getAiAccountInfo());
    });
    InjectionPoints::report(QStringLiteral("AIAssetController::onRefreshAssets"), true);
    _userId = currentUserId();
    if (_userId != 0)
        runTask(getTeamAccountInfo());
    const auto option = [](const char* key, const QString& value, bool selected = false) {
        return DialogReleaseBean{key ? lt(key) : QString(), value, selected};
    };
    _referralTypeOptions = {option("my_team_text_26", {}, true), option("my_team_text_23", QStringLiteral("DIRECT")),
                            option("my_team_text_24", QStringLiteral("INDIRECT")),
                            option("asset_bill_type_other", QStringLiteral("OTHER"))};
    _levelOptions = {option("my_team_text_26", {}, true)};
    for (int i = 0; i <= 6; ++i)
        _levelOptions << DialogReleaseBean{QStringLiteral("VIP%1").arg(i), QString::number(i), false};
    for (int i = 1; i <= 4; ++i)
        _levelOptions << DialogReleaseBean{QStringLiteral("SVIP%1").arg(i), QString::number(6 + i), false};
    _showStrategyUpgradeCard = CloseManager::shouldShow();
    _recomputeFiat();
    Q_EMIT accountChanged();
}

void AIAssetController::onReady()
{
    if (currentUserId() == 0)
        return; // a guest's team requests would only be refused
    if (_teamMembers.isEmpty())
        runTask(getMemberTeamData(true, _searchText));
    if (_teamOrders.isEmpty())
        runTask(getMemberOrderData(true, _searchText));
    if (_productChoices.isEmpty())
        runTask(getAiProductList());
}

void AIAssetController::onClose()
{
    for (const auto& c : std::as_const(_connections))
        disconnect(c);
    _connections.clear();
    _refreshEvents = Subscription();
    BaseController::onClose();
}

void AIAssetController::_followUser()
{
    const qint64 id = currentUserId();
    if (id == _userId)
        return;
    const bool hadUser = _userId != 0;
    _userId = id;
    setSearchText(QString());
    if (hadUser) {
        // The previous user's figures go before anything of the next one can arrive.
        _resetUserState();
        if (id == 0)
            Q_EMIT signOutEvents(0);
    }
    if (id != 0 && _isTabVisible)
        runTask(getAiAccountInfo(true));
}

void AIAssetController::_resetUserState()
{
    ++_userEpoch;
    _lastAccountInfoTime.reset();
    _teamDailySwitch = false;
    _balances.reset();
    _orderSummary.reset();
    _allAssetSummary.reset();
    _orderPieChart.reset();
    _myTeamProfitInfo.reset();
    _allFeeData.reset();
    _isAiAccountOpened = false;
    _isProfitAnalysisEnabled = false;
    _hasUpgradeableOrder = false;
    _isNewVeVozUser = false;
    _veVozGuideBanners.clear();
    _aiProducts.clear();
    _teamAccountInfo = MyTeamUserProfitInfoData();
    _teamLevelName.clear();
    _teamLevelText.clear();
    _teamMembers.clear();
    _teamOrders.clear();
    _hasMoreMembers = _hasMoreOrders = true;
    _memberTotal = _orderTotal = QStringLiteral("0");
    pageNum = 1;
    _memberRefreshing = _memberMoreAfterRefresh = false;
    _teamPerformanceInfo = QJsonObject();
    _nextVipConfig = QJsonObject();
    _isEdgePoolOpen = false;
    _edgePoolAmountText.clear();
    _pledgeEligibleOrders.clear();
    _pledgeEligibleOrderMap.clear();
    _isPledgeMode = false;
    _selectedPledgeOrderIds.clear();
    _pledgeAmountText.clear();
    _recomputeTotal();
    _recomputeFiat();
    Q_EMIT accountChanged();
    Q_EMIT dataChanged();
    Q_EMIT pledgeChanged();
    Q_EMIT teamChanged();
}

void AIAssetController::setHideAssetAmount(bool hide)
{
    if (hide == _hideAssetAmount)
        return;
    _hideAssetAmount = hide;
    KeyValueStorage::instance().putBool(AssetController::hideAssetAmountKey, hide);
    Q_EMIT hideAssetAmountChanged();
    _recomputeFiat();
    Q_EMIT dataChanged();
    Q_EMIT textsChanged();
}

void AIAssetController::setHideLessThanOneUsdt(bool hide)
{
    if (hide == _hideLessThanOneUsdt)
        return;
    _hideLessThanOneUsdt = hide;
    KeyValueStorage::instance().putBool(hideLessThanOneUsdtKey, hide);
    Q_EMIT hideLessThanOneUsdtChanged();
}

void AIAssetController::setShowStrategyUpgradeCard(bool show)
{
    if (show == _showStrategyUpgradeCard)
        return;
    _showStrategyUpgradeCard = show;
    Q_EMIT accountChanged();
}

void AIAssetController::closeStrategyUpgradeCard()
{
    setShowStrategyUpgradeCard(false);
    CloseManager::setClosed();
}

QString AIAssetController::totalAmountText(const std::optional<AIAssetResponse>& balances, const QString& cryptoName,
                                           std::optional<int> tokenPrecision)
{
    const bool btc = cryptoName.compare(QLatin1String("BTC"), Qt::CaseInsensitive) == 0;
    const int precision = cryptoName.compare(QLatin1String("USDT"), Qt::CaseInsensitive) == 0 ? 2 : tokenPrecision.value_or(8);
    const QString amount = balances ? (btc ? balances->totalBtcAmount : balances->totalUsdtAmount).text() : QString();
    if (amount.isEmpty() || !Decimal::parse(amount))
        return QStringLiteral("0.00");
    return formatDownOrZeroStr(amount, precision);
}

void AIAssetController::_recomputeTotal()
{
    const CurrencyService* c = currencyService();
    const CryptoCurrency crypto = c ? c->currentCryptoCurrency() : CryptoCurrency::usdt;
    const QString name = cryptoCurrencyCode(crypto).toUpper();
    std::optional<int> precision;
    if (c && c->currentCryptoCurrencyInfo())
        precision = c->getTokenPrecision(name.toLower());
    const QString text = totalAmountText(_balances, name, precision);
    if (text == _totalAssetAmountText)
        return;
    _totalAssetAmountText = text;
    Q_EMIT textsChanged();
}

void AIAssetController::_recomputeFiat()
{
    QString text;
    const QString usdt = _balances ? _balances->totalUsdtAmount.text() : QString();
    if (_hideAssetAmount)
        text = mask;
    else if (!_balances || usdt.isEmpty())
        text = QStringLiteral("--");
    else if (const CurrencyService* c = currencyService())
        text = CurrencyService::getFiatAmount(usdt, QStringLiteral("usdt"), c->currentFiatCurrency(), c->convertMap(), false);
    else
        text = formatDownOrZeroStr(usdt, 2);
    if (text == _totalAssetFiatAmountText)
        return;
    _totalAssetFiatAmountText = text;
    Q_EMIT textsChanged();
}

std::optional<QString> AIAssetController::teamDailyValue(const std::optional<QJsonObject>& finished, const QString& shownForId,
                                                        const QString& userId)
{
    if (!finished)
        return std::nullopt;
    const QJsonValue sw = finished->value(QLatin1String("switch"));
    if (sw.isBool() && !sw.toBool())
        return std::nullopt;
    // The first entry other than the switch holds yesterday's profit under the key "true".
    QString firstKey;
    QJsonValue firstValue;
    for (auto it = finished->begin(); it != finished->end(); ++it) {
        if (it.key() == QLatin1String("switch"))
            continue;
        firstKey = it.key();
        firstValue = it.value();
        break;
    }
    if (firstKey != QLatin1String("true"))
        return std::nullopt;
    const QString text = firstValue.isString() ? firstValue.toString()
                         : firstValue.isDouble() ? QString::number(firstValue.toDouble(), 'f', 8)
                                                 : QString();
    const std::optional<Decimal> value = Decimal::parse(text);
    if (!value || value->isZero())
        return std::nullopt;
    if (shownForId == userId)
        return std::nullopt;
    return formatDownOrZeroStrAi(text, 2);
}

QCoro::Task<> AIAssetController::getAiAccountInfo(bool forceHideLoading)
{
    const qint64 now = Clock::instance().nowMs();
    if (_lastAccountInfoTime && now - *_lastAccountInfoTime < 1000)
        co_return;
    _lastAccountInfoTime = now;
    if (currentUserId() == 0)
        co_return; // nothing to check for a guest
    QPointer<AIAssetController> self(this);
    const quint64 epoch = _userEpoch;
    const std::optional<QJsonObject> finished = co_await quietly(AiRepository::teamIsFinished());
    if (!self || _stale(epoch))
        co_return;
    const QJsonValue sw = finished ? finished->value(QLatin1String("switch")) : QJsonValue();
    _teamDailySwitch = !finished || sw.toBool();
    const QString userId = QString::number(_userId);
    if (const std::optional<QString> value =
            teamDailyValue(finished, KeyValueStorage::instance().getString(teamDailyBoxKey, QString()), userId)) {
        // The dialog is shown once per user: the id is kept when it opens.
        KeyValueStorage::instance().putString(teamDailyBoxKey, userId);
        Q_EMIT teamDailyTipsRequested(*value);
        AppErrorZone::run([](QString amount) -> QCoro::Task<> {
            RoutePage page;
            page.component = QUrl(QStringLiteral("qrc:/App/features/ai/widgets/VevozTeamDailyTipsDialog.qml"));
            page.properties.insert(QStringLiteral("amount"), amount);
            const QVariant choice = co_await Router::instance().dialog(page);
            try {
                if (choice.toString() == QLatin1String("details")) {
                    const QString route = QStringLiteral("/ravu/features/ai/teamDaily/page");
                    co_await Router::instance().toNamed(route);
                } else if (choice.toString() == QLatin1String("share")) {
                    co_await AiTeamInviteBottomDialog::show();
                }
            } catch (const std::exception&) {
            }
        }(*value));
    }
    Q_EMIT accountChanged();

    const std::optional<AiAccountEntity> account = co_await quietly(AiRepository::getAiAccountInfo());
    if (!self || _stale(epoch) || !account)
        co_return;
    _isProfitAnalysisEnabled = account->profitAnalysisEnabled.value_or(false);
    if (!account->hasAccount()) {
        _isAiAccountOpened = false;
        Q_EMIT accountChanged();
        AlertOptions o;
        o.title = lt("ai_reminder");
        o.content = lt("ai_account_not_opened");
        o.negativeText = lt("ai_not_now");
        o.positiveOnPressed = [self] {
            const QPointer<AIAssetController> me = self;
            Router::instance().closeDialog();
            if (me)
                me->runTask(me->openAiAccount());
        };
        co_await showBasicDialog(lt("ai_open_now"), o);
        co_return;
    }
    _isAiAccountOpened = true;
    Q_EMIT accountChanged();
    _startAccountLoads(forceHideLoading, true);
}

void AIAssetController::_startAccountLoads(bool forceHideLoading, bool withEdgePool)
{
    runTask(getOrderSummary());
    runTask(getAiAllAssetSummary());
    runTask(getAiOrderPieChart());
    runTask(allFee());
    runTask(getTotalAssetBalance(forceHideLoading));
    runTask(getMyTeamData());
    runTask(getMemberTeamData(true, _searchText));
    runTask(getMemberOrderData(true, _searchText));
    runTask(getAiProductList());
    runTask(getTeamPerformanceInfo());
    runTask(getIsNewVEVozUser());
    if (withEdgePool) {
        runTask(loadEdgePoolOpenStatus());
        runTask(loadEdgePoolOverview());
    }
}

QCoro::Task<> AIAssetController::openAiAccount()
{
    QPointer<AIAssetController> self(this);
    const quint64 epoch = _userEpoch;
    const bool opened = co_await AiRepository::openAiAccount();
    if (!self || _stale(epoch) || !opened)
        co_return;
    CommonSnackBar::showSuccess(lt("ai_open_success"));
    _startAccountLoads(false, false);
}

QCoro::Task<> AIAssetController::getTotalAssetBalance(bool)
{
    QPointer<AIAssetController> self(this);
    const quint64 epoch = _userEpoch;
    const std::optional<AIAssetResponse> loaded = co_await quietly(AIAssetRepository::getBalances());
    if (!self)
        co_return;
    if (loaded && !_stale(epoch)) {
        _balances = loaded;
        _recomputeTotal();
        _recomputeFiat();
        Q_EMIT dataChanged();
    }
    Q_EMIT balanceLoadEnded();
}

bool AIAssetController::hasUpgradeable(const AIOrderSummary& summary)
{
    const Decimal hundred(100);
    for (const AIOrderTypeSummary& group : summary.data.value_or(QList<AIOrderTypeSummary>())) {
        const bool fixed = group.productType.value_or(-1) == 1;
        for (const AIOrderSummaryModel& o : group.orderInfoList.value_or(QList<AIOrderSummaryModel>())) {
            if (fixed && o.productId.value_or(0) == 5)
                continue;
            const std::optional<Decimal> q = Decimal::parse(QString::number(o.quantity.value_or(0), 'f', 8));
            if (!q || *q < hundred)
                continue;
            if (o.sourceType.value_or(QString()) == QLatin1String("COUPON"))
                continue;
            return true;
        }
    }
    return false;
}

QCoro::Task<> AIAssetController::getOrderSummary(bool)
{
    QPointer<AIAssetController> self(this);
    const quint64 epoch = _userEpoch;
    const std::optional<AIOrderSummary> summary = co_await quietly(AIAssetRepository::getOrderSummary());
    if (!self || _stale(epoch))
        co_return;
    if (summary) {
        _orderSummary = summary;
        _hasUpgradeableOrder = hasUpgradeable(*summary);
        Q_EMIT dataChanged();
        Q_EMIT accountChanged();
    }
    co_await fetchPledgeEligibleOrders();
    if (!self || _stale(epoch))
        co_return;
    runTask(getAiProductListNew());
}

QCoro::Task<> AIAssetController::getAiProductListNew()
{
    QPointer<AIAssetController> self(this);
    const quint64 epoch = _userEpoch;
    const std::optional<QList<ProductListItems>> items = co_await AiRepository::getAiProductListItems(true);
    if (!self || _stale(epoch) || !items)
        co_return;
    _aiProducts = *items;
    Q_EMIT dataChanged();
}

QCoro::Task<> AIAssetController::getAiAllAssetSummary()
{
    QPointer<AIAssetController> self(this);
    const quint64 epoch = _userEpoch;
    const auto loaded = co_await quietly(AIAssetRepository::getAiAllAssetSummary());
    if (!self || _stale(epoch) || !loaded)
        co_return;
    _allAssetSummary = loaded;
    Q_EMIT dataChanged();
}

QCoro::Task<> AIAssetController::getAiOrderPieChart()
{
    QPointer<AIAssetController> self(this);
    const quint64 epoch = _userEpoch;
    const auto loaded = co_await quietly(AiRepository::orderpiechart());
    if (!self || _stale(epoch) || !loaded)
        co_return;
    _orderPieChart = loaded;
    Q_EMIT dataChanged();
}

QCoro::Task<> AIAssetController::allFee()
{
    QPointer<AIAssetController> self(this);
    const quint64 epoch = _userEpoch;
    const auto loaded = co_await quietly(AiRepository::allFee());
    if (!self || _stale(epoch) || !loaded)
        co_return;
    _allFeeData = loaded;
    Q_EMIT dataChanged();
}

QCoro::Task<> AIAssetController::getIsNewVEVozUser()
{
    QPointer<AIAssetController> self(this);
    const quint64 epoch = _userEpoch;
    const std::optional<bool> isNew = co_await quietly(AiRepository::getIsNewAiUser());
    if (!self || _stale(epoch))
        co_return;
    _isNewVeVozUser = isNew.value_or(false);
    Q_EMIT accountChanged();
    if (_isNewVeVozUser)
        co_await getVEVozAd();
}

QCoro::Task<> AIAssetController::getVEVozAd()
{
    QPointer<AIAssetController> self(this);
    const quint64 epoch = _userEpoch;
    const std::optional<HomeBannerListModel> list =
        co_await quietly(AssetRepository::instance().getHomeBannerListNew(guideBannerTemplate));
    if (!self || _stale(epoch) || !list || !list->data)
        co_return;
    _veVozGuideBanners = *list->data;
    Q_EMIT dataChanged();
}

QCoro::Task<> AIAssetController::aiProductAiAssessment()
{
    QPointer<AIAssetController> self(this);
    const std::optional<IndexrandomuserEntity> r = co_await quietly(AiRepository::indexrandomuser());
    if (!self || !r)
        co_return;
    if (r->isOpen && !*r->isOpen) {
        AlertOptions o;
        o.title = lt("subscription_coming_soon");
        o.content = lt("ai_text_new_coming_soon");
        co_await showBasicDialog(lt("i_see"), o);
        co_return;
    }
    AnalyticsService::instance().markNextRouteEntrySource(QStringLiteral("ai_asset_signal_entry"), QStringLiteral("vevoz_list_view"));
    Navigation::open(QStringLiteral("/ravu/ai/home"));
}

void AIAssetController::aiWithdrawCheck(const QString& type)
{
    Navigation::open(QStringLiteral("/ravu/ai/aiWithdrawDialog"), QVariantMap{{QStringLiteral("type"), type}});
}

// ---- pledge ----

void AIAssetController::togglePledgeMode(bool on)
{
    _isPledgeMode = on;
    if (!on) {
        _selectedPledgeOrderIds.clear();
        _pledgeAmountText.clear();
    }
    Q_EMIT pledgeChanged();
}

void AIAssetController::toggleSelectPledgeOrder(const QString& orderId, bool selected)
{
    if (orderId.isEmpty())
        return;
    if (selected)
        _selectedPledgeOrderIds.insert(orderId);
    else
        _selectedPledgeOrderIds.remove(orderId);
    Q_EMIT pledgeChanged();
}

std::optional<AiPledgeEligibleOrder> AIAssetController::findPledgeEligibleOrder(const QString& orderId) const
{
    if (orderId.isEmpty())
        return std::nullopt;
    const auto it = _pledgeEligibleOrderMap.constFind(orderId);
    if (it == _pledgeEligibleOrderMap.constEnd())
        return std::nullopt;
    return *it;
}

QCoro::Task<> AIAssetController::fetchPledgeEligibleOrders()
{
    QPointer<AIAssetController> self(this);
    const quint64 epoch = _userEpoch;
    const auto orders = co_await quietly(AiRepository::getAiPledgeEligibleOrders(0, 0, QStringLiteral("false"), false));
    if (!self || _stale(epoch))
        co_return;
    _pledgeEligibleOrders = orders.value_or(QList<AiPledgeEligibleOrder>());
    _pledgeEligibleOrderMap.clear();
    for (const AiPledgeEligibleOrder& o : std::as_const(_pledgeEligibleOrders)) {
        const QString id = o.vevozOrderId.value_or(QString());
        if (!id.isEmpty())
            _pledgeEligibleOrderMap.insert(id, o);
    }
    Q_EMIT pledgeChanged();
}

Decimal AIAssetController::totalAvailablePledgeAmount() const
{
    Decimal sum(0);
    for (const QString& id : _selectedPledgeOrderIds) {
        const auto it = _pledgeEligibleOrderMap.constFind(id);
        if (it == _pledgeEligibleOrderMap.constEnd())
            continue;
        sum = sum + Decimal::parse(it->availablePledgeAmount.value_or(QStringLiteral("0"))).value_or(Decimal(0));
    }
    return sum;
}

void AIAssetController::setPledgeAmountText(const QString& text)
{
    if (text == _pledgeAmountText)
        return;
    _pledgeAmountText = text;
    Q_EMIT pledgeChanged();
}

QString AIAssetController::pledgeAmountWarning(int selectedCount, const QString& amountText, const Decimal& available)
{
    if (selectedCount == 0)
        return QStringLiteral("ai_stake_text_069");
    const Decimal amount = Decimal::parse(amountText.trimmed()).value_or(Decimal(0));
    if (amount <= Decimal(0))
        return QStringLiteral("finance_pledge_amount_input_placeholder");
    if (amount < Decimal(10))
        return QStringLiteral("ai_stake_text_085");
    if (amount > available)
        return QStringLiteral("ai_stake_text_017");
    return {};
}

QCoro::Task<bool> AIAssetController::submitPledgeFromAssetPage(QString amountText)
{
    // One at a time: a second tap while this one is on its way sends nothing.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return false;
    const QString warning = pledgeAmountWarning(selectedPledgeCount(), amountText, totalAvailablePledgeAmount());
    if (!warning.isEmpty()) {
        CommonSnackBar::showWarn(LtRuntime::textByKey(warning));
        co_return false;
    }
    QPointer<AIAssetController> self(this);
    const quint64 epoch = _userEpoch;
    // Only a known "pledged before" skips the signed notice: an unknown state is asked once more,
    // and a pledge never goes out without either answer.
    std::optional<bool> pledgedBefore;
    for (int attempt = 0; attempt < 2 && !pledgedBefore; ++attempt) {
        if (HomeController* home = HomeController::find())
            pledgedBefore = co_await quietly(home->fetchAiPledgeHasBeenPledgedStatus());
        else
            pledgedBefore = co_await quietly(AiRepository::getAiPledgeHasBeenPledged());
        if (!self || _stale(epoch))
            co_return false;
    }
    if (!pledgedBefore) {
        CommonSnackBar::showError(lt("request_failed"));
        co_return false;
    }
    if (!*pledgedBefore) {
        const std::optional<QString> signature = co_await showPledgeRiskNoticeDialog();
        if (!self || _stale(epoch) || !signature)
            co_return false;
    }
    AlertOptions o;
    o.content = lt("ai_stake_text_163") + QStringLiteral("\n\n") + lt("ai_stake_text_164");
    o.negativeText = lt("cancel");
    o.actionsVertical = true;
    o.textAlign = Qt::AlignHCenter;
    o.iconType = AlertV2IconType::info;
    o.positiveOnPressed = [] { closeAlert(QStringLiteral("confirm")); };
    o.negativeOnPressed = [] { closeAlert(QStringLiteral("cancel")); };
    const std::optional<QString> choice =
        co_await showBasicV2Dialog(lt("finance_order_tip_hold_ok"), lt("ai_stake_text_162"), o);
    if (!self || _stale(epoch) || choice.value_or(QString()) != QLatin1String("confirm"))
        co_return false;
    const bool created = co_await AiRepository::createAiPledgeOrder(QStringList(_selectedPledgeOrderIds.begin(), _selectedPledgeOrderIds.end()), amountText);
    if (!self || _stale(epoch) || !created)
        co_return created;
    AlertOptions done;
    done.iconType = AlertV2IconType::success;
    done.content = lt("ai_stake_text_076");
    AppErrorZone::run([](AlertOptions d) -> QCoro::Task<> { co_await showBasicV2Dialog(lt("i_know"), lt("ai_stake_text_075"), d); }(done));
    _pledgeAmountText.clear();
    _selectedPledgeOrderIds.clear();
    Q_EMIT pledgeChanged();
    if (HomeController* home = HomeController::find())
        home->markAiPledgeHasBeenPledged();
    co_await fetchPledgeEligibleOrders();
    if (self && !_stale(epoch))
        co_await getOrderSummary(true);
    co_return true;
}

// ---- team ----

void AIAssetController::setSearchText(const QString& text)
{
    if (text == _searchText)
        return;
    _searchText = text;
    Q_EMIT teamChanged();
}

void AIAssetController::setTeamTab(int index)
{
    setSearchText(QString());
    const bool orders = index == 1;
    if (orders == _isTeamOrderTab)
        return;
    _isTeamOrderTab = orders;
    Q_EMIT teamChanged();
}

QCoro::Task<> AIAssetController::getTeamAccountInfo()
{
    QPointer<AIAssetController> self(this);
    const quint64 epoch = _userEpoch;
    const auto info = co_await quietly(AiRepository::getTeamUserProfitInfo(_userId));
    if (!self || _stale(epoch) || !info)
        co_return;
    _teamAccountInfo = *info;
    _teamLevelName = info->levelName;
    _teamLevelText = QString::number(info->level);
    Q_EMIT teamChanged();
}

QCoro::Task<> AIAssetController::getMyTeamData()
{
    QPointer<AIAssetController> self(this);
    const quint64 epoch = _userEpoch;
    const auto info = co_await quietly(AiRepository::getTeamUserProfitInfo(_userId));
    if (!self || _stale(epoch))
        co_return;
    _myTeamProfitInfo = info;
    Q_EMIT teamChanged();
    co_await getTeamVipConfig(info ? int(info->level) : 0);
}

QCoro::Task<> AIAssetController::getTeamVipConfig(int level)
{
    QPointer<AIAssetController> self(this);
    const quint64 epoch = _userEpoch;
    const auto config = co_await AiRepository::getTeamVipConfig(nextVipLevel(level));
    if (!self || _stale(epoch) || !config)
        co_return;
    _nextVipConfig = *config;
    Q_EMIT teamChanged();
}

QCoro::Task<> AIAssetController::getTeamPerformanceInfo()
{
    QPointer<AIAssetController> self(this);
    const quint64 epoch = _userEpoch;
    const auto info = co_await AiRepository::getTeamPerformanceInfo();
    if (!self || _stale(epoch) || !info)
        co_return;
    _teamPerformanceInfo = *info;
    Q_EMIT teamChanged();
}

QCoro::Task<> AIAssetController::loadEdgePoolOverview()
{
    QPointer<AIAssetController> self(this);
    const quint64 epoch = _userEpoch;
    const auto overview = co_await quietly(AiRepository::getEdgePoolOverview());
    if (!self || _stale(epoch))
        co_return;
    const QJsonValue amount = overview ? overview->value(QLatin1String("amount")) : QJsonValue();
    const QString text = amount.isString() ? amount.toString() : amount.isDouble() ? QString::number(amount.toDouble(), 'f', 8) : QString();
    _edgePoolAmountText = formatNumberAi(text.isEmpty() ? QStringLiteral("0") : text);
    Q_EMIT teamChanged();
}

QCoro::Task<> AIAssetController::loadEdgePoolOpenStatus()
{
    QPointer<AIAssetController> self(this);
    const quint64 epoch = _userEpoch;
    std::optional<bool> open;
    try {
        open = co_await AiRepository::getEdgePoolIsOpen();
    } catch (const std::exception&) {
        open = false;
    }
    if (!self || _stale(epoch) || !open)
        co_return;
    _isEdgePoolOpen = *open;
    Q_EMIT teamChanged();
}

QCoro::Task<> AIAssetController::getAiProductList()
{
    QPointer<AIAssetController> self(this);
    const auto list = co_await quietly(AiRepository::getAiProductList(true));
    if (!self || !list)
        co_return;
    _productChoices.clear();
    for (const ProductListItems& p : list->items.value_or(QList<ProductListItems>())) {
        BottomSheetEntity e;
        e.id = int(p.id.text().toLongLong());
        e.name = p.productName;
        _productChoices << e;
    }
    if (!_productChoices.isEmpty())
        _selectedProduct = _productChoices.first();
    Q_EMIT teamChanged();
}

QCoro::Task<> AIAssetController::getMemberTeamData(bool isRefresh, QString keyword)
{
    if (isRefresh) {
        pageNum = 1;
        ++_memberGeneration; // a new search or filter: older answers no longer count
        _memberRefreshing = true;
    } else if (_memberRefreshing) {
        // The first page is still on its way: the next page follows it, never repeats it.
        _memberMoreAfterRefresh = true;
        co_return;
    }
    const quint64 generation = _memberGeneration;
    const int requested = pageNum;
    const qint64 now = Clock::instance().nowMs();
    QVariantMap query{{QStringLiteral("startTime"), QString::number(now - 6LL * 24 * 3600 * 1000)},
                      {QStringLiteral("endTime"), QString::number(now)},
                      {QStringLiteral("pageNum"), QString::number(requested)},
                      {QStringLiteral("pageSize"), QStringLiteral("10")}};
    if (!referralType.isEmpty())
        query.insert(QStringLiteral("referralType"), referralType);
    if (!level.isEmpty())
        query.insert(QStringLiteral("level"), level);
    if (!keyword.trimmed().isEmpty() && !_isTeamOrderTab)
        query.insert(QStringLiteral("username"), keyword);
    QPointer<AIAssetController> self(this);
    const quint64 epoch = _userEpoch;
    const auto page = co_await quietly(AiRepository::getTeamMembers(!isRefresh, query));
    if (!self || _stale(epoch) || generation != _memberGeneration)
        co_return;
    const bool moreAfter = isRefresh && _memberMoreAfterRefresh;
    if (isRefresh) {
        _memberRefreshing = false;
        _memberMoreAfterRefresh = false;
    }
    if (!page) {
        if (isRefresh) {
            _teamMembers.clear();
            _memberTotal = QStringLiteral("0");
        }
        _hasMoreMembers = false;
        Q_EMIT teamChanged();
        co_return;
    }
    if (isRefresh)
        _teamMembers.clear();
    const QList<MyTeamMemberBeanDataContent> records = page->content.value_or(QList<MyTeamMemberBeanDataContent>());
    _hasMoreMembers = records.size() >= 10;
    if (!_teamMembers.isEmpty())
        _teamMembers.removeLast(); // the end row's copy
    _teamMembers << records;
    _memberTotal = QString::number(page->totalElements.value_or(0));
    if (!_teamMembers.isEmpty())
        _teamMembers << _teamMembers.constLast();
    // From the page that answered: a doubled first load still leaves page 2 next.
    pageNum = requested + 1;
    Q_EMIT teamChanged();
    if (moreAfter && _hasMoreMembers)
        runTask(getMemberTeamData(false, _searchText));
}

QCoro::Task<> AIAssetController::getMemberOrderData(bool isRefresh, QString keyword, QString since)
{
    QVariantMap query{{QStringLiteral("startTime"), QString::number(orderRangeStart)},
                      {QStringLiteral("endTime"), QString::number(orderRangeEnd)}};
    if (!keyword.trimmed().isEmpty() && _isTeamOrderTab)
        query.insert(QStringLiteral("keyword"), keyword);
    if (!since.isEmpty())
        query.insert(QStringLiteral("since"), since);
    if (!productId.isEmpty())
        query.insert(QStringLiteral("productId"), productId);
    if (since.isEmpty())
        ++_orderGeneration;
    const quint64 generation = _orderGeneration;
    QPointer<AIAssetController> self(this);
    const quint64 epoch = _userEpoch;
    const auto page = co_await quietly(AiRepository::getTeamOrders(!isRefresh, query));
    if (!self || _stale(epoch) || generation != _orderGeneration)
        co_return;
    if (!page && !since.isEmpty()) {
        _hasMoreOrders = false; // a failed further page keeps what is shown
        Q_EMIT teamChanged();
        co_return;
    }
    if (since.isEmpty())
        _teamOrders.clear();
    const QList<TeamOrderItems> records = page ? page->items.value_or(QList<TeamOrderItems>()) : QList<TeamOrderItems>();
    _hasMoreOrders = records.size() >= 10;
    if (!_teamOrders.isEmpty())
        _teamOrders.removeLast();
    _orderTotal = QString::number(page ? page->totalCount.value_or(0) : 0);
    _teamOrders << records;
    if (!_teamOrders.isEmpty())
        _teamOrders << _teamOrders.constLast();
    Q_EMIT teamChanged();
}

void AIAssetController::loadMoreMembers()
{
    if (_hasMoreMembers)
        runTask(getMemberTeamData(false, _searchText));
}

void AIAssetController::loadMoreOrders()
{
    if (_hasMoreOrders)
        runTask(getMemberOrderData(false, _searchText, sinceOf(_teamOrders)));
}

// ---- what the tab and its sub-pages show ----

namespace {

QString ai2(const AiAny& v)
{
    return formatDownOrZeroStrAi(v.has_value() ? v.text() : QStringLiteral("0"), 2);
}

QString shortestReal(std::optional<double> v)
{
    // The shortest text that reads back as the same real, with a ".0" on whole numbers.
    const QString t = QString::number(v.value_or(0), 'g', 17);
    QString s = QString::number(v.value_or(0), 'g', 15);
    if (s.toDouble() != v.value_or(0))
        s = t;
    if (!s.contains(QLatin1Char('.')) && !s.contains(QLatin1Char('e')))
        s += QStringLiteral(".0");
    return s;
}

double realOf(const AiAny& v)
{
    bool ok = false;
    const double d = v.text().toDouble(&ok);
    return ok ? d : 0.0;
}

} // namespace

QString AIAssetController::yesterdayText() const
{
    if (_hideAssetAmount)
        return mask;
    return QStringLiteral("+") + ai2(_balances ? _balances->totalYesterdayIncome : AiAny()) + QStringLiteral(" USDT");
}

bool AIAssetController::showNodePlan() const
{
    if (!_balances)
        return false;
    const std::optional<Decimal> b = _balances->teamBrokerage.decimal();
    return b && !b->isZero();
}

QVariantMap AIAssetController::botSummary() const
{
    const auto fig = [this](const AiAny& v, bool plus) { return _hideAssetAmount ? mask : (plus ? QStringLiteral("+") : QString()) + ai2(v); };
    const AIAssetResponse b = _balances.value_or(AIAssetResponse());
    const Decimal trial = Decimal::parse(b.couponIncomePool.has_value() ? b.couponIncomePool.text() : QStringLiteral("0")).value_or(Decimal(0));
    return {{QStringLiteral("main"), fig(b.userFrozen, false)},
            {QStringLiteral("yesterday"), fig(b.vevozYesterdayIncome, true)},
            {QStringLiteral("month"), fig(b.vevozPastMonthIncome, true)},
            {QStringLiteral("total"), fig(b.vevozTotalIncome, true)},
            {QStringLiteral("showTrial"), trial > Decimal::fromString("0.01")}};
}

QVariantMap AIAssetController::poolSummary() const
{
    const AIAssetResponse b = _balances.value_or(AIAssetResponse());
    return {{QStringLiteral("main"), _hideAssetAmount ? mask : ai2(b.incomePool)},
            {QStringLiteral("yesterday"), QStringLiteral("+") + (_hideAssetAmount ? mask : ai2(b.incomePoolYesterday))},
            {QStringLiteral("month"), _hideAssetAmount ? mask : QStringLiteral("+") + ai2(b.incomePoolPastMonth)},
            {QStringLiteral("total"), _hideAssetAmount ? mask : QStringLiteral("+") + ai2(b.incomePoolTotal)}};
}

bool AIAssetController::pledgeEnabled() const
{
    const HomeController* home = HomeController::find();
    return home && home->aiPledgeRegistrationStatus().value_or(false);
}

QVariantList AIAssetController::holdingGroups(bool poolPage) const
{
    QVariantList groups;
    if (!_orderSummary)
        return groups;
    for (const AIOrderTypeSummary& g : _orderSummary->data.value_or(QList<AIOrderTypeSummary>())) {
        const qint64 type = g.productType.value_or(-1);
        const bool fixed = type == 1;
        const QString title = type == 0 ? lt("ai_text_new_tavo_rin") : fixed ? lt("ai_text_fixed_ai_product") : QStringLiteral("Unknown Product");
        const QString groupCurrency = type == 0 ? QStringLiteral("USDT") : QStringLiteral("USDQ");
        QVariantList orders;
        const QList<AIOrderSummaryModel> list = g.orderInfoList.value_or(QList<AIOrderSummaryModel>());
        for (const AIOrderSummaryModel& o : list) {
            const QString orderId = o.orderId.value_or(QString());
            QString rate;
            if (!poolPage && o.sourceType.value_or(QString()) == QLatin1String("SECKILL"))
                rate = QString::number((realOf(o.dailyReturnRate) + o.subsidyDailyReturnRate.value_or(0)) * 365.0, 'f', 2) + QLatin1Char('%');
            else
                rate = QString::number(o.yearReturnRate.value_or(0), 'f', 2) + QLatin1Char('%');
            const double paid = o.paidProfit.value_or(0);
            const QString earnings = (paid > 0 ? QStringLiteral("+") : QString()) + QString::number(paid, 'f', 2);
            QVariantMap row{
                {QStringLiteral("title"), o.productName.value_or(QString())},
                {QStringLiteral("icon"), o.icon.value_or(QString())},
                {QStringLiteral("orderId"), orderId},
                {QStringLiteral("productId"), QString::number(o.productId.value_or(0))},
                {QStringLiteral("currency"), fixed ? QStringLiteral("USDQ") : o.currency.value_or(QString()).toUpper()},
                {QStringLiteral("incomeCurrency"), poolPage ? groupCurrency : (fixed ? QStringLiteral("USDQ") : QStringLiteral("USDT"))},
                {QStringLiteral("period"), fixed ? QStringLiteral("%1/%2").arg(o.overPeriod.value_or(0)).arg(o.hostingPeriod.value_or(0))
                                                 : LtRuntime::textByKey(QStringLiteral("ai_text_days_1"))
                                                       .replace(QStringLiteral("{day}"), QString::number(o.overPeriod.value_or(0)))},
                // Every order's figures follow the eye, the pledgeable fixed-period ones too.
                {QStringLiteral("amount"), masked(shortestReal(fixed ? o.quantity : o.currencyQuantity))},
                {QStringLiteral("rate"), masked(rate)},
                {QStringLiteral("earnings"), masked(earnings)},
            };
            if (fixed && !poolPage) {
                const std::optional<AiPledgeEligibleOrder> e = findPledgeEligibleOrder(orderId);
                const double available = e ? e->availablePledgeAmount.value_or(QString()).toDouble() : 0.0;
                row.insert(QStringLiteral("pledgeable"), true);
                row.insert(QStringLiteral("selectable"), e.has_value() && available > 0);
                row.insert(QStringLiteral("selected"), _selectedPledgeOrderIds.contains(orderId));
                row.insert(QStringLiteral("pledged"), masked(e && e->usedPledgeAmount ? *e->usedPledgeAmount + QStringLiteral(" USDT") : QStringLiteral("--")));
                row.insert(QStringLiteral("remaining"),
                           masked((e && e->availablePledgeAmount ? *e->availablePledgeAmount : QStringLiteral("0")) + QStringLiteral(" USDT")));
            }
            orders << row;
        }
        groups << QVariantMap{{QStringLiteral("title"), title},
                              {QStringLiteral("currency"), groupCurrency},
                              {QStringLiteral("productType"), type},
                              {QStringLiteral("total"), masked(g.totalQuantity.text())},
                              {QStringLiteral("count"), int(list.size())},
                              {QStringLiteral("pledgeSection"), fixed && !poolPage},
                              {QStringLiteral("endButton"), type == 0},
                              {QStringLiteral("orders"), orders}};
    }
    return groups;
}

QVariantList AIAssetController::productCards() const
{
    // By the property names of the product card the market's AI-bot tab shows too.
    QVariantList out;
    for (const ProductListItems& p : _aiProducts) {
        QVariantList points;
        for (double v : p.chartPoints())
            points.append(v);
        out << QVariantMap{{QStringLiteral("productId"), p.id.text()},
                           {QStringLiteral("productName"), p.productName.value_or(QStringLiteral("--"))},
                           {QStringLiteral("descriptionText"), p.description.value_or(QStringLiteral("--")) + QStringLiteral(" | BTC/USDT")},
                           {QStringLiteral("isRecommended"), p.isRecommended.value_or(false)},
                           {QStringLiteral("isFlexible"), p.isFlexible()},
                           {QStringLiteral("yieldText"), p.estimatedYieldText().value_or(QStringLiteral("--"))},
                           {QStringLiteral("chartPoints"), points},
                           {QStringLiteral("historicalProfitText"), p.historicalProfitText()},
                           {QStringLiteral("ordersCountText"), p.ordersCountText()},
                           {QStringLiteral("hostedNumberText"), p.hostedNumberText()},
                           {QStringLiteral("volatilityText"), p.volatilityText()}};
    }
    return out;
}

QVariantList AIAssetController::assetSections() const
{
    QVariantList out;
    if (!_allAssetSummary)
        return out;
    const CurrencyService* c = currencyService();
    for (const AiAllAssetData& d : *_allAssetSummary) {
        const QString type = d.balanceType.value_or(QString());
        const char* key = type == QLatin1String("BALANCE")        ? "transfer_ico_bill"
                          : type == QLatin1String("INVEST")       ? "ai_invest"
                          : type == QLatin1String("INCOME_POOL")  ? "my_team_text_55"
                          : type == QLatin1String("NODE_BALANCE") ? "ai_text_node_release"
                                                                  : nullptr;
        if (!key) {
            out << QVariantMap{{QStringLiteral("shown"), false}};
            continue;
        }
        if (type == QLatin1String("NODE_BALANCE")) {
            const std::optional<Decimal> total = d.totalUsdtAmount.decimal();
            if (!total || total->isZero()) {
                out << QVariantMap{{QStringLiteral("shown"), false}};
                continue;
            }
        }
        const bool exchange = type == QLatin1String("BALANCE");
        QVariantList rows;
        for (const AiAllAssetDataBalanceDetails& r : d.balanceDetails.value_or(QList<AiAllAssetDataBalanceDetails>())) {
            const QString coin = r.currency.value_or(QString());
            const QString amount = r.amount.value_or(QStringLiteral("0"));
            const Decimal a = Decimal::parse(amount).value_or(Decimal(0));
            int precision = c ? c->getTokenPrecision(coin.toLower()) : 8;
            if (a.abs() < Decimal::fromString("0.01"))
                precision = 8;
            rows << QVariantMap{{QStringLiteral("currency"), coin.toUpper()},
                                {QStringLiteral("fullName"), r.fullName.value_or(QString())},
                                {QStringLiteral("logo"), r.currencyLogo.value_or(QString())},
                                {QStringLiteral("amount"), masked(formatDownOrZeroStr(amount, precision, true))},
                                {QStringLiteral("usd"), masked(QStringLiteral("≈ $") + formatDownOrZeroStr(r.usdtAmount.value_or(QStringLiteral("0")), 2))},
                                {QStringLiteral("exchange"), exchange && coin.compare(QLatin1String("usdq"), Qt::CaseInsensitive) == 0}};
        }
        out << QVariantMap{{QStringLiteral("shown"), true},
                           {QStringLiteral("title"), lt(key)},
                           {QStringLiteral("total"), _hideAssetAmount ? mask : ai2(d.totalUsdtAmount) + QStringLiteral(" (USDT)")},
                           {QStringLiteral("rows"), rows}};
    }
    return out;
}

void AIAssetController::tapShortcut(const QString& name)
{
    qCInfo(lcAiAsset) << "_AIAssetTabState [Assets AI] onTap: name=" << name;
    if (name == QLatin1String("vevoz")) {
        AnalyticsService::instance().logEvent(QStringLiteral("asset_ai_vevoz_click"));
    }
    if (!_isAiAccountOpened) {
        runTask(getAiAccountInfo());
        return;
    }
    if (name == QLatin1String("vevoz"))
        runTask(aiProductAiAssessment());
    else if (name == QLatin1String("exchange"))
        Navigation::open(QStringLiteral("/ravu/ai/exchange"));
    else if (name == QLatin1String("transfer"))
        AppErrorZone::run([]() -> QCoro::Task<> {
            RouteParameters parameters;
            parameters.insert(QStringLiteral("fromAccount"), QStringLiteral("SPOT"));
            parameters.insert(QStringLiteral("toAccount"), QStringLiteral("INVEST"));
            (void)co_await Navigation::to(QStringLiteral("/transfer"), QVariant(), parameters);
        }());
    else if (name == QLatin1String("analysis"))
        openIncomeAnalysis();
}

void AIAssetController::openHistory()
{
    Navigation::open(QStringLiteral("/ravu/ai/investment/list"));
}

void AIAssetController::openIncomeAnalysis()
{
    if (_isProfitAnalysisEnabled)
        Navigation::open(QStringLiteral("/ravu/features/ai/incomeAnalyze/page"));
}

void AIAssetController::openNodePlan()
{
    if (!_isAiAccountOpened) {
        runTask(getAiAccountInfo());
        return;
    }
    AppErrorZone::run([]() -> QCoro::Task<> {
        const QString url = H5Path::pathLan(H5Path::nodePlanUrl());
        QVariantMap args;
        args.insert(QStringLiteral("url"), url);
        args.insert(QStringLiteral("title"), lt("ai_text_node_plan"));
        (void)co_await Navigation::to(QStringLiteral("/webView"), args);
    }());
}

void AIAssetController::openExchange()
{
    Navigation::open(QStringLiteral("/ravu/ai/exchange"));
}

void AIAssetController::openTeamPage()
{
    Router::instance().push(QStringLiteral("/ai/assetTeamNew"));
}

void AIAssetController::openTeamLevel()
{
    RouteParameters parameters;
    parameters.insert(QStringLiteral("myLevelName"), _teamLevelName);
    parameters.insert(QStringLiteral("myLevel"), _teamLevelText.isEmpty() ? QStringLiteral("0") : _teamLevelText);
    parameters.insert(QStringLiteral("myTeamProfit"), ai_num::shortestText(_teamAccountInfo.totalEarnings));
    Navigation::open(QStringLiteral("/myTeam/main/userLevel"), QVariant(), parameters);
}

void AIAssetController::openEndDelegation()
{
    Navigation::open(QStringLiteral("/ravu/ai/end/delegation"));
}

void AIAssetController::openStrategyBoost()
{
    Navigation::open(QStringLiteral("/ravu/ai/aiStrategyBoostPage"));
}

void AIAssetController::openProduct(const QString& productId, bool fromPool)
{
    AnalyticsService::instance().markNextRouteEntrySource(fromPool ? QStringLiteral("ai_profit_pool_card") : QStringLiteral("ai_asset_bot_card"),
                                                          QStringLiteral("vevoz_detail_view"));
    Navigation::open(QStringLiteral("/ravu/ai/createOrder"), QVariantMap{{QStringLiteral("mProductId"), productId}});
}

void AIAssetController::depositProduct(const QString& productId, bool fromPool)
{
    AnalyticsService& a = AnalyticsService::instance();
    a.logEvent(QStringLiteral("asset_ai_vevoz_start_click"), {{QStringLiteral("vevoz_id"), productId}});
    a.markNextRouteEntrySource(fromPool ? QStringLiteral("ai_profit_pool_start_button") : QStringLiteral("ai_asset_bot_start_button"),
                               QStringLiteral("vevoz_detail_view"));
    Navigation::open(QStringLiteral("/ravu/ai/createOrder"), QVariantMap{{QStringLiteral("mProductId"), productId}});
}

void AIAssetController::showInfo(const QString& title, const QString& text) { vevoz::showInfo(title, text); }

void AIAssetController::askCloseUpgradeCard()
{
    QPointer<AIAssetController> self(this);
    AlertOptions o;
    o.title = lt("hint");
    o.content = lt("ai_bot_upgrade_prompt");
    o.negativeText = lt("cancel");
    o.positiveOnPressed = [self] {
        const QPointer<AIAssetController> me = self;
        Router::instance().closeDialog();
        if (me)
            me->closeStrategyUpgradeCard();
    };
    AppErrorZone::run([](AlertOptions o) -> QCoro::Task<> { co_await showBasicDialog(lt("trade_confirm"), o); }(o));
}

void AIAssetController::openWithdrawal(const QString& type)
{
    if (!_isAiAccountOpened) {
        runTask(getAiAccountInfo());
        return;
    }
    if (!Get::tryFind<AiWithdrawController>()) {
        QPointer<AIAssetController> self(this);
        Get::put(new AiWithdrawController([self] {
            if (self)
                self->runTask(self->getAiAccountInfo());
        }));
    }
    aiWithdrawCheck(type);
}

void AIAssetController::reportVisibleFraction(double fraction)
{
    if (fraction >= 1.0 && _lastVisibleFraction == 0.0) {
        _isTabVisible = true;
        runTask(getAiAccountInfo());
    }
    if (fraction <= 0.0 || fraction >= 1.0) {
        _lastVisibleFraction = fraction >= 1.0 ? 1.0 : 0.0;
        _isTabVisible = fraction >= 1.0;
    }
}

QString AIAssetController::cryptoName() const
{
    const CurrencyService* c = currencyService();
    return cryptoCurrencyCode(c ? c->currentCryptoCurrency() : CryptoCurrency::usdt).toUpper();
}

QString AIAssetController::fiatLine() const
{
    if (_hideAssetAmount)
        return _totalAssetFiatAmountText;
    const CurrencyService* c = currencyService();
    return QStringLiteral("≈ ") + (c ? c->currentFiatCurrencySign() : QStringLiteral("$")) + _totalAssetFiatAmountText;
}

void AIAssetController::openOrder(const QString& orderId, const QString& productId)
{
    Navigation::open(QStringLiteral("/ravu/ai/commissionDetails"), QVariantMap{{QStringLiteral("orderId"), orderId}, {QStringLiteral("productId"), productId}});
}

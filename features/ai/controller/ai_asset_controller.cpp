/*
 * Holds the state behind the AI asset and team pages and turns repository answers into properties
 * for the interface. Loads are coroutines: those for user data note the user epoch before they
 * wait and drop an answer that comes back after the user has changed. What is kept goes into
 * private fields, and the publish functions then compare the getters with the values last
 * announced and send the change signals. getAiAccountInfo is the usual entry: it checks the
 * account first and starts the other loads once one exists. The two team lists page through
 * guards, so overlapping or outdated requests cannot mix their rows.
 */
#include "features/ai/controller/ai_asset_controller.h"
#include "features/ai/controller/ai_investment_list_controller.h"
#include "features/ai/utils/ai_team_figures.h"
#include "common/log/logger.h"
#include "platform/core/injection_points.h"
#include "common/utils/navigation.h"
#include "features/ai/signature/views/pledge_risk_notice_dialog.h"
#include "features/ai/controller/vevoz_controllers.h"
#include "platform/core/property_update.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/extensions/number_format_extension.h"
#include "common/service/analytics_service.h"
#include "common/service/currency_service.h"
#include "common/utils/storage/key_value_storage.h"
#include "common/widgets/common_snack_bar.h"
#include "features/asset/controller/asset_controller.h"
#include "features/asset/repository/asset_repository.h"
#include "features/ai/widgets/ai_share_posters.h"
#include "features/ai/widgets/ai_withdraw_sheet.h"
#include "common/constant/h5_path.h"
#include "common/constant/router_name.h"
#include "common/service/event_bus.h"
#include "common/widgets/alert.h"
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
    // With no preferences, or no closing time kept in them, the card may show. The stored time is
    // the whole memory of a closing, so this check and setClosed have to use the same key.
    Preferences* prefs = Preferences::instance();
    if (!prefs)
        return true;
    const std::optional<qint64> closed = prefs->getInt(closeTimeKey);
    if (!closed)
        return true;
    // The card stays hidden while the age is below closePeriodMs; an age equal to it already
    // counts as over.
    if (Clock::instance().nowMs() - *closed < closePeriodMs)
        return false;
    // The used-up time is removed, so later calls answer true without a clock check until
    // setClosed writes a new one.
    prefs->remove(closeTimeKey);
    return true;
}

void CloseManager::setClosed()
{
    // A second closing overwrites the first time and so starts the hidden period again.
    if (Preferences* prefs = Preferences::instance())
        prefs->setInt(closeTimeKey, Clock::instance().nowMs());
}

// ============================================================================================
// AIAssetController

Q_LOGGING_CATEGORY(lcAiAsset, "ravu.ai.asset")

using ai_frame::quietly;

namespace {

// The constant exists for the sake of its initialiser, which puts a factory for this controller
// into the registry during static initialisation.
const bool assetRegistered = PageControllerRegistry::add<AIAssetController>([] { return new AIAssetController(); });

CurrencyService* currencyService()
{
    // Can be null. _recomputeTotal then assumes USDT, and _recomputeFiat shows the plain USDT
    // amount.
    return Get::tryFind<CurrencyService>();
}

QString sinceOf(const QList<TeamOrderItems>& orders)
{
    // The shown list ends with a copy of its last order, so constLast still gives the id of the
    // last real one. An empty list gives an empty cursor, which getMemberOrderData treats as a
    // request for the first page.
    return orders.isEmpty() ? QString() : orders.constLast().id.value_or(QString());
}

} // namespace

AIAssetController::AIAssetController(QObject* parent) : BaseController(parent)
{
    // The team page's cards read the team data, the balances and the mask.
    connect(this, &AIAssetController::teamChanged, this, &AIAssetController::publishTeamView);
    // publishData ends with dataChanged, so new balances rebuild the team cards without a direct
    // call from the loads.
    connect(this, &AIAssetController::dataChanged, this, &AIAssetController::publishTeamView);
    connect(this, &AIAssetController::hideAssetAmountChanged, this, &AIAssetController::publishTeamView);
    // The performance view is the team card index under its other name.
    connect(this, &AIAssetController::teamCardIndexChanged, this, &AIAssetController::teamPerformanceViewChanged);
    // The team orders' default range: the start of the day 180 days back to the end of today.
    const QDateTime now = Clock::instance().now().toLocalTime();
    // 15,552,000 seconds are 180 times 86,400. In a common year, 10 July 15:00 leads back to 11
    // January, and the next line takes the start of that day.
    const QDate from = now.addSecs(-15'552'000).date();
    orderRangeStart = QDateTime(from, QTime(0, 0)).toMSecsSinceEpoch();
    // The end is the last millisecond of today, so orders placed later today still fall inside the
    // range.
    orderRangeEnd = QDateTime(now.date(), QTime(23, 59, 59, 999)).toMSecsSinceEpoch();
}

AIAssetController::~AIAssetController()
{
    *_alive = false;
    // onClose has already emptied this list if it ran; the loop serves a controller that is
    // destroyed without it.
    for (const auto& c : std::as_const(_connections))
        disconnect(c);
}

AIAssetController* AIAssetController::find()
{
    return Get::tryFind<AIAssetController>();
}

qint64 AIAssetController::currentUserId()
{
    // Zero stands for nobody, whether the service is missing or no one is signed in. The guest
    // checks and _followUser depend on that meaning.
    UserService* user = Get::tryFind<UserService>();
    if (!user || !user->isLogin())
        return 0;
    return user->getUserId();
}

void AIAssetController::runTask(QCoro::Task<> task)
{
    // QCoro tasks start when they are called, so the coroutine has already run up to its first
    // real wait by now. The caller goes on without its result and must not read fields as if the
    // load had ended.
    AppErrorZone::run(std::move(task));
}

QObject* AIAssetController::tabControllerObject() const
{
    // Made in onInit, like the team tabs' controller below; tabControllerChanged and
    // tabTeamControllerChanged tell bindings when to read them again.
    return _tabController;
}

QObject* AIAssetController::tabTeamControllerObject() const
{
    return _tabTeamController;
}

void AIAssetController::onInit()
{
    BaseController::onInit();
    // A repeated call must not connect the services twice or build new tab controllers, which
    // would leave the page holding the old ones.
    if (_started)
        return;
    _started = true;
    if (UserService* user = Get::tryFind<UserService>()) {
        // One sign-in can fire several of these signals. They share a slot that compares user ids,
        // so the change is handled once.
        _connections << connect(user, &UserService::authTokenChanged, this, &AIAssetController::_followUser);
        _connections << connect(user, &UserService::isLoggedInChanged, this, &AIAssetController::_followUser);
        _connections << connect(user, &UserService::userInfoChanged, this, &AIAssetController::_followUser);
    }
    if (CurrencyService* c = currencyService()) {
        // A new token affects the crypto total, while rates and the fiat currency affect the fiat
        // text. Both slots work from the balances already held and send no request.
        _connections << connect(c, &CurrencyService::currentCryptoCurrencyChanged, this, &AIAssetController::_recomputeTotal);
        _connections << connect(c, &CurrencyService::currentCryptoCurrencyInfoChanged, this, &AIAssetController::_recomputeTotal);
        _connections << connect(c, &CurrencyService::convertMapChanged, this, &AIAssetController::_recomputeFiat);
        _connections << connect(c, &CurrencyService::currentFiatCurrencyChanged, this, &AIAssetController::_recomputeFiat);
    }
    KeyValueStorage& store = KeyValueStorage::instance();
    // The stored choices go straight into the fields, because the setters would write them back
    // and signal. The mask uses AssetController's key, so both controllers share one setting.
    _hideAssetAmount = store.getBool(AssetController::hideAssetAmountKey, false);
    _hideLessThanOneUsdt = store.getBool(hideLessThanOneUsdtKey, false);
    // The subscription lasts as long as this handle; onClose ends it by assigning an empty one. A
    // refresh event still passes the one-second limit in getAiAccountInfo.
    _refreshEvents = eventBus().on<RefreshAssetsEvent>([this](const RefreshAssetsEvent&) {
        if (currentUserId() != 0)
            runTask(getAiAccountInfo());
    });
    InjectionPoints::report(QStringLiteral("AIAssetController::onRefreshAssets"), true);
    // Set before getTeamAccountInfo, which puts it into its request, and used by _followUser as
    // the id to compare the next change with.
    _userId = currentUserId();
    if (_userId != 0)
        runTask(getTeamAccountInfo());
    _tabController = new AiTabController(4, this);
    _tabTeamController = new AiTabController(2, this);
    // A tab changed by the user arrives here with the controller's index already moved, so
    // setTeamTab goes straight to updating the state.
    connect(_tabTeamController, &AiTabController::indexChanged, this, [this] { setTeamTab(_tabTeamController->index()); });
    Q_EMIT tabControllerChanged();
    Q_EMIT tabTeamControllerChanged();
    const auto option = [](const char* key, const QString& value, bool selected = false) {
        return DialogReleaseBean{key ? lt(key) : QString(), value, selected};
    };
    // An empty value stands for no filter: getMemberTeamData leaves an empty referralType or level
    // out of its query.
    _referralTypeOptions = {option("my_team_text_26", {}, true), option("my_team_text_23", QStringLiteral("DIRECT")),
                            option("my_team_text_24", QStringLiteral("INDIRECT")),
                            option("asset_bill_type_other", QStringLiteral("OTHER"))};
    _levelOptions = {option("my_team_text_26", {}, true)};
    for (int i = 0; i <= 6; ++i)
        _levelOptions << DialogReleaseBean{QStringLiteral("VIP%1").arg(i), QString::number(i), false};
    // SVIP continues the VIP scale. VIP6 has the value 6, so SVIP1 becomes 7 and SVIP4 becomes 10.
    for (int i = 1; i <= 4; ++i)
        _levelOptions << DialogReleaseBean{QStringLiteral("SVIP%1").arg(i), QString::number(6 + i), false};
    _showStrategyUpgradeCard = CloseManager::shouldShow();
    // No balances have been loaded at this point, so the fiat text starts as "--", or as the mask
    // if amounts are hidden.
    _recomputeFiat();
    publishAccount();
}

void AIAssetController::onReady()
{
    if (currentUserId() == 0)
        return; // a guest's team requests would only be refused
    // Lists that already hold rows are kept. A first page still on its way leaves the list empty,
    // so the request is made again and the guard lets the newer one count.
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
    // Emptied so that the destructor does not go through the same connections again. Coroutines
    // that are still waiting are not cancelled here; they make their own checks when they resume.
    _connections.clear();
    _refreshEvents = Subscription();
    BaseController::onClose();
}

void AIAssetController::_followUser()
{
    const qint64 id = currentUserId();
    // A renewed token or changed profile of the same user ends here and keeps the loaded data.
    if (id == _userId)
        return;
    const bool hadUser = _userId != 0;
    // The new id has to be in place before the reset and the loads, since the team requests are
    // built from _userId.
    _userId = id;
    setSearchText(QString());
    if (hadUser) {
        // The previous user's figures go before anything of the next one can arrive.
        _resetUserState();
        // Sent after the reset, so a listener that reads the controller finds the previous user's
        // figures gone.
        if (id == 0)
            Q_EMIT signOutEvents(0);
    }
    // With the tab out of sight nothing is requested here. forceHideLoading is passed on to the
    // balance load.
    if (id != 0 && _isTabVisible)
        runTask(getAiAccountInfo(true));
}

void AIAssetController::_resetUserState()
{
    // Loads in flight hold the old number. One that started at epoch 3 finds 4 when it resumes and
    // returns without storing its answer.
    ++_userEpoch;
    // Without this, the next user's first account check could fall within a second of the last one
    // and be refused.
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
    // loadMoreMembers and loadMoreOrders do nothing while these are false, so an exhausted list of
    // the previous user must not carry over.
    _hasMoreMembers = _hasMoreOrders = true;
    _memberTotal = _orderTotal = QStringLiteral("0");
    pageNum = 1;
    // A stale load returns before it reports its end to the guard. The guards are therefore
    // emptied here, or a page begun for the previous user could keep them busy for the next.
    _memberGuard.dropAll();
    _orderGuard.dropAll();
    _memberMoreAfterRefresh = false;
    _teamPerformanceInfo = QJsonObject();
    _nextVipConfig = QJsonObject();
    _isEdgePoolOpen = false;
    _edgePoolAmountText.clear();
    _pledgeEligibleOrders.clear();
    _pledgeEligibleOrderMap.clear();
    _isPledgeMode = false;
    _selectedPledgeOrderIds.clear();
    _pledgeAmountText.clear();
    // Recomputing and publishing wait until the fields above are cleared, so no listener sees one
    // user's balances beside another's empty lists.
    _recomputeTotal();
    _recomputeFiat();
    publishAccount();
    publishData();
    publishPledge();
    publishTeam();
}

void AIAssetController::setHideAssetAmount(bool hide)
{
    if (hide == _hideAssetAmount)
        return;
    _hideAssetAmount = hide;
    KeyValueStorage::instance().putBool(AssetController::hideAssetAmountKey, hide);
    Q_EMIT hideAssetAmountChanged();
    // The fiat text contains the mask itself and has to be built again. The crypto total does not,
    // as _recomputeTotal takes no notice of the mask.
    _recomputeFiat();
    publishData();
    publishTexts();
}

void AIAssetController::setHideLessThanOneUsdt(bool hide)
{
    if (hide == _hideLessThanOneUsdt)
        return;
    _hideLessThanOneUsdt = hide;
    // Written before the signal, so a listener that reads the store already finds the new choice.
    KeyValueStorage::instance().putBool(hideLessThanOneUsdtKey, hide);
    Q_EMIT hideLessThanOneUsdtChanged();
}

void AIAssetController::setSearchHasFocus(bool focus)
{
    if (focus == _searchHasFocus)
        return;
    _searchHasFocus = focus;
    Q_EMIT searchHasFocusChanged();
}

void AIAssetController::setShowStrategyUpgradeCard(bool show)
{
    // publishAccount runs on a change and compares the card's getter with its last announced
    // value, so other account properties that have changed are announced along with it.
    updateProperty(this, _showStrategyUpgradeCard, show, &AIAssetController::publishAccount);
}

void AIAssetController::closeStrategyUpgradeCard()
{
    // The first call hides the card now; the second keeps it hidden when onInit asks CloseManager
    // again within the closing period.
    setShowStrategyUpgradeCard(false);
    CloseManager::setClosed();
}

QString AIAssetController::totalAmountText(const std::optional<AIAssetResponse>& balances, const QString& cryptoName,
                                           std::optional<int> tokenPrecision)
{
    const bool btc = cryptoName.compare(QLatin1String("BTC"), Qt::CaseInsensitive) == 0;
    // USDT uses 2 decimals whatever precision is passed in. Other names take the token's
    // precision, or 8 while that is unknown.
    const int precision = cryptoName.compare(QLatin1String("USDT"), Qt::CaseInsensitive) == 0 ? 2 : tokenPrecision.value_or(8);
    const QString amount = balances ? (btc ? balances->totalBtcAmount : balances->totalUsdtAmount).text() : QString();
    // A "--" from the service stays "--"; any other unreadable amount reads as zero.
    if (amount == QLatin1String("--"))
        return amount;
    // Balances that have not arrived give an empty amount, so the total reads 0.00 while the fiat
    // text shows "--" for the same state.
    if (amount.isEmpty() || !Decimal::parse(amount))
        return QStringLiteral("0.00");
    return formatDownOrZeroStr(amount, precision);
}

void AIAssetController::_recomputeTotal()
{
    const CurrencyService* c = currencyService();
    const CryptoCurrency crypto = c ? c->currentCryptoCurrency() : CryptoCurrency::usdt;
    const QString name = cryptoCurrencyCode(crypto).toUpper();
    // Stays empty until the currency's details have arrived, which makes totalAmountText fall back
    // to its own default.
    std::optional<int> precision;
    if (c && c->currentCryptoCurrencyInfo())
        precision = c->getTokenPrecision(name.toLower());
    const QString text = totalAmountText(_balances, name, precision);
    updateProperty(this, _totalAssetAmountText, text, &AIAssetController::publishTexts);
}

void AIAssetController::_recomputeFiat()
{
    QString text;
    const QString usdt = _balances ? _balances->totalUsdtAmount.text() : QString();
    // The order matters: the mask comes first, so a hidden page shows neither a figure nor whether
    // one has loaded. Missing balances come next, before the amount is converted.
    if (_hideAssetAmount)
        text = mask;
    else if (!_balances || usdt.isEmpty())
        text = QStringLiteral("--");
    else if (const CurrencyService* c = currencyService())
        text = CurrencyService::getFiatAmount(usdt, QStringLiteral("usdt"), c->currentFiatCurrency(), c->convertMap(), false);
    else
        text = formatDownOrZeroStr(usdt, 2);
    updateProperty(this, _totalAssetFiatAmountText, text, &AIAssetController::publishTexts);
}

std::optional<QString> AIAssetController::teamDailyValue(const std::optional<OrderedJson>& finished, const QString& shownForId,
                                                        const QString& userId)
{
    // Gives the amount for the daily dialog, or nullopt if it should not open. With the switch on
    // and a first member "true": 12.5, a stored id of 7 and user 9 lead to 12.5 being formatted; a
    // stored id of 9 leads to nothing.
    if (!finished)
        return std::nullopt;
    // Only a switch that is on opens it; an answer without one does not.
    if (ai_team::teamSwitch(finished) != true)
        return std::nullopt;
    // The first member holds yesterday's profit under the key "true".
    const std::optional<ai_team::FirstMember> first = ai_team::firstMember(finished);
    if (!first || first->key != QLatin1String("true"))
        return std::nullopt;
    const OrderedJson& v = first->value;
    // A number is written out with 8 decimals, so 0.0000001 becomes 0.00000010 and not an exponent
    // form. Other JSON types give an empty text, which fails to parse and opens nothing.
    const QString text = v.is_string() ? QString::fromStdString(v.get<std::string>())
                         : v.is_number() ? QString::number(v.get<double>(), 'f', 8)
                                         : QString();
    const std::optional<Decimal> value = Decimal::parse(text);
    if (!value || value->isZero())
        return std::nullopt;
    // The store holds a single id, that of the user for whom the dialog last opened.
    if (shownForId == userId)
        return std::nullopt;
    return formatDownOrZeroStrAi(text, 2);
}

QCoro::Task<> AIAssetController::getAiAccountInfo(bool forceHideLoading)
{
    const qint64 now = Clock::instance().nowMs();
    // Repeated calls are limited to one a second. After a start at 5,000 ms, a call at 5,999
    // returns and one at 6,000 goes on. The time is set before the first wait, so two calls in a
    // row cannot both pass.
    if (_lastAccountInfoTime && now - *_lastAccountInfoTime < 1000)
        co_return;
    _lastAccountInfoTime = now;
    if (currentUserId() == 0)
        co_return; // nothing to check for a guest
    // Both are taken before the first wait. self turns null if the controller is deleted
    // meanwhile, and the epoch differs if the user changed, so after a co_await both are tested
    // before a member is touched. The loads below follow the same pattern.
    QPointer<AIAssetController> self(this);
    const quint64 epoch = _userEpoch;
    const std::optional<OrderedJson> finished = co_await quietly(AiRepository::teamIsFinished());
    if (!self || _stale(epoch))
        co_return;
    // No answer leaves the switch on, while an answer that has no switch turns it off. The dialog
    // is stricter: teamDailyValue needs an answer whose switch is on.
    _teamDailySwitch = !finished || ai_team::teamSwitch(finished).value_or(false);
    const QString userId = QString::number(_userId);
    if (const std::optional<QString> value =
            teamDailyValue(finished, KeyValueStorage::instance().getString(teamDailyBoxKey, QString()), userId)) {
        // The dialog is shown once per user: the id is kept when it opens.
        KeyValueStorage::instance().putString(teamDailyBoxKey, userId);
        Q_EMIT teamDailyTipsRequested(*value);
        // Started apart from this load, so an open dialog does not hold up the account check
        // below. The amount is a parameter and not a capture: the temporary lambda is gone after
        // this statement, while the coroutine keeps its parameters for as long as it waits.
        AppErrorZone::run([](QString amount) -> QCoro::Task<> {
            RoutePage page;
            page.component = QUrl(QStringLiteral("qrc:/App/features/ai/widgets/VevozTeamDailyTipsDialog.qml"));
            page.properties.insert(QStringLiteral("amount"), amount);
            const QVariant choice = co_await Router::instance().dialog(page);
            try {
                // A dialog closed without a choice matches neither word, and the task simply ends.
                if (choice.toString() == QLatin1String("details")) {
                    const QString route = QStringLiteral("/ravu/features/ai/teamDaily/page");
                    co_await Router::instance().toNamed(route);
                } else if (choice.toString() == QLatin1String("share")) {
                    co_await AiTeamInviteBottomDialog::show();
                }
            } catch (const std::exception& e) {
                // The user stays on the assets tab.
                logger.w(QStringLiteral("ai assets: the team sheet's choice did not open: ") + QString::fromUtf8(e.what()));
            }
        }(*value));
    }
    publishAccount();

    const std::optional<AiAccountEntity> account = co_await quietly(AiRepository::getAiAccountInfo());
    // A missing answer keeps the account state as it was. Treating it as "no account" would ask a
    // user who has one to open another.
    if (!self || _stale(epoch) || !account)
        co_return;
    _isProfitAnalysisEnabled = account->profitAnalysisEnabled.value_or(false);
    if (!account->hasAccount()) {
        _isAiAccountOpened = false;
        publishAccount();
        const std::function<void()> open = [self] {
            // The callback may run after the controller is gone, so it holds a QPointer. The local
            // copy is made before closeDialog, so the lines after it do not depend on the captured
            // pointer should closing release the callback.
            const QPointer<AIAssetController> me = self;
            Router::instance().closeDialog();
            if (me)
                me->runTask(me->openAiAccount());
        };
        co_await vevoz::askToOpenAiAccount(open);
        co_return;
    }
    _isAiAccountOpened = true;
    // Announced before the loads begin, so the page can change to its opened state without waiting
    // for figures.
    publishAccount();
    _startAccountLoads(forceHideLoading, true);
}

void AIAssetController::_startAccountLoads(bool forceHideLoading, bool withEdgePool)
{
    // The loads run side by side and publish their own results, so answers may arrive in a
    // different order. Steps that depend on one another are chained inside a load, as
    // getOrderSummary does with the pledge orders and the new product list.
    runTask(getOrderSummary());
    runTask(getAiAllAssetSummary());
    runTask(getAiOrderPieChart());
    runTask(allFee());
    runTask(getTotalAssetBalance(forceHideLoading));
    runTask(getMyTeamData());
    // Both team lists begin again at their first page. The same search text goes to both, and the
    // loads decide by the current tab which of them applies it.
    runTask(getMemberTeamData(true, _searchText));
    runTask(getMemberOrderData(true, _searchText));
    runTask(getAiProductList());
    runTask(getTeamPerformanceInfo());
    runTask(getIsNewVEVozUser());
    // openAiAccount passes false, so the edge pool's state and amount stay as they are after an
    // account is opened.
    if (withEdgePool) {
        runTask(loadEdgePoolOpenStatus());
        runTask(loadEdgePoolOverview());
    }
}

QCoro::Task<> AIAssetController::openAiAccount()
{
    QPointer<AIAssetController> self(this);
    const quint64 epoch = _userEpoch;
    // A refused opening ends quietly at the check below. An exception is not caught here and
    // leaves through the task, so neither the message nor the loads follow.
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
    // The epoch decides just whether the answer is stored. The two lines at the end also run for a
    // failed or outdated answer, because a pull to refresh is waiting for its end.
    if (loaded && !_stale(epoch)) {
        _balances = loaded;
        // _balances has to be set first, since both recomputations read it.
        _recomputeTotal();
        _recomputeFiat();
        publishData();
    }
    _refreshController.refreshCompleted();
    Q_EMIT balanceLoadEnded();
}

bool AIAssetController::hasUpgradeable(const AIOrderSummary& summary)
{
    // One matching order is enough: a quantity of at least 100, a source other than COUPON, and
    // not product 5 in a group of type 1. A COUPON order of 500 is passed over, and an order of
    // 100 from another source gives true.
    const Decimal hundred(100);
    for (const AIOrderTypeSummary& group : summary.data.value_or(QList<AIOrderTypeSummary>())) {
        const bool fixed = group.productType.value_or(-1) == 1;
        for (const AIOrderSummaryModel& o : group.orderInfoList.value_or(QList<AIOrderSummaryModel>())) {
            if (fixed && o.productId.value_or(0) == 5)
                continue;
            // The double is rounded to 8 decimals before the comparison, so 99.999999999 becomes
            // 100.00000000 and counts. A missing quantity reads as 0 and is skipped.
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
    // Without an answer the earlier summary stays, and the pledge orders and products are still
    // asked for.
    if (summary) {
        _orderSummary = summary;
        _hasUpgradeableOrder = hasUpgradeable(*summary);
        publishData();
        publishAccount();
    }
    // Awaited, so the product list is requested after the pledge orders have been dealt with. The
    // user may change during this wait too, which is why the check is repeated.
    co_await fetchPledgeEligibleOrders();
    if (!self || _stale(epoch))
        co_return;
    runTask(getAiProductListNew());
}

template<class T, class Slot>
QCoro::Task<> AIAssetController::_keepAnswer(QCoro::Task<std::optional<T>> load, Slot& slot, void (AIAssetController::*changed)())
{
    // The shared path for loads that store one answer and publish it. slot refers to a member of
    // the controller, so it must not be touched until self is known to be alive. An empty answer
    // leaves the slot's earlier value in place.
    QPointer<AIAssetController> self(this);
    const quint64 epoch = _userEpoch;
    std::optional<T> answer = co_await std::move(load);
    if (!self || _stale(epoch) || !answer)
        co_return;
    slot = std::move(*answer);
    // changed is a publish function and not a signal. Q_EMIT expands to nothing, so this is a
    // plain call through a member pointer, made after the slot holds the new value.
    Q_EMIT (this->*changed)();
}

QCoro::Task<> AIAssetController::getAiProductListNew()
{
    // This function is no coroutine itself: it hands the task of _keepAnswer straight to the
    // caller, as the similar loads below do.
    return _keepAnswer(AiRepository::getAiProductListItems(true), _aiProducts, &AIAssetController::publishData);
}

QCoro::Task<> AIAssetController::getAiAllAssetSummary()
{
    return _keepAnswer(quietly(AIAssetRepository::getAiAllAssetSummary()), _allAssetSummary, &AIAssetController::publishData);
}

QCoro::Task<> AIAssetController::getAiOrderPieChart()
{
    return _keepAnswer(quietly(AiRepository::orderpiechart()), _orderPieChart, &AIAssetController::publishData);
}

QCoro::Task<> AIAssetController::allFee()
{
    return _keepAnswer(quietly(AiRepository::allFee()), _allFeeData, &AIAssetController::publishData);
}

QCoro::Task<> AIAssetController::getIsNewVEVozUser()
{
    QPointer<AIAssetController> self(this);
    const quint64 epoch = _userEpoch;
    const std::optional<bool> isNew = co_await quietly(AiRepository::getIsNewAiUser());
    if (!self || _stale(epoch))
        co_return;
    // No answer reads as not new, and the banners are then not requested.
    _isNewVeVozUser = isNew.value_or(false);
    publishAccount();
    if (_isNewVeVozUser)
        co_await getVEVozAd();
}

QCoro::Task<> AIAssetController::getVEVozAd()
{
    QPointer<AIAssetController> self(this);
    const quint64 epoch = _userEpoch;
    const std::optional<HomeBannerListModel> list =
        co_await quietly(AssetRepository::instance().getHomeBannerListNew(guideBannerTemplate));
    // A missing list keeps the banners already shown; an empty list that did arrive replaces them.
    if (!self || _stale(epoch) || !list || !list->data)
        co_return;
    _veVozGuideBanners = *list->data;
    publishData();
}

QCoro::Task<> AIAssetController::aiProductAiAssessment()
{
    // No epoch is noted here, because nothing from the answer is stored in the controller.
    QPointer<AIAssetController> self(this);
    const std::optional<IndexrandomuserEntity> r = co_await quietly(AiRepository::indexrandomuser());
    if (!self || !r)
        co_return;
    // Just an explicit false shows the notice. An answer without isOpen goes on to the page.
    if (r->isOpen && !*r->isOpen) {
        AlertOptions o;
        o.title = lt("subscription_coming_soon");
        o.content = lt("ai_text_new_coming_soon");
        co_await showBasicDialog(lt("i_see"), o);
        co_return;
    }
    // The entry source is set for the next route, so this call has to come before the page is
    // opened.
    AnalyticsService::instance().markNextRouteEntrySource(QStringLiteral("ai_asset_signal_entry"), QStringLiteral("vevoz_list_view"));
    Navigation::open(QStringLiteral("/ravu/ai/home"));
}

void AIAssetController::aiWithdrawCheck(const QString& type)
{
    Navigation::open(QStringLiteral("/ravu/ai/aiWithdrawDialog"), QVariantMap{{QStringLiteral("type"), type}});
}

// ---- team ----

void AIAssetController::setSearchText(const QString& text)
{
    updateProperty(this, _searchText, text, &AIAssetController::publishTeam);
}

void AIAssetController::setTeamTab(int index)
{
    // Keeps the tab bar and the state in step. A call with 1 while the controller is at 0 moves
    // the controller, whose signal calls this function again with 1; the indices now agree and the
    // lines below run once.
    if (_tabTeamController && _tabTeamController->index() != index) {
        _tabTeamController->setIndex(index); // comes back here through its change
        return;
    }
    // The text is cleared before the tab flag changes, so a search for a member name is not taken
    // as an order keyword.
    setSearchText(QString());
    const bool orders = index == 1;
    updateProperty(this, _isTeamOrderTab, orders, &AIAssetController::publishTeam);
}

QCoro::Task<> AIAssetController::getTeamAccountInfo()
{
    QPointer<AIAssetController> self(this);
    const quint64 epoch = _userEpoch;
    const auto info = co_await quietly(AiRepository::getTeamUserProfitInfo(QString::number(_userId)));
    if (!self || _stale(epoch) || !info)
        co_return;
    // The level is also kept as separate texts, which publishTeam announces as properties of their
    // own.
    _teamAccountInfo = *info;
    _teamLevelName = info->levelName;
    _teamLevelText = QString::number(info->level);
    publishTeam();
}

QCoro::Task<> AIAssetController::getMyTeamData()
{
    QPointer<AIAssetController> self(this);
    const quint64 epoch = _userEpoch;
    const auto info = co_await quietly(AiRepository::getTeamUserProfitInfo(QString::number(_userId)));
    if (!self || _stale(epoch))
        co_return;
    // Unlike getTeamAccountInfo, which sends the same request, this stores an empty answer too and
    // so clears the old figures. The level request then works from level 0.
    _myTeamProfitInfo = info;
    publishTeam();
    co_await getTeamVipConfig(info ? int(info->level) : 0);
}

QCoro::Task<> AIAssetController::getTeamVipConfig(int level)
{
    return _keepAnswer(AiRepository::getTeamVipConfig(QString::number(nextVipLevel(level))), _nextVipConfig, &AIAssetController::publishTeam);
}

QCoro::Task<> AIAssetController::getTeamPerformanceInfo()
{
    return _keepAnswer(AiRepository::getTeamPerformanceInfo(), _teamPerformanceInfo, &AIAssetController::publishTeam);
}

QCoro::Task<> AIAssetController::loadEdgePoolOverview()
{
    QPointer<AIAssetController> self(this);
    const quint64 epoch = _userEpoch;
    std::optional<QJsonObject> overview;
    try {
        overview = co_await AiRepository::getEdgePoolOverview();
    } catch (...) {
        // An answer that cannot be read leaves the amount as it was.
        co_return;
    }
    if (!self || _stale(epoch))
        co_return;
    const QJsonValue amount = overview ? overview->value(QLatin1String("amount")) : QJsonValue();
    // The amount may come as a text or a number. A number is written with 8 decimals, so 0.00001
    // becomes 0.00001000 and not 1e-05; a missing amount becomes 0.
    const QString text = amount.isString() ? amount.toString() : amount.isDouble() ? QString::number(amount.toDouble(), 'f', 8) : QString();
    _edgePoolAmountText = formatNumberAi(text.isEmpty() ? QStringLiteral("0") : text);
    publishTeam();
}

QCoro::Task<> AIAssetController::loadEdgePoolOpenStatus()
{
    QPointer<AIAssetController> self(this);
    const quint64 epoch = _userEpoch;
    std::optional<bool> open;
    try {
        open = co_await AiRepository::getEdgePoolIsOpen();
    } catch (const std::exception&) {
        // An exception closes the pool, whereas an empty answer leaves its last known state alone.
        open = false;
    }
    if (!self || _stale(epoch) || !open)
        co_return;
    _isEdgePoolOpen = *open;
    publishTeam();
}

QCoro::Task<> AIAssetController::getAiProductList()
{
    QPointer<AIAssetController> self(this);
    const auto list = co_await quietly(AiRepository::getAiProductList(true));
    if (!self || !list)
        co_return;
    // Cleared after the answer is there, so a failed reload keeps the earlier choices.
    _productChoices.clear();
    for (const ProductListItems& p : list->items.value_or(QList<ProductListItems>())) {
        BottomSheetEntity e;
        e.id = int(p.id.text().toLongLong());
        e.name = p.productName;
        _productChoices << e;
    }
    // A loaded list moves the selection to its first product; an empty one leaves the selection as
    // it was.
    if (!_productChoices.isEmpty())
        _selectedProduct = _productChoices.first();
    publishTeam();
}

QCoro::Task<> AIAssetController::getMemberTeamData(bool isRefresh, QString keyword)
{
    // keyword is a copy, so it survives the wait even if the search text changes meanwhile. A
    // refresh is accepted at once, while a further page first needs the guard's consent.
    std::optional<quint64> next;
    if (isRefresh) {
        pageNum = 1;
    } else if (_memberGuard.reloading()) {
        // The first page is still on its way: the next page follows it, never repeats it.
        _memberMoreAfterRefresh = true;
        co_return;
    } else if (!(next = _memberGuard.startNextPage())) {
        co_return; // the next page is on its way already
    }
    // A new search or filter: older answers no longer count.
    const quint64 generation = isRefresh ? _memberGuard.start() : *next;
    // Copied because a refresh may set pageNum back to 1 while this request is waiting.
    const int requested = pageNum;
    const qint64 now = Clock::instance().nowMs();
    // The window covers the last six days, 518,400,000 ms, counted from the moment of the request.
    QVariantMap query{{QStringLiteral("startTime"), QString::number(now - 6LL * 24 * 3600 * 1000)},
                      {QStringLiteral("endTime"), QString::number(now)},
                      {QStringLiteral("pageNum"), QString::number(requested)},
                      {QStringLiteral("pageSize"), QStringLiteral("10")}};
    if (!referralType.isEmpty())
        query.insert(QStringLiteral("referralType"), referralType);
    if (!level.isEmpty())
        query.insert(QStringLiteral("level"), level);
    // The text belongs to the tab in front. While the order tab is shown, members load without it.
    if (!keyword.trimmed().isEmpty() && !_isTeamOrderTab)
        query.insert(QStringLiteral("username"), keyword);
    QPointer<AIAssetController> self(this);
    const quint64 epoch = _userEpoch;
    const auto page = co_await quietly(AiRepository::getTeamMembers(!isRefresh, query));
    // The generation check covers changes by the same user: if a search for "a" is followed by one
    // for "ab", a late answer to "a" must not replace the newer rows.
    if (!self || _stale(epoch) || !_memberGuard.isCurrent(generation))
        co_return;
    _memberGuard.ended(generation);
    // Read before the flag is cleared below, as the decision to fetch the postponed page comes at
    // the very end.
    const bool moreAfter = isRefresh && _memberMoreAfterRefresh;
    if (isRefresh)
        _memberMoreAfterRefresh = false;
    if (!page) {
        // A failed refresh empties the list, since its rows may belong to another search. A failed
        // further page keeps them; in both cases paging stops.
        if (isRefresh) {
            _teamMembers.clear();
            _memberTotal = QStringLiteral("0");
        }
        _hasMoreMembers = false;
        publishTeam();
        co_return;
    }
    if (isRefresh)
        _teamMembers.clear();
    const QList<MyTeamMemberBeanDataContent> records = page->content.value_or(QList<MyTeamMemberBeanDataContent>());
    // Ten rows were asked for, so fewer mean the end. A last page of exactly ten allows one more
    // request, which may bring nothing.
    _hasMoreMembers = records.size() >= 10;
    // The copy has to go before new rows are added, or it would stay in the middle as a duplicate.
    // Ten rows are held as 11 entries; a second page of 4 makes it 10 + 4 + 1 = 15.
    if (!_teamMembers.isEmpty())
        _teamMembers.removeLast(); // the end row's copy
    _teamMembers << records;
    _memberTotal = QString::number(page->totalElements.value_or(0));
    if (!_teamMembers.isEmpty())
        _teamMembers << _teamMembers.constLast();
    // From the page that answered: a doubled first load still leaves page 2 next.
    pageNum = requested + 1;
    publishTeam();
    // Runs the page that was asked for during the refresh. pageNum now points past the page just
    // stored, so no rows are repeated.
    if (moreAfter && _hasMoreMembers)
        runTask(getMemberTeamData(false, _searchText));
}

QCoro::Task<> AIAssetController::getMemberOrderData(bool isRefresh, QString keyword, QString since)
{
    // Orders are paged by cursor, not by number: an empty since means the first page and replaces
    // the list. isRefresh has no part in that choice and just goes, inverted, to the repository.
    QVariantMap query{{QStringLiteral("startTime"), QString::number(orderRangeStart)},
                      {QStringLiteral("endTime"), QString::number(orderRangeEnd)}};
    // The counterpart of the member search: the keyword counts while the order tab is in front.
    if (!keyword.trimmed().isEmpty() && _isTeamOrderTab)
        query.insert(QStringLiteral("keyword"), keyword);
    if (!since.isEmpty())
        query.insert(QStringLiteral("since"), since);
    if (!productId.isEmpty())
        query.insert(QStringLiteral("productId"), productId);
    // A further page continues the list it was asked from: not while a first page is on its way (the
    // cursor is the old list's), and once.
    const std::optional<quint64> next = since.isEmpty() ? std::nullopt : _orderGuard.startNextPage();
    if (!since.isEmpty() && !next)
        co_return;
    const quint64 generation = since.isEmpty() ? _orderGuard.start() : *next;
    QPointer<AIAssetController> self(this);
    const quint64 epoch = _userEpoch;
    const auto page = co_await quietly(AiRepository::getTeamOrders(!isRefresh, query));
    // An answer overtaken by a newer first page is dropped here, before it can add rows that
    // follow the old cursor.
    if (!self || _stale(epoch) || !_orderGuard.isCurrent(generation))
        co_return;
    _orderGuard.ended(generation);
    if (!page && !since.isEmpty()) {
        _hasMoreOrders = false; // a failed further page keeps what is shown
        publishTeam();
        co_return;
    }
    if (since.isEmpty())
        _teamOrders.clear();
    // A failed first page also gets here. It counts as no records, so the list ends up empty with
    // a total of 0 and paging stops.
    const QList<TeamOrderItems> records = page ? page->items.value_or(QList<TeamOrderItems>()) : QList<TeamOrderItems>();
    _hasMoreOrders = records.size() >= 10;
    // Takes off the end copy, as in the member list; it is added again after the new records.
    if (!_teamOrders.isEmpty())
        _teamOrders.removeLast();
    _orderTotal = QString::number(page ? page->totalCount.value_or(0) : 0);
    _teamOrders << records;
    if (!_teamOrders.isEmpty())
        _teamOrders << _teamOrders.constLast();
    publishTeam();
}

void AIAssetController::loadMoreMembers()
{
    if (_hasMoreMembers)
        runTask(getMemberTeamData(false, _searchText));
}

void AIAssetController::loadMoreOrders()
{
    // The cursor is read from the rows shown at this moment. With no rows it is empty, and the
    // first page is requested instead.
    if (_hasMoreOrders)
        runTask(getMemberOrderData(false, _searchText, sinceOf(_teamOrders)));
}

void AIAssetController::publishTexts()
{
    // The announced copy is what the interface last heard. A signal goes out when the getter's
    // value differs from it, so bindings for unchanged texts are left alone; textsChanged follows
    // on each call. The other publish functions work the same way for their groups.
    updateProperty(this, _announcedTexts.totalAssetAmountText, totalAssetAmountText(), &AIAssetController::totalAssetAmountTextChanged);
    updateProperty(this, _announcedTexts.totalAssetFiatAmountText, totalAssetFiatAmountText(), &AIAssetController::totalAssetFiatAmountTextChanged);
    updateProperty(this, _announcedTexts.cryptoName, cryptoName(), &AIAssetController::cryptoNameChanged);
    updateProperty(this, _announcedTexts.fiatLine, fiatLine(), &AIAssetController::fiatLineChanged);
    Q_EMIT textsChanged();
}

void AIAssetController::publishAccount()
{
    updateProperty(this, _announcedAccount.aiAccountOpened, isAiAccountOpened(), &AIAssetController::aiAccountOpenedChanged);
    updateProperty(this, _announcedAccount.isProfitAnalysisEnabled, isProfitAnalysisEnabled(), &AIAssetController::isProfitAnalysisEnabledChanged);
    updateProperty(this, _announcedAccount.showStrategyUpgradeCard, showStrategyUpgradeCard(), &AIAssetController::showStrategyUpgradeCardChanged);
    updateProperty(this, _announcedAccount.hasUpgradeableOrder, hasUpgradeableOrder(), &AIAssetController::hasUpgradeableOrderChanged);
    updateProperty(this, _announcedAccount.isNewVeVozUser, isNewVeVozUser(), &AIAssetController::isNewVeVozUserChanged);
    updateProperty(this, _announcedAccount.teamDailySwitch, teamDailySwitch(), &AIAssetController::teamDailySwitchChanged);
    // signedIn is announced here as well, so a change of user reaches bindings through the
    // publishAccount call in _resetUserState.
    updateProperty(this, _announcedAccount.signedIn, signedIn(), &AIAssetController::signedInChanged);
    Q_EMIT accountChanged();
}

void AIAssetController::publishData()
{
    updateProperty(this, _announcedData.hasBalances, hasBalances(), &AIAssetController::hasBalancesChanged);
    updateProperty(this, _announcedData.hasOrderSummary, hasOrderSummary(), &AIAssetController::hasOrderSummaryChanged);
    updateProperty(this, _announcedData.yesterdayText, yesterdayText(), &AIAssetController::yesterdayTextChanged);
    updateProperty(this, _announcedData.showNodePlan, showNodePlan(), &AIAssetController::showNodePlanChanged);
    updateProperty(this, _announcedData.botSummary, botSummary(), &AIAssetController::botSummaryChanged);
    updateProperty(this, _announcedData.poolSummary, poolSummary(), &AIAssetController::poolSummaryChanged);
    updateProperty(this, _announcedData.botGroups, botGroups(), &AIAssetController::botGroupsChanged);
    updateProperty(this, _announcedData.poolGroups, poolGroups(), &AIAssetController::poolGroupsChanged);
    updateProperty(this, _announcedData.productCards, productCards(), &AIAssetController::productCardsChanged);
    updateProperty(this, _announcedData.assetSections, assetSections(), &AIAssetController::assetSectionsChanged);
    updateProperty(this, _announcedData.veVozGuideBanners, veVozGuideBanners(), &AIAssetController::veVozGuideBannersChanged);
    // The constructor ties this signal to publishTeamView, so the single properties are up to date
    // before the team cards are rebuilt.
    Q_EMIT dataChanged();
}

void AIAssetController::publishPledge()
{
    updateProperty(this, _announcedPledge.isPledgeMode, isPledgeMode(), &AIAssetController::isPledgeModeChanged);
    updateProperty(this, _announcedPledge.selectedPledgeCount, selectedPledgeCount(), &AIAssetController::selectedPledgeCountChanged);
    updateProperty(this, _announcedPledge.totalAvailablePledgeText, totalAvailablePledgeText(), &AIAssetController::totalAvailablePledgeTextChanged);
    updateProperty(this, _announcedPledge.pledgeAmountText, pledgeAmountText(), &AIAssetController::pledgeAmountTextChanged);
    updateProperty(this, _announcedPledge.pledgeEnabled, pledgeEnabled(), &AIAssetController::pledgeEnabledChanged);
    // Comes last, so a listener that reads the whole pledge state finds the single properties
    // already announced.
    Q_EMIT pledgeChanged();
}

void AIAssetController::publishTeam()
{
    updateProperty(this, _announcedTeam.isTeamOrderTab, isTeamOrderTab(), &AIAssetController::isTeamOrderTabChanged);
    updateProperty(this, _announcedTeam.memberTotal, memberTotal(), &AIAssetController::memberTotalChanged);
    updateProperty(this, _announcedTeam.orderTotal, orderTotal(), &AIAssetController::orderTotalChanged);
    updateProperty(this, _announcedTeam.hasMoreMembers, hasMoreMembers(), &AIAssetController::hasMoreMembersChanged);
    updateProperty(this, _announcedTeam.hasMoreOrders, hasMoreOrders(), &AIAssetController::hasMoreOrdersChanged);
    updateProperty(this, _announcedTeam.teamLevelName, teamLevelName(), &AIAssetController::teamLevelNameChanged);
    updateProperty(this, _announcedTeam.teamLevelText, teamLevelText(), &AIAssetController::teamLevelTextChanged);
    updateProperty(this, _announcedTeam.isEdgePoolOpen, isEdgePoolOpen(), &AIAssetController::isEdgePoolOpenChanged);
    updateProperty(this, _announcedTeam.edgePoolAmountText, edgePoolAmountText(), &AIAssetController::edgePoolAmountTextChanged);
    updateProperty(this, _announcedTeam.searchText, searchText(), &AIAssetController::searchTextChanged);
    // Its signal also fires teamPerformanceViewChanged through the constructor's connection, so
    // the second name needs no entry here.
    updateProperty(this, _announcedTeam.teamCardIndex, teamCardIndex(), &AIAssetController::teamCardIndexChanged);
    // Leads on to publishTeamView, which is why loads that change team data call just publishTeam.
    Q_EMIT teamChanged();
}

void AIAssetController::publishTeamView()
{
    // Runs on teamChanged, dataChanged and the mask's signal. It must not emit one of those
    // itself, directly or through publishTeam or publishData, or it would call itself without end.
    updateProperty(this, _announcedTeamView.teamHeader, teamHeader(), &AIAssetController::teamHeaderChanged);
    updateProperty(this, _announcedTeamView.teamPerformanceCard, teamPerformanceCard(), &AIAssetController::teamPerformanceCardChanged);
    updateProperty(this, _announcedTeamView.teamMemberRows, teamMemberRows(), &AIAssetController::teamMemberRowsChanged);
    updateProperty(this, _announcedTeamView.teamOrderRows, teamOrderRows(), &AIAssetController::teamOrderRowsChanged);
    Q_EMIT teamViewChanged();
}

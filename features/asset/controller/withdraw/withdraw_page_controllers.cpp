/*
 * Leads the user from choosing a withdrawal type to the result page. The type chooser checks the
 * security level, then WithdrawProxyPage picks the form's generation and passes token and type as
 * route arguments. Without a token the currency picker comes between; it joins tokens, transition
 * currencies and balances into rows and keeps a search history per user. The network picker and
 * the passkey step work on a form controller they look up and return their outcome through
 * Router::back. Controller tasks that wait hold a copy of the shared _alive flag, because their
 * page can close meanwhile.
 */
#include "features/asset/controller/withdraw/withdraw_page_controllers.h"
#include "common/utils/navigation.h"

#include "common/base/error_zone.h"
#include "common/network/submit_failure.h"
#include "common/constant/h5_path.h"
#include "common/extensions/number_format_extension.h"
#include "common/log/logger.h"
#include "common/utils/date_util.h"
#include "common/utils/json_record.h"
#include "common/service/currency_service.h"
#include "common/service/user_service.h"
#include "common/utils/storage/key_value_storage.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "common/widgets/loading.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/asset/controller/asset_help.h"
#include "common/widgets/tag_debouncer.h"
#include "features/account/controller/security_center_home_controller.h"
#include "features/account/security/user_fa_repository.h"
#include "features/asset/controller/withdraw/withdraw_form_controller.h"
#include "features/asset/models/deposit/token_relation_network_ext.h"
#include "features/asset/repository/asset_repository.h"
#include "features/asset/utils/amount_value.h"
#include "l10n/lt_text.h"
#include "platform/core/injection_points.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QCoro/QCoroSignal>
#include <QPointer>
#include <algorithm>

namespace {

const QUrl kTypeSheet(QStringLiteral("qrc:/App/features/asset/pages/withdraw/SelectWithdrawTypeModalSheet.qml"));

void openHelpCentre(bool withdrawOnly)
{
    // The flag is a parameter and not a capture: the lambda object is gone once this statement
    // ends, while a coroutine keeps its parameters in its own frame until it finishes.
    AppErrorZone::run([](bool w) -> QCoro::Task<> {
        QString url;
        if (w)
            url = co_await H5Path::withdrawHelpUrl();
        else
            url = co_await H5Path::depositWithdrawHelpUrl();
        co_await asset_help::openHelpCentre(url);
    }(withdrawOnly));
}

void openWithdrawRecords()
{
    AppErrorZone::run([]() -> QCoro::Task<> {
        RouteParameters params;
        params.insert(QStringLiteral("tab"), QStringLiteral("withdraw"));
        co_await Navigation::to(QStringLiteral("/asset/fundRecord"), QVariant(), params);
    }());
}

} // namespace

// ---- generation router -------------------------------------------------------------------------

QString WithdrawProxyPage::route()
{
    // The choice is made at each navigation, so a changed passkey setting counts from the next
    // one. Without a user service the first generation opens.
    UserService* user = Get::tryFind<UserService>();
    if (!user) {
        logger.d(QStringLiteral("提现灰度跳转失败，回退到老版本: no user service"));
        return QStringLiteral("/withdraw_v1");
    }
    return user->isPasskeyEnable() ? QStringLiteral("/withdraw_v2") : QStringLiteral("/withdraw_v1");
}

// The token travels as a map, the form in which SelectWithdrawTypeController's constructor also
// reads a token from a route.
QVariantMap WithdrawProxyPage::arguments(const TokenModel& token, WithdrawType type)
{
    return {{"token", token.toJson().toVariantMap()}, {"type", withdraw_type::key(type)}};
}

// Opens the form on top of the present page. Unlike the two replacing variants below, it lets a
// navigation failure pass to the caller.
QCoro::Task<> WithdrawProxyPage::toWithdrawPage(QVariantMap arguments)
{
    co_await Navigation::to(route(), arguments);
}

QCoro::Task<> WithdrawProxyPage::offNamedWithdrawPage(QVariantMap arguments)
{
    // A failed replacement is logged and ends here, so the caller's task finishes normally.
    try {
        co_await Router::instance().offNamed(route(), arguments);
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("withdraw: form not opened: ") + QString::fromUtf8(e.what()));
    }
}

// Like offNamedWithdrawPage, but the predicate tells the router at which earlier route to stop.
QCoro::Task<> WithdrawProxyPage::offNamedUntilWithdrawPage(std::function<bool(const RouteInfo&)> predicate, QVariantMap arguments)
{
    try {
        co_await Router::instance().offNamedUntil(route(), predicate, arguments);
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("withdraw: form not opened: ") + QString::fromUtf8(e.what()));
    }
}

// ---- type choice -------------------------------------------------------------------------------

SelectWithdrawTypeController::SelectWithdrawTypeController(bool sheet, QVariant token, bool replaceUntil, QObject* parent)
    : BaseController(parent), _sheet(sheet), _replaceUntil(replaceUntil)
{
    // A route argument that is not a map is ignored, and the choice begins without a currency.
    if (token.typeId() == QMetaType::QVariantMap) {
        try {
            _token = TokenModel::fromJson(QJsonObject::fromVariantMap(token.toMap()));
        } catch (const std::exception& e) {
            // The sheet opens with no currency chosen.
            logger.w(QStringLiteral("withdraw type: the route's currency does not read: ") + QString::fromUtf8(e.what()));
        }
    }
    // A token without an id stands for no currency chosen yet.
    if (_token && !_token->id)
        _token.reset();
}

// Tasks still waiting hold their own copy of the flag; on resuming they read false and leave
// without touching the deleted controller.
SelectWithdrawTypeController::~SelectWithdrawTypeController()
{
    *_alive = false;
}

// A missing level counts as 0 and fails; 1 is the first that passes.
bool SelectWithdrawTypeController::levelPasses(const std::optional<qint64>& level) const
{
    // Below 1 never passes, on the page as in the sheet: a negative level is no better than none.
    return level.value_or(0) >= 1;
}

void SelectWithdrawTypeController::choose(int index)
{
    // Taps during the level request are ignored; otherwise two quick ones could open two dialogs
    // or two pages.
    if (_busy)
        return;
    AppErrorZone::run(chooseTask(index));
}

// Asks for the security level and opens nothing until it is known to pass. What follows depends on
// whether this is the sheet, which replaces itself, or the page, which stays beneath the next one.
QCoro::Task<> SelectWithdrawTypeController::chooseTask(int index)
{
    std::shared_ptr<bool> alive = _alive;
    _busy = true;
    Q_EMIT changed();
    const auto answer = co_await UserFaRepository::shared().getSecurityLevel(true);
    if (!*alive)
        co_return;
    // Released before the dialog and the navigation, so the buttons work again when the user comes
    // back here.
    _busy = false;
    Q_EMIT changed();
    // Without an answer the level is unknown, and neither dialog nor form opens.
    if (!answer)
        co_return;
    const QJsonValue level = answer->value(QLatin1String("level"));
    const std::optional<qint64> l = json_record::integerValue(level);
    if (!levelPasses(l)) {
        OkDialogOptions o;
        o.hasTipImg = true;
        o.title = lt("security_risk_alert");
        o.content = lt("withdraw_security_risk_alert_tip");
        o.contentTextAlign = Qt::AlignHCenter;
        o.okText = lt("bind_now");
        // Copied so that the callback needs no access to this controller when the button is
        // tapped.
        const bool sheet = _sheet;
        o.onTapOk = [sheet]() {
            if (sheet) {
                // The sheet stays beneath the security centre: back returns to it.
                Get::remove<SecurityCenterHomeController>();
                // The old controller is removed first, so the security centre starts from a new
                // one and not from state left by an earlier visit.
                Get::put(new SecurityCenterHomeController());
                AppErrorZone::run([]() -> QCoro::Task<> { co_await Navigation::to(QStringLiteral("/security/centerHome")); }());
            } else {
                AppErrorZone::run([]() -> QCoro::Task<> {
                    RouteParameters params;
                    params.insert(QStringLiteral("TabIndex"), QStringLiteral("1"));
                    co_await Navigation::to(QStringLiteral("/user/editProfile"), QVariant(), params);
                }());
            }
        };
        co_await showOkDialog(this, std::move(o));
        co_return;
    }
    // Index 1 is the internal transfer; other indexes mean a chain withdrawal.
    const WithdrawType type = index == 1 ? WithdrawType::internal : WithdrawType::chain;
    if (!_sheet) {
        // The picker receives the tapped index as its argument, and its constructor reads that
        // number as a type code.
        if (!_token)
            co_await Navigation::to(QStringLiteral("/withdraw/selectCurrency"), index);
        else
            co_await WithdrawProxyPage::toWithdrawPage(WithdrawProxyPage::arguments(*_token, type));
        co_return;
    }
    if (!_token || !_token->id) {
        try {
            // serverKey gives an optional; it is asked here for chain or internal, never for all.
            co_await Router::instance().offNamed(QStringLiteral("/withdraw/selectCurrency"), *withdraw_type::serverKey(type));
        } catch (const std::exception& e) {
            logger.e(QString::fromUtf8(e.what()));
        }
    } else if (_replaceUntil) {
        // Accepts plain pages other than the currency picker, so neither an open sheet nor the
        // picker counts as the place to stop.
        const std::function<bool(const RouteInfo&)> until = [](const RouteInfo& r) {
            return r.kind == RouteKind::Page && r.name != QLatin1String("/withdraw/selectCurrency");
        };
        const QVariantMap args = WithdrawProxyPage::arguments(*_token, type);
        co_await WithdrawProxyPage::offNamedUntilWithdrawPage(until, args);
    } else {
        co_await WithdrawProxyPage::offNamedWithdrawPage(WithdrawProxyPage::arguments(*_token, type));
    }
}

void SelectWithdrawTypeController::openHelp()
{
    openHelpCentre(_sheet);
}

void SelectWithdrawTypeController::openRecords()
{
    openWithdrawRecords();
}

QCoro::Task<> showSelectWithdrawTypeBottomSheet(bool replaceUntil, std::optional<TokenModel> token)
{
    // No token is sent as an empty map. The controller's constructor ends up with no token for it,
    // because a map without an id is treated as no choice.
    RoutePage page{kTypeSheet,
                   {{"token", token ? token->toJson().toVariantMap() : QVariantMap()}, {"replaceUntil", replaceUntil}}};
    BottomDialogOptions o;
    o.isScrollControlled = true;
    co_await showBottomDialog(page, QString(), o);
}

// ---- currency picker ---------------------------------------------------------------------------

SelectWithdrawCurrencyController::SelectWithdrawCurrencyController(QVariant type, QVariantMap parameters, QObject* parent)
    : BaseController(parent)
{
    // An argument that does not convert to a number, a missing one included, gives the type all.
    bool ok = false;
    const int code = type.toInt(&ok);
    _type = ok ? withdraw_type::fromCode(code) : WithdrawType::all;
    // Route parameters are texts, hence the comparison with "true". The flag makes choose() hand
    // the token back to the waiting form and not open another.
    _fromWithdrawPage = parameters.value(QStringLiteral("fromWithdrawPage")).toString() == QLatin1String("true");
}

SelectWithdrawCurrencyController::~SelectWithdrawCurrencyController()
{
    *_alive = false;
    // A search still waiting for its delay is withdrawn together with the page.
    TagDebouncer::instance().cancel(QStringLiteral("withdraw_currency_search"));
}

void SelectWithdrawCurrencyController::onInit()
{
    // The three loads run independently, so a slow or failed one does not hold back the others.
    BaseController::onInit();
    AppErrorZone::run(loadHistory());
    AppErrorZone::run(loadList());
    AppErrorZone::run(loadTip());
}

// The user id leads the key, so accounts on one device keep separate histories: id 42 gives
// "42local.withdraw_search_history". Without a user service the id is 0.
QString SelectWithdrawCurrencyController::historyKey() const
{
    UserService* user = Get::tryFind<UserService>();
    return QString::number(user ? user->getUserId() : 0) + QStringLiteral("local.withdraw_search_history");
}

QCoro::Task<> SelectWithdrawCurrencyController::loadHistory()
{
    std::shared_ptr<bool> alive = _alive;
    const QStringList stored = KeyValueStorage::instance().getStringList(historyKey());
    // setHistory looks the codes up in the token list, so that list has to be there first.
    co_await waitForTokenList();
    if (!*alive)
        co_return;
    // Until this is set setHistory writes nothing, which keeps early changes from replacing the
    // stored codes.
    _historyReady = true;
    setHistory(stored);
}

void SelectWithdrawCurrencyController::setHistory(const QStringList& history)
{
    // Compared before _history is assigned; afterwards the two would be equal and nothing would be
    // stored.
    const bool store = _historyReady && history != _history;
    _history = history;
    // A code without a matching token stays in _history but gets no entry here, so positions in
    // the two lists may differ. The first token with the code is taken.
    _historyTokens.clear();
    if (CurrencyService* currency = Get::tryFind<CurrencyService>()) {
        for (const QString& code : _history)
            for (const TokenModel& t : currency->tokenList())
                if (t.currency == code) {
                    _historyTokens.append(t);
                    break;
                }
    }
    if (store)
        KeyValueStorage::instance().putStringList(historyKey(), _history);
    Q_EMIT changed();
}

// Moves the code to the front and keeps five. From A, B, C, D, E, adding C gives C, A, B, D, E;
// adding F gives F, A, B, C, D, and E drops out.
void SelectWithdrawCurrencyController::addHistory(const QString& code)
{
    QStringList next = _history;
    next.removeAll(code);
    next.prepend(code);
    setHistory(next.mid(0, 5));
}

void SelectWithdrawCurrencyController::clearHistory()
{
    setHistory({});
}

// Overlays the transition currencies on the normal tokens. A token with id 7 and a transition
// entry for 7 become one token; an entry that matches no token is appended as a new one. The order
// of the tokens is kept, with the additions behind them.
QList<TokenModel> SelectWithdrawCurrencyController::mergeTransition(const QList<TokenModel>& tokens,
                                                                   const QList<TransitionCurrencyModel>& transition)
{
    if (transition.isEmpty())
        return tokens;
    QHash<qint64, TransitionCurrencyModel> byId;
    QHash<QString, TransitionCurrencyModel> byCode;
    for (const TransitionCurrencyModel& t : transition) {
        // The currency id is the key where there is one, else the entry's own id. When two entries
        // share a key, the later one replaces the earlier.
        if (const auto id = t.currencyId ? t.currencyId : t.id)
            byId.insert(*id, t);
        if (t.currency)
            byCode.insert(t.currency->toUpper(), t);
    }
    // A field the transition entry leaves empty keeps the token's value, so a partial entry
    // changes only what it states. The mark isTransition is what rows() later uses for the tags.
    const auto merged = [](const TokenModel& base, const TransitionCurrencyModel& t) {
        TokenModel m = base;
        m.id = t.currencyId ? t.currencyId : t.id ? t.id : base.id;
        if (t.currency) m.currency = t.currency;
        if (t.displayName) m.displayName = t.displayName;
        if (t.fullName) m.fullName = t.fullName;
        if (t.logo) m.logo = t.logo;
        if (t.cmcLink) m.cmcLink = t.cmcLink;
        if (t.weight) m.weight = t.weight;
        if (t.maxPrecision) m.maxPrecision = t.maxPrecision;
        if (t.depositStatus) m.depositStatus = t.depositStatus;
        if (t.withdrawStatus) m.withdrawStatus = t.withdrawStatus;
        if (t.convertEnabled) m.convertEnabled = t.convertEnabled;
        if (t.transferEnabled) m.transferEnabled = t.transferEnabled;
        if (t.isChainExist) m.isChainExist = t.isChainExist;
        if (t.qvcardEnabled) m.qvcardEnabled = t.qvcardEnabled;
        if (t.plates) m.plates = t.plates;
        m.isTransition = true;
        return m;
    };
    QList<TokenModel> out;
    for (const TokenModel& token : tokens) {
        std::optional<TransitionCurrencyModel> found;
        // An id match wins; the code, compared without regard to case, is tried when the id finds
        // nothing.
        if (token.id && byId.contains(*token.id))
            found = byId.value(*token.id);
        else if (token.currency && byCode.contains(token.currency->toUpper()))
            found = byCode.value(token.currency->toUpper());
        out.append(found ? merged(token, *found) : token);
    }
    for (const TransitionCurrencyModel& t : transition) {
        // Tests both ids and the code, more widely than the lookup above, so that an entry already
        // represented by a token does not appear a second time.
        const bool matched = std::any_of(tokens.begin(), tokens.end(), [&](const TokenModel& token) {
            return (t.currencyId && token.id == t.currencyId) || (t.id && token.id == t.id)
                   || (t.currency && token.currency && token.currency->compare(*t.currency, Qt::CaseInsensitive) == 0);
        });
        // Built on an empty token, so fields the entry lacks stay empty.
        if (!matched)
            out.append(merged(TokenModel{}, t));
    }
    return out;
}

// Pairs each balance with its token, in the order of the balances. A balance without a token is
// left out, as is a token without a balance.
QList<SpotAssetModel> SelectWithdrawCurrencyController::intersect(const QList<TokenModel>& merged, const QList<SpotAsset>& balances)
{
    QList<SpotAssetModel> out;
    QSet<QString> seen;
    for (const SpotAsset& b : balances) {
        // The key joins id and code, such as "7|ABC", or "|ABC" without an id. The first balance
        // with a given key counts, and repeats are skipped.
        const QString key = (b.currencyId ? QString::number(*b.currencyId) : QString()) + QLatin1Char('|')
                            + b.currency.value_or(QString()).toUpper();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        for (const TokenModel& t : merged) {
            // A balance with an id is matched by id alone; the code serves balances without one.
            // Testing b.currencyId first keeps two missing ids from counting as equal.
            const bool byId = b.currencyId && t.id == b.currencyId;
            const bool byCode = !b.currencyId && b.currency && t.currency
                                && t.currency->compare(*b.currency, Qt::CaseInsensitive) == 0;
            if (byId || byCode) {
                out.append(SpotAssetModel{t, b});
                break;
            }
        }
    }
    return out;
}

// Selects and orders the rows for a search text. It works on its arguments alone, so the full list
// stays intact and the next search starts from it again.
QList<SpotAssetModel> SelectWithdrawCurrencyController::shown(const QList<SpotAssetModel>& assets, const QString& search)
{
    QList<SpotAssetModel> out;
    // Blanks at the ends and letter case do not matter: " bt " becomes "BT" and finds the code
    // "BTC".
    const QString key = search.trimmed().toUpper();
    for (const SpotAssetModel& a : assets) {
        // Currencies with nothing to withdraw are hidden; a missing balance reads as 0.
        if (!amountOrZero(a.asset ? a.asset->availableAmount : std::nullopt).isPositive())
            continue;
        if (!key.isEmpty() && !(a.token.currency && a.token.currency->toUpper().contains(key)))
            continue;
        out.append(a);
    }
    const auto usdt = [](const SpotAssetModel& a) { return amountOrZero(a.asset ? a.asset->convertUsdtAmount : std::nullopt); };
    // The largest USDT value comes first. Equal values are ordered by display name during a
    // search; otherwise the stable sort keeps the order they came in.
    std::stable_sort(out.begin(), out.end(), [&](const SpotAssetModel& l, const SpotAssetModel& r) {
        const Decimal a = usdt(l), b = usdt(r);
        if (a != b)
            return a > b;
        return !key.isEmpty() && l.token.displayName.value_or(QString()) < r.token.displayName.value_or(QString());
    });
    return out;
}

QCoro::Task<> SelectWithdrawCurrencyController::loadList()
{
    std::shared_ptr<bool> alive = _alive;
    // The overlay does not belong to this controller, so each way out has to dismiss it, including
    // the one where the page has closed.
    Loading::show();
    try {
        const QList<TokenModel> tokens = co_await waitForTokenList();
        if (!*alive) {
            Loading::dismiss();
            co_return;
        }
        const auto transition = co_await AssetRepository::instance().getTransitionCurrencies();
        const auto balances = co_await AssetRepository::instance().getSpotAssets();
        if (*alive) {
            // Without transition data the tokens are used as they are, and without balances the
            // list is empty. Either way _assets is now set, which tells setSearchText that there
            // is something to filter.
            _assets = intersect(mergeTransition(tokens, transition.value_or(QList<TransitionCurrencyModel>())),
                                balances && balances->assets ? *balances->assets : QList<SpotAsset>());
            // Uses the present search text, since the user may have typed while the list was
            // loading.
            _rows = shown(*_assets, _searchText);
            Q_EMIT changed();
        }
    } catch (...) {
        // The overlay goes; the failure is the app's error handler's to report.
        Loading::dismiss();
        throw;
    }
    Loading::dismiss();
}

QCoro::Task<> SelectWithdrawCurrencyController::loadTip()
{
    std::shared_ptr<bool> alive = _alive;
    const auto answer = co_await RiskRepository::getWithdrawRiskReason();
    if (!*alive || !answer || !answer->banned)
        co_return;
    // A lock whose leading code is GA raises no banner here, whichever generation of the form
    // opens next.
    if (withdraw_form::leadingRiskCode(answer->riskRule) == QLatin1String("GA"))
        co_return;
    _showSecurityTip = true;
    _riskRule = answer->riskRule;
    _bannedHours = answer->bannedHours;
    Q_EMIT changed();
}

QString SelectWithdrawCurrencyController::securityBanner() const
{
    if (!_showSecurityTip)
        return {};
    return withdraw_form::securityLockText(withdraw_form::leadingRiskCode(_riskRule), _bannedHours);
}

void SelectWithdrawCurrencyController::editSearch(const QString& text)
{
    std::shared_ptr<bool> alive = _alive;
    // The tag is shared by the edits, so typing delays the filter and it does not run for each
    // letter. The destructor cancels the same tag.
    TagDebouncer::instance().debounce(QStringLiteral("withdraw_currency_search"), 500, [this, alive, text]() {
        if (*alive)
            setSearchText(text);
    });
}

void SelectWithdrawCurrencyController::setSearchText(const QString& text)
{
    if (text == _searchText)
        return;
    _searchText = text;
    // Before the list has loaded only the text is kept; loadList applies it when the balances
    // arrive.
    if (_assets)
        _rows = shown(*_assets, _searchText);
    Q_EMIT changed();
}

// Turns the filtered assets into maps for the view. The order equals that of _rows, which lets
// chooseRow use the view's position directly.
QVariantList SelectWithdrawCurrencyController::rows() const
{
    QVariantList out;
    CurrencyService* currency = Get::tryFind<CurrencyService>();
    for (const SpotAssetModel& a : _rows) {
        const int places = a.token.maxPrecision ? int(*a.token.maxPrecision) : 8;
        const QString available = a.asset ? a.asset->availableAmount.value_or(QString()) : QString();
        // A missing status becomes -1, which is neither 0 nor 1, so the row is marked as
        // suspended.
        const qint64 status = a.token.withdrawStatus.value_or(-1);
        QString tag, tagKind;
        // Tags are for transition currencies: grey while withdrawal is still open, red once it is
        // closed.
        if (a.token.isTransition && status == 1) {
            tag = lt("spot_asset_delisted_withdraw_only");
            tagKind = QStringLiteral("grey");
        } else if (a.token.isTransition && status == 0) {
            tag = lt("withdraw_currency_closed_tag");
            tagKind = QStringLiteral("red");
        }
        out.append(QVariantMap{
            {"displayName", a.token.displayName.value_or(QString())},
            {"fullName", a.token.fullName.value_or(QString())},
            {"logo", a.token.logo.value_or(QString())},
            {"suspended", status != 0 && status != 1},
            {"tag", tag},
            {"tagKind", tagKind},
            {"available", StringDecimalExtension::formatDownOrZeroStr(available, places)},
            {"fiat", currency ? QStringLiteral("≈") + CurrencyService::getFiatAmount(available, a.token.currency.value_or(QString()),
                                                                                  currency->currentFiatCurrency(),
                                                                                  currency->convertMap())
                              : QString()}});
    }
    return out;
}

QVariantList SelectWithdrawCurrencyController::historyTokensVariant() const
{
    QVariantList out;
    // The history is hidden while a search is active; a text of blanks does not count as one.
    if (!_searchText.trimmed().isEmpty())
        return out;
    for (const TokenModel& t : _historyTokens)
        out.append(QVariantMap{{"displayName", t.displayName.value_or(QString()).toUpper()}, {"logo", t.logo.value_or(QString())}});
    return out;
}

void SelectWithdrawCurrencyController::chooseRow(int index)
{
    // A position outside the rows is ignored, as can come from a view drawn before the list became
    // shorter.
    if (index >= 0 && index < _rows.size())
        choose(_rows.at(index).token, false);
}

void SelectWithdrawCurrencyController::chooseHistory(int index)
{
    // The position refers to the tokens found for the history and not to the stored codes, some of
    // which may have no token.
    if (index >= 0 && index < _historyTokens.size())
        choose(_historyTokens.at(index), true);
}

void SelectWithdrawCurrencyController::choose(const TokenModel& token, bool fromHistory)
{
    // The status must be exactly 1; a missing one is refused with the same warning.
    if (token.withdrawStatus != 1) {
        CommonSnackBar::showWarn(lt("withdraw_currency_disabled_tip"));
        return;
    }
    // The form that opened the picker is still waiting beneath it. It gets the token as the
    // result, and the history is left untouched.
    if (_fromWithdrawPage) {
        Router::instance().back(token.toJson().toVariantMap());
        return;
    }
    // A currency is remembered when it was found by search or picked from the history; a choice
    // from the unfiltered list is not.
    if (token.currency && (fromHistory || !_searchText.isEmpty()))
        addHistory(*token.currency);
    AppErrorZone::run(WithdrawProxyPage::toWithdrawPage(WithdrawProxyPage::arguments(token, _type)));
}

void SelectWithdrawCurrencyController::openHelp()
{
    openHelpCentre(false);
}

void SelectWithdrawCurrencyController::openRecords()
{
    openWithdrawRecords();
}

// ---- network picker ----------------------------------------------------------------------------

WithdrawNetworkPickerController::WithdrawNetworkPickerController(QString controllerType, bool allowUnavailable, QObject* parent)
    : QObject(parent), _type(std::move(controllerType)), _allowUnavailable(allowUnavailable)
{
    // The mixin type is not a QObject, so the cast goes through the real object, and the text form
    // of connect finds changed() at run time. The this-> is needed because the new variable hides
    // the method's name.
    if (auto* owner = dynamic_cast<QObject*>(this->owner()))
        connect(owner, SIGNAL(changed()), this, SIGNAL(changed()));
}

// Looked up on each use and not stored, so a form that closes while the picker is open leaves no
// stale pointer. Callers have to handle null.
ChainWithdrawNetworkMixin* WithdrawNetworkPickerController::owner() const
{
    if (_type == QLatin1String("WithdrawControllerV2"))
        return Get::tryFind<WithdrawControllerV2>();
    if (_type == QLatin1String("WithdrawController"))
        return Get::tryFind<WithdrawController>();
    return withdraw_network_owners::find(_type);
}

// Sorts the networks into three groups: usable, not matching the address, and closed. If the
// networks are closed, usable and mismatched in that order, the rows carry the indexes 1, 2, 0.
QVariantList WithdrawNetworkPickerController::rows() const
{
    ChainWithdrawNetworkMixin* o = owner();
    if (!o)
        return {};
    const QList<WithdrawNetwork> networks = o->relationNetworkList().value_or(QList<WithdrawNetwork>());
    const QList<WithdrawAddressMatch> matches = o->addressMatchNetworkList().value_or(QList<WithdrawAddressMatch>());
    // A network counts as mismatched when the answer lists its chain without a clear yes. One that
    // the answer does not mention passes, so with no answer none is held back.
    const auto mismatches = [&](const WithdrawNetwork& n) {
        for (const WithdrawAddressMatch& m : matches)
            if (m.chainId == n.network.chainId && m.isMatch != true)
                return true;
        return false;
    };
    CurrencyService* currency = Get::tryFind<CurrencyService>();
    const QString code = o->networkCurrencyCode();
    QVariantList groups[3];
    for (int i = 0; i < networks.size(); ++i) {
        const WithdrawNetwork& n = networks.at(i);
        // Closed is tested first: a closed network that does not match the address either is shown
        // as unavailable.
        const int group = !n.isOpen() ? 2 : mismatches(n) ? 1 : 0;
        QVariantMap row = n.toVariant();
        const QString fee = row.value("fee").toString();
        // The position in the owner's list, kept because the grouping changes the order of the
        // rows.
        row.insert("index", i);
        row.insert("available", group == 0);
        row.insert("tag", group == 1 ? lt("withdraw_address_not_match") : group == 2 ? lt("feature_unavailable") : QString());
        row.insert("selected", o->chainNetwork() && o->chainNetwork()->network == n.network);
        row.insert("feeText", fee + QLatin1Char(' ') + code.toUpper());
        row.insert("feeFiat", currency ? QStringLiteral("(≈") + CurrencyService::getFiatAmount(fee, code, currency->currentFiatCurrency(),
                                                                                            currency->convertMap())
                                             + QLatin1Char(')')
                                       : QString());
        groups[group].append(row);
    }
    return groups[0] + groups[1] + groups[2];
}

void WithdrawNetworkPickerController::choose(int index)
{
    ChainWithdrawNetworkMixin* o = owner();
    if (!o)
        return;
    // The index is the one stored in the row, not the row's place on screen, so the matching row
    // has to be searched for.
    for (const QVariant& v : rows()) {
        const QVariantMap row = v.toMap();
        if (row.value("index").toInt() != index)
            continue;
        // A closed or mismatched network is returned only if the caller allowed that; otherwise
        // the picker stays open.
        if (!row.value("available").toBool() && !_allowUnavailable)
            return;
        Router::instance().back(row);
        return;
    }
}

void WithdrawNetworkPickerController::openHelp()
{
    openHelpCentre(false);
}

void WithdrawNetworkPickerController::openRecords()
{
    openWithdrawRecords();
}

// ---- passkey step ------------------------------------------------------------------------------

WithdrawPasskeyController::WithdrawPasskeyController(QObject* parent) : QObject(parent) {}

WithdrawPasskeyController::~WithdrawPasskeyController()
{
    *_alive = false;
}

void WithdrawPasskeyController::start()
{
    AppErrorZone::run(run());
}

// Asks the second-generation form for the passkey proof and closes the page with it. Without a
// form there is no proof, and the result is the switch to the regular method.
QCoro::Task<> WithdrawPasskeyController::run()
{
    std::shared_ptr<bool> alive = _alive;
    WithdrawFormController* form = Get::tryFind<WithdrawControllerV2>();
    std::optional<QString> proof;
    if (form)
        proof = co_await form->ensureWithdrawPasskeyGate();
    // The first outcome closes the page; one that arrives after it has gone is dropped.
    if (!*alive || _closed)
        co_return;
    // Set before going back, so that a tap on the regular method cannot close a second page.
    _closed = true;
    // An empty proof is treated like a missing one.
    Router::instance().back(proof && !proof->isEmpty() ? *proof : QStringLiteral("switch_to_regular"));
}

// Lets the user leave while the passkey request is still running. run() then finds _closed set and
// drops its outcome.
void WithdrawPasskeyController::useRegular()
{
    if (_closed)
        return;
    _closed = true;
    Router::instance().back(QStringLiteral("switch_to_regular"));
}

// ---- result page -------------------------------------------------------------------------------

WithdrawResultController::WithdrawResultController(const QVariant& arguments, QObject* parent)
    : QObject(parent), _result(WithdrawResult::fromVariant(arguments))
{
}

QString WithdrawResultController::message() const
{
    // A failure that brought no message shows an empty text.
    return _result.isSuccess ? lt("withdraw_processed_tip") : _result.errorMessage.value_or(QString());
}

void WithdrawResultController::primary()
{
    // After a failure the button leads back to the previous page; after a success it opens the
    // withdrawal records in place of this one.
    if (!_result.isSuccess) {
        Router::instance().back();
        return;
    }
    // A second tap must not replace the page again while the first is taking effect.
    if (_opening)
        return;
    _opening = true;
    const std::optional<RouteInfo> before = Router::instance().top();
    RouteParameters params;
    params.insert(QStringLiteral("tab"), QStringLiteral("withdraw"));
    Navigation::replace(QStringLiteral("/asset/fundRecord"), QVariant(), params);
    // The replacement happens at once; a route that did not open leaves this page on top, and the
    // button has to stay usable for another try.
    const std::optional<RouteInfo> after = Router::instance().top();
    // The same key on top means nothing was replaced. If the top route was unknown before or
    // after, the button stays locked.
    if (before && after && before->key == after->key)
        _opening = false;
}

void WithdrawResultController::close()
{
    Router::instance().back();
}

namespace {
std::function<QCoro::Task<>(QPointer<QObject>)>& promotionPresenter()
{
    // Created on first use, so a presenter can be registered during start-up without depending on
    // the order in which static objects are built.
    static std::function<QCoro::Task<>(QPointer<QObject>)> presenter;
    return presenter;
}
} // namespace

// The promotion follows successful chain withdrawals; internal transfers and failures get none.
bool WithdrawResultController::wantsPromotion() const
{
    return _result.isSuccess && _result.withdrawType == WithdrawType::chain;
}

void WithdrawResultController::offerPromotion(QObject* page)
{
    // Offered at most once per controller. A call without a page returns before the mark is set,
    // so it does not use up the offer.
    if (_promotionOffered || !wantsPromotion() || !page)
        return;
    _promotionOffered = true;
    // Without a presenter the offer still counts as made. The page goes in as a QPointer, which
    // turns null if the page is deleted while the task runs.
    if (promotionPresenter())
        AppErrorZone::run(promotionPresenter()(QPointer<QObject>(page)));
}

void WithdrawResultController::setPromotionPresenter(std::function<QCoro::Task<>(QPointer<QObject> page)> presenter)
{
    // The report reads the presenter before the move below, since a function that has been moved
    // from no longer tells whether one was given. An empty function removes the present one.
    InjectionPoints::report(QStringLiteral("WithdrawResultController::setPromotionPresenter"), bool(presenter));
    promotionPresenter() = std::move(presenter);
}

/*
 * Drives the purchase page, the list of purchase orders and the payment result. The purchase page
 * loads coins and statuses, lets two pickers replace the choices, and on a tap checks availability
 * and identity before it opens the provider's address. The order list keeps its filters and loaded
 * rows, and each filter change reloads from page one. Work that touches a controller after an
 * await first checks a shared alive flag, which the destructor clears.
 */
#include "features/otc/controller/otc_controllers.h"

#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "common/service/analytics_service.h"
#include "common/theme/screen_util.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "common/widgets/pulltorefresh/next_page.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/kyc/apis/kyc_repository.h"
#include "features/asset/controller/fund_record_currency_sheet.h"
#include "features/common/pages/select_date_sheets.h"
#include "features/kyc/kyc_status_service.h"
#include "features/otc/api/otc_repository.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"
#include "platform/core/build_settings.h"
#include "platform/core/clock.h"
#include "platform/router/router.h"
#include "platform/vendors/url_launcher/url_launcher.h"

#include <QUrl>
#include <algorithm>

namespace {
const QUrl kCryptoPickerUrl(QString::fromUtf8("qrc:/App/features/otc/pages/OtcSimpleSelectCoinDialog.qml"));
const QUrl kFiatPickerUrl(QString::fromUtf8("qrc:/App/features/otc/pages/OtcSelectCoinDialog.qml"));
const QUrl kStatusSheetUrl(QString::fromUtf8("qrc:/App/features/otc/pages/OtcStatusSheet.qml"));

// A missing and an empty value look the same on screen.
QString orDash(const std::optional<QString>& s)
{
    return s && !s->isEmpty() ? *s : QString::fromUtf8("--");
}
} // namespace

// ---- purchase page -------------------------------------------------------------------------

OtcSelectCryptoController::OtcSelectCryptoController(QObject* parent) : QObject(parent)
{
    // The address goes in as a parameter, not a capture: the closure is a temporary, while
    // parameters are kept in the coroutine's frame until the launch has finished. Nothing of the
    // controller is used, so it may go in the meantime.
    openExternal = [](const QUrl& url) {
        AppErrorZone::run([](QUrl u) -> QCoro::Task<> {
            // Without a browser to take the address the tap would otherwise do nothing at all.
            if (!co_await UrlLauncher::instance().launch(u, LaunchMode::externalApplication))
                CommonSnackBar::showWarn(lt("no_browser_available"));
        }(url));
    };
}

// Coroutines and frame callbacks hold copies of this flag and stop when they find it false.
OtcSelectCryptoController::~OtcSelectCryptoController()
{
    *_alive = false;
}

// Arguments other than a map are ignored; the wanted name then stays as it was, and without one
// the first coin is preselected.
void OtcSelectCryptoController::onInit(const QVariant& arguments)
{
    if (arguments.typeId() == QMetaType::QVariantMap)
        _displayName = arguments.toMap().value(QString::fromUtf8("displayName")).toString();
    AppErrorZone::run(getSupportCoin());
}

QCoro::Task<> OtcSelectCryptoController::getSupportCoin()
{
    const std::shared_ptr<bool> alive = _alive;
    const std::optional<OtcSupportCoinData> data = co_await OtcRepository::getSupportCoin();
    if (*alive && data)
        applySupportCoin(*data);
}

void OtcSelectCryptoController::applySupportCoin(const OtcSupportCoinData& data)
{
    // A missing status reads as 0. For buyStatus that means otcTrade shows the unavailable notice.
    _kycStatus = int(data.kycStatus.value_or(0));
    _buyStatus = int(data.buyStatus.value_or(0));
    if (data.cryptoCurrencies && !data.cryptoCurrencies->isEmpty()) {
        std::optional<OtcSupportCoinCurrencyUI> chosen;
        // The wanted name may match a coin's name or its description, in any letter case, and the
        // first match wins: "btc" finds a coin named "BTC". Without a match the first coin in the
        // server's list is taken. An empty or missing list leaves the earlier choice in place.
        if (!_displayName.isEmpty())
            for (const OtcSupportCoinCurrency& c : *data.cryptoCurrencies)
                if (c.name.value_or(QString()).toLower() == _displayName.toLower()
                    || c.description.value_or(QString()).toLower() == _displayName.toLower()) {
                    chosen = OtcSupportCoinCurrencyUI::from(c);
                    break;
                }
        _crypto = chosen ? *chosen : OtcSupportCoinCurrencyUI::from(data.cryptoCurrencies->first());
    }
    if (data.currencies && !data.currencies->isEmpty())
        _fiat = OtcSupportCoinCurrencyUI::from(data.currencies->first());
    Q_EMIT choicesChanged();
}

QString OtcSelectCryptoController::buyLabel() const
{
    return lt("finance_buy_now") + QString::fromUtf8(" ") + _fiat.name;
}

void OtcSelectCryptoController::buy()
{
    AppErrorZone::run(otcTrade());
}

// Runs one purchase tap to its end: availability, then identity, then the provider's address. Each
// stage may finish the tap with a dialog, so later requests are not sent.
QCoro::Task<> OtcSelectCryptoController::otcTrade()
{
    if (_buying)
        co_return; // a second tap while the first is checking or fetching opens nothing more
    const std::shared_ptr<bool> alive = _alive;
    // Set before the first await; set any later, a second tap could pass the check above.
    _buying = true;
    Q_EMIT buyingChanged();
    // Every co_return below runs this first unless the controller is gone. The lambda holds its
    // own copy of the flag, since this may be dangling by the time it runs.
    const auto done = [this, alive] {
        if (*alive) {
            _buying = false;
            Q_EMIT buyingChanged();
        }
    };
    AnalyticsService::instance().logEvent(QString::fromUtf8("thirdparty_buy_now_click"));
    if (_buyStatus == 0) {
        OkDialogOptions o;
        o.title = lt("notes");
        o.content = lt("buy_crypto_unavailable");
        o.okText = lt("i_know");
        o.twoButtons = false;
        // Released before the dialog is awaited, so the button is not held busy while the dialog
        // is open.
        done();
        co_await showOkDialog(nullptr, std::move(o));
        co_return;
    }
    std::optional<KycAuthInfoResp> fetched = co_await KycRepository::getRealAuthInfo();
    // Must come before the next line, which writes to a member.
    if (!*alive)
        co_return;
    // Refreshed on every tap while buying is available.
    _kycAuthInfo = std::move(fetched);
    const std::optional<KycAuthInfoResp> info = _kycAuthInfo;
    // Identity is checked for status 1; with other values the fetched info is stored but does not
    // affect this tap. Under status 1, results other than the three named below go on to the
    // address.
    if (_kycStatus == 1) {
        const UserKycAuthStatus status = KycStatusService::getKycAuthStatus(info);
        if (status == UserKycAuthStatus::unverified) {
            OkDialogOptions o;
            o.title = lt("buy_crypto_third_party_buy");
            o.content = lt("buy_crypto_kyc_required");
            o.okText = lt("visa_kyc");
            o.twoButtons = false;
            // The handler captures nothing, so the dialog does not depend on the controller still
            // being there.
            o.onTapOk = [] {
                AnalyticsService::instance().logEvent(QString::fromUtf8("thirdparty_go_verify_click"));
                Navigation::open(QString::fromUtf8("/kyc/verifyPage"), {}, RouteParameters{{QString::fromUtf8("fromOTC"), QString::fromUtf8("true")}});
            };
            done();
            co_await showOkDialog(nullptr, std::move(o));
            co_return;
        }
        // A basic check that is under review or rejected leads to the profile page instead of the
        // verification page.
        if (status == UserKycAuthStatus::basicUnderReview || status == UserKycAuthStatus::basicRejected) {
            OkDialogOptions o;
            o.title = lt("buy_crypto_third_party_buy");
            o.content = lt("visa_kyc_1");
            o.okText = lt("visa_ae648da7");
            o.twoButtons = false;
            o.onTapOk = [] { Navigation::open(QString::fromUtf8("/user/editProfile")); };
            done();
            co_await showOkDialog(nullptr, std::move(o));
            co_return;
        }
    }
    // The choices are read here, after the identity request, so a coin picked while that request
    // was running is the one sent.
    const std::optional<OtcThirdDepositAddressData> address =
        co_await OtcRepository::getThirdDepositAddress(_crypto.name, _fiat.name);
    if (!*alive)
        co_return;
    // No reply and a reply without urlApp both give an empty target, which ends the tap without
    // opening or logging anything.
    const QString target = address ? address->urlApp.value_or(QString()) : QString();
    // Strict mode makes a malformed address invalid; Qt's default mode would try to repair it.
    const QUrl url(target, QUrl::StrictMode);
    // The address comes from the server: only a well-formed https address leaves the app.
    if (!target.isEmpty() && isLaunchableServerAddress(url))
        openExternal(url);
    else if (!target.isEmpty())
        logger.w(QString::fromUtf8("purchase page address refused: not an https address"));
    done();
}

// The first parameter refers to _crypto or _fiat, so the assignment changes the page's own choice.
// The signal goes out even when the same item is picked again.
void OtcSelectCryptoController::select(OtcSupportCoinCurrencyUI& choice, const OtcSupportCoinCurrencyUI& item)
{
    choice = item;
    Q_EMIT choicesChanged();
}

// Shows the crypto sheet with one picker that is kept for the controller's lifetime. The picker
// loads when it is created; later openings reuse its list and send no request.
void OtcSelectCryptoController::openCryptoPicker()
{
    // Read before closing, because the answer decides whether the new sheet has to wait for the
    // old one.
    const bool sheetWasOpen = Router::instance().isBottomSheetOpen();
    if (sheetWasOpen)
        Router::instance().closeBottomSheet();
    if (!_cryptoPicker) {
        _cryptoPicker = new OtcSimpleSelectCoinController(this);
        _cryptoPicker->onSelected = [this](const OtcSupportCoinCurrencyUI& item) { select(_crypto, item); };
        _cryptoPicker->onInit();
    }
    RoutePage page;
    page.component = kCryptoPickerUrl;
    page.properties.insert(QString::fromUtf8("controller"), QVariant::fromValue(static_cast<QObject*>(_cryptoPicker)));
    const std::shared_ptr<bool> alive = _alive;
    // The page, the wait and the flag are parameters, so they outlast this function and the delay.
    AppErrorZone::run([](RoutePage p, bool waitForClose, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        // A sheet on its way out first finishes leaving; the new one comes after the next frame.
        if (waitForClose)
            co_await Clock::instance().delay(300);
        // Checked here and again in the frame callback, since the controller can go during either
        // wait. The page holds a plain pointer to the picker, a child of this controller, and must
        // not be shown after both are gone.
        if (!*alive)
            co_return;
        Clock::instance().afterNextFrame([p, alive] {
            if (!*alive)
                return;
            AppErrorZone::run([](RoutePage p) -> QCoro::Task<> {
                BottomDialogOptions o;
                o.fixedHeight = ScreenUtil::instance().h(500);
                o.isScrollControlled = true;
                co_await showBottomDialog(p, LtRuntime::textByKey(QString::fromUtf8("asset_select_currency")), o);
            }(p));
        });
    }(page, sheetWasOpen, alive));
}

// Each opening gets a new picker, so neither search text nor rows carry over from the last one.
// The former picker is released through deleteLater, which waits for the event loop in case it is
// still in the middle of a call.
void OtcSelectCryptoController::openFiatPicker()
{
    Router::instance().closeBottomSheet();
    if (_fiatPicker)
        _fiatPicker->deleteLater();
    _fiatPicker = new OtcSelectCoinController(this);
    _fiatPicker->onSelected = [this](const OtcSupportCoinCurrencyUI& item) { select(_fiat, item); };
    _fiatPicker->onInit();
    RoutePage page;
    page.component = kFiatPickerUrl;
    page.properties.insert(QString::fromUtf8("controller"), QVariant::fromValue(static_cast<QObject*>(_fiatPicker.data())));
    AppErrorZone::run([](RoutePage p, QPointer<OtcSelectCoinController> picker) -> QCoro::Task<> {
        BottomDialogOptions o;
        o.fixedHeight = ScreenUtil::instance().h(700);
        o.isScrollControlled = true;
        co_await showBottomDialog(p, LtRuntime::textByKey(QString::fromUtf8("otc_select_fiat")), o);
        // The pointer stands for the picker of this opening, not for the member, so a sheet that
        // closes late cannot remove its successor. It is null if the picker has already been
        // deleted by a newer opening or together with the controller.
        if (picker)
            picker->deleteLater();
    }(page, _fiatPicker));
}

// ---- purchase orders -------------------------------------------------------------------------

OtcOrderListController::OtcOrderListController(QObject* parent) : QObject(parent)
{
    // The last 30 days: from local midnight 30 days back to the end of today.
    const QDateTime now = Clock::instance().now().toLocalTime();
    // Opened on 31 August at 15:00, the range starts on 1 August at 00:00, if no clock change
    // falls between. The LL matters: 30 days are 2,592,000,000 ms, more than a 32-bit int can
    // hold.
    _start = QDateTime(now.addMSecs(-30LL * 24 * 3600 * 1000).date(), QTime(0, 0)).toMSecsSinceEpoch();
    // The end is the last millisecond of today, so orders made later in the day still fall inside.
    _end = QDateTime(now.date(), QTime(23, 59, 59, 999)).toMSecsSinceEpoch();
}

// The flag is cleared first, so an answer that arrives later does not touch the disposed refresh
// state.
OtcOrderListController::~OtcOrderListController()
{
    *_alive = false;
    _refresh.dispose();
}

void OtcOrderListController::onInit()
{
    AppErrorZone::run(getCardsData(true));
}

// Loads one page of orders, replacing the rows on a reload and appending them otherwise. startPage
// decides whether the request may go out, and pageLanded whether its answer still counts.
QCoro::Task<> OtcOrderListController::getCardsData(bool isRefresh)
{
    const std::shared_ptr<bool> alive = _alive;
    // A reload (pull-down or filter) owns the list from now on: answers asked for before it are
    // dropped, and no next page is asked for until its first page is here, nor a second one while
    // one is on its way.
    const std::optional<quint64> asked = next_page::startPage(_reloadGuard, _refresh, isRefresh);
    if (!asked)
        co_return;
    const quint64 generation = *asked;
    // The next page follows from the number of rows held: 20 rows give 20 / 20 + 1 = page 2, 40
    // give page 3. This relies on full pages, as _hasMore stops paging after a shorter one.
    const int page = isRefresh || _orders.isEmpty() ? 1 : int(_orders.size()) / OtcRepository::pageSize + 1;
    const std::optional<QString> currency = _currency.isEmpty() ? std::nullopt : std::optional<QString>(_currency);
    const auto list = co_await OtcRepository::getBuyCoinHistory(currency, _status, QString::number(_start),
                                                                 QString::number(_end), page);
    // The flag has to be tested first: the guard and the refresh state are members and may no
    // longer exist.
    if (!*alive || !next_page::pageLanded(_reloadGuard, _refresh, isRefresh, generation))
        co_return;
    if (list && !list->isEmpty()) {
        if (isRefresh)
            _orders = *list;
        else
            _orders += *list;
        // A full page is taken as a sign of more. With exactly 40 orders page 3 is still asked
        // for; it comes back empty and ends the paging.
        _hasMore = list->size() == OtcRepository::pageSize;
    } else {
        // No answer and an empty page are handled alike: a reload clears the rows, a next page
        // leaves them, and paging stops until the next reload.
        if (isRefresh)
            _orders.clear();
        _hasMore = false;
    }
    Q_EMIT ordersChanged();
    // The footer belongs to next pages; on a pull-down the indicator is settled by onPullRefresh.
    if (!isRefresh)
        _hasMore ? _refresh.loadComplete() : _refresh.loadNoData();
}

QCoro::Task<> OtcOrderListController::loadMore()
{
    if (_hasMore)
        co_await getCardsData(false);
}

void OtcOrderListController::refreshList()
{
    AppErrorZone::run(getCardsData(true));
}

void OtcOrderListController::changeFilterTime(qint64 start, qint64 end)
{
    // Confirming the same range sends no request, unlike the currency and status filters, which
    // reload on every choice.
    if (start == _start && end == _end)
        return;
    _start = start;
    _end = end;
    Q_EMIT filtersChanged();
    refreshList();
}

void OtcOrderListController::onPullRefresh()
{
    // The list follows when the page comes; the indicator does not wait for it.
    refreshList();
    _refresh.refreshCompleted();
}

void OtcOrderListController::onPullLoad()
{
    // The page settles the footer when it lands; one asked for meanwhile leaves it to that page.
    if (_hasMore)
        AppErrorZone::run(loadMore());
    else
        _refresh.loadNoData();
}

void OtcOrderListController::showSelectCurrencyDialog()
{
    // The current currency is read before the dialog suspends the coroutine; afterwards self may
    // be gone, so the flag is tested first. Leaving without a choice keeps the filter, while an
    // empty choice removes it, as getCardsData then sends no currency.
    AppErrorZone::run([](OtcOrderListController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        const std::optional<QString> picked = co_await SelectCurrencyController::show(self->_currency);
        if (*alive && picked)
            self->changeFilterCurrency(*picked);
    }(this, _alive));
}

void OtcOrderListController::showSelectDateDialog()
{
    AppErrorZone::run([](OtcOrderListController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        const std::optional<DateRange> range = co_await SelectDateBottomAiDialog::show(DateRange{self->_start, self->_end});
        if (*alive && range)
            self->changeFilterTime(range->startTime, range->endTime);
    }(this, _alive));
}

void OtcOrderListController::changeFilterCurrency(const QString& currency)
{
    _currency = currency;
    Q_EMIT filtersChanged();
    refreshList();
}

void OtcOrderListController::changeFilterStatus(const QString& code)
{
    _status = code;
    Q_EMIT filtersChanged();
    refreshList();
}

// Builds the rows for the status sheet, marking the one whose code equals the current filter: with
// _status "2" that is the "finish" row. Labels are looked up on each call.
QVariantList OtcOrderListController::statusChoices() const
{
    const QList<std::pair<const char*, const char*>> rows{{"all", ""},       {"visa_processing", "1"},
                                                         {"finish", "2"},    {"wallet_deposit_failure", "3"},
                                                         {"up_chain_ing", "4"}, {"ravu_card_refund", "5"}};
    QVariantList out;
    for (const auto& [key, code] : rows)
        out.append(QVariantMap{{QString::fromUtf8("code"), QString::fromLatin1(code)},
                               {QString::fromUtf8("text"), lt(key)},
                               {QString::fromUtf8("selected"), _status == QLatin1String(code)}});
    return out;
}

void OtcOrderListController::showSelectStatusDialog()
{
    RoutePage page;
    page.component = kStatusSheetUrl;
    // The sheet works on this controller directly, so a choice can reach changeFilterStatus
    // without a result being passed back.
    page.properties.insert(QString::fromUtf8("controller"), QVariant::fromValue(static_cast<QObject*>(this)));
    AppErrorZone::run([](RoutePage p) -> QCoro::Task<> {
        co_await showBottomDialog(p, LtRuntime::textByKey(QString::fromUtf8("asset_select_status")));
    }(page));
}

// The whole order travels to the detail page as a map made from its JSON. An index outside the
// loaded rows does nothing.
void OtcOrderListController::openDetail(int index) const
{
    if (index >= 0 && index < _orders.size())
        Navigation::open(QString::fromUtf8("/ravu/otc/order/detail/page"), toQJsonValue(_orders.at(index).toJson()).toObject().toVariantMap());
}

// Turns an order into texts ready to show. The quantity carries the bought coin, while payment,
// fee and price carry currencyCoin: amount "0.5" in BTC gives "0.5 BTC", and a missing fee with
// EUR gives "-- EUR".
QVariantMap OtcOrderListController::display(const OtcBuyCoinHistoryItem& o)
{
    const OtcOrderClass c = o.orderClass();
    const QString currency = o.currency.value_or(QString());
    const QString fiat = o.currencyCoin.value_or(QString());
    return QVariantMap{
        {QString::fromUtf8("currency"), currency},
        {QString::fromUtf8("amount"), orDash(o.amount)},
        {QString::fromUtf8("quantity"), orDash(o.amount) + QString::fromUtf8(" ") + currency},
        {QString::fromUtf8("payment"), orDash(o.paymentAmount) + QString::fromUtf8(" ") + fiat},
        {QString::fromUtf8("fee"), orDash(o.feeAmount) + QString::fromUtf8(" ") + fiat},
        {QString::fromUtf8("price"), orDash(o.price) + QString::fromUtf8(" ") + fiat},
        {QString::fromUtf8("channel"), orDash(o.paymentChanel)},
        {QString::fromUtf8("chain"), orDash(o.chain)},
        {QString::fromUtf8("account"), o.transferToAccount && !o.transferToAccount->isEmpty()
                                        ? *o.transferToAccount
                                        : lt("ravu_asset_spot_account")},
        {QString::fromUtf8("txid"), orDash(o.transactionId)},
        {QString::fromUtf8("txidLink"), !o.transactionId.value_or(QString()).isEmpty()},
        {QString::fromUtf8("orderId"), o.orderId.value_or(QString())},
        {QString::fromUtf8("time"), otc_order::formatTime(o.createdTimes)},
        {QString::fromUtf8("statusImage"), otc_order::imageOf(c)},
        {QString::fromUtf8("statusText"), otc_order::textOf(c)}};
}

QVariantList OtcOrderListController::orders() const
{
    QVariantList out;
    for (const auto& o : _orders)
        out.append(display(o));
    return out;
}

// ---- payment result --------------------------------------------------------------------------

OtcPaymentResultController::OtcPaymentResultController(const QVariant& arguments, QObject* parent) : QObject(parent)
{
    // Without a map the members keep their initial values, and the check below still supplies an
    // address if none is set.
    if (arguments.typeId() == QMetaType::QVariantMap) {
        const QVariantMap m = arguments.toMap();
        _success = m.value(QString::fromUtf8("isSuccess")).toBool();
        _email = m.value(QString::fromUtf8("failSupportEmail")).toString();
    }
    // Covers a missing key as well as an empty entry, since both read as an empty string.
    if (_email.isEmpty())
        _email = BuildSettings::supportEmail();
}

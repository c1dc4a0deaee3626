/*
 * Drives a deposit from the chosen currency to an address the user can pay to. setSelectedToken
 * clears the old network state and loads the new list; a single usable network is chosen on the
 * spot, otherwise maybeOpenSheet lets the user pick. A pick runs through tryGetNetworkAddress,
 * which fetches the address, stores it and navigates. The currency, the pick or the controller
 * itself may change during a request, so these loads compare _alive, the token id or the _choices
 * ticket before using an answer. QML sees the state through tokenMap, networkRows and networkMap.
 */
#include "features/asset/controller/deposit_controller.h"

#include "common/base/error_zone.h"
#include "common/service/currency_service.h"
#include "common/utils/png_encoding.h"
#include "common/constant/h5_path.h"
#include "common/log/logger.h"
#include "common/theme/app_theme_data.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "features/asset/controller/asset_help.h"
#include "common/widgets/loading.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/asset/apis/deposit_repository.h"
#include "features/asset/controller/select_deposit_currency_controller.h"
#include "features/asset/models/transfer/account_type.h"
#include "features/share/controller/screenshot_controller.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"
#include "platform/core/clock.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "platform/vendors/clipboard/clipboard.h"
#include "platform/vendors/permissions/device_permissions.h"
#include "platform/vendors/share/social_share.h"

#include <QCoro/QCoroSignal>
#include <QBuffer>
#include <QQuickItem>
#include <QQuickItemGrabResult>

namespace {

const QUrl kNetworkSheetUrl(QString::fromUtf8("qrc:/App/features/asset/pages/deposit/SelectDepositNetworkBottomDialog.qml"));
const QUrl kContractUrl(QString::fromUtf8("qrc:/App/features/asset/pages/deposit/DepositContractSheet.qml"));

QString blockConfirm(const QString& count)
{
    return LtRuntime::messageByKey(QString::fromUtf8("block_confirm"), {count});
}

} // namespace

DepositController::DepositController(QObject* parent) : BaseController(parent) {}

DepositController::~DepositController()
{
    *_alive = false;
}

// The network sheet can be asked for when no deposit page has registered a controller, so one is
// registered on demand. pageClosed ends the registration.
DepositController& DepositController::ensure()
{
    if (auto* found = Get::tryFind<DepositController>())
        return *found;
    return *Get::put(new DepositController());
}

void DepositController::onInit()
{
    BaseController::onInit();
    AppErrorZone::run(_initToAccount());
}

QCoro::Task<> DepositController::_initToAccount()
{
    const std::shared_ptr<bool> alive = _alive;
    const std::optional<DepositConfig> config = co_await DepositRepository::getDepositConfig();
    // Without a config the account keeps the value it had.
    if (!*alive || !config)
        co_return;
    // A config that names no account means FINANCE.
    const AccountType to = account_type::fromString(config->transferToAccount.value_or(QString::fromUtf8("FINANCE")));
    updateProperty(this, _toAccount, to, &DepositController::toAccountChanged);
}

QCoro::Task<> DepositController::setCurrencyId(qint64 id)
{
    // Picking the current currency again must not clear the chosen network or load the list anew.
    if (_token && _token->id == id)
        co_return;
    const std::shared_ptr<bool> alive = _alive;
    // Only the id is known here, while the controller needs the whole token; if none is found, the
    // current currency stays.
    const std::optional<TokenModel> token = co_await waitForToken([id](const TokenModel& t) { return t.id == id; });
    if (*alive && token)
        setSelectedToken(*token);
}

void DepositController::selectCurrencyId(qint64 id)
{
    AppErrorZone::run(setCurrencyId(id));
}

// An unchanged token returns early and keeps its list and network. For a new one, both are dropped
// before the request starts, so the old currency's address is never shown beside the new coin.
void DepositController::setSelectedToken(const std::optional<TokenModel>& token)
{
    if (!updateProperty(this, _token, token, &DepositController::selectedTokenChanged))
        return;
    setSelectedNetwork(std::nullopt);
    setNetworkList(std::nullopt);
    if (_token && _token->id)
        AppErrorZone::run(_getNetworkList(*_token->id));
}

void DepositController::setSelectedNetwork(const std::optional<TokenRelationNetwork>& network)
{
    // Address and memo are compared on their own besides the network itself, because the same
    // network may come back with its address newly fetched, and that has to be announced.
    const bool same = network.has_value() == _selected.has_value()
                      && (!network || (*network == *_selected
                                       && network->address == _selected->address && network->memo == _selected->memo));
    if (same)
        return;
    _selected = network;
    Q_EMIT selectedNetworkChanged();
    // Each row carries a selected mark, so the rows change along with the selection.
    Q_EMIT networkRowsChanged();
}

void DepositController::setNetworkList(const std::optional<QList<TokenRelationNetwork>>& list)
{
    _networks = list;
    Q_EMIT networkListChanged();
    Q_EMIT networkRowsChanged();
    // Comes last, so the rows are announced before a sheet may open over them. For a cleared list
    // it does nothing.
    maybeOpenSheet();
}

void DepositController::refreshNetworkList()
{
    if (_token && _token->id)
        AppErrorZone::run(_getNetworkList(*_token->id));
}

// A network with isNeedMemo 1 needs both an address and a memo; for any other value the address is
// enough.
bool DepositController::addressUsable(const std::optional<DepositAddress>& address, const TokenRelationNetwork& network)
{
    if (!address || address->address.value_or(QString()).isEmpty())
        return false;
    // A memo network shown without its memo would have the user send funds that cannot be credited.
    return network.isNeedMemo != 1 || !address->memo.value_or(QString()).isEmpty();
}

// Sorts the networks, tries to choose one without asking, and publishes the list last. After each
// wait it checks that the controller lives and that id is still the chosen currency, so a slow
// answer for one currency cannot fill the list of another.
QCoro::Task<> DepositController::_getNetworkList(qint64 id)
{
    const std::shared_ptr<bool> alive = _alive;
    Loading::show();
    const QList<TokenRelationNetwork> fetched = co_await TokenRepository::getTokenRelationNetworkList(id);
    // The overlay does not belong to this object and would stay on screen, so it is dismissed even
    // when the controller is gone.
    if (!*alive) {
        Loading::dismiss();
        co_return;
    }
    // Usable networks go first and closed ones after, each group in the order received: closed A,
    // usable B, closed C, usable D become B, D, A, C. The row divider relies on this split.
    QList<TokenRelationNetwork> ordered, closed;
    for (const TokenRelationNetwork& n : fetched)
        (token_network::isDepositUsable(n) ? ordered : closed).append(n);
    const int usable = int(ordered.size());
    ordered += closed;
    if (!_token || _token->id != id)
        co_return; // the load of the newer currency dismisses the overlay
    std::optional<TokenRelationNetwork> chosen;
    // With exactly one usable network there is nothing to pick, and the sorting has put it at
    // index 0. With two or more, the user decides.
    if (usable == 1 && ordered[0].id) {
        const std::optional<DepositAddress> address = co_await DepositRepository::getDepositAddress(*ordered[0].id, false);
        if (!*alive) {
            Loading::dismiss();
            co_return;
        }
        if (!_token || _token->id != id)
            co_return;
        // An address that cannot be used leaves nothing chosen, so the sheet may still open for
        // the user to try.
        if (addressUsable(address, ordered[0])) {
            ordered[0].address = address->address;
            ordered[0].memo = address->memo;
            chosen = ordered[0];
        }
    }
    Loading::dismiss();
    // The selection has to come before the list: setNetworkList ends in maybeOpenSheet, which
    // would open the sheet while no network is selected.
    if (chosen)
        setSelectedNetwork(chosen);
    setNetworkList(ordered);
}

void DepositController::pageStarted(const QVariant& arguments)
{
    // Set before the currency is loaded, so that the list finds the page open when it arrives and
    // may bring up the sheet.
    _pageOpen = true;
    if (const auto id = DepositPageParams::currencyIdOf(arguments))
        AppErrorZone::run(setCurrencyId(*id));
}

void DepositController::pageClosed()
{
    _pageOpen = false;
    // The page's close ends the registration; the next deposit screen registers a fresh one. Queued:
    // the page's handler is still calling into this object.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // By the time this queued call runs, another controller may be registered, and that
            // one must stay. Qt drops the call if this object is destroyed first.
            if (Get::tryFind<DepositController>() == this)
                Get::remove<DepositController>();
        },
        Qt::QueuedConnection);
}

void DepositController::maybeOpenSheet()
{
    // The sheet needs an open page, a loaded list, no chosen network and a currency whose
    // depositStatus is 1. A cleared list fails the test, while a loaded list with no entries
    // passes it.
    if (_pageOpen && _networks && !_selected && _token && _token->depositStatus == 1) {
        RavuSelectDepositNetParams p;
        p.currencyId = _token->id;
        AppErrorZone::run(showSelectDepositNetworkBottomDialog(p));
    }
}

void DepositController::switchNetwork()
{
    // With no list there would be nothing to pick from, so the tap loads it; setNetworkList then
    // opens the sheet if no network is chosen.
    if (!_networks) {
        refreshNetworkList();
        return;
    }
    if (!_token || !_token->id)
        return;
    RavuSelectDepositNetParams p;
    p.currencyId = _token->id;
    AppErrorZone::run(showSelectDepositNetworkBottomDialog(p));
}

void DepositController::chooseNetwork(int index, bool fromSheet, const QVariantMap& params)
{
    // Everything the coroutine needs is handed over as arguments, which live in its own frame
    // after the lambda is gone.
    AppErrorZone::run([](DepositController* self, std::shared_ptr<bool> alive, int index, bool fromSheet,
                         RavuSelectDepositNetParams p) -> QCoro::Task<> {
        (void)alive;
        co_await self->tryGetNetworkAddress(index, fromSheet, p);
    }(this, _alive, index, fromSheet, RavuSelectDepositNetParams::fromVariant(params)));
}

// Gives true only when the network was selected and the navigation asked for. False covers a bad
// index, a closed network, an answer that came too late and an address that was refused with a
// dialog.
QCoro::Task<bool> DepositController::tryGetNetworkAddress(int index, bool fromSheet, RavuSelectDepositNetParams params)
{
    const std::shared_ptr<bool> alive = _alive;
    if (!_networks || index < 0 || index >= _networks->size())
        co_return false;
    // A copy, because the list may be replaced while the address is fetched. It is also what the
    // entry is compared with afterwards.
    TokenRelationNetwork network = _networks->at(index);
    if (!network.id || !token_network::isDepositUsable(network))
        co_return false;
    // Remembered so that a change of currency during the wait can be noticed.
    const std::optional<qint64> tokenId = _token ? _token->id : std::nullopt;
    // Each pick makes the earlier ones stale. If network 0 is tapped and then network 2 while the
    // first address is still on its way, the answer for 0 is no longer current and is dropped
    // without a dialog or navigation.
    _choices.dropAll();
    const quint64 asked = _choices.current();
    bool ok = false;
    // Only a pick on the page reuses an address already held; a pick in the sheet asks for it
    // again.
    if (!fromSheet && !network.address.value_or(QString()).isEmpty()) {
        ok = true; // fetched earlier; the page reuses it
    } else {
        const std::optional<DepositAddress> address = co_await DepositRepository::getDepositAddress(*network.id, true);
        if (!*alive || !_choices.isCurrent(asked))
            co_return false; // another network was chosen meanwhile: that choice stands
        ok = addressUsable(address, network);
        if (ok) {
            network.address = address->address;
            network.memo = address->memo;
        }
    }
    // The list may have been loaded anew meanwhile (another currency): then nothing is chosen.
    if (!_networks || (_token ? _token->id : std::nullopt) != tokenId || index >= _networks->size()
        || (*_networks)[index] != network)
        co_return false;
    // The checks above have ended every outdated pick, so the dialog names the network the user
    // chose last.
    if (!ok) {
        OkDialogOptions o;
        o.title = lt("deposit_not_available_title");
        o.content = LtRuntime::messageByKey(QString::fromUtf8("deposit_not_available_content"), {network.networkName()});
        o.contentTextAlign = Qt::AlignHCenter;
        o.twoButtons = false;
        o.okText = lt("confirm");
        o.hasTipImg = !fromSheet;
        co_await showOkDialog(nullptr, std::move(o));
        co_return false;
    }
    (*_networks)[index] = network;
    // The address is now in the list entry as well as in the selection, so picking this network
    // again on the page needs no request.
    setSelectedNetwork(network);
    // A caller that asked for back only wants the choice made and returns to where it was; the
    // other type goes on to the deposit page.
    if (params.type == RavuSelectDepositNetParamsType::back) {
        if (fromSheet)
            Router::instance().closeBottomSheet();
        else
            Router::instance().back();
        co_return true;
    }
    // From the sheet, the search text of a currency list that may lie beneath is reset and the
    // sheet is closed before the deposit page opens.
    if (fromSheet) {
        if (auto* list = Get::tryFind<SelectDepositCurrencyController>())
            list->resetSearchText2Clear();
        Router::instance().closeBottomSheet();
        Navigation::open(QString::fromUtf8("/deposit"), DepositPageParams{params.currencyId}.toVariant());
    } else {
        // The page where the pick was made is replaced, so going back from the deposit page does
        // not lead to it.
        Navigation::replace(QString::fromUtf8("/deposit"), DepositPageParams{params.currencyId}.toVariant());
    }
    co_return true;
}

void DepositController::copyText(const QString& text) const
{
    Clipboard::instance().setText(text);
    CommonSnackBar::showSuccess(lt("copied_to_clipboard"));
}

void DepositController::openCurrencyList()
{
    const std::shared_ptr<bool> alive = _alive;
    AppErrorZone::run([](DepositController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        RouteParameters parameters;
        parameters.insert(QString::fromLatin1("fromDepositPage"), QString::fromLatin1("true"));
        const QVariant picked = co_await Navigation::to(QStringLiteral("/deposit/selectCurrency"), QVariant(), parameters);
        // A page left without a pick gives no number, and toLongLong would turn that into id 0, so
        // the type is tested first. Both integer types are accepted, as the id may arrive as
        // either.
        if (*alive && (picked.typeId() == QMetaType::LongLong || picked.typeId() == QMetaType::Int))
            co_await self->setCurrencyId(picked.toLongLong());
    }(this, alive));
}

void DepositController::openHelp(bool addressHelp) const
{
    // The coroutine is given only the flag and touches no member, so it needs no _alive check.
    AppErrorZone::run([](bool address) -> QCoro::Task<> {
        QString url;
        if (address)
            url = co_await H5Path::depositWithdrawAddressHelpUrl();
        else
            url = co_await H5Path::depositWithdrawHelpUrl();
        co_await asset_help::openHelpCentre(url);
    }(addressHelp));
}

void DepositController::openRecords() const
{
    Navigation::open(QString::fromUtf8("/asset/fundRecord"));
}

void DepositController::showMinAmountTip() const
{
    OkDialogOptions o;
    o.title = lt("min_recharge_amount_title");
    o.content = lt("deposit_min_amount_des");
    o.twoButtons = false;
    o.okText = lt("ok");
    AppErrorZone::run(showOkDialog(nullptr, std::move(o)));
}

void DepositController::showContractSheet() const
{
    RoutePage page;
    page.component = kContractUrl;
    // The method is const but the sheet's property takes a plain pointer, hence the cast. The
    // sheet works on the live controller, not on a copy.
    page.properties.insert(QString::fromUtf8("controller"), QVariant::fromValue(const_cast<DepositController*>(this)));
    AppErrorZone::run([](RoutePage p) -> QCoro::Task<> {
        BottomDialogOptions o;
        o.isScrollControlled = true;
        co_await showBottomDialog(p, LtRuntime::textByKey(QString::fromUtf8("deposit_info")), o);
    }(page));
}

void DepositController::saveImage(QQuickItem* poster)
{
    // The poster is held by a QPointer, which turns null if QML destroys the item while the
    // permission is being asked for.
    AppErrorZone::run([](DepositController* self, std::shared_ptr<bool> alive, QPointer<QQuickItem> poster) -> QCoro::Task<> {
        const bool ok = co_await self->saveImageTask(poster);
        // The save itself uses no member and may finish after the controller is gone; the messages
        // and the signal are skipped then.
        if (!*alive)
            co_return;
        logger.d(QString::fromUtf8("deposit poster saved: ") + (ok ? QString::fromUtf8("true") : QString::fromUtf8("false")));
        if (ok)
            CommonSnackBar::showSuccess(lt("save_picture_success"));
        else
            CommonSnackBar::showError(lt("save_picture_failed"));
        Q_EMIT self->imageSaved(ok);
    }(this, _alive, QPointer<QQuickItem>(poster)));
}

QCoro::Task<bool> DepositController::saveImageTask(QPointer<QQuickItem> poster)
{
    // The screenshot reaction of the home page would otherwise take the save for a screenshot.
    ScreenshotController::screenshotIgnoreUntil = Clock::instance().now().addMSecs(3000);
    // Limited photo access is enough to go on without asking. The result of the request is not
    // read: what counts as success is the saver's reply alone.
    const PermissionStatus status = co_await DevicePermissions::instance().status(Permission::photos);
    if (status != PermissionStatus::granted && status != PermissionStatus::limited)
        (void)co_await DevicePermissions::instance().request(Permission::photos);
    // Shown after the permission question, so the overlay does not lie under or over the system
    // prompt.
    Loading::show(LoadingMaskType::clear);
    bool ok = false;
    try {
        QImage image;
        // An item can only be grabbed while it is in a window and has a size. If the poster is
        // gone or empty, the image stays null and the save counts as failed.
        if (poster && poster->window() && poster->width() > 0 && poster->height() > 0) {
            QSharedPointer<QQuickItemGrabResult> grab = poster->grabToImage();
            if (grab) {
                // The grab is rendered later, so the image may only be read after ready. The
                // shared pointer keeps the result alive until then.
                co_await qCoro(grab.data(), &QQuickItemGrabResult::ready);
                image = grab->image();
            }
        }
        if (!image.isNull()) {
            // Encoding a whole poster takes time, so it runs off this thread and the interface
            // stays responsive.
            const QByteArray bytes = co_await encodePngOffThread(image);
            const QVariantMap reply = co_await GallerySaver::instance().saveImage(
                bytes, QString::fromUtf8("deposit_%1.png").arg(Clock::instance().nowMs()));
            // A reply without isSuccess reads as false.
            ok = reply.value(QString::fromUtf8("isSuccess")).toBool();
        }
    } catch (const std::exception&) {
        // An exception becomes a failed save, so the overlay is still dismissed below and the
        // caller can show its message.
        ok = false;
    }
    Loading::dismiss();
    co_return ok;
}

// Five stars, then at most the last five characters: "0x12ab34cd" becomes "*****b34cd", and "abc"
// becomes "*****abc".
QString DepositController::contractTail(const QString& contract)
{
    return QString::fromUtf8("*****") + (contract.size() <= 5 ? contract : contract.right(5));
}

// No currency gives an empty map; a currency with missing fields gives 0 or empty text for them,
// so QML finds every key.
QVariantMap DepositController::tokenMap() const
{
    if (!_token)
        return {};
    return QVariantMap{{QString::fromUtf8("id"), QVariant::fromValue(_token->id.value_or(0))},
                       {QString::fromUtf8("displayName"), _token->displayName.value_or(QString()).toUpper()},
                       {QString::fromUtf8("logo"), _token->logo.value_or(QString())},
                       {QString::fromUtf8("depositStatus"), QVariant::fromValue(_token->depositStatus.value_or(0))}};
}

// Before a list is loaded the result is empty, just as for a currency without networks.
QVariantList DepositController::networkRows() const
{
    QVariantList rows;
    if (!_networks)
        return rows;
    bool dividerPlaced = false;
    for (int i = 0; i < _networks->size(); ++i) {
        const TokenRelationNetwork& n = _networks->at(i);
        const bool usable = token_network::isDepositUsable(n);
        // The divider stands before the first closed network and only if a usable one precedes it:
        // usable, usable, closed, closed puts it before row 2.
        const bool divider = !usable && !dividerPlaced && i > 0;
        // Marked even at row 0, where no divider is drawn. Otherwise a list of closed networks
        // only would get one before row 1.
        if (!usable)
            dividerPlaced = true;
        const QString min = n.depositMinAmount.value_or(QString());
        const QString code = n.currency.value_or(QString());
        // The index is the position in _networks, which chooseNetwork takes back, so QML must pass
        // it on unchanged.
        rows.append(QVariantMap{
            {QString::fromUtf8("index"), i},
            {QString::fromUtf8("name"), n.networkName()},
            {QString::fromUtf8("usable"), usable},
            {QString::fromUtf8("selected"), _selected && *_selected == n},
            {QString::fromUtf8("confirmText"), blockConfirm(QString::number(n.confirmations.value_or(0)))},
            {QString::fromUtf8("minText"), LtRuntime::messageByKey(QString::fromUtf8("min_recharge_amount"), {min, code})},
            {QString::fromUtf8("pageMinText"), lt("minimum_deposit_amount") + QString::fromUtf8(": ") + min + code},
            {QString::fromUtf8("dividerBefore"), divider}});
    }
    return rows;
}

// Until a network is chosen the map holds just a prompt as the name and the poster title, so QML
// has to cope with the other keys missing.
QVariantMap DepositController::networkMap() const
{
    const QString coin = _token ? _token->displayName.value_or(QString()).toUpper() : QString();
    // Joined as they are: the catalogue texts carry whatever spacing their language wants.
    const QString title = lt("action_let") + coin + lt("deposit_to") + QStringLiteral("Morventa");
    if (!_selected)
        return QVariantMap{{QString::fromUtf8("name"), lt("deposit_please_select_network_name")},
                           {QString::fromUtf8("posterTitle"), title}};
    const TokenRelationNetwork& n = *_selected;
    const QString memo = _selected->memo.value_or(QString());
    const QString contract = n.contract.value_or(QString());
    QString warning = lt("recharge_network_error_message");
    // The marks in this text are not those QString::arg fills, so they are replaced by hand. The
    // coin goes in first and third, the network name second.
    warning.replace(QString::fromUtf8("%1$s"), coin).replace(QString::fromUtf8("%2$s"), n.networkName()).replace(QString::fromUtf8("%3$s"), coin);
    // showMemo wants a network that needs a memo as well as a memo, while posterMemo looks at the
    // memo alone.
    return QVariantMap{
        {QString::fromUtf8("name"), n.networkName()},
        {QString::fromUtf8("address"), _selected->address.value_or(QString())},
        {QString::fromUtf8("memo"), memo},
        {QString::fromUtf8("showMemo"), n.isNeedMemo == 1 && !memo.isEmpty()},
        {QString::fromUtf8("posterMemo"), !memo.isEmpty()},
        {QString::fromUtf8("contract"), contract},
        {QString::fromUtf8("contractTail"), contract.isEmpty() ? QString() : contractTail(contract)},
        {QString::fromUtf8("minText"), n.depositMinAmount.value_or(QString()) + QString::fromUtf8(" ") + coin},
        {QString::fromUtf8("confirmText"), blockConfirm(n.confirmations ? QString::number(*n.confirmations) : QString::fromUtf8("1"))},
        {QString::fromUtf8("warning"), warning},
        {QString::fromUtf8("posterTitle"), title}};
}

QCoro::Task<> showSelectDepositNetworkBottomDialog(RavuSelectDepositNetParams params)
{
    DepositController& controller = DepositController::ensure();
    // Not awaited, so the sheet opens at once and its rows fill in when the list arrives. If the
    // currency is already the chosen one, this returns without a request and the sheet shows the
    // list already held.
    if (params.currencyId)
        AppErrorZone::run(controller.setCurrencyId(*params.currencyId));
    RoutePage page;
    page.component = kNetworkSheetUrl;
    page.properties.insert(QString::fromUtf8("controller"), QVariant::fromValue(&controller));
    page.properties.insert(QString::fromUtf8("params"), params.toVariant());
    AppBottomSheetSettings settings;
    settings.backgroundColor = Qt::transparent;
    // The last value is the opacity: 0xEE is 238 of 255, about 93 percent, for the dark theme, and
    // 0x99 is 153 of 255, 60 percent, for the light one.
    settings.barrierColor = isDarkMode() ? QColor(0x33, 0x33, 0x33, 0xEE) : QColor(0, 0, 0, 0x99);
    settings.isScrollControlled = true;
    (void)co_await Navigation::await(page.component.fileName(), showAppBottomSheet(page, settings));
}

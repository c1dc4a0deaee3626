/*
 * Keeps a code field and a list of sent packets, and takes a code from lookup through opening to
 * the outcome dialog. confirmTapped() starts claim(), which fetches the packet and shows it; only
 * the answer "open" leads on to open(), which sends the claim and, if the outcome is unknown,
 * searches the user's claims. The dialog's static functions flatten packet and result into plain
 * properties for QML. Coroutines may outlive the controller, so the shared _alive flag, cleared on
 * destruction, tells them to stop before touching members.
 */
#include "features/red_package/controller/red_package_controller.h"

#include "common/base/page_controller_binding.h"
#include "common/extensions/number_format_extension.h"
#include "common/log/logger.h"
#include "common/network/repo_result.h"
#include "common/service/currency_service.h"
#include "common/utils/foldable_helper.h"
#include "common/widgets/common_snack_bar.h"
#include "features/red_package/apis/red_package_repository.h"
#include "features/red_package/controller/red_package_common.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "features/share/apis/share_repository.h"
#include "platform/core/clock.h"
#include "platform/core/injection_points.h"
#include "platform/router/router.h"

#include <QRegularExpression>


namespace {
// Registers the factory during static initialisation; the constant exists only for that side
// effect.
const bool kRedPackageControllerRegistered = PageControllerRegistry::add<RedPackageController>([] { return new RedPackageController; });
constexpr qint64 kOutcomePauseMs = 300;
} // namespace

RedPackageController::RedPackageController(QObject* parent) : BaseController(parent) {}

// Coroutines still suspended hold their own copy of the pointer, so the flag stays readable after
// the controller's members are gone.
RedPackageController::~RedPackageController()
{
    *_alive = false;
}

void RedPackageController::onInit()
{
    BaseController::onInit();
    red_packet::start(loadSendRecords());
    // The handler captures this, so the subscription must not outlast the controller; onClose()
    // cancels it. A message of type 235 reloads the list without the refresh flag, leaving the
    // pull-to-refresh state alone.
    _bus = EventBus::eventBus().on<MessageEvent>([this](const MessageEvent& e) {
        if (e.msg_type == 235)
            red_packet::start(loadSendRecords());
    });
    InjectionPoints::report(QStringLiteral("RedPackageController::onMessageEvent"), true);
    // A code passed in the route only fills the field, after its invite prefix has been dealt
    // with; the claim still waits for the user to confirm. Arguments that are no map, or a code
    // that is not a non-empty string, are ignored.
    if (const auto args = red_packet::argumentsMap(Router::instance().arguments())) {
        const QVariant code = args->value(QStringLiteral("code"));
        if (code.typeId() == QMetaType::QString && !code.toString().isEmpty())
            red_packet::start(_handleRedPackageCode(code.toString()));
    }
}

void RedPackageController::onClose()
{
    _bus.cancel();
    InjectionPoints::report(QStringLiteral("RedPackageController::onMessageEvent"), false);
    BaseController::onClose();
}

void RedPackageController::setCodeText(const QString& text)
{
    // Setting the same text again emits nothing, which keeps a two-way binding from going round in
    // circles.
    if (text == _code)
        return;
    _code = text;
    // Validity is updated before the signal, so whoever reacts to codeChanged reads a flag that
    // matches the new text.
    _validatePassword();
    Q_EMIT codeChanged();
}

void RedPackageController::_validatePassword()
{
    _codeValid = red_packet::isClaimCode(_code);
}

bool RedPackageController::foldable() const
{
    return FoldableHelper::isFoldable();
}

// Hands QML at most the first five rows: with 12 records loaded it returns indexes 0 to 4. Because
// the cut is taken from the front, a row's index here is also its index in _records, which
// openRow() relies on.
QVariantList RedPackageController::sendRecordsVariant() const
{
    QVariantList out;
    for (int i = 0; i < _records.size() && i < 5; ++i)
        out << _records[i].toVariant();
    return out;
}

// Replaces the whole list in one step once the answer is in, so the old rows stay visible while
// loading. An answer without a page empties the list quietly; an exception empties it with an
// error message. With isRefresh set, either ending must also be reported to _refresh, or the pull
// indicator would never be told that the load is over.
QCoro::Task<> RedPackageController::loadSendRecords(bool isRefresh)
{
    const std::shared_ptr<bool> alive = _alive;
    try {
        const std::optional<SendHistoryListResponse> page = co_await RedPackageRepository::getSendRecords(!isRefresh, 1);
        // The controller may have been destroyed during the await. The local copy of the pointer
        // lives in the coroutine frame, so it can be tested without touching this; the catch
        // branch needs the same test.
        if (!*alive)
            co_return;
        QList<RedPackageItem> rows;
        if (page) {
            for (const SendHistoryResponse& r : page->items)
                rows << red_packet::_convertSendHistoryToItem(r, "str_im_expired");
        }
        _records = rows;
        Q_EMIT sendRecordsChanged();
        if (isRefresh)
            _refresh.refreshCompleted();
    } catch (const std::exception& e) {
        if (!*alive)
            co_return;
        CommonSnackBar::showError(lt("red_package_load_send_records_failed") + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        _records.clear();
        Q_EMIT sendRecordsChanged();
        if (isRefresh)
            _refresh.refreshFailed();
    }
}

// Turns an exception into a message and an empty result, so claim() can test one optional instead
// of catching. It uses no member after the await and therefore needs no _alive test.
QCoro::Task<std::optional<RedPacketDetailResponse>> RedPackageController::getRedPacketDetail(QString code)
{
    try {
        co_return co_await RedPackageRepository::getRedPacketDetail(code);
    } catch (const std::exception& e) {
        CommonSnackBar::showError(lt("red_package_get_detail_failed") + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        co_return std::nullopt;
    }
}

// Fetches the user's own invite code so that stripInvitePrefix() can compare the incoming code
// with it. If the profile cannot be read, the code is used as it came; if nothing is left after
// stripping, the field keeps its text.
QCoro::Task<> RedPackageController::_handleRedPackageCode(QString code)
{
    const std::shared_ptr<bool> alive = _alive;
    QString use = code;
    try {
        const std::optional<InviteProfileInfo> profile = co_await ShareRepository::getInviteProfileInfo();
        const QString own = profile ? profile->inviteCode.value_or(QString()) : QString();
        use = red_packet::stripInvitePrefix(code, own);
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("red packet: the invite profile could not be read: ") + QString::fromUtf8(e.what()));
        use = code;
    }
    if (*alive && !use.isEmpty())
        setCodeText(use);
}

void RedPackageController::confirmTapped()
{
    if (_codeValid && !_claim.busy())
        red_packet::start(claim());
}

// Works on a trimmed copy of the code, so edits made while the lookup or the dialog is pending do
// not change which packet is claimed. The checks run in order and the first that fails ends the
// attempt. Expiry is tested before emptiness, so a packet that is both expired and fully received
// gets the expired dialog, not the "all received" message.
QCoro::Task<> RedPackageController::claim()
{
    const std::shared_ptr<bool> alive = _alive;
    const QString code = _code.trimmed();
    if (code.isEmpty()) {
        CommonSnackBar::showError(lt("red_package_input_password_error"));
        co_return;
    }
    static const QRegularExpression re(QStringLiteral("^[a-zA-Z0-9]+$"));
    if (!re.match(code).hasMatch()) {
        CommonSnackBar::showError(lt("red_package_password_error"));
        co_return;
    }
    const std::optional<RedPacketDetailResponse> detail = co_await getRedPacketDetail(code);
    if (!*alive)
        co_return;
    if (!detail) {
        CommonSnackBar::showError(lt("red_package_not_exist"));
        co_return;
    }
    OpenRedPackageDialog::Options options;
    options.senderName = detail->senderName.value_or(QString());
    options.blessing = detail->blessing.value_or(QString());
    if (detail->isExpired(red_packet::nowMs())) {
        co_await OpenRedPackageDialog::show(detail, RedPackageOpenStatus::expired, options);
        co_return;
    }
    if (detail->isAllReceived()) {
        CommonSnackBar::showError(lt("red_package_all_received"));
        co_return;
    }
    const QVariant choice = co_await OpenRedPackageDialog::show(detail, RedPackageOpenStatus::notOpened, options);
    // Any other close value, including an empty one, ends here without a claim being sent.
    if (choice.toString() == QLatin1String("open"))
        co_await open(code, *detail);
}

QCoro::Task<> RedPackageController::open(QString code, RedPacketDetailResponse detail)
{
    // The sheet closes itself on Open (the top route); the claim runs under the loading overlay. One
    // claim at a time: a second Open while one is on its way sends nothing.
    auto hold = _claim.tryHold();
    if (!hold)
        co_return;
    // Three endings are told apart below: a result means success, an exception sets failed, and a
    // known refusal leaves both untouched. The last two share the failure dialog; an unknown
    // outcome either gains a result from the records or returns early.
    std::optional<ReceiveRedPacketResponse> result;
    bool failed = false;
    try {
        // The client still says a failure; an unknown outcome looks the claim up.
        RepoResult<ReceiveRedPacketResponse> claim = co_await RedPackageRepository::receiveRedPacket(code);
        if (claim) {
            result = *claim;
        } else if (claim.error().unknown()) {
            // Perhaps claimed: the user's claims tell, and no claim goes until they have answered.
            // Not among them, nothing more is said (the client has said the outcome is unknown).
            result = co_await claimedFromRecords(code);
            if (!result)
                co_return;
        }
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("red packet: the claim failed: ") + QString::fromUtf8(e.what()));
        failed = true;
    }
    co_await Clock::instance().delay(kOutcomePauseMs);
    // From here on only locals are used, so the test is whether the router can still show a
    // dialog, not whether the controller is alive.
    if (!Router::instance().hasContext())
        co_return;
    OpenRedPackageDialog::Options options;
    if (result && !failed) {
        options.receiveResult = result;
        co_await OpenRedPackageDialog::show(detail, RedPackageOpenStatus::success, options);
        co_return;
    }
    options.senderName = detail.senderName.value_or(QString());
    options.blessing = detail.blessing.value_or(QString());
    // A failed claim reuses the expired form of the dialog; this message replaces its default
    // "expired" reason.
    options.errorMessage = lt("red_package_receive_failed");
    co_await OpenRedPackageDialog::show(detail, RedPackageOpenStatus::expired, options);
}

// Rebuilds a claim result from the user's claim history. Empty means "not confirmed", whether the
// list failed to load or held no match, so the caller must not read it as proof that nothing was
// claimed.
QCoro::Task<std::optional<ReceiveRedPacketResponse>> RedPackageController::claimedFromRecords(QString code)
{
    // The newest claims come first: one just made is on the first page.
    std::optional<ReceiveHistoryListResponse> page;
    try {
        page = co_await RedPackageRepository::getReceiveRecords(false, 1);
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("red packet: the claims did not load: ") + QString::fromUtf8(e.what()));
    }
    if (!page)
        co_return std::nullopt;
    for (const ReceiveHistoryResponse& r : page->items) {
        // Both conditions must hold: the same code, and a received status of 1. A record of this
        // packet with another status does not count as a successful claim.
        if (r.code != code || r.receivedStatus != 1)
            continue;
        ReceiveRedPacketResponse claimed;
        claimed.id = r.id;
        claimed.senderName = r.senderName;
        claimed.senderId = r.senderId;
        claimed.amount = r.receivedAmount;
        claimed.currency = r.currency;
        co_return claimed;
    }
    co_return std::nullopt;
}

void RedPackageController::refresh()
{
    red_packet::start(loadSendRecords(true));
}

void RedPackageController::openRow(int index)
{
    // The index comes from the view and the list may have been replaced since, so it is checked
    // against the current rows.
    if (index < 0 || index >= _records.size())
        return;
    const RedPackageItem& row = _records[index];
    std::optional<QVariantMap> args = red_packet::detailArguments(row.code.value_or(QString()), row.id.value_or(QString()));
    // A row with neither code nor id has nothing to look up, so the tap does nothing.
    if (!args)
        return;
    args->insert(QStringLiteral("fromSent"), true);
    Router::instance().push(QStringLiteral("/redPackageDetail"), *args);
}

void RedPackageController::openHistory()
{
    Router::instance().push(QStringLiteral("/redPackageHistory"));
}

void RedPackageController::openCreate()
{
    Router::instance().push(QStringLiteral("/createRedPackage"));
}

// ---- the open sheet --------------------------------------------------------------------------

QString OpenRedPackageDialog::fiatLine(const ReceiveRedPacketResponse& result)
{
    // Converts in two steps, coin to USDT and USDT to the user's fiat currency: an amount of "2"
    // at a rate of 1.5 gives 3 USDT, which getFiatAmount() then converts. The line is optional
    // decoration, so a missing value, service or positive rate, or an exception, yields an empty
    // text and the dialog still opens.
    try {
        if (!result.currency || !result.amount)
            return {};
        CurrencyService* service = Get::tryFind<CurrencyService>();
        if (!service)
            return {};
        const Decimal rate = service->getToUsdtRate(*result.currency);
        if (!rate.isPositive())
            return {};
        const Decimal usdt = StringDecimalExtension::toDecimalOrZero(*result.amount) * rate;
        const QString fiat = CurrencyService::getFiatAmount(usdt.toString(), QStringLiteral("usdt"),
                                                            service->currentFiatCurrency(), service->convertMap(), false);
        // An amount that comes out as zero is left out, so the dialog does not show "≈" with a
        // zero beside a real coin amount.
        if (fiat.isEmpty() || fiat == QLatin1String("0") || fiat == QLatin1String("0.00"))
            return {};
        return QStringLiteral("≈ ") + service->currentFiatCurrencySign() + fiat;
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("red packet: no fiat line: ") + QString::fromUtf8(e.what()));
        return {};
    }
}

QVariantMap OpenRedPackageDialog::properties(const std::optional<RedPacketDetailResponse>& detail,
                                             RedPackageOpenStatus status, const Options& o)
{
    QVariantMap p;
    p.insert(QStringLiteral("status"), status == RedPackageOpenStatus::notOpened ? QStringLiteral("notOpened")
                                       : status == RedPackageOpenStatus::success ? QStringLiteral("success")
                                                                                 : QStringLiteral("expired"));
    p.insert(QStringLiteral("senderName"), o.senderName.value_or(QString()));
    // Unset and empty differ here: an unset blessing takes the default greeting, while one set to
    // an empty text is passed on empty. The reason below follows the same rule.
    p.insert(QStringLiteral("blessing"), o.blessing ? *o.blessing : lt("red_package_default_greeting"));
    p.insert(QStringLiteral("reason"), o.errorMessage ? *o.errorMessage : lt("red_package_expired"));
    p.insert(QStringLiteral("hasResult"), o.receiveResult.has_value());
    if (o.receiveResult) {
        const ReceiveRedPacketResponse& r = *o.receiveResult;
        // The packet's own sender name comes first; the claim result's name is used only when the
        // packet has none.
        QString sender = detail && detail->senderName ? *detail->senderName : r.senderName.value_or(QString());
        p.insert(QStringLiteral("successSender"), sender);
        p.insert(QStringLiteral("successBlessing"), detail ? detail->blessing.value_or(QString()) : QString());
        // A missing amount is shown as "0", and the coin is put in capitals, so "usdt" reads
        // "USDT".
        p.insert(QStringLiteral("amountLine"), red_packet::openAmount(r.amount.value_or(QStringLiteral("0"))) + QLatin1Char(' ')
                                                   + r.currency.value_or(QString()).toUpper());
        p.insert(QStringLiteral("fiatLine"), fiatLine(r));
    }
    // Where "View Details" leads.
    QString code = detail ? detail->code.value_or(QString()) : QString();
    QString id;
    // The id is only a fallback for a missing code, and its source depends on the status: the
    // packet for expired, the claim result for success. With no code and a result id of 42, a
    // success gives detailId "42" and an empty detailCode; a packet not yet opened gets neither.
    if (code.isEmpty()) {
        if (status == RedPackageOpenStatus::expired && detail && detail->id)
            id = QString::number(*detail->id);
        else if (status == RedPackageOpenStatus::success && o.receiveResult && o.receiveResult->id)
            id = QString::number(*o.receiveResult->id);
    }
    p.insert(QStringLiteral("detailCode"), code);
    p.insert(QStringLiteral("detailId"), id);
    return p;
}

// Detail and options are taken by value because a coroutine keeps its parameters in its frame,
// while references could dangle during the await. The final false makes the dialog
// non-dismissible.
QCoro::Task<QVariant> OpenRedPackageDialog::show(std::optional<RedPacketDetailResponse> detail, RedPackageOpenStatus status,
                                                 Options options)
{
    co_return co_await red_packet::dialog("widgets/OpenRedPackageDialog.qml", properties(detail, status, options), false);
}

/*
 * Looks up one packet and turns it into the texts and flags that the detail page shows. Control
 * starts in onInit, which reads the router's arguments before it starts the lookup, because the
 * lookup key comes from them. A found packet goes through setDetail, whose signal makes the page
 * read view again. Nothing derived is stored: view works from the held packet and the current time
 * on each call.
 */
#include "features/red_package/controller/red_package_detail_controller.h"

#include "common/base/page_controller_binding.h"
#include "common/utils/common_util.h"
#include "common/widgets/common_snack_bar.h"
#include "features/red_package/apis/red_package_repository.h"
#include "features/red_package/controller/red_package_common.h"
#include "platform/router/router.h"

#include <QDateTime>


namespace {
// The initialiser runs during static initialisation, which registers the factory without a call
// from elsewhere.
const bool kRedPackageDetailControllerRegistered =
    PageControllerRegistry::add<RedPackageDetailController>([] { return new RedPackageDetailController; });
} // namespace

RedPackageDetailController::RedPackageDetailController(QObject* parent) : BaseController(parent) {}

// A lookup still waiting holds its own share of this flag, so it can read the false after the
// members are gone.
RedPackageDetailController::~RedPackageDetailController()
{
    *_alive = false;
}

void RedPackageDetailController::onInit()
{
    BaseController::onInit();
    readArguments(Router::instance().arguments());
    red_packet::start(loadRedPacketDetail());
}

void RedPackageDetailController::readArguments(const QVariant& arguments)
{
    // Cleared first, so that arguments without a map leave nothing behind from an earlier call.
    _id.reset();
    _code.reset();
    _fromSent = false;
    const std::optional<QVariantMap> given = red_packet::argumentsMap(arguments);
    if (!given)
        return;
    const QVariantMap& map = *given;
    // An absent or null entry becomes no value, which lets the lookup fall back from code to id.
    // An empty text stays a value.
    const auto textOf = [&](const char* key) -> std::optional<QString> {
        const QVariant v = map.value(QLatin1String(key));
        if (!v.isValid() || v.isNull())
            return std::nullopt;
        return v.toString();
    };
    _id = textOf("id");
    _code = textOf("code");
    _fromSent = map.value(QStringLiteral("fromSent")).toBool();
}

void RedPackageDetailController::setDetail(const std::optional<RedPacketDetailResponse>& detail)
{
    _detail = detail;
    Q_EMIT detailChanged();
}

bool RedPackageDetailController::isExpired() const
{
    return _detail && _detail->isExpired(red_packet::nowMs());
}

QCoro::Task<> RedPackageDetailController::loadRedPacketDetail()
{
    // Copied into the coroutine before the first suspension, since _alive itself may not be read
    // once the controller is destroyed.
    const std::shared_ptr<bool> alive = _alive;
    const std::optional<QString> key = _code ? _code : _id;
    if (!key || key->isEmpty()) {
        CommonSnackBar::showError(lt("red_package_id_empty"));
        co_return;
    }
    try {
        const std::optional<RedPacketDetailResponse> detail = co_await RedPackageRepository::getRedPacketDetail(*key);
        if (!detail) {
            CommonSnackBar::showError(lt("red_package_get_detail_failed"));
            co_return;
        }
        // The page may have closed during the wait, so members are touched only while the flag
        // holds. The error messages use no member and need no such check.
        if (*alive)
            setDetail(detail);
    } catch (const std::exception& e) {
        CommonSnackBar::showError(lt("red_package_get_detail_failed") + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
}

RedPacketDetailView RedPackageDetailController::view() const
{
    // Without a packet the page gets the default view: empty texts and false flags.
    if (!_detail)
        return {};
    RedPacketDetailView v = viewOf(*_detail, _fromSent, red_packet::nowMs());
    v.packetType = getPacketTypeText(_detail->packetType.value_or(QString()));
    v.expireTime = getFormattedExpireTime();
    return v;
}

// Depends only on its arguments. The single nowMs makes the icon, the amount, the status text and
// the refund note agree on whether the packet has expired.
RedPacketDetailView RedPackageDetailController::viewOf(const RedPacketDetailResponse& d, bool fromSent, qint64 nowMs)
{
    const bool expired = d.isExpired(nowMs);
    const std::optional<RedPacketStatus> status = red_packet::fromString(d.status);
    // Expiry is tested before CREATING, so an expired packet that still has that status shows
    // "end".
    QString look = QStringLiteral("time");
    if (expired || status == RedPacketStatus::FINISHED)
        look = QStringLiteral("end");
    else if (status == RedPacketStatus::CREATING)
        look = QStringLiteral("creating");
    const QString cur = red_packet::_getCurrency(d.currency);
    QString amount;
    if (fromSent)
        amount = red_packet::_formatAmount(d.remainingAmount.value_or(QStringLiteral("0")));
    else
        amount = red_packet::claimedAmount(d, fromSent, expired).round(2).toString();
    QString statusText;
    // A recognised status gives the text even when the packet has expired; expiry decides only
    // when the status could not be read.
    if (status)
        statusText = red_packet::getLocalizedName(*status);
    else
        statusText = lt(expired ? "red_package_expired_status" : "red_package_in_progress");
    RedPacketDetailView v;
    v.expired = expired;
    v.look = look;
    v.amountLabel = lt(fromSent ? "red_package_remaining_amount" : "red_package_received_amount");
    v.amountLine = amount + QLatin1Char(' ') + cur;
    v.statusText = statusText;
    // An expired sent packet with 2 shares left shows the note; with 0 left or no count, or seen
    // from the claimer's side, it does not.
    v.refundNote = expired && fromSent && d.remainingCount.value_or(0) > 0;
    v.totalAmount = red_packet::_formatAmount(d.totalAmount.value_or(QStringLiteral("0"))) + QLatin1Char(' ') + cur;
    v.remainingCount = QString::number(d.remainingCount.value_or(0));
    v.receivedCount = QString::number(d.receivedCount.value_or(0));
    v.packetType = red_packet::getPacketTypeText(d.packetType);
    v.expireTime = red_packet::timeText(d.expireTime);
    v.code = d.code.value_or(QString());
    v.receiveUrl = d.receiveUrl.value_or(QString());
    v.senderName = d.senderName.value_or(QString());
    return v;
}

void RedPackageDetailController::copyCode()
{
    const QString code = _detail ? _detail->code.value_or(QString()) : QString();
    if (code.isEmpty())
        return;
    CommonUtil::copyWithNotice(code, lt("red_package_copied"));
}

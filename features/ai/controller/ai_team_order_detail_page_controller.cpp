/*
 * Reads the ids of an order and its member from the route arguments, loads both records, and turns
 * them into ready display texts. The arguments have to be read before the loads start, since both
 * requests are built from the stored ids. Each load works on its own and announces only what it
 * changed, and a failed one leaves the default record in place. Both loads hold a shared flag that
 * the destructor clears, and test it after a wait before they touch the controller again.
 */
#include "features/ai/controller/ai_team_order_detail_page_controller.h"

#include "common/utils/my_dialog_utils.h"
#include "platform/vendors/clipboard/clipboard.h"
#include "platform/core/property_update.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/extensions/number_format_extension.h"
#include "common/utils/common_util.h"
#include "common/widgets/common_snack_bar.h"
#include "features/ai/repository/ai_repository.h"
#include "features/ai/utils/ai_figures.h"
#include "common/utils/my_utils.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"
#include "platform/router/router.h"

#include <QDateTime>
#include <QJsonDocument>

namespace {

// The flag exists so that the registration runs during static initialisation; the void cast in the
// constructor counts as its use.
const bool kAiTeamOrderDetailPageControllerRegistered = PageControllerRegistry::add<AITeamOrderDetailPageController>([] { return new AITeamOrderDetailPageController(); });

// Takes the record as a JSON object, a variant map or JSON text. Any other type, and text that
// does not parse to an object, gives an empty object, so the caller sees absent fields and not an
// error.
QJsonObject objectOf(const QVariant& v)
{
    if (v.metaType() == QMetaType::fromType<QJsonObject>())
        return v.toJsonObject();
    if (v.metaType() == QMetaType::fromType<QVariantMap>())
        return QJsonObject::fromVariantMap(v.toMap());
    if (v.metaType() == QMetaType::fromType<QString>())
        return QJsonDocument::fromJson(v.toString().toUtf8()).object();
    return {};
}

} // namespace

AITeamOrderDetailPageController::AITeamOrderDetailPageController(QObject* parent) : BaseController(parent)
{
    (void)kAiTeamOrderDetailPageControllerRegistered;
}

void AITeamOrderDetailPageController::onInit()
{
    BaseController::onInit();
    // Arguments handed in before onInit win over the router's, because readArguments has already
    // set the flag.
    if (!_read)
        readArguments(Router::instance().arguments());
    AppErrorZone::run(getUserInfo());
    AppErrorZone::run(getAiOrderinfo());
}

void AITeamOrderDetailPageController::readArguments(const QVariant& arguments)
{
    _read = true;
    const QJsonObject detail = objectOf(arguments.toMap().value(QStringLiteral("mDetail")));
    const AiAny id(detail.value(QLatin1String("id")));
    // A missing or empty id becomes "0", so the order request carries an id text in either case.
    _orderId = id.has_value() && !id.text().isEmpty() ? id.text() : QStringLiteral("0");
    _productId = AiAny(detail.value(QLatin1String("productId"))).text();
    // Numeric text counts as well: "8100" reads as 8100, while an absent or unreadable id becomes
    // 0.
    _userId = AiAny(detail.value(QLatin1String("userId"))).integer().value_or(0);
    // Only a JSON string is taken as a name; a number here leaves the name empty.
    const QJsonValue name = detail.value(QLatin1String("userName"));
    _userName = name.isString() ? name.toString() : QString();
    Q_EMIT argumentsChanged();
}

QCoro::Task<> AITeamOrderDetailPageController::getAiOrderinfo()
{
    // The local copy keeps the flag itself in existence after the controller is gone. Reading the
    // member after the wait would go through a destroyed object.
    const std::shared_ptr<bool> alive = _alive;
    // Unreadable: the block stays on the empty record.
    const std::optional<AiOrderInfoEntity> info = co_await ai_frame::quietly(AiRepository::getAiOrderinfo(_orderId, _productId));
    if (!*alive || !info)
        co_return;
    _orderInfo = *info;
    Q_EMIT orderChanged();
}

QCoro::Task<> AITeamOrderDetailPageController::getUserInfo()
{
    const std::shared_ptr<bool> alive = _alive;
    // Built before the first wait and kept in the coroutine, so the second request uses the same
    // id without reading the member again.
    const QVariantMap query{{QStringLiteral("userId"), _userId}};
    // Unreadable: the amounts stay out and the relation still follows.
    const std::optional<MyTeamUserInfoData> detail = co_await ai_frame::quietly(AiRepository::getUserDetail(query));
    if (!*alive)
        co_return;
    if (detail)
        _userDetail = detail;
    // Unreadable: level 0 and no tag.
    const std::optional<MyTeamMemberRelationData> relation = co_await ai_frame::quietly(AiRepository::getMemberRelation(query));
    if (!*alive || !relation)
        co_return;
    _memberRelation = *relation;
    // Level and tag are computed from the stored relation, so the relation must be assigned first
    // and the last announced values are kept separately for comparison. An empty optional equals
    // no value, so the first relation counts as a change even at level 0.
    updateProperty(this, _announcedReferralTag, referralTag(), &AITeamOrderDetailPageController::referralTagChanged);
    updateProperty(this, _announcedMemberLevel, memberLevel(), &AITeamOrderDetailPageController::memberLevelChanged);
    Q_EMIT relationChanged();
}

AiReferralTag AITeamOrderDetailPageController::referralTag() const
{
    const QVariantMap widget = MyUtils::referralTypeWidget(_memberRelation.referralType);
    AiReferralTag tag;
    tag.text = widget.value(QStringLiteral("text")).toString();
    tag.color = widget.value(QStringLiteral("color")).value<QColor>();
    tag.background = widget.value(QStringLiteral("background")).value<QColor>();
    return tag;
}

void AITeamOrderDetailPageController::copyUid()
{
    // The team pages' own toast: the tick over "UID Copied Successfully".
    Clipboard::instance().setText(userIdText());
    MyToastUtils::showCustomToast(QUrl(QStringLiteral("qrc:/App/features/my_team/widget/TeamCopiedToast.qml")),
                                  {{QStringLiteral("text"), lt("my_team_text_76")}});
}

void AITeamOrderDetailPageController::copyOrderId()
{
    CommonUtil::copyWithNotice(_orderId, lt("copy_success"));
}

QString AITeamOrderDetailPageController::utcDateTime(const AiAny& ms)
{
    const qint64 v = ms.integer().value_or(0);
    // UTC makes the text the same on every device: 1700000000000 gives "2023/11/14 22:13:20".
    return QDateTime::fromMSecsSinceEpoch(v, Qt::UTC).toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

AiTeamOrderView AITeamOrderDetailPageController::orderView(const AiOrderInfoEntity& o, const QString& orderId)
{
    // Only product type 1 is minting; an absent type reads as -1 and takes the other branch.
    const bool minting = o.productType.integer().value_or(-1) == 1;
    const QString name = o.productName.value_or(QString());
    const QString over = o.overPeriod.text();
    const QString hosting = o.hostingPeriod.text();
    const QString total = o.totalRate.text();
    AiTeamOrderView v;
    // A default record has none of these three fields, so one of them being present shows that an
    // answer was stored.
    v.loaded = o.productName.has_value() || o.productType.has_value() || o.createTime.has_value();
    v.minting = minting;
    // Without a name, a hosting period of 90 gives "AI 90D".
    v.title = !name.isEmpty() ? name : QStringLiteral("AI ") + hosting + QStringLiteral("D");
    v.tag = minting ? QStringLiteral("%1/%2").arg(over, hosting) : LtRuntime::messageByKey(QStringLiteral("ai_text_days_1"), {over});
    // Other products name their tier first, in the fixed tier mark the product tiers carry.
    v.rate = minting ? total + QStringLiteral("% APY")
                     : QString::fromUtf8("\u7B2C") + o.grade.text() + QString::fromUtf8("\u6863") + total + QStringLiteral("% APY");
    v.yearRate = o.yearReturnRate.text() + QStringLiteral("%");
    // Amounts are cut, not rounded: "1234.567" shows as "1,234.56".
    v.managed = ai_figures::amountCut(o.currencyQuantity, 2);
    v.currency = o.currency.text().toUpper();
    v.minted = ai_figures::amountCut(o.quantity, 2);
    v.distributed = ai_figures::amountCut(o.realizedProfit, 2);
    // The slash belongs to the elapsed part, so 12 and 30 placed side by side read "12/30".
    v.over = over + QStringLiteral("/");
    v.hosting = hosting;
    v.maturity = utcDateTime(o.expirationTime) + QLatin1Char(' ') + lt("ai_text_expired");
    v.expectedProfit = ai_figures::amountCut(o.totalProfit, 2);
    v.orderTime = utcDateTime(o.createTime);
    v.orderId = orderId;
    // An absent renewal setting shows as off.
    v.autoReinvest = o.autoRenewal.value_or(false) ? lt("common_open") : lt("finance_reorder_off");
    return v;
}

/*
 * Works out which products an AI order can switch to and the texts that compare them, and runs the
 * picker that returns an index into the offered list. The free functions hold no state: they turn
 * entities into text or maps for the sheets. The redeem controller keeps its own copy of the order
 * and target, and writes a pick to both and to the detail page, which it holds weakly because that
 * page may close first. An index has meaning only for the list that was passed to the picker, so
 * that list has to keep its order until the answer is read.
 */
#include "features/ai/widgets/ai_strategy_sheets.h"

#include "common/base/error_zone.h"

#include "common/extensions/number_format_extension.h"
#include "features/ai/controller/ai_commission_details_page_controller.h"
#include "features/ai/utils/ai_figures.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"
#include "platform/router/router.h"

#include "common/base/page_controller_binding.h"

#include <algorithm>

namespace {
// The detail page registers these just before it opens their sheets.
const bool kAiStrategySheetsRegistered = PageControllerRegistry::add<SwitchConfirmRedeemDialogController>()
    && PageControllerRegistry::add<UpgradeNowDialogController>()
    && PageControllerRegistry::add<TimeZoneSheetController>();
} // namespace

namespace ai_strategy {

namespace {

Decimal idOf(const AiProductItemEntity& p)
{
    // An id that is not a number sorts as a default Decimal instead of failing.
    return p.id.decimal().value_or(Decimal());
}

} // namespace

QList<AiProductItemEntity> candidates(const QString& curId, const QList<AiProductItemEntity>& products)
{
    QList<AiProductItemEntity> out;
    // With curId "3" and products 1, 2, 3 the result is 3, 2; with curId "1" it is 3, 2, 1.
    for (const AiProductItemEntity& p : products)
        if (curId == QLatin1String("1") || p.id.text() != QLatin1String("1"))
            out.append(p);
    // The ids are compared as numbers, so 10 comes before 9, which a text comparison would
    // reverse. The stable sort keeps products with equal ids in their incoming order.
    std::stable_sort(out.begin(), out.end(), [](const AiProductItemEntity& a, const AiProductItemEntity& b) {
        return idOf(a) > idOf(b);
    });
    return out;
}

QVariantList candidateRows(const QString& curId, const QString& upgradeId, const QList<AiProductItemEntity>& products)
{
    // With curId "2", product 3 is selectable while 2 and 1 are not: the comparison is strict, so
    // the current product cannot be chosen again. A product whose id is not a number is listed but
    // not selectable.
    const Decimal current = ai_num::parseLoose(curId).value_or(Decimal());
    QVariantList rows;
    for (const AiProductItemEntity& p : products) {
        const std::optional<Decimal> id = p.id.decimal();
        rows.append(QVariantMap{{"name", p.productName.value_or(QString())},
                                {"rateText", lt("ai_text_text_601232") + u' ' + ai_figures::apy(p.dailyReturnRate)},
                                {"selectable", id && current < *id},
                                {"checked", p.id.text() == upgradeId},
                                {"current", p.id.text() == curId}});
    }
    return rows;
}

QString maxApyText(const AiAny& productType, const QString& apy)
{
    // Kind 1 uses a message with two arguments, the period label and the rate; other kinds put the
    // rate straight after a fixed label.
    if (productType.isNumber(1))
        return LtRuntime::messageByKey(QStringLiteral("ai_p3_text2"), {QStringLiteral("Da30-360"), apy});
    return lt("ai_text_yield_rate_1_2_3_4_5_6_7") + apy;
}

AiStrategyComparisonTexts comparison(const AiOrderInfoEntity& order, const std::optional<AiProductItemEntity>& target)
{
    const QString currentApy = ai_figures::apy(order.dailyReturnRate);
    // An empty product stands in for a missing target, so the name and kind can be read without a
    // check at each use. Callers tell the two cases apart by hasTarget, not by an empty name.
    const AiProductItemEntity none;
    const AiProductItemEntity& to = target ? *target : none;
    const QString targetApy = target ? ai_figures::apy(to.dailyReturnRate) : ai_figures::kNone;
    // The order's kind decides the unit of the gain, whatever the target's kind is: an amount in
    // USDQ for kind 1, a difference in APY otherwise. Box title and increase both follow this flag
    // and must stay in step.
    const bool fixed = order.productType.isNumber(1);
    AiStrategyComparisonTexts c;
    c.currentName = order.productName.value_or(QString());
    c.currentApy = currentApy;
    c.currentMaxApy = maxApyText(order.productType, currentApy);
    c.targetName = to.productName.value_or(QString());
    c.targetApy = targetApy;
    c.targetMaxApy = maxApyText(to.productType, targetApy);
    c.hasTarget = target.has_value();
    c.currentId = order.productId.text();
    c.targetId = target ? to.id.text() : QString();
    c.boxTitle = fixed ? QStringLiteral("USDQ") : QStringLiteral("APY");
    c.increase = !target ? ai_figures::kNone
                 : fixed ? ai_figures::increaseUsdq(order.dailyReturnRate, order.hostingPeriod, to.dailyReturnRate,
                                                    to.hostingPeriod, order.quantity)
                         : ai_figures::increaseApy(order.dailyReturnRate, to.dailyReturnRate);
    return c;
}

QVariantMap boostTexts(const AiOrderInfoEntity& order)
{
    // The target comes from the order itself, so a pick has to be stored in the order before these
    // texts are built.
    const std::optional<AiProductItemEntity>& target = order.mAiProductItemEntity;
    const AiProductItemEntity none;
    const AiProductItemEntity& to = target ? *target : none;
    const QString increase = target ? ai_figures::increaseUsdq(order.dailyReturnRate, order.hostingPeriod, to.dailyReturnRate,
                                                               to.hostingPeriod, order.quantity)
                                    : ai_figures::kNone;
    return {{"from", order.productName.value_or(QString())},
            {"to", to.productName.value_or(QString())},
            {"hasTarget", target.has_value()},
            {"increase", u'+' + increase + QStringLiteral(" USDQ")},
            {"apyIncrease", target ? ai_figures::increaseApy(order.dailyReturnRate, to.dailyReturnRate) : ai_figures::kNone},
            {"quantity", StringDecimalExtension::formatDownOrZeroStrAi(order.quantity.text(), 2) + QStringLiteral(" USDQ")}};
}

QVariantMap redeem360Texts(const AiOrderInfoEntity& order)
{
    // The earnings have no value when they cannot be worked out, and the placeholder then takes
    // the place of the amount, with the unit still after it.
    const std::optional<Decimal> earnings = ai_figures::cycleEarnings(order.dailyReturnRate, order.hostingPeriod, order.quantity);
    return {{"earnings", (earnings ? StringDecimalExtension::formatDownOrZeroStrAi(earnings->toPlainString(), 2)
                                   : ai_figures::kNone)
                             + QStringLiteral(" USDQ")},
            {"offersReinvest", !ai_figures::isSeckill(order)}};
}

QVariantMap pickerFields(const QString& curId, const QString& upgradeId, const QList<AiProductItemEntity>& products)
{
    // The list order is kept, because the picker answers with a position in it.
    QVariantList list;
    for (const AiProductItemEntity& p : products)
        list.append(p.toJson().toVariantMap());
    return {{"curId", curId}, {"upgradeId", upgradeId}, {"products", list}};
}

QCoro::Task<std::optional<int>> pick(QString curId, QString upgradeId, QList<AiProductItemEntity> products)
{
    Router& router = Router::instance();
    // Here the sheet already open is closed first, unlike in selectStrategy, which opens the
    // picker on top of its own sheet.
    router.closeBottomSheet();
    const RoutePage page{QUrl(selectSheetUrl), pickerFields(curId, upgradeId, products)};
    const QVariant chosen = co_await router.bottomSheet(page);
    bool ok = false;
    const int index = chosen.toInt(&ok);
    // Dismissing the picker gives an invalid value, which must not be taken for index 0, a real
    // choice. With three products only 0, 1 and 2 pass.
    if (!chosen.isValid() || !ok || index < 0 || index >= products.size())
        co_return std::nullopt;
    co_return index;
}

} // namespace ai_strategy

SwitchConfirmRedeemDialogController::SwitchConfirmRedeemDialogController(AiOrderInfoEntity orderInfo,
                                                                         AiCommissionDetailsPageController* detailController)
    : _orderInfo(std::move(orderInfo)), _detail(detailController)
{
}

void SwitchConfirmRedeemDialogController::onInit()
{
    BaseController::onInit();
    // The comparison starts from the target the order already carries; without one it shows the
    // placeholders until a pick is made.
    _selectedProduct = _orderInfo.mAiProductItemEntity;
}

const std::optional<QList<AiProductItemEntity>>* SwitchConfirmRedeemDialogController::productList() const
{
    // There are two levels of absence: a null pointer means the detail page's controller is gone,
    // an empty optional that it holds no list. Callers have to check both.
    return _detail ? &_detail->productList() : nullptr;
}

AiCommissionDetailsPageController* SwitchConfirmRedeemDialogController::detailController() const
{
    return _detail;
}

AiStrategyComparisonTexts SwitchConfirmRedeemDialogController::comparison() const
{
    return ai_strategy::comparison(_orderInfo, _selectedProduct);
}

bool SwitchConfirmRedeemDialogController::offersUpgrade() const
{
    return !ai_figures::isSeckill(_orderInfo);
}

void SwitchConfirmRedeemDialogController::SwitchSelectStrategy(const QString& curId, const QString& upgradeId)
{
    AppErrorZone::run(selectStrategy(curId, upgradeId));
}

// The ids are taken by value because the coroutine outlives the caller's strings while the picker
// is open.
QCoro::Task<> SwitchConfirmRedeemDialogController::selectStrategy(QString curId, QString upgradeId)
{
    // This controller can be destroyed during the wait below; the weak pointer lets the code after
    // it find out before it touches a member.
    QPointer<SwitchConfirmRedeemDialogController> self(this);
    if (!_detail || !_detail->productList())
        co_return;
    // The whole list is sorted in place, as the detail page keeps it.
    QList<AiProductItemEntity> offered;
    // For product "1" candidates drops nothing, so its result can replace the page's list. For
    // another product it leaves out "1", and storing that would remove the product from the page;
    // the result is therefore kept only in the local list.
    if (curId == QLatin1String("1")) {
        _detail->productListRef() = ai_strategy::candidates(curId, *_detail->productList());
        offered = *_detail->productList();
    } else {
        offered = ai_strategy::candidates(curId, *_detail->productList());
    }
    // The picker keeps this sheet underneath: it opens over it, so nothing is closed first.
    const RoutePage page{QUrl(ai_strategy::selectSheetUrl), ai_strategy::pickerFields(curId, upgradeId, offered)};
    const QVariant chosen = co_await Router::instance().bottomSheet(page);
    bool ok = false;
    const int index = chosen.toInt(&ok);
    // The self test comes first, since the members used below exist only while it holds. The index
    // is checked against the local list, which the page cannot change during the wait.
    if (!self || !chosen.isValid() || !ok || index < 0 || index >= offered.size())
        co_return;
    // The target is stored in three places: the selection for the comparison, this controller's
    // order and the page's order. The signal comes last, so its listeners read the new state.
    _selectedProduct = offered.at(index);
    _orderInfo.mAiProductItemEntity = _selectedProduct;
    // Checked again because the page may have closed while the picker was open.
    if (_detail)
        _detail->setUpgradeTarget(offered.at(index));
    Q_EMIT selectedProductChanged();
}

UpgradeNowDialogController* UpgradeNowDialogController::find()
{
    return Get::tryFind<UpgradeNowDialogController>();
}

QVariantList TimeZoneSheetController::rows()
{
    // Each row is the UTC time plus the zone's offset: for UTC+5:30, 08:00 becomes 13:30, with
    // earnings 10 minutes later and rewards an hour after compounding. The offsets are fixed, so
    // summer time is not applied. All four columns have to move together if the schedule changes.
    static const char* const table[][4] = {
        {"UTC+9", "17:00", "17:10", "18:00"},   {"UTC+8", "16:00", "16:10", "17:00"},
        {"UTC+5:30", "13:30", "13:40", "14:30"}, {"UTC+3", "11:00", "11:10", "12:00"},
        {"UTC+1", "9:00", "9:10", "10:00"},      {"UTC\u00B10", "8:00", "8:10", "9:00"},
        {"UTC-5", "3:00", "3:10", "4:00"},       {"UTC-6", "2:00", "2:10", "3:00"},
        {"UTC-7", "1:00", "1:10", "2:00"},       {"UTC-8", "0:00", "0:10", "1:00"},
    };
    QVariantList out;
    for (const auto& row : table)
        out.append(QVariant(QStringList{QString::fromUtf8(row[0]), QString::fromUtf8(row[1]), QString::fromUtf8(row[2]),
                                        QString::fromUtf8(row[3])}));
    return out;
}

#pragma once
// The strategy sheets of an AI order: the product picker shared by the boost page and the detail
// page's sheets, and the texts of the redeem, upgrade, boost and 360-day sheets. A sheet reports
// its choice by closing with it (1 the forward action, 0 the other); closing it otherwise reports
// nothing.
#include "common/base/base_controller.h"
#include "features/ai/models/ai_records.h"

#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class AiCommissionDetailsPageController;

/// The comparison block: current and target names, APYs and explanations, the box title and gain.
struct AiStrategyComparisonTexts
{
    Q_GADGET
    QML_VALUE_TYPE(aiStrategyComparisonTexts)
    Q_PROPERTY(QString currentName MEMBER currentName)
    Q_PROPERTY(QString currentApy MEMBER currentApy)
    Q_PROPERTY(QString currentMaxApy MEMBER currentMaxApy)
    Q_PROPERTY(QString targetName MEMBER targetName)
    Q_PROPERTY(QString targetApy MEMBER targetApy)
    Q_PROPERTY(QString targetMaxApy MEMBER targetMaxApy)
    Q_PROPERTY(bool hasTarget MEMBER hasTarget)
    Q_PROPERTY(QString boxTitle MEMBER boxTitle)
    Q_PROPERTY(QString increase MEMBER increase)
    Q_PROPERTY(QString currentId MEMBER currentId)
    Q_PROPERTY(QString targetId MEMBER targetId)

public:
    QString currentName, currentApy, currentMaxApy, targetName, targetApy, targetMaxApy;
    bool hasTarget = false;
    QString boxTitle, increase;
    /// The order's product id and the target's, as the picker takes them.
    QString currentId, targetId;
    bool operator==(const AiStrategyComparisonTexts&) const = default;
};

namespace ai_strategy {

inline const QString selectSheetUrl = QStringLiteral("qrc:/App/features/ai/widgets/SwitchSelectStrategyDialog.qml");
inline const QString redeemSheetUrl = QStringLiteral("qrc:/App/features/ai/widgets/SwitchConfirmRedeemDialog.qml");
inline const QString upgradeSheetUrl = QStringLiteral("qrc:/App/features/ai/widgets/UpgradeNowDialog.qml");
inline const QString boostSheetUrl = QStringLiteral("qrc:/App/features/ai/widgets/SwitchConfirmBoostDialog.qml");
inline const QString redeem360SheetUrl = QStringLiteral("qrc:/App/features/ai/widgets/SwitchConfirmRedeem360Dialog.qml");
inline const QString timeZoneSheetUrl = QStringLiteral("qrc:/App/features/ai/widgets/TimeZoneSheet.qml");

/// The products the picker offers for an order of product curId: all of them for the AI Daily
/// product "1", otherwise all but it; highest id first.
QList<AiProductItemEntity> candidates(const QString& curId, const QList<AiProductItemEntity>& products);
/// The picker's rows: "name", "rateText", "selectable" (a higher id than curId), "checked", "current".
QVariantList candidateRows(const QString& curId, const QString& upgradeId, const QList<AiProductItemEntity>& products);
/// The "Max APY" explanation for a product kind with its annual rate.
QString maxApyText(const AiAny& productType, const QString& apy);
AiStrategyComparisonTexts comparison(const AiOrderInfoEntity& order, const std::optional<AiProductItemEntity>& target);
/// The boost sheet: "from", "to", "increase" ("+… USDQ"), "apyIncrease", "quantity".
QVariantMap boostTexts(const AiOrderInfoEntity& order);
/// The 360-day sheet: "earnings" of a new cycle and whether reinvesting is offered.
QVariantMap redeem360Texts(const AiOrderInfoEntity& order);

/// The picker's fields: `curId`, `upgradeId` and the candidates as `products` (their JSON form).
QVariantMap pickerFields(const QString& curId, const QString& upgradeId, const QList<AiProductItemEntity>& products);

/// Closes an open sheet, shows the picker and gives the chosen index (nothing when dismissed).
QCoro::Task<std::optional<int>> pick(QString curId, QString upgradeId, QList<AiProductItemEntity> products);

} // namespace ai_strategy

/// The redeem sheet's state: the order, the products, and the target shown in the comparison.
class SwitchConfirmRedeemDialogController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(AiStrategyComparisonTexts comparison READ comparison NOTIFY selectedProductChanged)
    Q_PROPERTY(bool offersUpgrade READ offersUpgrade CONSTANT)

public:
    SwitchConfirmRedeemDialogController(AiOrderInfoEntity orderInfo, AiCommissionDetailsPageController* detailController);
    void onInit() override;

    const AiOrderInfoEntity& orderInfo() const { return _orderInfo; }
    const std::optional<AiProductItemEntity>& selectedProduct() const { return _selectedProduct; }
    /// The detail page's product list itself (a pick sorts it there), and that page's controller.
    const std::optional<QList<AiProductItemEntity>>* productList() const;
    AiCommissionDetailsPageController* detailController() const;
    AiStrategyComparisonTexts comparison() const;
    bool offersUpgrade() const;
    /// Opens the picker for an order of product curId whose target is upgradeId; a pick becomes the
    /// target here and in the detail page's order.
    Q_INVOKABLE void SwitchSelectStrategy(const QString& curId, const QString& upgradeId);
    QCoro::Task<> selectStrategy(QString curId, QString upgradeId);

Q_SIGNALS:
    void selectedProductChanged();

private:
    AiOrderInfoEntity _orderInfo;
    std::optional<AiProductItemEntity> _selectedProduct;
    QPointer<AiCommissionDetailsPageController> _detail;
};

/// The upgrade sheet's state: as the redeem sheet's.
class UpgradeNowDialogController : public SwitchConfirmRedeemDialogController
{
    Q_OBJECT

public:
    using SwitchConfirmRedeemDialogController::SwitchConfirmRedeemDialogController;
    static UpgradeNowDialogController* find();
};

/// The time-zone sheet's table: per zone the local times of the daily compounding (08:00 UTC),
/// earnings (08:10) and rewards (09:00). No state of its own.
class TimeZoneSheetController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)

public:
    /// Rows of [zone, compounding, earnings, rewards].
    static QVariantList rows();
};

#pragma once
// One closed futures contract of a custody order, with the order's product header. It shows what
// the contract list handed it; a link without those records shows dashes.
#include "common/base/base_controller.h"
#include "features/ai/models/ai_records.h"

#include <QVariantMap>

class AiCommissionContractDetailsPageController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap view READ view CONSTANT)

public:
    explicit AiCommissionContractDetailsPageController(QObject* parent = nullptr);
    void onInit() override;
    /// orderItem and orderInfo as JSON objects (or records), orderId as text.
    void readArguments(const QVariant& arguments);

    QVariantMap view() const;
    QCoro::Task<> getAiOrderContractList();
    Q_INVOKABLE void copyHostingId();
    Q_INVOKABLE void copyOrderNumber();

    AiContractOrderListOrdersVOList orderItem;
    AiOrderInfoEntity orderInfo;
    QString orderId;

private:
    bool _argumentsRead = false;
};

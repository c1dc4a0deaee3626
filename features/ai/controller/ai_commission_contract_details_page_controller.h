#pragma once
// One closed futures contract of a custody order, with the order's product header. It shows what
// the contract list handed it; a link without those records shows dashes.
#include "common/base/base_controller.h"
#include "features/ai/models/ai_records.h"

#include <QtQml/qqmlregistration.h>

/// The contract's figures as the page shows them.
struct AiContractDetailsView
{
    Q_GADGET
    QML_VALUE_TYPE(aiContractDetailsView)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString productName MEMBER productName)
    Q_PROPERTY(QString apy MEMBER apy)
    Q_PROPERTY(QString daily MEMBER daily)
    Q_PROPERTY(QString orderId MEMBER orderId)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString fillType MEMBER fillType)
    Q_PROPERTY(QString closeDirection MEMBER closeDirection)
    Q_PROPERTY(QString margin MEMBER margin)
    Q_PROPERTY(QString closedPnl MEMBER closedPnl)
    Q_PROPERTY(QString ratio MEMBER ratio)
    Q_PROPERTY(QString entryPrice MEMBER entryPrice)
    Q_PROPERTY(QString closePrice MEMBER closePrice)
    Q_PROPERTY(QString volume MEMBER volume)
    Q_PROPERTY(bool hasOpenDate MEMBER hasOpenDate)
    Q_PROPERTY(QString openDate MEMBER openDate)
    Q_PROPERTY(QString closeDate MEMBER closeDate)
    Q_PROPERTY(QString fee MEMBER fee)
    Q_PROPERTY(QString contractId MEMBER contractId)
    Q_PROPERTY(QString role MEMBER role)

public:
    QString icon, productName, apy, daily, orderId, symbol, fillType, closeDirection, margin, closedPnl, ratio,
        entryPrice, closePrice, volume;
    bool hasOpenDate = false;
    QString openDate, closeDate, fee, contractId, role;
    bool operator==(const AiContractDetailsView&) const = default;
};

class AiCommissionContractDetailsPageController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(AiContractDetailsView view READ view CONSTANT)

public:
    explicit AiCommissionContractDetailsPageController(QObject* parent = nullptr);
    void onInit() override;
    /// orderItem and orderInfo as JSON objects (or records), orderId as text.
    void readArguments(const QVariant& arguments);

    AiContractDetailsView view() const;
    QCoro::Task<> getAiOrderContractList();
    Q_INVOKABLE void copyHostingId();
    Q_INVOKABLE void copyOrderNumber();

    AiContractOrderListOrdersVOList orderItem;
    AiOrderInfoEntity orderInfo;
    QString orderId;

private:
    bool _argumentsRead = false;
};

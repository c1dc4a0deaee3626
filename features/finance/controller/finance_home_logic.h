#pragma once
// The earn home's long-lived controller: it mirrors the earn service's current product and holds
// the slots for the earn home's advertising configuration and video.
#include "common/base/base_controller.h"
#include "features/finance/models/finance_order_summery.h"
#include "platform/get/reactive.h"

#include <QJsonObject>
#include <QPointer>
#include <QVariantAnimation>
#include <optional>

/// The earn home's advertising configuration.
struct FinanceAdvConfigModel
{
    QJsonObject json;
    bool operator==(const FinanceAdvConfigModel&) const = default;
};

class FinanceHomeLogic : public BaseController
{
    Q_OBJECT

public:
    using BaseController::BaseController;

    void onInit() override;
    void onClose() override;
    void fetchData();

    /// The earn service's current product, kept in step with it.
    Rx<std::optional<FinanceProductModel>> product;
    /// Empty until an advertising configuration arrives; nothing in the app sends one yet.
    Rx<std::optional<FinanceAdvConfigModel>> advConfig;
    /// The earn home video's player, when one is held; released on close.
    Rx<QPointer<QObject>> videoController;

    /// Driven by this controller, as the earn home's animations would be; never started.
    QVariantAnimation* animationController() const { return _animationController; }
    bool signedIn() const { return _signedIn; }

private:
    QPointer<QVariantAnimation> _animationController;
    Subscription _advConfigWatch;
    QMetaObject::Connection _productWatch;
    bool _signedIn = false;
};

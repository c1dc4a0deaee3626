#pragma once
// The earn home's long-lived controller: it mirrors the earn service's current product and holds
// the slots for the earn home's advertising configuration and video.
#include "common/base/base_controller.h"
#include "features/finance/models/finance_order_summery.h"

#include <QJsonObject>
#include <QPointer>
#include <optional>

/// The earn home's advertising configuration.
struct FinanceAdvConfigModel
{
    QJsonObject json;
};

class FinanceHomeLogic : public BaseController
{
    Q_OBJECT

public:
    using BaseController::BaseController;

    void onInit() override;
    void onClose() override;
    void fetchData();

    const std::optional<FinanceProductModel>& product() const { return _product; }
    const std::optional<FinanceAdvConfigModel>& advConfig() const { return _advConfig; }
    /// The earn home video's player, when one is held; released on close.
    QObject* videoController() const { return _videoController; }
    bool signedIn() const { return _signedIn; }

private:
    std::optional<FinanceProductModel> _product;
    std::optional<FinanceAdvConfigModel> _advConfig;
    QPointer<QObject> _videoController;
    QMetaObject::Connection _productWatch;
    bool _signedIn = false;
};

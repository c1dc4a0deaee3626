#pragma once
// The earn home's long-lived controller: it mirrors the earn service's current product and holds
// the slots for the earn home's advertising configuration and video.
#include "common/base/base_controller.h"
#include "features/finance/models/finance_order_summery.h"

#include <QJsonObject>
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
    bool signedIn() const { return _signedIn; }

private:
    std::optional<FinanceProductModel> _product;
    std::optional<FinanceAdvConfigModel> _advConfig;
    QMetaObject::Connection _productWatch;
    bool _signedIn = false;
};

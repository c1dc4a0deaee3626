#pragma once
// The create-order answer, whose order number the identity pages carry as "kyc.orderNo".
#include "platform/core/ordered_json.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

struct CreateOrderResp
{
    std::optional<QString> merOrderNo;
    std::optional<QString> h5url;
    QJsonValue msg = QJsonValue(QJsonValue::Null);
    std::optional<qint64> code;

    static CreateOrderResp fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
};

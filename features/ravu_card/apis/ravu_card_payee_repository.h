#pragma once
// The payee book's REST calls under "/v1/user/payee/". Failures are shown by the client and give
// nothing or false.
#include "features/ravu_card/models/ravu_card_fund_models.h"
#include "platform/core/ordered_json.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <optional>
#include <stdexcept>

class ravuCardPayeeRepository
{
public:
    static inline const QString listPath = QStringLiteral("/v1/user/payee/list");
    static inline const QString deletePath = QStringLiteral("/v1/user/payee/delete");
    static inline const QString createPath = QStringLiteral("/v1/user/payee/create");
    static inline const QString updatePath = QStringLiteral("/v1/user/payee/update");

    /// Nothing after a failure; throws std::runtime_error when a successful answer holds no list.
    static QCoro::Task<std::optional<QList<ravuCardPayee>>> payeeList();
    static QCoro::Task<bool> deletePayee(QString id);
    static QCoro::Task<bool> createPayee(QJsonObject fields);
    static QCoro::Task<bool> updatePayee(QJsonObject fields);
    /// The form's map with its keys in the order the form holds them.
    static QCoro::Task<bool> createPayee(OrderedJson fields);
    static QCoro::Task<bool> updatePayee(OrderedJson fields);
};

#pragma once
// Sends one transfer between the user's own accounts. Never retried by the HTTP client; a refusal
// has been shown by the client when this gives false.
#include "features/asset/models/transfer/account_type.h"

#include <QCoro/QCoroTask>

class TransferRepository
{
public:
    static inline const QString transferPath = QStringLiteral("/v1/spot/fund/balance/transfer");
    /// True when the server accepted it (any data, also none).
    static QCoro::Task<bool> transfer(TransferRequest request);
};

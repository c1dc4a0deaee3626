#pragma once
// Sends one transfer between the user's own accounts. Never retried by the HTTP client; its failure
// (a refusal, an unknown outcome) has been said by the client.
#include "common/network/repo_result.h"
#include "features/asset/models/transfer/account_type.h"

#include <QCoro/QCoroTask>

class TransferRepository
{
public:
    static inline const QString transferPath = QStringLiteral("/v1/spot/fund/balance/transfer");
    /// Done when the server accepted it (any data, also none).
    static QCoro::Task<RepoResult<>> transfer(TransferRequest request);
};

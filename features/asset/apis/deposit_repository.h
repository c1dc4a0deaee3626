#pragma once
// Deposit addresses and the deposit configuration. Signed out, nothing is sent and nothing comes
// back. An address request fails silently (the screens offer the not-available dialog instead).
#include "features/asset/models/deposit/deposit_models.h"

#include <QCoro/QCoroTask>
#include <optional>

class DepositRepository
{
public:
    static inline const QString addressPath = QStringLiteral("/v1/spot/wallet/deposit/address");
    static inline const QString configPath = QStringLiteral("/v1/spot/wallet/deposit/config");

    static QCoro::Task<std::optional<DepositAddress>> getDepositAddress(qint64 id, bool showLoading = true);
    /// A failure shows the client's error message.
    static QCoro::Task<std::optional<DepositConfig>> getDepositConfig();
};

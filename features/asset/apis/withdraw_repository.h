#pragma once
// The withdrawal client, as far as the fund records need it: the withdrawal kinds and the cancel
// of a withdrawal under review.
#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

/// Withdrawal kinds; the server keys are 0 for chain and 1 for internal, none for all.
enum class WithdrawType { all, chain, internal };

namespace withdraw_type {
std::optional<int> serverKey(WithdrawType type);
WithdrawType fromCode(const std::optional<qint64>& code);
QString displayName(WithdrawType type);
QString key(WithdrawType type);
WithdrawType fromKey(const QString& key);
} // namespace withdraw_type

class WithdrawRepository
{
public:
    static inline const QString cancelPath = QStringLiteral("/v1/spot/wallet/withdraw/cancel");
    /// DELETE cancelPath/<order id> with the overlay; true when the server answered with data.
    static QCoro::Task<bool> cancelWithdraw(QString orderId);
};

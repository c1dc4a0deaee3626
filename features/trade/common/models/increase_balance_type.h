#pragma once
// The two ways to add to the balance an order is paid from, in the order the sheet lists them. The
// sheet itself is the spot screen's; the options screen opens it with its own title and height.
#include <QList>
#include <QString>

enum class IncreaseBalanceType { depositCrypto, transfer };

/// depositCrypto, then transfer.
const QList<IncreaseBalanceType>& increaseBalanceTypes();
/// "Deposit" or "Transfer" in the current language.
QString increaseBalanceTypeDisplayName(IncreaseBalanceType type);

#pragma once
// The two groups of earn orders: in progress and ended, each with its status tabs.
#include "features/finance/models/finance_enums.h"

#include <QList>
#include <QString>

enum class FinanceOrderState { inProgress, finished };

namespace FinanceOrderStateEx {
/// What the list request sends as completeStatus.
inline int code(FinanceOrderState s) { return s == FinanceOrderState::inProgress ? 1 : 2; }
QString name(FinanceOrderState s);
QList<FinanceOrderStatus> statusList(FinanceOrderState s);
QString typeName(FinanceOrderState s);
} // namespace FinanceOrderStateEx

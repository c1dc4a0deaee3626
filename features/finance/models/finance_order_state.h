#pragma once
// The two groups of earn orders: in progress and ended, each with its status tabs.
#include "features/finance/models/finance_enums.h"

#include <QList>
#include <QString>
#include <QStringList>

enum class FinanceOrderState { inProgress, finished };

namespace FinanceOrderStateEx {
/// What the list request sends as completeStatus.
inline int code(FinanceOrderState s) { return s == FinanceOrderState::inProgress ? 1 : 2; }
/// The difference of the two codes: in progress sorts before ended.
inline int compareTo(FinanceOrderState s, FinanceOrderState other) { return code(s) - code(other); }
QString name(FinanceOrderState s);
/// The names of the two groups, in progress first: the titles of the group tabs.
QStringList groupNames();
QList<FinanceOrderStatus> statusList(FinanceOrderState s);
/// The group's key in controller tags: "inProgress" or "finished".
QString groupKey(FinanceOrderState s);
/// The status's member name ("staking" of "FinanceOrderStatus.staking").
QString statusKey(FinanceOrderStatus s);
/// The tag of a group's list for one status: the group's name followed by the status's key.
QString listTag(FinanceOrderState state, FinanceOrderStatus status);
/// The group's status tabs: their titles, and the tags of their lists.
QStringList statusTitles(FinanceOrderState s);
QStringList listTags(FinanceOrderState s);
} // namespace FinanceOrderStateEx

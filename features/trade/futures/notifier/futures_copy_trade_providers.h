#pragma once
// The copy-trading lists, one per list kind. The leader orders come from the USDT-margined back end
// for a signed-in user (a failure reaches the caller); the follower list is always empty.
#include "features/trade/common/models/futures_position_model.h"

#include <QCoro/QCoroTask>
#include <QList>

QCoro::Task<QList<FuturesLeaderOrderModel>> leaderListProvider(int type);
QCoro::Task<QList<FuturesLeaderOrderModel>> followerListProvider(int type);

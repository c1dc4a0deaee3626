#pragma once
// Whether deposits are open on a network record.
#include "common/repository/token_repository.h"

namespace token_network {
inline bool isDepositUsable(const TokenRelationNetwork& n) { return n.depositStatus == 1 && n.relationDepositStatus == 1; }
} // namespace token_network


#pragma once
// Whether deposits are open on a network record, and the network with the address fetched for it.
#include "common/repository/token_repository.h"

namespace token_network {
inline bool isDepositUsable(const TokenRelationNetwork& n) { return n.depositStatus == 1 && n.relationDepositStatus == 1; }
} // namespace token_network

/// A network with the address and memo fetched for it.
struct DepositNetwork
{
    TokenRelationNetwork network;
    std::optional<QString> address, memo;
};

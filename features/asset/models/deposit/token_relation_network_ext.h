#pragma once
// What the deposit screens derive from a network record: its display name, whether deposits are
// open on it, and its JSON form for comparing two records of the same reply.
#include "common/repository/token_repository.h"

namespace token_network {
/// Every JSON key, absent values as null.
QJsonObject toJson(const TokenRelationNetwork& n);
/// "chain(protocol)", or the chain alone without a protocol.
QString networkName(const TokenRelationNetwork& n);
inline bool isDepositUsable(const TokenRelationNetwork& n) { return n.depositStatus == 1 && n.relationDepositStatus == 1; }
inline bool same(const TokenRelationNetwork& a, const TokenRelationNetwork& b) { return toJson(a) == toJson(b); }
} // namespace token_network

/// A network with the address and memo fetched for it.
struct DepositNetwork
{
    TokenRelationNetwork network;
    std::optional<QString> address, memo;
};

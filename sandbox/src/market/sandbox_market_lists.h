#pragma once
// A wide market for the market tab: a few hundred made-up spot pairs and futures contracts beside
// the fixture's, each in one or two sectors, with live prices from the simulator. Spot and futures
// symbol lists, their sectors and the server favourites answer from it.
//
// Opt-in, because every ticker frame carries all of these: scripts/run and the list tests call
// registerSandboxMarketLists(server) after the server (or a reset) installed its built-in routes.
#include <QString>
#include <QStringList>

class SandboxServer;

struct SandboxMarketListsSize
{
    int spot = 300;    ///< made-up spot pairs added to the fixture's
    int futures = 200; ///< of them, also listed as futures contracts
};

void registerSandboxMarketLists(SandboxServer& server, SandboxMarketListsSize size = {});

/// The made-up base currency of pair n (deterministic, upper case, 3 to 6 letters).
QString sandboxMarketListBase(int n);

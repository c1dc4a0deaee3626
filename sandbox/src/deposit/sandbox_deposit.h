#pragma once
// Buying crypto through the outside provider: which coins it sells and which fiat it takes, and
// whether this user may buy (GET "/v1/spot/wallet/third-deposit/support-coin"). Signed-in users
// may buy; guests get the lists with buying closed.
class SandboxServer;

void registerSandboxDeposit(SandboxServer& server);

#pragma once
// The user's notes of a note currency (GET "/v1/spot/balance/nft/position").
class SandboxServer;

void registerSandboxSpotNotes(SandboxServer& server);

#pragma once
// The AI custody products and the signed-in user's AI account and orders, as the market tab's
// VeVoz lists read them, with the product icons those lists load.
class SandboxServer;

void registerSandboxAiMarket(SandboxServer& server);

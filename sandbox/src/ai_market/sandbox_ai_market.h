#pragma once
// The AI custody products with the list figures the market tab shows, the product icons those lists
// load, and the AI ledger (sandbox_ai_ledger.h) behind every other AI call.
class SandboxServer;

void registerSandboxAiMarket(SandboxServer& server);

#pragma once
// Fills common's BalanceService from the asset REST client, so trade reads the spot balances
// without naming asset. Part of installCommonServices.
void installBalanceService();

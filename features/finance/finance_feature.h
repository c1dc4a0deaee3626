#pragma once

/// Start-up: the earn account's balances for the transfer screens.
void installFinanceFeature();

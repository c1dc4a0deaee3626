#pragma once

/// Start-up: the virtual card's balances for the transfer screens.
void installRavuCardFeature();

#pragma once

/// Start-up: the AI account's balances for the transfer screens.
void installAiFeature();

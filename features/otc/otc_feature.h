#pragma once

/// Start-up: gives the fund records page its purchase tab's order list.
void installOtcFeature();

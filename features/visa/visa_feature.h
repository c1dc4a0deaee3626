#pragma once
// The card feature's start-up: the bus listener that reloads the card tab after a confirmed
// physical card application (event 218 with {"cardType": "PHYSICAL"}), whenever the tab's
// controller is registered; the card sheets' handlers; the physical card's transfer account.
void installVisaFeature();

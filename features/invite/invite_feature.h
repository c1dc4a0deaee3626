#pragma once
// The invite feature's start-up: the user centre's "share" entry opens the invite poster sheet.
void installInviteFeature();

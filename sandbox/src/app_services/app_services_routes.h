#pragma once
// The app-service endpoints: pop-ups with their read state, version, share info, open-screen data,
// device sync, push registration, uploads, captcha application, the inviter lookup, the identity-verification
// record, the card check and the public coin catalogue with its conversion rates.
class SandboxServer;

void installAppServicesRoutes(SandboxServer& server);

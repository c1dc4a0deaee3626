#pragma once
// What the first screens ask at start: the log-upload check, the newest app version and the AI
// account opening after a sign-in.
class SandboxServer;

void addFirstScreenRoutes(SandboxServer& server);

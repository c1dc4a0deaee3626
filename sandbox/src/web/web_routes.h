#pragma once
// The web side of the sandbox: the pages of the web base URL ("/h5/..."), the help-centre link
// records and the help-centre articles they point at.
class SandboxServer;

void registerWebRoutes(SandboxServer& server);

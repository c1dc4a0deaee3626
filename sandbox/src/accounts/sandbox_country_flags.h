#pragma once

#include <QJsonObject>

class SandboxServer;

/// Flag pictures of the sandbox's countries: GET /sandbox/flag/<short name>.png.
void installCountryFlagRoutes(SandboxServer& server);

/// The country list with each country's empty or missing flag address pointed at the sandbox's own flags.
QJsonObject withSandboxFlags(const SandboxServer& server, QJsonObject countries);

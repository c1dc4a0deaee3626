#pragma once
// An area that adds entries to another area's versioned list wraps that list's route.
#include <QString>
#include <nlohmann/json.hpp>
#include <string>

class SandboxServer;

/// Serves the earlier GET route's answer with extra appended to its list under listKey and suffix
/// added to its version, so a client holding the earlier version reloads; a version asked with the
/// suffix reaches the earlier route without it, any other is dropped. Nothing when path has no route.
void sandboxExtendList(SandboxServer& server, const QString& path, const std::string& suffix, const char* listKey,
                       nlohmann::ordered_json extra);

/// One coin of the public currency list as the back end sends it: depositable, withdrawable and
/// transferable, with the logo at the coin's lower-case code.
nlohmann::ordered_json sandboxCurrencyEntry(int id, const char* code, const char* name, const char* fullName, int weight,
                                            int maxPrecision = 0);

#pragma once
// The app's version as the host reports it to the process: the project's version with the build
// number after a "+" ("1.0.0+10000"), which the package information reads back as version and build.

/// "1.0.0+10000", from the build's project version.
const char* hostVersionText();
/// Sets the application version from the build's project version. Call once, early in main.
void setHostVersion();

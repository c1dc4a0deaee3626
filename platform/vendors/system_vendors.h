#pragma once
// The real local implementations, for the host program. Unit tests never call these: they keep the
// recorders, so nothing opens a browser or reads the desktop during a test run.
//
// Facilities with a meaningful desktop behaviour: clipboard, URL launcher, connectivity, device and
// package information. Every other vendor stays on its recorder, which is its local implementation.
#include "platform/channels/plugin_registrant.h"

/// Installs all of them at once.
void installSystemVendors();

/// Adds one plug-in per facility ("clipboard", "url_launcher", "connectivity", "device_info",
/// "package_info") to the host's registrant, so each is installed in isolation.
void addSystemVendorPlugins(PluginRegistrant& registrant);

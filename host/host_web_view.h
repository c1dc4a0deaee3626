#pragma once
// The web view the Runner installs before App starts: Qt WebEngine in its module beside the
// program (loaded with the first page). The app wiring test installs it the same way.

/// Points WebViewController::create() at the module; without one in the build, the stand-in stays.
void installHostWebView();

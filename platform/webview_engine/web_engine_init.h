#pragma once
// Start-up of Qt WebEngine for the host program.

/// Call first thing in main(), before the QGuiApplication is created: turns Chromium's sandbox
/// off when running as root (it refuses to start otherwise), initialises Qt WebEngine for Qt
/// Quick and makes WebViewController::create() give WebEngine-backed controllers. Web storage
/// (cookies, local storage, cache) lives under the app's support folder, "webview".
void initWebEngineForHost();

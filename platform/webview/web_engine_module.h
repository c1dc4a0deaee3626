#pragma once
// Qt WebEngine in a module of its own, loaded when the first web view is created.
//
// Linking Qt WebEngine costs every start tens of megabytes mapped and relocated before main(),
// while most runs never open a web page. The host links nothing of it: it readies the process
// before the application object exists (what WebEngine needs that early can be set without
// loading it), then points WebViewController::create() at the module.
#include <QString>

namespace WebEngineModule {

/// The module's one entry: `WebViewController* ravu_webengine_create_controller()`, a new
/// controller on Qt WebEngine owned by the caller.
inline constexpr char kCreateSymbol[] = "ravu_webengine_create_controller";

/// Call before the QGuiApplication is created: shared OpenGL contexts and the OpenGL scene graph,
/// as Qt WebEngine asks, and no Chromium sandbox when running as root (it refuses to start
/// otherwise; containers and CI run as root). Loads nothing.
void prepareProcess();

/// From now on WebViewController::create() loads the module at path the first time it is asked
/// for a controller (a relative path is taken from the program's folder) and creates controllers
/// through it. A module that cannot be loaded is reported once; create() then gives the fake.
void install(const QString& path);

/// Whether the module has been loaded into this process.
bool isLoaded();

} // namespace WebEngineModule

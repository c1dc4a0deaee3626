// The module's entry: WebEngineModule (platform/webview) looks it up when the first web view is
// created, so nothing else in the process links Qt WebEngine.
#include "platform/webview/web_engine_module.h"
#include "platform/webview_engine/web_engine_view_controller.h"

extern "C" Q_DECL_EXPORT WebViewController* ravu_webengine_create_controller()
{
    return new WebEngineViewController();
}

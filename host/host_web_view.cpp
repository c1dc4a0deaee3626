/*
 * Without RAVU_WEBENGINE_MODULE defined at build time, installHostWebView() does nothing.
 */
#include "host/host_web_view.h"

#include "platform/webview/web_engine_module.h"

void installHostWebView()
{
#ifdef RAVU_WEBENGINE_MODULE
    WebEngineModule::install(QStringLiteral(RAVU_WEBENGINE_MODULE));
#endif
}

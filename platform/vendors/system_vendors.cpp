/*
 * Puts desktop implementations behind five vendor interfaces. Each plug-in's function creates one
 * object and hands its address to that interface's setInstance, so later users of instance() reach
 * it; the channel registry passed in goes unused.
 */
#include "platform/vendors/system_vendors.h"

#include "platform/vendors/clipboard/clipboard.h"
#include "platform/vendors/connectivity/connectivity.h"
#include "platform/vendors/device_info/device_info.h"
#include "platform/vendors/package_info/package_info.h"
#include "platform/vendors/url_launcher/url_launcher.h"

void addSystemVendorPlugins(PluginRegistrant& registrant)
{
    registrant
        .add(QStringLiteral("clipboard"),
             [](MethodChannelRegistry&) {
                 // A function static is built on the first run and lives until the program exits,
                 // so the installed pointer stays valid after the function returns. Running the
                 // plug-in again installs the same object. The other four work alike.
                 static SystemClipboard clipboard;
                 Clipboard::setInstance(&clipboard);
             })
        .add(QStringLiteral("url_launcher"),
             [](MethodChannelRegistry&) {
                 static DesktopUrlLauncher launcher;
                 UrlLauncher::setInstance(&launcher);
             })
        .add(QStringLiteral("connectivity"),
             [](MethodChannelRegistry&) {
                 static SystemConnectivity connectivity;
                 Connectivity::setInstance(&connectivity);
             })
        .add(QStringLiteral("device_info"),
             [](MethodChannelRegistry&) {
                 static SystemDeviceInfo info;
                 DeviceInfo::setInstance(&info);
             })
        .add(QStringLiteral("package_info"), [](MethodChannelRegistry&) {
            static SystemPackageInfo info;
            PackageInfo::setInstance(&info);
        });
}

void installSystemVendors()
{
    // The registrant may die at the end of this call, because the vendors themselves are statics.
    PluginRegistrant registrant;
    addSystemVendorPlugins(registrant);
    registrant.registerAll();
}

/*
 * Walks a fixed table of plug-in keys and attaches each plug-in to a registry. A row holds a
 * resolver, not the registration itself, so the choice is made while the list runs: registerRows()
 * looks up the registrar, calls the resolver, then calls what it returned unless that is null.
 * Vendor rows ignore the registrar and instead install a process-wide instance that lives in a
 * function static. The resolver hook is shared state as well, and affects the passkey row alone.
 */
#include "host/generated_plugin_registrant.h"

#include "host/ekyc_plugin/ekyc_plugin.h"
#include "host/plugins/chat_push_plugin.h"
#include "host/plugins/desktop_share_sheet.h"
#include "host/plugins/local_notifications_plugin.h"
#include "platform/vendors/clipboard/clipboard.h"
#include "platform/vendors/connectivity/connectivity.h"
#include "platform/vendors/device_info/device_info.h"
#include "platform/vendors/package_info/package_info.h"
#include "platform/vendors/permissions/vcard_phone_contacts.h"
#include "platform/vendors/url_launcher/url_launcher.h"

// The passkey plug-in's library is linked weakly: when it is not there, this symbol is null.
extern "C" void ravu_passkeys_plugin_register(PluginRegistrar* registrar) __attribute__((weak));

namespace {

using Registration = GeneratedPluginRegistrant::Registration;

// When set, takes the place of the symbol check in weakPasskeys().
Registration (*g_weakResolver)() = nullptr;

// A plug-in with no desktop counterpart: the app's local layer answers for it.
void noDesktopCounterpart(PluginRegistrar&) {}

// A plug-in whose desktop counterpart is the system's implementation of its vendor interface,
// kept for the life of the process.
template<class Vendor, class SystemImpl>
void systemVendor(PluginRegistrar&)
{
    // One object for each pair of Vendor and SystemImpl, built when its row first runs. Running
    // the list for a second registry installs the same object again.
    static SystemImpl impl;
    Vendor::setInstance(&impl);
}

// The desktop's address book: a vCard file named by RAVU_CONTACTS_VCARD, else none (an empty book).
void contacts(PluginRegistrar&)
{
    // Read on each run, but the static below keeps the path of the first run that found one; a
    // later change of the variable does not reach it.
    const QString path = qEnvironmentVariable("RAVU_CONTACTS_VCARD");
    if (path.isEmpty())
        return;
    static VCardPhoneContacts impl(path);
    PhoneContacts::setInstance(&impl);
}

void passkeysThroughWeakSymbol(PluginRegistrar& registrar)
{
    // Calling a null symbol would crash, so this function's address is handed out only after the
    // check in weakPasskeys().
    ravu_passkeys_plugin_register(&registrar);
}

// Turns a registration known at compile time into a resolver of the shape Row::resolve needs:
// bound<&contacts>() returns the address of contacts without running it.
template<Registration R>
Registration bound()
{
    return R;
}

Registration weakPasskeys()
{
    // The hook is asked first and its answer is final, null included, so a test can act out an
    // absent library even where the symbol is linked.
    if (g_weakResolver)
        return g_weakResolver();
    return ravu_passkeys_plugin_register ? &passkeysThroughWeakSymbol : nullptr;
}

// Resolves to a function that does nothing, not to null, so these rows still count as registered.
constexpr auto none = &bound<&noDesktopCounterpart>;

} // namespace

const std::vector<GeneratedPluginRegistrant::Row>& GeneratedPluginRegistrant::rows()
{
    // The order here is the order of registration. Only the passkey row can resolve to null; the
    // others give the address of a defined function.
    static const std::vector<Row> table = {
        {"AdjustSdkPlugin", none},
        {"AppBadgePlugin", none},
        {"AppLinksPlugin", none},
        {"AppTrackingTransparencyPlugin", none},
        {"XSharePlugin", none},
        {"AppsflyerSdkPlugin", none},
        {"AudioPlayersPlugin", none},
        {"VideoPlayerControlsPlugin", none},
        {"CameraPlugin", none},
        {"ConnectivityPlugin", &bound<&systemVendor<Connectivity, SystemConnectivity>>},
        {"DeviceInfoPlugin", &bound<&systemVendor<DeviceInfo, SystemDeviceInfo>>},
        {"EkycPlugin", &bound<&EkycPlugin::registerWithRegistrar>},
        {"FacebookAppEventsPlugin", none},
        {"ContactsPlugin", &bound<&contacts>},
        {"RsaSignPlugin", none},
        {"VideoThumbnailPlugin", none},
        {"FilePickerPlugin", none},
        {"FirebaseAnalyticsPlugin", none},
        {"FirebaseAuthPlugin", none},
        {"FirebaseCorePlugin", none},
        {"FirebaseCrashlyticsPlugin", none},
        {"FirebaseMessagingPlugin", none},
        {"FirebasePerformancePlugin", none},
        {"KeyboardVisibilityPlugin", none},
        {"LocalNotificationsPlugin", &bound<&LocalNotificationsPlugin::registerWithRegistrar>},
        {"NativeSplashPlugin", none},
        {"EngageLabPushPlugin", none},
        {"ToastPlugin", none},
        {"GoogleSignInPlugin", none},
        {"CaptchaPlugin", none},
        {"HapticFeedbackPlugin", none},
        {"ImageClipboardPlugin", none},
        {"ImageCropperPlugin", none},
        {"ImageGallerySaverPlugin", none},
        {"ImagePickerPlugin", none},
        {"OpenFilePlugin", none},
        {"PackageInfoPlugin", &bound<&systemVendor<PackageInfo, SystemPackageInfo>>},
        {"PasskeysPlugin", &weakPasskeys},
        {"ClipboardPlugin", &bound<&systemVendor<Clipboard, SystemClipboard>>},
        {"PathProviderPlugin", none},
        {"PermissionHandlerPlugin", none},
        {"PhotoManagerPlugin", none},
        {"PointerInterceptorPlugin", none},
        {"QrScannerPlugin", none},
        {"AudioRecorderPlugin", none},
        {"ScreenshotDetectorPlugin", none},
        {"SharePlugin", &bound<&systemVendor<ShareSheet, DesktopShareSheet>>},
        {"SharedPreferencesPlugin", none},
        {"AppleSignInPlugin", none},
        {"SocialSharePlugin", none},
        {"SqlitePlugin", none},
        {"ChatPushPlugin", &bound<&ChatPushPlugin::registerWithRegistrar>},
        {"ChatSdkPlugin", none},
        {"ChatUiKitPlugin", none},
        {"PerformanceMonitorPlugin", none},
        {"DeviceFingerprintPlugin", none},
        {"UserAgentClientHintsPlugin", none},
        {"UrlLauncherPlugin", &bound<&systemVendor<UrlLauncher, DesktopUrlLauncher>>},
        {"VideoPlayerPlugin", none},
        {"WakelockPlugin", none},
        {"WebViewPlugin", none},
    };
    return table;
}

void GeneratedPluginRegistrant::registerWithRegistry(PluginRegistry& registry)
{
    registerRows(registry, rows());
}

void GeneratedPluginRegistrant::registerRows(PluginRegistry& registry, const std::vector<Row>& rows)
{
    for (const Row& row : rows) {
        // Looked up before the row is resolved, so the registry is asked for a key even when
        // nothing registers on it. Without the passkey library the real table makes 61 lookups and
        // 60 registrations.
        PluginRegistrar& registrar = registry.registrarFor(QString::fromLatin1(row.key));
        if (Registration registration = row.resolve())
            registration(registrar);
    }
}

void GeneratedPluginRegistrant::setWeakRowResolverForTest(Registration (*resolve)())
{
    // Takes effect at the next run of the list, as rows are resolved afresh each time. It stays
    // set for the whole process until it is reset.
    g_weakResolver = resolve;
}

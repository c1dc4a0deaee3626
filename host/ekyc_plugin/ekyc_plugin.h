#pragma once
// The host's side of the "ekyc_plugin" channel: "start" runs the face-verification kit with the
// app's token and settings and answers once, with the kit's success message or an error result
// carrying the kit's code; "release" discards the kit's shared instance.
//
// One verification at a time: a "start" while another is unanswered is refused at once with
// kBusyCode, and the first stays pending. Error details (they carry the verification token) are
// passed on to the app and never logged.
#include "host/ekyc_plugin/face_kit.h"
#include "host/plugin_registry.h"

#include <memory>

class EkycPlugin
{
public:
    static constexpr const char* kChannel = "ekyc_plugin";
    /// The code of a "start" refused because another one is still unanswered.
    static constexpr int kBusyCode = -3;

    /// Opens the channel on the registrar's messenger with a new plug-in as its handler.
    static void registerWithRegistrar(PluginRegistrar& registrar);

    void handleMethodCall(const MethodCall& call, const MethodResult& result);

    static qint64 int2ocrtype(qint64 value) { return value; }
    static quint64 int2langtype(qint64 value);

    /// The configuration a "start" with these arguments hands the kit.
    static FaceKitConfig configFor(const QVariant& arguments);

private:
    void start(const MethodCall& call, const MethodResult& result);

    // Whether this plug-in's last "start" is still unanswered; shared with its callbacks.
    std::shared_ptr<bool> _pending = std::make_shared<bool>(false);
};

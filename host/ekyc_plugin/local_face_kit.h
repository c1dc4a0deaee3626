#pragma once
// The desktop stand-in for the face-verification kit: a dialog over the app with Verify and Cancel.
// Verify passes; Cancel is the user's cancel. A configuration without a usable token is refused at
// once, as the kit does.
#include "host/ekyc_plugin/face_kit.h"

#include <QUrl>
#include <memory>

class LocalFaceKit : public FaceKit
{
public:
    static QUrl dialogUrl() { return QUrl(QStringLiteral("qrc:/host/ekyc_plugin/FaceKitDialog.qml")); }
    /// Tokens shorter than this name no service region.
    static constexpr int kMinTokenLength = 8;

    void start(const FaceKitConfig& config, Success onSuccess, Failure onFailure) override;
};

class LocalFaceKitProvider : public FaceKit::Provider
{
public:
    FaceKit& sharedInstance() override;
    void discardSharedInstance() override { _shared.reset(); }
    bool hasSharedInstance() const { return _shared != nullptr; }

private:
    std::unique_ptr<LocalFaceKit> _shared;
};

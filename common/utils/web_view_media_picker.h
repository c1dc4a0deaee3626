#pragma once
// Makes image file inputs of web pages work inside the app's web view: a script injected into each
// page takes over taps on those inputs and posts a pick request on the channel
// "RavuWebViewFilePicker"; the app asks for a source (camera or album), picks the images and hands
// them back to the input as files, as if the user had chosen them in the page.
//
// The web page installs the channel before its first load (initFilePicker) and injects the script
// whenever a page finishes loading (injectFilePickerHook). One pick runs at a time, app-wide.
#include "platform/vendors/image_picker/image_picker.h"

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class WebViewController;

class WebViewMediaPicker
{
public:
    static constexpr const char* kChannelName = "RavuWebViewFilePicker";
    static constexpr qint64 kMaxFileBytes = 5242880;
    static constexpr double kMaxSide = 1024;

    /// Asks the user where the images come from; nothing when they chose none (or were refused
    /// the permission it needs).
    using SourceChooser = std::function<QCoro::Task<std::optional<ImageSource>>()>;

    /// Installs the channel on the controller, once per controller.
    static QCoro::Task<> initFilePicker(WebViewController* controller);
    /// Runs the take-over script in the current page when the controller has the channel.
    static QCoro::Task<> injectFilePickerHook(WebViewController* controller);

    /// The source sheet shown by the default chooser (a bottom-sheet route that pops with
    /// "camera", "album" or nothing).
    static QUrl sourceSheetUrl();
    /// Replaces the source choice (tests, other shells); an empty function restores the sheet.
    static void setSourceChooser(SourceChooser chooser);

    /// Whether a pick is in progress.
    static bool isBusy();
    /// Whether the channel is installed on the controller by this picker.
    static bool isReady(const WebViewController* controller);

    /// The scripts, as run in the page.
    static QString takeOverScript();
    static QString applyFilesScript(const QJsonArray& records);
    static QString clearPendingInputScript();

    /// Serves one pick request of the page shown by controller (message: {"multiple": bool}).
    static QCoro::Task<> _handleIosPickRequest(WebViewController* controller, QString message);

private:
    static void _initIosFilePicker(WebViewController* controller);
    static QCoro::Task<std::optional<ImageSource>> _showIosSourcePicker();
    static QCoro::Task<> _clearPendingInput(WebViewController* controller);
};

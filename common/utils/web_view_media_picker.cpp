#include "common/utils/web_view_media_picker.h"
#include "common/base/error_zone.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "l10n/lt_runtime.h"

#include "common/log/logger.h"
#include "common/utils/app_permission.h"
#include "common/utils/media_picker.h"
#include "platform/router/router.h"
#include "platform/webview/web_view_controller.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <exception>

namespace {

// Controllers that carry the channel. Held weakly: a controller that goes is dropped, so a new one
// created at the same address is never taken for ready.
QList<QPointer<WebViewController>>& readyControllers()
{
    static QList<QPointer<WebViewController>> list;
    list.removeIf([](const QPointer<WebViewController>& p) { return p.isNull(); });
    return list;
}

bool& busy()
{
    static bool flag = false;
    return flag;
}

WebViewMediaPicker::SourceChooser& chooser()
{
    static WebViewMediaPicker::SourceChooser c;
    return c;
}

QUrl& sheetUrl()
{
    static QUrl url(QStringLiteral("qrc:/App/common/widgets/SelectPickerMedia.qml"));
    return url;
}

const char* const kTakeOverScript = R"JS((function () {
  if (window.__ravuFilePickerInstalled) return;
  window.__ravuFilePickerInstalled = true;
  function isFileInput(node) {
    return !!node && node.nodeType === 1 && node.tagName === 'INPUT' && String(node.type).toLowerCase() === 'file';
  }
  function wanted(input) {
    if (!isFileInput(input) || input.__ravuHooked) return false;
    var accept = (input.getAttribute('accept') || '').toLowerCase();
    return accept === '' || accept === '*/*' || accept.indexOf('image') !== -1;
  }
  function hook(input) {
    if (!wanted(input)) return;
    input.__ravuHooked = true;
    input.addEventListener('click', function (event) {
      event.preventDefault();
      event.stopImmediatePropagation();
      window.__ravuPendingFileInput = input;
      var channel = window.RavuWebViewFilePicker;
      if (channel && typeof channel.postMessage === 'function') {
        channel.postMessage(JSON.stringify({ multiple: input.multiple === true }));
      }
    }, true);
  }
  function scan(root) {
    if (!root || typeof root.querySelectorAll !== 'function') return;
    var inputs = root.querySelectorAll('input[type="file" i]');
    for (var i = 0; i < inputs.length; i++) hook(inputs[i]);
  }
  scan(document);
  new MutationObserver(function (mutations) {
    for (var m = 0; m < mutations.length; m++) {
      var added = mutations[m].addedNodes;
      for (var n = 0; n < added.length; n++) {
        var node = added[n];
        if (node.nodeType !== 1) continue;
        hook(node);
        scan(node);
      }
    }
  }).observe(document.documentElement, { childList: true, subtree: true });
})();)JS";

const char* const kApplyFilesScript = R"JS((function (records) {
  var input = window.__ravuPendingFileInput;
  if (!input) return;
  var transfer = new DataTransfer();
  for (var r = 0; r < records.length; r++) {
    var binary = atob(records[r].base64);
    var bytes = new Uint8Array(binary.length);
    for (var i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
    transfer.items.add(new File([bytes], records[r].name, { type: 'image/jpeg' }));
  }
  input.files = transfer.files;
  input.dispatchEvent(new Event('change', { bubbles: true }));
  input.dispatchEvent(new Event('input', { bubbles: true }));
  window.__ravuPendingFileInput = null;
})(%1);)JS";

QString logPrefix()
{
    return QStringLiteral("[WebViewMediaPicker][iOS]");
}

} // namespace

QString WebViewMediaPicker::takeOverScript()
{
    return QString::fromUtf8(kTakeOverScript);
}

QString WebViewMediaPicker::applyFilesScript(const QJsonArray& records)
{
    return QString::fromUtf8(kApplyFilesScript).arg(QString::fromUtf8(QJsonDocument(records).toJson(QJsonDocument::Compact)));
}

QString WebViewMediaPicker::clearPendingInputScript()
{
    return QStringLiteral("window.__ravuPendingFileInput = null;");
}

QUrl WebViewMediaPicker::sourceSheetUrl()
{
    return sheetUrl();
}

void WebViewMediaPicker::setSourceChooser(SourceChooser c)
{
    chooser() = std::move(c);
}

bool WebViewMediaPicker::isBusy()
{
    return busy();
}

bool WebViewMediaPicker::isReady(const WebViewController* controller)
{
    for (const auto& p : readyControllers()) {
        if (p.data() == controller)
            return true;
    }
    return false;
}

QCoro::Task<> WebViewMediaPicker::initFilePicker(WebViewController* controller)
{
    if (controller)
        _initIosFilePicker(controller);
    co_return;
}

void WebViewMediaPicker::_initIosFilePicker(WebViewController* controller)
{
    if (isReady(controller))
        return;
    QPointer<WebViewController> weak(controller);
    const bool added = controller->addJavaScriptChannel(QString::fromLatin1(kChannelName), [weak](const QString& message) {
        if (weak)
            AppErrorZone::run(_handleIosPickRequest(weak.data(), message));
    });
    if (added)
        readyControllers().append(weak);
}

QCoro::Task<> WebViewMediaPicker::injectFilePickerHook(WebViewController* controller)
{
    if (!controller || !isReady(controller))
        co_return;
    try {
        co_await controller->runJavaScript(takeOverScript());
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("[WebViewMediaPicker][iOS] inject hook: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<> WebViewMediaPicker::_clearPendingInput(WebViewController* controller)
{
    QPointer<WebViewController> web(controller);
    if (!web)
        co_return;
    try {
        co_await web->runJavaScript(clearPendingInputScript());
    } catch (...) {
        // The page may be gone or busy; nothing is waiting on the input then.
    }
}

QCoro::Task<std::optional<ImageSource>> WebViewMediaPicker::_showIosSourcePicker()
{
    Router& router = Router::instance();
    if (!router.hasContext())
        co_return std::nullopt;
    // The shared framed sheet with the two media rows, left-aligned and without their Cancel row.
    // Named, not braced in the co_await: GCC 12 destroys such a temporary twice.
    const RoutePage content{sheetUrl(), {{QStringLiteral("showCancel"), false}, {QStringLiteral("alignment"), int(Qt::AlignLeft)}}};
    const QString title = LtRuntime::textByKey(QStringLiteral("kyc_select_picture"));
    const QVariant row = co_await showBottomDialog(content, title);
    const QString choice = row.toString();
    const std::function<void()> nothingMore;
    if (choice == QLatin1String("camera")) {
        const bool granted = co_await AppPermission::camera.checkAndWait(nullptr, Permission::camera, nothingMore);
        co_return granted ? std::optional<ImageSource>(ImageSource::camera) : std::nullopt;
    }
    if (choice == QLatin1String("album")) {
        const bool granted = co_await AppPermission::photos.checkAndWait(nullptr, Permission::photos, nothingMore);
        co_return granted ? std::optional<ImageSource>(ImageSource::gallery) : std::nullopt;
    }
    // Closed without a row.
    co_return std::nullopt;
}

QCoro::Task<> WebViewMediaPicker::_handleIosPickRequest(WebViewController* controller, QString message)
{
    if (busy())
        co_return;
    busy() = true;
    QPointer<WebViewController> web(controller);
    bool clear = false;
    try {
        QJsonParseError parseError;
        const QJsonDocument doc = QJsonDocument::fromJson(message.toUtf8(), &parseError);
        if (!doc.isObject())
            throw std::runtime_error("pick request is not a JSON object");
        const bool multiple = doc.object().value(QStringLiteral("multiple")) == QJsonValue(true);

        const SourceChooser choose = chooser() ? chooser() : SourceChooser(&WebViewMediaPicker::_showIosSourcePicker);
        const std::optional<ImageSource> source = co_await choose();

        QStringList files;
        if (!source) {
            clear = true;
        } else if (*source == ImageSource::camera) {
            if (auto f = co_await MediaPicker::pickImage(ImageSource::camera, kMaxSide, kMaxSide))
                files.append(*f);
        } else if (multiple) {
            files = co_await MediaPicker::pickMultiImage();
        } else {
            if (auto f = co_await MediaPicker::pickImage(ImageSource::gallery, kMaxSide, kMaxSide))
                files.append(*f);
        }

        QJsonArray records;
        for (int i = 0; i < files.size(); ++i) {
            const QFileInfo info(files.at(i));
            if (!info.exists() || !info.isFile())
                continue;
            if (info.size() > kMaxFileBytes) {
                logger.w(QStringLiteral("%1 skip %2: %3B > %4").arg(logPrefix(), files.at(i)).arg(info.size()).arg(kMaxFileBytes));
                continue;
            }
            QFile file(files.at(i));
            if (!file.open(QIODevice::ReadOnly))
                throw std::runtime_error("cannot read a picked file");
            records.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("photo_%1.jpg").arg(i + 1)},
                                       {QStringLiteral("base64"), QString::fromLatin1(file.readAll().toBase64())}});
        }

        if (records.isEmpty())
            clear = true;
        else if (web)
            co_await web->runJavaScript(applyFilesScript(records));
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("%1: %2").arg(logPrefix(), QString::fromUtf8(e.what())));
        clear = true;
    }
    if (clear)
        co_await _clearPendingInput(web.data());
    busy() = false;
}

#include "common/utils/web_view_media_picker.h"

#include "common/log/console_capture_test.h"
#include "common/utils/recording_dialogs_test.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "platform/router/router.h"
#include "platform/vendors/permissions/device_permissions.h"
#include "platform/webview/fake_web_view_controller.h"
#include "tests/support/page_harness.h"

#include <QCoro/QCoroTimer>
#include <QFile>
#include <QJSEngine>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

/// A picker that hands back the files it is told to, as they are (no re-encoding), and records how
/// it was asked.
class ScriptedPicker : public ImagePicker
{
public:
    QCoro::Task<std::optional<QString>> pickImage(ImageSource source, ImagePickOptions options) override
    {
        calls << QStringLiteral("pickImage %1 %2x%3 q%4")
                     .arg(source == ImageSource::camera ? "camera" : "gallery")
                     .arg(options.maxWidth.value_or(0))
                     .arg(options.maxHeight.value_or(0))
                     .arg(options.imageQuality);
        const QStringList next = answers.isEmpty() ? QStringList() : answers.takeFirst();
        co_return next.isEmpty() ? std::nullopt : std::optional<QString>(next.first());
    }
    QCoro::Task<QStringList> pickMultiImage(ImagePickOptions options, int limit) override
    {
        calls << QStringLiteral("pickMultiImage %1x%2 q%3 limit %4")
                     .arg(options.maxWidth.value_or(0))
                     .arg(options.maxHeight.value_or(0))
                     .arg(options.imageQuality)
                     .arg(limit);
        co_return answers.isEmpty() ? QStringList() : answers.takeFirst();
    }

    QList<QStringList> answers;
    QStringList calls;
};

/// What the page's window.RavuWebViewFilePicker.postMessage reaches: the web view's channel, after
/// the page's call has returned, as a real view delivers it.
class PageChannel : public QObject
{
    Q_OBJECT
public:
    explicit PageChannel(FakeWebViewController* web) : web(web) {}
    Q_INVOKABLE void postMessage(const QString& message)
    {
        QMetaObject::invokeMethod(
            this, [this, message] { web->postChannelMessage(WebViewMediaPicker::kChannelName, message); }, Qt::QueuedConnection);
    }
    FakeWebViewController* web;
};

// Just enough of a document for the injected scripts: file inputs with listeners and events, a
// mutation observer the test can trigger, files and base64 decoding.
const char* kFakeDom = R"JS(
var window = (function () { return this; })();
function Event(type, init) { this.type = type; this.bubbles = !!(init && init.bubbles); }
function File(parts, name, options) { this.name = name; this.type = options.type; this.size = parts[0].length; }
function DataTransfer() { var list = []; this.items = { add: function (f) { list.push(f); } }; this.files = list; }
function atob(text) {
  var chars = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/', out = '', bits = 0, value = 0;
  for (var i = 0; i < text.length; i++) {
    var c = chars.indexOf(text.charAt(i));
    if (c < 0) continue;
    value = (value << 6) | c; bits += 6;
    if (bits >= 8) { bits -= 8; out += String.fromCharCode((value >> bits) & 255); }
  }
  return out;
}
var observers = [];
function MutationObserver(callback) { this.callback = callback; observers.push(this); }
MutationObserver.prototype.observe = function (target, options) { this.target = target; this.options = options; };
function makeInput(accept, multiple) {
  var input = { nodeType: 1, tagName: 'INPUT', type: 'file', multiple: multiple, attributes: {}, listeners: [], events: [],
    files: null, children: [] };
  if (accept !== null) input.attributes.accept = accept;
  input.getAttribute = function (n) { return n in input.attributes ? input.attributes[n] : null; };
  input.addEventListener = function (type, fn, capture) { input.listeners.push({ type: type, fn: fn, capture: capture }); };
  input.dispatchEvent = function (e) { input.events.push(e.type + (e.bubbles ? '' : '!')); };
  input.querySelectorAll = function () { return []; };
  return input;
}
var inputs = [makeInput('image/*', true), makeInput('application/pdf', false), makeInput(null, false)];
var document = { documentElement: { nodeType: 1 }, querySelectorAll: function () { return inputs.slice(); } };
function click(input) {
  var e = { prevented: false, stopped: false,
    preventDefault: function () { this.prevented = true; }, stopImmediatePropagation: function () { this.stopped = true; } };
  input.listeners.forEach(function (l) { if (l.type === 'click') l.fn(e); });
  return e;
}
function addInput(accept) {
  var wrapper = { nodeType: 1, tagName: 'DIV' }, input = makeInput(accept, false);
  wrapper.querySelectorAll = function () { return [input]; };
  inputs.push(input);
  observers.forEach(function (o) { o.callback([{ addedNodes: [wrapper] }]); });
  return input;
}
)JS";

class WebViewMediaPickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        js.evaluate(QString::fromUtf8(kFakeDom));
        QJSEngine::setObjectOwnership(&channel, QJSEngine::CppOwnership);
        js.globalObject().setProperty("RavuWebViewFilePicker", js.newQObject(&channel));
        web.setScriptHandler([this](const QString& script) -> QVariant {
            const QJSValue v = js.evaluate(script);
            if (v.isError())
                throw WebViewScriptError(v.toString().toStdString());
            return v.toVariant();
        });
        QCoro::waitFor(WebViewMediaPicker::initFilePicker(&web));
        QCoro::waitFor(WebViewMediaPicker::injectFilePickerHook(&web));
        WebViewMediaPicker::setSourceChooser([this]() -> QCoro::Task<std::optional<ImageSource>> {
            ++sourceQuestions;
            co_return source;
        });
    }
    void TearDown() override
    {
        WebViewMediaPicker::setSourceChooser({});
        Router::instance().reset();
        Router::instance().setHasContextForTesting(false);
    }

    QString file(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    QJSValue eval(const QString& code) { return js.evaluate(code); }
    /// Taps the first input (images, multiple) and waits until the pick is done.
    void tapImageInput() { tap(0); }
    /// Taps an input and waits until the pick its request started is over.
    void tap(int input)
    {
        eval(QString("click(inputs[%1])").arg(input));
        QCoreApplication::processEvents(); // the page's message arrives after its call returned
        ASSERT_TRUE(QTest::qWaitFor([] { return !WebViewMediaPicker::isBusy(); }, 2000));
    }
    QString files(int input) { return eval(QString("(inputs[%1].files || []).map(function (f) { return f.name + ':' + f.size; }).join(',')").arg(input)).toString(); }
    QString events(int input) { return eval(QString("inputs[%1].events.join(',')").arg(input)).toString(); }
    bool pending() { return !eval("window.__ravuPendingFileInput == null").toBool(); }

    QTemporaryDir dir;
    QJSEngine js;
    FakeWebViewController web;
    PageChannel channel{&web};
    ScriptedPicker picker;
    ScopedVendor<ImagePicker> usePicker{picker};
    std::optional<ImageSource> source = ImageSource::gallery;
    int sourceQuestions = 0;
};

TEST_F(WebViewMediaPickerTest, ImageInputsAreTakenOverOnceAndOthersKeepTheirOwnPicker)
{
    QCoro::waitFor(WebViewMediaPicker::injectFilePickerHook(&web)); // a second injection into the same page
    EXPECT_EQ(eval("inputs[0].listeners.length").toInt(), 1);
    EXPECT_EQ(eval("inputs[1].listeners.length").toInt(), 0) << "a PDF-only input is left alone";
    EXPECT_EQ(eval("inputs[2].listeners.length").toInt(), 1) << "an input without accept is taken over";
    EXPECT_TRUE(eval("inputs[0].listeners[0].capture").toBool());

    const QJSValue added = eval("addInput('IMAGE/PNG')");
    EXPECT_EQ(added.property("listeners").property("length").toInt(), 1) << "inputs added later are taken over too";
    EXPECT_EQ(eval("addInput('*/*').listeners.length").toInt(), 1);
    EXPECT_EQ(eval("addInput('.pdf').listeners.length").toInt(), 0);

    const QJSValue e = eval("click(inputs[2])");
    EXPECT_TRUE(e.property("prevented").toBool());
    EXPECT_TRUE(e.property("stopped").toBool());
    EXPECT_TRUE(pending());
}

TEST_F(WebViewMediaPickerTest, PickedImagesReachTheInputAsNumberedJpegFiles)
{
    picker.answers = {{file("a.jpg", "AAAA"), file("b.jpg", QByteArray(3, 'b')), file("c.jpg", "cc")}};
    tapImageInput();
    EXPECT_EQ(picker.calls, QStringList{"pickMultiImage 1024x1024 q90 limit 6"});
    EXPECT_EQ(files(0), "photo_1.jpg:4,photo_2.jpg:3,photo_3.jpg:2");
    EXPECT_EQ(events(0), "change,input") << "one bubbling change, then one bubbling input";
    EXPECT_EQ(eval("inputs[0].files[0].type").toString(), "image/jpeg");
    EXPECT_FALSE(pending());
}

TEST_F(WebViewMediaPickerTest, OversizeAndMissingFilesAreLeftOut)
{
    ConsoleCapture console;
    const QString big = file("big.jpg", QByteArray(WebViewMediaPicker::kMaxFileBytes + 1, 'x'));
    picker.answers = {{big, dir.filePath("gone.jpg"), file("ok.jpg", "ok")}};
    tapImageInput();
    EXPECT_EQ(files(0), "photo_3.jpg:2") << "names keep the position among the picked files";
    EXPECT_TRUE(console.all().contains(QString("[WebViewMediaPicker][iOS] skip %1: 5242881B > 5242880").arg(big)))
        << console.all().toStdString();

    picker.answers = {{big}};
    tapImageInput();
    EXPECT_EQ(files(0), "photo_3.jpg:2") << "the input keeps its earlier files";
    EXPECT_FALSE(pending());
    EXPECT_EQ(web.scripts().last(), WebViewMediaPicker::clearPendingInputScript());
}

TEST_F(WebViewMediaPickerTest, TheSourceDecidesHowImagesArePicked)
{
    struct Case
    {
        const char* name;
        std::optional<ImageSource> source;
        int input;
        QString call;
    };
    const Case cases[] = {
        {"camera", ImageSource::camera, 0, "pickImage camera 1024x1024 q90"},
        {"album, one file", ImageSource::gallery, 2, "pickImage gallery 1024x1024 q90"},
        {"no source", std::nullopt, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        source = c.source;
        picker.calls.clear();
        picker.answers = {{file("p.jpg", "pic")}};
        tap(c.input);
        EXPECT_EQ(picker.calls.join(""), c.call);
        EXPECT_FALSE(pending());
    }
    EXPECT_EQ(files(0), "photo_1.jpg:3");
    EXPECT_EQ(files(2), "photo_1.jpg:3");
}

TEST_F(WebViewMediaPickerTest, OnePickAtATimeAndBadRequestsEndCleanly)
{
    ConsoleCapture console;
    bool release = false;
    WebViewMediaPicker::setSourceChooser([&]() -> QCoro::Task<std::optional<ImageSource>> {
        ++sourceQuestions;
        while (!release)
            co_await QCoro::sleepFor(std::chrono::milliseconds(5));
        co_return std::nullopt;
    });
    web.postChannelMessage(WebViewMediaPicker::kChannelName, "{\"multiple\":false}");
    EXPECT_TRUE(WebViewMediaPicker::isBusy());
    web.postChannelMessage(WebViewMediaPicker::kChannelName, "{\"multiple\":true}");
    EXPECT_EQ(sourceQuestions, 1) << "a request during a pick is ignored";
    release = true;
    ASSERT_TRUE(QTest::qWaitFor([] { return !WebViewMediaPicker::isBusy(); }, 2000));

    web.postChannelMessage(WebViewMediaPicker::kChannelName, "not json");
    EXPECT_FALSE(WebViewMediaPicker::isBusy());
    EXPECT_EQ(sourceQuestions, 1);
    EXPECT_TRUE(console.all().contains("[WebViewMediaPicker][iOS]: ")) << console.all().toStdString();
    EXPECT_EQ(web.scripts().last(), WebViewMediaPicker::clearPendingInputScript());
}

TEST_F(WebViewMediaPickerTest, ChannelIsInstalledOncePerLiveControllerAndInjectionFailuresAreLogged)
{
    EXPECT_TRUE(WebViewMediaPicker::isReady(&web));
    QCoro::waitFor(WebViewMediaPicker::initFilePicker(&web));
    EXPECT_EQ(web.javaScriptChannels(), QStringList{"RavuWebViewFilePicker"});

    auto other = std::make_unique<FakeWebViewController>();
    QCoro::waitFor(WebViewMediaPicker::injectFilePickerHook(other.get()));
    EXPECT_TRUE(other->scripts().isEmpty()) << "no channel, no script";
    QCoro::waitFor(WebViewMediaPicker::initFilePicker(other.get()));
    const WebViewController* address = other.get();
    other.reset();
    EXPECT_FALSE(WebViewMediaPicker::isReady(address)) << "a controller that went is forgotten";

    ConsoleCapture console;
    web.setScriptHandler([](const QString&) -> QVariant { throw WebViewScriptError("TypeError: no document"); });
    QCoro::waitFor(WebViewMediaPicker::injectFilePickerHook(&web));
    EXPECT_TRUE(console.all().contains("[WebViewMediaPicker][iOS] inject hook: TypeError: no document")) << console.all().toStdString();
}

class WebViewSourceSheetTest : public WebViewMediaPickerTest
{
protected:
    void SetUp() override
    {
        WebViewMediaPickerTest::SetUp();
        WebViewMediaPicker::setSourceChooser({}); // the real sheet
        Router& router = Router::instance();
        router.setRoutes({GetPage("/", QUrl("qrc:/none/Home.qml"))});
        router.toNamed("/");
        router.setHasContextForTesting(true);
    }
    RecordingDevicePermissions permissions;
    ScopedVendor<DevicePermissions> usePermissions{permissions};
    RecordingDialogs dialogs;
};

TEST_F(WebViewSourceSheetTest, RowsOfTheSheetCheckTheirPermissionFirst)
{
    picker.answers = {{file("p.jpg", "pic")}};
    eval("click(inputs[2])");
    QCoreApplication::processEvents();
    ASSERT_TRUE(Router::instance().isBottomSheetOpen());
    // The shared framed sheet, titled, with the media rows left-aligned and no Cancel row.
    const RoutePage shown = Router::instance().top()->page;
    EXPECT_EQ(shown.component, bottomDialogFrameUrl);
    EXPECT_EQ(shown.properties.value("title").toString(), "Select Image");
    EXPECT_EQ(shown.properties.value("contentUrl").toUrl(), WebViewMediaPicker::sourceSheetUrl());
    EXPECT_EQ(shown.properties.value("contentProperties").toMap(), (QVariantMap{{"showCancel", false}, {"alignment", int(Qt::AlignLeft)}}));

    Router::instance().closeBottomSheet("camera");
    ASSERT_TRUE(QTest::qWaitFor([] { return !WebViewMediaPicker::isBusy(); }, 2000));
    QCoreApplication::processEvents();
    EXPECT_EQ(permissions.promptCount(Permission::camera), 1);
    EXPECT_EQ(picker.calls, QStringList{"pickImage camera 1024x1024 q90"});
    EXPECT_EQ(files(2), "photo_1.jpg:3");
}

TEST_F(WebViewSourceSheetTest, RefusedPermissionOrAClosedSheetEndThePickWithoutFiles)
{
    permissions.setStatus(Permission::photos, PermissionStatus::permanentlyDenied);
    eval("click(inputs[2])");
    QCoreApplication::processEvents();
    Router::instance().closeBottomSheet("album");
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.isOpen(); }, 2000));
    EXPECT_TRUE(WebViewMediaPicker::isBusy()) << "the pick waits for the prompt";
    dialogs.tapOk(); // off to the settings: no answer for the pick either
    ASSERT_TRUE(QTest::qWaitFor([] { return !WebViewMediaPicker::isBusy(); }, 2000));
    EXPECT_TRUE(picker.calls.isEmpty());

    eval("click(inputs[2])");
    QCoreApplication::processEvents();
    ASSERT_TRUE(Router::instance().isBottomSheetOpen()) << "the next tap is served at once";
    Router::instance().closeBottomSheet(); // dragged down
    ASSERT_TRUE(QTest::qWaitFor([] { return !WebViewMediaPicker::isBusy(); }, 2000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(pending());

    Router::instance().setHasContextForTesting(false);
    tap(2);
    EXPECT_FALSE(Router::instance().isBottomSheetOpen()) << "no screen, no sheet";
}

TEST(WebViewMediaSourceSheet, RowsCloseTheSheetWithTheirSource)
{
    Router& router = Router::instance();
    router.setRoutes({GetPage("/", QUrl("qrc:/none/Home.qml"))});
    router.toNamed("/");
    QCoro::Task<QVariant> sheet = router.bottomSheet(RoutePage{WebViewMediaPicker::sourceSheetUrl(), {}});

    PageHarness page;
    ASSERT_TRUE(page.load(WebViewMediaPicker::sourceSheetUrl(), {{"showCancel", false}, {"alignment", int(Qt::AlignLeft)}},
                          PageLoadOptions{QSize(375, 812), false}));
    EXPECT_FALSE(page.item("pickerCancel")->isVisible()) << "no Cancel row in the web page's sheet";
    page.tap("pickerAlbum");
    EXPECT_EQ(QCoro::waitFor(sheet).toString(), "album");
    router.reset();
    QCoreApplication::processEvents(); // routes' results complete through queued calls
}

} // namespace

#include "web_view_media_picker_test.moc"

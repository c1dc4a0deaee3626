// The reference for the start-up and idle benches: the smallest Qt Quick window (one coloured
// rectangle) that prints "first-frame" when it has drawn its first frame and quits; with
// --idle-frames SECONDS, a bare list of 12 rows whose prices tick once a second, which counts the
// frames it draws over SECONDS after settling and prints them with its CPU time; with --idle-book
// SECONDS, the same count for a bare order book of 2 × 8 levels whose depths all move once a second,
// each bar sliding to its new width over 500 ms, eased in and out: the frames the book's design asks
// for, drawn the plain way (a rectangle a bar, a frame an animation step); with --first-page, what
// the Runner's first frame shows on a first start (the onboarding page's picture, texts and dots in
// the app's font), drawn the plain way: the fonts registered from their files, the picture read
// where it is drawn. That page cannot cost less than this window does.
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>

namespace {

double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

const char* kTickingList = R"(import QtQuick
import QtQuick.Window
Window {
    width: 375; height: 812; visible: true
    ListModel { id: rows }
    Component.onCompleted: { for (let i = 0; i < 12; ++i) rows.append({ name: "COIN" + i + "/USDT", price: 1000 + i }) }
    Timer {
        interval: 1000; repeat: true; running: true
        onTriggered: { for (let i = 0; i < rows.count; ++i) rows.setProperty(i, "price", rows.get(i).price + 0.01) }
    }
    ListView {
        anchors.fill: parent; model: rows
        delegate: Row {
            height: 56; spacing: 24
            Text { text: name; font.pixelSize: 16 }
            Text { text: price.toFixed(2); font.pixelSize: 16 }
        }
    }
})";

const char* kSlidingBook = R"(import QtQuick
import QtQuick.Window
Window {
    width: 375; height: 812; visible: true
    property int tick: 0
    Timer { interval: 1000; repeat: true; running: true; onTriggered: ++tick }
    component Side: Column {
        property bool ask: true
        width: 160
        Repeater {
            model: 8
            delegate: Item {
                required property int index
                readonly property int seed: (index * 7 + tick * 13 + (ask ? 3 : 0)) % 17
                width: 160; height: 20
                Rectangle {
                    anchors.right: parent.right; anchors.top: parent.top; anchors.bottom: parent.bottom
                    anchors.topMargin: 1; anchors.bottomMargin: 1
                    width: parent.width * (seed + 1) / 18
                    color: ask ? "#1af6465d" : "#1a2ebd85"
                    Behavior on width { NumberAnimation { duration: 500; easing.type: Easing.InOutQuad } }
                }
                Text { x: 4; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 12
                       text: (ask ? 30120.5 + index : 30110.5 - index).toFixed(1); color: ask ? "#f6465d" : "#2ebd85" }
                Text { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 12
                       text: (seed * 0.137 + 0.01).toFixed(4) }
            }
        }
    }
    Column {
        x: 207; y: 120
        Side { ask: true }
        Text { height: 32; text: (30115 + tick % 5).toFixed(1); font.pixelSize: 16 }
        Side { ask: false }
    }
})";

// The onboarding page's first frame: its picture, heading, line, sign-in prompt, round button and dots.
QByteArray firstPage()
{
    QByteArray qml = R"(import QtQuick
import QtQuick.Window
Window {
    width: 375; height: 812; visible: true; color: "black"
    component Label: Text { font.family: "IBM Plex Sans"; font.pixelSize: 14; color: "#A0A3AB"; textFormat: Text.PlainText }
    Rectangle {
        x: 310; y: 60; width: 50; height: 28; radius: 14; color: "#66333333"
        Label { anchors.centerIn: parent; text: "Skip"; font.pixelSize: 13; color: "white" }
    }
    Image { x: 7; y: 104; width: 360; height: 400; source: "file://@STILL@" }
    Label {
        x: 20; y: 528; width: 335; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap
        font.pixelSize: 22; font.weight: Font.Bold; color: "white"; text: "AI-Driven Intelligent Quantitative Investment"
    }
    Label {
        x: 20; y: 610; width: 335; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap
        text: "Achieve 100%-400% annual growth for your assets"
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter; y: 672; spacing: 4
        Label { text: "Already have an account?" }
        Label { text: "Go to Login"; font.weight: Font.Medium; color: "#00ADCB" }
    }
    Rectangle { x: 148; y: 730; width: 32; height: 32; radius: 16; color: "#00ADCB" }
    Row {
        x: 188; y: 742; spacing: 8
        Repeater { model: 3; Rectangle { width: 8; height: 8; radius: 4; color: "#5F6470" } }
    }
})";
    qml.replace("@STILL@", RAVU_FIRST_PAGE_STILL);
    return qml;
}

void registerAppFonts()
{
    for (const char* weight : {"Light", "Regular", "Medium", "SemiBold", "Bold"})
        QFontDatabase::addApplicationFont(QStringLiteral(RAVU_FIRST_PAGE_FONTS "/IBMPlexSans-") + QLatin1String(weight)
                                          + QStringLiteral(".ttf"));
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const bool book = argc == 3 && std::strcmp(argv[1], "--idle-book") == 0;
    const int seconds = argc == 3 && (book || std::strcmp(argv[1], "--idle-frames") == 0) ? std::atoi(argv[2]) : 0;
    const bool page = argc == 2 && std::strcmp(argv[1], "--first-page") == 0;
    if (page)
        registerAppFonts();
    QQmlApplicationEngine engine;
    if (seconds > 0)
        engine.loadData(book ? kSlidingBook : kTickingList);
    else if (page)
        engine.loadData(firstPage());
    else
        engine.loadData("import QtQuick\nimport QtQuick.Window\n"
                        "Window { width: 375; height: 812; visible: true; Rectangle { anchors.fill: parent; color: \"black\" } }");
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (seconds > 0) {
        static int frames = 0;
        static double cpuAtStart = 0;
        // Settle as the Runner does, then count.
        QTimer::singleShot(5000, &app, [window, seconds] {
            QObject::connect(window, &QQuickWindow::frameSwapped, [] { ++frames; });
            cpuAtStart = cpuMs();
            QTimer::singleShot(seconds * 1000, [seconds] {
                std::printf("idle-frames frames=%d seconds=%d cpu_ms=%.1f\n", frames, seconds, cpuMs() - cpuAtStart);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        });
        return app.exec();
    }
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [] {
        std::fputs("first-frame\n", stdout);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }, Qt::QueuedConnection);
    return app.exec();
}

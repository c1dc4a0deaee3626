#pragma once
// Code reading (zbar) and camera frames (Qt Multimedia) live in a module of their own, loaded the
// first time a code is read or a camera is watched. Linked into App they were mapped and relocated
// at every start, though most runs never open the scanner.
#include <QMetaObject>
#include <QString>
#include <QStringList>

class QImage;
class QObject;
class QrFrameScanner;

/// What the module gives: one instance, living as long as the process.
class QrScanEngine
{
public:
    /// The texts of the codes in image, in the order they are found; empty when none.
    virtual QStringList decode(const QImage& image) const = 0;
    /// Whether the device has a camera.
    virtual bool hasCamera() const = 0;
    /// Watches the frames of sink (a QVideoSink): each frame scanner->frameDue() accepts is read
    /// and its texts handed to scanner->report(). Disconnect the result to stop.
    virtual QMetaObject::Connection watch(QObject* sink, QrFrameScanner* scanner) const = 0;

protected:
    ~QrScanEngine() = default;
};

namespace QrScanModule {

/// The module's one entry: `QrScanEngine* ravu_qrscan_engine()`.
inline constexpr char kEngineSymbol[] = "ravu_qrscan_engine";
/// Where the module is looked for unless install() says otherwise: beside the program.
inline constexpr char kDefaultPath[] = "libravu_qrscan.so";

/// Loads the module at path on first use (a relative path is taken from the program's folder).
/// Call before the first use; later calls once loading was tried change nothing.
void install(const QString& path);

/// The engine, loading the module the first time; null (reported once) when it cannot be loaded.
const QrScanEngine* engine();

} // namespace QrScanModule

#include "common/theme/app_fonts.h"

#include "common/log/logger.h"
#include "common/theme/text_styles.h"
#include "platform/core/own_thread.h"

#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>

#include <dlfcn.h>
#include <future>

namespace {

std::shared_future<void>& fontConfigWarmUp()
{
    static std::shared_future<void> ready;
    return ready;
}

struct Registered
{
    QStringList families;
    QStringList failed;
};

std::shared_future<Registered>& backgroundRegistration()
{
    static std::shared_future<Registered> done;
    return done;
}

// Runs on any thread: the font database serialises its own calls. Logging is left to the caller.
Registered registerBundledFonts()
{
    // The configuration is global: reading it here as well would only do the work twice.
    if (fontConfigWarmUp().valid())
        fontConfigWarmUp().wait();
    Registered out;
    QDirIterator it(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf"), QStringLiteral("*.otf"),
                                                QStringLiteral("*.woff"), QStringLiteral("*.woff2")});
    while (it.hasNext()) {
        const QString file = it.next();
        // A font stored uncompressed is registered straight from the library's data: no copy
        // is made, and only the pages of the glyphs drawn are ever read.
        const QResource resource(file);
        const int id = resource.compressionAlgorithm() == QResource::NoCompression && resource.data()
            ? QFontDatabase::addApplicationFontFromData(
                  QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), int(resource.size())))
            : QFontDatabase::addApplicationFont(file);
        if (id < 0) {
            out.failed.append(file);
            continue;
        }
        for (const QString& family : QFontDatabase::applicationFontFamilies(id)) {
            if (!out.families.contains(family))
                out.families.append(family);
        }
    }
    return out;
}

} // namespace

void startFontConfigWarmUp()
{
    if (fontConfigWarmUp().valid())
        return;
    // Parsing the font configuration and its caches is the bulk of the first font use. The font
    // library is already loaded with Qt Gui; it is only looked up here, never loaded.
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (!init)
        return;
    fontConfigWarmUp() = startOnOwnThread([init] { init(); });
}

AppFontsLoading::AppFontsLoading()
{
    if (backgroundRegistration().valid())
        return;
    backgroundRegistration() = startOnOwnThread(registerBundledFonts);
}

AppFontsLoading::~AppFontsLoading()
{
    if (backgroundRegistration().valid())
        backgroundRegistration().wait();
}

QStringList loadAppFonts()
{
    static const QStringList families = [] {
        const Registered registered =
            backgroundRegistration().valid() ? backgroundRegistration().get() : registerBundledFonts();
        for (const QString& file : registered.failed)
            logger.w(QStringLiteral("font not loaded: ") + file);
        if (!registered.families.isEmpty()) {
            QFont::insertSubstitution(QString::fromLatin1(kAppFontFamily), registered.families.first());
            // A text that names no family (plain Text items, controls, painted labels) takes the
            // application's font: make that the app's own, so no screen falls back to the system's.
            if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
                QFont font = QGuiApplication::font();
                font.setFamilies({registered.families.first()});
                QGuiApplication::setFont(font);
            }
        }
        return registered.families;
    }();
    return families;
}

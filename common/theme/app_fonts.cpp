#include "common/theme/app_fonts.h"

#include "common/log/logger.h"
#include "common/theme/text_styles.h"

#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QResource>

#include <dlfcn.h>
#include <future>
#include <thread>

namespace {
std::shared_future<void>& fontConfigWarmUp()
{
    static std::shared_future<void> ready;
    return ready;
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
    std::packaged_task<void()> task([init] { init(); });
    fontConfigWarmUp() = task.get_future().share();
    std::thread(std::move(task)).detach();
}

QStringList loadAppFonts()
{
    static const QStringList families = [] {
        // The configuration is global: reading it here as well would only do the work twice.
        if (fontConfigWarmUp().valid())
            fontConfigWarmUp().wait();
        QStringList loaded;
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
                logger.w(QStringLiteral("font not loaded: ") + file);
                continue;
            }
            for (const QString& family : QFontDatabase::applicationFontFamilies(id)) {
                if (!loaded.contains(family))
                    loaded.append(family);
            }
        }
        if (!loaded.isEmpty())
            QFont::insertSubstitution(QString::fromLatin1(kAppFontFamily), loaded.first());
        return loaded;
    }();
    return families;
}

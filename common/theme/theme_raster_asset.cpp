/*
 * Rewrites a picture's path to the light or dark variant that suits a context object, and wraps it
 * in an image entry. A path is first stripped of its variant folder, then given the folder of the
 * current theme, so callers may pass either variant's path or the part below it. Results are plain
 * values fixed at the time of the call: after a theme change the caller has to ask again. Whether
 * the file exists is not checked here.
 */
#include "common/theme/theme_raster_asset.h"

#include "common/theme/app_theme_data.h"
#include "common/theme/context_theme_extension.h"

namespace {

const QString kLight = QStringLiteral("assets/image/light/");
const QString kDark = QStringLiteral("assets/image/dark/");

// "assets/image/dark/a.png" and "assets/image/light/a.png" both become "a.png"; a path with
// neither prefix is returned unchanged.
QString _normalizeThemeRelativePath(const QString& path)
{
    if (path.startsWith(kLight))
        return path.mid(kLight.size());
    if (path.startsWith(kDark))
        return path.mid(kDark.size());
    return path;
}

// The toolkit's theme at the context: a carrier above it decides, else the app's brightness.
bool toolkitIsDark(const QObject* context)
{
    if (AppThemeWidget* carrier = AppThemeWidget::of(context))
        return carrier->dark();
    // The context may be a carrier itself. The cast gives null for a null context or another type,
    // which leads on to the app's own brightness.
    if (auto* self = qobject_cast<const AppThemeWidget*>(context))
        return self->dark();
    return isDarkMode();
}

} // namespace

AssetGenImage themeRasterAutoPick(const QObject* context, const QString& path)
{
    return AssetGenImage{(toolkitIsDark(context) ? kDark : kLight) + _normalizeThemeRelativePath(path), {}};
}

QString themeRasterAutoPath(const QObject* context, const QString& path)
{
    return themeRasterAutoPick(context, path).path;
}

ExImage themeRasterAutoSvg(const QObject* context, const QString& path, std::optional<double> width,
                           std::optional<double> height, ExFit fit, std::optional<QColor> colorFilter)
{
    ExImage img;
    img.path = themeRasterAutoPath(context, path);
    img.name = img.path;
    img.isSvg = true;
    img.width = width.value_or(ExImage::unset);
    img.height = height.value_or(ExImage::unset);
    img.fit = fit;
    // An invalid colour stands for no tint.
    img.tint = colorFilter.value_or(QColor());
    return img;
}

ExImage themeRasterAutoImage(const QObject* context, const QString& path, double height, double width,
                             std::optional<QColor> color)
{
    const QString relative = _normalizeThemeRelativePath(path);
    const bool dark = toolkitIsDark(context);
    ExImage img;
    img.path = (dark ? kDark : kLight) + relative;
    // The opposite folder to the line above: in dark, "a.png" falls back to
    // "assets/image/light/a.png".
    img.fallbackPath = (dark ? kLight : kDark) + relative;
    img.name = img.path;
    img.width = width;
    img.height = height;
    img.fit = ExFit::contain;
    img.tint = color.value_or(QColor());
    return img;
}

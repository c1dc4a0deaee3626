#pragma once
// Light or dark variants of pictures under assets/image/light/ and assets/image/dark/, picked by
// the theme at a place in the item tree, with a fall back to the other variant.
#include "common/theme/asset_gen_image.h"
#include "common/theme/ex_images.h"

#include <QColor>
#include <optional>

/// The variant for the theme at the context.
AssetGenImage themeRasterAutoPick(const QObject* context, const QString& path);
QString themeRasterAutoPath(const QObject* context, const QString& path);
/// An SVG of the variant; no fallback.
ExImage themeRasterAutoSvg(const QObject* context, const QString& path, std::optional<double> width = std::nullopt,
                           std::optional<double> height = std::nullopt, ExFit fit = ExFit::contain,
                           std::optional<QColor> colorFilter = std::nullopt);
/// A raster of the variant that falls back to the other variant, then to nothing.
ExImage themeRasterAutoImage(const QObject* context, const QString& path, double height, double width,
                             std::optional<QColor> color = std::nullopt);

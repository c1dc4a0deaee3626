#pragma once
// The app's table of image assets. Screens ask for a picture by entry name; the table knows the
// file, the folder for the current theme, the standard size and the tint. A built entry is an
// ExImage value that the ExImage QML component (or any ThemedImage) draws.
#include "common/theme/app_colors.h"

#include <QColor>
#include <QJSEngine>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantMap>
#include <limits>
#include <optional>
#include <span>

enum class ExPicture { svg, raster, path };
enum class ExFolder { svgFolder, themeFolder, lightFolder, darkFolder, fixedPath };
enum class ExFit { contain, cover, fill, fitWidth, scaleDown };

enum class ExSizeUnit {
    unset,        ///< keeps the aspect ratio from the other side, or its own size
    logical,      ///< logical pixels, not scaled
    designWidth,  ///< scaled by the width factor
    designHeight, ///< scaled by the height factor
    infinite,     ///< the parent's space
    caller,       ///< given by the caller
    argument,     ///< given by the caller, with a default in logical pixels
};

struct ExSize
{
    double value = 0;
    ExSizeUnit unit = ExSizeUnit::unset;
};

enum class ExTintKind { none, role, caller, whiteWhenDark };

struct ExTint
{
    ExTintKind kind = ExTintKind::none;
    ColorRole role = ColorRole::textPrimary;
};

struct ExImageEntry
{
    const char* name;
    const char* asset;
    const char* darkAsset; ///< the asset used while the app is dark, when it differs
    ExPicture picture;
    ExFolder folder;
    ExSize width;
    ExSize height;
    ExTint tint;
    ExFit fit;
    bool boxed;
};

/// A picture ready to draw: path, logical size (negative = unset, infinity = the parent's space),
/// tint (invalid = own colours) and fit.
struct ExImage
{
    Q_GADGET
    QML_VALUE_TYPE(exImage)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString path MEMBER path CONSTANT)
    Q_PROPERTY(QString fallbackPath MEMBER fallbackPath CONSTANT)
    Q_PROPERTY(double width MEMBER width CONSTANT)
    Q_PROPERTY(double height MEMBER height CONSTANT)
    Q_PROPERTY(QColor tint MEMBER tint CONSTANT)
    Q_PROPERTY(QString fit READ fitName CONSTANT)
    Q_PROPERTY(bool isSvg MEMBER isSvg CONSTANT)
    Q_PROPERTY(bool boxed MEMBER boxed CONSTANT)
    Q_PROPERTY(bool valid READ valid CONSTANT)

public:
    static constexpr double unset = -1;

    QString name;
    QString path;
    QString fallbackPath; ///< drawn when path cannot be loaded (themed rasters only)
    double width = unset;
    double height = unset;
    QColor tint;
    ExFit fit = ExFit::contain;
    bool isSvg = false;
    bool boxed = false;

    bool valid() const { return !path.isEmpty(); }
    QString fitName() const;
    bool operator==(const ExImage&) const = default;
};

/// What a caller adds to an entry: a tint colour, a size, an asset name.
struct ExImageArgs
{
    std::optional<QColor> color;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<QString> assetName;
};

class ExImages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static ExImages* create(QQmlEngine*, QJSEngine*);

    /// "assets/image/svg/" + name + ".svg", every ".svg" inside name removed first.
    static QString themeSvgImage(QString name);
    /// "assets/image/<light|dark>/" + name + ".png"; isOnlyLight wins over isOnlyDark, and without
    /// either the current brightness picks the folder.
    static QString themeImage(const QString& name, bool isOnlyDark = false, bool isOnlyLight = false);
    static QString cardImagePath(const QString& name);
    static QString cardImageBg(const QString& name);

    static std::span<const ExImageEntry> entries();
    static const ExImageEntry* entry(const QString& name);
    /// The entry's path in the current theme (the caller's asset name for ai_team_share_bg).
    static QString pathOf(const ExImageEntry& entry, const std::optional<QString>& assetName = std::nullopt);
    /// Builds an entry for a place in the item tree: tints read the context's colour set.
    static ExImage build(const ExImageEntry& entry, const QObject* context, const ExImageArgs& args = {});

#define EX_IMAGE(name, ...) static ExImage name(const QObject* context = nullptr);
#define EX_IMAGE_WITH_ARGS(name, ...)
#include "common/theme/ex_images_table.inc"
#undef EX_IMAGE
#undef EX_IMAGE_WITH_ARGS

    static ExImage icon_ai_right_arrow(const QObject* context, double xWidth = 24, double xHeight = 24);
    static ExImage icon_ai_ok(double xWidth = 50, double xHeight = 50);
    static ExImage arrow_right_small(const QColor& color);
    static ExImage icon_chart_left(const QColor& color);
    static ExImage icon_chart_right(const QColor& color);
    static ExImage ai_team_share_bg(const QString& name);
    static ExImage trade_left(double width, double height);
    static ExImage trade_right(double width, double height);
    static ExImage iconApplePay(double height, double width);
    static ExImage iconGooglePay(double height, double width);

    /// From QML: an entry by name, in the app's current theme. args may hold color, width, height,
    /// xWidth, xHeight and name (the asset name of ai_team_share_bg). An unknown entry gives an
    /// invalid image and a console warning.
    Q_INVOKABLE ExImage image(const QString& name, const QVariantMap& args = {}) const;
    Q_INVOKABLE bool hasEntry(const QString& name) const { return entry(name) != nullptr; }
    Q_INVOKABLE QString imagePath(const QString& name, bool isOnlyDark = false, bool isOnlyLight = false) const
    {
        return themeImage(name, isOnlyDark, isOnlyLight);
    }
    Q_INVOKABLE QString cardBackground(const QString& name) const { return cardImageBg(name); }
    /// Whether a path names something to draw: present and not blank.
    Q_INVOKABLE bool isValidAsset(const QString& path) const;

private:
    explicit ExImages(QObject* parent = nullptr) : QObject(parent) {}
};

/// True when the path is present and not empty after trimming white space.
bool isValidAssetPath(const std::optional<QString>& path);

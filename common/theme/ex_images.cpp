/*
 * Turns rows of the image table into ExImage values. The table is expanded into an array for
 * lookup by name and into one function per EX_IMAGE row; rows marked EX_IMAGE_WITH_ARGS have
 * handwritten functions instead, since their callers pass a size, colour or asset name. Both the
 * typed functions and the QML call image end in buildWith, which settles path, size and tint.
 * Files are picked by the app-wide brightness, while role tints come from the colour set handed
 * in, so the two can differ below a carrier with a fixed brightness.
 */
#include "common/theme/ex_images.h"

#include "common/theme/app_theme_data.h"
#include "common/theme/context_theme_extension.h"
#include "common/theme/screen_util.h"

#include <QHash>
#include <QLoggingCategory>
#include <array>

namespace {

Q_LOGGING_CATEGORY(lcImages, "ravu.theme.images")

constexpr ExSize lp(double v) { return {v, ExSizeUnit::logical}; }
constexpr ExSize dw(double v) { return {v, ExSizeUnit::designWidth}; }
constexpr ExSize dh(double v) { return {v, ExSizeUnit::designHeight}; }
constexpr ExSize unset() { return {0, ExSizeUnit::unset}; }
constexpr ExSize infinite() { return {0, ExSizeUnit::infinite}; }
constexpr ExSize fromCaller() { return {0, ExSizeUnit::caller}; }
constexpr ExSize argument(double v) { return {v, ExSizeUnit::argument}; }
constexpr ExTint noTint() { return {ExTintKind::none, ColorRole::textPrimary}; }
// The role here is the fallback for a caller that gives no colour.
constexpr ExTint callerTint() { return {ExTintKind::caller, ColorRole::textPrimary}; }
constexpr ExTint whiteWhenDark() { return {ExTintKind::whiteWhenDark, ColorRole::textPrimary}; }
constexpr ExTint roleTint(ColorRole role) { return {ExTintKind::role, role}; }

// Both macros produce the same initializer here, so rows with arguments can be looked up by name
// like the rest.
constexpr std::array kEntries = {
#define EX_IMAGE(name, asset, dark, picture, folder, width, height, tint, fit, boxed)                                \
    ExImageEntry{#name, asset, dark, picture, folder, width, height, tint, fit, boxed},
#define EX_IMAGE_WITH_ARGS EX_IMAGE
#include "common/theme/ex_images_table.inc"
#undef EX_IMAGE
#undef EX_IMAGE_WITH_ARGS
};

const QHash<QString, const ExImageEntry*>& entriesByName()
{
    // The values point into kEntries, which lives for the whole program, so they stay valid. If
    // two rows shared a name, the later one would win.
    static const QHash<QString, const ExImageEntry*> table = [] {
        QHash<QString, const ExImageEntry*> t;
        for (const ExImageEntry& e : kEntries)
            t.insert(QString::fromLatin1(e.name), &e);
        return t;
    }();
    return table;
}

// The name must be in the table: a missing one yields a null pointer that is dereferenced here.
// Names that arrive at run time go through ExImages::entry, which can return nullptr.
const ExImageEntry& named(const char* name)
{
    return *entriesByName().value(QString::fromLatin1(name));
}

// Only the caller and argument units look at given, and they return it unscaled. With
// argument(24), a given 30 yields 30 and no value yields 24; with fromCaller(), no value yields
// -1, the unset mark.
double resolveSize(ExSize s, std::optional<double> given)
{
    switch (s.unit) {
    case ExSizeUnit::unset: return ExImage::unset;
    case ExSizeUnit::logical: return s.value;
    case ExSizeUnit::designWidth: return ScreenUtil::instance().w(s.value);
    case ExSizeUnit::designHeight: return ScreenUtil::instance().h(s.value);
    case ExSizeUnit::infinite: return std::numeric_limits<double>::infinity();
    case ExSizeUnit::caller: return given.value_or(ExImage::unset);
    case ExSizeUnit::argument: return given.value_or(s.value);
    }
    return ExImage::unset;
}

// Shared last step of build and image. A width or height in args has no effect on a row whose size
// unit is fixed, and a colour has none unless the tint kind is caller.
ExImage buildWith(const ExImageEntry& e, const AppColors& colors, const ExImageArgs& args)
{
    ExImage img;
    img.name = QString::fromLatin1(e.name);
    img.path = ExImages::pathOf(e, args.assetName);
    img.isSvg = e.picture == ExPicture::svg;
    img.fit = e.fit;
    img.boxed = e.boxed;
    img.width = resolveSize(e.width, args.width);
    img.height = resolveSize(e.height, args.height);
    switch (e.tint.kind) {
    case ExTintKind::none: break;
    case ExTintKind::role: img.tint = colors.color(e.tint.role); break;
    // Every design call gives the colour; a caller that leaves it out gets the entry's role, never the
    // file's own dark strokes on a dark page.
    case ExTintKind::caller: img.tint = args.color.value_or(colors.color(e.tint.role)); break;
    // The invalid colour in light means no tint, so the picture keeps its own colours.
    case ExTintKind::whiteWhenDark: img.tint = isDarkMode() ? QColor(Qt::white) : QColor(); break;
    }
    return img;
}

} // namespace

QString ExImage::fitName() const
{
    switch (fit) {
    case ExFit::contain: return QStringLiteral("contain");
    case ExFit::cover: return QStringLiteral("cover");
    case ExFit::fill: return QStringLiteral("fill");
    case ExFit::fitWidth: return QStringLiteral("fitWidth");
    case ExFit::scaleDown: return QStringLiteral("scaleDown");
    }
    return QStringLiteral("contain");
}

ExImages* ExImages::create(QQmlEngine*, QJSEngine* js)
{
    static ExImages* shared = new ExImages(); // lives as long as the process
    // Keeps the engine from deleting the shared object, which a later create call returns again.
    js->setObjectOwnership(shared, QJSEngine::CppOwnership);
    return shared;
}

QString ExImages::themeSvgImage(QString name)
{
    // Lets callers pass "coin" or "coin.svg"; both give "assets/image/svg/coin.svg".
    name.remove(QStringLiteral(".svg"));
    return QStringLiteral("assets/image/svg/") + name + QStringLiteral(".svg");
}

QString ExImages::themeImage(const QString& name, bool isOnlyDark, bool isOnlyLight)
{
    const bool dark = !isOnlyLight && (isOnlyDark || isDarkMode());
    return QStringLiteral("assets/image/") + (dark ? QStringLiteral("dark") : QStringLiteral("light")) + QLatin1Char('/')
        + name + QStringLiteral(".png");
}

QString ExImages::cardImagePath(const QString& name)
{
    // Card pictures sit under "assets/images", not the "assets/image" root used by themeImage and
    // themeSvgImage, and their path doesn't vary with brightness.
    return QStringLiteral("assets/images/card/") + name + QStringLiteral(".svg");
}

QString ExImages::cardImageBg(const QString& name)
{
    return QStringLiteral("assets/images/card/") + name + QStringLiteral("_virtual_card_bg.svg");
}

std::span<const ExImageEntry> ExImages::entries()
{
    return kEntries;
}

const ExImageEntry* ExImages::entry(const QString& name)
{
    return entriesByName().value(name, nullptr);
}

QString ExImages::pathOf(const ExImageEntry& e, const std::optional<QString>& assetName)
{
    const QString asset = assetName.value_or(QString::fromLatin1(e.asset));
    // Only svgFolder and fixedPath rows use the dark asset, and there it also takes precedence
    // over a caller's asset name. The other folders express the theme through the directory,
    // keeping the same file name.
    const bool useDark = e.darkAsset && isDarkMode();
    switch (e.folder) {
    case ExFolder::svgFolder: return themeSvgImage(useDark ? QString::fromLatin1(e.darkAsset) : asset);
    case ExFolder::themeFolder: return themeImage(asset);
    case ExFolder::lightFolder: return themeImage(asset, false, true);
    case ExFolder::darkFolder: return themeImage(asset, true, false);
    case ExFolder::fixedPath: return useDark ? QString::fromLatin1(e.darkAsset) : asset;
    }
    return asset;
}

ExImage ExImages::build(const ExImageEntry& e, const QObject* context, const ExImageArgs& args)
{
    // A null context resolves to the light colour set, so role tints are then the light ones.
    return buildWith(e, ContextThemeExtension::themeColors(context), args);
}

// Defines a function for each plain row. The name is taken from the row itself, so the lookup in
// named can't miss.
#define EX_IMAGE(name, ...)                                                                                        \
    ExImage ExImages::name(const QObject* context) { return build(named(#name), context); }
// Expands to nothing, as the functions for these rows are written out below.
#define EX_IMAGE_WITH_ARGS(name, ...)
#include "common/theme/ex_images_table.inc"
#undef EX_IMAGE
#undef EX_IMAGE_WITH_ARGS

ExImage ExImages::icon_ai_right_arrow(const QObject* context, double xWidth, double xHeight)
{
    // The braces fill ExImageArgs by position: colour, width, height, asset name. Reordering that
    // struct's fields would break these calls.
    return build(named("icon_ai_right_arrow"), context, {std::nullopt, xWidth, xHeight, std::nullopt});
}

ExImage ExImages::icon_ai_ok(double xWidth, double xHeight)
{
    return build(named("icon_ai_ok"), nullptr, {std::nullopt, xWidth, xHeight, std::nullopt});
}

ExImage ExImages::arrow_right_small(const QColor& color)
{
    return build(named("arrow_right_small"), nullptr, {color, std::nullopt, std::nullopt, std::nullopt});
}

ExImage ExImages::icon_chart_left(const QColor& color)
{
    return build(named("icon_chart_left"), nullptr, {color, std::nullopt, std::nullopt, std::nullopt});
}

ExImage ExImages::icon_chart_right(const QColor& color)
{
    return build(named("icon_chart_right"), nullptr, {color, std::nullopt, std::nullopt, std::nullopt});
}

ExImage ExImages::ai_team_share_bg(const QString& name)
{
    // The name replaces the row's own asset in pathOf.
    return build(named("ai_team_share_bg"), nullptr, {std::nullopt, std::nullopt, std::nullopt, name});
}

ExImage ExImages::trade_left(double width, double height)
{
    return build(named("trade_left"), nullptr, {std::nullopt, width, height, std::nullopt});
}

ExImage ExImages::trade_right(double width, double height)
{
    return build(named("trade_right"), nullptr, {std::nullopt, width, height, std::nullopt});
}

// Height comes first in this signature, unlike trade_left, and is put back in order below:
// iconApplePay(20, 48) gives width 48 and height 20.
ExImage ExImages::iconApplePay(double height, double width)
{
    return build(named("iconApplePay"), nullptr, {std::nullopt, width, height, std::nullopt});
}

ExImage ExImages::iconGooglePay(double height, double width)
{
    return build(named("iconGooglePay"), nullptr, {std::nullopt, width, height, std::nullopt});
}

ExImage ExImages::image(const QString& name, const QVariantMap& args) const
{
    const ExImageEntry* e = entry(name);
    if (!e) {
        qCWarning(lcImages) << "no image entry" << name;
        // The default image has an empty path, so its valid property is false.
        return {};
    }
    ExImageArgs a;
    // A missing or unreadable colour converts to an invalid QColor and is left out, so a caller
    // tint falls back to the row's role.
    if (const QColor c = args.value(QStringLiteral("color")).value<QColor>(); c.isValid())
        a.color = c;
    // Gives nothing for an absent key or a value that isn't a number, so the second key or the
    // row's default can apply. Numeric text such as "24" is accepted.
    auto number = [&](const char* key) -> std::optional<double> {
        const QVariant v = args.value(QString::fromLatin1(key));
        bool ok = false;
        const double d = v.toDouble(&ok);
        return v.isValid() && ok ? std::optional<double>(d) : std::nullopt;
    };
    // "width" wins over "xWidth" when both are given; the height keys work the same way.
    a.width = number("width");
    if (!a.width)
        a.width = number("xWidth");
    a.height = number("height");
    if (!a.height)
        a.height = number("xHeight");
    if (args.contains(QStringLiteral("name")))
        a.assetName = args.value(QStringLiteral("name")).toString();
    // QML passes no context item, so the tints use the app's current colours and not those of a
    // carrier.
    return buildWith(*e, *AppThemeData::instance().currentColors(), a);
}

bool ExImages::isValidAsset(const QString& path) const
{
    return isValidAssetPath(path);
}

bool isValidAssetPath(const std::optional<QString>& path)
{
    // The presence test must come first, since reading an empty optional is undefined.
    return path && !path->trimmed().isEmpty();
}

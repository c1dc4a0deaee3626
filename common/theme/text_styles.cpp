/*
 * Builds fonts and text styles whose sizes are kept in pixels but handed to Qt in points, so that
 * fractions survive. The weight methods meet in _style(), which takes its default size from
 * ScreenUtil, and TextStyle::font() makes the QFont. TextStylesQml is the QML side: it turns
 * loosely typed arguments into optionals and forwards to the shared TextStyles.
 */
#include "common/theme/text_styles.h"

#include "common/theme/screen_util.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtMath>

namespace {
// The resolution Qt turns point sizes into pixels with (the primary screen's logical DPI).
double fontDpi()
{
    // With this attribute set, Qt works with 96 whatever the screen reports.
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return 96;
    // primaryScreen() is asked only when a QGuiApplication exists; with no application, a
    // core-only one or no screen, 96 is used.
    if (const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                    ? QGuiApplication::primaryScreen()
                                    : nullptr)
        return qRound(screen->logicalDotsPerInchY());
    return 96;
}
} // namespace

double fontPointsForPixels(double pixels)
{
    // A point is 1/72 inch: 14.4 pixels at 96 DPI are 10.8 points, and fontPixelSize() turns 10.8
    // back into 14.4.
    return pixels * 72.0 / fontDpi();
}

double fontPixelSize(const QFont& font)
{
    // pixelSize() is -1 for a font set in points, which selects the conversion.
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * fontDpi() / 72.0;
}

QFont TextStyle::font() const
{
    QFont f(fontFamily);
    f.setWeight(QFont::Weight(fontWeight));
    // A pixel size would be rounded to whole pixels; a point size keeps 14.4 as 14.4.
    f.setPointSizeF(fontPointsForPixels(std::max(1.0, fontSize)));
    f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return f;
}

const TextStyles& TextStyles::instance()
{
    static const TextStyles styles;
    return styles;
}

TextStyle TextStyles::_style(int weight, std::optional<QColor> color, std::optional<double> fontSize) const
{
    TextStyle s;
    s.fontWeight = weight;
    // A given size is taken as it is, without scaling. The default is scaled when the style is
    // built, so a style kept across a screen change holds its old size.
    s.fontSize = fontSize ? *fontSize : ScreenUtil::instance().sp(14);
    s.color = color;
    return s;
}

TextStyle TextStyles::regular(std::optional<QColor> color, std::optional<double> fontSize) const
{
    return _style(400, color, fontSize);
}

TextStyle TextStyles::medium(std::optional<QColor> color, std::optional<double> fontSize) const
{
    return _style(500, color, fontSize);
}

TextStyle TextStyles::semiBold(std::optional<QColor> color, std::optional<double> fontSize) const
{
    return _style(600, color, fontSize);
}

TextStyle TextStyles::bold(const QColor& color, double fontSize) const
{
    // Plain values convert to filled optionals, so the default size never applies here or in
    // light().
    return _style(700, color, fontSize);
}

TextStyle TextStyles::light(const QColor& color, double fontSize) const
{
    return _style(300, color, fontSize);
}

namespace {

std::optional<QColor> colorArg(const QVariant& v)
{
    // An undefined or null QML argument means "not given", and so does a value that yields no
    // valid colour.
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    const QColor c = v.value<QColor>();
    return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
}

std::optional<double> sizeArg(const QVariant& v)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    // Text that is no number falls back to the default size instead of becoming 0.
    return ok && v.isValid() && !v.isNull() ? std::optional<double>(d) : std::nullopt;
}

} // namespace

TextStylesQml* TextStylesQml::create(QQmlEngine*, QJSEngine* js)
{
    static TextStylesQml* shared = new TextStylesQml(); // lives as long as the process
    // Keeps the engine from deleting an object that the static pointer goes on using.
    js->setObjectOwnership(shared, QJSEngine::CppOwnership);
    return shared;
}

TextStyle TextStylesQml::regular(const QVariant& color, const QVariant& fontSize) const
{
    return TextStyles::instance().regular(colorArg(color), sizeArg(fontSize));
}

TextStyle TextStylesQml::medium(const QVariant& color, const QVariant& fontSize) const
{
    return TextStyles::instance().medium(colorArg(color), sizeArg(fontSize));
}

TextStyle TextStylesQml::semiBold(const QVariant& color, const QVariant& fontSize) const
{
    return TextStyles::instance().semiBold(colorArg(color), sizeArg(fontSize));
}

TextStyle TextStylesQml::bold(const QColor& color, double fontSize) const
{
    return TextStyles::instance().bold(color, fontSize);
}

TextStyle TextStylesQml::light(const QColor& color, double fontSize) const
{
    return TextStyles::instance().light(color, fontSize);
}

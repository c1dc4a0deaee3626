#pragma once
// Text styles in the app font. A style sets the family, weight, size, colour (may be unset) and a
// letter spacing of 0; line height and everything else come from where the text is shown.
#include <QColor>
#include <QFont>
#include <QJSEngine>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariant>
#include <optional>

/// The app font's family, as screens name it.
inline constexpr const char* kAppFontFamily = "IBMPlexSans";

/// The point size a font needs to be drawn pixels high, fractions kept (QFont's pixel size is whole).
double fontPointsForPixels(double pixels);
/// The pixel size a font is drawn at, whether it was given in pixels or in points.
double fontPixelSize(const QFont& font);

struct FontWeightApp
{
    static constexpr int regular = 400;
    static constexpr int mediumCompact = 500;
    static constexpr int light = 300;
};

struct TextStyle
{
    Q_GADGET
    QML_VALUE_TYPE(textStyle)
    Q_PROPERTY(QFont font READ font CONSTANT)
    Q_PROPERTY(QColor color READ colorOrTransparent CONSTANT)
    Q_PROPERTY(bool hasColor READ hasColor CONSTANT)
    Q_PROPERTY(double fontSize MEMBER fontSize CONSTANT)
    Q_PROPERTY(int fontWeight MEMBER fontWeight CONSTANT)
    Q_PROPERTY(double letterSpacing MEMBER letterSpacing CONSTANT)
    Q_PROPERTY(QString fontFamily MEMBER fontFamily CONSTANT)

public:
    QString fontFamily = QString::fromLatin1(kAppFontFamily);
    int fontWeight = FontWeightApp::regular;
    double fontSize = 14;
    std::optional<QColor> color;
    double letterSpacing = 0.0;

    /// The family, weight and size (fractional pixels kept) with no extra spacing.
    QFont font() const;
    bool hasColor() const { return color.has_value(); }
    QColor colorOrTransparent() const { return color.value_or(QColor(Qt::transparent)); }

    bool operator==(const TextStyle&) const = default;
};

class TextStyles
{
public:
    /// The one shared instance.
    static const TextStyles& instance();

    /// 400; 14 design points scaled by the text factor when no size is given. A given size is
    /// used as it is.
    TextStyle regular(std::optional<QColor> color = std::nullopt, std::optional<double> fontSize = std::nullopt) const;
    TextStyle medium(std::optional<QColor> color = std::nullopt, std::optional<double> fontSize = std::nullopt) const;
    TextStyle semiBold(std::optional<QColor> color = std::nullopt, std::optional<double> fontSize = std::nullopt) const;
    TextStyle bold(const QColor& color, double fontSize) const;
    TextStyle light(const QColor& color, double fontSize) const;

private:
    TextStyle _style(int weight, std::optional<QColor> color, std::optional<double> fontSize) const;
};

/// TextStyles for QML: TextStyles.regular(color, fontSize); pass undefined to leave one out.
class TextStylesQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TextStyles)
    QML_SINGLETON

public:
    static TextStylesQml* create(QQmlEngine*, QJSEngine*);

    Q_INVOKABLE TextStyle regular(const QVariant& color = {}, const QVariant& fontSize = {}) const;
    Q_INVOKABLE TextStyle medium(const QVariant& color = {}, const QVariant& fontSize = {}) const;
    Q_INVOKABLE TextStyle semiBold(const QVariant& color = {}, const QVariant& fontSize = {}) const;
    Q_INVOKABLE TextStyle bold(const QColor& color, double fontSize) const;
    Q_INVOKABLE TextStyle light(const QColor& color, double fontSize) const;

private:
    explicit TextStylesQml(QObject* parent = nullptr) : QObject(parent) {}
};

#pragma once
// The design text-style tokens: one accessor per token, named by weight, size and colour role
// (semiBold16textPrimary). Each read builds a fresh style: the size scaled by the text factor and
// the colour read from the colour set of the context's theme.
#include "common/theme/context_theme_extension.h"
#include "common/theme/text_styles.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QStringList>
#include <optional>

class DesignTextStyles
{
public:
    using ColorSelector = QColor (*)(const AppColors&);

    explicit DesignTextStyles(const QObject* context = nullptr) : _context(context) {}

    /// The context's theme data (light when no carrier is above it).
    RavuThemeData _d() const { return ContextThemeExtension::_themeData(_context); }
    const AppColors& colors() const { return _d().colors(); }

#define DESIGN_TEXT_TOKEN(name, weight, size, role)                                                                 \
    TextStyle name() const                                                                                         \
    {                                                                                                              \
        return _a3c(*this, weight, [](const AppColors& c) { return c.role(); }, size);                            \
    }
#include "common/theme/design_text_styles_tokens.inc"
#undef DESIGN_TEXT_TOKEN

    /// The token of that name for the context; nothing for an unknown name.
    std::optional<TextStyle> byName(const QString& token) const { return tokenStyle(token, colors()); }
    /// The token of that name in the given colour set.
    static std::optional<TextStyle> tokenStyle(const QString& token, const AppColors& colors);
    static QStringList tokenNames();

    static TextStyle _a3c(const DesignTextStyles& styles, int weight, ColorSelector color, int size);

private:
    const QObject* _context;
};

/// The tokens for QML: DesignTextStyles.style("semiBold16textPrimary") in the app's current theme.
/// Bindings that also read AppThemeData.revision follow theme, rise/fall and scale changes.
class DesignTextStylesQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(DesignTextStyles)
    QML_SINGLETON

public:
    static DesignTextStylesQml* create(QQmlEngine*, QJSEngine*);

    /// An unknown token gives the regular 14 style in textPrimary and a console warning.
    Q_INVOKABLE TextStyle style(const QString& token) const;
    /// The token in a fixed brightness.
    Q_INVOKABLE TextStyle styleFor(const QString& token, bool dark) const;

private:
    explicit DesignTextStylesQml(QObject* parent = nullptr) : QObject(parent) {}
};

/*
 * Builds text styles from a token list that is expanded twice here, into a hash for lookup by name
 * and into a list of names. Typed accessors reach _a3c with a colour selector, while lookups by
 * name reach tokenStyle with a colour role. Both scale the size at the call, so a style already
 * handed out keeps its old size and colour after a change.
 */
#include "common/theme/design_text_styles.h"

#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"

#include <QHash>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcTokens, "ravu.theme.tokens")

struct TokenSpec
{
    int weight;
    int size;
    ColorRole role;
};

const QHash<QString, TokenSpec>& tokenTable()
{
    // Holds the unscaled size and the role, not a finished style, so the table built on first use
    // stays right when the theme or scale changes.
    static const QHash<QString, TokenSpec> table = {
#define DESIGN_TEXT_TOKEN(name, weight, size, role) {QStringLiteral(#name), TokenSpec{weight, size, ColorRole::role}},
#include "common/theme/design_text_styles_tokens.inc"
#undef DESIGN_TEXT_TOKEN
    };
    return table;
}

} // namespace

TextStyle DesignTextStyles::_a3c(const DesignTextStyles& styles, int weight, ColorSelector color, int size)
{
    TextStyle s;
    s.fontWeight = weight;
    s.fontSize = ScreenUtil::instance().sp(size);
    s.color = color(styles.colors());
    return s;
}

std::optional<TextStyle> DesignTextStyles::tokenStyle(const QString& token, const AppColors& colors)
{
    const auto it = tokenTable().constFind(token);
    if (it == tokenTable().constEnd())
        return std::nullopt;
    TextStyle s;
    s.fontWeight = it->weight;
    s.fontSize = ScreenUtil::instance().sp(it->size);
    s.color = colors.color(it->role);
    return s;
}

QStringList DesignTextStyles::tokenNames()
{
    QStringList names;
#define DESIGN_TEXT_TOKEN(name, weight, size, role) names.append(QStringLiteral(#name));
#include "common/theme/design_text_styles_tokens.inc"
#undef DESIGN_TEXT_TOKEN
    return names;
}

DesignTextStylesQml* DesignTextStylesQml::create(QQmlEngine*, QJSEngine* js)
{
    static DesignTextStylesQml* shared = new DesignTextStylesQml(); // lives as long as the process
    // The engine would otherwise own the singleton and delete it, leaving shared dangling for the
    // next create call.
    js->setObjectOwnership(shared, QJSEngine::CppOwnership);
    return shared;
}

TextStyle DesignTextStylesQml::style(const QString& token) const
{
    // No item is passed from QML, so the app-wide brightness decides, not a carrier's.
    return styleFor(token, isDarkMode());
}

TextStyle DesignTextStylesQml::styleFor(const QString& token, bool dark) const
{
    const AppColors& colors = AppThemeData::colorsFor(dark ? Brightness::dark : Brightness::light);
    if (auto s = DesignTextStyles::tokenStyle(token, colors))
        return *s;
    qCWarning(lcTokens) << "unknown text token" << token;
    return TextStyles::instance().regular(colors.textPrimary());
}

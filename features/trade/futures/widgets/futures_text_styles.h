#pragma once
// The futures screens' shared text styles: the title and value of detail rows and the order
// inputs' typed text, placeholder, unit and buttons. Each takes the colour set of the caller's
// theme carrier (AppTheme.colors in QML), so a style follows the theme it is shown in. Sizes are
// the styles' own; callers that draw at a screen size set it themselves, and line height is left
// to the text that shows the style.
#include "common/theme/app_colors.h"
#include "common/theme/text_styles.h"

#include <QColor>
#include <QObject>
#include <QVariant>

class QJSEngine;
class QQmlEngine;

namespace FuturesStyles {
/// Row title: regular 14 in the mid grey of captions (textSecondary).
TextStyle titleTextStyle(const AppColors& colors);
/// Row value: regular 14 in the given colour, textPrimary without one.
TextStyle valueTextStyle(const AppColors& colors, std::optional<QColor> valueColor = std::nullopt);
/// Title of a bordered cell: medium 14 in textIconCommonTertiary.
TextStyle defaultTitleStyle(const AppColors& colors);
/// Value of a bordered cell: medium 15 in textIconCommonPrimary.
TextStyle defaultValueStyle(const AppColors& colors);
/// Order inputs, all 13 in the trade number font: placeholder (regular, textSecondary), typed text
/// (medium, textPrimary), the unit at the right (medium, textTertiary) and a button in its own colour.
TextStyle orderHintStyleStyle(const AppColors& colors);
TextStyle orderInputStyle(const AppColors& colors);
TextStyle orderInputRightStyle(const AppColors& colors);
TextStyle orderInputButtonStyle(const AppColors& colors, const QColor& color);
} // namespace FuturesStyles

/// The styles for QML: FuturesTextStyles.orderInputStyle(AppTheme.colors). A missing colour set
/// reads as the light one.
class FuturesTextStyles : public QObject
{
    Q_OBJECT

public:
    explicit FuturesTextStyles(QObject* parent = nullptr) : QObject(parent) {}
    static FuturesTextStyles* create(QQmlEngine*, QJSEngine*);

    Q_INVOKABLE TextStyle titleTextStyle(AppColors* colors) const;
    /// valueColor may be left out (or undefined) for textPrimary.
    Q_INVOKABLE TextStyle valueTextStyle(AppColors* colors, const QVariant& valueColor = {}) const;
    Q_INVOKABLE TextStyle defaultTitleStyle(AppColors* colors) const;
    Q_INVOKABLE TextStyle defaultValueStyle(AppColors* colors) const;
    Q_INVOKABLE TextStyle orderHintStyleStyle(AppColors* colors) const;
    Q_INVOKABLE TextStyle orderInputStyle(AppColors* colors) const;
    Q_INVOKABLE TextStyle orderInputRightStyle(AppColors* colors) const;
    Q_INVOKABLE TextStyle orderInputButtonStyle(AppColors* colors, const QColor& color) const;
};

#pragma once
// How readable a button's label is on its fill: the contrast ratio of the two colours as the
// accessibility guidelines measure it (1 for the same colour, 21 for black on white; 4.5 reads
// well as body text). A label drawn in the fill's own colour is what a theme swap can leave.
#include <QColor>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <cmath>
#include <optional>

namespace label_contrast {

inline double luminance(const QColor& c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

/// The colour laid over what is under it.
inline QColor over(const QColor& top, const QColor& under)
{
    const double a = top.alphaF();
    return QColor::fromRgbF(top.redF() * a + under.redF() * (1 - a), top.greenF() * a + under.greenF() * (1 - a),
                            top.blueF() * a + under.blueF() * (1 - a));
}

inline double ratio(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// The first shown text inside item (item itself included), depth first.
inline QQuickItem* firstLabel(QQuickItem* item)
{
    if (!item || !item->isVisible())
        return nullptr;
    if (!item->property("text").toString().isEmpty() && item->property("color").canConvert<QColor>())
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = firstLabel(child))
            return found;
    return nullptr;
}

/// The colour a button is filled with: the standard button's background, else its own colour, laid
/// over the window's.
inline std::optional<QColor> fill(QQuickItem* button)
{
    QColor c;
    if (auto* bg = button->findChild<QQuickItem*>(QStringLiteral("xTextButtonBackground")))
        c = bg->property("color").value<QColor>();
    else if (button->property("color").canConvert<QColor>())
        c = button->property("color").value<QColor>();
    else
        return std::nullopt;
    const QColor window = button->window() ? button->window()->color() : QColor(Qt::white);
    return over(c, window);
}

/// The contrast of the button's label on its fill; 0 when it has no fill or no label.
inline double of(QQuickItem* button)
{
    const std::optional<QColor> background = button ? fill(button) : std::nullopt;
    QQuickItem* label = button ? firstLabel(button) : nullptr;
    if (!background || !label)
        return 0;
    return ratio(over(label->property("color").value<QColor>(), *background), *background);
}

} // namespace label_contrast

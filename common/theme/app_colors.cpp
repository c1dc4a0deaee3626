/*
 * Fills a colour set from the role tables, looks roles up by name or number, and swaps the rise
 * and fall colours. A role's number is both its slot in _c and its row in kColorRoleNames, so name
 * lookup in either direction rests on one order. Construction sends no signal;
 * changeUpDownColors() later rewrites ten slots and then emits changed().
 */
#include "common/theme/app_colors.h"

#include "common/theme/app_colors_table.h"

#include <QHash>

namespace {

// The tints in changeUpDownColors() repeat the EF454A part as literals, so change them together.
constexpr QRgb kRiseRed = 0xFFEF454A;

const QHash<QString, ColorRole>& rolesByName()
{
    // Built once, on the first call, even if threads race to it.
    static const QHash<QString, ColorRole> table = [] {
        QHash<QString, ColorRole> t;
        for (int i = 0; i < AppColors::roleCount; ++i)
            t.insert(QString::fromLatin1(kColorRoleNames[size_t(i)]), ColorRole(i));
        return t;
    }();
    return table;
}

} // namespace

AppColors::AppColors(Brightness brightness, QObject* parent) : QObject(parent), _brightness(brightness)
{
    // Base values first, then the set's own, as the two sets share most of the base.
    for (const SharedRoleValue& v : kSharedRoles)
        _c[size_t(v.role)] = QColor::fromRgba(v.value);
    for (const SharedRoleValue& v : kPaletteRoles)
        _c[size_t(v.role)] = QColor::fromRgba(v.value);
    _c[size_t(ColorRole::positive)] = QColor::fromRgba(0xFFF55A63);
    _c[size_t(ColorRole::negative)] = QColor::fromRgba(0xFF00ADCB);
    const bool dark = brightness == Brightness::dark;
    // Runs last, so a role listed here replaces any value set above.
    for (const ThemeRoleValue& v : kThemeDependentRoles)
        _c[size_t(v.role)] = QColor::fromRgba(dark ? v.dark : v.light);
}

QColor AppColors::byName(const QString& role) const
{
    const auto r = roleByName(role);
    return r ? color(*r) : QColor();
}

std::optional<ColorRole> AppColors::roleByName(const QString& name)
{
    const auto it = rolesByName().constFind(name);
    if (it == rolesByName().constEnd())
        return std::nullopt;
    return *it;
}

QString AppColors::roleName(ColorRole role)
{
    const int i = int(role);
    // A cast can put any int in a ColorRole, so the range is checked before indexing.
    if (i < 0 || i >= roleCount)
        return {};
    return QString::fromLatin1(kColorRoleNames[size_t(i)]);
}

void AppColors::changeUpDownColors(bool isGreenUp)
{
    _isGreenUp = isGreenUp;
    auto set = [this](ColorRole role, QColor value) { _c[size_t(role)] = value; };
    // None of the three roles read from the set is written below, so the swap can be repeated
    // either way without losing a colour.
    const QColor brand = color(ColorRole::themeNormal);
    const QColor red = QColor::fromRgba(kRiseRed);
    const QColor brandBg = color(ColorRole::cyan1);
    const QColor redBg = color(ColorRole::red1);
    // The top byte is alpha: 0x1A is 26 of 255, about 10%, 0x33 is 20% and 0x66 is 40%.
    const QColor tealA10 = QColor::fromRgba(0x1A00ADCB), redA10 = QColor::fromRgba(0x1AEF454A);
    const QColor tealA20 = QColor::fromRgba(0x3300ADCB), redA20 = QColor::fromRgba(0x33EF454A);
    const QColor tealA40 = QColor::fromRgba(0x6600ADCB), redA40 = QColor::fromRgba(0x66EF454A);
    const QColor riseBgRed = QColor::fromRgba(0x0AEF454A);
    if (isGreenUp) {
        set(ColorRole::positive, brand);
        set(ColorRole::negative, red);
        set(ColorRole::positiveBg, brandBg);
        set(ColorRole::negativeBg, redBg);
        set(ColorRole::positiveA10, tealA10);
        set(ColorRole::negativeA10, redA10);
        set(ColorRole::positiveA20, tealA20);
        set(ColorRole::negativeA20, redA20);
        set(ColorRole::positiveA40, tealA40);
        set(ColorRole::negativeA40, redA40);
    } else {
        set(ColorRole::positive, red);
        set(ColorRole::negative, brand);
        set(ColorRole::positiveBg, riseBgRed);
        set(ColorRole::negativeBg, brandBg);
        set(ColorRole::positiveA10, redA10);
        set(ColorRole::negativeA10, tealA10);
        set(ColorRole::positiveA20, redA20);
        set(ColorRole::negativeA20, tealA20);
        set(ColorRole::positiveA40, redA40);
        set(ColorRole::negativeA40, tealA40);
    }
    // Sent after all ten writes, so no binding sees a half-swapped set.
    Q_EMIT changed();
}

#include "features/trade/common/widgets/multi_selector_tab_widget.h"

#include <algorithm>

namespace multi_selector {

QStringList shown(const QStringList& selected, bool multiple)
{
    return multiple ? selected.mid(0, kMaxSelections) : selected.mid(0, 1);
}

QList<int> toggle(const QStringList& options, QStringList& selected, const QString& option, bool multiple)
{
    if (!multiple) {
        const int at = int(options.indexOf(option));
        return at < 0 ? QList<int>() : QList<int>{at};
    }
    if (selected.contains(option))
        selected.removeOne(option);
    else if (selected.size() < kMaxSelections)
        selected.append(option);
    else
        selected[kMaxSelections - 1] = option;
    QList<int> indices;
    for (const QString& s : std::as_const(selected)) {
        const int at = int(options.indexOf(s));
        if (at >= 0)
            indices.append(at);
    }
    std::sort(indices.begin(), indices.end());
    return indices;
}

} // namespace multi_selector

QVariantMap MultiSelectorRules::toggle(const QStringList& options, const QStringList& selected, const QString& option,
                                       bool multiple) const
{
    QStringList next = selected;
    const QList<int> indices = multi_selector::toggle(options, next, option, multiple);
    QVariantList reported;
    for (int i : indices)
        reported.append(i);
    return {{QStringLiteral("selected"), next}, {QStringLiteral("indices"), reported}};
}

/*
 * Builds the lists of maps that QML shows for the home shortcuts and the AI products. The
 * shortcuts keep their stored order, while the products are put in display order by
 * _sortProductList, and their tags and yield text come from the class's static rules. Both methods
 * only read the controller's lists and return a fresh copy.
 */
#include "features/home/controller/home_controller_support.h"

#include "common/extensions/string_ext.h"

// ---- values for QML -------------------------------------------------------------------------

QVariantList HomeController::functionListVariant() const
{
    QVariantList out;
    // Shows at most eight shortcuts. Copying starts at the front, so "index" is also the position
    // in _functionList.
    const qsizetype n = std::min<qsizetype>(_functionList.size(), 8);
    for (qsizetype i = 0; i < n; ++i) {
        const HomeFunctionItem& f = _functionList.at(i);
        out.append(QVariantMap{{"index", int(i)},
                               {"id", f.id},
                               {"name", f.name()},
                               {"dayIcon", f.dayIcon},
                               {"nightIcon", f.nightIcon},
                               {"newLabel", f.newLabel.trimmed()},
                               {"label", f.label}});
    }
    return out;
}

QVariantList HomeController::aiProductVariant() const
{
    QStringList names;
    // Keeps one entry per product, empty when the name is missing, so the positions that
    // _sortProductList returns are valid for _aiProducts too.
    for (const ProductListItems& p : _aiProducts)
        names.append(p.productName.value_or(QString()));
    QVariantList out;
    // Counts the rows as shown, not the source positions, so the images run 1, 2, 3, 4, 1 down the
    // list whatever the sort did.
    int position = 0;
    for (int i : _sortProductList(names)) {
        const ProductListItems& p = _aiProducts.at(i);
        const QString name = p.productName.value_or(QString());
        const bool daily = _isDailyProduct(name);
        // An id of -1 marks a placeholder row; a missing id reads as 0 and does not.
        out.append(QVariantMap{{"id", p.id ? p.id.json().toVariant() : QVariant()},
                               {"placeholder", p.id.integer().value_or(0) == -1},
                               {"name", StringNullExtension::ifNullOrEmpty(name)},
                               {"tag1", daily ? lt("finance_huo_qi") : (name.isEmpty() ? lt("finance_time_saving") : name)},
                               {"tag2", daily ? lt("home_flexible_access") : lt("finance_tag_popular_use")},
                               {"yieldText", aiYieldText(p.dailyReturnRate.text())},
                               {"image", QStringLiteral("assets/image/svg/icon_home_ai_image_%1.svg").arg(position % 4 + 1)}});
        ++position;
    }
    return out;
}


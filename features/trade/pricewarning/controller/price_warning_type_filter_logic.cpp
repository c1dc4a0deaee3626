/*
 * Keeps the checked alert kind, exposes it as an integer code, and builds one map per kind for the
 * picker's rows. A tapped row goes through the setter, which announces the change, and then closes
 * the bottom sheet with the code.
 */
#include "features/trade/pricewarning/controller/price_warning_type_filter_logic.h"

#include "common/base/page_controller_binding.h"
#include "features/trade/pricewarning/apis/price_warning_type.h"
#include "platform/router/router.h"

#include <QVariantMap>

static const bool kPriceWarningTypeFilterLogicRegistered =
    PageControllerRegistry::add<PriceWarningTypeFilterLogic>([] { return new PriceWarningTypeFilterLogic; });

int PriceWarningTypeFilterLogic::currentTypeCode() const
{
    return priceWarningTypeCode(_current);
}

void PriceWarningTypeFilterLogic::setCurrentTypeCode(int code)
{
    const PriceWarningType type = priceWarningTypeFromCode(code);
    // Picking the checked kind again emits nothing, so bindings are not read anew; onTypeSelected
    // still closes the sheet.
    if (type == _current)
        return;
    _current = type;
    Q_EMIT currentTypeChanged();
    Q_EMIT choicesChanged();
}

QVariantList PriceWarningTypeFilterLogic::choices() const
{
    QVariantList out;
    for (PriceWarningType t : priceWarningTypes())
        out.append(QVariantMap{{QStringLiteral("name"), priceWarningTypeName(t)},
                               {QStringLiteral("code"), priceWarningTypeCode(t)},
                               {QStringLiteral("selected"), t == _current}});
    return out;
}

void PriceWarningTypeFilterLogic::onTypeSelected(int code)
{
    setCurrentTypeCode(code);
    // The code is read back from the stored kind, so the sheet's result agrees with what is
    // checked.
    Router::instance().closeBottomSheet(currentTypeCode());
}

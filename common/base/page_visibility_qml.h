#pragma once
// Registers the platform's PageVisibility with App's QML module: `PageVisibility.shown` on any item.
#include "platform/core/page_visibility.h"

#include <QtQml/qqmlregistration.h>

struct PageVisibilityForeign
{
    Q_GADGET
    QML_FOREIGN(PageVisibility)
    QML_NAMED_ELEMENT(PageVisibility)
    QML_UNCREATABLE("PageVisibility is an attached property: PageVisibility.shown")
    QML_ATTACHED(PageVisibility)
};

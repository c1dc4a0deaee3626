/*
 * Gives paging statuses their text forms, a bare name and one with the type in front, the second
 * built from the first.
 */
#include "common/widgets/paging/paging_controller.h"

namespace paging {

QString statusName(PagingStatus status)
{
    switch (status) {
    case PagingStatus::init: return QStringLiteral("init");
    case PagingStatus::completed: return QStringLiteral("completed");
    case PagingStatus::noItemsFound: return QStringLiteral("noItemsFound");
    case PagingStatus::loadingFirstPage: return QStringLiteral("loadingFirstPage");
    case PagingStatus::ongoing: return QStringLiteral("ongoing");
    case PagingStatus::firstPageError: return QStringLiteral("firstPageError");
    case PagingStatus::subsequentPageError: return QStringLiteral("subsequentPageError");
    }
    // Reached only by a value outside the enumerators, which gets an empty name.
    return {};
}

QString toString(PagingStatus status)
{
    return QStringLiteral("PagingStatus.") + statusName(status);
}

} // namespace paging

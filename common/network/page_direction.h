#pragma once
// Which way a cursor-paged list is read from its cursor.
#include <QString>

enum class PageDirection { next };

namespace PageDirectionEx {
/// The server's word for the direction.
inline QString key(PageDirection d)
{
    switch (d) {
    case PageDirection::next:
        break;
    }
    return QStringLiteral("NEXT");
}
} // namespace PageDirectionEx

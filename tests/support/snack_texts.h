#pragma once
// The words the snack bar was given, for tests that check what a screen told the user.
#include "common/widgets/common_snack_bar.h"

#include <QList>
#include <QStringList>
#include <optional>

namespace snack_test {

/// The messages' texts, oldest first; of one kind when given.
inline QStringList textsOf(const QList<SnackBarMessage>& messages, std::optional<SnackBarKind> kind = std::nullopt)
{
    QStringList out;
    for (const SnackBarMessage& m : messages)
        if (!kind || m.kind == *kind)
            out << m.text;
    return out;
}

/// What the snack bar was asked to say, each of a quick run too (its debounce shows only the last).
inline QStringList asked(std::optional<SnackBarKind> kind = std::nullopt)
{
    return textsOf(SnackBarState::instance().calls(), kind);
}

/// What it showed: only what its debounce let through, so the caller moves the clock past it first.
inline QStringList shown(std::optional<SnackBarKind> kind = std::nullopt)
{
    return textsOf(SnackBarState::instance().history(), kind);
}

} // namespace snack_test

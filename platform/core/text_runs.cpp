/*
 * Walks the matches from left to right, with pos at the end of the last one.
 */
#include "platform/core/text_runs.h"

std::vector<TextRun> splitAtMatches(const QString& text, const QRegularExpression& pattern, int group)
{
    std::vector<TextRun> runs;
    qsizetype pos = 0;
    auto it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.capturedStart() > pos)
            runs.push_back({text.mid(pos, m.capturedStart() - pos), false});
        runs.push_back({m.captured(group), true});
        // Skips the whole match: with \{(\w+)\} and group 1, "a{b}c" gives a, b, c without braces.
        pos = m.capturedEnd();
    }
    if (pos < text.size())
        runs.push_back({text.mid(pos), false});
    return runs;
}

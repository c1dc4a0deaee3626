#pragma once
// A text cut at the matches of a pattern, for readers that treat the matched parts apart (placeholders,
// highlighted amounts) and the rest as it is.
#include <QRegularExpression>
#include <QString>
#include <vector>

struct TextRun
{
    /// The text between two matches, or a match's captured `group`.
    QString text;
    bool matched = false;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

/// The runs of `text` in order: the stretches between the matches of `pattern` and the matches themselves.
/// Empty stretches are left out, so an empty text gives none.
std::vector<TextRun> splitAtMatches(const QString& text, const QRegularExpression& pattern, int group = 0);

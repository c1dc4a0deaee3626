/*
 * Reduces an edited text to a plain decimal number in one pass, cutting what does not fit straight
 * out of the editor. prepare() must run before filter(), since it loads the limits and clears the
 * counters. Each character is kept or dropped, neighbours with the same verdict form a run, and a
 * dropped run is removed in one piece when a kept character follows or the text ends.
 */
#include "features/trade/common/utils/input_formatter/filter.h"

#include "features/trade/common/utils/input_formatter/formatter.h"

namespace {
bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}
} // namespace

TextNumberFilter::TextNumberFilter(const NumberTextInputFormatter& formatter, TextValueEditor& editor)
    : _formatter(formatter), _editor(editor)
{
}

void TextNumberFilter::prepare()
{
    // With no decimals allowed, "12.5" turns into "125": the point is dropped and the 5 still
    // counts as an integer digit.
    _pointAllowed = !_formatter.decimalDigits() || *_formatter.decimalDigits() >= 1;
    _integerLimit = _formatter.integerDigits();
    _decimalLimit = _formatter.decimalDigits();
    _runAccepted = true;
    _runStart = 0;
    _integerCount = 0;
    _integerDigits.clear();
    _pointIndex.reset();
    _decimalCount = 0;
    _exceeded = false;
    _digitSeen = false;
    _nonZeroSeen = false;
}

void TextNumberFilter::filter()
{
    _editor.forEach([this](QChar c, int, LookupTextValueEditor& cursor) { filterNext(c, cursor); },
                    [this](int length, LookupTextValueEditor& cursor) { filterComplete(length, cursor); });
}

void TextNumberFilter::filterNext(QChar c, LookupTextValueEditor& cursor)
{
    bool keep = false;
    if (!_pointIndex) {
        if (isAsciiDigit(c))
            keep = filterInteger(c);
        else if (c == u'.')
            keep = filterDecimalPoint(cursor);
    } else if (isAsciiDigit(c)) {
        keep = filterDecimal();
    }
    if (keep == _runAccepted)
        return;
    if (!_runAccepted && cursor.index > _runStart) {
        // In "12a.5" the point is recorded at 3, and once the run [2, 3) is gone it stands at 2.
        const bool pointAtCursor = _pointIndex && *_pointIndex == cursor.index;
        cursor.remove(_runStart, cursor.index);
        if (pointAtCursor)
            _pointIndex = _runStart;
    }
    _runStart = cursor.index;
    _runAccepted = keep;
}

bool TextNumberFilter::filterInteger(QChar c)
{
    _digitSeen = true;
    if (c != u'0')
        _nonZeroSeen = true;
    // Leading zeros are dropped here; a single one is put back later if no other integer digit is
    // kept.
    if (!_nonZeroSeen || _exceeded)
        return false;
    const int n = _integerCount;
    bool keep = false;
    if (!_integerLimit || n + 1 < *_integerLimit)
        keep = true;
    else if (n + 1 == *_integerLimit)
        keep = filterMaximumInteger(c);
    if (keep) {
        ++_integerCount;
        _integerDigits += c;
    }
    return keep;
}

bool TextNumberFilter::filterMaximumInteger(QChar c)
{
    const auto& maxInteger = _formatter.maxInteger();
    if (!maxInteger || !_integerLimit || maxInteger->size() != *_integerLimit)
        return true;
    // Both strings have the same length here, so the first differing digit decides. For a maximum
    // of 250, "251" fails at its last digit and leaves "25"; _exceeded then stops the final 0 of
    // "2510" from making it "250".
    const QString typed = _integerDigits + c;
    for (qsizetype i = 0; i < typed.size() && i < maxInteger->size(); ++i) {
        if (typed[i] < maxInteger->at(i))
            return true;
        if (typed[i] > maxInteger->at(i)) {
            _exceeded = true;
            return false;
        }
    }
    return true;
}

bool TextNumberFilter::filterDecimalPoint(LookupTextValueEditor& cursor)
{
    if (!_pointAllowed)
        return false;
    if (_integerCount == 0) {
        // The dropped run goes first, as its bounds would be off once the 0 is in front. "00.5"
        // becomes ".5", then "0.5" with the cursor on the point at 1.
        if (!_runAccepted && cursor.index > _runStart)
            cursor.remove(_runStart, cursor.index);
        cursor.prefix(QStringLiteral("0"));
        _integerCount = 1;
        _integerDigits = QStringLiteral("0");
        _runAccepted = true;
        _runStart = cursor.index;
    }
    _pointIndex = cursor.index;
    return true;
}

bool TextNumberFilter::filterDecimal()
{
    if (_decimalLimit && _decimalCount >= *_decimalLimit)
        return false;
    ++_decimalCount;
    return true;
}

void TextNumberFilter::filterComplete(int length, LookupTextValueEditor& cursor)
{
    if (!_runAccepted && length > _runStart)
        cursor.remove(_runStart, length);
    // "000" ends as "0", while "abc" has no digit and ends empty.
    if (_digitSeen && _integerCount == 0) {
        cursor.prefix(QStringLiteral("0"));
        _integerCount = 1;
    }
}

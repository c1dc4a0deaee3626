#pragma once
// Re-filters a whole edited text character by character into a non-negative decimal number with
// limited integer and decimal digits. One filter per edit.
#include "features/trade/common/utils/input_formatter/editor.h"

#include <QString>
#include <optional>

class NumberTextInputFormatter;

class TextNumberFilter
{
public:
    TextNumberFilter(const NumberTextInputFormatter& formatter, TextValueEditor& editor);
    void prepare();
    void filter();

private:
    void filterNext(QChar c, LookupTextValueEditor& cursor);
    bool filterInteger(QChar c);
    bool filterMaximumInteger(QChar c);
    bool filterDecimalPoint(LookupTextValueEditor& cursor);
    bool filterDecimal();
    void filterComplete(int length, LookupTextValueEditor& cursor);

    const NumberTextInputFormatter& _formatter;
    TextValueEditor& _editor;
    bool _pointAllowed = true;
    std::optional<int> _integerLimit;
    std::optional<int> _decimalLimit;
    bool _runAccepted = true;
    int _runStart = 0;
    int _integerCount = 0;
    QString _integerDigits;
    std::optional<int> _pointIndex;
    int _decimalCount = 0;
    bool _exceeded = false;
    bool _digitSeen = false;
    bool _nonZeroSeen = false;
};

#include "features/account/widgets/upper_case_text_formatter.h"

TextEditingValue UpperCaseTextFormatter::formatEditUpdate(const TextEditingValue&, const TextEditingValue& newValue) const
{
    // A few letters grow in capitals ("ß" gives "SS"): the selection is kept inside the text.
    const QString text = newValue.text.toUpper();
    const auto clamp = [&text](int at) { return at < 0 ? at : qMin(at, int(text.size())); };
    return {text, clamp(newValue.selectionBase), clamp(newValue.selectionExtent)};
}

QString UpperCaseTextFormatter::formatText(const QString& oldText, const QString& newText) const
{
    return formatEditUpdate(TextEditingValue::atEnd(oldText), TextEditingValue::atEnd(newText)).text;
}

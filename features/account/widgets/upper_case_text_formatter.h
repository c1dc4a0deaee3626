#pragma once
// The input formatter of the invitation-code fields: typed and pasted text becomes capitals, the
// selection stays where the edit left it and no composing region is kept.
//
//   InputField { inputFormatters: [UpperCaseTextFormatter {}, ...] }
#include "common/utils/text_input_formatter.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class UpperCaseTextFormatter : public QObject, public TextInputFormatter
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit UpperCaseTextFormatter(QObject* parent = nullptr) : QObject(parent) {}

    TextEditingValue formatEditUpdate(const TextEditingValue& oldValue, const TextEditingValue& newValue) const override;

    /// The text the field should hold after the user turned oldText into newText.
    Q_INVOKABLE QString formatText(const QString& oldText, const QString& newText) const;
};

#pragma once
// Keeps only the characters a field allows: a paste of "12 34-5" into a digits field leaves "12345",
// where a rejecting validator would drop the whole paste.
//   TextField { validator: AllowedCharactersFilter { allow: "[0-9]" } }
#include <QRegularExpression>
#include <QValidator>
#include <QtQml/qqmlregistration.h>

class AllowedCharactersFilter : public QValidator
{
    Q_OBJECT
    QML_ELEMENT
    /// One character class, e.g. "[0-9a-zA-Z@.]"; empty allows everything.
    Q_PROPERTY(QString allow READ allow WRITE setAllow NOTIFY allowChanged)

public:
    explicit AllowedCharactersFilter(QObject* parent = nullptr);

    QString allow() const { return _allow; }
    void setAllow(const QString& allow);

    /// The text without the characters outside the class; pos moves back by those removed before it.
    static QString filtered(const QString& text, const QRegularExpression& allowed, int* pos = nullptr);
    State validate(QString& input, int& pos) const override;

Q_SIGNALS:
    void allowChanged();

private:
    QString _allow;
    QRegularExpression _re;
};

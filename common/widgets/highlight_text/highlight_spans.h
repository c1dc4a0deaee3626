#pragma once
// SearchHighlightText's spans: every literal, case-sensitive, non-overlapping occurrence of the
// keyword, scanning from the start.
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

struct HighlightSpan
{
    QString text;
    bool highlighted = false;
    friend bool operator==(const HighlightSpan&, const HighlightSpan&) = default;
};

QList<HighlightSpan> highlightSpans(const QString& text, const QString& keyword);

class HighlightSpans : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit HighlightSpans(QObject* parent = nullptr);
    /// [{text, highlighted}] for QML.
    Q_INVOKABLE QVariantList spans(const QString& text, const QString& keyword) const;
};

#pragma once
// The item behind MeasureSize.qml: lays out its child as it is (its own size follows the child's)
// and, after the frame in which the child's size changed, reports the new size. Only changes are
// reported; with no child there is no size and nothing to report.
#include <QQuickItem>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>
#include <optional>

class MeasureSizeRenderObject : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    /// The size last reported; (-1, -1) before the first.
    Q_PROPERTY(QSizeF lastSize READ lastSize NOTIFY change)

public:
    explicit MeasureSizeRenderObject(QQuickItem* parent = nullptr);

    QSizeF lastSize() const { return _last.value_or(QSizeF(-1, -1)); }
    /// Takes the child's size now: follows it and reports it when it differs from the last one.
    void performLayout();

Q_SIGNALS:
    void change(QSizeF size);

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void _schedule();
    std::optional<QSizeF> _childSize() const;

    std::optional<QSizeF> _last;
    bool _pending = false;
};

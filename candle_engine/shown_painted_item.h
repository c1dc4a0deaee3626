#pragma once
// A painted item that paints only while shown: a hidden painted item told to update still paints its
// whole picture and makes the window draw a frame, so a change made while hidden waits until it shows.
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class ShownPaintedItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QQuickPaintedItem::QQuickPaintedItem;

protected:
    /// Paints again now when shown, else once it shows again.
    void repaint();
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    bool _stale = false;
};

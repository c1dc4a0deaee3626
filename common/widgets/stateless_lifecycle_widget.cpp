#include "common/widgets/stateless_lifecycle_widget.h"

#include <QEvent>

StatelessLifecycleWidget::StatelessLifecycleWidget(QQuickItem* parent) : QQuickItem(parent) {}

StatelessLifecycleWidget::~StatelessLifecycleWidget()
{
    // A direct delete (the whole tree going away) still tells the listeners; a subclass's own
    // destructor has run by now, so its onClose cannot.
    if (!_closed) {
        _closed = true;
        Q_EMIT close();
    }
}

void StatelessLifecycleWidget::classBegin()
{
    QQuickItem::classBegin();
    if (!_inited) {
        _inited = true;
        onInit();
    }
}

void StatelessLifecycleWidget::componentComplete()
{
    QQuickItem::componentComplete();
    Q_EMIT init();
}

bool StatelessLifecycleWidget::event(QEvent* event)
{
    if (event->type() == QEvent::DeferredDelete)
        runClose();
    return QQuickItem::event(event);
}

void StatelessLifecycleWidget::runClose()
{
    if (_closed)
        return;
    _closed = true;
    onClose();
    Q_EMIT close();
}

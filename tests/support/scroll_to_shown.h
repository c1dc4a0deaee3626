#pragma once
// Drags a scrolling list through the window, as a finger would, until an item of it lies wholly
// inside the list's visible area: whether a long sheet or menu lets the user reach its last row.
#include "tests/support/page_harness.h"

#include <QQuickItem>
#include <QRectF>
#include <QTest>

inline bool dragUntilShown(PageHarness& page, QQuickItem* list, QQuickItem* target, int attempts = 20)
{
    const auto inside = [&] {
        const QRectF view = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
        const QRectF row = target->mapRectToScene(QRectF(0, 0, target->width(), target->height()));
        return view.contains(row);
    };
    for (int i = 0; i < attempts && !inside(); ++i) {
        const QPoint from = list->mapToScene(QPointF(list->width() / 2, list->height() * 0.8)).toPoint();
        const int reach = int(list->height() * 0.5);
        QTest::mousePress(page.window(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(page.window(), from - QPoint(0, reach * step / 10));
        QTest::mouseRelease(page.window(), Qt::LeftButton, {}, from - QPoint(0, reach));
        page.waitFor([&] { return !list->property("moving").toBool(); });
    }
    return inside();
}

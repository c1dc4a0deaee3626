// Where the system share sheet's popover points.
#include "features/share/controller/invite_share_actions.h"

#include "common/theme/screen_util.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

// The anchor is checked in global coordinates: one tapped cell, then three cases that all fall
// back to the same middle square.
TEST(InviteShareActions, ThePopoverPointsAtTheTappedCellElseAtTheScreensMiddle)
{
    QQuickWindow window;
    window.resize(375, 812);
    QQuickItem cell(window.contentItem());
    cell.setPosition({100, 700});
    cell.setSize({80, 60});
    EXPECT_EQ(InviteShareActions::_sharePopoverAnchor(&cell), QRectF(cell.mapToGlobal(QPointF(0, 0)), QSizeF(80, 60)));

    const ScreenUtil& screen = ScreenUtil::instance();
    // Half the square's side, 12, comes off each middle coordinate: a width of 400 puts the left
    // edge at 188.
    const QRectF middle(screen.screenWidth() / 2 - 12, screen.screenHeight() / 2 - 12, 24, 24);
    EXPECT_EQ(InviteShareActions::_sharePopoverAnchor(nullptr), middle);
    // It has a size but no window.
    QQuickItem detached;
    detached.setSize({80, 60});
    EXPECT_EQ(InviteShareActions::_sharePopoverAnchor(&detached), middle) << "not on screen";
    // One zero side is enough to fall back.
    cell.setSize({0, 60});
    EXPECT_EQ(InviteShareActions::_sharePopoverAnchor(&cell), middle) << "no size";
}

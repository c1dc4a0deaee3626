// The shared hand signature: pen widths stay within 1 to 10 and thin with speed, clearing empties
// and notifies, and painting puts ink where the strokes were, scaled into the target.
#include "common/widgets/signature_control.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <gtest/gtest.h>

// One stroke goes through recording, painting and clearing in turn, so the later checks need the
// points laid down by the loop below.
TEST(SignatureControl, StrokesWidthsClearAndImages)
{
    EXPECT_EQ(SignatureControl::widthForSpeed(0), 10.0);
    EXPECT_EQ(SignatureControl::widthForSpeed(100), 1.0);
    EXPECT_GT(SignatureControl::widthForSpeed(0.5), SignatureControl::widthForSpeed(2));

    SignatureControl c;
    QSignalSpy changed(&c, &SignatureControl::changed);
    EXPECT_TRUE(c.isEmpty());
    c.extendStroke({5, 5}, 1);
    EXPECT_TRUE(c.isEmpty()) << "no stroke begun";
    c.beginStroke({10, 50}, 0, {250, 100});
    // The first nine moves cover 10 pixels in 20 ms, 0.5 pixels per ms. From i = 10 the step is 1
    // ms, 10 pixels per ms. Between them the time falls from 180 to 10, so the widths must stay in
    // range for a clock that runs backwards too.
    for (int i = 1; i <= 20; ++i)
        c.extendStroke({10.0 + i * 10, 50}, i * (i < 10 ? 20 : 1));
    c.endStroke();
    EXPECT_EQ(c.strokeCount(), 1);
    for (const SignatureControl::Point& p : c.strokes().first())
        EXPECT_TRUE(p.width >= 1 && p.width <= 10) << p.width;
    EXPECT_GT(c.strokes().first().at(8).width, c.strokes().first().last().width) << "faster is thinner";
    EXPECT_EQ(c.canvasSize(), QSizeF(250, 100));

    QImage drawn(512, 256, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so the alpha checks need this fill.
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        c.paint(painter, QRectF(0, 0, 512, 256), Qt::black);
    }
    EXPECT_EQ(qAlpha(drawn.pixel(2, 2)), 0) << "nothing drawn off the strokes";
    // The scale is min(512 / 250, 256 / 100) = 2.048, which leaves bands of 25.6 above and below.
    // The stroke's y of 50 lands on 25.6 + 102.4 = 128.
    EXPECT_GT(qAlpha(drawn.pixel(512 * 100 / 250, 128)), 0) << "ink on the stroke, scaled";

    const int before = int(changed.count());
    c.clear();
    EXPECT_TRUE(c.isEmpty());
    EXPECT_EQ(changed.count(), before + 1);
}

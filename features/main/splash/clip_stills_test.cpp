// Clip stills come through the engine's provider, which reads only the bundled pictures.
#include "features/main/splash/clip_stills.h"

#include <QQmlEngine>
#include <gtest/gtest.h>
#include <memory>

TEST(ClipStills, BundledPicturesGoThroughTheProviderOthersStayAsGiven)
{
    QQmlEngine engine;
    // No QML engine takes this singleton over here, so the test owns and deletes it.
    std::unique_ptr<ClipStills> stills(ClipStills::create(&engine, nullptr));
    ASSERT_NE(engine.imageProvider(QStringLiteral("clip-still")), nullptr);
    // A second engine-wide singleton does not replace the provider.
    std::unique_ptr<ClipStills> again(ClipStills::create(&engine, nullptr));

    EXPECT_EQ(stills->url(QStringLiteral("qrc:/assets/guide_page_movie_0.png")),
              QStringLiteral("image://clip-still/assets/guide_page_movie_0.png"));
    EXPECT_EQ(stills->url(QStringLiteral("file:///tmp/a.jpg")), QStringLiteral("file:///tmp/a.jpg"));
    // An empty address lacks the qrc:/ prefix and comes back as it is.
    EXPECT_EQ(stills->url(QString()), QString());
}

TEST(ClipStills, ProviderReadsTheStillAtItsOwnOrTheRequestedSize)
{
    ClipStillProvider provider;
    QSize size;
    // An invalid QSize() asks for the picture's own size.
    const QImage still = provider.requestImage(QStringLiteral("assets/guide_page_movie_0.png"), &size, QSize());
    ASSERT_FALSE(still.isNull());
    EXPECT_EQ(size, still.size());

    const QImage half = provider.requestImage(QStringLiteral("assets/guide_page_movie_0.png"), &size,
                                              still.size() / 2);
    EXPECT_EQ(half.size(), still.size() / 2);
    EXPECT_EQ(size, half.size());

    EXPECT_TRUE(provider.requestImage(QStringLiteral("assets/missing.png"), &size, QSize()).isNull());
    // A null image has size 0 by 0, and the provider writes that over the size left by the request
    // before.
    EXPECT_TRUE(size.isEmpty());
}

TEST(ClipStills, APrefetchedStillServesOneRequestForItself)
{
    ClipStillProvider provider;
    QSize size;
    const QString first = QStringLiteral("assets/guide_page_movie_0.png");
    const QString other = QStringLiteral("assets/guide_page_movie_1.png");
    // Read directly, as the reference the prefetched decode has to match.
    const QImage plain = provider.requestImage(first, &size, QSize());

    ClipStills::prefetch(first);
    // This request waits for the decode if it is still running, then leaves the slot empty.
    const QImage taken = provider.requestImage(first, &size, QSize());
    EXPECT_EQ(taken, plain);
    EXPECT_EQ(size, plain.size());

    // Another picture, or a scaled one, is read as asked; the prefetched one is dropped.
    ClipStills::prefetch(first);
    // Whichever of the two requests runs first drops the prefetched still; the null size pointer
    // checks that the size is optional.
    EXPECT_EQ(provider.requestImage(other, &size, QSize()), provider.requestImage(other, nullptr, QSize()));
    ClipStills::prefetch(first);
    // The id matches, but the requested size is positive, so the file is read again at half size.
    EXPECT_EQ(provider.requestImage(first, &size, plain.size() / 2).size(), plain.size() / 2);
    // A picture that is not there stays a miss.
    ClipStills::prefetch(QStringLiteral("assets/missing.png"));
    EXPECT_TRUE(provider.requestImage(QStringLiteral("assets/missing.png"), &size, QSize()).isNull());
}

// Pictures are clipped to their rounded corners, not to their rectangle.
#include "common/widgets/rounded_image.h"
#include "common/widgets/widgets_fixture_test.h"
#include "tests/support/page_harness.h"
#include "tests/support/test_images.h"

#include <QImage>
#include <QTcpServer>
#include <QTcpSocket>
#include <QQuickItem>
#include <QTemporaryDir>

namespace {

// The folder and the QML files are members, so they last until the test's page has been checked.
// solidPicture() writes the same file name each time, so a second call within a test replaces the
// first picture.
class RoundedImageTest : public ThemedPageTest
{
protected:
    QUrl solidPicture(const QColor& color)
    {
        QImage image(120, 80, QImage::Format_ARGB32);
        image.fill(color);
        const QString path = dir.filePath("solid.png");
        EXPECT_TRUE(image.save(path));
        return QUrl::fromLocalFile(path);
    }
    /// The colour at a point of the item, in window pixels.
    QColor at(const QImage& shot, const QString& item, QPointF point)
    {
        // Scene coordinates serve directly as pixel coordinates of the shot, which holds while one
        // unit is one pixel.
        const QPointF p = page().item(item)->mapToScene(point);
        return shot.pixelColor(p.toPoint());
    }
    QTemporaryDir dir;
    QmlFiles files;
};

} // namespace

TEST_P(RoundedImageTest, NetworkPicturesKeepTheirRoundedCorners)
{
    const QUrl picture = solidPicture(Qt::red);
    ASSERT_TRUE(page().load(files.write("Pictures.qml", R"(
import QtQuick
import App
Rectangle {
    property url picture
    width: 375; height: 200
    color: "white"
    Row {
        x: 16; y: 16; spacing: 16
        NetWorkImage { objectName: "rounded"; width: 120; height: 80; radius: 24; url: picture }
        RoundedImage { objectName: "square"; width: 120; height: 80; source: picture }
        RoundedImage { objectName: "fit"; width: 80; height: 80; radius: 12; fillMode: Image.PreserveAspectFit; source: picture }
    }
}
)"),
                            {{"picture", picture}}, {QSize(375, 200), false}));
    // The wait is for the picture inside NetWorkImage. The two plain RoundedImage items need none:
    // they read a local file while the page is being created.
    ASSERT_TRUE(page().waitFor([&] { return page().item("netWorkImagePicture")->property("status").toInt() == RoundedImage::Ready; }));
    const QImage shot = page().grab();
    // With radius 24 the corner's circle is centred on (24, 24). The point (1, 1) is about 32.5
    // away from it, so the white page shows there.
    EXPECT_EQ(at(shot, "rounded", {1, 1}), QColor(Qt::white)) << "the corner is cut off";
    EXPECT_EQ(at(shot, "rounded", {118, 78}), QColor(Qt::white));
    EXPECT_EQ(at(shot, "rounded", {60, 40}), QColor(Qt::red));
    // The rounding ends at x = 24 and begins again at x = 96, so x = 60 lies on the straight part
    // of the top edge.
    EXPECT_EQ(at(shot, "rounded", {60, 1}), QColor(Qt::red)) << "the straight edge is kept";
    EXPECT_EQ(at(shot, "square", {1, 1}), QColor(Qt::red)) << "no radius: square corners";
    // The 120 x 80 picture is scaled to 80 x 53.3 and centred, which leaves bands of about 13.3
    // above and below; y = 4 falls in the upper one.
    EXPECT_EQ(at(shot, "fit", {40, 4}), QColor(Qt::white)) << "fitted: above the picture";
    EXPECT_EQ(at(shot, "fit", {40, 40}), QColor(Qt::red));
    page().screenshot(shotName("rounded_pictures"));
}

TEST_P(RoundedImageTest, APictureFromTheNetworkIsRoundedToo)
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    const QByteArray png = test_images::pngBytes(image);
    // A one-shot HTTP server on loopback that answers any request with the picture.
    QTcpServer server;
    // No port is given, so the system picks a free one, and the URL below has to ask the server
    // for it.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, png] {
            // The blank line ends the request's headers; nothing is answered before it has
            // arrived.
            if (!socket->readAll().contains("\r\n\r\n"))
                return;
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\nContent-Length: " +
                          QByteArray::number(png.size()) + "\r\n\r\n" + png);
            // The socket closes after its pending bytes are written, so the picture is not cut
            // short.
            socket->disconnectFromHost();
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    });
    const QString url = QStringLiteral("http://127.0.0.1:%1/avatar.png").arg(server.serverPort());
    ASSERT_TRUE(page().load(files.write("Net.qml", R"(
import QtQuick
import App
Rectangle {
    property string address
    width: 100; height: 100; color: "white"
    NetImageWidget { objectName: "avatar"; x: 10; y: 10; width: 64; height: 64; radius: 32; url: address }
}
)"),
                            {{"address", url}}, {QSize(100, 100), false}));
    ASSERT_TRUE(page().waitFor([&] { return page().item("netImagePicture")->property("status").toInt() == RoundedImage::Ready; }));
    const QImage shot = page().grab();
    // Radius 32 on a 64 x 64 item is a circle around (32, 32); (3, 3) is about 41 from that centre
    // and so outside it.
    EXPECT_EQ(at(shot, "avatar", {3, 3}), QColor(Qt::white)) << "a round avatar";
    EXPECT_EQ(at(shot, "avatar", {32, 32}), QColor(Qt::blue));
}

TEST_P(RoundedImageTest, AMissingPictureReportsAnError)
{
    ASSERT_TRUE(page().load(files.write("Missing.qml", R"(
import QtQuick
import App
RoundedImage { width: 40; height: 40; radius: 8; source: "file:///no/such/picture.png" }
)"),
                            {}, {QSize(40, 40), false}));
    // No wait is needed: a local file is read within load(), so the failure is already reported
    // when the page has loaded.
    EXPECT_EQ(page().root()->property("status").toInt(), RoundedImage::Error);
}

INSTANTIATE_PAGE_THEMES(RoundedImageTest);

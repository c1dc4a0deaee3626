#pragma once
// A picture clipped to rounded corners. Qt Quick's Image can only be clipped to its rectangle
// (rounded masks need shaders, which the software renderer lacks), so this item draws the picture
// itself through a rounded clip path. Network URLs load through the QML engine's network access
// manager; decoded pictures are shared through a small in-memory cache.
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QNetworkReply;

class RoundedImage : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    /// The values of Image.fillMode: Stretch (0), PreserveAspectFit (1), PreserveAspectCrop (2).
    Q_PROPERTY(int fillMode READ fillMode WRITE setFillMode NOTIFY fillModeChanged)
    /// The values of Image.status: Null (0), Ready (1), Loading (2), Error (3).
    Q_PROPERTY(int status READ status NOTIFY statusChanged)

public:
    enum Status { Null = 0, Ready = 1, Loading = 2, Error = 3 };
    enum FillMode { Stretch = 0, PreserveAspectFit = 1, PreserveAspectCrop = 2 };

    explicit RoundedImage(QQuickItem* parent = nullptr);
    ~RoundedImage() override;

    QUrl source() const { return _source; }
    void setSource(const QUrl& source);
    qreal radius() const { return _radius; }
    void setRadius(qreal radius);
    int fillMode() const { return _fillMode; }
    void setFillMode(int mode);
    int status() const { return _status; }
    QImage image() const { return _image; }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void sourceChanged();
    void radiusChanged();
    void fillModeChanged();
    void statusChanged();

protected:
    void componentComplete() override;

private:
    void load();
    void finish(const QImage& image);
    void setStatus(Status status);

    QUrl _source;
    qreal _radius = 0;
    int _fillMode = PreserveAspectCrop;
    Status _status = Null;
    QImage _image;
    QPointer<QNetworkReply> _reply;
    quint64 _loads = 0; // a load that waited is dropped when another one began meanwhile
};

#pragma once
// A QR code with rounded modules and a picture in the middle (the modules under it left out).
// High error correction keeps the code readable with the middle covered; a code without a picture
// may ask for another level ("L", "M", "Q") and plain square modules.
#include <QImage>
#include <QQuickPaintedItem>
#include <vector>

class QrCodeItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(QString logoSource READ logoSource WRITE setLogoSource NOTIFY changed)
    Q_PROPERTY(double logoScale MEMBER _logoScale NOTIFY changed)
    Q_PROPERTY(int moduleCount READ moduleCount NOTIFY changed)
    Q_PROPERTY(QString errorLevel READ errorLevel WRITE setErrorLevel NOTIFY changed)
    Q_PROPERTY(bool squareModules MEMBER _square NOTIFY changed)

public:
    explicit QrCodeItem(QQuickItem* parent = nullptr);

    QString text() const { return _data; }
    void setText(const QString& text);
    QString logoSource() const { return _logo; }
    void setLogoSource(const QString& source);
    int moduleCount() const { return _size; }
    QString errorLevel() const { return _level; }
    void setErrorLevel(const QString& level);
    /// Whether module (x, y) is dark; false outside the code.
    bool isDark(int x, int y) const;

    /// The modules of text at high error correction, row by row; empty when it cannot be encoded.
    static std::vector<bool> encode(const QString& text, int* size, const QString& level = QStringLiteral("H"));

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    QString _data;
    QString _logo;
    double _logoScale = 0.2;
    QString _level = QStringLiteral("H");
    bool _square = false;
    std::vector<bool> _modules;
    int _size = 0;
    QImage _logoImage;
};

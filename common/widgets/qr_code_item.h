#pragma once
// A QR code with rounded modules and a picture in the middle (the modules under it left out).
// High error correction keeps the code readable with the middle covered.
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

public:
    explicit QrCodeItem(QQuickItem* parent = nullptr);

    QString text() const { return _data; }
    void setText(const QString& text);
    QString logoSource() const { return _logo; }
    void setLogoSource(const QString& source);
    int moduleCount() const { return _size; }
    /// Whether module (x, y) is dark; false outside the code.
    bool isDark(int x, int y) const;

    /// The modules of text at high error correction, row by row; empty when it cannot be encoded.
    static std::vector<bool> encode(const QString& text, int* size);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    QString _data;
    QString _logo;
    double _logoScale = 0.2;
    std::vector<bool> _modules;
    int _size = 0;
    QImage _logoImage;
};

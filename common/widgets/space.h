#pragma once
// A row or column with a fixed gap between its children; the cross axis is centred.
//   Space { gap: 8; direction: "vertical"; mainAxisAlignment: "spaceBetween"; mainAxisSize: "max" }
#include <QQuickItem>
#include <vector>

class Space : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double gap READ gap WRITE setGap NOTIFY layoutChanged)
    Q_PROPERTY(QString direction READ direction WRITE setDirection NOTIFY layoutChanged)
    Q_PROPERTY(QString mainAxisAlignment READ mainAxisAlignment WRITE setMainAxisAlignment NOTIFY layoutChanged)
    Q_PROPERTY(QString mainAxisSize READ mainAxisSize WRITE setMainAxisSize NOTIFY layoutChanged)

public:
    enum class SpaceDirection { horizontal, vertical };

    explicit Space(QQuickItem* parent = nullptr);

    double gap() const { return _gap; }
    void setGap(double gap);
    QString direction() const { return _direction == SpaceDirection::horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical"); }
    void setDirection(const QString& direction);
    QString mainAxisAlignment() const { return _alignment; }
    void setMainAxisAlignment(const QString& alignment);
    QString mainAxisSize() const { return _size; }
    void setMainAxisSize(const QString& size);

    /// The main-axis start of each entry of the children with the gaps between them (child, gap,
    /// child, ...), for main-axis extents, the gap, the alignment and the space available.
    static std::vector<double> place(const std::vector<double>& childExtents, double gap, const QString& alignment,
                                     double available);

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void updatePolish() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

Q_SIGNALS:
    void layoutChanged();

private:
    void relayout() { polish(); }

    double _gap = 0;
    SpaceDirection _direction = SpaceDirection::horizontal;
    QString _alignment = QStringLiteral("start");
    QString _size = QStringLiteral("min");
};

#pragma once
// Screen adaptation: sizes in design units (a 375-wide design) become logical pixels.
//   Nw  = N × f, f = logical width ÷ 375 clamped to 0.9 … 1.2
//   Nh  = N × max(H, 700) ÷ H (N itself on screens at least 700 tall)
//   Nr  = N × min(width factor, height factor)
//   Nsp = N × f, or N on a foldable device
//   N sw / N sh = N × the logical screen width / height
// The root configures it from its window; before that a 375 × 812 phone is assumed.
#include <QFont>
#include <QJSEngine>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

class QWindow;

class ScreenUtil : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double scaleWidth READ scaleWidth NOTIFY changed)
    Q_PROPERTY(double scaleHeight READ scaleHeight NOTIFY changed)
    Q_PROPERTY(double scaleText READ scaleText NOTIFY changed)
    Q_PROPERTY(double scaleRadius READ scaleRadius NOTIFY changed)
    Q_PROPERTY(double screenWidth READ screenWidth NOTIFY changed)
    Q_PROPERTY(double screenHeight READ screenHeight NOTIFY changed)
    Q_PROPERTY(double statusBarHeight READ statusBarHeight NOTIFY changed)
    Q_PROPERTY(double bottomSafeInset READ bottomSafeInset NOTIFY changed)
    Q_PROPERTY(double appBarHeight READ appBarHeight CONSTANT)
    Q_PROPERTY(bool foldable READ foldable NOTIFY changed)

public:
    static constexpr double designWidth = 375;

    static ScreenUtil& instance();
    /// The one instance, measured from the window it follows.
    static ScreenUtil& get() { return instance(); }
    /// The bottom safe-area inset now (the screen context's own is the window's).
    static double getBottomBarH() { return instance().bottomSafeInset(); }
    static ScreenUtil* create(QQmlEngine*, QJSEngine*);

    /// Sets the logical screen size; foldable turns text scaling off.
    void configure(double logicalWidth, double logicalHeight, bool foldable = false);
    /// Configures from the window's size and keeps following it.
    void follow(QWindow* window);
    void setStatusBarHeight(double height);

    double scaleWidth() const { return _fw; }
    double scaleHeight() const { return _fh; }
    double scaleText() const { return _foldable ? 1.0 : _fw; }
    double scaleRadius() const { return std::min(_fw, _fh); }
    double screenWidth() const { return _width; }
    double screenHeight() const { return _height; }
    double statusBarHeight() const { return _statusBar; }
    /// The bottom inset of the screen's safe area (a home indicator); 0 on a desktop.
    double bottomSafeInset() const { return _bottomSafe; }
    void setBottomSafeInset(double inset);
    /// The same inset under the name the futures screens read.
    double bottomBarHeight() const { return _bottomSafe; }
    static constexpr double kAppBarHeight = 56;
    double appBarHeight() const { return kAppBarHeight; }
    double navigationBarHeight() const { return _statusBar + kAppBarHeight; }
    bool foldable() const { return _foldable; }

    Q_INVOKABLE double w(double n) const { return n * _fw; }
    Q_INVOKABLE double h(double n) const { return n * _fh; }
    Q_INVOKABLE double sp(double n) const { return n * scaleText(); }
    Q_INVOKABLE double r(double n) const { return n * scaleRadius(); }
    Q_INVOKABLE double sw(double n) const { return n * _width; }
    Q_INVOKABLE double sh(double n) const { return n * _height; }
    /// For font.pointSize: the point size that draws n sp, fractions kept (font.pixelSize is whole).
    Q_INVOKABLE double spFont(double n) const;
    /// For font.pointSize: the point size that draws px logical pixels.
    Q_INVOKABLE double pxFont(double px) const;
    /// The pixel size a font is drawn at, whether it was set in pixels or points.
    Q_INVOKABLE double fontPixels(const QFont& font) const;

    /// Tests: back to the 375 × 812 phone.
    void resetForTest();

Q_SIGNALS:
    void changed();

private:
    explicit ScreenUtil(QObject* parent = nullptr);

    double _width = 375;
    double _height = 812;
    double _fw = 1;
    double _fh = 1;
    double _statusBar = 0;
    double _bottomSafe = 0;
    bool _foldable = false;
    QPointer<QWindow> _window;
    QMetaObject::Connection _widthConn;
    QMetaObject::Connection _heightConn;
};

/// The app's screen metrics.
inline ScreenUtil& kScreenUtil() { return ScreenUtil::get(); }

#pragma once
// The height rule of ExpandablePageView: the view is as high as the page on show, each page's
// height being measured after it is laid out (0 until then). A page not measured yet shows at the
// previous page's height; a change of page animates the height over 100 ms when the new page's
// height is known, and a height that arrives later is applied at once.
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <vector>

class ExpandablePageViewState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pageCount READ pageCount WRITE setPageCount NOTIFY changed)
    Q_PROPERTY(int initialPage READ initialPage WRITE setInitialPage NOTIFY changed)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY changed)
    Q_PROPERTY(int previousPage READ previousPage NOTIFY changed)
    Q_PROPERTY(int animationDuration READ animationDuration NOTIFY changed)
    Q_PROPERTY(double targetHeight READ targetHeight NOTIFY changed)

public:
    static constexpr int heightAnimationMs = 100;

    explicit ExpandablePageViewState(QObject* parent = nullptr) : QObject(parent) {}

    int pageCount() const { return int(_sizes.size()); }
    /// The first call starts the state (initial page clamped into the pages); later calls with
    /// another count reset the heights and keep the current page valid.
    void setPageCount(int count);
    int initialPage() const { return _initialPage; }
    void setInitialPage(int page);
    int currentPage() const { return _currentPage; }
    int previousPage() const { return _previousPage; }
    /// The duration of the height change of the last build.
    int animationDuration() const { return _duration; }
    /// The height the view moves to.
    double targetHeight() const { return _target; }
    double sizeOf(int page) const;

    /// The controller's page position (fractional while it animates).
    Q_INVOKABLE void _updatePage(double position);
    /// A page's laid-out height.
    Q_INVOKABLE void reportSize(int page, double height);

    double _currentSize() const;
    double _previousSize() const;
    int _getDuration() const;

Q_SIGNALS:
    void changed();
    /// The current page was moved into the shrunken page list.
    void pageChanged(int page);

private:
    void build();
    void _reinitializeSizes(int count);

    std::vector<double> _sizes;
    bool _started = false;
    int _initialPage = 0;
    int _currentPage = 0;
    int _previousPage = 0;
    bool _pageChanged = false;
    int _duration = 0;
    double _target = 0;
};

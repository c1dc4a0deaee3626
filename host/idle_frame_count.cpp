#include "host/idle_frame_count.h"

#include <QMetaMethod>
#include <QQuickItem>
#include <QSGNode>
#include <array>
#include <cstdio>
#include <sys/resource.h>

IdleFrameCount::IdleFrameCount(QQuickWindow* window, int seconds, std::function<void(int)> finish, int settleMs)
    : _window(window), _seconds(seconds), _finish(std::move(finish))
{
    _timer.setSingleShot(true);
    connect(&_timer, &QTimer::timeout, this, &IdleFrameCount::start);
    _timer.start(settleMs);
}

double IdleFrameCount::processCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

namespace {

QString itemPath(const QObject* o)
{
    QStringList parts;
    for (int depth = 0; o && depth < 6; o = o->parent(), ++depth) {
        QString name = o->objectName();
        if (name.isEmpty())
            name = QString::fromUtf8(o->metaObject()->className()).section(u'_', 0, 0);
        parts.prepend(name);
    }
    return parts.join(u'/');
}

// The items drawn under item (visible all the way up), subtree by subtree, parents first: what the
// renderer walks each frame. Subtrees of fewer than minDrawn items with contents are left out.
struct Census
{
    int items = 0;
    int drawn = 0;
};

Census census(QQuickItem* item, int depth, int maxDepth, int minDrawn, QStringList& lines)
{
    Census c;
    if (!item->isVisible())
        return c;
    const qsizetype at = lines.size();
    c.items = 1;
    c.drawn = item->flags().testFlag(QQuickItem::ItemHasContents) ? 1 : 0;
    for (QQuickItem* child : item->childItems()) {
        const Census cc = census(child, depth + 1, maxDepth, minDrawn, lines);
        c.items += cc.items;
        c.drawn += cc.drawn;
    }
    if (c.drawn >= minDrawn && depth <= maxDepth) {
        QString name = item->objectName();
        if (name.isEmpty())
            name = QString::fromUtf8(item->metaObject()->className()).section(u'_', 0, 0);
        const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        lines.insert(at, QStringLiteral("census %1%2 items=%3 drawn=%4 at %5,%6 %7x%8")
                             .arg(QString(depth * 2, u' '), name)
                             .arg(c.items)
                             .arg(c.drawn)
                             .arg(r.x(), 0, 'f', 0)
                             .arg(r.y(), 0, 'f', 0)
                             .arg(r.width(), 0, 'f', 0)
                             .arg(r.height(), 0, 'f', 0));
    }
    return c;
}

// The window's scene graph, counted once: the software renderer walks every node of it on each frame,
// item or not (each item is a transform node, a text one node a run). The graph has no public root, so
// a tiny item of this kind climbs from its own node, once that node is in the tree.
class NodeCensus : public QQuickItem
{
public:
    explicit NodeCensus(QQuickItem* parent) : QQuickItem(parent)
    {
        setFlag(ItemHasContents);
        setSize({1, 1});
    }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override
    {
        if (!old) { // not in the tree until this returns
            update();
            return new QSGNode;
        }
        if (!_told) {
            _told = true;
            QSGNode* root = old;
            while (root->parent())
                root = root->parent();
            std::array<int, QSGNode::RenderNodeType + 1> byType{};
            int total = 0;
            countNodes(root, byType, total);
            std::fprintf(stderr, "census nodes=%d geometry=%d transform=%d clip=%d opacity=%d\n", total,
                         byType[QSGNode::GeometryNodeType], byType[QSGNode::TransformNodeType],
                         byType[QSGNode::ClipNodeType], byType[QSGNode::OpacityNodeType]);
            deleteLater();
        }
        return old;
    }

private:
    static void countNodes(const QSGNode* node, std::array<int, QSGNode::RenderNodeType + 1>& byType, int& total)
    {
        ++total;
        if (node->type() < int(byType.size()))
            ++byType[node->type()];
        for (const QSGNode* child = node->firstChild(); child; child = child->nextSibling())
            countNodes(child, byType, total);
    }

    bool _told = false;
};

} // namespace

// Every notifying property of every item under the window reports to changed().
void IdleFrameCount::watchItems()
{
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("changed()"));
    std::function<void(QQuickItem*)> watch = [&](QQuickItem* item) {
        const QMetaObject* mo = item->metaObject();
        for (int i = 0; i < mo->propertyCount(); ++i) {
            const QMetaProperty prop = mo->property(i);
            if (prop.hasNotifySignal())
                connect(item, prop.notifySignal(), this, slot, Qt::UniqueConnection);
        }
        for (QQuickItem* child : item->childItems())
            watch(child);
    };
    if (_window)
        watch(_window->contentItem());
}

void IdleFrameCount::changed()
{
    const QObject* from = sender();
    const int signal = senderSignalIndex();
    if (!from || signal < 0)
        return;
    // A hidden item that changes still makes the window draw: mark it, as nobody sees that change.
    const auto* item = qobject_cast<const QQuickItem*>(from);
    const QString hidden = item && !item->isVisible() ? QStringLiteral(" (hidden)") : QString();
    _changes << itemPath(from) + u'.' + QString::fromLatin1(from->metaObject()->method(signal).name()) + hidden;
}

void IdleFrameCount::start()
{
    disconnect(&_timer, nullptr, this, nullptr);
    _trace = qEnvironmentVariableIntValue("RAVU_IDLE_TRACE") == 1;
    if (_trace)
        watchItems();
    // RAVU_IDLE_CENSUS=<depth>: the drawn items by subtree, down to that depth (to stderr), each subtree that
    // draws at least RAVU_IDLE_CENSUS_MIN items (10 unless set).
    if (const int depth = qEnvironmentVariableIntValue("RAVU_IDLE_CENSUS"); depth > 0 && _window) {
        QStringList lines;
        bool set = false;
        const int least = qEnvironmentVariableIntValue("RAVU_IDLE_CENSUS_MIN", &set);
        census(_window->contentItem(), 0, depth, set ? least : 10, lines);
        std::fprintf(stderr, "%s\n", qPrintable(lines.join(u'\n')));
        new NodeCensus(_window->contentItem());
    }
    if (_window)
        _frameConnection = connect(_window, &QQuickWindow::frameSwapped, this, [this] {
            ++_frames;
            if (_trace) {
                _changes.removeDuplicates();
                std::fprintf(stderr, "frame %d: %s\n", _frames, qPrintable(_changes.join(QStringLiteral(", "))));
                _changes.clear();
                watchItems(); // items made since
            }
        });
    _cpuAtStart = processCpuMs();
    connect(&_timer, &QTimer::timeout, this, &IdleFrameCount::stop);
    _timer.start(_seconds * 1000);
}

void IdleFrameCount::stop()
{
    disconnect(_frameConnection);
    std::printf("idle-frames frames=%d seconds=%d cpu_ms=%.1f\n", _frames, _seconds, processCpuMs() - _cpuAtStart);
    std::fflush(stdout);
    if (_finish)
        _finish(0);
}

#pragma once
// Whether the app runs on a foldable screen. Qt reports no hinges or folds itself, so the answer
// comes from a display-feature source that a platform layer may install; without one it is false.
#include <QList>
#include <QRect>
#include <functional>

class QWindow;

enum class DisplayFeatureType { unknown, fold, hinge, cutout };

struct DisplayFeature
{
    DisplayFeatureType type = DisplayFeatureType::unknown;
    QRect bounds;
};

class FoldableHelper
{
public:
    using DisplayFeatureSource = std::function<QList<DisplayFeature>(QWindow* view)>;

    /// Whether the first window of the application shows a hinge or a fold. False before the GUI
    /// application exists or while it has no window.
    static bool isFoldable();
    static bool isFoldable(const QList<DisplayFeature>& features);

    /// Installs the source of display features (nullptr removes it).
    static void setDisplayFeatureSource(DisplayFeatureSource source);
};

#include "common/utils/foldable_helper.h"

#include <QGuiApplication>
#include <QWindow>
#include <algorithm>

namespace {

FoldableHelper::DisplayFeatureSource& source()
{
    static FoldableHelper::DisplayFeatureSource s;
    return s;
}

} // namespace

bool FoldableHelper::isFoldable()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    const QWindowList views = QGuiApplication::topLevelWindows();
    if (views.isEmpty() || !source())
        return false;
    return isFoldable(source()(views.first()));
}

bool FoldableHelper::isFoldable(const QList<DisplayFeature>& features)
{
    return std::any_of(features.cbegin(), features.cend(), [](const DisplayFeature& f) {
        return f.type == DisplayFeatureType::fold || f.type == DisplayFeatureType::hinge;
    });
}

void FoldableHelper::setDisplayFeatureSource(DisplayFeatureSource s)
{
    source() = std::move(s);
}

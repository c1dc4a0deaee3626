#include "common/utils/foldable_helper.h"

#include <QGuiApplication>
#include <QWindow>
#include <gtest/gtest.h>

TEST(FoldableHelperTest, HingeOrFoldOfTheFirstWindow)
{
    EXPECT_FALSE(FoldableHelper::isFoldable({}));
    EXPECT_FALSE(FoldableHelper::isFoldable({{DisplayFeatureType::cutout, {}}, {DisplayFeatureType::unknown, {}}}));
    EXPECT_TRUE(FoldableHelper::isFoldable({{DisplayFeatureType::cutout, {}}, {DisplayFeatureType::hinge, {}}}));
    EXPECT_TRUE(FoldableHelper::isFoldable({{DisplayFeatureType::fold, {}}}));

    QWindow* asked = nullptr;
    FoldableHelper::setDisplayFeatureSource([&](QWindow* view) {
        asked = view;
        return QList<DisplayFeature>{{DisplayFeatureType::fold, QRect(0, 400, 375, 0)}};
    });
    {
        QWindow window;
        window.create();
        EXPECT_TRUE(FoldableHelper::isFoldable());
        EXPECT_TRUE(QGuiApplication::topLevelWindows().contains(asked));
    }
    FoldableHelper::setDisplayFeatureSource(nullptr);
    QWindow window;
    window.create();
    EXPECT_FALSE(FoldableHelper::isFoldable());
}

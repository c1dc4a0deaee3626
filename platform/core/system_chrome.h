#pragma once
// The screen orientations a page allows and the system bars' mode. On a phone these go to the
// platform; on this desktop the layer records what was asked, so a page's requests can be checked.
#include <QList>
#include <QStringList>

class SystemChrome
{
public:
    enum class Orientation { portraitUp, portraitDown, landscapeLeft, landscapeRight };
    /// immersiveSticky: bars hidden until swiped in; edgeToEdge: bars shown over the app.
    enum class UiMode { edgeToEdge, immersiveSticky };

    static SystemChrome& instance();

    void setPreferredOrientations(const QList<Orientation>& orientations);
    void setEnabledSystemUIMode(UiMode mode);

    UiMode uiMode() const { return _mode; }
    bool isLandscapeOnly() const;
    /// Every request in order, for tests: "orientations:landscapeLeft,landscapeRight", "mode:immersiveSticky".
    const QStringList& requests() const { return _requests; }
    void resetForTest();

private:
    SystemChrome() = default;
    QList<Orientation> _orientations{Orientation::portraitUp, Orientation::portraitDown, Orientation::landscapeLeft,
                                     Orientation::landscapeRight};
    UiMode _mode = UiMode::edgeToEdge;
    QStringList _requests;
};

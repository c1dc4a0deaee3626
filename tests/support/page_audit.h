#pragma once
// What a user sees as broken on a drawn page, found from the item tree and the grabbed image: a text
// cut or elided, texts (or a text and an icon) drawn over each other, a text or icon that does not
// stand out from what is under it, a picture that failed, drew nothing or is blown up past its
// pixels, and a modal veil that leaves part of the window bright.
//
// Only what is shown counts: visible, not fully transparent, inside the window and inside every
// clipping ancestor and Flickable viewport, and not covered by something drawn later.
#include <QImage>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <vector>

namespace page_audit {

enum class Kind { Cut, Overlap, TextContrast, IconContrast, Picture, Veil };
inline constexpr int kKindCount = 6;

/// "cut", "overlap", "text-contrast", "icon-contrast", "picture", "veil".
const char* kindName(Kind kind);

struct Finding
{
    Kind kind;
    /// The item by objectName, else by its text or source.
    QString item;
    /// What was measured, e.g. "elided: box 80 wide, text needs 132".
    QString measure;
    /// The QML files the item is drawn by, its own first, then those of the items holding it (names
    /// without ".qml"): an exception may name the page or component instead of a shot.
    QStringList files = {};
};

/// Every finding on the window as it is drawn in image (a grab of the same window, same frame).
std::vector<Finding> audit(QQuickWindow* window, const QImage& image);

/// Whether the exceptions table lets the finding pass on any of the given screen names (a shot's
/// name without its theme, or the page's QML file name without ".qml") or of the finding's files (the
/// page or component files that draw it).
bool excepted(const Finding& finding, const QStringList& screens);

/// Whether a finding of this kind fails the test (else it is only printed with the "page-audit:"
/// prefix): the kind's switch, unless RAVU_PAGE_AUDIT says otherwise: =report prints every kind,
/// =fail fails on every kind, =off skips the audit.
bool fails(Kind kind);
enum class Mode { Off, Report, Switches, Fail };
Mode mode();

} // namespace page_audit

// Where the windows go on the screen's free area with the frame that the desktop draws:
// the offscreen windows have neither a frame nor panels, so the placement is checked on
// frames and areas handed in, and the frame taken from the windows on what it must hold.

#include "tests/support/layout_faults.h"
#include "ui/layout_scale.h"

#include <QDialog>
#include <QFontMetrics>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

using namespace tornavel;
using namespace tornavel::testing;

namespace {

// Where a frame goes on the screen's free area, here an 800 x 600 screen less a panel of
// 24 pixels above and one of 36 below: where it is asked for when it fits there, else
// moved in as far as it must, and at the area's top left corner when it is larger.
TEST(FramePosition, KeepsTheFrameWithinTheFreeArea)
{
    const QRect area(0, 24, 800, 540);
    const QMargins frame(4, 28, 4, 4);
    const struct {
        const char* what;
        QSize client;
        QPoint at, placed;
    } cases[] = {
        {"fits where asked", {300, 400}, {100, 50}, {100, 50}},
        {"past the right and the bottom panel", {300, 400}, {700, 500}, {492, 132}},
        {"over the top panel and left of the screen", {300, 400}, {-50, 0}, {0, 24}},
        {"as high as the free area with its frame", {419, 508}, {200, 30}, {200, 24}},
        {"larger than the area", {900, 700}, {100, 100}, {0, 24}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FramePosition(area, c.client, frame, c.at), c.placed) << c.what;
}

// A window centred lies in the middle of the free area with its frame, title bar and
// all: on the area left by the panels of an 800 x 600 screen, and on a second screen
// with a dock on its left.
TEST(CentredFramePosition, CentresTheWholeFrameOnTheFreeArea)
{
    const QRect panels(0, 24, 800, 540), docked(1328, 0, 976, 768);
    const struct {
        const char* what;
        QRect area;
        QSize client;
        QMargins frame;
        QPoint placed;
    } cases[] = {
        {"between the panels", panels, {300, 400}, {4, 28, 4, 4}, {246, 78}},
        {"an odd room left", panels, {301, 401}, {4, 28, 4, 4}, {245, 77}},
        {"beside the dock", docked, {681, 414}, {1, 20, 1, 1}, {1474, 166}},
        {"higher than the area with its title bar", panels, {300, 520}, {4, 28, 4, 4}, {246, 24}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CentredFramePosition(c.area, c.client, c.frame), c.placed) << c.what;
}

// The frame estimated before the desktop drew any: the border on every side and, above
// the top border, a title bar as high as the style's or, when higher, as a line of the
// title's font with the border above and below it.
TEST(EstimatedFrame, IsABorderAllRoundWithATitleBarAboveIt)
{
    const struct {
        const char* what;
        int border, styleTitleBar, titleLine;
        QMargins frame;
    } cases[] = {
        {"the style's title bar", 4, 24, 13, {4, 28, 4, 4}},
        {"a line of a larger font", 4, 24, 20, {4, 32, 4, 4}},
        {"no border", 0, 18, 20, {0, 20, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EstimatedFrame(c.border, c.styleTitleBar, c.titleLine), c.frame) << c.what;
}

// A window not framed yet is given the frame that the desktop drew around it, else the
// one around the main window, else around any other window.
TEST(FrameMargins, AreTheWindowsOwnThenTheMainWindowsThenAnothers)
{
    const QMargins own(3, 22, 3, 3), main(1, 30, 1, 1), other(2, 26, 2, 2);
    const struct {
        const char* what;
        QMargins own, main, other, given;
    } cases[] = {
        {"its own", own, main, other, own},
        {"the main window's", {}, main, other, main},
        {"another window's", {}, {}, other, other},
    };
    for (const auto& c : cases) {
        QWidget window, mainWindow, another;
        const std::map<const QWidget*, QMargins> drawn{{&window, c.own}, {&mainWindow, c.main}, {&another, c.other}};
        const StoodInDesktop desktop({.drawnFrame = [&drawn](const QWidget* w) {
            const auto found = drawn.find(w);
            return found == drawn.end() ? QMargins() : found->second;
        }});
        EXPECT_EQ(FrameMargins(&window, &mainWindow), c.given) << c.what;
    }
}

// The frame of a window that the desktop has not framed yet (the first window, one shown
// whose frame has no title bar yet, as offscreen, one beside them) is estimated, with a
// title bar that holds a line of the font in use above the bottom border, in larger
// fonts too. A window without a frame has none.
TEST(FrameMargins, CountATitleBarThatGrowsWithTheFont)
{
    enum class Asked { Unshown, Shown, BesideShown };
    const struct {
        const char* what;
        double font;
        Asked asked;
    } cases[] = {
        {"first window", 1.0, Asked::Unshown},
        {"first window, larger font", 2.0, Asked::Unshown},
        {"window shown, framed without a title bar", 2.0, Asked::Shown},
        {"beside a window framed without a title bar", 2.0, Asked::BesideShown},
    };
    for (const auto& c : cases) {
        const ScaledApplicationFont font(c.font);
        QWidget shown, unshown;
        if (c.asked != Asked::Unshown) {
            shown.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
        }
        const QMargins frame = c.asked == Asked::Unshown ? FrameMargins(&unshown)
                               : c.asked == Asked::Shown ? FrameMargins(&shown)
                                                         : FrameMargins(&unshown, &shown);
        EXPECT_GE(frame.top(), QFontMetrics(QApplication::font()).height() + frame.bottom()) << c.what;
    }
    QDialog frameless(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
    EXPECT_TRUE(FrameMargins(&frameless).isNull());
}

} // namespace

#include "ui/layout_scale.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace tornavel {

namespace {

// The factor of the run; 0 until a window measures it.
double measuredScale = 0;

// What a test stands in for the desktop.
DesktopReadings standIn;

// Words and digits as the calculators show them. A font's average character width is
// taken over all its glyphs, and a font made for other scripts (a CJK fallback font) has
// it far above that of the Latin letters that the windows draw.
const char16_t kLatinSample[] = u"Calculatrices Favoris Surface du rectangle (cm2) : longueur, largeur, "
                                u"hauteur, périmètre, résultat 0123456789";

double MeasureScale()
{
    const QString sample = QString::fromUtf16(kLatinSample);
    const QFontMetricsF stock(QFont(QStringLiteral("Sans Serif"), 9));
    const QFontMetricsF used(QApplication::font());
    return std::max({1.0, used.height() / stock.height(),
                     used.horizontalAdvance(sample) / stock.horizontalAdvance(sample)});
}

// A window that the desktop frames, as opposed to a pop-up, a tooltip or a window that
// asked for no frame.
bool Framed(const QWidget* window)
{
    const Qt::WindowFlags flags = window->windowFlags();
    const Qt::WindowType type = window->windowType();
    return window->isWindow() && (type == Qt::Window || type == Qt::Dialog)
           && !(flags & (Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint));
}

// The frame that the desktop drew around a window shown, title bar included; none while
// it has drawn none. A window is framed a moment after it is shown, and until then Qt
// gives its frame as none, or as a thin border without a title bar (the offscreen
// platform's, always): a frame that has no title bar above it is not the desktop's. A
// frame that a test stood in is taken as drawn.
QMargins DrawnFrame(const QWidget* window)
{
    if (standIn.drawnFrame)
        return standIn.drawnFrame(window);
    if (!window->isVisible())
        return {};
    const QRect frame = window->frameGeometry(), client = window->geometry();
    const QMargins drawn(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                         frame.bottom() - client.bottom());
    return drawn.top() > drawn.bottom() ? drawn : QMargins();
}

const QScreen* ScreenOf(const QWidget* mainWindow)
{
    return mainWindow ? mainWindow->screen() : QGuiApplication::primaryScreen();
}

} // namespace

void StandInDesktop(DesktopReadings readings)
{
    standIn = std::move(readings);
}

QRect FreeArea(const QScreen* screen)
{
    return standIn.freeArea ? standIn.freeArea(screen) : screen->availableGeometry();
}

double LayoutScale()
{
    if (measuredScale == 0)
        measuredScale = MeasureScale();
    return measuredScale;
}

void MeasureLayoutScaleAgain()
{
    measuredScale = 0;
}

int Scaled(int pixels)
{
    return static_cast<int>(std::lround(pixels * LayoutScale()));
}

QSize Scaled(QSize size)
{
    return {Scaled(size.width()), Scaled(size.height())};
}

QRect Scaled(int left, int top, int width, int height)
{
    const int x = Scaled(left), y = Scaled(top);
    return {x, y, Scaled(left + width) - x, Scaled(top + height) - y};
}

QPoint FramePosition(const QRect& area, QSize client, const QMargins& frame, QPoint at)
{
    const QSize outer = client.grownBy(frame);
    // std::max last: a frame larger than the area keeps its top left corner on it.
    const int left = std::max(area.left(), std::min(at.x(), area.right() + 1 - outer.width()));
    const int top = std::max(area.top(), std::min(at.y(), area.bottom() + 1 - outer.height()));
    return {left, top};
}

QPoint CentredFramePosition(const QRect& area, QSize client, const QMargins& frame)
{
    const QSize room = area.size() - client.grownBy(frame);
    return FramePosition(area, client, frame, area.topLeft() + QPoint(room.width() / 2, room.height() / 2));
}

QMargins EstimatedFrame(int border, int styleTitleBar, int titleLine)
{
    const int bar = std::max(styleTitleBar, titleLine + 2 * border);
    return {border, bar + border, border, border};
}

QMargins FrameMargins(const QWidget* window, const QWidget* mainWindow)
{
    if (!Framed(window))
        return {};
    // A window not framed yet gets a frame like those the desktop drew, its own first.
    std::vector<const QWidget*> framed{window, mainWindow};
    for (const QWidget* shown : QApplication::topLevelWidgets())
        framed.push_back(shown);
    for (const QWidget* shown : framed) {
        if (const QMargins drawn = shown && Framed(shown) ? DrawnFrame(shown) : QMargins(); !drawn.isNull())
            return drawn;
    }
    // None drawn yet (the first window): the desktop draws its titles in a font like the
    // window's. Too large an estimate only keeps the window a little further from the
    // screen's edges.
    const QStyle* style = window->style();
    QStyleOptionTitleBar title;
    title.initFrom(window);
    title.titleBarFlags = window->windowFlags();
    return EstimatedFrame(style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window),
                          style->pixelMetric(QStyle::PM_TitleBarHeight, &title, window),
                          window->fontMetrics().height());
}

void MoveOnScreen(QWidget* window, QPoint at, const QWidget* mainWindow)
{
    const QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen)
        screen = ScreenOf(mainWindow);
    if (!screen) {
        window->move(at);
        return;
    }
    window->move(FramePosition(FreeArea(screen), window->size(), FrameMargins(window, mainWindow), at));
}

void CentreOnScreen(QWidget* window, const QWidget* mainWindow)
{
    if (const QScreen* screen = ScreenOf(mainWindow)) {
        window->move(
            CentredFramePosition(FreeArea(screen), window->size(), FrameMargins(window, mainWindow)));
    }
}

} // namespace tornavel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowZoom.h"

#include "platform/Settings.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <utility>

namespace sorvelia::platform {

namespace {

// Room left round the windows: the desktop's frame and a little air.
constexpr int screenMargin = 20;
// Upper end for both fit calculations and for set(). The lower end is 1 in all three, so windows
// are not drawn smaller than the design.
constexpr double largestZoom = 4.0;
constexpr const char *zoomKey = "ventanas/zoom";

// Hundredths, downwards: a zoom that fits never rounds up into one that does not.
double fittingHundredths(double zoom)
{
    // The small addend makes up for binary rounding: 1.15 * 100 comes out just under 115 and would
    // be cut to 1.14 without it. 1.279 becomes 1.27.
    return std::floor(zoom * 100 + 1e-6) / 100;
}

class WindowZoom : public QObject
{
public:
    static WindowZoom &instance()
    {
        // Made at the first call, so the application object must exist by then; as its child it is
        // deleted with it.
        static auto *zoom = new WindowZoom(qApp);
        return *zoom;
    }

    void follow(QWidget *window, int roomAboveTwips);
    void set(double factor, const QWidget *sizedByUser = nullptr);
    double fitted() const;
    double largestFitting() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;

    struct Followed
    {
        QPointer<QWidget> window;
        // The empty band above the design's content, in twips, that may go off the top.
        int roomAbove = 0;
        bool shown = false;
        // The frame the window was last placed with: placed again once the real one is known.
        QMargins placedWith;
        // The zoom before the desktop maximised the window, to come back to; 0 for none.
        double zoomBeforeDesktop = 0;
    };

    static QSize designSize(const QWidget *window)
    {
        const QRect twips = window->property("sorveliaTwipsGeometry").toRect();
        return {int(std::lround(twips.width() / double(twipsPerPixel))),
                int(std::lround(twips.height() / double(twipsPerPixel)))};
    }
    static QSize zoomedSize(const QWidget *window)
    {
        const QRect twips = window->property("sorveliaTwipsGeometry").toRect();
        return {pixelsFromTwips(twips.width()), pixelsFromTwips(twips.height())};
    }
    static bool sizedByDesktop(const QWidget *window)
    {
        return window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    }
    static const QScreen *screenOf(const QWidget *window)
    {
        return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    }
    static QMargins ownFrame(const QWidget *window)
    {
        const QRect frame = window->frameGeometry();
        const QRect inner = window->geometry();
        return {inner.left() - frame.left(), inner.top() - frame.top(),
                frame.right() - inner.right(), frame.bottom() - inner.bottom()};
    }
    QMargins frameOf(const QWidget *window) const;
    Followed *followed(const QObject *watched);
    void fitToDesign(QWidget *window);
    void place(Followed &f);
    void updateOrigin(const Followed &f);
    void desktopSized(Followed &f);

    QList<Followed> windows_;
    bool started_ = false;
    bool adjusting_ = false;
    bool watchingNewWidgets_ = false;
};

double WindowZoom::fitted() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    for (const Followed &f : windows_) {
        if (f.window && f.window->screen()) {
            screen = f.window->screen();
            break;
        }
    }
    return screen ? fittedZoom(screen->availableGeometry().size()) : 1.0;
}

double WindowZoom::largestFitting() const
{
    bool anyShown = false;
    for (const Followed &f : windows_)
        anyShown = anyShown || (f.window && f.window->isVisible());
    double largest = largestZoom;
    for (const Followed &f : windows_) {
        const QWidget *w = f.window;
        if (!w || (anyShown && !w->isVisible()))
            continue;
        const QScreen *screen = screenOf(w);
        if (!sizedByDesktop(w) && !screen)
            continue;
        const QSize area = sizedByDesktop(w)
            ? w->size()
            : screen->availableGeometry().size().shrunkBy(frameOf(w));
        largest = std::min(largest, largestZoomWithin(area, designSize(w)));
    }
    return largest;
}

QMargins WindowZoom::frameOf(const QWidget *window) const
{
    const QMargins own = ownFrame(window);
    if (!own.isNull())
        return own;
    // Not shown yet: the desktop frames it as it framed the others.
    for (const Followed &f : windows_) {
        if (f.window && f.window != window && f.window->isVisible()) {
            const QMargins other = ownFrame(f.window);
            if (!other.isNull())
                return other;
        }
    }
    return {};
}

WindowZoom::Followed *WindowZoom::followed(const QObject *watched)
{
    for (Followed &f : windows_) {
        if (f.window && (f.window == watched || f.window->windowHandle() == watched))
            return &f;
    }
    return nullptr;
}

void WindowZoom::follow(QWidget *window, int roomAboveTwips)
{
    windows_.removeIf([](const Followed &f) { return !f.window; });
    Followed entry;
    entry.window = window;
    entry.roomAbove = roomAboveTwips;
    windows_.append(entry);
    window->installEventFilter(this);
    window->setMinimumSize(designSize(window));
    const auto shortcut = [window](const QKeySequence &keys, const char *name, auto act) {
        auto *s = new QShortcut(keys, window);
        s->setObjectName(QString::fromLatin1(name));
        s->setContext(Qt::WindowShortcut);
        QObject::connect(s, &QShortcut::activated, window, act);
    };
    shortcut(QKeySequence::ZoomIn, "zoomInShortcut", &zoomIn);
    // Ctrl + without Shift, on keyboards where + shares the = key.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), "zoomInEqualsShortcut", &zoomIn);
    shortcut(QKeySequence::ZoomOut, "zoomOutShortcut", &zoomOut);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_0), "zoomToFitShortcut", &zoomToFit);

    if (!started_) {
        started_ = true;
        const double fit = fitted();
        const double remembered = rememberedSetting(QLatin1String(zoomKey)).toDouble();
        const double start = remembered >= 1 ? std::min(remembered, fit) : fit;
        if (start != zoom())
            applyZoom(start);
    } else if (zoom() != 1.0) {
        // Made after the zoom was set: its controls were placed at the zoom, its looks not yet.
        zoomWidget(window);
        for (QWidget *child : window->findChildren<QWidget *>())
            zoomWidget(child);
        QEvent change(zoomChangeEvent());
        for (QWidget *child : window->findChildren<QWidget *>())
            QCoreApplication::sendEvent(child, &change);
    }
    if (zoom() != 1.0 && !watchingNewWidgets_) {
        watchingNewWidgets_ = true;
        qApp->installEventFilter(this);
    }
    fitToDesign(window);
    place(windows_.last());
}

void WindowZoom::fitToDesign(QWidget *window)
{
    // The desktop sets the size of a maximised or full-screen window; resizing it here would work
    // against that.
    if (sizedByDesktop(window))
        return;
    adjusting_ = true;
    window->resize(zoomedSize(window));
    adjusting_ = false;
}

void WindowZoom::place(Followed &f)
{
    QWidget *window = f.window;
    const QScreen *screen = screenOf(window);
    if (screen && !sizedByDesktop(window)) {
        // Centred on the screen's free area; one larger than it keeps its title bar, and as much
        // of itself as fits from the top left, on the screen.
        const QMargins frame = frameOf(window);
        const QPoint at = framePosition(screen->availableGeometry(), window->size().grownBy(frame));
        adjusting_ = true;
        window->setGeometry(QRect(at + QPoint(frame.left(), frame.top()), window->size()));
        adjusting_ = false;
        f.placedWith = frame;
    }
    updateOrigin(f);
}

void WindowZoom::updateOrigin(const Followed &f)
{
    QWidget *window = f.window;
    const QSize design = zoomedSize(window);
    const QSize size = window->size();
    QPoint origin;
    int shown = size.height();
    if (sizedByDesktop(window)) {
        // Maximised: the design in the middle of the window.
        origin = QPoint(std::max(0, (size.width() - design.width()) / 2),
                        std::max(0, (size.height() - design.height()) / 2));
    } else if (const QScreen *screen = screenOf(window)) {
        shown
            = std::min(shown, screen->availableGeometry().bottom() + 1 - window->geometry().top());
    }
    // Taller than what shows of it: the content goes up into the band above it.
    if (shown < design.height())
        origin.setY(-std::min(design.height() - shown, pixelsFromTwips(f.roomAbove)));
    setDesignOrigin(window, origin);
}

void WindowZoom::set(double factor, const QWidget *sizedByUser)
{
    factor = std::clamp(factor, 1.0, largestZoom);
    if (factor == zoom())
        return;
    applyZoom(factor);
    if (!watchingNewWidgets_) {
        watchingNewWidgets_ = true;
        qApp->installEventFilter(this);
    }
    for (Followed &f : windows_) {
        if (!f.window || f.window == sizedByUser)
            continue;
        fitToDesign(f.window);
        if (!sizedByUser && f.window->isVisible())
            place(f);
        else
            updateOrigin(f);
    }
    rememberSetting(QLatin1String(zoomKey), factor);
}

void WindowZoom::desktopSized(Followed &f)
{
    QWidget *window = f.window;
    if (sizedByDesktop(window)) {
        if (f.zoomBeforeDesktop == 0)
            f.zoomBeforeDesktop = zoom();
    } else if (f.zoomBeforeDesktop != 0) {
        // Restored: the zoom it had before, exactly, not the one its restored size would give.
        // The desktop gives it back its size and place; a resize here would move it.
        set(std::exchange(f.zoomBeforeDesktop, 0.0), window);
        updateOrigin(f);
    }
}

bool WindowZoom::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Polish && zoom() != 1.0 && watched->isWidgetType()) {
        // A control made after the zoom was set (a panel shown later, a message box).
        zoomWidget(static_cast<QWidget *>(watched));
        return false;
    }
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Expose:
    case QEvent::Move:
    case QEvent::WindowStateChange:
    case QEvent::Resize:
        break;
    default:
        return false;
    }
    Followed *f = followed(watched);
    if (!f || adjusting_)
        return false;
    QWidget *window = f->window;
    switch (event->type()) {
    case QEvent::Show:
        if (watched != window || f->shown)
            return false;
        f->shown = true;
        // Where the desktop's frame shows: its size is known once the window is on the screen.
        if (window->windowHandle())
            window->windowHandle()->installEventFilter(this);
        place(*f);
        return false;
    case QEvent::Expose:
    case QEvent::Move:
        // Placed before its frame was known: once more with it, so that the frame fits.
        if (f->shown && ownFrame(window) != f->placedWith && !ownFrame(window).isNull())
            place(*f);
        return false;
    case QEvent::WindowStateChange:
        if (watched == window)
            desktopSized(*f);
        return false;
    default:
        break;
    }
    if (watched != window)
        return false;
    if (sizedByDesktop(window))
        desktopSized(*f);
    if (window->size() != zoomedSize(window)) {
        // Maximised or resized by the user: the largest zoom at which the design fits the
        // window; the rest of the window shows its background.
        set(zoomFilling(window->size(), designSize(window)), window);
    }
    updateOrigin(*f);
    return false;
}

} // namespace

double fittedZoom(QSize available)
{
    // With 1920 x 1040 available, across is 1880 / 800 = 2.35 and down 1000 / 600 = 1.666..., so
    // the zoom is 1.66.
    const double across = double(available.width() - 2 * screenMargin) / designScreen.width();
    const double down = double(available.height() - 2 * screenMargin) / designScreen.height();
    return std::clamp(fittingHundredths(std::min(across, down)), 1.0, largestZoom);
}

double zoomFilling(QSize area, QSize designSize)
{
    // Guards the divisions below against a zero width or height.
    if (designSize.isEmpty())
        return 1.0;
    const double across = double(area.width()) / designSize.width();
    const double down = double(area.height()) / designSize.height();
    return std::clamp(fittingHundredths(std::min(across, down)), 1.0, largestZoom);
}

double largestZoomWithin(QSize area, QSize designSize)
{
    if (designSize.isEmpty())
        return largestZoom;
    const double across = double(area.width()) / designSize.width();
    const double down = double(area.height()) / designSize.height();
    return std::min(fittingHundredths(std::min(across, down)), largestZoom);
}

QPoint framePosition(QRect available, QSize frame)
{
    const auto start = [](int from, int room, int length) {
        return length <= room ? from + (room - length) / 2 : from;
    };
    return {start(available.left(), available.width(), frame.width()),
            start(available.top(), available.height(), frame.height())};
}

double zoomStep(double current, int direction, double largest)
{
    const double next = zoomStep(current, direction);
    if (direction > 0 && next > largest)
        return std::max(current, largest);
    return next;
}

double zoomStep(double current, int direction)
{
    // Whole per cents compare exactly with the steps. A fitted zoom may lie between them: from
    // 1.66 the next step up is 1.75, and down 1.5.
    const int percent = int(std::lround(current * 100));
    if (direction > 0) {
        for (const int step : zoomSteps) {
            if (step > percent)
                return step / 100.0;
        }
    } else {
        for (auto it = std::rbegin(zoomSteps); it != std::rend(zoomSteps); ++it) {
            if (*it < percent)
                return *it / 100.0;
        }
    }
    return current;
}

void followZoom(QWidget *window, int roomAboveTwips)
{
    WindowZoom::instance().follow(window, roomAboveTwips);
}

void zoomIn()
{
    setWindowsZoom(zoomStep(zoom(), +1, WindowZoom::instance().largestFitting()));
}

void zoomOut()
{
    setWindowsZoom(zoomStep(zoom(), -1));
}

void zoomToFit()
{
    setWindowsZoom(WindowZoom::instance().fitted());
}

void setWindowsZoom(double factor)
{
    WindowZoom::instance().set(factor);
}

} // namespace sorvelia::platform

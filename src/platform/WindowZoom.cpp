// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowZoom.h"

#include "platform/Settings.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace sorvelia::platform {

namespace {

// Room left round the windows: the desktop's frame and a little air.
constexpr int screenMargin = 20;
constexpr double largestZoom = 4.0;
constexpr const char *zoomKey = "ventanas/zoom";

// Hundredths, downwards: a zoom that fits never rounds up into one that does not.
double fittingHundredths(double zoom)
{
    return std::floor(zoom * 100 + 1e-6) / 100;
}

class WindowZoom : public QObject
{
public:
    static WindowZoom &instance()
    {
        static auto *zoom = new WindowZoom(qApp);
        return *zoom;
    }

    void follow(QWidget *window);
    void set(double factor, const QWidget *sizedByUser = nullptr);
    double fitted() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;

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
    void fitToDesign(QWidget *window);
    void centre(QWidget *window);

    QList<QPointer<QWidget>> windows_;
    bool started_ = false;
    bool adjusting_ = false;
    bool watchingNewWidgets_ = false;
};

double WindowZoom::fitted() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    for (const QPointer<QWidget> &w : windows_) {
        if (w && w->screen()) {
            screen = w->screen();
            break;
        }
    }
    return screen ? fittedZoom(screen->availableGeometry().size()) : 1.0;
}

void WindowZoom::follow(QWidget *window)
{
    windows_.removeAll(nullptr);
    windows_.append(window);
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
    if (zoom() != 1.0)
        centre(window);
}

void WindowZoom::fitToDesign(QWidget *window)
{
    if (sizedByDesktop(window))
        return;
    adjusting_ = true;
    window->resize(zoomedSize(window));
    adjusting_ = false;
}

void WindowZoom::centre(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen || sizedByDesktop(window))
        return;
    QRect frame(QPoint(), window->size());
    frame.moveCenter(screen->availableGeometry().center());
    adjusting_ = true;
    window->move(frame.topLeft());
    adjusting_ = false;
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
    windows_.removeAll(nullptr);
    for (const QPointer<QWidget> &w : std::as_const(windows_)) {
        if (w != sizedByUser) {
            fitToDesign(w);
            if (!sizedByUser && w->isVisible())
                centre(w);
        }
    }
    rememberSetting(QLatin1String(zoomKey), factor);
}

bool WindowZoom::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Polish && zoom() != 1.0 && watched->isWidgetType()) {
        // A control made after the zoom was set (a panel shown later, a message box).
        zoomWidget(static_cast<QWidget *>(watched));
        return false;
    }
    if (event->type() != QEvent::Resize || adjusting_)
        return false;
    auto *window = qobject_cast<QWidget *>(watched);
    if (!window || !windows_.contains(window) || window->size() == zoomedSize(window))
        return false;
    // Maximised or resized by the user: the largest zoom at which the design fits the window;
    // the rest of the window shows its background.
    set(zoomFilling(window->size(), designSize(window)), window);
    return false;
}

} // namespace

double fittedZoom(QSize available)
{
    const double across = double(available.width() - 2 * screenMargin) / designScreen.width();
    const double down = double(available.height() - 2 * screenMargin) / designScreen.height();
    return std::clamp(fittingHundredths(std::min(across, down)), 1.0, largestZoom);
}

double zoomFilling(QSize area, QSize designSize)
{
    if (designSize.isEmpty())
        return 1.0;
    const double across = double(area.width()) / designSize.width();
    const double down = double(area.height()) / designSize.height();
    return std::clamp(fittingHundredths(std::min(across, down)), 1.0, largestZoom);
}

double zoomStep(double current, int direction)
{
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

void followZoom(QWidget *window)
{
    WindowZoom::instance().follow(window);
}

void zoomIn()
{
    setWindowsZoom(zoomStep(zoom(), +1));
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QPixmap>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace sorvelia::platform {

namespace {

// Holds the rectangle given to placeTwips. Its presence also marks a widget as placed: applyZoom
// passes over top-level windows without it, and setDesignOrigin moves only children that have it.
constexpr const char *twipsProperty = "sorveliaTwipsGeometry";
constexpr const char *originProperty = "sorveliaDesignOrigin";
// The design's value of a look the zoom scales, and the value last shown for it: a value that
// differs from the one shown was set since by the program, at the design's size.
constexpr const char *designFontProperty = "sorveliaDesignFont";
constexpr const char *shownFontProperty = "sorveliaShownFont";
constexpr const char *designIconProperty = "sorveliaDesignIconSize";
constexpr const char *shownIconProperty = "sorveliaShownIconSize";
constexpr const char *designLineProperty = "sorveliaDesignLineWidths";
constexpr const char *shownLineProperty = "sorveliaShownLineWidths";

// Changed only in applyZoom. Pixels can be turned back into the right twips only at the zoom they
// were made with.
double currentZoom = 1.0;

// The design's top left in the widget's parent: moved only for the controls of a window.
QPoint originOf(const QWidget *widget)
{
    // A control inside a container gets no origin: its container is already shifted, and adding it
    // again would shift the control twice.
    const QWidget *parent = widget->isWindow() ? nullptr : widget->parentWidget();
    return parent && parent->isWindow() ? designOrigin(parent) : QPoint();
}

QRect pixelRect(const QRect &twips, QPoint origin)
{
    // Position and size are rounded apart, so a width gives the same pixels wherever the widget
    // stands. At zoom 1, left 8 and width 8 each round to 1 pixel, so the right edge is at 2,
    // though 16 twips alone make 1.
    const int left = pixelsFromTwips(twips.x());
    const int top = pixelsFromTwips(twips.y());
    return QRect(left, top, pixelsFromTwips(twips.width()), pixelsFromTwips(twips.height()))
        .translated(origin);
}

double fontSize(const QFont &font)
{
    // QFont reports -1 as the point size of a font set in pixels.
    return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize();
}

// The fonts, icon sizes and frame widths of one widget at the current zoom.
void zoomLooks(QWidget *widget)
{
    // Other widgets inherit the zoomed font from their parent; setting one on them would cut that
    // inheritance.
    if (widget->testAttribute(Qt::WA_SetFont) || widget->isWindow()) {
        const QVariant shown = widget->property(shownFontProperty);
        // A 10 point design shown at 15 for zoom 1.5 still has 15 when zoom 2 comes, so 10 is kept
        // and 20 results. Had the program set 12 meanwhile, 12 would become the design and give
        // 24.
        if (!shown.isValid() || fontSize(shown.value<QFont>()) != fontSize(widget->font()))
            widget->setProperty(designFontProperty, widget->font());
        const QFont zoomed = zoomedFont(widget->property(designFontProperty).value<QFont>());
        widget->setProperty(shownFontProperty, zoomed);
        if (zoomed != widget->font())
            widget->setFont(zoomed);
    }
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        const QVariant shown = button->property(shownIconProperty);
        if (!shown.isValid() || shown.toSize() != button->iconSize())
            button->setProperty(designIconProperty, button->iconSize());
        const QSize design = button->property(designIconProperty).toSize();
        const QSize zoomed(zoomedPixels(design.width()), zoomedPixels(design.height()));
        button->setProperty(shownIconProperty, zoomed);
        button->setIconSize(zoomed);
    }
    if (auto *frame = qobject_cast<QFrame *>(widget)) {
        // Both widths travel as one point, line in x and mid-line in y, so that a single property
        // stores and compares them.
        const QPoint now(frame->lineWidth(), frame->midLineWidth());
        const QVariant shown = frame->property(shownLineProperty);
        if (!shown.isValid() || shown.toPoint() != now)
            frame->setProperty(designLineProperty, now);
        const QPoint design = frame->property(designLineProperty).toPoint();
        const QPoint zoomed(zoomedPixels(design.x()), zoomedPixels(design.y()));
        frame->setProperty(shownLineProperty, zoomed);
        frame->setLineWidth(zoomed.x());
        frame->setMidLineWidth(zoomed.y());
    }
}

} // namespace

double zoom()
{
    return currentZoom;
}

int pixelsFromTwips(double twips)
{
    return static_cast<int>(std::lround(twips * currentZoom / twipsPerPixel));
}

QPoint pixelsFromTwips(QPointF twips)
{
    return {pixelsFromTwips(twips.x()), pixelsFromTwips(twips.y())};
}

int twipsFromPixels(int pixels)
{
    if (currentZoom == 1.0)
        return pixels * twipsPerPixel;
    // The way back loses what rounding took: at zoom 1.5, 104 twips go to pixel 10, and pixel 10
    // gives 100. That is why placeTwips stores the twips.
    return static_cast<int>(std::lround(pixels * twipsPerPixel / currentZoom));
}

QPoint twipsFromPixels(QPoint pixels)
{
    return {twipsFromPixels(pixels.x()), twipsFromPixels(pixels.y())};
}

int zoomedPixels(double designPixels)
{
    if (designPixels == 0)
        return 0;
    // A border of the design never vanishes.
    return std::max(1, static_cast<int>(std::lround(designPixels * currentZoom)));
}

void placeTwips(QWidget *widget, int left, int top, int width, int height)
{
    const QRect twips(left, top, width, height);
    // Stored before the geometry changes, because setGeometry can deliver move and resize events
    // at once, and their handlers may read the twips.
    widget->setProperty(twipsProperty, twips);
    widget->setGeometry(pixelRect(twips, originOf(widget)));
}

void moveTwips(QWidget *widget, int left, int top)
{
    // The size comes from the stored twips while they still match, so repeated moves add no
    // rounding to it.
    const QRect twips = twipsGeometry(widget);
    placeTwips(widget, left, top, twips.width(), twips.height());
}

void resizeTwips(QWidget *widget, int width, int height)
{
    const QRect twips = twipsGeometry(widget);
    placeTwips(widget, twips.x(), twips.y(), width, height);
}

QRect twipsGeometry(const QWidget *widget)
{
    const QPoint origin = originOf(widget);
    const QVariant stored = widget->property(twipsProperty);
    if (stored.isValid()) {
        const QRect twips = stored.toRect();
        // Trusted only while nobody has moved the widget by pixels since.
        if (pixelRect(twips, origin) == widget->geometry())
            return twips;
        // A window placed by the desktop keeps its design size.
        if (widget->isWindow() && pixelRect(twips, origin).size() == widget->size()) {
            const QPoint at = twipsFromPixels(widget->pos());
            return {at, twips.size()};
        }
    }
    // Also reached when a minimum or maximum size kept the widget from taking the geometry it was
    // given. The origin is taken off first, so the result is in the design's coordinates.
    const QRect pixels = widget->geometry().translated(-origin);
    return {twipsFromPixels(pixels.x()), twipsFromPixels(pixels.y()),
            twipsFromPixels(pixels.width()), twipsFromPixels(pixels.height())};
}

QPoint designOrigin(const QWidget *window)
{
    return window->property(originProperty).toPoint();
}

void setDesignOrigin(QWidget *window, QPoint origin)
{
    if (origin == designOrigin(window))
        return;
    // Where the controls are, read from where the old origin put them.
    struct Placed
    {
        QWidget *widget;
        QRect twips;
    };
    QList<Placed> placed;
    // Deeper controls are placed relative to their container and move along with it.
    for (QWidget *child : window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && child->property(twipsProperty).isValid())
            placed.append({child, twipsGeometry(child)});
    }
    // Must follow the reading above. A control at 150 twips stands at pixel 10 at zoom 1; read
    // after the origin went from 0 to 100, it would come out as (10 - 100) * 15 = -1350.
    window->setProperty(originProperty, origin);
    for (const Placed &p : std::as_const(placed))
        placeTwips(p.widget, p.twips.x(), p.twips.y(), p.twips.width(), p.twips.height());
}

QFont designFont(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QVariant design = w->property(designFontProperty);
        // An ancestor's design font counts only if the widget has no font of its own.
        if (design.isValid() && (w == widget || !widget->testAttribute(Qt::WA_SetFont)))
            return design.value<QFont>();
        // A font set here but not yet recorded as a design hides those further up, so the search
        // ends and the widget's present font is the answer.
        if (w->testAttribute(Qt::WA_SetFont))
            break;
    }
    return widget->font();
}

void setDesignFont(QWidget *widget, const QFont &font)
{
    widget->setProperty(designFontProperty, font);
    const QFont zoomed = zoomedFont(font);
    // Recorded as shown, so that the next zoomLooks does not take the zoomed size for a new
    // design.
    widget->setProperty(shownFontProperty, zoomed);
    widget->setFont(zoomed);
}

QFont zoomedFont(const QFont &designFont)
{
    if (currentZoom == 1.0)
        return designFont;
    QFont font = designFont;
    if (designFont.pointSizeF() > 0)
        font.setPointSizeF(designFont.pointSizeF() * currentZoom);
    else if (designFont.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::lround(designFont.pixelSize() * currentZoom))));
    return font;
}

QEvent::Type zoomChangeEvent()
{
    // Each registration yields a new number; the static keeps one for senders and receivers to
    // compare.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void applyZoom(double factor)
{
    if (!std::isfinite(factor) || factor <= 0)
        return;
    // Where every placed control is, read at the zoom it was placed with.
    struct Placed
    {
        // Changing looks and sending events runs other widgets' code, which may delete a widget in
        // the list; the pointer then turns null and is skipped.
        QPointer<QWidget> widget;
        QRect twips;
    };
    QList<Placed> placed;
    QList<QPointer<QWidget>> all;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->property(twipsProperty).isValid())
            continue;
        all.append(top);
        // The stored value as it is, not twipsGeometry: a maximised window no longer matches it,
        // and its pixels would pass for the design's size.
        placed.append({top, top->property(twipsProperty).toRect()});
        for (QWidget *child : top->findChildren<QWidget *>()) {
            all.append(child);
            if (child->property(twipsProperty).isValid())
                placed.append({child, twipsGeometry(child)});
        }
    }
    // Everything above reads at the old zoom, everything below places at the new one. A width of
    // 1500 twips, 100 pixels at zoom 1, would be read as 750 once the zoom is 2.
    currentZoom = factor;
    for (const QPointer<QWidget> &w : std::as_const(all)) {
        if (w)
            zoomLooks(w);
    }
    for (const Placed &p : std::as_const(placed)) {
        if (!p.widget)
            continue;
        if (p.widget->isWindow()) {
            // The window keeps its place; how big it is the window's own zoom handling decides.
            p.widget->setProperty(twipsProperty, p.twips);
            continue;
        }
        placeTwips(p.widget, p.twips.x(), p.twips.y(), p.twips.width(), p.twips.height());
    }
    // Sent last, when looks and places are already updated, so that a handler measures the new
    // state.
    for (const QPointer<QWidget> &w : std::as_const(all)) {
        if (w) {
            QEvent change(zoomChangeEvent());
            QCoreApplication::sendEvent(w, &change);
        }
    }
}

void zoomWidget(QWidget *widget)
{
    // Calling this again does not scale twice, since zoomLooks finds the values it last showed.
    if (currentZoom != 1.0)
        zoomLooks(widget);
}

QImage grabAtDesignSize(QWidget *widget)
{
    // A maximised window shows its design in the middle: the print is of the design alone.
    QRect design = widget->rect();
    if (widget->isWindow() && widget->property(twipsProperty).isValid()) {
        const QRect twips = widget->property(twipsProperty).toRect();
        design = QRect(designOrigin(widget),
                       QSize(pixelsFromTwips(twips.width()), pixelsFromTwips(twips.height())))
                     .intersected(widget->rect());
    }
    QImage shot = widget->grab(design).toImage();
    // Only the ratio changes, no pixel is resampled: a design 800 wide grabbed at zoom 1.5 on a
    // screen of ratio 1 has 1200 pixels, and 1200 / 1.5 measures 800 again.
    shot.setDevicePixelRatio(shot.devicePixelRatio() * currentZoom);
    return shot;
}

} // namespace sorvelia::platform

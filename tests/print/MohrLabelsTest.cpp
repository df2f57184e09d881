// SPDX-License-Identifier: GPL-3.0-or-later
// Mohr's circle as the report prints it: every label, measured in the face it is printed in, lies
// inside the picture, and no number of the axis is printed over the label of a point.
#include "../assembly/RecordingSurface.h"
#include "assembly/MohrCircle.h"
#include "platform/Printer.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <gtest/gtest.h>

namespace sorvelia::print {
namespace {

constexpr double pictureWidth = 8895.0;

struct Printed
{
    std::string text;
    QRectF box;
};

// The texts with the room they take, in twips, from the moves that placed them.
std::vector<Printed> printed(const assembly::testing::RecordingSurface &s)
{
    // The printer's face at 8 points, sized in twips.
    const QFontMetricsF metrics(platform::printerFont(QStringLiteral("Arial"), 8.0));
    std::vector<Printed> out;
    double x = 0, y = 0;
    for (const auto &call : s.calls) {
        if (call.what == "move" || call.what == "point") {
            x = call.a;
            y = call.b;
        } else if (call.what == "text") {
            const QString t = QString::fromStdString(call.text);
            out.push_back({call.text, QRectF(x, y, metrics.horizontalAdvance(t), metrics.height())});
            y += metrics.lineSpacing();
        }
    }
    return out;
}

// The axis numbers are written as the program writes numbers, a blank before a positive one.
bool isAxisNumber(const std::string &text)
{
    return text.find_first_of("0123456789") != std::string::npos
        && text.find_first_not_of(" 0123456789.-") == std::string::npos;
}

TEST(MohrLabels, InsideThePictureAndTheAxisNumbersClearOfThePoints)
{
    struct Case
    {
        const char *name;
        double jx, jy, jxy;
    };
    // The two plates of a T and an I over a channel lie on the axis (no product), where the
    // numbers are; large moments give long labels at the right end.
    const Case cases[] = {{"symmetric, Jx largest", 3569.16, 2027.0, 0.0},
                          {"symmetric, Jy largest", 2027.0, 3569.16, 0.0},
                          {"angle", 154.0, 51.0, -50.89},
                          {"large", 18448.73, 8680.05, -1234.56},
                          {"all axes principal", 21.0, 21.0, 0.0}};
    for (const Case &c : cases) {
        for (int degrees : {0, 30, 90, 135}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(degrees));
            assembly::testing::RecordingSurface s;
            assembly::drawMohrCircle(s, assembly::mohrCircle(c.jx, c.jy, c.jxy), degrees);
            const std::vector<Printed> labels = printed(s);
            for (const Printed &l : labels) {
                EXPECT_GE(l.box.left(), 0.0) << l.text;
                EXPECT_LE(l.box.right(), pictureWidth) << l.text;
            }
            for (const Printed &number : labels) {
                if (!isAxisNumber(number.text))
                    continue;
                for (const Printed &other : labels)
                    if (&other != &number)
                        EXPECT_FALSE(number.box.intersects(other.box))
                            << number.text << " over " << other.text;
            }
        }
    }
}

// Whether the segment from a to b passes through the box: an end inside it, or a crossing with
// one of its sides. A line that only touches the box's edge does not strike it through.
bool crosses(const QRectF &label, QPointF a, QPointF b)
{
    const QRectF box = label.adjusted(0.5, 0.5, -0.5, -0.5);
    if (box.contains(a) || box.contains(b))
        return true;
    const QLineF segment(a, b);
    const QLineF sides[] = {{box.topLeft(), box.topRight()},
                            {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()},
                            {box.bottomLeft(), box.topLeft()}};
    for (const QLineF &side : sides)
        if (segment.intersects(side, nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}

TEST(MohrLabels, NoLabelOverAnotherNorStruckThroughByALine)
{
    struct Case
    {
        const char *name;
        double jx, jy, jxy;
    };
    // An I beside a channel; an angle either way up; symmetric sections, whose X and Y lie on the
    // axis with J1 and J2; long labels; the pair turned all the way round.
    const Case cases[] = {{"I and channel", 2549.06, 1309.43, -227.57},
                          {"angle", 154.0, 51.0, -50.89},
                          {"positive product", 154.0, 51.0, 50.89},
                          {"symmetric, Jx largest", 3569.16, 2027.0, 0.0},
                          {"symmetric, Jy largest", 2027.0, 3569.16, 0.0},
                          {"large", 18448.73, 8680.05, -1234.56}};
    for (const Case &c : cases) {
        for (int degrees = -180; degrees <= 180; degrees += 6) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(degrees));
            assembly::testing::RecordingSurface s;
            assembly::drawMohrCircle(s, assembly::mohrCircle(c.jx, c.jy, c.jxy), degrees);
            const std::vector<Printed> labels = printed(s);
            for (std::size_t i = 0; i < labels.size(); ++i) {
                for (std::size_t j = i + 1; j < labels.size(); ++j) {
                    EXPECT_FALSE(labels[i].box.intersects(labels[j].box))
                        << labels[i].text << " and " << labels[j].text;
                }
            }
            // The diameters, the axes and their ticks, the arc of 2α.
            for (const auto &line : s.of("line")) {
                for (const Printed &l : labels) {
                    EXPECT_FALSE(crosses(l.box, {line.a, line.b}, {line.c, line.d}))
                        << l.text << " at (" << l.box.left() << ", " << l.box.top()
                        << ") struck through by the line (" << line.a << ", " << line.b << ") - ("
                        << line.c << ", " << line.d << ")";
                }
            }
        }
    }
}

TEST(MohrLabels, NoDotMarksWhereALabelGoes)
{
    assembly::testing::RecordingSurface s;
    assembly::drawMohrCircle(s, assembly::mohrCircle(154.0, 51.0, -50.89), 30);
    for (const auto &call : s.calls)
        EXPECT_NE(call.what, "point");
}

} // namespace
} // namespace sorvelia::print

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SvgPicture.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>

using namespace sorvelia::platform;

namespace {

// Tall enough for fills of more than a hundred rows, with gradients and round-joined outlines.
constexpr const char *kPicture
    = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="280"
 viewBox="0 0 300 280">
  <defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#B8F5B0"/>
  <stop offset="1" stop-color="#1E8C28"/></linearGradient></defs>
  <g stroke="#063008" stroke-width="4" stroke-linejoin="round">
    <polygon points="20,140 150,20 280,140 150,260" fill="url(#g)"/>
    <polygon points="60,200 120,90 200,240" fill="#3CC03C" opacity="0.7"/>
  </g>
</svg>)svg";

struct PictureCase
{
    const char *name;
    bool parentFills; // the parent paints its background in one colour
    QSize resizedTo; // a resize after it was shown; empty for none
    bool drawnAhead;
};

void PrintTo(const PictureCase &c, std::ostream *os)
{
    *os << c.name;
}

class SvgPictureLooks : public ::testing::TestWithParam<PictureCase>
{
protected:
    void SetUp() override
    {
        file = folder.filePath(QStringLiteral("picture.svg"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(kPicture);
    }

    QTemporaryDir folder;
    QString file;
};

// Drawn ahead over the parent's colour or straight on the screen, the picture has the same
// pixels as the SVG drawn over that colour.
TEST_P(SvgPictureLooks, AsTheSvgDrawnOverTheBackground)
{
    const QColor background(Qt::black);
    QWidget window;
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, background);
    window.setPalette(palette);
    window.resize(320, 300);
    QWidget *parent = &window;
    if (!GetParam().parentFills) {
        parent = new QWidget(&window);
        parent->setGeometry(0, 0, 320, 300);
    }
    auto *picture = new SvgPicture(file, parent);
    picture->setGeometry(10, 12, 257, 241);
    window.show();
    // At a pixel ratio such as 1.5 the picture falls between device pixels and is drawn on the
    // screen.
    const qreal ratio = picture->devicePixelRatioF();
    if (ratio == std::floor(ratio))
        EXPECT_EQ(picture->drawnAhead(), GetParam().drawnAhead);
    else
        EXPECT_FALSE(picture->drawnAhead());
    if (!GetParam().resizedTo.isEmpty())
        picture->resize(GetParam().resizedTo);

    const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected(shown.size(), QImage::Format_ARGB32_Premultiplied);
    expected.setDevicePixelRatio(ratio);
    expected.fill(background);
    {
        QPainter painter(&expected);
        QSvgRenderer(file).render(&painter, QRectF(QPointF(), QSizeF(picture->size())));
    }
    EXPECT_EQ(shown, expected.convertToFormat(QImage::Format_RGB32));
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, SvgPictureLooks,
    ::testing::Values(PictureCase {"DrawnAheadOnAPlainBackground", true, {}, true},
                      PictureCase {"StraightOnAParentThatPaintsNothing", false, {}, false},
                      PictureCase {"StraightAfterAResize", true, QSize(180, 150), true}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

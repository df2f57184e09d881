// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UiFixture.h"
#include "core/FigureValues.h"
#include "core/Numbers.h"
#include "core/SectionCalculation.h"
#include "platform/Canvas.h"
#include "platform/OverlayItem.h"
#include "platform/Twips.h"
#include "ui/TALVIN/WorkTable.h"

#include <QMouseEvent>
#include <string>

namespace sorvelia::ui::testing {

// The Main window with a work table of 20 x 20 cm, and the means to build a section and its
// results without the placement panels, and to move over and type on the table.
class WorkTableFixture : public UiFixture
{
protected:
    WorkTable &table() { return *window().workTable(); }
    platform::Canvas *picture() { return table().picture(); }
    assembly::Workspace &workspace() { return writableWorkspace(); }

    // A solid rectangle from its lower left corner and its sides, entered into the section with
    // the values its placement gives it; nothing is drawn and no row is written.
    void addRectangle(double left, double bottom, double width, double height)
    {
        core::SectionList &list = workspace().section;
        ASSERT_EQ(list.beginAppend(), core::AppendOutcome::Started);
        ASSERT_TRUE(
            core::enterFigure(list, core::rectangleValues(left, bottom, width, height), false));
    }

    // An L of a 2 x 10 web and an 8 x 2 flange: unequal moments and a product of inertia.
    void addAngleSection()
    {
        addRectangle(0, 0, 2, 10);
        addRectangle(2, 0, 8, 2);
    }

    // The calculation as the calculator button runs it: the results, J1 in Text24, the marker
    // at G and the principal axes.
    void calculate()
    {
        click(QStringLiteral("Command3D14"));
        ASSERT_TRUE(workspace().hasResults);
    }

    void sizedTable() { acceptSize(QStringLiteral("20"), QStringLiteral("20")); }

    // Twips that fall on a whole pixel, so that they come back unchanged.
    static QPoint onPixel(int x, int y) { return {x / 15 * 15, y / 15 * 15}; }

    void movePointer(QPoint twips, Qt::MouseButtons buttons = Qt::NoButton)
    {
        const QPointF local = QPointF(twips) / platform::twipsPerPixel;
        QMouseEvent move(QEvent::MouseMove, local, picture()->mapToGlobal(local), Qt::NoButton,
                         buttons, Qt::NoModifier);
        QApplication::sendEvent(picture(), &move);
    }

    void clickTable(QPoint twips)
    {
        movePointer(twips);
        QTest::mouseClick(picture(), Qt::LeftButton, {}, twips / platform::twipsPerPixel);
    }

    void typeOnTable(char key) { QTest::keyClick(picture(), key); }

    QString textOf(const QString &box) { return find<QLineEdit>(box)->text(); }

    static QString pattern(double value, core::Pattern p)
    {
        return QString::fromStdString(core::formatPattern(value, p));
    }
};

} // namespace sorvelia::ui::testing

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UiFixture.h"
#include "platform/Canvas.h"
#include "platform/Grid.h"
#include "ui/TALVIN/ComponentTablePanel.h"
#include "ui/TALVIN/WorkTable.h"

#include <QImage>

namespace sorvelia::ui::testing {

// The Main window with the means to type components through their panels as a student does.
class TypedSection : public UiFixture
{
protected:
    // Return must reach the last box before the click: it is what enables the panel's confirm
    // button, and QAbstractButton::click() does nothing on a disabled button.
    void confirm(const QString &lastBox, const QString &button)
    {
        QTest::keyClick(find(lastBox), Qt::Key_Return);
        click(button);
    }

    // Pass select as false to type another rectangle into the panel a previous call left in use.
    // The menu button is then not clicked, so the rectangle panel must already be the current one.
    void rectangle(const QString &l, const QString &s, const QString &x, const QString &y,
                   bool hole, bool select = true)
    {
        if (select)
            click(QStringLiteral("Command3D1(6)"));
        type(QStringLiteral("Text11"), l);
        type(QStringLiteral("Text39"), s);
        type(QStringLiteral("Text9"), x);
        type(QStringLiteral("Text10"), y);
        // Set either way rather than toggled, so a hole typed by an earlier call does not carry
        // over to this one.
        find<QAbstractButton>(QStringLiteral("Check3D3"))->setChecked(hole);
        confirm(QStringLiteral("Text10"), QStringLiteral("Command3D4"));
    }

    // Works as rectangle() does, but always picks its kind from the menu first. Text58 is the last
    // box, so it is the one that gets Return.
    void circle(const QString &r, const QString &x, const QString &y, bool hole)
    {
        click(QStringLiteral("Command3D1(0)"));
        type(QStringLiteral("Text57"), r);
        type(QStringLiteral("Text56"), x);
        type(QStringLiteral("Text58"), y);
        find<QAbstractButton>(QStringLiteral("Check3D4"))->setChecked(hole);
        confirm(QStringLiteral("Text58"), QStringLiteral("Command3D34"));
    }

    // The box and button names are parameters because the families do not share them: kind 2 reads
    // its number from Text13, kind 10 from Text16. yBox must be the panel's last box, since Return
    // is sent there.
    void profile(int kind, const QString &number, const QString &x, const QString &y,
                 const QString &numberBox, const QString &xBox, const QString &yBox,
                 const QString &button)
    {
        click(QStringLiteral("Command3D1(%1)").arg(kind));
        type(numberBox, number);
        type(xBox, x);
        type(yBox, y);
        confirm(yBox, button);
    }

    // Up to the thickness menu: the angle's entry is open.
    void listAngle(int kind, const QString &leg, const QString &shortLeg, const QString &x,
                   const QString &y)
    {
        click(QStringLiteral("Command3D1(%1)").arg(kind));
        type(QStringLiteral("Text20"), leg);
        // An empty shortLeg means equal legs: Text60 is left alone and Command3D8 confirms. With a
        // short leg, Text60 is filled and Command3D25 confirms instead.
        if (!shortLeg.isEmpty())
            type(QStringLiteral("Text60"), shortLeg);
        type(QStringLiteral("Text18"), x);
        type(QStringLiteral("Text19"), y);
        confirm(QStringLiteral("Text19"),
                shortLeg.isEmpty() ? QStringLiteral("Command3D8") : QStringLiteral("Command3D25"));
        // A failed ASSERT leaves only this function. angle() still goes on to its own clicks, and
        // the test is marked as failed.
        ASSERT_TRUE(find(QStringLiteral("Panel3D14"))->isVisible());
    }

    // Runs listAngle() and then finishes the entry: option is the index of the thickness button in
    // the open menu, and Command3D32 accepts it.
    void angle(int kind, const QString &leg, const QString &shortLeg, const QString &x,
               const QString &y, int option)
    {
        listAngle(kind, leg, shortLeg, x, y);
        click(QStringLiteral("Option3D1(%1)").arg(option));
        click(QStringLiteral("Command3D32"));
    }

    // Emits the grid's own signal for column 10 instead of aiming a mouse click at the cell, so
    // the row need not be scrolled into view. The text goes into Text51 without clearing it first,
    // unlike type(), and Return ends the edit.
    void editProduct(int row, const QString &typed)
    {
        emit find<platform::Grid>(QStringLiteral("Grid1"))->clicked(row, 10);
        auto *edit = find<QLineEdit>(QStringLiteral("Text51"));
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // Every family, holes, a concentric rectangle, a wide-base T, decimal commas and an edited
    // product, on a work table of 40 x 40.
    void typeASection()
    {
        // The size has to be accepted before any component is typed. The order of the calls below
        // is the order in which the components are entered, so changing it changes what rows() and
        // image() give.
        acceptSize(QStringLiteral("40"), QStringLiteral("40"));
        rectangle(QStringLiteral("12"), QStringLiteral("8"), QStringLiteral("2"),
                  QStringLiteral("2"), false);
        // The second rectangle reuses the open panel (select is false) and is a hole. Its "4,5" is
        // typed with a decimal comma, while the profile of kind 10 below uses "4.5", so both
        // separators are exercised.
        rectangle(QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("4,5"),
                  QStringLiteral("5"), true, false);
        circle(QStringLiteral("3"), QStringLiteral("25"), QStringLiteral("6"), false);
        // Same x and y as the circle before it, with a smaller r and marked as a hole.
        circle(QStringLiteral("1"), QStringLiteral("25"), QStringLiteral("6"), true);
        profile(2, QStringLiteral("200"), QStringLiteral("10"), QStringLiteral("15"),
                QStringLiteral("Text13"), QStringLiteral("Text14"), QStringLiteral("Text12"),
                QStringLiteral("Command3D5"));
        profile(10, QStringLiteral("200"), QStringLiteral("4.5"), QStringLiteral("35,35"),
                QStringLiteral("Text16"), QStringLiteral("Text17"), QStringLiteral("Text15"),
                QStringLiteral("Command3D6"));
        profile(15, QStringLiteral("200"), QStringLiteral("20"), QStringLiteral("20"),
                QStringLiteral("Text21"), QStringLiteral("Text8"), QStringLiteral("Text22"),
                QStringLiteral("Command3D3"));
        angle(13, QStringLiteral("6"), {}, QStringLiteral("30"), QStringLiteral("30"), 1);
        angle(22, QStringLiteral("8"), QStringLiteral("6"), QStringLiteral("30"),
              QStringLiteral("12"), 1);
        // Typed step by step because Check3D5 has to be set between the menu click and the boxes,
        // which profile() has no place for.
        click(QStringLiteral("Command3D1(28)"));
        find<QAbstractButton>(QStringLiteral("Check3D5"))->setChecked(true);
        type(QStringLiteral("Text20"), QStringLiteral("3"));
        type(QStringLiteral("Text18"), QStringLiteral("2"));
        type(QStringLiteral("Text19"), QStringLiteral("30"));
        confirm(QStringLiteral("Text19"), QStringLiteral("Command3D9"));
        // Shares its three boxes with the entry above and differs in the confirm button. type()
        // clears each box, so the earlier values do not run into these.
        profile(31, QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("28"),
                QStringLiteral("Text20"), QStringLiteral("Text18"), QStringLiteral("Text19"),
                QStringLiteral("Command3D42"));
        // Comes last, once the table has a row 3 to edit.
        editProduct(3, QStringLiteral("12,5"));
    }

    platform::Canvas *picture() { return window().workTable()->picture(); }
    QImage image() { return picture()->image(); }

    // Every cell of the component table, the design's row 1 down.
    QStringList rows()
    {
        // One flat list, row after row: cell (r, c) is at (r - 1) * cols + c. With 11 columns, row
        // 3 column 10 is at 2 * 11 + 10 = 32. Row 0 is left out, and a grid with no other row
        // gives an empty list.
        QStringList cells;
        platform::Grid *grid = window().componentTable()->grid();
        for (int r = 1; r < grid->rows(); ++r)
            for (int c = 0; c < grid->cols(); ++c)
                cells.append(grid->text(r, c));
        return cells;
    }
};

} // namespace sorvelia::ui::testing

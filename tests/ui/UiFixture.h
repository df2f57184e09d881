// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../document/SectionDocumentTestAccess.h"
#include "../platform/QtPrinters.h"
#include "platform/FakeServices.h"
#include "platform/Grid.h"
#include "ui/TALVIN/ComponentTablePanel.h"
#include "ui/TALVIN/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace sorvelia::ui::testing {

// The real Main window over fake services, with the program's tables in its folder.
class UiFixture : public ::testing::Test
{
protected:
    void SetUp() override { copyTables(); }

    // SetUp calls this with nothing left out, so a test body starts with the tables already
    // copied.
    void copyTables(const QStringList &leaveOut = {})
    {
        fakes.files.installProgramFiles(QStringLiteral(SORVELIA_DATA_DIR), leaveOut);
    }

    MainWindow &window()
    {
        // Built on first use, so a test can still set up the fakes before the window reads them.
        // After main.reset() the next call builds a fresh window over the same fakes.
        if (!main) {
            main = std::make_unique<MainWindow>(fakes.services());
            main->enter();
        }
        return *main;
    }

    // The section as a test sets it up behind the commands' back.
    assembly::Workspace &writableWorkspace()
    {
        return document::SectionDocumentTestAccess::workspace(*window().document());
    }

    // A missing widget fails the test but still returns null, so callers that dereference the
    // result check it themselves.
    template<typename T = QWidget> T *find(const QString &name)
    {
        T *w = window().findChild<T *>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    void click(const QString &name)
    {
        auto *button = find<QAbstractButton>(name);
        // The assertion leaves only this helper; the test that called it runs on with the failure
        // recorded.
        ASSERT_NE(button, nullptr);
        button->click();
    }

    void type(const QString &box, const QString &text)
    {
        auto *edit = find<QLineEdit>(box);
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        // keyClicks adds to what the box holds, so the old text goes first.
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    void acceptSize(const QString &height, const QString &width)
    {
        type(QStringLiteral("Text1"), height);
        type(QStringLiteral("Text2"), width);
        click(QStringLiteral("Command3D2"));
    }

    // The components the student sees placed: the component table's rows headed "Area: n".
    int componentRowsShown()
    {
        const platform::Grid *grid = window().componentTable()->grid();
        int rows = 0;
        // Row 0 is skipped, and rows without the heading are not counted.
        for (int r = 1; r < grid->rows(); ++r)
            if (grid->text(r, 0).startsWith(QStringLiteral("Area: ")))
                ++rows;
        return rows;
    }

    // Declared before the window so that it is destroyed after it: the window's services outlive
    // it.
    platform::FakeServices fakes;
    std::unique_ptr<MainWindow> main;
};

} // namespace sorvelia::ui::testing

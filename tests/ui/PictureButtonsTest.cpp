// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiFixture.h"
#include "platform/Button3D.h"
#include "ui/TALVIN1/AboutWindow.h"
#include "ui/TALVIN2/ConclusionsWindow.h"

#include <QCheckBox>

using namespace sorvelia;
using namespace sorvelia::ui;

namespace {

// Checks that buttons without words explain themselves through a tooltip and an accessible name.
// wordless() picks out such buttons, and wordlessButtons() walks all the buttons of a window,
// checks both texts and returns the names it met, so that a test can also prove that known buttons
// were among them. The other tests compare exact texts through tipOf() and nameOf(), first as they
// stand at the start and then after clicks that turn a menu page or choose another kind of
// component.
class PictureButtonsTest : public sorvelia::ui::testing::UiFixture
{
protected:
    // A button that says nothing in words: a picture, or a check box without a caption.
    static bool wordless(const QAbstractButton *b)
    {
        // A caption of blanks alone counts as no caption.
        if (!b->text().trimmed().isEmpty())
            return false;
        // A picture button counts by its type even when its icon is null. A button with no text,
        // no icon and neither of these types is left out, and so is not checked.
        return !b->icon().isNull() || qobject_cast<const platform::PictureButton3D *>(b)
            || qobject_cast<const QCheckBox *>(b);
    }

    QStringList wordlessButtons(const QWidget *form)
    {
        QStringList names;
        for (const QAbstractButton *b : form->findChildren<QAbstractButton *>()) {
            if (!wordless(b))
                continue;
            // Added before the checks, so a button that fails them is still in the returned list.
            // The checks do not stop the loop, and one run reports every button that lacks a text.
            names.append(b->objectName());
            EXPECT_FALSE(b->toolTip().isEmpty())
                << form->objectName().toStdString() << " " << b->objectName().toStdString();
            EXPECT_FALSE(b->accessibleName().isEmpty())
                << form->objectName().toStdString() << " " << b->objectName().toStdString();
        }
        return names;
    }

    QString tipOf(const char *name)
    {
        return find<QAbstractButton>(QLatin1String(name))->toolTip();
    }
    QString nameOf(const char *name)
    {
        return find<QAbstractButton>(QLatin1String(name))->accessibleName();
    }
};

TEST_F(PictureButtonsTest, EveryWordlessButtonOfTheThreeWindowsHasATooltipAndAnAccessibleName)
{
    const QStringList form1 = wordlessButtons(&window());
    // The helper would pass without a word on a window where it met no such button; these names
    // make sure the walk reached the ones that matter.
    for (const char *name : {"Command3D24", "Command3D37", "Command3D41", "Command3D1(8)",
                             "Command3D15", "control3d", "Check3D2"})
        EXPECT_TRUE(form1.contains(QLatin1String(name))) << name;

    // A window of its own on the same fake services. Only the checks inside the helper apply here,
    // as the returned names are not used.
    AboutWindow about(fakes.services());
    wordlessButtons(&about);

    const QStringList form3 = wordlessButtons(window().conclusions());
    EXPECT_TRUE(form3.contains(QStringLiteral("Command3D1")));
}

TEST_F(PictureButtonsTest, TheTooltipsAlreadyThereStayAndGiveTheAccessibleName)
{
    window();
    // The four tips are compared with both texts, so the accessible name must equal the tooltip
    // exactly.
    for (const auto &[name, tip] :
         {std::pair {"Command3D15", "Nueva sección"}, std::pair {"Command3D1(2)", "Perfil IPN"},
          std::pair {"Command3D35", "Imprimir la ventana"},
          std::pair {"Command3D20", "Distancias y Angulos"}}) {
        EXPECT_EQ(tipOf(name), QString::fromUtf8(tip));
        EXPECT_EQ(nameOf(name), QString::fromUtf8(tip));
    }
    auto *back = window().conclusions()->findChild<QAbstractButton *>(QStringLiteral("Command3D1"));
    EXPECT_EQ(back->toolTip(), QStringLiteral("Volver a la mesa de trabajo"));
    EXPECT_EQ(back->accessibleName(), back->toolTip());
}

TEST_F(PictureButtonsTest, PageArrowsSayWhereTheyLead)
{
    window();
    acceptSize(QStringLiteral("20"), QStringLiteral("20"));
    const QString next = QStringLiteral("Página siguiente del menú");
    const QString previous = QStringLiteral("Página anterior del menú");
    EXPECT_EQ(tipOf("Command3D24"), next);
    EXPECT_EQ(nameOf("Command3D37"), next);
    // Each arrow turns its text round on its own click: Command3D24 goes from next to previous
    // here, and Command3D37, clicked twice below, ends on next again.
    click(QStringLiteral("Command3D24"));
    EXPECT_EQ(tipOf("Command3D24"), previous);
    EXPECT_EQ(nameOf("Command3D24"), previous);
    click(QStringLiteral("Command3D37"));
    EXPECT_EQ(tipOf("Command3D37"), previous);
    click(QStringLiteral("Command3D37"));
    EXPECT_EQ(nameOf("Command3D37"), next);
}

TEST_F(PictureButtonsTest, TheChosenKindsButtonSaysWhatItShowsAndDoes)
{
    window();
    acceptSize(QStringLiteral("20"), QStringLiteral("20"));
    click(QStringLiteral("Command3D1(2)"));
    // A profile's text is its name plus what a click does; the circle below gets its name alone.
    EXPECT_EQ(tipOf("Command3D41"), QStringLiteral("Perfil IPN: ver en las tablas de perfiles"));
    EXPECT_EQ(nameOf("Command3D41"), tipOf("Command3D41"));
    click(QStringLiteral("Command3D1(0)"));
    EXPECT_EQ(tipOf("Command3D41"), QStringLiteral("Círculo")) << "a figure has no table";
    EXPECT_EQ(nameOf("Command3D41"), QStringLiteral("Círculo"));
}

} // namespace

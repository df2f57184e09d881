// SPDX-License-Identifier: GPL-3.0-or-later
// `sorvelia FILE` on the real executable: the About window first, then the Main window with the
// file's section, or with the file's message and an empty work table.
#include "ProcessFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using sorvelia::testing::ProgramRun;

const QString kLeaveQuestion
    = QStringLiteral("¿Desea salir del programa? Se perderá lo que no haya guardado.");

QString fixture(const char *name)
{
    return QStringLiteral(SORVELIA_FIXTURES_DIR "/sections/") + QString::fromLatin1(name);
}

TEST(OpenAtStart, TheFileIsOpenedOnEnteringAndLeavingAsksNothingUntilItChanges)
{
    // The calculator button shows only with a work table; with the file's section it calculates
    // without a message ("No Hay Secciones..." would be one).
    ProgramRun run(QStringLiteral("bare:Form2;click:Command3D14;close:Form1"), true,
                   {fixture("ipn-upn.sorvelia")});
    ASSERT_TRUE(run.finished()) << "still running; the driver saw:\n" << run.log().toStdString();
    EXPECT_EQ(run.exitCode(), 0) << run.log().toStdString();
    EXPECT_TRUE(run.messages().isEmpty()) << run.log().toStdString();
    EXPECT_TRUE(run.log().contains(QStringLiteral("done: click:Command3D14")));
}

TEST(OpenAtStart, AComponentAddedToTheOpenedSectionIsWorkToLose)
{
    ProgramRun run(QStringLiteral("bare:Form2;click:Command3D1(0);type:Text57:1;type:Text56:2;"
                                  "type:Text58:2;key:Text58:Return;click:Command3D34;"
                                  "close:Form1"),
                   true, {fixture("ipn-upn.sorvelia")});
    ASSERT_TRUE(run.finished()) << run.log().toStdString();
    EXPECT_EQ(run.exitCode(), 0) << run.log().toStdString();
    EXPECT_EQ(run.messages(), QStringList {kLeaveQuestion}) << run.log().toStdString();
}

TEST(OpenAtStart, ABadFileGivesItsMessageAndTheEmptyMainWindow)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ejercicio.sorvelia"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"sorvelia\": 1, \"mesa\": {\"alto\": 30, \"ancho\": 30}, \"componentes\": ["
               "{\"tipo\": 2, \"numero\": 200, \"x\": 10, \"y\": 5},"
               "{\"tipo\": 2, \"numero\": 210, \"x\": 10, \"y\": 5}]}");
    file.close();
    // The size panel is there to type into: the work table is still to be sized.
    ProgramRun run(QStringLiteral("bare:Form2;type:Text1:30;close:Form1"), true, {path});
    ASSERT_TRUE(run.finished()) << run.log().toStdString();
    EXPECT_EQ(run.exitCode(), 0) << run.log().toStdString();
    EXPECT_EQ(run.messages(),
              QStringList {QStringLiteral("El archivo «ejercicio.sorvelia» no se puede abrir. "
                                          "Componente 2: no existe el perfil IPN 210.")})
        << run.log().toStdString();
}

// The window reads the file at its first paint: a pipe there froze it.
TEST(OpenAtStart, AFifoGivesItsMessageAndTheEmptyMainWindow)
{
    QTemporaryDir folder;
    const QString fifo = folder.filePath(QStringLiteral("tubo.sorvelia"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ProgramRun run(QStringLiteral("bare:Form2;type:Text1:30;close:Form1"), true, {fifo});
    ASSERT_TRUE(run.finished()) << "frozen; the driver saw:\n" << run.log().toStdString();
    EXPECT_EQ(run.exitCode(), 0) << run.log().toStdString();
    EXPECT_EQ(run.messages(),
              QStringList {QStringLiteral("No se puede leer el archivo «tubo.sorvelia».")})
        << run.log().toStdString();
}

// Given as the system names it, bytes that are not UTF-8 included.
TEST(OpenAtStart, AFileWhoseNameIsNotUtf8Opens)
{
    ProgramRun run(QStringLiteral("bare:Form2;click:Command3D14;close:Form1"), true,
                   {QStringLiteral("-c"),
                    QStringLiteral("name=\"$HOME/$(printf 'viga\\377.sorvelia')\" && "
                                   "cp \"$1\" \"$name\" && exec \"$0\" \"$name\""),
                    QStringLiteral(SORVELIA_EXECUTABLE), fixture("ipn-upn.sorvelia")},
                   {}, QStringLiteral("/bin/sh"));
    ASSERT_TRUE(run.finished()) << run.log().toStdString();
    EXPECT_EQ(run.exitCode(), 0) << run.log().toStdString();
    // Opened: the calculation finds the section, and leaving asks nothing.
    EXPECT_TRUE(run.messages().isEmpty()) << run.log().toStdString();
    EXPECT_TRUE(run.log().contains(QStringLiteral("done: click:Command3D14")));
}

} // namespace

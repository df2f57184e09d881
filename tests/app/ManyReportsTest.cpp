// SPDX-License-Identifier: GPL-3.0-or-later
// sorvelia --report over several files and folders on the real executable, with no display: one
// JSON line per file in the order given, a bad file's line with its error and status 1 while the
// others are answered, the text reports under headings, a folder of PDFs, and the progress line
// only on a terminal.
#include "ProcessFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using sorvelia::testing::Finished;
using sorvelia::testing::runWithoutDisplay;

namespace {

QString fixture(const char *name)
{
    return QStringLiteral(SORVELIA_FIXTURES_DIR "/sections/") + QString::fromLatin1(name);
}

const QString kReport = QStringLiteral("--report");
const QString kJson = QStringLiteral("--json");

// Each line of the output read as a JSON object on its own; fails the test on a line that is not.
std::vector<QJsonObject> jsonLines(const QString &out)
{
    std::vector<QJsonObject> objects;
    EXPECT_TRUE(out.endsWith(u'\n')) << out.toStdString();
    for (const QString &line : out.split(u'\n', Qt::SkipEmptyParts)) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
        EXPECT_TRUE(document.isObject()) << line.toStdString();
        objects.push_back(document.object());
    }
    return objects;
}

class ManyReports : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(home.isValid()); }

    QString write(const QString &name, const QByteArray &text) const
    {
        QFile file(home.filePath(name));
        EXPECT_TRUE(QDir().mkpath(QFileInfo(file.fileName()).path()));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    }
    QString copy(const char *from, const QString &name) const
    {
        QFile source(fixture(from));
        EXPECT_TRUE(source.open(QIODevice::ReadOnly));
        return write(name, source.readAll());
    }
    // The object the one-file report gives for the file, with the "archivo" of a line added.
    QJsonObject alone(const QString &path, const QString &named) const
    {
        const Finished run = runWithoutDisplay({kReport, kJson, path}, home);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        QJsonObject o = QJsonDocument::fromJson(run.out.toUtf8()).object();
        o.insert(QStringLiteral("archivo"), named);
        return o;
    }

    QTemporaryDir home;
};

TEST_F(ManyReports, EveryFileHasItsLineAndABadOneItsError)
{
    const QString girder = fixture("ipn-upn.sorvelia");
    const QString channel = fixture("upn.sorvelia");
    const QString notes = write(QStringLiteral("notas.sorvelia"), "IPN 200");
    const QString missing = home.filePath(QStringLiteral("nada.sorvelia"));
    const Finished run = runWithoutDisplay({kReport, kJson, girder, notes, missing, channel}, home);
    EXPECT_EQ(run.status, 1);

    const std::vector<QJsonObject> lines = jsonLines(run.out);
    ASSERT_EQ(lines.size(), 4u) << run.out.toStdString();
    EXPECT_EQ(lines[0], alone(girder, girder));
    const QString notJson = QStringLiteral("El archivo «notas.sorvelia» no se puede abrir: línea "
                                           "1, columna 1: hay un valor no válido.");
    const QString unread = QStringLiteral("No se puede leer el archivo «nada.sorvelia».");
    EXPECT_EQ(
        lines[1],
        (QJsonObject {{QStringLiteral("archivo"), notes}, {QStringLiteral("error"), notJson}}));
    EXPECT_EQ(
        lines[2],
        (QJsonObject {{QStringLiteral("archivo"), missing}, {QStringLiteral("error"), unread}}));
    EXPECT_EQ(lines[3], alone(channel, channel));
    EXPECT_EQ(run.err,
              notes + QStringLiteral(": ") + notJson + u'\n' + missing + QStringLiteral(": ")
                  + unread + u'\n');
}

// A section that opens but that the calculate button refuses has its error line too; a warning
// over results that are given names its file.
TEST_F(ManyReports, ARefusedCalculationIsAnErrorAndAWarningNamesItsFile)
{
    const QString empty = write(QStringLiteral("vacio.sorvelia"), R"({"sorvelia": 1,
        "mesa": {"alto": 30, "ancho": 30}, "componentes": []})");
    const QString twice = write(QStringLiteral("doble.sorvelia"), R"({"sorvelia": 1,
        "mesa": {"alto": 30, "ancho": 30}, "componentes": [
        {"tipo": 7, "ladoMayor": 4, "ladoMenor": 2, "x": 1, "y": 1},
        {"tipo": 7, "ladoMayor": 4, "ladoMenor": 2, "x": 3.75, "y": 2}]})");
    const Finished run = runWithoutDisplay({kReport, kJson, twice, empty}, home);
    EXPECT_EQ(run.status, 1);
    const std::vector<QJsonObject> lines = jsonLines(run.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].value(QStringLiteral("archivo")).toString(), twice);
    EXPECT_TRUE(lines[0].value(QStringLiteral("area")).isDouble());
    const QString refused
        = QStringLiteral("N o   H a y   S e c c i o n e s   I n g r e s a d a s !");
    EXPECT_EQ(lines[1].value(QStringLiteral("error")).toString(), refused);
    EXPECT_EQ(run.err,
              twice
                  + QStringLiteral(": Atención: los componentes 1 y 2 se superponen (1.25 cm² en "
                                   "común); el área común se cuenta dos veces.\n")
                  + empty + QStringLiteral(": ") + refused + u'\n');
}

// A folder gives its *.sorvelia files in name order; other files and sub-folders are left out.
// Off a terminal, stderr gets no progress line however many files there are.
TEST_F(ManyReports, AFolderAnswersItsSectionFilesInNameOrder)
{
    const QStringList names {
        QStringLiteral("ejercicio-3.sorvelia"), QStringLiteral("ejercicio-1.sorvelia"),
        QStringLiteral("ejercicio-2.sorvelia"), QStringLiteral("b.sorvelia"),
        QStringLiteral("a.sorvelia"),           QStringLiteral("c.sorvelia")};
    for (const QString &name : names)
        copy("rectangulo.sorvelia", QStringLiteral("curso/") + name);
    write(QStringLiteral("curso/notas.txt"), "no es una sección");
    write(QStringLiteral("curso/viejo.sorvelia/dentro.sorvelia"), "{}");
    const QString folder = home.filePath(QStringLiteral("curso"));
    const Finished run = runWithoutDisplay({kReport, kJson, folder}, home);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    QStringList answered;
    for (const QJsonObject &line : jsonLines(run.out)) {
        answered << line.value(QStringLiteral("archivo")).toString();
        EXPECT_EQ(line.value(QStringLiteral("area")).toDouble(), 12);
    }
    QStringList expected {
        QStringLiteral("a.sorvelia"),           QStringLiteral("b.sorvelia"),
        QStringLiteral("c.sorvelia"),           QStringLiteral("ejercicio-1.sorvelia"),
        QStringLiteral("ejercicio-2.sorvelia"), QStringLiteral("ejercicio-3.sorvelia")};
    for (QString &name : expected)
        name = folder + u'/' + name;
    EXPECT_EQ(answered, expected);
}

TEST_F(ManyReports, AFolderWithoutSectionFilesIsAFailure)
{
    write(QStringLiteral("vacia/notas.txt"), "nada");
    const QString folder = home.filePath(QStringLiteral("vacia"));
    const Finished run = runWithoutDisplay({kReport, kJson, folder}, home);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_EQ(
        run.err,
        QStringLiteral("sorvelia: la carpeta «%1» no tiene archivos .sorvelia.\n").arg(folder));
}

// Without --json each file's text report, as it is alone, under a heading with its name.
TEST_F(ManyReports, TextReportsStandUnderTheirFilesNames)
{
    const QString girder = fixture("ipn-upn.sorvelia");
    const QString plate = fixture("rectangulo.sorvelia");
    const QString missing = home.filePath(QStringLiteral("nada.sorvelia"));
    const Finished first = runWithoutDisplay({kReport, girder}, home);
    const Finished second = runWithoutDisplay({kReport, plate}, home);
    ASSERT_EQ(first.status, 0);
    ASSERT_EQ(second.status, 0);
    const Finished run = runWithoutDisplay({kReport, girder, missing, plate}, home);
    EXPECT_EQ(run.status, 1);
    const QString unread = QStringLiteral("No se puede leer el archivo «nada.sorvelia».\n");
    EXPECT_EQ(run.out,
              QStringLiteral("== %1 ==\n").arg(girder) + first.out
                  + QStringLiteral("\n== %1 ==\n").arg(missing) + unread
                  + QStringLiteral("\n== %1 ==\n").arg(plate) + second.out);
    EXPECT_EQ(run.err, missing + QStringLiteral(": ") + unread);
}

class ManyPdfReports : public ManyReports
{
protected:
    void SetUp() override
    {
        ManyReports::SetUp();
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "poppler-utils (./run test installs them)";
    }
    static QString pdfText(const QString &pdf)
    {
        QProcess run;
        run.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        return run.waitForFinished(30000) ? QString::fromUtf8(run.readAllStandardOutput())
                                          : QString();
    }
};

// One PDF per file in the folder named, made when missing, each named after its section; the bad
// file gets none, the others still do. A second file of a name already reported takes nothing
// of the first's report.
TEST_F(ManyPdfReports, WritesOnePdfPerFileIntoTheFolder)
{
    const QString girder = copy("ipn-upn.sorvelia", QStringLiteral("tp/viga.sorvelia"));
    const QString plate = copy("rectangulo.sorvelia", QStringLiteral("tp/placa.sorvelia"));
    const QString notes = write(QStringLiteral("tp/notas.sorvelia"), "IPN 200");
    const QString again = copy("upn.sorvelia", QStringLiteral("otro/viga.sorvelia"));
    const QString out = home.filePath(QStringLiteral("informes/nuevos"));
    const Finished run = runWithoutDisplay(
        {kReport, QStringLiteral("--pdf"), out, home.filePath(QStringLiteral("tp")), again}, home);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_EQ(QDir(out).entryList(QDir::Files, QDir::Name),
              (QStringList {QStringLiteral("placa.pdf"), QStringLiteral("viga.pdf")}));
    EXPECT_TRUE(pdfText(out + QStringLiteral("/viga.pdf")).contains(QStringLiteral("IPN")));
    EXPECT_TRUE(pdfText(out + QStringLiteral("/placa.pdf")).contains(QStringLiteral("placa")));
    EXPECT_TRUE(run.err.contains(QStringLiteral("notas.sorvelia: El archivo «notas.sorvelia» no "
                                                "se puede abrir")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(again + QStringLiteral(": No se pudo guardar el documento en ")
                                 + out
                                 + QStringLiteral("/viga.pdf: otro archivo de la lista ya "
                                                  "tiene ese informe.")))
        << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(girder) && QFile::exists(plate) && QFile::exists(notes));
}

TEST_F(ManyPdfReports, AFileWhereTheFolderShouldBeTakesNothing)
{
    const QString taken = write(QStringLiteral("informes"), "no es una carpeta");
    const Finished run = runWithoutDisplay({kReport, QStringLiteral("--pdf"), taken,
                                            fixture("ipn-upn.sorvelia"), fixture("upn.sorvelia")},
                                           home);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(
        run.err,
        QStringLiteral("No se pudo guardar el documento en %1: no es una carpeta.\n").arg(taken));
    QFile file(taken);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("no es una carpeta"));
}

// On a terminal (script(1) gives stderr one) the progress line counts the files and is cleared at
// the end; the answers on stdout are the same as off one.
TEST_F(ManyReports, ATerminalShowsHowFarTheRunIs)
{
    const QString script = QStandardPaths::findExecutable(QStringLiteral("script"));
    if (script.isEmpty())
        GTEST_SKIP() << "no script(1)";
    for (int i = 1; i <= 6; ++i)
        copy("rectangulo.sorvelia", QStringLiteral("curso/ejercicio-%1.sorvelia").arg(i));
    const QString folder = home.filePath(QStringLiteral("curso"));
    const QString lines = home.filePath(QStringLiteral("respuestas.jsonl"));
    const Finished run
        = runWithoutDisplay({QStringLiteral("-qec"),
                             QStringLiteral("'%1' --report --json '%2' > '%3'")
                                 .arg(QStringLiteral(SORVELIA_EXECUTABLE), folder, lines),
                             QStringLiteral("/dev/null")},
                            home, {}, script);
    ASSERT_EQ(run.status, 0) << run.out.toStdString();
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(run.out.contains(QStringLiteral("%1/6 ejercicio-%1.sorvelia").arg(i)))
            << run.out.toStdString();
    EXPECT_TRUE(run.out.endsWith(QStringLiteral("\r\033[K"))) << run.out.toStdString();
    QFile answers(lines);
    ASSERT_TRUE(answers.open(QIODevice::ReadOnly));
    EXPECT_EQ(jsonLines(QString::fromUtf8(answers.readAll())).size(), 6u);
}

// The tables are read once for the whole run: the wide-flange placements of every file search
// the table loaded at the start. Seen through strace(1), the system's own
// record of the files the process opened.
TEST_F(ManyReports, ReadsEachTableFileOnceForTheWholeRun)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        GTEST_SKIP() << "no strace(1)";
    const QString flange = fixture("ala-ancha.sorvelia");
    const QString girder = fixture("ipn-upn.sorvelia");
    const QString log = home.filePath(QStringLiteral("strace.log"));
    const Finished run = runWithoutDisplay(
        {QStringLiteral("-f"), QStringLiteral("-e"), QStringLiteral("trace=openat,open"),
         QStringLiteral("-o"), log, QStringLiteral(SORVELIA_EXECUTABLE), kReport, kJson, flange,
         girder, flange, flange},
        home, {}, strace);
    if (run.status != 1 && run.err.contains(QStringLiteral("ptrace")))
        GTEST_SKIP() << "strace may not trace here: " << run.err.toStdString();
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(jsonLines(run.out).size(), 4u);
    QFile opened(log);
    ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
    const QString calls = QString::fromUtf8(opened.readAll());
    for (const char *table : {"alaancha.txt", "tablapni.txt", "tablau.txt", "tablaz.txt"})
        EXPECT_EQ(calls.count(QStringLiteral("/%1\"").arg(QString::fromLatin1(table))), 1) << table;
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// sorvelia --report --pdf OUTPUT FILE on the real executable, with no display: the one-page
// report's text as pdftotext reads it, one A4 page also for 28 components, and the refusals
// (a bad section, an output that cannot be written) with status 1, a message and no file.
#include "ProcessFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using sorvelia::testing::Finished;
using sorvelia::testing::runWithoutDisplay;

namespace {

QString fixture(const char *name)
{
    return QStringLiteral(SORVELIA_FIXTURES_DIR "/sections/") + QString::fromLatin1(name);
}

// The output of a poppler tool on the file; empty when the tool fails.
QString poppler(const char *tool, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (program.isEmpty())
        return {};
    QProcess run;
    run.start(program, arguments);
    if (!run.waitForFinished(30000) || run.exitCode() != 0)
        return {};
    return QString::fromUtf8(run.readAllStandardOutput());
}

QString pdfText(const QString &pdf)
{
    return poppler("pdftotext", {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

QString pdfInfo(const QString &pdf)
{
    return poppler("pdfinfo", {pdf});
}

int pageCount(const QString &pdf)
{
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(pdfInfo(pdf));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

class ReportPdf : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(out.isValid());
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            GTEST_SKIP() << "poppler-utils (./run test installs them)";
    }

    Finished report(const QString &pdf, const QString &section)
    {
        return runWithoutDisplay(
            {QStringLiteral("--report"), QStringLiteral("--pdf"), pdf, section}, home);
    }

    // Everything in the output folder, hidden files included.
    QStringList written() const
    {
        return QDir(out.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    QTemporaryDir home;
    QTemporaryDir out;
};

// The README's girder, IPN 200 with a UPN 200 on its top flange: every value the results panel
// and "Propiedades de la Sección" show, and the component rows.
TEST_F(ReportPdf, HoldsTheTitleTheRowsTheResultsAndThePropertiesOfTheSection)
{
    const QString pdf = out.filePath(QStringLiteral("informe.pdf"));
    const Finished run = report(pdf, fixture("ipn-upn.sorvelia"));
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_EQ(written(), QStringList {QStringLiteral("informe.pdf")}) << "no temporary file left";
    EXPECT_EQ(pageCount(pdf), 1);
    EXPECT_TRUE(pdfInfo(pdf).contains(QStringLiteral("(A4)"))) << pdfInfo(pdf).toStdString();

    const QString text = pdfText(pdf);
    const QStringList expected = {
        QStringLiteral("Informe de la sección — ipn-upn.sorvelia"),
        // the results panel
        QStringLiteral("Coord. -X-      14.5 cm"), QStringLiteral("Coord. -Y-     19.34 cm"),
        QStringLiteral("65.6 cm²"), QStringLiteral("3569.16 cm⁴"), QStringLiteral("2027. cm⁴"),
        QStringLiteral("@1: 1ra. Direc. Principal"),
        // the properties
        QStringLiteral("Propiedades de la Sección"), QStringLiteral("5596.16 cm⁴"),
        QStringLiteral("548.19 / 248.91 cm³"), QStringLiteral("Wx inf:"),
        QStringLiteral("248.91 cm³"), QStringLiteral("202.7 cm³"),
        // the component table: both rows with their parallel-axis moments, and the totals
        QStringLiteral("IPN: Nº 200"), QStringLiteral("UPN: Nº 200"), QStringLiteral("9655."),
        QStringLiteral("18448.73"), QStringLiteral("767.65"), QStringLiteral("28103.73"),
        QStringLiteral("15819.4"),
        // the drawing, Mohr's circle and the chart
        QStringLiteral("G(14.5,19.34)"), QStringLiteral("Mesa de trabajo: alto 30 cm, ancho 30 cm"),
        QStringLiteral("Círculo de Mohr de Inercia"), QStringLiteral("J1 = 3569.16"),
        QStringLiteral("360")};
    for (const QString &piece : expected)
        EXPECT_TRUE(text.contains(piece)) << "lacks \"" << piece.toStdString() << "\" in:\n"
                                          << text.toStdString();
}

// The 2 x 6 plate: its plastic block below the drawing and the results (Zx = 2·6²/4 = 18
// about y = 4, 1.5 times W), the page still one.
TEST_F(ReportPdf, HoldsThePlasticPropertiesBelowTheResults)
{
    const QString pdf = out.filePath(QStringLiteral("placa.pdf"));
    const Finished run = report(pdf, fixture("rectangulo.sorvelia"));
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(pageCount(pdf), 1);
    const QString text = pdfText(pdf);
    const qsizetype strength = text.indexOf(QStringLiteral("Mód. Resist. Wy der:"));
    const qsizetype plastic = text.indexOf(QStringLiteral("Propiedades Plásticas"));
    const qsizetype table = text.indexOf(QStringLiteral("Tabla de componentes"));
    ASSERT_GE(strength, 0) << text.toStdString();
    EXPECT_GT(plastic, strength) << text.toStdString();
    EXPECT_GT(table, plastic) << text.toStdString();
    for (const QString &piece :
         {QStringLiteral("Eje Neutro Plástico x:"), QStringLiteral("4. cm"),
          QStringLiteral("Mód. Plástico Zx:"), QStringLiteral("18. cm³"),
          QStringLiteral("Factor de Forma 2:"), QStringLiteral("1.5")})
        EXPECT_TRUE(text.contains(piece)) << "lacks \"" << piece.toStdString() << "\" in:\n"
                                          << text.toStdString();
}

// The same plate under N = 120 kN, Mx = 1.2 kN·m, My = −0.2 kN·m: σ max 250 at (1, 7), σ min −50
// at (3, 1), below the plastic block and still on one page.
TEST_F(ReportPdf, HoldsTheLoadsAndTheirStresses)
{
    const QString pdf = out.filePath(QStringLiteral("cargada.pdf"));
    const Finished run = report(pdf, fixture("rectangulo-cargas.sorvelia"));
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(pageCount(pdf), 1);
    const QString text = pdfText(pdf);
    const qsizetype plastic = text.indexOf(QStringLiteral("Propiedades Plásticas"));
    const qsizetype loads = text.indexOf(QStringLiteral("Cargas y Tensiones"));
    ASSERT_GE(plastic, 0) << text.toStdString();
    EXPECT_GT(loads, plastic) << text.toStdString();
    for (const QString &piece :
         {QStringLiteral("120.00"), QStringLiteral("250.00"), QStringLiteral("(1.00; 7.00)"),
          QStringLiteral("(3.00; 1.00)"), QStringLiteral("Eje neutro")})
        EXPECT_TRUE(text.contains(piece)) << "lacks \"" << piece.toStdString() << "\" in:\n"
                                          << text.toStdString();
}

// The most components a student's table shows at once in the report still fit one page.
TEST_F(ReportPdf, TwentyEightComponentsFitOnePage)
{
    const QString pdf = out.filePath(QStringLiteral("28.pdf"));
    const Finished run = report(pdf, fixture("28-componentes.sorvelia"));
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(pageCount(pdf), 1);
    const QString text = pdfText(pdf);
    for (int n = 1; n <= 28; ++n)
        EXPECT_TRUE(text.contains(QStringLiteral("Area: %1 ").arg(n))) << n;
    EXPECT_TRUE(text.contains(QStringLiteral("743.5"))) << "the total area";
    EXPECT_TRUE(text.contains(QStringLiteral("Círculo de Mohr de Inercia")));
}

// An output named as the section itself, or as a link to it: the section file stays as it was.
TEST_F(ReportPdf, IsNeverWrittenOverTheSectionFile)
{
    const QString section = out.filePath(QStringLiteral("viga.sorvelia"));
    ASSERT_TRUE(QFile::copy(fixture("ipn-upn.sorvelia"), section));
    const QString link = out.filePath(QStringLiteral("informe.pdf"));
    ASSERT_TRUE(QFile::link(section, link));
    QFile original(fixture("ipn-upn.sorvelia"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    for (const QString &pdf : {section, out.filePath(QStringLiteral("./viga.sorvelia")), link}) {
        const Finished run = report(pdf, section);
        EXPECT_EQ(run.status, 1) << pdf.toStdString();
        EXPECT_TRUE(run.err.contains(
            QStringLiteral("El informe no puede guardarse sobre el archivo de la sección "
                           "«viga.sorvelia».")))
            << run.err.toStdString();
        QFile file(section);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), bytes) << pdf.toStdString();
    }
    EXPECT_EQ(written().size(), 2) << "no PDF and no part of one";
}

// A name given as bytes that are not UTF-8 cannot be written as given: no PDF under another name.
TEST_F(ReportPdf, ANameThatIsNotUtf8GetsNoFile)
{
    const Finished run = runWithoutDisplay(
        {QStringLiteral("-c"),
         QStringLiteral("exec \"$0\" --report --pdf \"$1/$(printf 'informe\\377.pdf')\" \"$2\""),
         QStringLiteral(SORVELIA_EXECUTABLE), out.path(), fixture("ipn-upn.sorvelia")},
        home, {}, QStringLiteral("/bin/sh"));
    EXPECT_EQ(run.status, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("el nombre no es texto UTF-8 válido")))
        << run.err.toStdString();
    EXPECT_TRUE(written().isEmpty()) << written().join(u' ').toStdString();
}

// A file refused, or a PDF that cannot be written: status 1, the reason on stderr, no PDF and
// no part of one; a file already there keeps what it held.
struct Refusal
{
    const char *name;
    const char *section; // a fixture, or written here from `content`
    const char *content;
    const char *output; // in the output folder; a folder of that name is made first when set
    bool outputIsFolder;
    const char *message;
};

void PrintTo(const Refusal &c, std::ostream *os)
{
    *os << c.name;
}

class ReportPdfRefusal : public ReportPdf, public ::testing::WithParamInterface<Refusal>
{ };

TEST_P(ReportPdfRefusal, EndsWithStatusOneAMessageAndNoFile)
{
    const Refusal &c = GetParam();
    QString section = c.section ? fixture(c.section) : home.filePath(QStringLiteral("s.sorvelia"));
    if (c.content) {
        QFile file(section);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
    }
    const QString pdf = out.filePath(QString::fromLatin1(c.output));
    if (c.outputIsFolder)
        ASSERT_TRUE(QDir(out.path()).mkpath(QString::fromLatin1(c.output)));
    // An earlier report stands beside the new one's name.
    const QString earlier = out.filePath(QStringLiteral("antes.pdf"));
    {
        QFile file(earlier);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("antes");
    }
    const QString target
        = QString::fromLatin1(c.output) == QLatin1String("antes.pdf") ? earlier : pdf;
    const Finished run = report(target, section);
    EXPECT_EQ(run.status, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    QStringList expected {QStringLiteral("antes.pdf")};
    EXPECT_EQ(written(), expected) << "no PDF and no part of one";
    QFile file(earlier);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("antes"));
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, ReportPdfRefusal,
    ::testing::Values(
        Refusal {"MissingSection", "no-existe.sorvelia", nullptr, "informe.pdf", false,
                 "no-existe.sorvelia"},
        Refusal {"DamagedSection", nullptr, "{\"sorvelia\": 1, \"mesa\": ", "informe.pdf", false,
                 "s.sorvelia"},
        // Over an earlier report: it stays as it was.
        Refusal {"DamagedSectionOverAnEarlierReport", nullptr, "no es json", "antes.pdf", false,
                 "s.sorvelia"},
        Refusal {"NoComponents", nullptr,
                 "{\"sorvelia\": 1, \"mesa\": {\"alto\": 10, \"ancho\": 10}, \"componentes\": []}",
                 "informe.pdf", false, "N o   H a y   S e c c i o n e s"},
        Refusal {"OutputInAFolderThatIsNot", "ipn-upn.sorvelia", nullptr, "falta/informe.pdf",
                 false, "No se pudo guardar el documento en "},
        Refusal {"OutputIsAFolder", "ipn-upn.sorvelia", nullptr, "carpeta.pdf", true,
                 "No se pudo guardar el documento en "}),
    [](const ::testing::TestParamInfo<Refusal> &info) { return info.param.name; });

// What stands at the output's name and is no file: the report is refused and it stays there.
// Needs no poppler: no PDF is to be read.
struct InTheWay
{
    const char *name;
    // Makes it at the path; false when this system cannot.
    bool (*make)(const QString &path);
};

void PrintTo(const InTheWay &c, std::ostream *os)
{
    *os << c.name;
}

bool fifoAt(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

class OutputInTheWay : public ::testing::TestWithParam<InTheWay>
{
protected:
    QTemporaryDir home;
    QTemporaryDir out;
};

TEST_P(OutputInTheWay, IsRefusedWithStatusOneAndStaysAsItWas)
{
    const QString pdf = out.filePath(QStringLiteral("informe.pdf"));
    if (!GetParam().make(pdf))
        GTEST_SKIP() << "cannot be made here";
    // What the name leads to, link or not, as the type of what is there.
    const auto kind = [&pdf] {
        struct stat info;
        return ::stat(QFile::encodeName(pdf).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
    };
    const auto entries = [this] {
        return QDir(out.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    const QStringList wereThere = entries();
    const bool wasLink = QFileInfo(pdf).isSymLink();
    const auto wasKind = kind();
    const Finished run = runWithoutDisplay(
        {QStringLiteral("--report"), QStringLiteral("--pdf"), pdf, fixture("ipn-upn.sorvelia")},
        home);
    EXPECT_EQ(run.status, 1) << run.err.toStdString();
    EXPECT_EQ(run.err,
              QStringLiteral("No se pudo guardar el documento en ") + pdf
                  + QStringLiteral(": ya existe y no es un archivo común.\n"));
    EXPECT_EQ(QFileInfo(pdf).isSymLink(), wasLink);
    EXPECT_EQ(kind(), wasKind) << "put aside for a file";
    EXPECT_EQ(entries(), wereThere) << "no PDF and no part of one";
}

INSTANTIATE_TEST_SUITE_P(
    ReportPdf, OutputInTheWay,
    ::testing::Values(InTheWay {"Fifo", &fifoAt},
                      InTheWay {"LinkToAFifo",
                                [](const QString &pdf) {
                                    return fifoAt(pdf + QStringLiteral(".tubo"))
                                        && QFile::link(pdf + QStringLiteral(".tubo"), pdf);
                                }},
                      InTheWay {"LinkToAFolder",
                                [](const QString &pdf) {
                                    return QDir().mkpath(pdf + QStringLiteral(".carpeta"))
                                        && QFile::link(pdf + QStringLiteral(".carpeta"), pdf);
                                }}),
    [](const ::testing::TestParamInfo<InTheWay> &info) { return std::string(info.param.name); });

// A link to a file is that file: the report replaces what it held.
TEST(ReportPdfOverALink, WritesTheFileTheLinkLeadsTo)
{
    QTemporaryDir home, out;
    const QString target = out.filePath(QStringLiteral("antes.pdf"));
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("antes");
    }
    const QString pdf = out.filePath(QStringLiteral("informe.pdf"));
    ASSERT_TRUE(QFile::link(target, pdf));
    const Finished run = runWithoutDisplay(
        {QStringLiteral("--report"), QStringLiteral("--pdf"), pdf, fixture("ipn-upn.sorvelia")},
        home);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    QFile file(QFileInfo(pdf).symLinkTarget());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
}

} // namespace

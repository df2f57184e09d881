// SPDX-License-Identifier: GPL-3.0-or-later
// sorvelia --report [--json] FILE on the real executable, with no display: the results of
// hand-written files of every family against values worked out from the profile tables, the
// refusal of bad files on stderr with status 1, and the tables' own messages.
#include "ProcessFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <sys/stat.h>

using sorvelia::testing::Finished;
using sorvelia::testing::runWithoutDisplay;

namespace {

constexpr double kPi = 3.14159265358979323846;

QString fixture(const char *name)
{
    return QStringLiteral(SORVELIA_FIXTURES_DIR "/sections/") + QString::fromLatin1(name);
}

struct Expected
{
    const char *name;
    const char *file;
    double area, xg, yg, jx, jy, jxy;
    int rows;
};

void PrintTo(const Expected &c, std::ostream *os)
{
    *os << c.name;
}

// Principal moments from the centroidal ones.
double j1(const Expected &e)
{
    return (e.jx + e.jy) / 2 + std::hypot((e.jx - e.jy) / 2, e.jxy);
}
double j2(const Expected &e)
{
    return (e.jx + e.jy) / 2 - std::hypot((e.jx - e.jy) / 2, e.jxy);
}

// The first section of the README: IPN 200 upright at (10, 5) (A 33.4, Jx 2140, Jy 117, h 20,
// b 9), UPN 200 lying open downwards at (4.5, 18.35) (A 32.2, Jx 1910, Jy 148, b 7.5, e 2.01).
Expected girder()
{
    const double a1 = 33.4, y1 = 5 + 10, a2 = 32.2, y2 = 18.35 + 7.5 - 2.01;
    const double yg = (a1 * y1 + a2 * y2) / (a1 + a2);
    return {"IpnAndUpn",
            "ipn-upn.sorvelia",
            a1 + a2,
            14.5,
            yg,
            2140 + a1 * (y1 - yg) * (y1 - yg) + 148 + a2 * (y2 - yg) * (y2 - yg),
            117 + 1910,
            0,
            2};
}

const Expected kFamilies[] = {
    girder(),
    // IPN 200 lying at (2, 3): the moments change places.
    {"IpnLying", "ipn-tumbado.sorvelia", 33.4, 2 + 10, 3 + 4.5, 117, 2140, 0, 1},
    // UPN 200 opening right at (1, 1): the centroid e = 2.01 from the web's back.
    {"Upn", "upn.sorvelia", 32.2, 1 + 2.01, 1 + 10, 1910, 148, 0, 1},
    // HEB 200 (A 78.1, Jx 5696, Jy 2003, 20 x 20) at (10, 5).
    {"WideFlange", "ala-ancha.sorvelia", 78.1, 10 + 10, 5 + 10, 5696, 2003, 0, 1},
    // L 100 x 10 (A 19.2, e 2.82, Jx 176.7, Jxi 280.7, Jeta 72.65) legs right and up from (1, 1):
    // the product is -(Jxi - Jeta) / 2.
    {"EqualAngle", "angular-igual.sorvelia", 19.2, 1 + 2.82, 1 + 2.82, 176.7, 176.7,
     -(280.7 - 72.65) / 2, 1},
    // L 100 x 65 x 10 (A 15.6, ex 1.63, ey 3.36, Jx 154, Jy 51, Jeta 30.1), long leg up from (1,
    // 1): the product is -sqrt((Jx - Jeta)(Jy - Jeta)).
    {"UnequalAngle", "angular-desigual.sorvelia", 15.6, 1 + 1.63, 1 + 3.36, 154, 51,
     -std::sqrt((154 - 30.1) * (51 - 30.1)), 1},
    // T 50 (A 5.66, ey 1.39, Jx 12.14, Jy 6.04) standing on its flange's outside at (1, 1).
    {"T", "t.sorvelia", 5.66, 1 + 2.5, 1 + 1.39, 12.14, 6.04, 0, 1},
    // TB 30 (A 4.637, ey 0.691, Jx 2.711, Jy 9.365, flange 6 wide) lying, flange on the left.
    {"WideBaseT", "tb.sorvelia", 4.637, 1 + 0.691, 1 + 3, 9.365, 2.711, 0, 1},
    // Z 100 (A 14.3, b 5.5, web 0.65, Jx 218.8, Jy 74.13, Jxy 98.16) upright at (1, 1).
    {"Z", "z.sorvelia", 14.3, 1 + 5.5 - 0.65 / 2, 1 + 5, 218.8, 74.13, 98.16, 1},
    // Radius 2 at (5, 5): A = pi r^2, J = pi r^4 / 4.
    {"Circle", "circulo.sorvelia", 4 * kPi, 5, 5, 4 * kPi, 4 * kPi, 0, 1},
    // 2 wide, 6 high from (1, 1): J = b h^3 / 12.
    {"Rectangle", "rectangulo.sorvelia", 12, 2, 4, 2 * 216 / 12.0, 6 * 8 / 12.0, 0, 1},
    // A 10 x 10 square with a 4 x 2 rectangle (long side horizontal, placed by its centre) and a
    // circle of radius 1 taken out of its middle.
    {"Holes", "con-huecos.sorvelia", 100 - 8 - kPi, 5, 5, 10000 / 12.0 - 4 * 8 / 12.0 - kPi / 4,
     10000 / 12.0 - 2 * 64 / 12.0 - kPi / 4, 0, 3},
};

// The report's values are worked out in double from the file's texts and the tables' cells:
// no single-precision noise (a float is off by some 1e-7 of the value).
void expectNear(const QJsonObject &o, const char *key, double expected)
{
    const QJsonValue v = o.value(QLatin1String(key));
    ASSERT_TRUE(v.isDouble()) << key;
    EXPECT_NEAR(v.toDouble(), expected, 1e-11 * std::max(1.0, std::fabs(expected))) << key;
}

class FamilyReport : public ::testing::TestWithParam<Expected>
{
protected:
    void SetUp() override { ASSERT_TRUE(home.isValid()); }
    QTemporaryDir home;
};

TEST_P(FamilyReport, GivesTheSectionsValuesAsJson)
{
    const Expected &e = GetParam();
    const Finished run = runWithoutDisplay(
        {QStringLiteral("--report"), QStringLiteral("--json"), fixture(e.file)}, home);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    const QJsonObject o = document.object();
    expectNear(o, "area", e.area);
    expectNear(o, "xg", e.xg);
    expectNear(o, "yg", e.yg);
    expectNear(o, "jx", e.jx);
    expectNear(o, "jy", e.jy);
    expectNear(o, "jxy", e.jxy);
    expectNear(o, "j1", j1(e));
    expectNear(o, "j2", j2(e));
    EXPECT_TRUE(o.value(QStringLiteral("alfa1")).isDouble());
    EXPECT_TRUE(o.value(QStringLiteral("alfa2")).isDouble());
    EXPECT_EQ(o.value(QStringLiteral("componentes")).toArray().size(), e.rows);
}

INSTANTIATE_TEST_SUITE_P(Report, FamilyReport, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Expected> &info) {
                             return std::string(info.param.name);
                         });

class Report : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(home.isValid()); }
    QString write(const QString &name, const QByteArray &text) const
    {
        QFile file(home.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    }
    QTemporaryDir home;
};

TEST_F(Report, RowsOfTheComponentTableAtFullPrecision)
{
    const Finished run = runWithoutDisplay(
        {QStringLiteral("--report"), QStringLiteral("--json"), fixture("con-huecos.sorvelia")},
        home);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(run.out.toUtf8())
                                .object()
                                .value(QStringLiteral("componentes"))
                                .toArray();
    ASSERT_EQ(rows.size(), 3);
    const QJsonObject hole = rows.at(1).toObject();
    EXPECT_EQ(hole.value(QStringLiteral("fila")).toInt(), 2);
    EXPECT_EQ(hole.value(QStringLiteral("tipo")).toInt(), 7);
    EXPECT_EQ(hole.value(QStringLiteral("descripcion")).toString(),
              QStringLiteral("Area Rectángular"));
    expectNear(hole, "area", 8);
    expectNear(hole, "ixgPropio", 4 * 8 / 12.0);
    expectNear(hole, "iygPropio", 2 * 64 / 12.0);
    expectNear(hole, "ixgyg", 0);
    expectNear(hole, "ixgygEditado", 2.5); // typed as "2,5" in the file
    EXPECT_FALSE(rows.at(0).toObject().contains(QStringLiteral("ixgygEditado")));
    // Not rounded to the two decimals the table shows.
    expectNear(rows.at(2).toObject(), "area", kPi);
}

// Typed decimals, table cells and sixths: in single precision each would carry noise in its
// seventh digit (an own moment of 1/6 as 0.16666667, a direction of 45.0001).
TEST_F(Report, EveryValueIsWorkedOutInDoubleFromTheTextsTyped)
{
    const QString girder = write(QStringLiteral("viga.sorvelia"), R"({"sorvelia": 1,
        "mesa": {"alto": 30, "ancho": 30},
        "componentes": [
          {"tipo": "rectangulo-horizontal", "ladoMayor": 2, "ladoMenor": 1, "x": 0.1, "y": 0.3},
          {"tipo": "upn-abre-abajo", "numero": 200, "x": 4.5, "y": 18.35}]})");
    const Finished run
        = runWithoutDisplay({QStringLiteral("--report"), QStringLiteral("--json"), girder}, home);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(run.out.toUtf8()).object();
    const QJsonArray rows = o.value(QStringLiteral("componentes")).toArray();
    ASSERT_EQ(rows.size(), 2);
    // The plate 2 x 1 from (0.1, 0.3); the UPN 200 lying open downwards (A 32.2, b 7.5,
    // e 2.01, Jx 1910, Jy 148) from (4.5, 18.35).
    const double a1 = 2, x1 = 0.1 + 1, y1 = 0.3 + 0.5, ix1 = 2.0 / 12, iy1 = 8.0 / 12;
    const double a2 = 32.2, x2 = 4.5 + 10, y2 = 18.35 + (7.5 - 2.01), ix2 = 148, iy2 = 1910;
    const QJsonObject plate = rows.at(0).toObject(), upn = rows.at(1).toObject();
    expectNear(plate, "ixgPropio", ix1);
    expectNear(plate, "iygPropio", iy1);
    expectNear(plate, "sy", a1 * x1);
    expectNear(plate, "ixx", ix1 + a1 * y1 * y1);
    expectNear(upn, "xg", x2);
    expectNear(upn, "yg", y2);
    expectNear(upn, "sx", a2 * y2);
    expectNear(upn, "sy", a2 * x2);
    expectNear(upn, "iyy", iy2 + a2 * x2 * x2);
    const double area = a1 + a2, xg = (a1 * x1 + a2 * x2) / area, yg = (a1 * y1 + a2 * y2) / area;
    expectNear(o, "area", area);
    expectNear(o, "xg", xg);
    expectNear(o, "yg", yg);
    expectNear(o, "jx", ix1 + a1 * (y1 - yg) * (y1 - yg) + ix2 + a2 * (y2 - yg) * (y2 - yg));
    expectNear(o, "jy", iy1 + a1 * (x1 - xg) * (x1 - xg) + iy2 + a2 * (x2 - xg) * (x2 - xg));
    expectNear(o, "jxy", a1 * (x1 - xg) * (y1 - yg) + a2 * (x2 - xg) * (y2 - yg));
    expectNear(o.value(QStringLiteral("totales")).toObject(), "iyy",
               iy1 + a1 * x1 * x1 + iy2 + a2 * x2 * x2);
    // The fibres from the outlines in the same values: the UPN's back on top, the plate below.
    const double jx = ix1 + a1 * (y1 - yg) * (y1 - yg) + ix2 + a2 * (y2 - yg) * (y2 - yg);
    expectNear(o, "eSup", 18.35 + 7.5 - yg);
    expectNear(o, "eInf", yg - 0.3);
    expectNear(o, "wxSup", jx / (18.35 + 7.5 - yg));
    expectNear(o, "ix", std::sqrt(jx / area));

    // Two plates of equal legs: the principal directions are 45 and 135 degrees, exactly.
    const QString angle = write(QStringLiteral("angular.sorvelia"), R"({"sorvelia": 1,
        "mesa": {"alto": 30, "ancho": 30},
        "componentes": [
          {"tipo": 6, "ladoMayor": 10, "ladoMenor": 1, "x": 0, "y": 0},
          {"tipo": 7, "ladoMayor": 9, "ladoMenor": 1, "x": 1, "y": 0}]})");
    const Finished legs
        = runWithoutDisplay({QStringLiteral("--report"), QStringLiteral("--json"), angle}, home);
    ASSERT_EQ(legs.status, 0) << legs.err.toStdString();
    const QJsonObject l = QJsonDocument::fromJson(legs.out.toUtf8()).object();
    expectNear(l, "alfa1", 45);
    expectNear(l, "alfa2", 135);
}

TEST_F(Report, PrintsTheResultsPanelWithItsCaptions)
{
    const Finished run
        = runWithoutDisplay({QStringLiteral("--report"), fixture("ipn-upn.sorvelia")}, home);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    for (const QString &line :
         {QStringLiteral("Ctro. Gravedad:\n  Coord. -X-   14.5\n  Coord. -Y-   19.34\n"),
          QStringLiteral("Area Total: [cm²]\n  65.6\n"),
          QStringLiteral("Mto. Inercia Ejes Xg-Yg\n  IGx-x:       3569.16\n"),
          QStringLiteral("  IGy-y:       2027.\n"), QStringLiteral("  Ixgyg:       0.\n"),
          QStringLiteral("Mto. Inercia Ejes Principales\n  Imáx:        3569.16\n"),
          QStringLiteral("  Imin.:       2027.\n"), QStringLiteral("  @1: 1ra. Direc. Principal\n"),
          QStringLiteral("Tabla de componentes:\n"), QStringLiteral("IPN: Nº 200\n"),
          QStringLiteral("UPN: Nº 200\n")})
        EXPECT_TRUE(run.out.contains(line)) << "lacks \"" << line.toStdString() << "\" in:\n"
                                            << run.out.toStdString();
}

TEST_F(Report, GivesTheStrengthPropertiesOfTheSection)
{
    // A 2 x 6 plate (tipo 6: its long side upright): Jx = 2·6³/12 = 36, Jy = 6·2³/12 = 4,
    // A = 12: Jp = 40, ix = sqrt 3, iy = sqrt(1/3), e 3 up and down, 1 left and right,
    // Wx = 36/3 = 12, Wy = 4/1 = 4; the principal axes are Xg and Yg.
    const Finished run = runWithoutDisplay(
        {QStringLiteral("--report"), QStringLiteral("--json"), fixture("rectangulo.sorvelia")},
        home);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(run.out.toUtf8()).object();
    const std::pair<const char *, double> expected[] = {{"jp", 40},
                                                        {"ix", std::sqrt(3.0)},
                                                        {"iy", std::sqrt(1.0 / 3)},
                                                        {"i1", std::sqrt(3.0)},
                                                        {"i2", std::sqrt(1.0 / 3)},
                                                        {"eSup", 3},
                                                        {"eInf", 3},
                                                        {"eIzq", 1},
                                                        {"eDer", 1},
                                                        {"wxSup", 12},
                                                        {"wxInf", 12},
                                                        {"wyIzq", 4},
                                                        {"wyDer", 4},
                                                        {"w1", 12},
                                                        {"w2", 4}};
    for (const auto &[key, value] : expected)
        expectNear(o, key, value);
    ASSERT_TRUE(o.value(QStringLiteral("superposiciones")).isArray());
    EXPECT_TRUE(o.value(QStringLiteral("superposiciones")).toArray().isEmpty());
}

// The same plate's plastic properties: Zx = 2·6²/4 = 18 about y = 4, Zy = 6·2²/4 = 6 about
// x = 2, each 1.5 times its elastic modulus; the text report prints them under their captions.
TEST_F(Report, GivesThePlasticPropertiesOfTheSection)
{
    const Finished json = runWithoutDisplay(
        {QStringLiteral("--report"), QStringLiteral("--json"), fixture("rectangulo.sorvelia")},
        home);
    ASSERT_EQ(json.status, 0) << json.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(json.out.toUtf8()).object();
    const std::pair<const char *, double> expected[] = {{"zx", 18},
                                                        {"zy", 6},
                                                        {"z1", 18},
                                                        {"z2", 6},
                                                        {"ejePlasticoX", 4},
                                                        {"ejePlasticoY", 2},
                                                        {"factorFormaX", 1.5},
                                                        {"factorFormaY", 1.5},
                                                        {"factorForma1", 1.5},
                                                        {"factorForma2", 1.5}};
    for (const auto &[key, value] : expected)
        expectNear(o, key, value);

    const Finished text
        = runWithoutDisplay({QStringLiteral("--report"), fixture("rectangulo.sorvelia")}, home);
    ASSERT_EQ(text.status, 0) << text.err.toStdString();
    for (const QString &line : {QStringLiteral("\nPropiedades Plásticas:\n"),
                                QStringLiteral("  Eje Neutro Plástico x:  4. cm\n"),
                                QStringLiteral("  Eje Neutro Plástico y:  2. cm\n"),
                                QStringLiteral("  Mód. Plástico Zx:       18. cm³\n"),
                                QStringLiteral("  Mód. Plástico Z2:       6. cm³\n"),
                                QStringLiteral("  Factor de Forma 1:      1.5\n")})
        EXPECT_TRUE(text.out.contains(line)) << "lacks \"" << line.toStdString() << "\" in:\n"
                                             << text.out.toStdString();
}

TEST_F(Report, ListsEveryOverlapWithItsArea)
{
    // Plates 2 and 3 share 1.25 x 1; the hole 4, centred on plate 3's right edge, reaches
    // half out of it (π/8 of its π/4).
    const QString path = write(QStringLiteral("superpuestos.sorvelia"), R"({"sorvelia": 1,
        "mesa": {"alto": 30, "ancho": 30}, "componentes": [
        {"tipo": 7, "ladoMayor": 4, "ladoMenor": 2, "x": 20, "y": 20},
        {"tipo": 7, "ladoMayor": 4, "ladoMenor": 2, "x": 1, "y": 1},
        {"tipo": 7, "ladoMayor": 4, "ladoMenor": 2, "x": 3.75, "y": 2},
        {"tipo": 0, "radio": 0.5, "x": 7.75, "y": 3, "vacia": true}]})");
    const Finished run
        = runWithoutDisplay({QStringLiteral("--report"), QStringLiteral("--json"), path}, home);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonArray found = QJsonDocument::fromJson(run.out.toUtf8())
                                 .object()
                                 .value(QStringLiteral("superposiciones"))
                                 .toArray();
    ASSERT_EQ(found.size(), 2) << run.out.toStdString();
    const QJsonObject plates = found.at(0).toObject();
    EXPECT_EQ(plates.value(QStringLiteral("componentes")).toArray(), (QJsonArray {2, 3}));
    expectNear(plates, "areaComun", 1.25);
    const QJsonObject hole = found.at(1).toObject();
    EXPECT_EQ(hole.value(QStringLiteral("hueco")).toInt(), 4);
    expectNear(hole, "areaFuera", kPi / 8);
}

// What the window tells over the results, the report tells on stderr, the results still given.
TEST_F(Report, WarnsOfOverlappingComponentsAsTheWindowDoes)
{
    const QString path = write(QStringLiteral("doble.sorvelia"), R"({"sorvelia": 1,
        "mesa": {"alto": 30, "ancho": 30}, "componentes": [
        {"tipo": 7, "ladoMayor": 4, "ladoMenor": 2, "x": 1, "y": 1},
        {"tipo": 7, "ladoMayor": 4, "ladoMenor": 2, "x": 3.75, "y": 2}]})");
    for (const QStringList &arguments :
         {QStringList {QStringLiteral("--report"), path},
          {QStringLiteral("--report"), QStringLiteral("--json"), path}}) {
        const Finished run = runWithoutDisplay(arguments, home);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_FALSE(run.out.isEmpty());
        EXPECT_EQ(run.err, QStringLiteral("Atención: los componentes 1 y 2 se superponen (1.25 cm² "
                                          "en común); el área común se cuenta dos veces.\n"));
    }
}

// Results that never reach their reader are no report: a full disk gives status 1 and says so.
TEST_F(Report, AnOutputThatTakesNothingIsAFailure)
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    for (const QString &form : {QStringLiteral(""), QStringLiteral("--json")}) {
        const Finished run = runWithoutDisplay(
            {QStringLiteral("-c"),
             QStringLiteral("exec \"$0\" --report %1 \"$1\" > /dev/full").arg(form),
             QStringLiteral(SORVELIA_EXECUTABLE), fixture("ipn-upn.sorvelia")},
            home, {}, QStringLiteral("/bin/sh"));
        EXPECT_EQ(run.status, 1) << form.toStdString();
        EXPECT_EQ(run.err, QStringLiteral("No se pudieron escribir los resultados en la salida.\n"));
    }
}

// A pipe or a device as the section file: opening it would wait for a writer for ever.
TEST_F(Report, AFifoAsTheSectionFileEndsWithItsMessage)
{
    const QString fifo = home.filePath(QStringLiteral("tubo.sorvelia"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QStringList &arguments :
         {QStringList {QStringLiteral("--report"), fifo},
          {QStringLiteral("--report"), QStringLiteral("--json"), fifo}}) {
        const Finished run = runWithoutDisplay(arguments, home);
        EXPECT_EQ(run.status, 1) << "-1 is a program that did not end";
        EXPECT_EQ(run.err, QStringLiteral("No se puede leer el archivo «tubo.sorvelia».\n"));
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
}

// A name the system gives as bytes that are not UTF-8 is opened as given; the messages show it
// as best it reads.
TEST_F(Report, ASectionFileWhoseNameIsNotUtf8Opens)
{
    const Finished plain = runWithoutDisplay(
        {QStringLiteral("--report"), QStringLiteral("--json"), fixture("ipn-upn.sorvelia")}, home);
    ASSERT_EQ(plain.status, 0) << plain.err.toStdString();
    // $1: what to do before the report, in the home ($2) under the name viga\377.sorvelia.
    const auto run = [this](const QString &prepare) {
        return runWithoutDisplay(
            {QStringLiteral("-c"),
             QStringLiteral("cd \"$2\" && name=\"$(printf 'viga\\377.sorvelia')\" && %1 && "
                            "exec \"$0\" --report --json \"$2/$name\"")
                 .arg(prepare),
             QStringLiteral(SORVELIA_EXECUTABLE), fixture("ipn-upn.sorvelia"), home.path()},
            home, {}, QStringLiteral("/bin/sh"));
    };
    const Finished copied = run(QStringLiteral("cp \"$1\" \"$name\""));
    EXPECT_EQ(copied.status, 0) << copied.err.toStdString();
    EXPECT_EQ(copied.out, plain.out);
    EXPECT_TRUE(copied.err.isEmpty()) << copied.err.toStdString();

    const Finished fifo = run(QStringLiteral("rm -f \"$name\" && mkfifo \"$name\""));
    EXPECT_EQ(fifo.status, 1);
    EXPECT_EQ(fifo.err, QStringLiteral("No se puede leer el archivo «viga\uFFFD.sorvelia».\n"));

    const Finished missing = run(QStringLiteral("rm -f \"$name\""));
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, QStringLiteral("No se puede leer el archivo «viga\uFFFD.sorvelia».\n"));
}

struct BadFile
{
    const char *name;
    const char *fileName;
    const char *text; // nullptr: no such file
    const char *message;
};

void PrintTo(const BadFile &c, std::ostream *os)
{
    *os << c.name;
}

class BadFileReport : public Report, public ::testing::WithParamInterface<BadFile>
{ };

TEST_P(BadFileReport, PrintsTheWindowsMessageOnStderrAndEndsWithOne)
{
    const BadFile &c = GetParam();
    const QString path = c.text ? write(QString::fromUtf8(c.fileName), c.text)
                                : home.filePath(QString::fromUtf8(c.fileName));
    for (const QStringList &arguments :
         {QStringList {QStringLiteral("--report"), path},
          {QStringLiteral("--report"), QStringLiteral("--json"), path}}) {
        const Finished run = runWithoutDisplay(arguments, home);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, QString::fromUtf8(c.message) + u'\n');
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
}

#define SECTION(rest)                                                                              \
    R"({"sorvelia": 1, "mesa": {"alto": 30, "ancho": 30}, "componentes": )" rest "}"
#define IPN(n) R"({"tipo": 2, "numero": )" #n R"(, "x": 10, "y": 5})"

INSTANTIATE_TEST_SUITE_P(
    Report, BadFileReport,
    ::testing::
        Values(BadFile {"Missing", "nada.sorvelia", nullptr,
                        "No se puede leer el archivo «nada.sorvelia»."},
               BadFile {"NotJson", "notas.sorvelia", "IPN 200",
                        "El archivo «notas.sorvelia» no se puede abrir: línea 1, columna 1: hay un "
                        "valor no válido."},
               BadFile {"MissingComma", "x.sorvelia",
                        "{\"sorvelia\": 1, \"mesa\": {\"alto\": 30, \"ancho\": 30},\n"
                        " \"componentes\": [\n"
                        "  {\"tipo\": 2 \"numero\": 200, \"x\": 10, \"y\": 5}]}",
                        "El archivo «x.sorvelia» no se puede abrir: línea 3, columna 14: falta "
                        "una coma."},
               BadFile {"NewerVersion", "nuevo.sorvelia", R"({"sorvelia": 3})",
                        "El archivo «nuevo.sorvelia» es de una versión más nueva de Sorvelia "
                        "(formato 3); "
                        "esta versión abre hasta el formato 1."},
               BadFile {
                   "ProfileNotInTheTable", "ejercicio.sorvelia",
                   SECTION("[" IPN(200) "," IPN(200) "," IPN(200) "," IPN(210) "]"),
                   "El archivo «ejercicio.sorvelia» no se puede abrir. Componente 4: no existe el "
                   "perfil IPN 210."},
               BadFile {
                   "HoleFirst", "hueco.sorvelia",
                   SECTION(R"([{"tipo": 6, "ladoMayor": 6, "ladoMenor": 2, "x": 1, "y": 1,
                            "vacia": true}])"),
                   "El archivo «hueco.sorvelia» no se puede abrir. Componente 1: un área vacía no "
                   "puede ser el primer componente."},
               BadFile {"TooManyComponents", "lleno.sorvelia",
                        SECTION("[" IPN(200) "," IPN(200) "," IPN(200) "," IPN(200) "," IPN(200) "," IPN(200) "," IPN(200) "," IPN(200) "," IPN(200) "," IPN(200) "," IPN(200) "," IPN(200) "," IPN(200) "," IPN(200) "," IPN(200) "," IPN(200) "," IPN(200) "," IPN(
                            200) "," IPN(200) "," IPN(200) "," IPN(200) "," IPN(200) "," IPN(200) "," IPN(200) "," IPN(200) "," IPN(200) "," IPN(200) "," IPN(200) "," IPN(200) "]"),
                        "El archivo «lleno.sorvelia» tiene 29 componentes; la tabla de componentes "
                        "admite hasta 28."},
               // A file that opens, but that the calculate button would refuse as well.
               BadFile {"NoComponents", "vacio.sorvelia", SECTION("[]"),
                        "N o   H a y   S e c c i o n e s   I n g r e s a d a s !"},
               BadFile {"MoreHoleThanArea", "negativo.sorvelia",
                        SECTION(R"([{"tipo": 6, "ladoMayor": 2, "ladoMenor": 2, "x": 4, "y": 4},
                             {"tipo": 0, "radio": 2, "x": 5, "y": 5, "vacia": true}])"),
                        "Atención: La  Superfice  de la Sección No es Positiva!"}),
    [](const ::testing::TestParamInfo<BadFile> &info) { return std::string(info.param.name); });

// The program's folder with the IPN table damaged and the Z table missing: the report says so on
// stderr, as the Main window would, and goes on with the tables it has.
class ReportOverDamagedTables : public Report
{
protected:
    void SetUp() override
    {
        Report::SetUp();
        ASSERT_TRUE(folder.isValid());
        program = folder.filePath(QStringLiteral("sorvelia"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(SORVELIA_EXECUTABLE), program));
        QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
        const QDir data(QStringLiteral(SORVELIA_DATA_DIR));
        for (const QString &name : data.entryList({QStringLiteral("*.txt")}, QDir::Files))
            if (name != u"tablaz.txt")
                ASSERT_TRUE(QFile::copy(data.filePath(name), folder.filePath(name)));
        QFile ipn(folder.filePath(QStringLiteral("tablapni.txt")));
        ASSERT_TRUE(ipn.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ipn.write("Perfiles IPN\n80\n80\nochenta\n");
    }
    QTemporaryDir folder;
    QString program;
};

const QString kIpnDamaged = QStringLiteral("la tabla de perfiles IPN está dañada");
const QString kZMissing
    = QStringLiteral("Atención: Le faltan los archivos de la tabla de perfiles Z!");

TEST_F(ReportOverDamagedTables, ReportsThemAndComputesWithTheOthers)
{
    const Finished run = runWithoutDisplay(
        {QStringLiteral("--report"), QStringLiteral("--json"), fixture("upn.sorvelia")}, home, {},
        program);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(kIpnDamaged)) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(kZMissing)) << run.err.toStdString();
    EXPECT_TRUE(QJsonDocument::fromJson(run.out.toUtf8()).isObject()) << run.out.toStdString();
}

TEST_F(ReportOverDamagedTables, AComponentOfADamagedTableIsNotFound)
{
    const Finished run = runWithoutDisplay(
        {QStringLiteral("--report"), fixture("ipn-upn.sorvelia")}, home, {}, program);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(kIpnDamaged)) << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith(QStringLiteral("El archivo «ipn-upn.sorvelia» no se puede abrir. "
                                                "Componente 1: no existe el perfil IPN 200.\n")))
        << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
}

} // namespace

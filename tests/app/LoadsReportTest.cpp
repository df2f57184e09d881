// SPDX-License-Identifier: GPL-3.0-or-later
// The loads of a section file in sorvelia --report [--json], on the real executable: the
// stresses, the neutral axis and the kern against values worked out by hand.
#include "ProcessFixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using sorvelia::testing::Finished;
using sorvelia::testing::runWithoutDisplay;

namespace {

QString fixture(const char *name)
{
    return QStringLiteral(SORVELIA_FIXTURES_DIR "/sections/") + QString::fromLatin1(name);
}

class LoadsReport : public ::testing::Test
{
protected:
    // A function that returns a value cannot use ASSERT, so a failed run is noted and goes on.
    // Output that is not JSON gives an empty object, on which the caller's own checks then fail.
    QJsonObject json(const QString &path)
    {
        const Finished run
            = runWithoutDisplay({QStringLiteral("--report"), QStringLiteral("--json"), path}, home);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        return QJsonDocument::fromJson(run.out.toUtf8()).object();
    }

    // Puts the loads, as raw text, into a section with the same 2 × 6 plate at (1, 1), so the
    // hand-worked A = 12 holds here too and malformed loads reach the program unchanged. Each call
    // overwrites the same file. The local QFile closes on return, which flushes the text before
    // the program is started on it.
    QString write(const QByteArray &loads)
    {
        const QString path = home.filePath(QStringLiteral("cargada.sorvelia"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"({"sorvelia": 1, "mesa": {"alto": 10, "ancho": 10},
 "componentes": [{"tipo": 6, "ladoMayor": 6, "ladoMenor": 2, "x": 1, "y": 1}],
 "cargas": )" + loads
                + "}");
        return path;
    }

    QTemporaryDir home;
};

// NAN stands in for a missing coordinate because it fails every comparison below; the usual
// default of 0 could pass for a real value.
double x(const QJsonValue &p)
{
    return p.toObject().value(QStringLiteral("x")).toDouble(NAN);
}
double y(const QJsonValue &p)
{
    return p.toObject().value(QStringLiteral("y")).toDouble(NAN);
}

// The 2 × 6 plate from (1, 1) to (3, 7): A = 12, G = (2, 4), Jx = 36, Jy = 4, Jxy = 0. Under
// N = 120 kN, Mx = 1.2 kN·m, My = −0.2 kN·m: σ = 100 + 33.33·(y − 4) − 50·(x − 2) MPa, so
// σ max = 100 + 100 + 50 = 250 at (1, 7), σ min = −50 at (3, 1), and σ = 0 along
// y = 1.5·x − 2, which crosses the 10 × 10 table from (4/3, 0) to (8, 10).
TEST_F(LoadsReport, GivesTheStressesAndTheNeutralAxis)
{
    const QJsonObject o = json(fixture("rectangulo-cargas.sorvelia"));
    const QJsonObject loads = o.value(QStringLiteral("cargas")).toObject();
    EXPECT_DOUBLE_EQ(loads.value(QStringLiteral("N")).toDouble(), 120);
    EXPECT_DOUBLE_EQ(loads.value(QStringLiteral("Mx")).toDouble(), 1.2);
    EXPECT_DOUBLE_EQ(loads.value(QStringLiteral("My")).toDouble(), -0.2);

    const QJsonObject t = o.value(QStringLiteral("tensiones")).toObject();
    EXPECT_NEAR(t.value(QStringLiteral("sigmaMax")).toDouble(), 250, 1e-9);
    EXPECT_NEAR(t.value(QStringLiteral("sigmaMin")).toDouble(), -50, 1e-9);
    EXPECT_NEAR(x(t.value(QStringLiteral("puntoMax"))), 1, 1e-12);
    EXPECT_NEAR(y(t.value(QStringLiteral("puntoMax"))), 7, 1e-12);
    EXPECT_NEAR(x(t.value(QStringLiteral("puntoMin"))), 3, 1e-12);
    EXPECT_NEAR(y(t.value(QStringLiteral("puntoMin"))), 1, 1e-12);

    const QJsonArray axis = t.value(QStringLiteral("ejeNeutro")).toArray();
    ASSERT_EQ(axis.size(), 2);
    for (const QJsonValue &p : axis)
        EXPECT_NEAR(y(p), 1.5 * x(p) - 2, 1e-9);
    // Lying on the line does not show where the segment ends; its extreme x values do. Taking min
    // and max leaves the order of the two ends free.
    const double x0 = std::min(x(axis[0]), x(axis[1])), x1 = std::max(x(axis[0]), x(axis[1]));
    EXPECT_NEAR(x0, 4.0 / 3.0, 1e-9);
    EXPECT_NEAR(x1, 8, 1e-9);
}

// The plate's kern is the rhombus with half-diagonals 2/6 and 6/6 about G, counter-clockwise,
// with loads or without.
TEST_F(LoadsReport, GivesTheKernAlways)
{
    for (const char *file : {"rectangulo.sorvelia", "rectangulo-cargas.sorvelia"}) {
        const QJsonArray kern
            = json(fixture(file)).value(QStringLiteral("nucleoCentral")).toArray();
        ASSERT_EQ(kern.size(), 4) << file;
        double twiceArea = 0;
        for (qsizetype i = 0; i < kern.size(); ++i) {
            const QJsonValue p = kern[i], q = kern[(i + 1) % kern.size()];
            // The shoelace sum, closed by the modulo in q: it is positive only for
            // counter-clockwise corners. The rhombus has area 2 · (1/3) · 1 = 2/3, so the sum must
            // be 4/3; clockwise order would give −4/3, and a repeated corner would make it
            // smaller.
            twiceArea += x(p) * y(q) - x(q) * y(p);
            const double du = std::abs(x(p) - 2), dv = std::abs(y(p) - 4);
            EXPECT_TRUE((std::abs(du - 1.0 / 3.0) < 1e-9 && dv < 1e-9)
                        || (du < 1e-9 && std::abs(dv - 1) < 1e-9))
                << x(p) << ", " << y(p);
        }
        EXPECT_NEAR(twiceArea, 2 * 2 * (1.0 / 3.0) * 1, 1e-9);
    }
    const QJsonObject bare = json(fixture("rectangulo.sorvelia"));
    // Without loads both keys are absent, not null.
    EXPECT_FALSE(bare.contains(QStringLiteral("cargas")));
    EXPECT_FALSE(bare.contains(QStringLiteral("tensiones")));
}

TEST_F(LoadsReport, AnAxialForceAloneHasNoNeutralAxis)
{
    // −60 kN over 12 cm² is −5 kN/cm², or −50 MPa, at every point, so the maximum and the minimum
    // are equal.
    const QJsonObject o = json(write(R"({"N": -60})"));
    const QJsonObject t = o.value(QStringLiteral("tensiones")).toObject();
    EXPECT_NEAR(t.value(QStringLiteral("sigmaMax")).toDouble(), -50, 1e-9);
    EXPECT_NEAR(t.value(QStringLiteral("sigmaMin")).toDouble(), -50, 1e-9);
    // The stress is zero nowhere, so there is no line to give, but the key stays with a null
    // value. A missing key would read as undefined, which isNull() does not accept.
    ASSERT_TRUE(t.contains(QStringLiteral("ejeNeutro")));
    EXPECT_TRUE(t.value(QStringLiteral("ejeNeutro")).isNull());
}

TEST_F(LoadsReport, TheTextReportPrintsThemInSpanish)
{
    const Finished run = runWithoutDisplay(
        {QStringLiteral("--report"), fixture("rectangulo-cargas.sorvelia")}, home);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // The printed axis is measured from the centroid G = (2, 4), while the extreme points are in
    // table coordinates: y − 4 = 1.5·(x − 2) − 3 is the y = 1.5·x − 2 of the JSON test. Negative
    // numbers carry the minus sign U+2212, so an ASCII hyphen would not match.
    for (const char *line :
         {"Núcleo central:", "Cargas y Tensiones:", "N  120.00 kN", "Mx 1.20 kN·m",
          "My \u22120.20 kN·m", "σ máx. 250.00 MPa en (1.00; 7.00) cm",
          "σ mín. \u221250.00 MPa en (3.00; 1.00) cm", "Eje neutro: y = 1.50·x \u2212 3.00"})
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(line))) << line << "\n"
                                                               << run.out.toStdString();
}

TEST_F(LoadsReport, LoadsNoFloatHoldsAreRefused)
{
    // Three kinds of refusal: 1e39 fits a double but exceeds the largest float, about 3.4e38; Q is
    // a key the loads do not have; and an array stands where an object is due. Each must leave
    // stdout empty, with the error naming the key at fault.
    for (const QByteArray loads :
         {QByteArray(R"({"N": 1e39})"), QByteArray(R"({"Q": 1})"), QByteArray(R"([1, 2])")}) {
        const Finished run = runWithoutDisplay(
            {QStringLiteral("--report"), QStringLiteral("--json"), write(loads)}, home);
        EXPECT_EQ(run.status, 1) << loads.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains(QStringLiteral("cargas"))) << run.err.toStdString();
    }
}

} // namespace

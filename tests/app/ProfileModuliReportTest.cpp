// SPDX-License-Identifier: GPL-3.0-or-later
// sorvelia --report --json on the real executable, one rolled profile per file: the section
// moduli come from the profile's real outline and agree with the values its table publishes,
// within half a unit of their last digit and the rounding of the moments they divide.
#include "ProcessFixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using sorvelia::testing::Finished;
using sorvelia::testing::runWithoutDisplay;

namespace {

struct PublishedCase
{
    const char *name;
    const char *component; // the file's one component
    double wx, wy; // the smaller modulus about each axis, as published
    double w2; // the minor principal modulus; 0 where the table has none
    double tolerance; // relative
};

void PrintTo(const PublishedCase &c, std::ostream *os)
{
    *os << c.name;
}

class PublishedModuliReport : public ::testing::TestWithParam<PublishedCase>
{
protected:
    void SetUp() override { ASSERT_TRUE(home.isValid()); }
    QTemporaryDir home;
};

TEST_P(PublishedModuliReport, AgreeWithTheTable)
{
    const PublishedCase &c = GetParam();
    const QString path = home.filePath(QStringLiteral("perfil.sorvelia"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("{\"sorvelia\": 1, \"mesa\": {\"alto\": 40, \"ancho\": 40},"
                          " \"componentes\": [")
               + c.component + "]}\n");
    file.close();

    const Finished run
        = runWithoutDisplay({QStringLiteral("--report"), QStringLiteral("--json"), path}, home);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(run.out.toUtf8()).object();
    const auto value = [&](const char *key) { return o.value(QLatin1String(key)).toDouble(); };
    const auto near = [&](double computed, double published, const char *what) {
        EXPECT_NEAR(computed, published, c.tolerance * published) << what;
    };
    near(std::min(value("wxSup"), value("wxInf")), c.wx, "Wx");
    near(std::min(value("wyIzq"), value("wyDer")), c.wy, "Wy");
    if (c.w2 > 0)
        near(value("w2"), c.w2, "W2");
    EXPECT_TRUE(o.value(QStringLiteral("superposiciones")).toArray().isEmpty());
}

const PublishedCase kCases[] = {
    // IPN 200: Wx 214, Wy 26 (J 2140 and 117 to three figures).
    {"Ipn200", R"({"tipo": 2, "numero": 200, "x": 5, "y": 5})", 214, 26, 0, 0.005 + 0.002},
    // UPN 200: Wx 191, Wy 27.0 = Jy / (b − e), on the flange tips' side.
    {"Upn200", R"({"tipo": 4, "numero": 200, "x": 5, "y": 5})", 191, 27.0, 0, 0.005},
    // L 45 x 45 x 3: Wx 1.49, Wη 1.22 over the heel; the rounded toe stands nearer η.
    {"EqualAngle45x3", R"({"tipo": 12, "alaMayor": 4.5, "espesor": 3, "x": 5, "y": 5})", 1.49, 1.49,
     1.22, 0.005 / 1.22 + 0.005 / 2.04},
    // L 100 x 65 x 10: Wx 23.2, Wy 10.5 (long leg up).
    {"UnequalAngle100x65x10",
     R"({"tipo": 22, "alaMayor": 10, "alaMenor": 6.5, "espesor": 10, "x": 5, "y": 5})", 23.2, 10.5,
     0, 0.01},
    // T 50: Wx 3.36 on the stem's side, Wy 2.42.
    {"T50", R"({"tipo": 29, "numero": 5, "x": 5, "y": 5})", 3.36, 2.42, 0, 0.005},
    // Z 100: Wx 43.8, Wy 14.3; its Wη, 9.48, is that of the rounded flange tip (the table's
    // 9.00 is for sharp corners).
    {"Z100", R"({"tipo": 31, "numero": 10, "x": 5, "y": 5})", 43.8, 14.3, 9.48, 0.005},
};

INSTANTIATE_TEST_SUITE_P(OneProfile, PublishedModuliReport, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

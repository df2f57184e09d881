// SPDX-License-Identifier: GPL-3.0-or-later
// Section files: what is read from them, what is refused with which message, and that writing
// and reading again gives the same record.
#include "document/SectionFile.h"

#include "assembly/ComponentFigure.h"
#include "catalogue/FileSystemTableSource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace sorvelia;
using namespace sorvelia::document;
using assembly::SectionRecord;

namespace {

// Feeds section files to the reader as literal text, as bytes the program wrote and as files on
// disk, and checks the record, message or workspace that results. parseSectionFile takes the bytes
// and a name for its messages, readSectionFile starts from a path, and openSectionFile goes on to
// replay the record into a workspace, which needs the profile tables loaded first. Refusals are a
// table of texts with their exact messages. Expected components start from a kind code, which must
// be one that has a kind, since the lookup is dereferenced at once. The record of everyKindOfInput
// serves the tests that write and read back.
core::ComponentInputs inputs(int kind)
{
    core::ComponentInputs c;
    c.kind = *core::kindFromCode(kind);
    return c;
}

TEST(SectionFile, ReadsTheExampleOfTheFormat)
{
    const ReadOutcome out = parseSectionFile(R"({"sorvelia": 1,
   "mesa": {"alto": 30, "ancho": 30},
   "componentes": [
     {"tipo": 2, "numero": 200, "x": 10, "y": 5},
     {"tipo": 10, "numero": 200, "x": 4.5, "y": 18.35},
     {"tipo": 6, "ladoMayor": 6, "ladoMenor": 2, "x": 1, "y": 1, "vacia": true},
     {"tipo": 0, "radio": 2, "x": 5, "y": 5},
     {"tipo": 17, "alaMayor": 10, "espesor": 10, "x": 1, "y": 1},
     {"tipo": 22, "alaMayor": 10, "alaMenor": 6.5, "espesor": 10, "x": 1, "y": 1},
     {"tipo": 28, "numero": 3, "baseAncha": true, "x": 1, "y": 1}
   ],
   "ixyEditados": [{"fila": 3, "ixy": 12.5}]})",
                                             QStringLiteral("ejemplo.sorvelia"));
    // ASSERT rather than EXPECT, because the record is dereferenced next; the streamed message
    // tells why a refused text was refused.
    ASSERT_TRUE(out.record) << out.message.toStdString();
    const SectionRecord &r = *out.record;
    EXPECT_EQ(r.workTableHeight, "30");
    EXPECT_EQ(r.workTableWidth, "30");
    ASSERT_EQ(r.components.size(), 7u);

    // The second component of the text, at index 1. Its inputs are compared as text, so 4.5 and
    // 18.35 must come through digit for digit.
    core::ComponentInputs upn = inputs(10);
    upn.number = "200";
    upn.x = "4.5";
    upn.y = "18.35";
    EXPECT_EQ(r.components[1], upn);
    core::ComponentInputs hole = inputs(6);
    hole.longSide = "6";
    hole.shortSide = "2";
    hole.x = hole.y = "1";
    hole.hole = true;
    EXPECT_EQ(r.components[2], hole);
    // Ties the file's keys to the fields: alaMayor is leg, alaMenor is shortLeg and espesor is
    // thickness.
    core::ComponentInputs unequal = inputs(22);
    unequal.leg = "10";
    unequal.shortLeg = "6.5";
    unequal.thickness = "10";
    unequal.x = unequal.y = "1";
    EXPECT_EQ(r.components[5], unequal);
    EXPECT_TRUE(r.components[6].wideBase);
    EXPECT_EQ(r.components[6].number, "3");
    // The row keeps the file's counting: fila 3 is stored as 3, not shifted to an index from zero,
    // and its value is stored as text.
    EXPECT_EQ(r.editedIxy, (std::vector<assembly::EditedIxy> {{3, "12.5"}}));
}

TEST(SectionFile, NumbersStandForTheirShortestTextAndStringsAreTakenAsTyped)
{
    // The three bytes of the mark stand in a literal of their own because a raw string takes no
    // escapes. They must be skipped, or the text would not begin with its brace.
    const ReadOutcome out
        = parseSectionFile("\xEF\xBB\xBF" // a byte-order mark, as editors on Windows write
                           R"({"sorvelia": 1, "mesa": {"alto": 3.0e1, "ancho": "22,5"},
            "componentes": [{"tipo": 0, "radio": 18.350, "x": " 7,25", "y": 0}]})",
                           QStringLiteral("a.sorvelia"));
    ASSERT_TRUE(out.record) << out.message.toStdString();
    // Written as 3.0e1 in the file, it is the number 30 and so the text "30"; in the same way
    // 18.350 becomes "18.35" below.
    EXPECT_EQ(out.record->workTableHeight, "30");
    EXPECT_EQ(out.record->workTableWidth, "22,5");
    EXPECT_EQ(out.record->components[0].radius, "18.35");
    // The space and the comma both survive: reading a string neither trims it nor turns it into a
    // number.
    EXPECT_EQ(out.record->components[0].x, " 7,25");
    EXPECT_EQ(out.record->components[0].y, "0");
    EXPECT_FALSE(out.record->components[0].hole) << "an absent box is unticked";
    EXPECT_TRUE(out.record->editedIxy.empty());
}

// One text the reader must refuse. The members point to string literals, which outlive the
// parameter list that holds them.
struct BadFile
{
    // Becomes part of the test's name, so it may hold letters and digits but no spaces or hyphens,
    // and may not repeat.
    const char *name;
    const char *text;
    // The complete message, compared from first to last character, so a change of wording in the
    // reader has to be made here as well.
    const char *message;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a case
// would be shown as the raw bytes of its pointers.
void PrintTo(const BadFile &c, std::ostream *os)
{
    *os << c.name;
}

class RefusedFile : public ::testing::TestWithParam<BadFile>
{ };

TEST_P(RefusedFile, IsRefusedWithOneMessageNamingTheFile)
{
    // The same name is used for each case, which is what lets the expected messages carry it as
    // plain text.
    const ReadOutcome out = parseSectionFile(GetParam().text, QStringLiteral("tp1.sorvelia"));
    EXPECT_FALSE(out.record);
    EXPECT_EQ(out.message.toStdString(), GetParam().message);
}

// Joined by the compiler as adjacent literals, so rest must itself be a literal. The head ends in
// a comma, so rest has to begin with a key.
#define SECTION(rest) R"({"sorvelia": 1, "mesa": {"alto": 30, "ancho": 30}, )" rest "}"
// For text that is sound JSON but has the wrong content; such messages name the key or component,
// not a line and column.
#define NOT_A_SECTION "El archivo «tp1.sorvelia» no es una sección de Sorvelia: "
// For text that fails as JSON; the line and column of the fault follow, both counted from 1.
#define CANNOT_OPEN "El archivo «tp1.sorvelia» no se puede abrir: "

// Where a text has several faults, the one expected shows the order of checks. NewerVersion also
// has an unknown key and no mesa, yet just its version is reported; KindNotWhole lacks its other
// inputs too, yet just tipo is named. A JSON fault comes before either. Columns count characters:
// in ColumnAfterAnAccent the 2 is character 25 but byte 26, and in ListClosedAsAnObject the brace
// found in place of the bracket is character 37. Components are numbered from 1.
INSTANTIATE_TEST_SUITE_P(
    SectionFiles, RefusedFile,
    ::testing::Values(
        BadFile {"Empty", "", CANNOT_OPEN "línea 1, columna 1: el archivo está vacío."},
        BadFile {"NotJson", "IPN 200 en 10, 5",
                 CANNOT_OPEN "línea 1, columna 1: hay un valor no válido."},
        BadFile {"CutShort", R"({"sorvelia": 1, "mesa": {"alto": 30)",
                 CANNOT_OPEN "línea 1, columna 35: el texto termina en medio de un número."},
        BadFile {"MissingCommaBetweenKeys",
                 "{\"sorvelia\": 1, \"mesa\": {\"alto\": 30, \"ancho\": 30},\n"
                 " \"componentes\": [\n"
                 "  {\"tipo\": 2 \"numero\": 200, \"x\": 10, \"y\": 5}]}",
                 CANNOT_OPEN "línea 3, columna 14: falta una coma."},
        BadFile {"MissingCommaBetweenComponents",
                 SECTION(R"("componentes": [{"tipo": 0, "radio": 1, "x": 2, "y": 2}
                                             {"tipo": 0, "radio": 1, "x": 5, "y": 5}])"),
                 CANNOT_OPEN "línea 2, columna 46: falta una coma."},
        // Columns count characters: the "é" is two bytes.
        BadFile {"ColumnAfterAnAccent", R"({"sorvelia": 1, "señal" 2})",
                 CANNOT_OPEN
                 "línea 1, columna 25: faltan los dos puntos «:» después de una clave."},
        BadFile {"ListClosedAsAnObject", R"({"sorvelia": 1, "componentes": [1, 2})",
                 CANNOT_OPEN "línea 1, columna 37: falta el corchete «]» que cierra una lista."},
        BadFile {"ObjectNeverClosed", "{\"sorvelia\": 1, \"mesa\": {}\n",
                 CANNOT_OPEN "línea 2, columna 1: falta la llave «}» que cierra un objeto."},
        BadFile {"TextNeverClosed", R"({"sorvelia": "1)",
                 CANNOT_OPEN "línea 1, columna 16: faltan las comillas que cierran un texto."},
        BadFile {"CommaBeforeTheEnd", R"({"sorvelia": 1, })",
                 CANNOT_OPEN "línea 1, columna 17: falta una clave después de una coma."},
        BadFile {"TextAfterTheEnd", R"({"sorvelia": 1} y más)",
                 CANNOT_OPEN "línea 1, columna 17: sobra texto después del final."},
        BadFile {"AList", "[1, 2]", NOT_A_SECTION "no es un objeto JSON."},
        BadFile {"NoVersion", R"({"mesa": {"alto": 30, "ancho": 30}, "componentes": []})",
                 NOT_A_SECTION "falta la clave \"sorvelia\"."},
        BadFile {"VersionAsText", R"({"sorvelia": "1"})",
                 NOT_A_SECTION "\"sorvelia\" debe ser el número de formato, como 1."},
        BadFile {"VersionZero", R"({"sorvelia": 0})",
                 NOT_A_SECTION "\"sorvelia\" debe ser el número de formato, como 1."},
        BadFile {"NewerVersion", R"({"sorvelia": 2, "seccion": {}})",
                 "El archivo «tp1.sorvelia» es de una versión más nueva de Sorvelia (formato 2); "
                 "esta versión abre hasta el formato 1."},
        BadFile {"UnknownKey", SECTION(R"("componentes": [], "autor": "Ana")"),
                 NOT_A_SECTION "clave desconocida \"autor\"."},
        BadFile {"NoWorkTable", R"({"sorvelia": 1, "componentes": []})",
                 NOT_A_SECTION "falta la clave \"mesa\"."},
        BadFile {"WorkTableWithoutWidth",
                 R"({"sorvelia": 1, "mesa": {"alto": 30}, "componentes": []})",
                 NOT_A_SECTION "la mesa no tiene \"ancho\"."},
        BadFile {"WorkTableSizeAsList",
                 R"({"sorvelia": 1, "mesa": {"alto": [30], "ancho": 30}, "componentes": []})",
                 NOT_A_SECTION "\"alto\" de la mesa debe ser un número."},
        BadFile {"NoComponents", R"({"sorvelia": 1, "mesa": {"alto": 30, "ancho": 30}})",
                 NOT_A_SECTION "falta la clave \"componentes\"."},
        BadFile {"ComponentsNotAList", SECTION(R"("componentes": {"tipo": 0})"),
                 NOT_A_SECTION "\"componentes\" debe ser una lista."},
        BadFile {"ComponentNotAnObject", SECTION(R"("componentes": [2])"),
                 NOT_A_SECTION "el componente 1 debe ser un objeto."},
        BadFile {"NoKind", SECTION(R"("componentes": [{"radio": 2, "x": 1, "y": 1}])"),
                 NOT_A_SECTION "el componente 1 no tiene \"tipo\"."},
        BadFile {"KindNotWhole", SECTION(R"("componentes": [{"tipo": 2.5}])"),
                 NOT_A_SECTION "\"tipo\" del componente 1 debe ser un número entero o el "
                               "nombre de un botón."},
        BadFile {"MisspeltKindName",
                 SECTION(R"("componentes": [{"tipo": "circulo", "radio": 1, "x": 1, "y": 1},
                                            {"tipo": "upn-abre-derehca", "numero": 200, "x": 1,
                                             "y": 1}])"),
                 NOT_A_SECTION "el componente 2 tiene un tipo desconocido \"upn-abre-derehca\"; "
                               "los nombres más parecidos son \"upn-abre-derecha\", "
                               "\"upn-abre-arriba\" y \"upn-abre-izquierda\"."},
        BadFile {"KindNameWithAccent",
                 SECTION(R"("componentes": [{"tipo": "círculo", "radio": 1, "x": 1, "y": 1}])"),
                 NOT_A_SECTION "el componente 1 tiene un tipo desconocido \"círculo\"; los "
                               "nombres más parecidos son \"circulo\", \"ipn-vertical\" y "
                               "\"ipn-acostado\"."},
        BadFile {"KeyOfAnotherPanelByName",
                 SECTION(R"("componentes": [{"tipo": "ipn-vertical", "numero": 200, "radio": 2,
                                             "x": 1, "y": 1}])"),
                 NOT_A_SECTION "el componente 1 (tipo \"ipn-vertical\") no lleva \"radio\"."},
        BadFile {"UnknownKind", SECTION(R"("componentes": [{"tipo": 0, "radio": 1, "x": 1, "y": 1},
                                            {"tipo": 34, "numero": 1, "x": 1, "y": 1}])"),
                 NOT_A_SECTION "el componente 2 es de un tipo desconocido (34)."},
        BadFile {"TriangleKind", SECTION(R"("componentes": [{"tipo": 8}])"),
                 NOT_A_SECTION "el componente 1 es de un tipo desconocido (8)."},
        BadFile {"MissingInput", SECTION(R"("componentes": [{"tipo": 2, "numero": 200, "x": 1}])"),
                 NOT_A_SECTION "el componente 1 no tiene \"y\"."},
        BadFile {
            "KeyOfAnotherPanel",
            SECTION(R"("componentes": [{"tipo": 2, "numero": 200, "radio": 2, "x": 1, "y": 1}])"),
            NOT_A_SECTION "el componente 1 (tipo 2) no lleva \"radio\"."},
        BadFile {"MisspeltKey",
                 SECTION(R"("componentes": [{"tipo": 0, "raido": 2, "x": 1, "y": 1}])"),
                 NOT_A_SECTION "el componente 1 tiene una clave desconocida \"raido\"."},
        BadFile {"InputAsBoolean",
                 SECTION(R"("componentes": [{"tipo": 0, "radio": true, "x": 1, "y": 1}])"),
                 NOT_A_SECTION "\"radio\" del componente 1 debe ser un número."},
        BadFile {"BoxAsNumber",
                 SECTION(R"("componentes": [{"tipo": 0, "radio": 1, "x": 1, "y": 1, "vacia": 1}])"),
                 NOT_A_SECTION "\"vacia\" del componente 1 debe ser true o false."},
        BadFile {"EditedProductsNotAList", SECTION(R"("componentes": [], "ixyEditados": 3)"),
                 NOT_A_SECTION "\"ixyEditados\" debe ser una lista."},
        BadFile {"EditedProductOfRowZero",
                 SECTION(R"("componentes": [], "ixyEditados": [{"fila": 0, "ixy": 1}])"),
                 NOT_A_SECTION "\"fila\" del Ixy editado 1 debe ser un número entero de 1 a 28."},
        BadFile {"EditedProductWithoutValue",
                 SECTION(R"("componentes": [], "ixyEditados": [{"fila": 1}])"),
                 NOT_A_SECTION "el Ixy editado 1 no tiene \"ixy\"."},
        BadFile {"LoadsNotAnObject", SECTION(R"("componentes": [], "cargas": [120, 0, 0])"),
                 NOT_A_SECTION "\"cargas\" debe ser un objeto con \"N\", \"Mx\" y \"My\"."},
        BadFile {"LoadOfAnUnknownKey", SECTION(R"("componentes": [], "cargas": {"Mz": 1})"),
                 NOT_A_SECTION "las cargas tienen una clave desconocida \"Mz\"."},
        BadFile {"LoadNoFloatHolds", SECTION(R"("componentes": [], "cargas": {"N": 1e39})"),
                 NOT_A_SECTION "\"N\" de las cargas excede el rango de cálculo."},
        BadFile {"LoadThatIsNoNumber", SECTION(R"("componentes": [], "cargas": {"My": true})"),
                 NOT_A_SECTION "\"My\" de las cargas debe ser un número."}),
    [](const ::testing::TestParamInfo<BadFile> &info) { return info.param.name; });

// Builds a valid file of n equal circles. They lie on top of one another, which matters nothing
// here, since parsing does not place them.
QByteArray circles(int n)
{
    QByteArray text = R"({"sorvelia": 1, "mesa": {"alto": 30, "ancho": 30}, "componentes": [)";
    // The comma goes before each circle but the first, so the list has no trailing comma, which
    // the reader would refuse as JSON.
    for (int i = 0; i < n; ++i)
        text += QByteArray(i ? "," : "") + R"({"tipo": 0, "radio": 1, "x": 2, "y": 2})";
    return text + "]}";
}

TEST(SectionFile, MoreComponentsThanTheTableHoldsAreRefused)
{
    // Both sides of the limit: 28 must still be read, and 29 is refused with its count in the
    // message.
    EXPECT_TRUE(parseSectionFile(circles(28), QStringLiteral("a.sorvelia")).record);
    const ReadOutcome out = parseSectionFile(circles(29), QStringLiteral("a.sorvelia"));
    EXPECT_FALSE(out.record);
    EXPECT_EQ(out.message,
              QStringLiteral("El archivo «a.sorvelia» tiene 29 componentes; la tabla "
                             "de componentes admite hasta 28."));
}

TEST(SectionFile, AFileFarLargerThanAnySectionIsNotRead)
{
    QByteArray text = circles(1);
    // Spaces after the closing brace are allowed in JSON and the circle before them is valid, so
    // size is the one reason left to refuse this text.
    text.append(QByteArray(kMaxFileBytes, ' '));
    const ReadOutcome out = parseSectionFile(text, QStringLiteral("a.sorvelia"));
    EXPECT_FALSE(out.record);
    EXPECT_EQ(out.message,
              QStringLiteral("El archivo «a.sorvelia» no es una sección de Sorvelia: "
                             "es demasiado grande."));
}

// A record with inputs from the different panels and texts that are awkward to write as JSON. It
// must come back equal, so whatever the writer chooses for each text, number or string, the reader
// has to return the same spelling.
SectionRecord everyKindOfInput()
{
    SectionRecord r;
    r.workTableHeight = "30";
    r.workTableWidth = "22,5"; // as the student typed it, comma and all
    core::ComponentInputs ipn = inputs(3);
    ipn.number = "200";
    ipn.x = "4.5";
    ipn.y = "18.35";
    core::ComponentInputs t = inputs(27);
    t.number = " 5";
    t.x = "0";
    // A number in JSON as well, but one that could return as 1e20 or as a long row of digits; the
    // record must get this exact text back.
    t.y = "1e+20";
    t.wideBase = true;
    core::ComponentInputs equal = inputs(12);
    equal.leg = "10";
    equal.thickness = "4.5";
    // JSON wants a digit after the point, so this cannot be written as a bare number.
    equal.x = "7.";
    equal.y = "0.1";
    core::ComponentInputs unequal = inputs(25);
    unequal.leg = "10";
    unequal.shortLeg = "6,5";
    unequal.thickness = "10";
    unequal.x = "1";
    // Read as a plain number, this could lose its sign and come back as "0", which would make the
    // records differ.
    unequal.y = "-0";
    core::ComponentInputs circle = inputs(0);
    circle.radius = "2";
    circle.x = circle.y = "5";
    circle.hole = true;
    core::ComponentInputs rectangle = inputs(7);
    rectangle.longSide = "6";
    // Not a number at all, yet kept: a record holds what was typed, and neither writing nor
    // parsing judges it.
    rectangle.shortSide = "2abc";
    rectangle.x = rectangle.y = "1";
    rectangle.concentric = true;
    core::ComponentInputs z = inputs(33);
    z.number = "10";
    z.x = z.y = "";
    r.components = {ipn, t, equal, unequal, circle, rectangle, z};
    // Row 2 appears twice on purpose. The list must keep its order and both entries, which a table
    // keyed by row would fold into one.
    r.editedIxy = {{2, "12,5"}, {7, "-3"}, {2, "0.25"}};
    return r;
}

TEST(SectionFile, WritingAndReadingAgainGivesTheSameRecord)
{
    const SectionRecord record = everyKindOfInput();
    const QByteArray bytes = sectionFileBytes(record);
    const ReadOutcome out = parseSectionFile(bytes, QStringLiteral("a.sorvelia"));
    ASSERT_TRUE(out.record) << out.message.toStdString() << "\n" << bytes.toStdString();
    EXPECT_EQ(*out.record, record) << bytes.toStdString();
    // Readable by hand: numbers where the text is one, the check boxes only when ticked.
    EXPECT_TRUE(bytes.contains(R"("numero": 200)")) << bytes.toStdString();
    // With its comma the text is no JSON number, so it has to stay between quotes; as 22.5 it
    // would no longer be what was typed.
    EXPECT_TRUE(bytes.contains(R"("ancho": "22,5")"));
    EXPECT_TRUE(bytes.contains(R"("baseAncha": true)"));
    // An unticked box is left out altogether, which works because the reader takes an absent box
    // as unticked.
    EXPECT_FALSE(bytes.contains("false"));
    // Looks for a line break and four spaces before a top-level key, so a file written on a single
    // line would fail.
    EXPECT_TRUE(bytes.contains("\n    \"componentes\"")) << "indented";
    // Each kind by its button's name, not by its code.
    for (const char *name :
         {R"("tipo": "ipn-acostado")", R"("tipo": "t-ala-derecha")",
          R"("tipo": "angular-iguales-esquina-arriba-derecha")", R"("tipo": "circulo")",
          R"("tipo": "rectangulo-horizontal")", R"("tipo": "z-acostada-ala-derecha-arriba")"})
        EXPECT_TRUE(bytes.contains(name)) << name << " in\n" << bytes.toStdString();
}

// The loads in kN and kN·m, a key left out being 0; a file without them has none, and writes
// none back.
TEST(SectionFile, KeepsTheLoads)
{
    // Mx is given as a string with a decimal comma on purpose: loads are held as numbers, unlike
    // the inputs of a component, so "15,5" is converted on reading.
    const ReadOutcome out = parseSectionFile(
        SECTION(R"("componentes": [], "cargas": {"N": 120, "Mx": "15,5", "My": -3})"),
        QStringLiteral("a.sorvelia"));
    ASSERT_TRUE(out.record) << out.message.toStdString();
    EXPECT_EQ(out.record->loads, (core::Loads {120, 15.5, -3}));
    const QByteArray bytes = sectionFileBytes(*out.record);
    // The typed comma is gone: the load was stored as 15.5 and is written as a bare number.
    EXPECT_TRUE(bytes.contains(R"("Mx": 15.5)")) << bytes.toStdString();
    const ReadOutcome again = parseSectionFile(bytes, QStringLiteral("a.sorvelia"));
    ASSERT_TRUE(again.record);
    EXPECT_EQ(*again.record, *out.record);

    const ReadOutcome partial = parseSectionFile(
        SECTION(R"("componentes": [], "cargas": {"Mx": 2})"), QStringLiteral("a.sorvelia"));
    ASSERT_TRUE(partial.record);
    EXPECT_EQ(partial.record->loads, (core::Loads {0, 2, 0}));

    const ReadOutcome old
        = parseSectionFile(SECTION(R"("componentes": [])"), QStringLiteral("a.sorvelia"));
    ASSERT_TRUE(old.record);
    // No loads at all, which the record tells apart from three loads of 0; that difference is what
    // keeps cargas out of the file written below.
    EXPECT_FALSE(old.record->loads);
    EXPECT_FALSE(sectionFileBytes(*old.record).contains("cargas"));
}

// A kind by its code or by its name is the same component; a name may have any capitals.
TEST(SectionFile, AKindByItsNameReadsAsByItsCode)
{
    // Reads the same four components with the kinds given. Each kind is pasted into the text as it
    // stands, so a code comes bare and a name must bring its own quotes. As a parameter the array
    // is just a pointer, so the 4 is not enforced: callers must pass four.
    const auto read = [](const char *kinds[4]) {
        // The four texts go into a single call of arg, which replaces all the markers in one pass
        // and never searches a text already put in.
        const QByteArray text = QStringLiteral(R"({"sorvelia": 1, "mesa": {"alto": 30, "ancho": 30},
            "componentes": [{"tipo": %1, "numero": 200, "x": 10, "y": 5},
                            {"tipo": %2, "numero": 200, "x": 4.5, "y": 18.35},
                            {"tipo": %3, "alaMayor": 10, "alaMenor": 6.5, "espesor": 10,
                             "x": 1, "y": 1},
                            {"tipo": %4, "ladoMayor": 6, "ladoMenor": 2, "x": 1, "y": 1}]})")
                                    .arg(QLatin1String(kinds[0]), QLatin1String(kinds[1]),
                                         QLatin1String(kinds[2]), QLatin1String(kinds[3]))
                                    .toUtf8();
        const ReadOutcome out = parseSectionFile(text, QStringLiteral("a.sorvelia"));
        EXPECT_TRUE(out.record) << out.message.toStdString();
        // A refused text gives an empty record, so the lambda can return without dereferencing
        // nothing.
        return out.record.value_or(SectionRecord {});
    };
    const char *codes[4] = {"2", "10", "22", "6"};
    const char *names[4] = {R"("ipn-vertical")", R"("upn-abre-abajo")",
                            R"("angular-desiguales-esquina-abajo-izquierda-ala-mayor-vertical")",
                            R"("Rectangulo-Vertical")"};
    const SectionRecord byCode = read(codes);
    // Rules out two refusals passing as equal: both records would be empty and the comparison
    // below would hold.
    ASSERT_EQ(byCode.components.size(), 4u);
    EXPECT_EQ(read(names), byCode);
    // Ties one component to the enumerator itself, since code and name could agree with each other
    // and still both mean the wrong kind.
    EXPECT_EQ(byCode.components[1].kind, core::ComponentKind::UpnOpeningDown);
}

// The files of the examples, written with codes, keep opening: into the same record as the
// program writes them again, now with names.
TEST(SectionFile, FilesWrittenWithCodesStillOpen)
{
    // The build supplies the folder as a string literal; it has to be one to be joined to
    // "/sections" here.
    const QDir folder(QStringLiteral(SORVELIA_FIXTURES_DIR "/sections"));
    const QStringList files = folder.entryList({QStringLiteral("*.sorvelia")}, QDir::Files);
    // With a wrong or empty folder the loop would run over nothing and the test would pass; this
    // makes it fail instead.
    ASSERT_GE(files.size(), 10);
    for (const QString &name : files) {
        const ReadOutcome old = readSectionFile(folder.filePath(name));
        ASSERT_TRUE(old.record) << name.toStdString() << ": " << old.message.toStdString();
        // Goes through the writer in memory, so the fixtures on disk are not touched; the name
        // serves for the message.
        const ReadOutcome again = parseSectionFile(sectionFileBytes(*old.record), name);
        ASSERT_TRUE(again.record) << name.toStdString() << ": " << again.message.toStdString();
        EXPECT_EQ(*again.record, *old.record) << name.toStdString();
    }
}

// Gives each test a folder of its own, which QTemporaryDir removes with its contents when the
// fixture is destroyed.
class SectionFileOnDisk : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works with a folder
    // that could not be made.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Just joins the name to the folder; nothing is created, so it serves for files that are meant
    // to be missing too.
    QString path(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(SectionFileOnDisk, IsWrittenWholeAndReadBack)
{
    const SectionRecord record = everyKindOfInput();
    ASSERT_TRUE(writeSectionFile(path(QStringLiteral("tp1.sorvelia")), record));
    const ReadOutcome out = readSectionFile(path(QStringLiteral("tp1.sorvelia")));
    ASSERT_TRUE(out.record) << out.message.toStdString();
    EXPECT_EQ(*out.record, record);
    // The listing must hold this one name, so a temporary file beside it would fail the test even
    // though the section reads back well.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList {QStringLiteral("tp1.sorvelia")})
        << "no scratch file left behind";
}

TEST_F(SectionFileOnDisk, AFolderThatIsNotThereGetsNoFile)
{
    EXPECT_FALSE(writeSectionFile(path(QStringLiteral("no/tp1.sorvelia")), everyKindOfInput()));
    // Asks for the folder, not the file: writing must fail without creating the missing parent on
    // the way.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("no"))));
}

TEST_F(SectionFileOnDisk, AMissingFileOrAFolderCannotBeRead)
{
    // One name is absent and the other is a folder, and both give the same message. It shows the
    // bare name although the full path was passed.
    for (const QString &name : {QStringLiteral("nada.sorvelia"), QStringLiteral("carpeta")}) {
        QDir(dir.path()).mkdir(QStringLiteral("carpeta"));
        const ReadOutcome out = readSectionFile(path(name));
        EXPECT_FALSE(out.record);
        EXPECT_EQ(out.message, QStringLiteral("No se puede leer el archivo «%1».").arg(name));
    }
}

#ifdef Q_OS_UNIX
// Only a file is read: a pipe would wait for a writer for ever, a device might never end.
TEST_F(SectionFileOnDisk, APipeOrADeviceCannotBeReadAndIsNotWaitedFor)
{
    // encodeName turns the path into the bytes the file system uses, as the C call needs; 0600
    // lets the owner read and write the pipe.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("tubo.sorvelia"))).constData(), 0600),
              0);
    // A link to the pipe, so the reader has to judge what the link leads to and not the link
    // itself.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("tubo.sorvelia")),
                            path(QStringLiteral("enlace.sorvelia"))));
    // This device gives zeros without end, so reading until the end of the file would not return.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path(QStringLiteral("ceros.sorvelia"))));
    for (const QString &name : {QStringLiteral("tubo.sorvelia"), QStringLiteral("enlace.sorvelia"),
                                QStringLiteral("ceros.sorvelia")}) {
        // Nothing ever writes to the pipe, so a reader that opened it in the ordinary blocking way
        // would hang here rather than fail.
        const ReadOutcome out = readSectionFile(path(name));
        EXPECT_FALSE(out.record) << name.toStdString();
        EXPECT_EQ(out.message, QStringLiteral("No se puede leer el archivo «%1».").arg(name));
    }
}
#endif

// What was read is told apart from what stands there after another program wrote it.
TEST_F(SectionFileOnDisk, TheIdentityReadIsTheFilesUntilItIsWrittenAgain)
{
    const QString file = path(QStringLiteral("tp1.sorvelia"));
    ASSERT_TRUE(writeSectionFile(file, everyKindOfInput()));
    const ReadOutcome read = readSectionFile(file);
    ASSERT_TRUE(read.record) << read.message.toStdString();
    EXPECT_TRUE(read.identity.exists);
    // The identity taken while reading must equal one asked for separately as long as nobody
    // writes in between.
    EXPECT_EQ(read.identity, fileIdentityOf(file));
    EXPECT_EQ(read.identity.size, QFileInfo(file).size());
    {
        // The inner block matters: leaving it closes the file, which flushes the added byte before
        // the identity is taken again.
        QFile other(file);
        ASSERT_TRUE(other.open(QIODevice::Append));
        other.write(" ");
    }
    EXPECT_NE(fileIdentityOf(file), read.identity);
    // The weaker question: appending changed the content but not which file it is, so the
    // identities differ while sameFileAs still holds.
    EXPECT_TRUE(fileIdentityOf(file).sameFileAs(read.identity));
    EXPECT_FALSE(fileIdentityOf(path(QStringLiteral("nada.sorvelia"))).exists);
}

// Adds what opening needs beyond reading: a workspace with its profile tables, from which
// components such as number 200 are looked up.
class OpenSection : public SectionFileOnDisk
{
protected:
    void SetUp() override
    {
        // The override replaces the base's SetUp, so the check of the temporary folder runs only
        // because it is called here.
        SectionFileOnDisk::SetUp();
        ASSERT_TRUE(catalogue::loadProfileTables(ws.tables, tables).messages.empty());
    }
    // Writes the text unchanged and returns its full path. The QFile closes as the function
    // returns, so the bytes are on disk before the caller opens the path.
    QString file(const QString &name, const QByteArray &text)
    {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return f.fileName();
    }
    catalogue::FileSystemTableSource tables {SORVELIA_DATA_DIR};
    // Lives through the whole test, so a second opening meets the section the first one left.
    assembly::Workspace ws;
    assembly::StateOnlySurface surface;
};

TEST_F(OpenSection, ReplaysTheFileIntoTheWorkspace)
{
    const OpenOutcome out
        = openSectionFile(file(QStringLiteral("viga.sorvelia"), SECTION(R"("componentes": [
            {"tipo": 2, "numero": 200, "x": 10, "y": 5},
            {"tipo": 10, "numero": 200, "x": 4.5, "y": 18.35}])")),
                          ws, tables, surface);
    ASSERT_TRUE(out.opened) << out.message.toStdString();
    EXPECT_EQ(ws.section.componentCount, 2);
    // The sum of the two profiles' areas, so both had to be found in the tables and placed; a
    // count of 2 alone would not show that.
    EXPECT_FLOAT_EQ(ws.section.totals().area, 65.6f);
    EXPECT_EQ(out.replay.rows.size(), 2u);
}

TEST_F(OpenSection, AFaultyComponentIsNamedAndTheSectionStaysAsItWas)
{
    // Puts a circle in the workspace first, so that the failed opening below has something it
    // could damage.
    ASSERT_TRUE(openSectionFile(file(QStringLiteral("a.sorvelia"),
                                     SECTION(R"("componentes": [{"tipo": 0, "radio": 2, "x": 5,
                                                                 "y": 5}])")),
                                ws, tables, surface)
                    .opened);
    // Three components that can be placed come before the faulty one. The failure thus comes late
    // in the replay, when a half-built section would show if it were kept.
    const OpenOutcome out
        = openSectionFile(file(QStringLiteral("ejercicio.sorvelia"), SECTION(R"("componentes": [
            {"tipo": 2, "numero": 200, "x": 10, "y": 5},
            {"tipo": 2, "numero": 200, "x": 10, "y": 5},
            {"tipo": 2, "numero": 200, "x": 10, "y": 5},
            {"tipo": 2, "numero": 210, "x": 10, "y": 5}])")),
                          ws, tables, surface);
    EXPECT_FALSE(out.opened);
    EXPECT_EQ(out.message,
              QStringLiteral("El archivo «ejercicio.sorvelia» no se puede abrir. "
                             "Componente 4: no existe el perfil IPN 210."));
    EXPECT_EQ(ws.section.componentCount, 1);
    // The area of the circle opened first, π·2² = 4π, about 12.57: the old section itself is still
    // there, not another with one component.
    EXPECT_FLOAT_EQ(ws.section.totals().area, 4.0f * 3.14159265f);
}

TEST_F(OpenSection, AFileThatIsNoSectionChangesNothing)
{
    // Four letters that are not JSON, so the opening ends in the parser, before there is a record
    // to replay.
    const OpenOutcome out
        = openSectionFile(file(QStringLiteral("notas.sorvelia"), "hola"), ws, tables, surface);
    EXPECT_FALSE(out.opened);
    EXPECT_EQ(out.message,
              QStringLiteral("El archivo «notas.sorvelia» no se puede abrir: línea 1, "
                             "columna 1: hay un valor no válido."));
    EXPECT_EQ(ws.section.componentCount, 0);
    // Still the value of a fresh workspace: no work table was taken from the refused file, so no
    // scale was set.
    EXPECT_EQ(ws.scale, 0.0f);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The measuring tools of the work table, without the widgets: pointer coordinates, the keys typed
// on the table, the distance ruler and the length-and-angle calculator.
namespace sorvelia::assembly {

inline constexpr const char *kNoProfilesMessage = "Aún no hay perfiles ingresados para cálculos!";

inline constexpr const char *kMeasuringUsageText
    = "Modo de Uso: Lleve el puntero del mouse sobre el primer punto del segmento a medir y pulse "
      "la Tecla -I- (de inicio), aparecerá un punto verde, luego vaya sobre al otro punto y pulse "
      "la Tecla -F- de final, le aparecerá una linea punteada. Luego haga click sobre la "
      "calculadora y le aparecerá el valor de la medida del segmento en la cajita verde superior. "
      "Para medir ángulos es igual, pero deberá agregar un tercer punto, pulsando la Tecla -A- de "
      "ángulo. SIEMPRE el primer punto de inicio es el vértice del ángulo a medir. Si se equivoca "
      "pique en Borrar y comienze de nuevo. Puede Cerrar el Panel y la información no se borrará. "
      "Puede Usar Las Teclas -I-,-F- y -A- sin abrir el panel. Logicamente para observar los "
      "valores calculados deberá abrirlo. Siempre calcula la longitud del primer segmento "
      "ingresado. (Nuevamente el Signo de Pregunta Para Salir)";

// The pointer over the work table, in twips from the picture's corner.
struct CursorReading
{
    double relX = 0.0; // cursorRelX: X - 500
    double relY = 0.0; // cursorRelY: 6700 - Y
    // cursorUnitX, cursorUnitY in cm; none without a scale.
    std::optional<double> unitX;
    std::optional<double> unitY;
};
CursorReading readCursor(double x, double y, float scale);

// The coordinate boxes X= and Y= ("###.#").
std::string cursorUnitText(double cm);

// The ruler's distance in cm from its start ("####.#"); none without a scale.
std::optional<std::string> rulerDistanceText(double x, double y, double originX, double originY,
                                             float scale);

// The crosshair's palette colour after one more "-": 0 ... 15, then 0 again.
int nextCrosshairColour(int colour);

enum class WorkTableKey {
    Other,
    CrosshairColour, // "-"
    CrosshairSwitch, // G
    AxesSwitch, // B
    CentroidSwitch, // C
    Ruler, // M
    AxesAtPointer, // R
    FirstPoint, // I
    SecondPoint, // F
    ThirdPoint, // A
    HandCoordinates, // space
};
// The key typed, by its character code; letters in either case.
WorkTableKey workTableKey(char32_t code);

// Where a key was typed: the last pointer position in twips and, with a scale, in cm rounded to
// one decimal as the point boxes take it.
struct KeyPoint
{
    double x = 0.0;
    double y = 0.0;
    std::optional<double> u;
    std::optional<double> v;
};
KeyPoint keyPoint(double relX, double relY, float scale);

// A coordinate as a point box shows it: the standard numeric text form.
std::string pointBoxText(double cm);

// The note placed by a click: " ( x , y ) " with both in "###.#".
std::string coordinateLabelText(double x, double y);

struct MeasurePoint
{
    double x = 0.0;
    double y = 0.0;
};

// A point of the measuring panel from the texts of its two boxes (a text without a number reads
// 0); nothing when a coordinate's magnitude is above core::kTypedLengthLimit, which is invalid
// input there as in the placement panels.
std::optional<MeasurePoint> readMeasurePoint(std::string_view x, std::string_view y);

// The angle at p1 between p1p2 and p1p3, 0 ... 180 degrees. From the cross and the dot product,
// so a right angle, collinear points and a point on p1 (0) need no special division.
double angleAtFirstPoint(MeasurePoint p1, MeasurePoint p2, MeasurePoint p3);

struct MeasureResult
{
    std::string length; // "####.###"
    std::optional<std::string> angle; // "####.#", once a third point has been given
};
MeasureResult measure(MeasurePoint p1, MeasurePoint p2, MeasurePoint p3, bool angleMode);

} // namespace sorvelia::assembly

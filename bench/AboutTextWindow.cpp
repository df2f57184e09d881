// SPDX-License-Identifier: GPL-3.0-or-later
// The second yardstick of the start-up measurement: a bare Qt window that shows only the text of
// the About window (its labels and its button, in the same faces, sizes, colours and places, on
// the same black) and ends as soon as it is painted. Against it the measurement shows what the
// program itself adds to the cost of drawing that text.
#include "QuitAfterFirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace {

// Twips at 15 to the pixel, as the program lays them out at zoom 1.
QRect twips(int left, int top, int width, int height)
{
    return {left / 15, top / 15, width / 15, height / 15};
}

QFont face(double points, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void label(QWidget *window, const char *text, QRect place, QColor colour, const QFont &font,
           bool wrap = true)
{
    auto *l = new QLabel(QString::fromUtf8(text), window);
    l->setFont(font);
    l->setWordWrap(wrap);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, colour);
    l->setPalette(palette);
    l->setGeometry(place);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QWidget window;
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::black);
    window.setPalette(palette);
    window.setGeometry(twips(480, 285, 10845, 8955));

    // The narrow bitmap face of the design is drawn 0.92 times its size, as in the program.
    const double narrow = 0.92;
    label(&window, "Sorvelia", twips(600, 360, 8415, 1095), QColor(255, 255, 0), face(24, true));
    label(&window, "Ingeniería Mecánica y Civil", twips(600, 1680, 6975, 615), QColor(0, 192, 0),
          face(24, true));
    label(&window, "Orvena II", twips(540, 2220, 8175, 2055), Qt::white, face(96, true), false);
    label(&window,
          "Determinación de Centro de Gravedad y Momentos de Inercia En Secciones IPN, UPN, Ala "
          "Ancha , Angular Alas Iguales, Desiguales y Perfiles T y Z.",
          twips(660, 4320, 5535, 1395), QColor(255, 0, 0), face(12 * narrow, true));
    label(&window, "Estabilidad 1.0", twips(720, 6480, 1815, 375), QColor(255, 255, 224),
          face(12 * narrow, true), false);
    label(&window,
          "Para Las Cátedras de: Estabilidad de Ingeniería Mecánica y Estabilidad I en Ingeniería "
          "Civil",
          twips(720, 6960, 4575, 975), QColor(0, 255, 0), face(13.5, false));
    // In the application's own font, as the program's button.
    auto *about = new QPushButton(QStringLiteral("Acerca de..."), &window);
    about->setGeometry(twips(240, 8520, 1275, 375));

    window.installEventFilter(new QuitAfterFirstPaint(&app));
    window.show();
    return app.exec();
}

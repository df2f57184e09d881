// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Services.h"

#include <QImage>
#include <QObject>

namespace sorvelia::platform {
class Canvas;
}

namespace sorvelia::print {
struct DataSheet;
}

namespace sorvelia::ui {

class MainWindow;

inline constexpr const char *kWorkTableCopiedMessage
    = "Se ha copiado la mesa de trabajo para ser grabada en el formulario de conclusiones!";
inline constexpr const char *kNoSectionsOnTableMessage = "No hay secciones en la mesa de trabajo!";

// The ways the results leave the Main window: the data sheet, the print of the window and the
// copy of the work table into the Conclusions window.
class PrintActions : public QObject
{
    Q_OBJECT
public:
    PrintActions(MainWindow &form, const platform::Services &services);

    void printDataSheet();
    // The one-page report; a section not yet calculated is calculated first, as by the
    // calculator button, and nothing is printed when it cannot be.
    void printReport();
    void printWindow();
    void copyWorkTable();

    // The data sheet's contents as the table and the results stand now.
    print::DataSheet dataSheet() const;
    // The work table as the student sees it: the drawing with the marks that lie on it, without
    // the crosshair and the controls.
    static QImage workTableView(const platform::Canvas &picture);

private:
    MainWindow &form_;
    platform::Services services_;
};

} // namespace sorvelia::ui

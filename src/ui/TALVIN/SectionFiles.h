// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/SectionRecord.h"
#include "document/SectionDocument.h"
#include "document/SectionFile.h"
#include "platform/Services.h"

#include <QObject>
#include <QString>

namespace sorvelia::ui {

class ComponentTablePanel;
class PlacementPanels;
class ProfilePlacements;
class ResultsDisplay;
class ScalePanel;
class SectionMenu;
class ToolPanel;
class WorkTable;

inline constexpr const char *kSectionFileFilter = "Secciones de Sorvelia (*.sorvelia)";
inline constexpr const char *kSaveSectionCaption = "Guardar la sección";
inline constexpr const char *kOpenSectionCaption = "Abrir una sección";
inline constexpr const char *kNothingToSaveMessage = "No hay secciones para guardar.";
inline constexpr const char *kSectionNotSavedMessage = "No se pudo guardar la sección en ";
// Asked before saving over the file opened or saved when it has changed on disk since.
inline constexpr const char *kChangedOnDiskQuestion
    = "El archivo «%1» cambió desde que se abrió. ¿Desea reemplazarlo?";
inline constexpr const char *kOpenOverQuestion
    = "¿Desea abrir otra sección? Se perderá lo que no haya guardado de la sección actual.";
inline constexpr const char *kNewSectionQuestion
    = "¿Desea empezar una sección nueva? Se perderá lo que no haya guardado de la sección actual.";
// The answer that gives the section up when the program goes on.
inline constexpr const char *kDiscardCaption = "Descartar";

// Saving the section to a file and opening one: "Guardar Sección", "Abrir Sección", Ctrl+S and
// Ctrl+O, and the file given on the command line. The document knows the file and whether the
// section is saved there, so that leaving or opening another asks only when there is work to lose.
class SectionFiles : public QObject
{
    Q_OBJECT
public:
    struct Parts
    {
        WorkTable *workTable;
        ScalePanel *scale;
        SectionMenu *menu;
        ToolPanel *tools;
        PlacementPanels *placements;
        ComponentTablePanel *componentTable;
        ResultsDisplay *display;
        ProfilePlacements *profiles;
    };
    SectionFiles(document::SectionDocument &document, const platform::Services &services,
                 const Parts &parts, QObject *parent);

    // Asks for a file name and writes the section there; true when it was written.
    bool save();
    // Asks for a file, and, when the section on screen has unsaved work, whether to give it up;
    // then opens the file.
    void open();
    // Opens the file without asking: on success the window shows its section as if it had been
    // typed; on a fault the message, and the section on screen stays as it was.
    bool openFile(const QString &path);

    // The section has components and differs from the one last saved or opened.
    bool hasUnsavedSection() const;
    // Before the section on screen is replaced: with unsaved work, asks the question with
    // "Guardar", "Descartar" and "Cancelar". True when the program may go on: nothing to lose,
    // the section saved, or given up.
    bool mayReplaceSection(const QString &question);
    // The file of the section on screen, saved or opened; empty when it has none.
    QString currentFile() const { return doc_.file().path; }

private:
    void showOpenedSection();
    // Whether path is the file last opened or saved, and something else stands there now
    // (another window or program wrote it, or put another file in its place).
    bool changedOnDisk(const QString &path) const;

    document::SectionDocument &doc_;
    platform::Services services_;
    Parts parts_;
    // The file the dialogs propose: the one last saved or opened.
    QString lastFile_;
};

} // namespace sorvelia::ui

// SPDX-License-Identifier: GPL-3.0-or-later
// src/ui/TALVIN holds the Main window (Form1): the work table, the section menu and its panels.
#pragma once

#include "assembly/Workspace.h"
#include "document/SectionDocument.h"
#include "platform/Services.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QAction;
class QTimer;
class QWindow;

namespace sorvelia::ui {

class AngleExplorer;
class AngleExplorerPanel;
class CatalogueController;
class CataloguePanel;
class ComponentTablePanel;
class ConclusionsWindow;
class EnterChain;
class FigurePlacements;
class ProfilePlacements;
class KindSelection;
class LoadsPanel;
class LocationControl;
class ResultsDisplay;
class MeasuringPanel;
class MeasuringTools;
class PlacementPanels;
class PracticePanel;
class ResultsPanel;
class ScalePanel;
class SectionFiles;
class SectionMenu;
class ToolPanel;
class WorkTable;

inline constexpr const char *kEmptyTableMessage = "No Hay Secciones Ingresadas!";
// Where the state of the practice-mode button is remembered between runs.
inline constexpr const char *kPracticeModeKey = "practiceMode";
inline constexpr const char *kLeaveQuestion
    = "¿Desea salir del programa? Se perderá lo que no haya guardado.";
// The answer of the leave question that ends the program and loses what is unsaved.
inline constexpr const char *kLeaveWithoutSavingCaption = "Salir sin guardar";

// The Main window (Form1). It creates the section's document for the life of the process, builds
// its panels and wires them; each concern lives in its own class.
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    explicit MainWindow(const platform::Services &services, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The way in from the About window and back from the Conclusions window: show the window,
    // make it active and run the set-up.
    void enter();
    // The set-up sequence; it runs at every entry, never on a mere activation.
    void runSetUp();
    int setUpRuns() const { return setUpRuns_; }
    // Opens a section file as "Abrir Sección" does, without the dialog and without asking: the
    // file named on the command line.
    void openSectionFile(const QString &path);

    const assembly::Workspace &workspace() const { return workspace_; }
    // The section's owner: every change of it, undone and redone.
    document::SectionDocument *document() const { return document_; }
    // The window's commands, each with its text, tooltip, shortcut and enabled state; the
    // section menu's buttons trigger them.
    QAction *undoAction() const { return undoAction_; }
    QAction *redoAction() const { return redoAction_; }
    QAction *saveAction() const { return saveAction_; }
    QAction *openAction() const { return openAction_; }
    QAction *removeAction() const { return removeAction_; }
    QAction *practiceModeAction() const { return practiceModeAction_; }
    int formColourIndex() const { return formColourIndex_; }
    // Created hidden on first use and then kept.
    ConclusionsWindow *conclusions();
    bool hasConclusionsWindow() const { return conclusions_ != nullptr; }

    WorkTable *workTable() const { return workTable_; }
    SectionMenu *sectionMenu() const { return sectionMenu_; }
    ScalePanel *scalePanel() const { return scalePanel_; }
    ToolPanel *toolPanel() const { return toolPanel_; }
    PlacementPanels *placementPanels() const { return placementPanels_; }
    ResultsPanel *resultsPanel() const { return resultsPanel_; }
    ComponentTablePanel *componentTable() const { return componentTable_; }
    CatalogueController *catalogue() const { return catalogue_; }
    AngleExplorerPanel *angleExplorer() const { return angleExplorer_; }
    MeasuringPanel *measuringPanel() const { return measuringPanel_; }
    AngleExplorer *angleExplorerTools() const { return angleExplorerTools_; }
    MeasuringTools *measuringTools() const { return measuringTools_; }
    ResultsDisplay *resultsDisplay() const { return resultsDisplay_; }
    LocationControl *locationControl() const { return locationControl_; }
    SectionFiles *sectionFiles() const { return sectionFiles_; }
    PracticePanel *practicePanel() const { return practicePanel_; }
    LoadsPanel *loadsPanel() const { return loadsPanel_; }

signals:
    // The program is to end now.
    void quitRequested();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Closing the window frame ends the program like the background click, question included.
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadTables();
    void setUpPracticeMode();
    void acceptWorkTableSize();
    void followUndoneSize();
    void showComponentTable();
    void showConclusions();
    // The door, the background click, the close button and the end of the session: with
    // unsaved work, the program ends only after the student's answer.
    void leaveAfterAsking();
    // The student has decided to go: the program ends and no window asks again.
    void leave();
    bool mayLeave();
    void startNewSection();
    // "viga.sorvelia* — Sorvelia" while the section of a file has unsaved changes.
    void updateTitle();
    void hoverBareBackground();
    void hoverSectionButton();
    void hideCrosshair();
    void updateClock();
    void focusWindowChanged(QWindow *window);

    void createActions();

    platform::Services services_;
    document::SectionDocument *document_ = nullptr;
    const assembly::Workspace &workspace_;
    QAction *undoAction_ = nullptr;
    QAction *redoAction_ = nullptr;
    QAction *saveAction_ = nullptr;
    QAction *openAction_ = nullptr;
    QAction *removeAction_ = nullptr;
    QAction *practiceModeAction_ = nullptr;
    EnterChain *keys_ = nullptr;
    WorkTable *workTable_ = nullptr;
    ScalePanel *scalePanel_ = nullptr;
    SectionMenu *sectionMenu_ = nullptr;
    ToolPanel *toolPanel_ = nullptr;
    PlacementPanels *placementPanels_ = nullptr;
    LoadsPanel *loadsPanel_ = nullptr;
    ResultsPanel *resultsPanel_ = nullptr;
    ComponentTablePanel *componentTable_ = nullptr;
    CataloguePanel *cataloguePanel_ = nullptr;
    CatalogueController *catalogue_ = nullptr;
    AngleExplorerPanel *angleExplorer_ = nullptr;
    MeasuringPanel *measuringPanel_ = nullptr;
    AngleExplorer *angleExplorerTools_ = nullptr;
    MeasuringTools *measuringTools_ = nullptr;
    ResultsDisplay *resultsDisplay_ = nullptr;
    LocationControl *locationControl_ = nullptr;
    KindSelection *kindSelection_ = nullptr;
    FigurePlacements *figurePlacements_ = nullptr;
    ProfilePlacements *profilePlacements_ = nullptr;
    SectionFiles *sectionFiles_ = nullptr;
    PracticePanel *practicePanel_ = nullptr;
    QTimer *timer1_ = nullptr;
    std::unique_ptr<ConclusionsWindow> conclusions_;
    QPointer<QWindow> previousFocus_;
    QWidget *dragged_ = nullptr;
    int formColourIndex_ = 0;
    int setUpRuns_ = 0;
    bool leaving_ = false;
};

} // namespace sorvelia::ui

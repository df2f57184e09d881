// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/SectionDocument.h"
#include "platform/Services.h"

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QString>

class QLineEdit;

namespace sorvelia::assembly {
struct Workspace;
} // namespace sorvelia::assembly

namespace sorvelia::ui {

class EnterChain;
class MeasuringPanel;
class PlacementPanels;
class SectionMenu;
class WorkTable;

// The work table as a measuring surface: pointer coordinates and the crosshair, the keys typed
// on the table, the distance ruler, the length-and-angle panel and the coordinate note.
class MeasuringTools : public QObject
{
    Q_OBJECT
public:
    MeasuringTools(QWidget *form, WorkTable *workTable, MeasuringPanel *panel,
                   PlacementPanels *placements, SectionMenu *menu,
                   document::SectionDocument &document, const platform::Services &services);

    // Part of every set-up of the Main window.
    void switchCrosshairOn() { crosshairMode_ = 1; }
    // The pointer is over the window's bare background.
    void pointerLeft();

    void trackPointer(QPoint twips);
    void keyTyped(const QString &text);
    void keyReleased(int key);
    void createNote(QPoint twips);
    void openPanel();
    void calculate();
    void closePanel();
    void clearMarks();
    void setCompactView(bool compact);
    void toggleHelp();
    // The distance box's "Salir", and the second M without the marker.
    void rulerOff(bool showMarker);

    // The section changed: the crosshair, or the axes frozen at the pointer along the principal
    // directions, stood over the one before.
    void documentChanged(document::SectionChange change);

    int crosshairMode() const { return crosshairMode_; }
    bool axesFrozen() const { return axesFrozen_; }
    int crosshairColour() const { return crosshairColour_; }
    bool angleMode() const { return angleMode_; }
    QPoint notePosition() const { return notePosition_; }
    bool noteDraggable() const { return noteDraggable_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rulerOn(QPointF at);
    void axesAtPointer();
    void setPoint(int point, QPointF at, double u, double v);
    void handCoordinatesToPanel();
    void emptyPanelCoordinates();
    void dragOver(QPoint twips, QPoint formPixels);
    void stampNote();
    bool noteFilter(QEvent *event);
    bool panelFilter(QEvent *event);
    void setDistanceColours(const QColor &text, const QColor &background);

    QWidget *form_;
    WorkTable *workTable_;
    MeasuringPanel *panel_;
    PlacementPanels *placements_;
    SectionMenu *menu_;
    document::SectionDocument &doc_;
    const assembly::Workspace &workspace_; // written through the document
    platform::Services services_;
    EnterChain *keys_ = nullptr;

    int mouseX_ = 0;
    int mouseY_ = 0;
    double cursorRelX_ = 0.0;
    double cursorRelY_ = 0.0;
    double cursorUnitX_ = 0.0;
    double cursorUnitY_ = 0.0;
    int crosshairMode_ = 0;
    bool axesFrozen_ = false;
    int crosshairColour_ = 0;
    double rulerOriginX_ = 0.0;
    double rulerOriginY_ = 0.0;
    bool angleMode_ = false;
    QString noteText_;
    QPoint notePosition_;
    bool noteDraggable_ = false;
    bool draggingNote_ = false;
    bool draggingPanel_ = false;
    QColor distanceText_;
    QColor distanceBackground_;
};

} // namespace sorvelia::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/SectionLoads.h"
#include "assembly/Workspace.h"
#include "document/SectionDocument.h"
#include "platform/Services.h"

#include <QObject>
#include <QWidget>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;

namespace sorvelia::platform {
class Button3D;
class Check3D;
class OverlayLine;
class OverlayPolygon;
class OverlayShape;
class Panel3D;
class PictureButton3D;
} // namespace sorvelia::platform

namespace sorvelia::ui {

class EnterChain;
class ResultsPanel;
class WorkTable;

inline constexpr const char *kLoadsCaption = "Cargas y Tensiones";
// The convention, in small type in the panel.
inline constexpr const char *kLoadsConvention
    = "x, y desde G según los ejes del dibujo. N > 0 tracciona. Mx = ∫σ·y dA, My = ∫σ·x dA: "
      "Mx > 0 estira las fibras sobre G, My > 0 las de la derecha. N en (ex, ey) equivale a "
      "Mx = N·ey, My = N·ex. σ = N/A + (Mx·Jy − My·Jxy)/D·y + (My·Jx − Mx·Jxy)/D·x, "
      "D = Jx·Jy − Jxy².";

// The neutral axis's own colour on the work table, and the tint of the side in tension.
inline const QColor kNeutralAxisColour {230, 110, 0};
inline const QColor kTensionTint {255, 60, 60, 60};
inline const QColor kKernColour {0, 120, 60};

// The small diagram of the stresses across the section, along the normal to the neutral axis:
// tension on the right of its base line, compression on the left, each with its extreme value.
class StressDiagram : public QWidget
{
    Q_OBJECT
public:
    explicit StressDiagram(QWidget *parent = nullptr);
    // Nothing: an empty diagram.
    void setStresses(std::optional<std::pair<double, double>> minAndMax);
    std::optional<std::pair<double, double>> stresses() const { return stresses_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<std::pair<double, double>> stresses_;
};

// "Cargas" at the foot of the results panel and the panel it opens over the left column: the
// axial force and the two moments (or the force and its point), the stresses they cause with
// the neutral axis and the kern, drawn on the work table while the panel is open. Like the
// other panels of the results, whatever hides the results closes it.
class LoadsPanel : public QObject
{
    Q_OBJECT
public:
    LoadsPanel(QWidget *form, document::SectionDocument &document,
               const platform::Services &services, ResultsPanel *results, WorkTable *workTable);

    platform::PictureButton3D *openButton() const { return open_; }
    platform::Panel3D *panel() const { return panel_; }
    QLineEdit *axialBox() const { return n_; }
    QLineEdit *momentXBox() const { return mx_; }
    QLineEdit *momentYBox() const { return my_; }
    QLineEdit *eccentricityXBox() const { return ex_; }
    QLineEdit *eccentricityYBox() const { return ey_; }
    platform::Check3D *eccentricCheck() const { return eccentric_; }
    platform::Button3D *acceptButton() const { return accept_; }
    platform::Button3D *kernButton() const { return kern_; }
    platform::Button3D *closeButton() const { return close_; }
    StressDiagram *diagram() const { return diagram_; }

    void open();
    void close();
    // Everything the panel and the work table show, from the Workspace.
    void refresh();

signals:
    // The loads on the section changed (accepted in the panel).
    void loadsChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void accept();
    void switchEccentric(bool on);
    void showEquivalentMoments();
    void writeBoxes();
    void drawOnTable(const std::optional<assembly::SectionStresses> &s);
    void hideFromTable();
    void showPointerStress(QPoint twips);
    QPoint tableTwips(core::Point cm) const;

    document::SectionDocument &doc_;
    const assembly::Workspace &ws_;
    platform::Services services_;
    QWidget *results_;
    WorkTable *table_;
    EnterChain *keys_ = nullptr;
    platform::PictureButton3D *open_ = nullptr;
    platform::Panel3D *panel_ = nullptr;
    platform::Check3D *eccentric_ = nullptr;
    QLabel *eccentricityCaption_ = nullptr;
    QLineEdit *n_ = nullptr, *mx_ = nullptr, *my_ = nullptr, *ex_ = nullptr, *ey_ = nullptr;
    platform::Button3D *accept_ = nullptr;
    QLabel *sigmaMax_ = nullptr, *sigmaMaxPoint_ = nullptr;
    QLabel *sigmaMin_ = nullptr, *sigmaMinPoint_ = nullptr;
    QLabel *axis_ = nullptr;
    StressDiagram *diagram_ = nullptr;
    platform::Button3D *kern_ = nullptr;
    QLabel *kernPlace_ = nullptr;
    platform::Button3D *close_ = nullptr;
    QLabel *pointerStress_ = nullptr;
    platform::OverlayLine *axisLine_ = nullptr;
    platform::OverlayPolygon *tension_ = nullptr;
    platform::OverlayPolygon *kernOutline_ = nullptr;
    platform::OverlayShape *loadPoint_ = nullptr;
    // What the pointer reads while the panel is open: the stresses and the material.
    std::optional<core::StressPlane> plane_;
    std::vector<core::SignedOutline> outlines_;
    std::vector<std::pair<core::Point, core::Point>> bounds_; // of each outline, to test first
};

} // namespace sorvelia::ui

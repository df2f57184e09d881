// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ComponentKind.h"

#include <QList>
#include <QObject>
#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace sorvelia::platform {
class Button3D;
class Check3D;
class Frame3D;
class Option3D;
class Panel3D;
} // namespace sorvelia::platform

namespace sorvelia::ui {

class EnterChain;

// The three boxes under every input panel that show what was placed.
struct PlacedResultBoxes
{
    QLabel *areaCaption = nullptr; // "Area:"
    QLineEdit *area = nullptr;
    QLabel *centroidXCaption = nullptr; // "-X-(c.d.g.)"
    QLineEdit *centroidX = nullptr;
    QLabel *centroidYCaption = nullptr; // "-Y-(c.d.g)"
    QLineEdit *centroidY = nullptr;
};

// IPN (Panel3D7), UPN (Panel3D8) and wide flange (Panel3D4): a number and a corner point.
struct ProfileInputPanel
{
    platform::Panel3D *panel = nullptr;
    platform::Frame3D *frame = nullptr;
    QLabel *numberLabel = nullptr; // Label15, Label18, Label8
    QLineEdit *number = nullptr; // Text13, Text16, Text21
    QLabel *pointLabel = nullptr; // Label16, Label3, Label7
    QLineEdit *x = nullptr; // Text14, Text17, Text8
    QLineEdit *y = nullptr; // Text12, Text15, Text22
    platform::Button3D *confirm = nullptr; // Command3D5, Command3D6, Command3D3
    PlacedResultBoxes results;
};

// Angles, T and Z share Panel3D9; the placement relabels it per kind.
struct AngleInputPanel
{
    platform::Panel3D *panel = nullptr; // Panel3D9
    platform::Frame3D *frame = nullptr; // Frame3D8
    QLabel *legLabel = nullptr; // Label23
    QLineEdit *leg = nullptr; // Text20
    QLabel *shortLegLabel = nullptr; // Label52
    QLineEdit *shortLeg = nullptr; // Text60
    QLabel *kindLabel = nullptr; // Label22
    QLabel *unitLabel = nullptr; // Label60
    QLabel *pointLabel = nullptr; // Label20
    QLineEdit *x = nullptr; // Text18
    QLineEdit *y = nullptr; // Text19
    platform::Check3D *wideBase = nullptr; // Check3D5
    platform::Button3D *equalConfirm = nullptr; // Command3D8
    platform::Button3D *unequalConfirm = nullptr; // Command3D25
    platform::Button3D *tConfirm = nullptr; // Command3D9
    platform::Button3D *zConfirm = nullptr; // Command3D42
    PlacedResultBoxes results;
};

struct RectangleInputPanel
{
    platform::Panel3D *panel = nullptr; // Panel3D6
    platform::Frame3D *frame = nullptr; // Frame3D5
    QLabel *longSideLabel = nullptr; // Label13
    QLineEdit *longSide = nullptr; // Text11
    QLabel *shortSideLabel = nullptr; // Label12
    QLineEdit *shortSide = nullptr; // Text39
    QLabel *pointLabel = nullptr; // Label10
    QLineEdit *x = nullptr; // Text9
    QLineEdit *y = nullptr; // Text10
    platform::Check3D *concentric = nullptr; // Check3D6
    platform::Check3D *hole = nullptr; // Check3D3
    platform::Button3D *confirm = nullptr; // Command3D4
    PlacedResultBoxes results;
};

struct CircleInputPanel
{
    platform::Panel3D *panel = nullptr; // Panel3D15
    platform::Frame3D *frame = nullptr; // Frame3D10
    QLabel *radiusLabel = nullptr; // Label57
    QLineEdit *radius = nullptr; // Text57
    QLabel *pointLabel = nullptr; // Label53
    QLineEdit *x = nullptr; // Text56
    QLineEdit *y = nullptr; // Text58
    platform::Check3D *hole = nullptr; // Check3D4
    platform::Button3D *confirm = nullptr; // Command3D34
    PlacedResultBoxes results;
};

// The thickness menu of the angles (Panel3D14).
struct ThicknessMenu
{
    platform::Panel3D *panel = nullptr;
    platform::Frame3D *frame = nullptr; // Frame3D13
    std::array<platform::Option3D *, 7> options {}; // Option3D1(1) ... (7), at [0] ... [6]
    platform::Button3D *confirm = nullptr; // Command3D32
    platform::Button3D *back = nullptr; // Command3D30
};

// The six input panels of the section kinds and the angles' thickness menu, all hidden at start,
// with the Enter and Esc rules of their boxes.
class PlacementPanels : public QObject
{
    Q_OBJECT
public:
    // `componentKind` gives the kind last chosen: it decides which confirm button of the shared
    // angle, T and Z panel the Enter chain ends on.
    PlacementPanels(QWidget *form, std::function<core::ComponentKind()> componentKind);

    const ProfileInputPanel &ipn() const { return ipn_; }
    const ProfileInputPanel &upn() const { return upn_; }
    const ProfileInputPanel &wideFlange() const { return wideFlange_; }
    const AngleInputPanel &angle() const { return angle_; }
    const RectangleInputPanel &rectangle() const { return rectangle_; }
    const CircleInputPanel &circle() const { return circle_; }
    const ThicknessMenu &thicknessMenu() const { return thickness_; }

    // Panel3D7, Panel3D8, Panel3D4, Panel3D9, Panel3D6, Panel3D15.
    QList<QWidget *> inputPanels() const;
    // The input panels the component table covers: Panel3D9, Panel3D4, Panel3D6, Panel3D7.
    QList<QWidget *> panelsHiddenByComponentTable() const;

    // The confirm button of the angle panel that is meant for the current kind, or null when
    // none of them is shown.
    QPushButton *angleConfirmForKind() const;

    // The input panels back to their common place.
    void placeForSetUp();

private:
    void buildProfilePanel(QWidget *form, ProfileInputPanel &p, const QStringList &names,
                           const QString &caption);
    void buildAnglePanel(QWidget *form);
    void buildRectanglePanel(QWidget *form);
    void buildCirclePanel(QWidget *form);
    void buildThicknessMenu(QWidget *form);
    void installKeyRules();

    std::function<core::ComponentKind()> componentKind_;
    EnterChain *keys_ = nullptr;
    ProfileInputPanel ipn_;
    ProfileInputPanel upn_;
    ProfileInputPanel wideFlange_;
    AngleInputPanel angle_;
    RectangleInputPanel rectangle_;
    CircleInputPanel circle_;
    ThicknessMenu thickness_;
};

} // namespace sorvelia::ui

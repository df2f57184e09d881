// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QMap>
#include <QObject>
#include <optional>

class QLabel;

namespace sorvelia::platform {
class Frame3D;
class Panel3D;
class PictureButton3D;
class ShapeWidget;
class TwoStateButton3D;
} // namespace sorvelia::platform

namespace sorvelia::ui {

// The section menu bar: a frame three pages wide that scrolls inside its bar, with the 33
// section buttons, the page arrows, the tool buttons of the last page and the date and clock.
class SectionMenu : public QObject
{
    Q_OBJECT
public:
    // Left of Frame3D1 in Panel3D1 for each page.
    static constexpr int kPage1 = 120;
    static constexpr int kPage2 = -10680;
    static constexpr int kPage3 = -21500;

    // Where the arrows take the menu from a position, and whether the arrow then shows the left
    // arrow picture; nothing when the arrow does nothing there.
    struct Move
    {
        int position;
        bool leftArrow;
    };
    static Move arrow24(int position);
    static std::optional<Move> arrow37(int position);

    explicit SectionMenu(QWidget *form);

    platform::Panel3D *bar() const { return panel3D1_; }
    platform::Frame3D *frame() const { return frame3D1_; }
    int position() const;
    void setPosition(int left);

    // Command3D1(k), or nullptr for an index without a button (1).
    platform::PictureButton3D *sectionButton(int kind) const { return sectionButtons_.value(kind); }
    platform::PictureButton3D *printButton() const { return command3D35_; }
    platform::PictureButton3D *copyButton() const { return command3D33_; }
    platform::TwoStateButton3D *locationControl() const { return control3d_; }
    platform::PictureButton3D *catalogueButton() const { return command3D7_; }
    platform::PictureButton3D *conclusionsButton() const { return command3D23_; }
    platform::PictureButton3D *undoButton() const { return undoButton_; }
    platform::PictureButton3D *redoButton() const { return redoButton_; }
    platform::PictureButton3D *doorButton() const { return command3D13_; }
    platform::PictureButton3D *saveSectionButton() const { return saveSection_; }
    platform::PictureButton3D *openSectionButton() const { return openSection_; }
    platform::TwoStateButton3D *practiceModeButton() const { return practiceMode_; }
    QLabel *dateLabel() const { return label5_; }
    QLabel *clockLabel() const { return label6_; }
    platform::ShapeWidget *hoverFrame() const { return shape1_; }
    platform::ShapeWidget *chosenFrame() const { return shape5_; }

    // Both arrows with the right-arrow picture, the menu at page 1.
    void resetToFirstPage();
    // The door drawn in red while the pointer is on it, the plain door elsewhere.
    void setDoorHighlighted(bool red);
    // Shows the red hover frame around a section button.
    void showHoverFrame(int kind);

signals:
    void sectionChosen(int kind);
    void sectionHovered(int kind);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pressArrow24();
    void pressArrow37();
    // An arrow's picture and the words that go with it.
    void showArrow(platform::PictureButton3D *arrow, bool left);

    platform::Panel3D *panel3D1_ = nullptr;
    platform::Frame3D *frame3D1_ = nullptr;
    QMap<int, platform::PictureButton3D *> sectionButtons_;
    platform::PictureButton3D *command3D24_ = nullptr;
    platform::PictureButton3D *command3D37_ = nullptr;
    platform::PictureButton3D *command3D35_ = nullptr;
    platform::PictureButton3D *command3D33_ = nullptr;
    platform::TwoStateButton3D *control3d_ = nullptr;
    platform::PictureButton3D *command3D7_ = nullptr;
    platform::PictureButton3D *command3D23_ = nullptr;
    platform::PictureButton3D *undoButton_ = nullptr;
    platform::PictureButton3D *redoButton_ = nullptr;
    platform::PictureButton3D *command3D13_ = nullptr;
    platform::PictureButton3D *saveSection_ = nullptr;
    platform::PictureButton3D *openSection_ = nullptr;
    platform::TwoStateButton3D *practiceMode_ = nullptr;
    QLabel *label5_ = nullptr;
    QLabel *label6_ = nullptr;
    platform::ShapeWidget *shape1_ = nullptr;
    platform::ShapeWidget *shape5_ = nullptr;
    QIcon leftArrow_;
    QIcon rightArrow_;
    QIcon door_;
    QIcon redDoor_;
    bool doorRed_ = false;
};

} // namespace sorvelia::ui

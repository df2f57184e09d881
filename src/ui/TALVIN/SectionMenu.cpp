// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TALVIN/SectionMenu.h"

#include "assembly/ComponentKinds.h"
#include "platform/Button3D.h"
#include "platform/Palette.h"
#include "platform/Panel3D.h"
#include "platform/ShapeWidget.h"
#include "platform/Twips.h"
#include "ui/Controls.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace sorvelia::ui {

using platform::Palette;
using platform::placeTwips;

namespace {

// The buttons in the order they stand on the first two pages.
constexpr int kPage1Kinds[] = {6, 7, 0, 2, 3, 4, 5, 10, 11, 13, 12, 17, 16, 14, 15, 23};
// The kinds of the second page, fifteen from left to right. With the sixteen of the first page and
// kinds 8 and 9, which the constructor adds by hand, they make the 33 section buttons. A kind
// listed twice would get two buttons, of which the map keeps just the later.
constexpr int kPage2Kinds[] = {22, 21, 20, 19, 18, 24, 25, 29, 26, 28, 27, 32, 31, 33, 30};
// Left to left distance in twips. A button is 615 wide, so 45 stay free between neighbours.
constexpr int kButtonStep = 660;
// Lefts inside the frame, not the bar. Page 1 ends with a button at 240 + 15 * 660 = 10140, whose
// right edge 10755 stays clear of the arrow at 10860.
constexpr int kPage1First = 240;
// Page 2 begins past that arrow and ends at 11580 + 14 * 660 = 20820, with its right edge 21435
// before the second arrow at 21720.
constexpr int kPage2First = 11580;

// The menu's buttons are numbered by their kind's code.
const assembly::KindFacts &factsOfButton(int code)
{
    // A code without a kind gets the facts of Unused1, so callers need no check of their own.
    return assembly::kindFacts(
        assembly::kindFromCode(code).value_or(assembly::ComponentKind::Unused1));
}

QString kindToolTip(int kind)
{
    // A string_view need not end in a null character, so its size is passed along with the data.
    const std::string_view name = factsOfButton(kind).name;
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

platform::ShapeWidget *makeFrameShape(QWidget *parent, const QString &name, const QColor &border)
{
    auto *shape = new platform::ShapeWidget(parent);
    shape->setObjectName(name);
    shape->setBorderColour(border);
    // A little larger than the 615 by 615 buttons, so that the border shows all round one.
    platform::resizeTwips(shape, 660, 690);
    shape->hide();
    return shape;
}

} // namespace

SectionMenu::Move SectionMenu::arrow24(int position)
{
    // Only the exact position of page 1 leads forward; from anywhere else, even page 3, the menu
    // goes back to page 1. The arrow at 10860 stands at 10980 in the bar on page 1 and at 180 on
    // page 2, so one button serves as both "next" and "previous".
    if (position == kPage1)
        return {kPage2, true};
    return {kPage1, false};
}

std::optional<SectionMenu::Move> SectionMenu::arrow37(int position)
{
    // The same scheme one page further on: the arrow at 21720 stands at 11040 in the bar on page 2
    // and at 220 on page 3. From page 1 or a place between pages there is no move.
    if (position == kPage2)
        return Move {kPage3, true};
    if (position == kPage3)
        return Move {kPage2, false};
    return std::nullopt;
}

// Builds the whole bar once. The widgets hang below the form by Qt parentage, which also destroys
// them. The four icons are loaded in the initialiser list because the body already draws the
// arrows and the door with them.
SectionMenu::SectionMenu(QWidget *form)
    : QObject(form),
      leftArrow_(QStringLiteral(":/icons/arrow_left.svg")),
      rightArrow_(QStringLiteral(":/icons/arrow_right.svg")),
      door_(QStringLiteral(":/icons/door.svg")),
      redDoor_(QStringLiteral(":/icons/door_red.svg"))
{
    setObjectName(QStringLiteral("SectionMenu"));
    panel3D1_ = new platform::Panel3D(form);
    panel3D1_->setObjectName(QStringLiteral("Panel3D1"));
    placeTwips(panel3D1_, 180, 7740, 12120, 1095);
    // The bar starts hidden and nothing in this class shows it; that is done through bar().
    panel3D1_->hide();

    frame3D1_ = new platform::Frame3D(QStringLiteral("Menú de Secciones"), panel3D1_);
    frame3D1_->setObjectName(QStringLiteral("Frame3D1"));
    // Starting at kPage1 matters: the arrows find the current page from this left alone.
    placeTwips(frame3D1_, kPage1, 30, 33200, 975);
    // Without tracking, moves arrive only while a mouse button is held, and the door would not
    // turn plain again as the pointer crosses the bare frame.
    frame3D1_->setMouseTracking(true);
    frame3D1_->installEventFilter(this);

    // Makes one 615 by 615 picture button on the frame. The arrows pass no tip, since showArrow()
    // gives them their words.
    auto picture = [this](const QString &name, const QIcon &icon, int left, int top = 240,
                          const QString &tip = {}) {
        auto *button = new platform::PictureButton3D(icon, frame3D1_);
        button->setObjectName(name);
        button->setIconSize(QSize(32, 32));
        describeButton(button, tip);
        placeTwips(button, left, top, 615, 615);
        return button;
    };
    // One section button: its kind picks the object name, the picture and the tool tip, and is its
    // key in the map.
    auto section = [&](int kind, int left, int top) {
        auto *button = picture(indexedName(QStringLiteral("Command3D1"), kind),
                               QIcon(QStringLiteral(":/sections/kind_%1.svg").arg(kind)), left, top,
                               kindToolTip(kind));
        sectionButtons_.insert(kind, button);
        // Lets eventFilter() notice the pointer on this button.
        button->installEventFilter(this);
        // The kind is captured by value because the connection outlives this call and its locals.
        connect(button, &QPushButton::clicked, this, [this, kind] { emit sectionChosen(kind); });
    };
    // The height differs from kind to kind and comes from the kind's facts, while the left follows
    // from the place in the list.
    auto topFor = [](int kind) { return factsOfButton(kind).iconTop; };
    int left = kPage1First;
    for (int kind : kPage1Kinds) {
        section(kind, left, topFor(kind));
        left += kButtonStep;
    }
    left = kPage2First;
    for (int kind : kPage2Kinds) {
        section(kind, left, topFor(kind));
        left += kButtonStep;
    }
    // The two right-triangle kinds lie above the visible strip and cannot be reached.
    section(8, kPage1First, -3360);
    section(9, kPage1First + kButtonStep, -3360);

    command3D24_ = picture(QStringLiteral("Command3D24"), rightArrow_, 10860);
    command3D37_ = picture(QStringLiteral("Command3D37"), rightArrow_, 21720);
    // Both arrows start as "next page", which matches the frame standing at page 1.
    showArrow(command3D24_, false);
    showArrow(command3D37_, false);
    connect(command3D24_, &QPushButton::clicked, this, &SectionMenu::pressArrow24);
    connect(command3D37_, &QPushButton::clicked, this, &SectionMenu::pressArrow37);
    command3D35_
        = picture(QStringLiteral("Command3D35"), QIcon(QStringLiteral(":/icons/printer.svg")),
                  22560, 240, QStringLiteral("Imprimir la ventana"));
    // Disabled from the start; nothing in this class enables it.
    command3D35_->setEnabled(false);
    command3D33_
        = picture(QStringLiteral("Command3D33"), QIcon(QStringLiteral(":/icons/pen_bulb.svg")),
                  23280, 240, QStringLiteral("Copiar la mesa de trabajo a Conclusiones"));

    // Made without the picture helper, because it holds two pictures, one for each state. It keeps
    // the 720 step of the tool buttons around it: 23280, 24000, 24720.
    control3d_ = new platform::TwoStateButton3D(frame3D1_);
    control3d_->setObjectName(QStringLiteral("control3d"));
    control3d_->setPictures(QIcon(QStringLiteral(":/icons/hand.svg")),
                            QIcon(QStringLiteral(":/icons/detective.svg")));
    control3d_->setIconSize(QSize(32, 32));
    describeButton(control3d_, QStringLiteral("Control de ubicación"));
    placeTwips(control3d_, 24000, 240, 615, 615);

    command3D7_ = picture(QStringLiteral("Command3D7"), QIcon(QStringLiteral(":/icons/book.svg")),
                          24720, 240, QStringLiteral("Tablas de perfiles"));
    command3D23_
        = picture(QStringLiteral("Command3D23"), QIcon(QStringLiteral(":/icons/quill.svg")), 25440,
                  240, QStringLiteral("Conclusiones"));
    saveSection_ = picture(QStringLiteral("saveSectionButton"),
                           QIcon(QStringLiteral(":/icons/section_save.svg")), 26160, 240,
                           QStringLiteral("Guardar la sección (Ctrl+S)"));
    openSection_ = picture(QStringLiteral("openSectionButton"),
                           QIcon(QStringLiteral(":/icons/section_open.svg")), 26880, 240,
                           QStringLiteral("Abrir una sección (Ctrl+O)"));
    undoButton_ = picture(QStringLiteral("undoButton"), QIcon(QStringLiteral(":/icons/undo.svg")),
                          27600, 240, QStringLiteral("Deshacer (Ctrl+Z)"));
    redoButton_ = picture(QStringLiteral("redoButton"), QIcon(QStringLiteral(":/icons/redo.svg")),
                          28320, 240, QStringLiteral("Rehacer (Ctrl+Y)"));
    practiceMode_ = new platform::TwoStateButton3D(frame3D1_);
    practiceMode_->setObjectName(QStringLiteral("practiceModeButton"));
    practiceMode_->setPictures(QIcon(QStringLiteral(":/icons/practice_off.svg")),
                               QIcon(QStringLiteral(":/icons/practice_on.svg")));
    practiceMode_->setIconSize(QSize(32, 32));
    describeButton(practiceMode_,
                   QStringLiteral("Modo práctica: comprobar sus propios resultados"));
    placeTwips(practiceMode_, 29040, 240, 615, 615);
    command3D13_ = picture(QStringLiteral("Command3D13"), door_, 32460, 240,
                           QStringLiteral("Salir del programa"));
    // The filter turns the door red when the pointer comes onto it.
    command3D13_->installEventFilter(this);

    // Both boxes start empty and are filled through dateLabel() and clockLabel(). Their right
    // edge, 31320 + 975 = 32295, stays left of the door at 32460.
    auto dateBox = [this](const QString &name, int top) {
        QLabel *label = makeLabel(frame3D1_, name, QString(), 31320, top, 975, 255, Qt::black,
                                  Palette::fromBgr(0x00E0FFFF));
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(false);
        return label;
    };
    label5_ = dateBox(QStringLiteral("Label5"), 240);
    label6_ = dateBox(QStringLiteral("Label6"), 600);

    shape1_ = makeFrameShape(frame3D1_, QStringLiteral("Shape1"), Palette::colour(12));
    // Stays hidden here; whoever marks the chosen section places and shows it through
    // chosenFrame().
    shape5_ = makeFrameShape(frame3D1_, QStringLiteral("Shape5"), Palette::colour(14));
}

int SectionMenu::position() const
{
    // The frame's own place is the only record of the page, so no separate page number can
    // disagree with it.
    return platform::twipsGeometry(frame3D1_).left();
}

void SectionMenu::setPosition(int left)
{
    // The top must stay the 30 given in the constructor; only the left scrolls.
    platform::moveTwips(frame3D1_, left, 30);
}

void SectionMenu::resetToFirstPage()
{
    showArrow(command3D37_, false);
    showArrow(command3D24_, false);
    setPosition(kPage1);
}

void SectionMenu::pressArrow24()
{
    // The position is read before the frame moves, as it decides both the target and the arrow's
    // new picture.
    const Move move = arrow24(position());
    setPosition(move.position);
    showArrow(command3D24_, move.leftArrow);
}

void SectionMenu::pressArrow37()
{
    // Without a move, both the frame and the arrow's picture stay as they are.
    if (const auto move = arrow37(position())) {
        setPosition(move->position);
        showArrow(command3D37_, move->leftArrow);
    }
}

void SectionMenu::showArrow(platform::PictureButton3D *arrow, bool left)
{
    // Picture and words change together, so the tip describes what the next press does.
    arrow->setPicture(left ? leftArrow_ : rightArrow_);
    describeButton(arrow,
                   left ? QStringLiteral("Página anterior del menú")
                        : QStringLiteral("Página siguiente del menú"));
}

void SectionMenu::setDoorHighlighted(bool red)
{
    // Mouse moves call this again and again; the picture is set only when the state really
    // changes. doorRed_ starts false, in step with the plain door set in the constructor.
    if (red == doorRed_)
        return;
    doorRed_ = red;
    command3D13_->setPicture(red ? redDoor_ : door_);
}

void SectionMenu::showHoverFrame(int kind)
{
    // value() gives a null pointer for a kind without a button, such as 1, and the frame then
    // stays where it was.
    platform::PictureButton3D *button = sectionButtons_.value(kind);
    if (!button)
        return;
    const QRect at = platform::twipsGeometry(button);
    // Spreads the spare size round the button: 660 - 615 = 45 across gives 20 left and 25 right,
    // 690 - 615 = 75 down gives 40 above and 35 below. Kind 0, third on page 1 at 240 + 2 * 660 =
    // 1560, gets its frame at 1540.
    platform::moveTwips(shape1_, at.left() - 20, at.top() - 40);
    shape1_->show();
    shape1_->raise();
}

bool SectionMenu::eventFilter(QObject *watched, QEvent *event)
{
    // Several event types count as hovering, so the marks follow the pointer whether it has just
    // come in or moves within the widget.
    const bool hover = event->type() == QEvent::Enter || event->type() == QEvent::MouseMove
        || event->type() == QEvent::HoverMove;
    if (hover) {
        if (watched == command3D13_) {
            setDoorHighlighted(true);
        } else if (watched == frame3D1_) {
            // Moves over the buttons reach the frame too; only its bare surface counts.
            const bool bare = event->type() != QEvent::MouseMove
                || !frame3D1_->childAt(static_cast<QMouseEvent *>(event)->position().toPoint());
            // The cast to QMouseEvent is reached only for a MouseMove; an Enter or HoverMove on
            // the frame counts as bare without a look at the position.
            if (bare)
                setDoorHighlighted(false);
        } else {
            // The map is keyed by kind, so the button is searched for by its pointer to get the
            // kind back.
            for (auto it = sectionButtons_.cbegin(); it != sectionButtons_.cend(); ++it)
                if (it.value() == watched) {
                    showHoverFrame(it.key());
                    // Sent for each hover event, not once per visit, so receivers must bear
                    // repeats of the same kind.
                    emit sectionHovered(it.key());
                    break;
                }
        }
    }
    // The event is only observed: the base class returns false, and the button or frame still
    // handles it.
    return QObject::eventFilter(watched, event);
}

} // namespace sorvelia::ui

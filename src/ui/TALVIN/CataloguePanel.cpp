// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TALVIN/CataloguePanel.h"

#include "platform/Button3D.h"
#include "platform/Grid.h"
#include "platform/Palette.h"
#include "platform/Panel3D.h"
#include "platform/Twips.h"
#include "ui/Controls.h"

#include <QLabel>
#include <QSvgWidget>

namespace sorvelia::ui {

using platform::Palette;
using platform::placeTwips;

namespace {

// Twips relative to the form. These positions are named because the constructor and placeForSetUp
// both use them and must agree.
constexpr int panelLeft = 800;
constexpr int panelTop = 1600;
// Relative to the catalogue panel, while the picture's position below is relative to the card.
constexpr int detailLeft = 120;
constexpr int detailTop = 180;
constexpr int pictureLeft = 180;
constexpr int pictureTop = 150;

struct FamilyButton
{
    const char *name;
    const char *caption;
    // Each left is the previous left plus its width plus 60: 180 + 1050 + 60 = 1290 for the second
    // button. The last gives 8475 + 870 + 60 = 9405, where "Salir" stands, so widening one caption
    // shifts everything to its right.
    int left;
    int width;
};

// One row under the grid, each as wide as its caption needs, 60 twips apart.
constexpr std::array<FamilyButton, 7> familyButtonLayout = {{
    {"Command3D11", "Perfiles IPN", 180, 1050},
    {"Command3D12", "Perfiles UPN", 1290, 1125},
    {"Command3D17", "Ang.Lados Iguales", 2475, 1545},
    {"Command3D22", "Ang.Lados Desiguales", 4080, 1830},
    {"Command3D18", "Perfiles Ala Ancha", 5970, 1515},
    {"Command3D36", "Perfiles T", 7545, 870},
    {"Command3D43", "Perfiles Z", 8475, 870},
}};
// Picture2(code), by family code - 1.
constexpr std::array<const char *, 7> pictureNames = {
    "ipn", "upn", "equal_angle", "unequal_angle", "wide_flange", "t", "z",
};

// The grid ends at 180 + 4575 = 4755, so the row starts 165 twips below it and ends at 5295,
// inside the panel's height of 5475.
constexpr int buttonTop = 4920;
constexpr int buttonHeight = 375;

// Family codes start at 1. A code of 0 would wrap round to the largest size_t, which the callers'
// at() turns into an exception instead of a wrong widget.
std::size_t familyIndex(catalogue::ProfileFamily family)
{
    return static_cast<std::size_t>(family) - 1;
}

} // namespace

// Every widget gets the form, the panel or the card as its Qt parent and is deleted with it; the
// members are plain pointers that own nothing.
CataloguePanel::CataloguePanel(QWidget *form) : QObject(form)
{
    setObjectName(QStringLiteral("CataloguePanel"));
    panel_ = new platform::Panel3D(form);
    panel_->setObjectName(QStringLiteral("Panel3D5"));
    panel_->setFont(sansSerif());
    placeTwips(panel_, panelLeft, panelTop, 10395, 5475);
    panel_->hide();

    grid4_ = new platform::Grid(panel_);
    grid4_->setObjectName(QStringLiteral("Grid4"));
    grid4_->setRows(125);
    grid4_->setCols(27);
    grid4_->setBackgroundColour(Palette::fromBgr(0x00E0FFFF));
    placeTwips(grid4_, 180, 180, 10095, 4575);

    for (std::size_t i = 0; i < familyButtons_.size(); ++i) {
        // The position in the layout table is the family code minus 1, so its rows must keep the
        // order of the codes, or familyButton would return another family's button.
        const FamilyButton &b = familyButtonLayout[i];
        familyButtons_[i]
            = makeButton(panel_, QString::fromLatin1(b.name), QString::fromUtf8(b.caption), b.left,
                         buttonTop, b.width, buttonHeight);
        familyButtons_[i]->setCaptionColour(Qt::black);
    }
    command3D19_ = makeButton(panel_, QStringLiteral("Command3D19"), QStringLiteral("Salir"), 9405,
                              buttonTop, 855, buttonHeight);
    command3D19_->setCaptionColour(Palette::fromBgr(0x000000FF));

    // The data card lies over the grid, made after it so that it is drawn on top.
    panel3D11_ = new platform::Panel3D(panel_);
    panel3D11_->setObjectName(QStringLiteral("Panel3D11"));
    // The card ends at 4755 like the grid, so the row of family buttons stays free below it and
    // another family can be chosen while the card is open.
    placeTwips(panel3D11_, detailLeft, detailTop, 10120, 4575);
    panel3D11_->hide();
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        auto *picture = new QSvgWidget(panel3D11_);
        picture->setObjectName(indexedName(QStringLiteral("Picture2"), int(i) + 1));
        placeTwips(picture, pictureLeft, pictureTop, 5835, 4155);
        // All seven drawings are loaded once, here, and later only shown or hidden. Index 0 loads
        // ":/pictures/card_ipn.svg".
        picture->load(
            QStringLiteral(":/pictures/card_%1.svg").arg(QString::fromLatin1(pictureNames[i])));
        picture->hide();
        pictures_[i] = picture;
    }
    // Lines 1 to 10 in a column beside the drawing, 11 to 20 in a second one.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // For i = 13 this gives column 1 and row 3, so Label30(14) stands at left 6180 + 1980 =
        // 8160 and top 120 + 360 * 3 = 1200.
        const int column = int(i) / 10;
        const int row = int(i) % 10;
        lines_[i] = makeLabel(panel3D11_, indexedName(QStringLiteral("Label30"), int(i) + 1),
                              QString(), 6180 + 1980 * column, 120 + 360 * row, 1755, 255,
                              Qt::black, Palette::fromBgr(0x00C0E0FF));
        lines_[i]->setWordWrap(false);
    }
    command3D31_ = makeButton(panel3D11_, QStringLiteral("Command3D31"),
                              QStringLiteral("Otro Perfil"), 7140, 3960, 1215, 375);

    // Hiding the card leaves its texts and drawing in place; the next double click in the grid
    // overwrites the texts.
    connect(command3D31_, &QPushButton::clicked, panel3D11_, &QWidget::hide);
}

platform::Button3D *CataloguePanel::familyButton(catalogue::ProfileFamily family) const
{
    return familyButtons_.at(familyIndex(family));
}

QList<platform::Button3D *> CataloguePanel::familyButtons() const
{
    return {familyButtons_.begin(), familyButtons_.end()};
}

QSvgWidget *CataloguePanel::familyPicture(catalogue::ProfileFamily family) const
{
    return pictures_.at(familyIndex(family));
}

// Valid lines are 1 to 20; with any other number at() throws.
QLabel *CataloguePanel::detailLine(int line) const
{
    return lines_.at(static_cast<std::size_t>(line - 1));
}

// Puts the panel, the card and the drawings back where the constructor placed them. The grid, the
// buttons and the lines are not touched, as they move with their parents.
void CataloguePanel::placeForSetUp()
{
    platform::moveTwips(panel_, panelLeft, panelTop);
    platform::moveTwips(panel3D11_, detailLeft, detailTop);
    for (QSvgWidget *picture : pictures_)
        platform::moveTwips(picture, pictureLeft, pictureTop);
}

} // namespace sorvelia::ui

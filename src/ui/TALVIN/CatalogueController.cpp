// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TALVIN/CatalogueController.h"

#include "assembly/ComponentKinds.h"
#include "assembly/Workspace.h"
#include "catalogue/DataCard.h"
#include "catalogue/FileSystemTableSource.h"
#include "platform/Button3D.h"
#include "platform/Grid.h"
#include "platform/Palette.h"
#include "platform/Panel3D.h"
#include "ui/TALVIN/CataloguePanel.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QSvgWidget>

namespace sorvelia::ui {

using catalogue::ProfileFamily;
using platform::Palette;

namespace {

const QColor &cardColour()
{
    // Made at the first call and shared after that, so no colour is built while the program's
    // globals are still being set up.
    static const QColor colour = Palette::fromBgr(0x00C0E0FF);
    return colour;
}

// Indices for Palette::colour, not colour values.
constexpr int kYellow = 14;
constexpr int kGreen = 2;

// The catalogue steps write on the window's grid through this.
class GridSurface : public catalogue::CatalogueGridSurface
{
public:
    // The grid is borrowed, not owned, and has to outlive this surface.
    explicit GridSurface(platform::Grid *grid) : grid_(grid) { }

    std::string text(int row, int col) const override
    {
        return grid_->text(row, col).toStdString();
    }

    void setText(int row, int col, std::string_view text) override
    {
        // A data cell never written is empty already; clearing it would only fill the grid
        // with empty items. Headings are always written: one never written shows a number.
        if (text.empty() && row > 0 && col > 0 && grid_->text(row, col).isEmpty())
            return;
        // A string_view need not end in a null character, so the length is passed along with the
        // bytes.
        grid_->setText(row, col, QString::fromUtf8(text.data(), qsizetype(text.size())));
    }

    void setCurrentCell(int row, int col) override { grid_->setCurrentCell(row, col); }
    void setRowHeight(int row, int twips) override { grid_->setRowHeight(row, twips); }
    void setColWidth(int col, int twips) override { grid_->setColWidth(col, twips); }

private:
    platform::Grid *grid_;
};

} // namespace

// The workspace is held by reference and must outlive the controller; the services are copied. All
// catalogue steps write through the one surface made here for the panel's grid.
CatalogueController::CatalogueController(CataloguePanel *panel, const platform::Services &services,
                                         const assembly::Workspace &workspace, QObject *parent)
    : QObject(parent),
      panel_(panel),
      services_(services),
      workspace_(workspace),
      surface_(std::make_unique<GridSurface>(panel->grid()))
{
    setObjectName(QStringLiteral("CatalogueController"));
    // A fresh grid shows empty headings and labels, not the row and column numbers.
    panel_->grid()->clearTexts();

    // The family codes run from 1 to 7. Each lambda captures its own copy of the family, so every
    // button keeps its table after the loop variable has gone.
    for (int code = 1; code <= 7; ++code) {
        const auto family = static_cast<ProfileFamily>(code);
        connect(panel_->familyButton(family), &QPushButton::clicked, this,
                [this, family] { showCatalogueTable(family); });
    }
    connect(panel_->closeButton(), &QPushButton::clicked, this,
            &CatalogueController::closeCatalogue);
    connect(panel_->grid(), &platform::Grid::doubleClicked, this,
            &CatalogueController::showProfileDetail);

    // Without tracking, Qt reports mouse moves only while a button is held down. The lines need it
    // as well as the card, because they receive the moves made over them.
    panel_->detailPanel()->setMouseTracking(true);
    panel_->detailPanel()->installEventFilter(this);
    for (int line = 1; line <= catalogue::kDataCardLines; ++line) {
        // The captions repeat file texts, which are never markup.
        panel_->detailLine(line)->setTextFormat(Qt::PlainText);
        panel_->detailLine(line)->setMouseTracking(true);
        panel_->detailLine(line)->installEventFilter(this);
    }
}

CatalogueController::~CatalogueController() = default;

void CatalogueController::prepareGrid()
{
    catalogue::prepareCatalogueGrid(*surface_);
}

void CatalogueController::clearCatalogueGrid()
{
    catalogue::clearCatalogueGrid(*surface_);
}

void CatalogueController::openCatalogue()
{
    clearCatalogueGrid();
    panel_->panel()->show();
    panel_->panel()->raise();
}

// Opens the catalogue with an empty grid, then leaves the filling to a queued press of the
// family's button, which goes through showCatalogueTable() like a press by hand.
void CatalogueController::openCatalogueForKind()
{
    const assembly::KindFacts &facts = assembly::kindFacts(workspace_.componentKind);
    // A plane figure has no table; an unused kind opens the catalogue as it stands.
    if (facts.shape == assembly::KindShape::Circle || facts.shape == assembly::KindShape::Rectangle)
        return;
    openCatalogue();
    const std::optional<ProfileFamily> family = facts.profileFamily;
    if (!family)
        return;
    // The queued call may run after the button has been destroyed; the guarded pointer, copied
    // into the lambda, is null then. With this object as context, Qt drops the call if the
    // controller itself goes first.
    QPointer<platform::Button3D> button = panel_->familyButton(*family);
    button->setFocus(Qt::OtherFocusReason);
    // Pressed once this handler has returned, as the student would press it.
    QMetaObject::invokeMethod(
        this,
        [button] {
            // If the catalogue was closed in the meantime, the button is no longer visible and no
            // table is loaded.
            if (button && button->isVisible() && button->isEnabled())
                button->click();
        },
        Qt::QueuedConnection);
}

void CatalogueController::resetDataCard()
{
    for (int line = 1; line <= catalogue::kDataCardLines; ++line)
        panel_->detailLine(line)->clear();
    // Which family picture is showing is not remembered, so all seven are hidden.
    for (int code = 1; code <= 7; ++code)
        panel_->familyPicture(static_cast<ProfileFamily>(code))->hide();
    panel_->detailPanel()->hide();
}

void CatalogueController::showCatalogueTable(ProfileFamily family)
{
    // The card describes a row of the table about to be replaced, so it goes first. All captions
    // then return to the base colour before the chosen one turns green, which leaves one marked at
    // most.
    resetDataCard();
    for (platform::Button3D *button : panel_->familyButtons())
        button->setCaptionColour(Palette::colour(0));
    panel_->familyButton(family)->setCaptionColour(Palette::colour(kGreen));

    const catalogue::FileSystemTableSource source(services_.files->programFolder().toStdString());
    platform::Grid *grid = panel_->grid();
    // Filling the table writes many cells; with updates off the grid is painted once at the end
    // instead of along the way.
    grid->setUpdatesEnabled(false);
    // Also passes state_, which showProfileDetail() hands on later together with the chosen row.
    const catalogue::CatalogueViewOutcome outcome
        = catalogue::showCatalogueTable(state_, family, workspace_.tables, source, *surface_);
    grid->setUpdatesEnabled(true);
    // Comes after updates are on again, so the grid can repaint whatever the message does. An
    // empty message means there is nothing to tell.
    if (!outcome.message.empty())
        services_.messages->inform(
            QString::fromUtf8(outcome.message.data(), qsizetype(outcome.message.size())));
}

void CatalogueController::closeCatalogue()
{
    // Takes the yellow off while closing, so the next card does not open with a line still marked.
    highlightLine(0);
    resetDataCard();
    for (platform::Button3D *button : panel_->familyButtons())
        button->setCaptionColour(Palette::colour(0));
    panel_->panel()->hide();
}

void CatalogueController::showProfileDetail()
{
    // The double click brings no row along; the grid's current row is used, together with the
    // state left by the last table view.
    const catalogue::DataCardOutcome card
        = catalogue::showProfileDetail(state_, panel_->grid()->currentRow(), *surface_);
    // Without a family there is no card to show, and whatever was on the panel stays. The card's
    // lines count from 0 and the labels from 1, so label 1 takes lines[0].
    if (card.family) {
        panel_->familyPicture(*card.family)->show();
        panel_->detailPanel()->show();
        panel_->detailPanel()->raise();
        for (int line = 1; line <= catalogue::kDataCardLines; ++line)
            panel_->detailLine(line)->setText(
                QString::fromStdString(card.lines[std::size_t(line - 1)]));
    }
    // The focus moves to this button whether or not a card was shown.
    panel_->familyButton(ProfileFamily::WideFlange)->setFocus(Qt::OtherFocusReason);
}

void CatalogueController::highlightLine(int line)
{
    // Repaints every line, so the one marked before needs no remembering. With 3, the third turns
    // yellow and the rest take the card's colour; 0 matches no line, as the count starts at 1.
    for (int i = 1; i <= catalogue::kDataCardLines; ++i)
        platform::setBackgroundColour(panel_->detailLine(i),
                                      i == line ? Palette::colour(kYellow) : cardColour());
}

bool CatalogueController::eventFilter(QObject *watched, QEvent *event)
{
    // Only mouse moves matter here. They are watched and not consumed: the base class decides the
    // return value, so the card and its lines still get their events.
    if (event->type() == QEvent::MouseMove) {
        QWidget *card = panel_->detailPanel();
        if (watched == card) {
            // A move that a line left unhandled comes here too; only the free area counts.
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            // childAt() gives null where no line or picture lies under the pointer. Without this
            // test, a move passed up from a line would take away the highlight that line had just
            // received.
            if (!card->childAt(at))
                highlightLine(0);
        } else {
            for (int line = 1; line <= catalogue::kDataCardLines; ++line) {
                if (watched == panel_->detailLine(line)) {
                    highlightLine(line);
                    break;
                }
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace sorvelia::ui

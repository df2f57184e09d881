// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TALVIN/MainWindow.h"

#include "assembly/WorkTableSize.h"
#include "catalogue/FileSystemTableSource.h"
#include "platform/Button3D.h"
#include "platform/Canvas.h"
#include "platform/Check3D.h"
#include "platform/Grid.h"
#include "platform/OverlayItem.h"
#include "platform/Palette.h"
#include "platform/Panel3D.h"
#include "platform/ShapeWidget.h"
#include "platform/Twips.h"
#include "platform/WindowZoom.h"
#include "ui/Controls.h"
#include "ui/KeyboardRules.h"
#include "ui/TALVIN/AngleExplorer.h"
#include "ui/TALVIN/AngleExplorerPanel.h"
#include "ui/TALVIN/CatalogueController.h"
#include "ui/TALVIN/CataloguePanel.h"
#include "ui/TALVIN/ComponentRemoval.h"
#include "ui/TALVIN/ComponentTablePanel.h"
#include "ui/TALVIN/FigurePlacements.h"
#include "ui/TALVIN/KindSelection.h"
#include "ui/TALVIN/LoadsPanel.h"
#include "ui/TALVIN/MeasuringPanel.h"
#include "ui/TALVIN/MeasuringTools.h"
#include "ui/TALVIN/PlacementPanels.h"
#include "ui/TALVIN/PracticePanel.h"
#include "ui/TALVIN/PrintActions.h"
#include "ui/TALVIN/ProfilePlacements.h"
#include "ui/TALVIN/PropertiesPanel.h"
#include "ui/TALVIN/ResultsDisplay.h"
#include "ui/TALVIN/ResultsPanel.h"
#include "ui/TALVIN/ScalePanel.h"
#include "ui/TALVIN/SectionFiles.h"
#include "ui/TALVIN/SectionMenu.h"
#include "ui/TALVIN/ToolPanel.h"
#include "ui/TALVIN/WorkTable.h"
#include "ui/TALVIN2/ConclusionsWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

namespace sorvelia::ui {

using platform::Palette;
using platform::placeTwips;

MainWindow::MainWindow(const platform::Services &services, QWidget *parent)
    : QWidget(parent),
      services_(services),
      document_(new document::SectionDocument(this)),
      workspace_(document_->workspace())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Sorvelia"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/sorvelia.svg")));
    setAutoFillBackground(true);
    platform::setBackgroundColour(this, Palette::fromBgr(0x00C0E0FF));
    // The design's height includes a window frame; the content needs a little more so that the
    // bottom of the section menu bar is whole.
    placeTwips(this, 15, 75, 12060, 8745 + 180);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);

    keys_ = new EnterChain(this);
    workTable_ = new WorkTable(this);
    scalePanel_ = new ScalePanel(this, keys_);
    sectionMenu_ = new SectionMenu(this);
    toolPanel_ = new ToolPanel(this);
    placementPanels_ = new PlacementPanels(this, [this] { return workspace_.componentKind; });
    resultsPanel_ = new ResultsPanel(this);
    componentTable_ = new ComponentTablePanel(this);
    cataloguePanel_ = new CataloguePanel(this);
    catalogue_ = new CatalogueController(cataloguePanel_, services_, workspace_, this);
    angleExplorer_ = new AngleExplorerPanel(this);
    measuringPanel_ = new MeasuringPanel(this);
    auto *properties = new PropertiesPanel(this, resultsPanel_);
    loadsPanel_ = new LoadsPanel(this, *document_, services_, resultsPanel_, workTable_);
    practicePanel_ = new PracticePanel(this, keys_, *document_, services_);
    const QList<QAbstractButton *> enabledByNewSection {
        placementPanels_->wideFlange().confirm,
        placementPanels_->ipn().confirm,
        placementPanels_->angle().unequalConfirm,
        cataloguePanel_->closeButton(),
        workTable_->measureButton(),
        cataloguePanel_->familyButton(catalogue::ProfileFamily::WideFlange),
        sectionMenu_->catalogueButton(),
        placementPanels_->rectangle().confirm};
    resultsDisplay_ = new ResultsDisplay(*document_, services_,
                                         {workTable_, resultsPanel_, componentTable_, sectionMenu_,
                                          toolPanel_, placementPanels_, scalePanel_, properties,
                                          practicePanel_, enabledByNewSection},
                                         this);
    createActions();
    setUpPracticeMode();
    locationControl_
        = new LocationControl(sectionMenu_->locationControl(), workTable_, services_, this);
    kindSelection_ = new KindSelection(*document_, sectionMenu_, placementPanels_, workTable_,
                                       resultsPanel_, this);
    figurePlacements_ = new FigurePlacements(*document_, services_, placementPanels_,
                                             locationControl_, resultsDisplay_, this);
    profilePlacements_ = new ProfilePlacements(
        *document_, services_,
        {placementPanels_, locationControl_, resultsDisplay_, kindSelection_}, this);
    auto *removal = new ComponentRemoval(
        this, *document_, services_,
        {sectionMenu_, componentTable_, profilePlacements_, resultsDisplay_});

    sectionFiles_
        = new SectionFiles(*document_, services_,
                           {workTable_, scalePanel_, sectionMenu_, toolPanel_, placementPanels_,
                            componentTable_, resultsDisplay_, profilePlacements_},
                           this);
    connect(undoAction_, &QAction::triggered, removal, &ComponentRemoval::undo);
    connect(redoAction_, &QAction::triggered, removal, &ComponentRemoval::redo);
    connect(removeAction_, &QAction::triggered, removal, &ComponentRemoval::removeChosen);
    connect(componentTable_->grid(), &platform::Grid::keyPressed, removeAction_,
            [this](int key, const QString &) {
                if (key == Qt::Key_Delete)
                    removeAction_->trigger();
            });
    connect(saveAction_, &QAction::triggered, sectionFiles_, &SectionFiles::save);
    connect(openAction_, &QAction::triggered, sectionFiles_, &SectionFiles::open);

    new PrintActions(*this, services_);
    connect(scalePanel_, &ScalePanel::acceptRequested, this, &MainWindow::acceptWorkTableSize);
    connect(scalePanel_, &ScalePanel::heightTyped, this,
            [this] { workTable_->rulerCheck()->setChecked(false); });
    connect(sectionMenu_, &SectionMenu::sectionHovered, this, &MainWindow::hoverSectionButton);
    // The design's door ends the program at once, and its new section asks only about the scale;
    // now that a section can be saved, both ask first when that would lose unsaved work.
    connect(sectionMenu_->doorButton(), &QPushButton::clicked, this, &MainWindow::leaveAfterAsking);
    connect(toolPanel_->newSectionButton(), &QPushButton::clicked, this,
            &MainWindow::startNewSection);
    connect(document_, &document::SectionDocument::changed, this,
            [this](document::SectionChange change) {
                if (change == document::SectionChange::Restored)
                    followUndoneSize();
            });
    // The title follows the document: its file and whether it is saved there.
    connect(document_, &document::SectionDocument::changed, this, &MainWindow::updateTitle);
    connect(document_, &document::SectionDocument::fileChanged, this, &MainWindow::updateTitle);
    connect(loadsPanel_, &LoadsPanel::loadsChanged, this, &MainWindow::updateTitle);
    // A calculation brings the results panel back in front of the loads panel over it.
    connect(toolPanel_->calculateButton(), &QPushButton::clicked, loadsPanel_, &LoadsPanel::close);
    connect(sectionMenu_->conclusionsButton(), &QPushButton::clicked, this,
            &MainWindow::showConclusions);
    connect(toolPanel_->tableButton(), &QPushButton::clicked, this,
            &MainWindow::showComponentTable);
    connect(sectionMenu_->catalogueButton(), &QPushButton::clicked, catalogue_,
            &CatalogueController::openCatalogue);
    connect(workTable_->kindButton(), &QPushButton::clicked, catalogue_,
            &CatalogueController::openCatalogueForKind);

    // Over these the crosshair gives way to the control.
    for (QWidget *w : {static_cast<QWidget *>(workTable_->measureButton()),
                       static_cast<QWidget *>(workTable_->cursorX()),
                       static_cast<QWidget *>(workTable_->cursorY()),
                       static_cast<QWidget *>(measuringPanel_->panel()),
                       static_cast<QWidget *>(measuringPanel_->resultFrame())}) {
        w->installEventFilter(this);
    }
    // After the form's own filters: the measuring tools watch the panel's drag before the form
    // takes it.
    measuringTools_ = new MeasuringTools(this, workTable_, measuringPanel_, placementPanels_,
                                         sectionMenu_, *document_, services_);
    angleExplorerTools_ = new AngleExplorer(workTable_, angleExplorer_, resultsPanel_, sectionMenu_,
                                            *document_, this);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(1000);
    connect(timer1_, &QTimer::timeout, this, &MainWindow::updateClock);
    timer1_->start();

    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &MainWindow::focusWindowChanged);
    platform::followZoom(this);
}

MainWindow::~MainWindow()
{
    // Deleting a control under the pointer makes Qt send an enter to the one beneath it, through
    // the filters of this window and its controllers, which look at controls already gone. A
    // hidden window gets no such events, and without the filters none reaches the controllers.
    hide();
    // The stack empties itself as it goes, and says so: nobody listens any more.
    QObject::disconnect(document_->undoStack(), nullptr, nullptr, nullptr);
    QObject::disconnect(document_, nullptr, nullptr, nullptr);
    QList<QObject *> watchers = findChildren<QObject *>();
    watchers.removeIf([](QObject *o) { return o->isWidgetType(); });
    watchers.append(this);
    for (QWidget *w : findChildren<QWidget *>())
        for (QObject *watcher : watchers)
            w->removeEventFilter(watcher);
    // The widgets go first, while every controller still exists.
    qDeleteAll(findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
}

void MainWindow::enter()
{
    show();
    raise();
    activateWindow();
    runSetUp();
}

// Safe to repeat: it moves existing controls and refills data, and creates no panel. The window
// must be shown before the height box is tested below, because a child of a hidden window never
// counts as visible.
void MainWindow::runSetUp()
{
    ++setUpRuns_;
    sectionMenu_->dateLabel()->setText(services_.clock->dateText().left(10));
    // Shows the time at once instead of waiting up to a second for the timer.
    updateClock();
    show();
    sectionMenu_->resetToFirstPage();
    // Panels back to their places; the menu's page is part of the reset above.
    angleExplorer_->placeForSetUp();
    platform::moveTwips(sectionMenu_->bar(), 180, 7740);
    resultsPanel_->placeForSetUp();
    cataloguePanel_->placeForSetUp();
    measuringPanel_->placeForSetUp();
    measuringTools_->switchCrosshairOn();
    loadTables();
    placementPanels_->placeForSetUp();
    componentTable_->placeForSetUp();
    // Once a size has been accepted the scale panel is hidden, and the focus is then left where it
    // is.
    if (scalePanel_->heightBox()->isVisible())
        scalePanel_->heightBox()->setFocus(Qt::OtherFocusReason);
    resultsDisplay_->drawReferenceAxes();
    resultsDisplay_->prepareComponentTable();
    catalogue_->prepareGrid();
}

namespace {

// The button triggers the action, and shows its enabled state and tooltip.
void bindButton(QAbstractButton *button, QAction *action)
{
    auto follow = [button, action] {
        button->setEnabled(action->isEnabled());
        button->setToolTip(action->toolTip());
    };
    follow();
    QObject::connect(action, &QAction::changed, button, follow);
    if (action->isCheckable()) {
        button->setChecked(action->isChecked());
        QObject::connect(button, &QAbstractButton::toggled, action, &QAction::setChecked);
        QObject::connect(action, &QAction::toggled, button, &QAbstractButton::setChecked);
    } else {
        QObject::connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
    }
}

QAction *makeAction(QWidget *window, const char *name, const QString &text, const QString &toolTip)
{
    auto *action = new QAction(text, window);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(toolTip);
    // Also from an input box, unless the box takes the key for its own text (Ctrl+Z there
    // undoes the typing).
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}

// "Deshacer: colocar IPN 200", or the command's word alone when there is none.
QString commandToolTip(const QString &verb, const QString &command)
{
    return command.isEmpty() ? verb : verb + QStringLiteral(": ") + command;
}

} // namespace

void MainWindow::createActions()
{
    const QString undo = QStringLiteral("Deshacer");
    const QString redo = QStringLiteral("Rehacer");
    undoAction_ = makeAction(this, "undoAction", undo, undo);
    undoAction_->setShortcut(QKeySequence::Undo);
    redoAction_ = makeAction(this, "redoAction", redo, redo);
    redoAction_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    redoAction_->setEnabled(false);
    QUndoStack *stack = document_->undoStack();
    // "Deshacer" stays enabled: with nothing to take back it says so, as it always has.
    connect(stack, &QUndoStack::undoTextChanged, undoAction_,
            [action = undoAction_, undo](const QString &text) {
                action->setToolTip(commandToolTip(undo, text));
            });
    connect(stack, &QUndoStack::redoTextChanged, redoAction_,
            [action = redoAction_, redo](const QString &text) {
                action->setToolTip(commandToolTip(redo, text));
            });
    connect(stack, &QUndoStack::canRedoChanged, redoAction_, &QAction::setEnabled);

    saveAction_ = makeAction(this, "saveAction", QString::fromUtf8(kSaveSectionCaption),
                             QStringLiteral("Guardar la sección (Ctrl+S)"));
    saveAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    openAction_ = makeAction(this, "openAction", QString::fromUtf8(kOpenSectionCaption),
                             QStringLiteral("Abrir una sección (Ctrl+O)"));
    openAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    removeAction_ = makeAction(this, "removeAction", QStringLiteral("Quitar"),
                               QStringLiteral("Quitar el componente elegido en la tabla (Supr)"));
    practiceModeAction_
        = makeAction(this, "practiceModeAction", QStringLiteral("Modo práctica"),
                     QStringLiteral("Modo práctica: comprobar sus propios resultados"));
    practiceModeAction_->setCheckable(true);

    bindButton(sectionMenu_->undoButton(), undoAction_);
    bindButton(sectionMenu_->redoButton(), redoAction_);
    bindButton(sectionMenu_->saveSectionButton(), saveAction_);
    bindButton(sectionMenu_->openSectionButton(), openAction_);
    bindButton(componentTable_->removeButton(), removeAction_);
    bindButton(sectionMenu_->practiceModeButton(), practiceModeAction_);
}

void MainWindow::setUpPracticeMode()
{
    platform::Settings *settings = services_.settings;
    const bool on = settings
        && platform::yesOrNo(settings->value(QString::fromLatin1(kPracticeModeKey)), false);
    practiceModeAction_->setChecked(on);
    resultsDisplay_->setPracticeMode(on);
    connect(practiceModeAction_, &QAction::toggled, this, [this, settings](bool checked) {
        resultsDisplay_->setPracticeMode(checked);
        if (settings)
            settings->setValue(QString::fromLatin1(kPracticeModeKey), checked);
    });
}

void MainWindow::openSectionFile(const QString &path)
{
    sectionFiles_->openFile(path);
}

void MainWindow::loadTables()
{
    const catalogue::FileSystemTableSource source(services_.files->programFolder().toStdString());
    const catalogue::LoadReport report = document_->loadTables(source);
    for (const std::string &message : report.messages)
        services_.messages->inform(QString::fromStdString(message));
}

void MainWindow::acceptWorkTableSize()
{
    const QByteArray h = scalePanel_->heightBox()->text().toUtf8();
    const QByteArray w = scalePanel_->widthBox()->text().toUtf8();
    const assembly::WorkTableSizeOutcome out
        = assembly::acceptWorkTableSize({std::string_view(h.constData(), std::size_t(h.size())),
                                         std::string_view(w.constData(), std::size_t(w.size()))});
    switch (out.kind) {
    case assembly::WorkTableSizeOutcome::Kind::TooLarge:
        services_.messages->inform(QString::fromUtf8(assembly::kSizeTooLargeMessage));
        return;
    case assembly::WorkTableSizeOutcome::Kind::FocusBack:
        scalePanel_->heightBox()->setFocus(Qt::OtherFocusReason);
        return;
    case assembly::WorkTableSizeOutcome::Kind::Accepted:
        break;
    }
    // A size at the very start begins the section: there is nothing before it to go back to.
    const bool first = !document_->undoStack()->canUndo();
    document_->apply(QStringLiteral("cambiar el tamaño de la mesa de trabajo"),
                     document::SectionChange::WorkTableSized, [&out](assembly::Workspace &ws) {
                         ws.workTableHeight = out.height;
                         ws.workTableWidth = out.width;
                         ws.scale = out.scale;
                         return true;
                     });
    if (first)
        document_->undoStack()->clear();
    scalePanel_->panel()->hide();
    sectionMenu_->bar()->show();
    toolPanel_->panel()->show();
    emptyBox(scalePanel_->heightBox());
    emptyBox(scalePanel_->widthBox());
}

void MainWindow::followUndoneSize()
{
    // Undone or redone past a work-table size: the size panel asks for one again, or gives way.
    const bool sized = workspace_.scale > 0.0f;
    if (sized == scalePanel_->panel()->isHidden())
        return;
    scalePanel_->panel()->setVisible(!sized);
    sectionMenu_->bar()->setVisible(sized);
    toolPanel_->panel()->setVisible(sized);
    if (!sized) {
        for (QWidget *panel : placementPanels_->inputPanels())
            panel->hide();
        scalePanel_->heightBox()->setFocus(Qt::OtherFocusReason);
    }
}

// With no components it only shows a message and leaves the panels alone. Otherwise the table
// comes to the front, takes the keyboard and hides the placement panels that the list names.
void MainWindow::showComponentTable()
{
    if (workspace_.section.componentCount == 0) {
        services_.messages->inform(QString::fromUtf8(kEmptyTableMessage));
        return;
    }
    componentTable_->panel()->show();
    componentTable_->panel()->raise();
    componentTable_->grid()->setFocus(Qt::OtherFocusReason);
    for (QWidget *panel : placementPanels_->panelsHiddenByComponentTable())
        panel->hide();
}

// The window has no parent, so the unique pointer is its sole owner. The back signal is connected
// only at creation; connecting at each call would run the set-up several times per return.
ConclusionsWindow *MainWindow::conclusions()
{
    if (!conclusions_) {
        conclusions_ = std::make_unique<ConclusionsWindow>(services_);
        connect(conclusions_.get(), &ConclusionsWindow::backRequested, this, &MainWindow::enter);
    }
    return conclusions_.get();
}

void MainWindow::showConclusions()
{
    ConclusionsWindow *window = conclusions();
    window->show();
    window->raise();
    window->activateWindow();
}

// Compares the window that had the focus before with the one that has it now. Going from
// Conclusions to another program stores null, so coming back from there to this window does not
// count as a return.
void MainWindow::focusWindowChanged(QWindow *window)
{
    // A click on this window while the Conclusions window is in front brings the student back
    // here as the back button does; a closed message box or another program does not.
    const bool fromConclusions = conclusions_ && previousFocus_
        && previousFocus_ == conclusions_->windowHandle() && conclusions_->isVisible();
    if (window && window == windowHandle() && fromConclusions)
        runSetUp();
    previousFocus_ = window;
}

bool MainWindow::mayLeave()
{
    const bool section = sectionFiles_->hasUnsavedSection();
    const bool text = conclusions_ && conclusions_->hasUnsavedText();
    if (!section && !text)
        return true;
    switch (services_.messages->askToSave(QString::fromUtf8(kLeaveQuestion),
                                          QString::fromUtf8(kLeaveWithoutSavingCaption))) {
    case platform::SaveAnswer::Save:
        // Each through its dialog; what was saved stays saved when the next is cancelled.
        return (!section || sectionFiles_->save())
            && (!text || conclusions_->saveTextThroughDialog());
    case platform::SaveAnswer::Discard:
        return true;
    case platform::SaveAnswer::Cancel:
        break;
    }
    return false;
}

void MainWindow::leaveAfterAsking()
{
    // One stray click must not lose a section or unsaved conclusions.
    if (mayLeave())
        leave();
}

void MainWindow::startNewSection()
{
    // The conclusions stay as they are: only the section goes.
    if (!sectionFiles_->mayReplaceSection(QString::fromUtf8(kNewSectionQuestion)))
        return;
    // As choosing another kind does: an angle waiting for its thickness goes with the section.
    profilePlacements_->abandonAngle();
    resultsDisplay_->newSection();
}

void MainWindow::updateTitle()
{
    const QString file = sectionFiles_->currentFile();
    const QString program = QString::fromLatin1(platform::applicationTitle);
    // The file is part of the title as the desktop's own programs show it, and [*] places the
    // mark; a section of no file shows the program's name alone.
    setWindowFilePath(document::shownPath(file));
    setWindowTitle(file.isEmpty()
                       ? program
                       : document::shownFileName(file) + QStringLiteral("[*] \u2014 ") + program);
    setWindowModified(!file.isEmpty() && document_->hasUnsavedWork());
}

void MainWindow::leave()
{
    // Ending the program closes every window again; once the student has decided, those closes
    // must go through without asking a second time.
    leaving_ = true;
    emit quitRequested();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (leaving_) {
        event->accept();
        return;
    }
    event->ignore();
    leaveAfterAsking();
}

void MainWindow::mousePressEvent(QMouseEvent *event)
{
    // Presses on panels and labels reach here too; only the bare background counts.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint())) {
        leaveAfterAsking();
        return;
    }
    QWidget::mousePressEvent(event);
}

// Without a drag, a move over no child counts as hovering the background. During a drag the panel
// moves only while the pointer is inside the window, and the hover handling is skipped.
void MainWindow::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (dragged_ && (event->buttons() & Qt::LeftButton)) {
        if (rect().contains(at))
            dragged_->move(at);
        return;
    }
    if (!childAt(at))
        hoverBareBackground();
    QWidget::mouseMoveEvent(event);
}

// Taking the focus from the input boxes lets keyPressEvent receive the plus key. The menu's
// highlights go out and the measuring tools learn that the pointer has left.
void MainWindow::hoverBareBackground()
{
    setFocus(Qt::MouseFocusReason);
    sectionMenu_->hoverFrame()->hide();
    sectionMenu_->setDoorHighlighted(false);
    measuringTools_->pointerLeft();
}

void MainWindow::hoverSectionButton()
{
    workTable_->cursorX()->setText(QStringLiteral("0"));
    workTable_->cursorY()->setText(QStringLiteral("0"));
}

void MainWindow::hideCrosshair()
{
    workTable_->line(3)->hide();
    workTable_->line(4)->hide();
}

// The typed text is compared, not the key code, so the plus of the numeric keypad works too. The
// index moves before it is used: the first press shows colour 1, and after the last colour it
// wraps to 0.
void MainWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->text() == QLatin1String("+")) {
        formColourIndex_ = (formColourIndex_ + 1) % Palette::size;
        platform::setBackgroundColour(this, Palette::colour(formColourIndex_));
        return;
    }
    QWidget::keyPressEvent(event);
}

// Handles dragging the measuring panel, and hides the crosshair over the watched controls. Press
// and release are only noted here and still reach the panel; moves during a drag are consumed.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    QWidget *panel = measuringPanel_->panel();
    if (watched == panel && event->type() == QEvent::MouseButtonPress) {
        auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::LeftButton) {
            dragged_ = panel;
        }
    } else if (watched == panel && event->type() == QEvent::MouseButtonRelease) {
        dragged_ = nullptr;
    } else if (watched == panel && dragged_ && event->type() == QEvent::MouseMove) {
        // While dragged over the bare background the panel's corner follows the pointer. Beyond
        // the window's edge (the press holds the pointer) it stays, or it would be lost there.
        const QPoint at
            = mapFromGlobal(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        // Over another control the panel stays put; its own children do not count as obstacles.
        const QWidget *under = childAt(at);
        if (rect().contains(at) && (!under || under == panel || panel->isAncestorOf(under)))
            panel->move(at);
        return true;
    }
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)
        hideCrosshair();
    return QWidget::eventFilter(watched, event);
}

void MainWindow::updateClock()
{
    sectionMenu_->clockLabel()->setText(services_.clock->timeText().left(8));
}

} // namespace sorvelia::ui

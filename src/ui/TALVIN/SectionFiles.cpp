// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TALVIN/SectionFiles.h"

#include "assembly/ComponentFigure.h"
#include "catalogue/FileSystemTableSource.h"
#include "document/SectionFile.h"
#include "platform/Button3D.h"
#include "platform/Canvas.h"
#include "platform/OverlayItem.h"
#include "platform/Panel3D.h"
#include "platform/ShapeWidget.h"
#include "ui/Controls.h"
#include "ui/TALVIN/ComponentTablePanel.h"
#include "ui/TALVIN/PlacementPanels.h"
#include "ui/TALVIN/ProfilePlacements.h"
#include "ui/TALVIN/ResultsDisplay.h"
#include "ui/TALVIN/ScalePanel.h"
#include "ui/TALVIN/SectionMenu.h"
#include "ui/TALVIN/ToolPanel.h"
#include "ui/TALVIN/WorkTable.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace sorvelia::ui {

namespace {

// A name given without an extension is a section file's.
QString withSuffix(QString path)
{
    const QString suffix = QString::fromLatin1(document::kFileSuffix);
    if (path.endsWith(u'.'))
        return path + suffix;
    if (QFileInfo(path).suffix().isEmpty())
        return path + u'.' + suffix;
    return path;
}

} // namespace

SectionFiles::SectionFiles(document::SectionDocument &document, const platform::Services &services,
                           const Parts &parts, QObject *parent)
    : QObject(parent), doc_(document), services_(services), parts_(parts)
{
    connect(&doc_, &document::SectionDocument::changed, this,
            [this](document::SectionChange change) {
                if (change == document::SectionChange::Opened)
                    showOpenedSection();
            });
}

bool SectionFiles::hasUnsavedSection() const
{
    return doc_.hasUnsavedWork();
}

bool SectionFiles::save()
{
    // An empty work table is no exercise; the component table refuses to show it too.
    const assembly::SectionRecord record = assembly::recordOf(doc_.workspace());
    if (record.components.empty()) {
        services_.messages->inform(QString::fromUtf8(kNothingToSaveMessage));
        return false;
    }
    const QString chosen = services_.fileChooser->chooseFileToSave(
        QString::fromUtf8(kSaveSectionCaption), QString::fromUtf8(kSectionFileFilter),
        QString::fromLatin1(document::kFileSuffix), document::shownPath(lastFile_));
    if (chosen.isEmpty())
        return false;
    const QString path = withSuffix(chosen);
    // As editors do: what was written there meanwhile is not put aside unasked.
    if (changedOnDisk(path)
        && !services_.messages->ask(
            QString::fromUtf8(kChangedOnDiskQuestion).arg(document::shownFileName(path))))
        return false;
    if (!document::writeSectionFile(path, record)) {
        services_.messages->inform(QString::fromUtf8(kSectionNotSavedMessage)
                                   + QDir::toNativeSeparators(path));
        return false;
    }
    lastFile_ = path;
    doc_.markSaved({path, document::fileIdentityOf(path)});
    return true;
}

bool SectionFiles::changedOnDisk(const QString &path) const
{
    const QString &currentFile = doc_.file().path;
    if (currentFile.isEmpty())
        return false;
    const document::FileIdentity now = document::fileIdentityOf(path);
    // A file taken away since is no work of anyone's to keep.
    if (!now.exists)
        return false;
    const bool samePath
        = QFileInfo(path).absoluteFilePath() == QFileInfo(currentFile).absoluteFilePath();
    const document::FileIdentity &identity = doc_.file().identity;
    return (samePath || now.sameFileAs(identity)) && now != identity;
}

bool SectionFiles::mayReplaceSection(const QString &question)
{
    if (!hasUnsavedSection())
        return true;
    switch (services_.messages->askToSave(question, QString::fromUtf8(kDiscardCaption))) {
    case platform::SaveAnswer::Save:
        return save();
    case platform::SaveAnswer::Discard:
        return true;
    case platform::SaveAnswer::Cancel:
        break;
    }
    return false;
}

void SectionFiles::open()
{
    const QString path = services_.fileChooser->chooseFileToOpen(
        QString::fromUtf8(kOpenSectionCaption), QString::fromUtf8(kSectionFileFilter),
        document::shownPath(lastFile_));
    if (path.isEmpty() || !mayReplaceSection(QString::fromUtf8(kOpenOverQuestion)))
        return;
    openFile(path);
}

bool SectionFiles::openFile(const QString &path)
{
    // Replayed into a copy: on a fault nothing of the section on screen has changed, an angle
    // waiting for its thickness included.
    assembly::Workspace opened = doc_.workspace();
    // A replay draws as it places. It draws here, on nothing, so that a file refused halfway
    // leaves the work table untouched; each component records its own fill, so the work table
    // drawn from the state afterwards has the pixels typing would have given.
    assembly::StateOnlySurface scratch;
    const catalogue::FileSystemTableSource folder(services_.files->programFolder().toStdString());
    const document::OpenOutcome out = document::openSectionFile(path, opened, folder, scratch);
    if (!out.opened) {
        services_.messages->inform(out.message);
        return false;
    }
    // As choosing another kind does, before the entry it holds is replaced.
    parts_.profiles->abandonAngle();
    lastFile_ = path;
    doc_.applyWithFile(QStringLiteral("abrir ") + document::shownFileName(path),
                       document::SectionChange::Opened, {path, out.identity},
                       [&opened](assembly::Workspace &ws) {
                           ws = std::move(opened);
                           return true;
                       });
    doc_.markSaved({path, out.identity});
    return true;
}

void SectionFiles::showOpenedSection()
{
    WorkTable *table = parts_.workTable;
    parts_.menu->printButton()->setEnabled(false);
    // No placement is under way.
    for (QWidget *panel : parts_.placements->inputPanels())
        panel->hide();
    parts_.menu->chosenFrame()->hide();
    parts_.menu->hoverFrame()->hide();
    table->kindButton()->hide();
    ComponentTablePanel *components = parts_.componentTable;
    components->newProductBox()->hide();
    components->newProductLabel()->hide();
    if (doc_.workspace().section.componentCount == 0)
        components->panel()->hide();

    // As after accepting a work-table size.
    parts_.scale->panel()->hide();
    emptyBox(parts_.scale->heightBox());
    emptyBox(parts_.scale->widthBox());
    parts_.menu->bar()->show();
    parts_.tools->panel()->show();
    table->panel()->window()->setFocus(Qt::OtherFocusReason);
}

} // namespace sorvelia::ui

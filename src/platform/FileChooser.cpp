// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileChooser.h"

#include "platform/Twips.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QListView>
#include <QSplitter>
#include <QStandardPaths>
#include <algorithm>

namespace sorvelia::platform {

namespace {

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() || !QFileInfo(documents).isDir() ? QDir::homePath() : documents;
}

// Widens a file dialog's side bar, once, when it is first shown, as far as its names need.
class SideBarWidth : public QObject
{
public:
    SideBarWidth(QSplitter *splitter, QListView *sidebar)
        : QObject(sidebar), splitter_(splitter), sidebar_(sidebar)
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == sidebar_ && event->type() == QEvent::Show) {
            QList<int> sizes = splitter_->sizes();
            const int wanted
                = sidebar_->sizeHintForColumn(0) + 2 * sidebar_->frameWidth() + zoomedPixels(8);
            if (sizes.size() == 2 && sizes[0] < wanted && sizes[1] > wanted - sizes[0]) {
                sizes[1] -= wanted - sizes[0];
                sizes[0] = wanted;
                splitter_->setSizes(sizes);
            }
            deleteLater();
        }
        return false;
    }

private:
    QSplitter *splitter_;
    QListView *sidebar_;
};

// The one chosen file, or an empty text when the dialog was cancelled.
QString run(QFileDialog &dialog)
{
    zoomFileDialog(dialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

void zoomFileDialog(QFileDialog &dialog)
{
    if (zoom() == 1.0)
        return;
    // The zoom reaches a dialog's fonts when it is polished.
    dialog.ensurePolished();
    // Widened only, never narrowed: the dialog keeps the widths the student gave them, which it
    // brings back the next time.
    for (QHeaderView *header : dialog.findChildren<QHeaderView *>()) {
        for (int i = 0; i < header->count(); ++i)
            header->resizeSection(i, std::max(header->sectionSize(i), header->sectionSizeHint(i)));
    }
    // The side bar's share of the width is known once the dialog is laid out, as it is shown.
    auto *splitter = dialog.findChild<QSplitter *>(QStringLiteral("splitter"));
    auto *sidebar = dialog.findChild<QListView *>(QStringLiteral("sidebar"));
    if (splitter && sidebar && splitter->indexOf(sidebar) == 0 && splitter->count() == 2)
        sidebar->installEventFilter(new SideBarWidth(splitter, sidebar));
}

QString DialogFileChooser::chooseFileToSave(const QString &caption, const QString &filter,
                                            const QString &defaultSuffix, const QString &suggested)
{
    QFileDialog dialog(QApplication::activeWindow(), caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    // The dialog adds the suffix before it asks about replacing a file, so the question is about
    // the file that will be written.
    dialog.setDefaultSuffix(defaultSuffix);
    if (suggested.isEmpty()) {
        dialog.setDirectory(documentsFolder());
    } else {
        // A proposed folder that is not there (yet) is no place to start.
        const QString folder = QFileInfo(suggested).absolutePath();
        dialog.setDirectory(QFileInfo(folder).isDir() ? folder : documentsFolder());
        dialog.selectFile(QFileInfo(suggested).fileName());
    }
    return run(dialog);
}

QString DialogFileChooser::chooseFileToOpen(const QString &caption, const QString &filter,
                                            const QString &near)
{
    QFileDialog dialog(QApplication::activeWindow(), caption);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(filter);
    const QString folder = near.isEmpty() ? QString() : QFileInfo(near).absolutePath();
    dialog.setDirectory(!folder.isEmpty() && QFileInfo(folder).isDir() ? folder
                                                                       : documentsFolder());
    return run(dialog);
}

} // namespace sorvelia::platform

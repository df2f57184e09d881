// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileChooser.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace sorvelia::platform {

namespace {

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() || !QFileInfo(documents).isDir() ? QDir::homePath() : documents;
}

// The one chosen file, or an empty text when the dialog was cancelled.
QString run(QFileDialog &dialog)
{
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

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
        dialog.setDirectory(QFileInfo(suggested).absolutePath());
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

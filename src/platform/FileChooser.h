// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QFileDialog;

namespace sorvelia::platform {

// The dialogs in which the student picks a file to write or to read.
class FileChooser
{
public:
    virtual ~FileChooser() = default;

    // The path to write, or an empty text when the student cancels. `suggested` is the file the
    // dialog proposes (empty: none, the dialog starts in the documents folder); a name typed
    // without an extension gets `defaultSuffix` where the dialog can add it, and the dialog asks
    // before a file that exists is replaced.
    virtual QString chooseFileToSave(const QString &caption, const QString &filter,
                                     const QString &defaultSuffix, const QString &suggested)
        = 0;
    // The path to read, or an empty text when the student cancels. The dialog starts in the
    // folder of `near` (empty: the documents folder).
    virtual QString chooseFileToOpen(const QString &caption, const QString &filter,
                                     const QString &near)
        = 0;
};

// Qt's own file dialog, modal over the active window.
class DialogFileChooser : public FileChooser
{
public:
    QString chooseFileToSave(const QString &caption, const QString &filter,
                             const QString &defaultSuffix, const QString &suggested) override;
    QString chooseFileToOpen(const QString &caption, const QString &filter,
                             const QString &near) override;
};

// Brings Qt's own dialog to the windows' zoom before it is shown: its fonts, and the widths it
// gave its columns and side bar at the design's font, so that their titles and names are not
// cut off.
void zoomFileDialog(QFileDialog &dialog);

} // namespace sorvelia::platform

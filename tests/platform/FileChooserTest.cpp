// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileChooser.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace sorvelia::platform;

namespace {

struct Opened
{
    QString folder;
    QString name;
};

// Where the save dialog opens for a proposed file, and the name it shows; then it is cancelled.
Opened saveDialogFor(const QString &suggested)
{
    Opened opened;
    std::function<void()> look = [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(0, look);
            return;
        }
        opened.folder = dialog->directory().absolutePath();
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            opened.name = name->text();
        dialog->reject();
    };
    QTimer::singleShot(0, look);
    DialogFileChooser chooser;
    EXPECT_TRUE(chooser
                    .chooseFileToSave(QStringLiteral("Grabar las conclusiones"),
                                      QStringLiteral("Texto (*.txt)"), QStringLiteral("txt"),
                                      suggested)
                    .isEmpty())
        << "cancelled";
    return opened;
}

TEST(SaveDialog, OpensInTheFolderOfTheProposedFile)
{
    QTemporaryDir folder;
    const Opened opened = saveDialogFor(folder.filePath(QStringLiteral("tp1.txt")));
    EXPECT_EQ(opened.folder, QFileInfo(folder.path()).absoluteFilePath());
    EXPECT_EQ(opened.name, QStringLiteral("tp1.txt"));
}

// A documents folder not made yet, or one deleted since: the dialog would open in the folder
// the program was started in.
TEST(SaveDialog, AProposedFolderThatIsNotThereOpensInTheDocumentsFolderWithTheName)
{
    QTemporaryDir folder;
    const Opened opened
        = saveDialogFor(folder.filePath(QStringLiteral("no-existe/grabe su conclusión.txt")));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString expected = !documents.isEmpty() && QFileInfo(documents).isDir()
        ? QFileInfo(documents).absoluteFilePath()
        : QDir::homePath();
    EXPECT_EQ(opened.folder, expected);
    EXPECT_EQ(opened.name, QStringLiteral("grabe su conclusión.txt"));
}

} // namespace

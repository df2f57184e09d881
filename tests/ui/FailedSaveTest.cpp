// SPDX-License-Identifier: GPL-3.0-or-later
// Every save of the windows over a file already there, failing at each step of the write as a
// full disk or a failing device would have it: the old file is left byte for byte, the window
// gives its message, and the work still counts as unsaved.
#include "../platform/FailingWriteSteps.h"
#include "TypedSection.h"
#include "ui/TALVIN/SectionFiles.h"
#include "ui/TALVIN1/AboutWindow.h"
#include "ui/TALVIN2/ConclusionsWindow.h"
#include "ui/TALVIN2/SaveNames.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QSignalSpy>

#ifdef Q_OS_UNIX

using namespace sorvelia;
using namespace sorvelia::ui;
using sorvelia::testing::FailingWriteSteps;
using sorvelia::testing::WriteStep;

namespace {

// Crosses four kinds of save with every step of a file write and makes that step fail. For each
// writer the test prepares four things: the path, the expected message, a function that saves as a
// user would, and one that checks that the work still counts as unsaved. A common tail then puts
// an old file at the path, runs the save with the failing steps installed, and compares the file,
// its folder and the messages with what they were or should be. The fixture supplies the file
// helpers and the access to the windows.
enum class Writer { Section, Conclusions, Picture, UsageGuide };

// The result becomes part of a test name, so it must be made of letters, digits or underscores.
const char *nameOf(Writer writer)
{
    switch (writer) {
    case Writer::Section:
        return "Section";
    case Writer::Conclusions:
        return "Conclusions";
    case Writer::Picture:
        return "Picture";
    case Writer::UsageGuide:
        return "UsageGuide";
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new writer is left out.
    return "?";
}

struct FailedSaveCase
{
    Writer writer;
    WriteStep step;
};

void PrintTo(const FailedSaveCase &c, std::ostream *out)
{
    *out << nameOf(c.writer) << sorvelia::testing::nameOf(c.step);
}

// Builds the full product of writers and steps. A step added to kEveryWriteStep is covered without
// any change here.
std::vector<FailedSaveCase> everyWriterAtEveryStep()
{
    std::vector<FailedSaveCase> cases;
    for (const Writer writer :
         {Writer::Section, Writer::Conclusions, Writer::Picture, Writer::UsageGuide})
        for (const WriteStep step : sorvelia::testing::kEveryWriteStep)
            cases.push_back({writer, step});
    return cases;
}

class FailedSave : public ui::testing::TypedSection,
                   public ::testing::WithParamInterface<FailedSaveCase>
{
protected:
    // The folder A under the fake file root plays the drive to which the conclusions and the
    // picture are saved.
    QString onDrive(const QString &name) const
    {
        return QDir(fakes.files.root()).filePath(QStringLiteral("A/") + name);
    }

    // Returns void because the ASSERT macros need it. The file is closed on leaving, so its bytes
    // are on the disk before the save under test begins.
    static void put(const QString &path, const QByteArray &bytes)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // A lost file gives "(missing)" and an emptied one gives no bytes, so a failed comparison
    // tells the two apart.
    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    // Hidden and system entries are included, so a scratch file with a dot name can't go
    // unnoticed. The listing is sorted by name, which lets two of them be compared directly.
    static QStringList namesBeside(const QString &path)
    {
        return QDir(QFileInfo(path).path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    // Shows the window only when it is hidden, so the save and the later checks can both call this
    // and work on the same open window.
    ConclusionsWindow &form3()
    {
        ConclusionsWindow *form = window().conclusions();
        if (form->isHidden())
            form->show();
        return *form;
    }

    // Looks the widget up by type and name together; a widget of another type under that name
    // counts as not found and is reported by name.
    template<typename T = QWidget> T *part(QWidget &in, const QString &name)
    {
        T *w = in.findChild<T *>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    // Leaving from the background: true when the window went without asking.
    bool leavesWithoutAsking()
    {
        // The spy must be listening before the click, or the signal would be missed.
        QSignalSpy quit(&window(), &MainWindow::quitRequested);
        fakes.messages.clear();
        // Should a question appear, it is answered with no, so the window stays and its text is
        // recorded.
        fakes.messages.answers = {false};
        QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        // Both are needed: the quit was requested, and no message came before it.
        return quit.count() == 1 && fakes.messages.texts().isEmpty();
    }

    // Used by the UsageGuide case alone. It is a member because the functions prepared inside the
    // switch still need the window after the switch has ended.
    std::unique_ptr<AboutWindow> about;
};

TEST_P(FailedSave, LeavesTheOldFileAsItWasAndSaysSo)
{
    // Larger than a page of the disk, as a section file of some components is.
    QByteArray old;
    // Whole lines are added, so the size ends at 7700 bytes or slightly above.
    while (old.size() < 7700)
        old += "{\"tipo\": \"circulo\", \"radio\": \"2\"},\r\n";

    QString path;
    QString message;
    // Both functions capture by reference, which holds because they are called before this test
    // body ends.
    std::function<void()> save;
    std::function<void()> expectUnsaved;
    switch (GetParam().writer) {
    case Writer::Section:
        window();
        acceptSize(QStringLiteral("10"), QStringLiteral("10"));
        // Gives the window a section to lose; without one, leaving without a question would be
        // right.
        circle(QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("5"), false);
        path = QDir(fakes.files.root()).filePath(QStringLiteral("viga.sorvelia"));
        message = QString::fromUtf8(kSectionNotSavedMessage) + QDir::toNativeSeparators(path);
        save = [&] {
            // The answer of the file chooser is queued before the click that opens it.
            fakes.fileChooser.savePaths = {path};
            click(QStringLiteral("saveSectionButton"));
        };
        expectUnsaved
            = [&] { EXPECT_FALSE(leavesWithoutAsking()) << "the section is still unsaved"; };
        break;
    case Writer::Conclusions:
        path = onDrive(QStringLiteral("grabe su conclusión.txt"));
        message = QString::fromUtf8(kCheckPathMessage);
        save = [&] {
            auto *text = part<QPlainTextEdit>(form3(), QStringLiteral("Text1"));
            text->setFocus();
            text->moveCursor(QTextCursor::End);
            // Typed by key at the end of the text, as an edit by the user, so that the window has
            // unsaved text to keep.
            QTest::keyClicks(text, QStringLiteral(" el eje pasa por el centro"));
            part<QAbstractButton>(form3(), QStringLiteral("Command3D3"))->click();
            // No name is typed: Enter saves under the name already in the box, which must be the
            // one that path was built from.
            QTest::keyClick(part<QLineEdit>(form3(), QStringLiteral("Text2")), Qt::Key_Return);
        };
        expectUnsaved = [&] {
            EXPECT_TRUE(form3().hasUnsavedText());
            EXPECT_TRUE(part(form3(), QStringLiteral("Text2"))->isVisible()) << "the name stays";
        };
        break;
    case Writer::Picture:
        path = onDrive(QStringLiteral("grabe la imagen.bmp"));
        message = QString::fromUtf8(kCheckPathMessage);
        save = [&] {
            part<QAbstractButton>(form3(), QStringLiteral("Command3D8"))->click();
            // As with the conclusions, the name already in the box is used, so path must match it.
            QTest::keyClick(part<QLineEdit>(form3(), QStringLiteral("Text3")), Qt::Key_Return);
        };
        expectUnsaved = [&] {
            EXPECT_TRUE(part(form3(), QStringLiteral("Text3"))->isVisible()) << "the name stays";
        };
        break;
    case Writer::UsageGuide:
        about = std::make_unique<AboutWindow>(fakes.services());
        // The window itself tells where it writes, so it is created before the path is known.
        path = about->writeBackPath();
        message = QString::fromUtf8(kUsageNotSavedMessage) + QDir::toNativeSeparators(path);
        save = [&] {
            about->show();
            part<QAbstractButton>(*about, QStringLiteral("Command3D4"))->click();
            part<QAbstractButton>(*about, QStringLiteral("Command3D2"))->click();
            auto *text = part<QPlainTextEdit>(*about, QStringLiteral("Text1"));
            text->setPlainText(QStringLiteral("Modo de uso\nuna línea más"));
            // Sent to the viewport, since that is the widget which receives the mouse events of a
            // QPlainTextEdit.
            QTest::mouseDClick(text->viewport(), Qt::LeftButton);
        };
        // This window is judged by its text: what was written must still be there after the
        // failure.
        expectUnsaved = [&] {
            EXPECT_EQ(part<QPlainTextEdit>(*about, QStringLiteral("Text1"))->toPlainText(),
                      QStringLiteral("Modo de uso\nuna línea más"));
        };
        break;
    }
    put(path, old);
    // Listed after the old file is put there, so that file belongs to the expected names.
    const QStringList before = namesBeside(path);

    FailingWriteSteps steps(GetParam().step);
    {
        // The failing steps are in force for the save alone. When the block ends the normal ones
        // are back, and the checks below read the disk undisturbed. The steps object is declared
        // outside because it is asked afterwards whether it failed.
        const platform::ScopedFileWriteSteps failing(steps);
        save();
    }
    // A save that stopped earlier would also leave the old file alone, and the checks below would
    // prove nothing.
    EXPECT_TRUE(steps.failed()) << "the save came as far as the step that fails";
    EXPECT_EQ(contents(path), old);
    EXPECT_EQ(namesBeside(path), before) << "no scratch file is left";
    EXPECT_EQ(fakes.messages.texts(), QStringList {message});
    // Comes last because the section's check clears the recorded messages and clicks to leave.
    expectUnsaved();
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, FailedSave, ::testing::ValuesIn(everyWriterAtEveryStep()),
                         [](const auto &info) {
                             // Joins the two names, which is unique for each pair.
                             return std::string(nameOf(info.param.writer))
                                 + sorvelia::testing::nameOf(info.param.step);
                         });

} // namespace

#endif

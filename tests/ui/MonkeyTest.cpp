// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiFixture.h"
#include "assembly/Drawing.h"
#include "assembly/Measuring.h"
#include "assembly/PlaneFigures.h"
#include "assembly/ResultsTable.h"
#include "assembly/SectionRecord.h"
#include "assembly/WorkTableSize.h"
#include "catalogue/FileSystemTableSource.h"
#include "catalogue/ProfileFamily.h"
#include "catalogue/ProfileLookup.h"
#include "core/Numbers.h"
#include "core/SectionCalculation.h"
#include "core/SectionList.h"
#include "core/StrengthProperties.h"
#include "document/SectionFile.h"
#include "document/SectionReport.h"
#include "platform/Canvas.h"
#include "platform/Grid.h"
#include "platform/Panel3D.h"
#include "platform/Twips.h"
#include "platform/WindowZoom.h"
#include "print/DataSheet.h"
#include "ui/TALVIN/AngleExplorerPanel.h"
#include "ui/TALVIN/ComponentRemoval.h"
#include "ui/TALVIN/ComponentTablePanel.h"
#include "ui/TALVIN/PlacementPanels.h"
#include "ui/TALVIN/PrintActions.h"
#include "ui/TALVIN/ResultsDisplay.h"
#include "ui/TALVIN/ScalePanel.h"
#include "ui/TALVIN/SectionFiles.h"
#include "ui/TALVIN/WorkTable.h"
#include "ui/TALVIN1/AboutWindow.h"
#include "ui/TALVIN2/ConclusionsWindow.h"
#include "ui/TALVIN2/SaveNames.h"

#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <sstream>

using namespace sorvelia;
using namespace sorvelia::ui;
using sorvelia::ui::testing::UiFixture;

namespace {

// What a student might type: the hostile texts, and enough plausible sizes, designations and
// coordinates that sections do get built.
const QStringList kTexts = {
    QString(),
    QStringLiteral("0"),
    QStringLiteral("-0.1"),
    QStringLiteral("1e39"),
    QStringLiteral("1e-39"),
    QStringLiteral("nan"),
    QStringLiteral("inf"),
    QStringLiteral("12,5"),
    QStringLiteral("  7 "),
    QString(90, QLatin1Char('9')),
    QStringLiteral("1") + QString(60, QLatin1Char('0')),
    QStringLiteral("abc"),
    QStringLiteral("ñandú ÁÉÍÓÚ"),
    QStringLiteral("1"),
    QStringLiteral("2"),
    QStringLiteral("3"),
    QStringLiteral("5"),
    QStringLiteral("8"),
    QStringLiteral("10"),
    QStringLiteral("20"),
    QStringLiteral("25"),
    QStringLiteral("2.5"),
    QStringLiteral("100"),
    QStringLiteral("120"),
    QStringLiteral("200"),
    // Large valid numbers and the edges of the boxes' ranges.
    QStringLiteral("1e9"),
    QStringLiteral("3e8"),
    QStringLiteral("1e30"),
    QStringLiteral("-1e30"),
    QStringLiteral("10000"),
    QStringLiteral("10000.01"),
    QStringLiteral("-10000"),
    QStringLiteral("99.99"),
    QStringLiteral("100.01"),
    QStringLiteral("0.001"),
    QStringLiteral("7,5"),
};

const Qt::Key kKeys[]
    = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Tab,       Qt::Key_Left,
       Qt::Key_Right,  Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Backspace, Qt::Key_Delete};
// The end of the question asked before saving over a file changed on disk.
const QString kChangedOnDiskEnd = QString::fromUtf8(kChangedOnDiskQuestion)
                                      .mid(QString::fromUtf8(kChangedOnDiskQuestion).indexOf(u'»'));
const char kCharacters[] = {'+', 'a', ' ', '5', '.'};
// The chords: undo (with Shift, redo), redo, save, open, and the zoom's in, in again (Ctrl =),
// out and back to fit. Out and fit come twice as often as in: a large zoom costs every later
// event its drawing at that size, so the run visits it and comes back.
const Qt::Key kChords[] = {Qt::Key_Z,     Qt::Key_Y,     Qt::Key_S,     Qt::Key_O, Qt::Key_Plus,
                           Qt::Key_Equal, Qt::Key_Minus, Qt::Key_Minus, Qt::Key_0, Qt::Key_0};

// Every text the program shows in a message box, whole, or as the start of one that ends in a
// path.
struct ProgramTexts
{
    // Matched by equality, while the entries of starts are matched as prefixes.
    QStringList whole;
    QStringList starts;

    ProgramTexts()
    {
        for (const char *text : {kEmptyTableMessage,
                                 kNothingToUndoMessage,
                                 kChooseComponentMessage,
                                 kHoleWouldBeFirstMessage,
                                 kConclusionsOverSectionMessage,
                                 kLeaveQuestion,
                                 kKeepScaleQuestion,
                                 kNothingToSaveMessage,
                                 kOpenOverQuestion,
                                 kNewSectionQuestion,
                                 kWorkTableCopiedMessage,
                                 kNoSectionsOnTableMessage,
                                 kNoCalculatorMessage,
                                 kCheckPathMessage,
                                 kNoExtensionMessage,
                                 kPictureSavedMessage,
                                 kFileNotFoundMessage,
                                 kUsageTooLongMessage,
                                 assembly::kNoProfilesMessage,
                                 assembly::kSizeTooLargeMessage,
                                 assembly::kHoleFirstMessage,
                                 assembly::kProfileLocationQuestion,
                                 assembly::kCircleLocationQuestion,
                                 assembly::kLocationControlOnMessage,
                                 assembly::kLocationControlOffMessage,
                                 print::kReadyToPrintQuestion,
                                 core::kNoSectionsMessage,
                                 core::kAreaNotPositiveMessage,
                                 core::kTableFullMessage,
                                 core::kOutOfRangeMessage})
            whole.append(QString::fromUtf8(text));
        for (std::string_view text :
             {catalogue::kProfileNotFoundMessage, catalogue::kUpnNotFoundMessage,
              catalogue::kWideFlangeNotFoundMessage, catalogue::kNotInTableMessage,
              catalogue::kWideFlangeFileMissingMessage})
            whole.append(QString::fromUtf8(text.data(), qsizetype(text.size())));
        for (const catalogue::ProfileFamily family : catalogue::kLoadOrder) {
            const std::string_view text = catalogue::familyLayout(family).missingMessage;
            whole.append(QString::fromUtf8(text.data(), qsizetype(text.size())));
        }
        starts.append(QString::fromUtf8(platform::kNoPrinterMessage));
        starts.append(removeQuestion(1).chopped(2)); // "¿Quitar el componente N?"
        starts.append(QString::fromUtf8(kSectionNotSavedMessage));
        starts.append(QString::fromUtf8(kUsageNotSavedMessage));
        // A section file refused, named between angle quotes.
        starts.append(QStringLiteral("El archivo «"));
        starts.append(QStringLiteral("No se puede leer el archivo «"));
        starts.append(QString::fromUtf8(core::kOverlapMessageStart));
        starts.append(QString::fromUtf8(core::kHoleOutsideMessageStart));
    }

    bool contains(const QString &text, bool question) const
    {
        // A question the list does not know yet is still the program's when it asks in its own
        // voice; an information is one of the texts above.
        if (question && text.startsWith(u'¿') && text.endsWith(u'?') && !text.contains(u'\n'))
            return true;
        if (whole.contains(text))
            return true;
        for (const QString &start : starts)
            if (text.startsWith(start))
                return true;
        return false;
    }
};

// QTest knows key codes only for ASCII; other letters arrive as the text of an unknown key, as
// from a keyboard with dead keys.
void typeText(QWidget *box, const QString &text)
{
    // Sends one key event per character, so the box's key handling sees the text as typed input.
    // In "ñandú" the letters a, n and d go through keyClick, while ñ and ú go as text with
    // Key_unknown.
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(box, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

struct MonkeyRun
{
    unsigned seed;
    int events;
};

// Lets the test framework print a parameter as "seed 777" instead of its raw bytes.
std::ostream &operator<<(std::ostream &out, const MonkeyRun &run)
{
    return out << "seed " << run.seed;
}

// Runs many events; one broken invariant ends the run with the seed and the event that broke it.
class MonkeyTest : public UiFixture, public ::testing::WithParamInterface<MonkeyRun>
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // One zoom for the whole process: each seed starts at the design's size, as it would
        // alone.
        platform::setWindowsZoom(1.0);
        const char *seed = std::getenv("SORVELIA_MONKEY_SEED");
        const char *events = std::getenv("SORVELIA_MONKEY_EVENTS");
        seed_ = seed ? unsigned(std::strtoul(seed, nullptr, 10)) : GetParam().seed;
        events_ = events ? std::atoi(events) : GetParam().events;
        rng_.seed(seed_);
        fakes.messages.whileShown
            = [this](const platform::FakeMessages::Shown &shown) { answer(shown); };
        QObject::connect(&window(), &MainWindow::quitRequested, [this] { ++quits_; });
        makeScratchFolder();
        // A name typed without a folder in the Conclusions window is saved where the program
        // runs: here, inside the fakes' folder, not in the tests' own.
        startFolder_ = QDir::currentPath();
        QDir::setCurrent(scratch());
    }

    void TearDown() override
    {
        about_.reset();
        main.reset();
        platform::setWindowsZoom(1.0);
        QDir::setCurrent(startFolder_);
        // The read-only folder, writable again so that the fakes' folder can be removed.
        QFile::setPermissions(scratch(QStringLiteral("solo-lectura")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                  | QFileDevice::ExeOwner);
        UiFixture::TearDown();
    }

    // Every message and question the program shows: its text must be one of the program's;
    // every question is answered at random, whatever its kind.
    void answer(const platform::FakeMessages::Shown &shown)
    {
        const bool question = shown.kind != platform::FakeMessages::Kind::Inform;
        if (!texts_.contains(shown.text, question))
            foreignMessage_ = shown.text;
        if (shown.kind == platform::FakeMessages::Kind::AskToSave)
            fakes.messages.defaultSaveAnswer
                = std::array {platform::SaveAnswer::Save, platform::SaveAnswer::Discard,
                              platform::SaveAnswer::Cancel}[std::size_t(pick(3))];
        else if (question)
            fakes.messages.defaultAnswer = pick(2) == 0;
        // Saving over a file changed on disk since, declined: nothing is written.
        if (question && shown.text.endsWith(kChangedOnDiskEnd) && !fakes.messages.defaultAnswer)
            replaceDeclined_ = true;
    }

    QString scratch(const QString &name = QString()) const
    {
        const QString folder = QDir(fakes.files.root()).filePath(QStringLiteral("monkey"));
        return name.isEmpty() ? folder : QDir(folder).filePath(name);
    }

    // The folder the file dialogs answer in, with the hostile places among the good ones: a
    // folder named as a section, a read-only file and folder, a file that is no section, and two
    // sections of the tests.
    void makeScratchFolder()
    {
        QDir().mkpath(scratch(QStringLiteral("carpeta.sorvelia")));
        QDir().mkpath(scratch(QStringLiteral("solo-lectura")));
        const QString fixtures = QStringLiteral(SORVELIA_FIXTURES_DIR "/sections/");
        for (const char *name :
             {"ipn-upn.sorvelia", "con-huecos.sorvelia", "angular-igual.sorvelia"})
            QFile::copy(fixtures + QLatin1String(name), scratch(QLatin1String(name)));
        QFile::copy(fixtures + QLatin1String("t.sorvelia"),
                    scratch(QStringLiteral("solo.sorvelia")));
        QFile junk(scratch(QStringLiteral("basura.sorvelia")));
        if (junk.open(QIODevice::WriteOnly))
            junk.write("{\"sorvelia\": 1, \"mesa\": [");
        junk.close();
        QFile::setPermissions(scratch(QStringLiteral("solo.sorvelia")),
                              QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        QFile::setPermissions(scratch(QStringLiteral("solo-lectura")),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }

    // What the student picks in a file dialog: mostly a good name, sometimes a hostile one, now
    // and then nothing (the dialog cancelled).
    QString savePath()
    {
        static const QStringList names = {QStringLiteral("a.sorvelia"),
                                          QStringLiteral("a.sorvelia"),
                                          QStringLiteral("b"), // the extension is added
                                          QStringLiteral("c."),
                                          QStringLiteral("solo.sorvelia"),
                                          QStringLiteral("carpeta.sorvelia"),
                                          QStringLiteral("no-existe/x.sorvelia"),
                                          QStringLiteral("solo-lectura/x.sorvelia"),
                                          QString()};
        if (chance(8))
            return QString();
        const QString name = names[pick(int(names.size()))];
        return name.isEmpty() ? scratch() : scratch(name);
    }

    QString openPath()
    {
        static const QStringList names = {QStringLiteral("a.sorvelia"),
                                          QStringLiteral("b.sorvelia"),
                                          QStringLiteral("c.sorvelia"),
                                          QStringLiteral("ipn-upn.sorvelia"),
                                          QStringLiteral("con-huecos.sorvelia"),
                                          QStringLiteral("angular-igual.sorvelia"),
                                          QStringLiteral("solo.sorvelia"),
                                          QStringLiteral("carpeta.sorvelia"),
                                          QStringLiteral("no-existe/x.sorvelia"),
                                          QStringLiteral("basura.sorvelia"),
                                          QString()};
        if (chance(8))
            return QString();
        const QString name = names[pick(int(names.size()))];
        return name.isEmpty() ? scratch() : scratch(name);
    }

    // A section file's name as the program completes it.
    static QString withSuffix(const QString &path)
    {
        if (path.endsWith(u'.'))
            return path + QLatin1String(document::kFileSuffix);
        if (QFileInfo(path).suffix().isEmpty())
            return path + u'.' + QLatin1String(document::kFileSuffix);
        return path;
    }

    static QByteArray contentsOf(const QString &path)
    {
        QFile file(path);
        if (QFileInfo(path).isDir())
            return QByteArrayLiteral("<folder>");
        if (!file.open(QIODevice::ReadOnly))
            return QByteArrayLiteral("<none>");
        return file.readAll();
    }

    // Gives 0 to n - 1, so n must be at least 1; callers return early on an empty list or pass
    // std::max(1, ...). How the distribution uses the generator is left to the standard library,
    // so a seed repeats its run only with the same library.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    // pick(100) gives 0 to 99, so chance(60) is true for 60 of the 100 values.
    bool chance(int percent) { return pick(100) < percent; }

    // The windows the student can be in: the Main window, and the Conclusions window once it
    // is shown.
    QList<QWidget *> windows()
    {
        QList<QWidget *> shown {&window()};
        if (window().hasConclusionsWindow() && window().conclusions()->isVisible())
            shown.append(window().conclusions());
        return shown;
    }

    template<typename T> QList<T *> usable()
    {
        QList<T *> found;
        for (QWidget *top : windows())
            for (T *w : top->findChildren<T *>())
                if (w->isVisible() && w->isEnabled())
                    found.append(w);
        return found;
    }

    // One random event; returns what it did, for the failure report.
    std::string act()
    {
        std::ostringstream did;
        // The marker stands only while the results do, which other events soon take away.
        if (window().workTable()->centroidMarker()->isVisible() && chance(5))
            return clickMarker();
        const int roll = pick(100);
        if (roll < 25)
            return fillAPanel();
        if (roll < 40) {
            const QList<QAbstractButton *> buttons = usable<QAbstractButton>();
            if (buttons.isEmpty())
                return "no button to click";
            QAbstractButton *button = buttons[pick(int(buttons.size()))];
            did << "click " << button->objectName().toStdString();
            button->click();
        } else if (roll < 80) {
            const QList<QLineEdit *> boxes = usable<QLineEdit>();
            if (boxes.isEmpty())
                return "no box to type in";
            QLineEdit *box = boxes[pick(int(boxes.size()))];
            const QString text = kTexts[pick(int(kTexts.size()))];
            const bool enter = chance(60);
            did << "type \"" << text.toStdString() << "\" into " << box->objectName().toStdString()
                << (enter ? " + Enter" : "");
            box->setFocus();
            box->clear();
            typeText(box, text);
            if (enter && box->isVisible())
                QTest::keyClick(box, Qt::Key_Return);
        } else if (roll < 86) {
            platform::Canvas *table = window().workTable()->picture();
            const QPoint at(pick(std::max(1, table->width())), pick(std::max(1, table->height())));
            const bool press = chance(40);
            did << (press ? "click" : "move") << " on Picture1 at " << at.x() << "," << at.y();
            if (press)
                QTest::mouseClick(table, Qt::LeftButton, {}, at);
            else
                QTest::mouseMove(table, at);
        } else if (roll < 92) {
            QWidget *target = QApplication::focusWidget();
            if (!target || !windows().contains(target->window()) || chance(30))
                target = window().workTable()->picture();
            if (chance(70)) {
                const Qt::Key key = kKeys[pick(int(std::size(kKeys)))];
                did << "key " << QKeySequence(key).toString().toStdString();
                QTest::keyClick(target, key);
            } else {
                const char c = kCharacters[pick(int(std::size(kCharacters)))];
                did << "key '" << c << "'";
                QTest::keyClick(target, c);
            }
            did << " on " << target->objectName().toStdString();
        } else if (roll < 95) {
            return chord();
        } else if (roll < 96) {
            return clickMarker();
        } else if (roll < 97) {
            const QList<QScrollBar *> bars = usable<QScrollBar>();
            if (bars.isEmpty())
                return "no scroll bar";
            QScrollBar *bar = bars[pick(int(bars.size()))];
            const int value = bar->minimum() + pick(bar->maximum() - bar->minimum() + 1);
            did << "scroll " << bar->objectName().toStdString() << " to " << value;
            bar->setValue(value);
        } else if (roll < 99 || !chance(25)) {
            platform::Grid *grid = window().componentTable()->grid();
            if (!grid->isVisible())
                return "component table hidden";
            QTableWidget *cells = grid->table();
            const int row = pick(std::max(1, cells->rowCount()));
            const int col = pick(std::max(1, cells->columnCount()));
            cells->scrollToItem(cells->item(row, col));
            const QRect rect = cells->visualRect(cells->model()->index(row, col));
            did << "click Grid1 cell " << row + 1 << "," << col + 1;
            QTest::mouseClick(cells->viewport(), Qt::LeftButton, {}, rect.center());
        } else {
            return visitAbout();
        }
        return did.str();
    }

    // Ctrl and a key, on the control with the focus or on the work table.
    std::string chord()
    {
        QWidget *target = QApplication::focusWidget();
        if (!target || !windows().contains(target->window()) || chance(30))
            target = window().workTable()->picture();
        const Qt::Key key = kChords[pick(int(std::size(kChords)))];
        const Qt::KeyboardModifiers modifiers = key == Qt::Key_Z && chance(50)
            ? Qt::ControlModifier | Qt::ShiftModifier
            : Qt::ControlModifier;
        std::ostringstream did;
        did << "key " << QKeySequence(modifiers.toInt() | key).toString().toStdString() << " on "
            << target->objectName().toStdString();
        QTest::keyClick(target, key, modifiers);
        return did.str();
    }

    // The centre-of-gravity marker opens the angle explorer.
    std::string clickMarker()
    {
        const platform::OverlayImage *marker = window().workTable()->centroidMarker();
        if (!marker->isVisible())
            return "no centre-of-gravity marker";
        const QPoint at = platform::pixelsFromTwips(QPointF(marker->geometry().center()));
        QTest::mouseClick(window().workTable()->picture(), Qt::LeftButton, {}, at);
        if (window().angleExplorer()->panel()->isVisible())
            ++explorerOpened_;
        return "click the centre-of-gravity marker";
    }

    // The title window, as at the start: a few clicks and keys on it, until it leads in or the
    // student has seen enough. The Main window must not notice.
    std::string visitAbout()
    {
        ++aboutVisits_;
        about_ = std::make_unique<AboutWindow>(fakes.services());
        bool entered = false;
        QObject::connect(about_.get(), &AboutWindow::enterRequested,
                         [&entered] { entered = true; });
        about_->show();
        std::ostringstream did;
        did << "visit Form2:";
        for (int step = 0, steps = 1 + pick(6); step < steps && !entered; ++step) {
            const int roll = pick(4);
            if (roll == 0) {
                QList<QAbstractButton *> buttons;
                for (QAbstractButton *b : about_->findChildren<QAbstractButton *>())
                    if (b->isVisible() && b->isEnabled())
                        buttons.append(b);
                if (buttons.isEmpty())
                    continue;
                QAbstractButton *button = buttons[pick(int(buttons.size()))];
                did << " click " << button->objectName().toStdString();
                button->click();
            } else if (roll == 1) {
                QWidget *target = QApplication::focusWidget();
                if (!target || target->window() != about_.get())
                    target = about_.get();
                const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape,
                                        Qt::Key_Tab,    Qt::Key_Down,  Qt::Key_A};
                const Qt::Key key = keys[pick(int(std::size(keys)))];
                did << " key " << QKeySequence(key).toString().toStdString();
                QTest::keyClick(target, key);
            } else if (roll == 2) {
                const QPoint at(pick(std::max(1, about_->width())),
                                pick(std::max(1, about_->height())));
                did << " click at " << at.x() << "," << at.y();
                QWidget *under = about_->childAt(at);
                QWidget *target = under ? under : about_.get();
                QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(about_.get(), at));
            } else {
                auto *text = about_->findChild<QPlainTextEdit *>();
                if (!text || !text->isVisible())
                    continue;
                did << " double-click the usage text";
                QTest::mouseDClick(text->viewport(), Qt::LeftButton);
            }
        }
        if (entered)
            did << ", entered";
        about_.reset();
        return did.str();
    }

    // What a student does most: every box of a visible input panel (or of the size panel) typed
    // in with Enter, then one of the panel's buttons.
    std::string fillAPanel()
    {
        // Panels are collected in two steps because the size panel belongs to ScalePanel and is
        // added separately from the placement panels' list.
        QList<QWidget *> panels;
        for (QWidget *panel : window().placementPanels()->inputPanels())
            if (panel->isVisible())
                panels.append(panel);
        if (window().scalePanel()->panel()->isVisible())
            panels.append(window().scalePanel()->panel());
        if (panels.isEmpty())
            return "no panel to fill";
        QWidget *panel = panels[pick(int(panels.size()))];
        std::ostringstream did;
        did << "fill " << panel->objectName().toStdString() << ":";
        for (QLineEdit *box : panel->findChildren<QLineEdit *>()) {
            // Tested when each box's turn comes, not once for the list, because Enter in an
            // earlier box may have hidden or disabled this one.
            if (!box->isVisible() || !box->isEnabled())
                continue;
            // Mostly the plausible sizes at the end of the list.
            const int plausible = 13;
            // Entry 13 of kTexts is "1". With 36 texts, 13 + pick(23) gives entries 13 to 35,
            // while the remaining 20% of draws range over the whole list. Adding a text before
            // entry 13 moves this boundary, so the constant must move with it.
            const QString text = chance(80)
                ? kTexts[plausible + pick(int(kTexts.size()) - plausible)]
                : kTexts[pick(int(kTexts.size()))];
            did << " " << box->objectName().toStdString() << "=\"" << text.toStdString() << "\"";
            box->setFocus();
            box->clear();
            typeText(box, text);
            if (box->isVisible())
                QTest::keyClick(box, Qt::Key_Return);
        }
        // Gathered only after the typing, since an entered value can change which buttons are
        // available. If the panel has closed by now, its buttons are no longer visible and none is
        // clicked.
        QList<QAbstractButton *> buttons;
        for (QAbstractButton *button : panel->findChildren<QAbstractButton *>())
            if (button->isVisible() && button->isEnabled())
                buttons.append(button);
        if (!buttons.isEmpty()) {
            QAbstractButton *button = buttons[pick(int(buttons.size()))];
            did << ", click " << button->objectName().toStdString();
            button->click();
        }
        return did.str();
    }

    // A shown text that no result may ever be.
    static bool isNotANumber(const QString &text)
    {
        // A substring search without regard to case, so "-inf" and "NaN" are caught too.
        return text.contains(QLatin1String("inf"), Qt::CaseInsensitive)
            || text.contains(QLatin1String("nan"), Qt::CaseInsensitive);
    }

    std::string shownNonNumber()
    {
        // Only read-only boxes count, because this test itself types "inf" and "nan" into the
        // editable ones.
        for (QLineEdit *box : window().findChildren<QLineEdit *>())
            if (box->isVisible() && box->isReadOnly() && isNotANumber(box->text()))
                return box->objectName().toStdString() + " shows \"" + box->text().toStdString()
                    + "\"";
        platform::Grid *grid = window().componentTable()->grid();
        // Starts at 1 in both directions to pass over the heading row and the label column. The
        // column limit is columnCount() + 1 because the grid's numbering is one ahead of the
        // table's.
        for (int r = 1; r < grid->rows(); ++r)
            for (int c = 1; c < grid->table()->columnCount() + 1; ++c)
                if (isNotANumber(grid->text(r, c)))
                    return "Grid1 cell " + std::to_string(r) + "," + std::to_string(c) + " shows \""
                        + grid->text(r, c).toStdString() + "\"";
        // The centre-of-gravity marker stands only for a calculation that exists.
        if (window().workTable()->centroidMarker()->isVisible() && !window().workspace().hasResults)
            return "the centre-of-gravity marker is shown without a calculation";
        return {};
    }

    // The first broken invariant, or empty.
    std::string brokenInvariant()
    {
        if (!foreignMessage_.isEmpty())
            return "a message that is not one of the program's: \"" + foreignMessage_.toStdString()
                + "\"";
        if (std::string shown = shownNonNumber(); !shown.empty())
            return shown;
        const core::SectionList &list = window().workspace().section;
        const int n = list.componentCount;
        if (n < 0 || n > core::SectionList::kMaxComponents)
            return "componentCount " + std::to_string(n);

        platform::Grid *grid = window().componentTable()->grid();
        auto cellNumber
            = [grid](int r, int c) { return core::readNumber(grid->text(r, c).toStdString()); };
        // One count: an angle waiting for its thickness has begun nothing in the section.
        if (list.placedCount() != n)
            return std::to_string(n) + " components counted, " + std::to_string(list.placedCount())
                + " placed";
        // Rows written for the components: all of them.
        int written = 0;
        while (written < n
               && grid->text(written + 1, 0) == QStringLiteral("Area: %1").arg(written + 1))
            ++written;
        if (written != n)
            return std::to_string(written) + " component rows for " + std::to_string(n)
                + " components";

        double area = 0, ay = 0, ax = 0, ixx = 0, iyy = 0;
        double magnitude[5] = {};
        for (int i = 1; i <= n; ++i) {
            const core::ComponentEntry &e = list.entry(i);
            const double sigma = e.isHole ? -1.0 : 1.0;
            area += sigma * e.compArea;
            ay += sigma * double(e.compArea) * e.compY;
            ax += sigma * double(e.compArea) * e.compX;
            magnitude[0] += std::fabs(e.compArea);
            magnitude[1] += std::fabs(double(e.compArea) * e.compY);
            magnitude[2] += std::fabs(double(e.compArea) * e.compX);
            if (i > written)
                continue;
            const auto same = [&](int col, double value, core::Pattern pattern) {
                return grid->text(i, col)
                    == QString::fromStdString(core::formatPattern(value, pattern));
            };
            if (grid->text(i, 0) != QStringLiteral("Area: %1").arg(i)
                || !same(1, e.compArea, core::Pattern::P4_2)
                || !same(2, e.compX, core::Pattern::P4_2) || !same(3, e.compY, core::Pattern::P4_2)
                || !same(4, double(e.compArea) * e.compY, core::Pattern::P5_2)
                || !same(5, double(e.compArea) * e.compX, core::Pattern::P5_2)
                || !same(6, e.ownIx, core::Pattern::P5_2) || !same(7, e.ownIy, core::Pattern::P5_2))
                return "row " + std::to_string(i) + " of Grid1 differs from its entry";
            // The moments about X and Y as the table's row shows them, to two decimals.
            ixx += sigma * cellNumber(i, 8);
            iyy += sigma * cellNumber(i, 9);
            magnitude[3] += std::fabs(cellNumber(i, 8));
            magnitude[4] += std::fabs(cellNumber(i, 9));
        }
        // The totals the program derives, against the sums of the entries and of the rows shown.
        const core::SectionTotals derived = list.totals();
        const double sums[5] = {area, ay, ax, ixx, iyy};
        const double totals[5]
            = {derived.area, derived.sumAy, derived.sumAx, derived.sumIxx, derived.sumIyy};
        const char *names[5] = {"area", "sumAy", "sumAx", "sumIxx", "sumIyy"};
        for (int k = 0; k < 5; ++k) {
            // Double sums of float values; for the moments the table's two decimals.
            const double tolerance = 1e-9 * magnitude[k] + (k >= 3 ? 0.006 * written : 0) + 1e-6;
            if (!(std::fabs(totals[k] - sums[k]) <= tolerance))
                return std::string(names[k]) + " is " + std::to_string(totals[k])
                    + ", the entries sum to " + std::to_string(sums[k]);
        }

        if (written > 0) {
            const auto shows = [&](int col, double value, core::Pattern pattern) {
                return grid->text(written + 1, col)
                    == QString::fromStdString(core::formatPattern(value, pattern));
            };
            if (!grid->text(written + 1, 0).isEmpty()
                || !shows(1, derived.area, core::Pattern::P4_2)
                || !shows(4, derived.sumAy, core::Pattern::P5_2)
                || !shows(5, derived.sumAx, core::Pattern::P5_2)
                || !shows(8, derived.sumIxx, core::Pattern::P5_2)
                || !shows(9, derived.sumIyy, core::Pattern::P5_2))
                return "the totals row does not follow row " + std::to_string(written)
                    + " with the totals of the entries";
        }
        for (int r = written + (written > 0 ? 2 : 1); r < grid->rows(); ++r)
            if (!grid->text(r, 0).isEmpty() || !grid->text(r, 1).isEmpty())
                return "row " + std::to_string(r) + " of Grid1 is left over";
        return {};
    }

    // What one event's file dialogs are answered with, and what stood there before.
    struct FileAnswers
    {
        QString save; // as the student typed it
        QString open;
        QByteArray savedBefore; // the file the save would write, before the event
        assembly::SectionRecord sectionBefore;
        qsizetype asked = 0;
        qsizetype shown = 0;
    };

    FileAnswers answerTheDialogs()
    {
        FileAnswers answers;
        answers.save = savePath();
        answers.open = openPath();
        fakes.fileChooser.savePaths.clear();
        fakes.fileChooser.openPaths.clear();
        if (!answers.save.isEmpty())
            fakes.fileChooser.savePaths.append(answers.save);
        if (!answers.open.isEmpty())
            fakes.fileChooser.openPaths.append(answers.open);
        if (!answers.save.isEmpty())
            answers.savedBefore = contentsOf(withSuffix(answers.save));
        replaceDeclined_ = false;
        answers.sectionBefore = assembly::recordOf(window().workspace());
        answers.asked = fakes.fileChooser.asked.size();
        answers.shown = fakes.messages.shown().size();
        return answers;
    }

    // The file opened in a fresh work table, against the section on screen: the same section,
    // the same rows and the same results.
    std::string differsFromFile(const QString &path, const char *what)
    {
        const std::string name = QFileInfo(path).fileName().toStdString();
        assembly::Workspace fresh;
        const catalogue::FileSystemTableSource folder(fakes.files.programFolder().toStdString());
        catalogue::loadProfileTables(fresh.tables, folder);
        assembly::StateOnlySurface surface;
        const document::OpenOutcome opened
            = document::openSectionFile(path, fresh, folder, surface);
        if (!opened.opened)
            return std::string("the file ") + what + ", " + name
                + ", does not open: " + opened.message.toStdString();
        const assembly::Workspace &ws = window().workspace();
        if (assembly::recordOf(fresh) != assembly::recordOf(ws))
            return std::string("the file ") + what + ", " + name
                + ", holds another section than the one on screen";
        const int placed = ws.section.placedCount();
        if (fresh.section.componentCount != placed || fresh.scale != ws.scale)
            return std::string("the file ") + what + ", " + name + ", opens to "
                + std::to_string(fresh.section.componentCount) + " components for "
                + std::to_string(placed);
        std::vector<assembly::ComponentRowValues> rows, freshRows;
        for (int i = 1; i <= placed; ++i) {
            if (assembly::componentRow(fresh.section, i) != assembly::componentRow(ws.section, i))
                return std::string("the file ") + what + ", " + name + ", opens to another row "
                    + std::to_string(i);
            rows.push_back(assembly::componentRowValues(ws.section, i));
            freshRows.push_back(assembly::componentRowValues(fresh.section, i));
        }
        // The results, unless an angle waits for its thickness on screen.
        if (placed != ws.section.componentCount)
            return {};
        if (assembly::totalsRow(fresh.section) != assembly::totalsRow(ws.section))
            return std::string("the file ") + what + ", " + name + ", opens to other totals";
        const document::ReportOutcome shown
            = document::sectionReport(ws, rows, document::ReportForm::Json);
        const document::ReportOutcome reopened
            = document::sectionReport(fresh, freshRows, document::ReportForm::Json);
        if (shown.calculated != reopened.calculated || shown.output != reopened.output
            || shown.message != reopened.message || shown.warning != reopened.warning)
            return std::string("the file ") + what + ", " + name + ", opens to other results";
        return {};
    }

    std::string recordDiffers(const QString &path, const assembly::SectionRecord &expected)
    {
        const std::string name = QFileInfo(path).fileName().toStdString();
        assembly::Workspace fresh;
        const catalogue::FileSystemTableSource folder(fakes.files.programFolder().toStdString());
        catalogue::loadProfileTables(fresh.tables, folder);
        assembly::StateOnlySurface surface;
        const document::OpenOutcome opened
            = document::openSectionFile(path, fresh, folder, surface);
        if (!opened.opened)
            return "the file saved, " + name + ", does not open: " + opened.message.toStdString();
        if (assembly::recordOf(fresh) != expected)
            return "the file saved, " + name + ", holds another section than the one saved";
        return {};
    }

    bool toldDuring(const FileAnswers &answers, const QString &start) const
    {
        const QList<platform::FakeMessages::Shown> &shown = fakes.messages.shown();
        for (qsizetype i = answers.shown; i < shown.size(); ++i)
            if (shown[i].text.startsWith(start))
                return true;
        return false;
    }

    // What the event's file dialogs led to: a file saved opens to the section on screen, and a
    // failed save left the file as it was; a file opened is the section on screen, and one
    // refused left the section as it was.
    std::string brokenFileInvariant(const FileAnswers &answers)
    {
        bool saved = false, opened = false;
        const QList<platform::FakeFileChooser::Asked> &asked = fakes.fileChooser.asked;
        for (qsizetype i = answers.asked; i < asked.size(); ++i) {
            // The conclusions' save dialog, asked when leaving, writes no section.
            saved = saved
                || (asked[i].kind == platform::FakeFileChooser::Kind::Save
                    && asked[i].caption == QString::fromUtf8(kSaveSectionCaption));
            opened = opened || asked[i].kind == platform::FakeFileChooser::Kind::Open;
        }
        if (saved && !answers.save.isEmpty()) {
            const QString target = withSuffix(answers.save);
            if (replaceDeclined_
                || toldDuring(answers, QString::fromUtf8(kSectionNotSavedMessage))) {
                if (contentsOf(target) != answers.savedBefore)
                    return "a save that failed or was declined changed " + target.toStdString();
            } else if (assembly::recordOf(window().workspace()) != answers.sectionBefore) {
                // Saved through the question before the section was replaced (another file
                // opened, a new section): the file holds the section as it was before the event.
                if (std::string differs = recordDiffers(target, answers.sectionBefore);
                    !differs.empty())
                    return differs;
                ++filesSaved_;
            } else if (std::string differs = differsFromFile(target, "saved"); !differs.empty()) {
                return differs;
            } else {
                ++filesSaved_;
            }
        }
        if (opened && !answers.open.isEmpty()) {
            const bool changed = assembly::recordOf(window().workspace()) != answers.sectionBefore;
            const bool refused = toldDuring(answers, QStringLiteral("El archivo «"))
                || toldDuring(answers, QStringLiteral("No se puede leer el archivo «"));
            if (changed && refused)
                return "the section changed, though opening " + answers.open.toStdString()
                    + " was refused";
            if (changed) {
                ++filesOpened_;
                return differsFromFile(answers.open, "opened");
            }
        }
        return {};
    }

    std::unique_ptr<AboutWindow> about_;
    int filesSaved_ = 0;
    int filesOpened_ = 0;
    int explorerOpened_ = 0;
    int aboutVisits_ = 0;
    int mohrClicks_ = 0;
    QString startFolder_;
    unsigned seed_ = 0;
    int events_ = 0;
    std::mt19937 rng_;
    ProgramTexts texts_;
    QString foreignMessage_;
    bool replaceDeclined_ = false;
    int quits_ = 0;
};

TEST_P(MonkeyTest, RandomEventsKeepTheSectionAndItsTableConsistent)
{
    window();
    int most = 0;
    for (int i = 1; i <= events_; ++i) {
        const FileAnswers answers = answerTheDialogs();
        const std::string event = act();
        if (i % 64 == 0)
            QCoreApplication::processEvents();
        std::string broken = brokenInvariant();
        if (broken.empty())
            broken = brokenFileInvariant(answers);
        ASSERT_TRUE(broken.empty())
            << "seed " << seed_ << ", event " << i << " (" << event << "): " << broken;
        most = std::max<int>(most, window().workspace().section.componentCount);
        if (event.find("mohrButton") != std::string::npos)
            ++mohrClicks_;
    }
    // Not a check of the program: a sign that the run got as far as building sections.
    std::printf("seed %u: %d events, at most %d components, %lld messages, %d leave requests, "
                "%lld file dialogs, %d files saved, %d opened, %d angle explorers, %d Mohr "
                "buttons, %d About windows, zoom %.2f\n",
                seed_, events_, most, static_cast<long long>(fakes.messages.shown().size()), quits_,
                static_cast<long long>(fakes.fileChooser.asked.size()), filesSaved_, filesOpened_,
                explorerOpened_, mohrClicks_, aboutVisits_, platform::zoom());

    // The window goes with the pointer resting on one of its controls, as at a real exit: the
    // enters Qt sends while the controls are deleted must find nothing freed (the sanitizer
    // build watches).
    QList<QWidget *> shown;
    for (QWidget *w : window().findChildren<QWidget *>())
        if (w->isVisible())
            shown.append(w);
    if (!shown.isEmpty()) {
        QWidget *under = shown[pick(int(shown.size()))];
        QCursor::setPos(-1000, -1000);
        QCoreApplication::processEvents();
        QCursor::setPos(under->mapToGlobal(under->rect().center()));
        QCoreApplication::processEvents();
    }
    main.reset();
}

// A few seeds in every test run; SORVELIA_MONKEY_SEEDS=n runs n seeds instead (the long run of
// ./run monkey), each of SORVELIA_MONKEY_EVENTS events when that is set.
std::vector<MonkeyRun> monkeyRuns()
{
    // Unset gives the three fixed seeds below. With a value of 3 the runs get seeds 1000, 1001 and
    // 1002.
    const char *seeds = std::getenv("SORVELIA_MONKEY_SEEDS");
    if (!seeds)
        return {MonkeyRun {1, 1500}, MonkeyRun {20240314, 1500}, MonkeyRun {777, 1500}};
    std::vector<MonkeyRun> runs;
    for (int i = 0, n = std::atoi(seeds); i < n; ++i)
        runs.push_back(MonkeyRun {unsigned(1000 + i), 1500});
    return runs;
}

// Names each instance after its seed, as in "Seed777". The framework needs these names to be
// unique and made of letters, digits and underscores, so no seed may occur twice in the list.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::ValuesIn(monkeyRuns()),
                         [](const auto &info) { return "Seed" + std::to_string(info.param.seed); });

} // namespace

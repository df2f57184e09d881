// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiFixture.h"
#include "assembly/Drawing.h"
#include "assembly/Measuring.h"
#include "assembly/PlaneFigures.h"
#include "assembly/WorkTableSize.h"
#include "catalogue/ProfileFamily.h"
#include "catalogue/ProfileLookup.h"
#include "core/Numbers.h"
#include "core/SectionCalculation.h"
#include "core/SectionList.h"
#include "core/StrengthProperties.h"
#include "platform/Canvas.h"
#include "platform/Grid.h"
#include "platform/Panel3D.h"
#include "print/DataSheet.h"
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
#include <QTableWidget>
#include <array>
#include <cmath>
#include <cstdlib>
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
    = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Tab,      Qt::Key_Left,
       Qt::Key_Right,  Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Backspace};
const char kCharacters[] = {'+', 'a', ' ', '5', '.'};

// Every text the program shows in a message box, whole, or as the start of one that ends in a
// path.
struct ProgramTexts
{
    QStringList whole;
    QStringList starts;

    ProgramTexts()
    {
        for (const char *text : {kEmptyTableMessage,
                                 kNothingToUndoMessage,
                                 kChooseComponentMessage,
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
        starts.append(QString::fromUtf8(core::kOverlapMessageStart));
        starts.append(QString::fromUtf8(core::kHoleOutsideMessageStart));
    }

    bool contains(const QString &text) const
    {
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
        const char *seed = std::getenv("SORVELIA_MONKEY_SEED");
        const char *events = std::getenv("SORVELIA_MONKEY_EVENTS");
        seed_ = seed ? unsigned(std::strtoul(seed, nullptr, 10)) : GetParam().seed;
        events_ = events ? std::atoi(events) : GetParam().events;
        rng_.seed(seed_);
        fakes.messages.whileShown = [this](const platform::FakeMessages::Shown &shown) {
            if (!texts_.contains(shown.text))
                foreignMessage_ = shown.text;
            if (shown.kind == platform::FakeMessages::Kind::AskToSave)
                fakes.messages.defaultSaveAnswer
                    = std::array {platform::SaveAnswer::Save, platform::SaveAnswer::Discard,
                                  platform::SaveAnswer::Cancel}[std::size_t(pick(3))];
            else
                fakes.messages.defaultAnswer = pick(2) == 0;
        };
        QObject::connect(&window(), &MainWindow::quitRequested, [this] { ++quits_; });
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(int percent) { return pick(100) < percent; }

    template<typename T> QList<T *> usable()
    {
        QList<T *> found;
        for (T *w : window().findChildren<T *>())
            if (w->isVisible() && w->isEnabled())
                found.append(w);
        return found;
    }

    // One random event; returns what it did, for the failure report.
    std::string act()
    {
        std::ostringstream did;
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
        } else if (roll < 88) {
            platform::Canvas *table = window().workTable()->picture();
            const QPoint at(pick(std::max(1, table->width())), pick(std::max(1, table->height())));
            const bool press = chance(40);
            did << (press ? "click" : "move") << " on Picture1 at " << at.x() << "," << at.y();
            if (press)
                QTest::mouseClick(table, Qt::LeftButton, {}, at);
            else
                QTest::mouseMove(table, at);
        } else if (roll < 96) {
            QWidget *target = QApplication::focusWidget();
            if (!target || target->window() != &window() || chance(30))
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
        } else {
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
        }
        return did.str();
    }

    // What a student does most: every box of a visible input panel (or of the size panel) typed
    // in with Enter, then one of the panel's buttons.
    std::string fillAPanel()
    {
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
            if (!box->isVisible() || !box->isEnabled())
                continue;
            // Mostly the plausible sizes at the end of the list.
            const int plausible = 13;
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
        return text.contains(QLatin1String("inf"), Qt::CaseInsensitive)
            || text.contains(QLatin1String("nan"), Qt::CaseInsensitive);
    }

    std::string shownNonNumber()
    {
        for (QLineEdit *box : window().findChildren<QLineEdit *>())
            if (box->isVisible() && box->isReadOnly() && isNotANumber(box->text()))
                return box->objectName().toStdString() + " shows \"" + box->text().toStdString()
                    + "\"";
        platform::Grid *grid = window().componentTable()->grid();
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
        // Rows written for the components: all of them, or all but the last while an angle
        // placement is open with its entry still empty.
        int written = 0;
        while (written < n
               && grid->text(written + 1, 0) == QStringLiteral("Area: %1").arg(written + 1))
            ++written;
        const core::ComponentEntry &last = list.entry(n);
        const bool openEntry
            = written == n - 1 && !last.placed && last.compArea == 0.0f && last.compX == 0.0f;
        if (written != n && !openEntry)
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

    unsigned seed_ = 0;
    int events_ = 0;
    std::mt19937 rng_;
    ProgramTexts texts_;
    QString foreignMessage_;
    int quits_ = 0;
};

TEST_P(MonkeyTest, RandomEventsKeepTheSectionAndItsTableConsistent)
{
    window();
    int most = 0;
    for (int i = 1; i <= events_; ++i) {
        const std::string event = act();
        if (i % 64 == 0)
            QCoreApplication::processEvents();
        const std::string broken = brokenInvariant();
        ASSERT_TRUE(broken.empty())
            << "seed " << seed_ << ", event " << i << " (" << event << "): " << broken;
        most = std::max<int>(most, window().workspace().section.componentCount);
    }
    // Not a check of the program: a sign that the run got as far as building sections.
    std::printf("seed %u: %d events, at most %d components, %lld messages, %d leave requests\n",
                seed_, events_, most, static_cast<long long>(fakes.messages.shown().size()),
                quits_);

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
    const char *seeds = std::getenv("SORVELIA_MONKEY_SEEDS");
    if (!seeds)
        return {MonkeyRun {1, 1500}, MonkeyRun {20240314, 1500}, MonkeyRun {777, 1500}};
    std::vector<MonkeyRun> runs;
    for (int i = 0, n = std::atoi(seeds); i < n; ++i)
        runs.push_back(MonkeyRun {unsigned(1000 + i), 1500});
    return runs;
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::ValuesIn(monkeyRuns()),
                         [](const auto &info) { return "Seed" + std::to_string(info.param.seed); });

} // namespace

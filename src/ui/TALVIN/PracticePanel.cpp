// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TALVIN/PracticePanel.h"

#include "assembly/ComponentOutlines.h"
#include "assembly/PracticeCheck.h"
#include "assembly/ProfileOutlines.h"
#include "assembly/SectionLoads.h"
#include "core/SectionCalculation.h"
#include "platform/Button3D.h"
#include "platform/Palette.h"
#include "platform/Panel3D.h"
#include "platform/Twips.h"
#include "ui/Controls.h"
#include "ui/KeyboardRules.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace sorvelia::ui {

using platform::placeTwips;

namespace {

// Positions are in twips. The answers panel spans 180 to 180 + 4500 = 4680, so the steps panel,
// placed at 4800 with the same top, stands beside it without covering it.
constexpr int kPanelLeft = 180;
constexpr int kPanelTop = 60;
constexpr int kFirstRow = 600;
// Thirteen quantities between the note and the buttons.
constexpr int kRowStep = 370;

// Dynamic property that repeats a box's verdict as text: "right", "wrong", or an empty string for
// no mark. It has to change together with the style sheet.
const char *const kMarkProperty = "practiceMark";

// QColor::name() gives the #rrggbb form a style sheet accepts: QColor(0, 150, 0) becomes #009600.
// The sheet replaces the box's earlier one, so padding and border are spelled out too.
QString markedStyle(const QColor &text, const QColor &background)
{
    return QStringLiteral("QLineEdit { color: %1; background: %2; padding: 0px; "
                          "border: 1px solid #808080; }")
        .arg(text.name(), background.name());
}

QFont stepsFont()
{
    // The steps line up in columns: a fixed-width face.
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(8);
    return font;
}

} // namespace

// Builds both panels hidden and wires them. The workspace is a reference into the document, so the
// document must outlive this object; the services are copied. The rows come first, because the key
// rules and layOut() index the finished lists.
PracticePanel::PracticePanel(QWidget *form, EnterChain *keys, document::SectionDocument &document,
                             const platform::Services &services)
    : QObject(form), ws_(document.workspace()), services_(services)
{
    connect(&document, &document::SectionDocument::changed, this, &PracticePanel::documentChanged);
    setObjectName(QStringLiteral("PracticePanel"));
    panel_ = new platform::Panel3D(form);
    panel_->setObjectName(QStringLiteral("practicePanel"));
    panel_->setFont(sansSerif());
    placeTwips(panel_, kPanelLeft, kPanelTop, 4500, 6495);
    panel_->hide();

    platform::Frame3D *frame
        = makeFrame(panel_, QStringLiteral("practiceFrame"),
                    QStringLiteral("Compruebe sus resultados"), 60, 60, 4380, 6375);
    makeLabel(
        frame, QStringLiteral("practiceUnits"),
        QStringLiteral("Valores en cm, cm², cm³, cm⁴ y grados; un casillero vacío no se juzga."),
        60, 270, 4260, 300, Qt::black, QColor(), sansSerif(7));

    const std::vector<assembly::PracticeQuantity> &quantities = assembly::practiceQuantities();
    const QColor hintColour = platform::Palette::colour(4);
    int top = kFirstRow;
    // Position is the only link between a row and its quantity: answers_[i], hints_[i], labels_[i]
    // and red_[i] belong to practiceQuantities()[i], and check() relies on that.
    for (const assembly::PracticeQuantity &q : quantities) {
        const QString key = QString::fromLatin1(q.key);
        QLabel *label = makeLabel(frame, QStringLiteral("practiceLabel(%1)").arg(key),
                                  QString::fromUtf8(q.label) + QLatin1Char(':'), 60, top, 720, 300);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QLineEdit *box = makeInputBox(frame, QStringLiteral("practiceAnswer(%1)").arg(key), 780,
                                      top, 1260, 300);
        QLabel *hint = makeLabel(frame, QStringLiteral("practiceHint(%1)").arg(key), QString(),
                                 2100, top - 30, 2220, 360, hintColour, QColor(), sansSerif(7));
        hint->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        hint->setWordWrap(true);
        answers_.append(box);
        hints_.append(hint);
        labels_.append(label);
        top += kRowStep;
    }
    // These positions are provisional. After 13 rows top is 600 + 13 * 370 = 5410, so a box placed
    // there would end at 5710, past the top of the buttons at 5460; layOut() moves the rows before
    // they are shown.
    for (const assembly::StressQuantity &q : assembly::stressQuantities()) {
        const QString key = QString::fromLatin1(q.key);
        QLabel *label = makeLabel(frame, QStringLiteral("practiceLabel(%1)").arg(key),
                                  QString::fromUtf8(q.label) + QStringLiteral(" [MPa]:"), 60, top,
                                  720, 300, Qt::black, QColor(), sansSerif(7));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QLineEdit *box = makeInputBox(frame, QStringLiteral("practiceAnswer(%1)").arg(key), 780,
                                      top, 1260, 300);
        QLabel *hint = makeLabel(frame, QStringLiteral("practiceHint(%1)").arg(key), QString(),
                                 2100, top - 30, 2220, 360, hintColour, QColor(), sansSerif(7));
        hint->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        hint->setWordWrap(true);
        stressAnswers_.append(box);
        stressHints_.append(hint);
        stressLabels_.append(label);
        top += kRowStep;
    }
    // Taken while no box is marked yet; clearMarks() and mark() put it back on answer and stress
    // boxes alike. front() needs at least one quantity.
    inputStyle_ = answers_.front()->styleSheet();
    // One flag per answer, so that check() and clearMarks() can assign by index. The stress boxes
    // have none.
    red_.fill(false, answers_.size());

    check_ = makeButton(frame, QStringLiteral("practiceCheckButton"), QStringLiteral("Comprobar"),
                        60, 5460, 2070, 360);
    stepsButton_ = makeButton(frame, QStringLiteral("practiceStepsButton"),
                              QStringLiteral("Ver pasos"), 2250, 5460, 2070, 360);
    platform::Button3D *results
        = makeButton(frame, QStringLiteral("practiceShowResultsButton"),
                     QStringLiteral("Mostrar resultados"), 60, 5880, 4260, 360);

    // Enter moves on also from an empty box: leaving a value out is an answer here.
    for (qsizetype i = 0; i < answers_.size(); ++i) {
        QLineEdit *box = answers_[i];
        if (i + 1 < answers_.size()) {
            QLineEdit *next = answers_[i + 1];
            keys->onEnter(
                box, [next] { next->setFocus(Qt::OtherFocusReason); }, [] { return true; });
        } else {
            // On to the stresses when they are asked for.
            keys->onEnter(
                box,
                [this] {
                    // Asked when Enter is pressed, not when the chain is built, since each open()
                    // may show or hide the stress rows.
                    if (!stressAnswers_.front()->isHidden())
                        stressAnswers_.front()->setFocus(Qt::OtherFocusReason);
                    else
                        EnterChain::focusConfirm(check_);
                },
                [] { return true; });
        }
    }
    // Written out for two boxes, so stressQuantities() must give at least two entries.
    keys->onEnter(
        stressAnswers_[0], [this] { stressAnswers_[1]->setFocus(Qt::OtherFocusReason); },
        [] { return true; });
    keys->onEnter(
        stressAnswers_[1], [this] { EnterChain::focusConfirm(check_); }, [] { return true; });
    layOut(false);

    // A child of the form, not of the answers panel, so it can lie outside that panel and be
    // hidden on its own.
    stepsPanel_ = new platform::Panel3D(form);
    stepsPanel_->setObjectName(QStringLiteral("practiceStepsPanel"));
    stepsPanel_->setFont(sansSerif());
    placeTwips(stepsPanel_, 4800, kPanelTop, 7080, 7515);
    stepsPanel_->hide();
    platform::Frame3D *stepsFrame
        = makeFrame(stepsPanel_, QStringLiteral("practiceStepsFrame"),
                    QStringLiteral("Pasos de la solución"), 60, 60, 6960, 7395);
    steps_ = new QPlainTextEdit(stepsFrame);
    steps_->setObjectName(QStringLiteral("practiceSteps"));
    steps_->setReadOnly(true);
    steps_->setLineWrapMode(QPlainTextEdit::NoWrap);
    steps_->setFont(stepsFont());
    placeTwips(steps_, 60, 270, 6840, 6600);
    platform::Button3D *hideStepsButton
        = makeButton(stepsFrame, QStringLiteral("practiceHideStepsButton"),
                     QStringLiteral("Ocultar pasos"), 60, 6960, 1800, 360);

    connect(check_, &QPushButton::clicked, this, &PracticePanel::check);
    connect(stepsButton_, &QPushButton::clicked, this, &PracticePanel::showSteps);
    // Closed before the signal goes out, so whoever shows the results finds both panels already
    // hidden.
    connect(results, &QPushButton::clicked, this, [this] {
        close();
        emit showResultsRequested();
    });
    connect(hideStepsButton, &QPushButton::clicked, this, &PracticePanel::hideSteps);
    closeOnEscape(panel_, [this] { close(); });
    closeOnEscape(stepsPanel_, [this] { PracticePanel::hideSteps(); });
}

// Whether the stress rows appear is settled here, from the loads the workspace has at this moment,
// and stays so until the next opening.
void PracticePanel::open()
{
    clearMarks();
    // Hidden directly, not through hideSteps(), which names the steps button as focus target just
    // before the focus is read below.
    stepsPanel_->hide();
    // The calculator, as a rule: the focus goes back there when the check is over.
    QWidget *from = QApplication::focusWidget();
    // With the focus already inside the panel the earlier opener is kept; otherwise close() would
    // aim the focus at a box it has just hidden. As a QPointer, opener_ turns null if that widget
    // is deleted.
    if (from && !panel_->isAncestorOf(from))
        opener_ = from;
    layOut(ws_.loads.has_value());
    panel_->show();
    panel_->raise();
    answers_.front()->setFocus(Qt::OtherFocusReason);
}

// Places every row anew from kFirstRow, so it can be repeated in either mode. With stresses the
// 15th box starts at 600 + 14 * 325 = 5150 and ends at 5450, just above the button at 5460;
// without them the 13th ends at 600 + 12 * 370 + 300 = 5340.
void PracticePanel::layOut(bool stresses)
{
    // 15 rows must end above "Comprobar" as 13 do.
    const int step = stresses ? 325 : kRowStep;
    int top = kFirstRow;
    const auto place = [&top, step](QLabel *label, QLineEdit *box, QLabel *hint) {
        platform::moveTwips(label, 60, top);
        platform::moveTwips(box, 780, top);
        platform::moveTwips(hint, 2100, top - 30);
        top += step;
    };
    for (qsizetype i = 0; i < answers_.size(); ++i)
        place(labels_[i], answers_[i], hints_[i]);
    for (qsizetype i = 0; i < stressAnswers_.size(); ++i) {
        place(stressLabels_[i], stressAnswers_[i], stressHints_[i]);
        // A hidden row keeps its text and its place in the lists; the Enter chain and check() test
        // this flag to pass it over.
        stressLabels_[i]->setVisible(stresses);
        stressAnswers_[i]->setVisible(stresses);
        stressHints_[i]->setVisible(stresses);
    }
}

// The steps go first: their focus target, the steps button, lies in the answers panel. In the
// other order the focus would be aimed at a button already hidden.
void PracticePanel::close()
{
    hideSteps();
    hideHandingFocusBack(panel_, opener_);
}

void PracticePanel::hideSteps()
{
    hideHandingFocusBack(stepsPanel_, stepsButton_);
}

// Stress boxes are emptied even while hidden, so no old value reappears when loads are given
// again.
void PracticePanel::forgetAnswers()
{
    for (QLineEdit *box : answers_)
        emptyBox(box);
    for (QLineEdit *box : stressAnswers_)
        emptyBox(box);
    clearMarks();
}

void PracticePanel::documentChanged(document::SectionChange change)
{
    if (!document::outdatesCalculation(change))
        return;
    clearMarks();
    hideSteps();
}

// Takes back what check() leaves behind, the red flags included; the text in the boxes is not
// touched.
void PracticePanel::clearMarks()
{
    for (qsizetype i = 0; i < answers_.size(); ++i) {
        answers_[i]->setStyleSheet(inputStyle_);
        answers_[i]->setProperty(kMarkProperty, QString());
        hints_[i]->clear();
        red_[i] = false;
    }
    for (qsizetype i = 0; i < stressAnswers_.size(); ++i) {
        stressAnswers_[i]->setStyleSheet(inputStyle_);
        stressAnswers_[i]->setProperty(kMarkProperty, QString());
        stressHints_[i]->clear();
    }
}

// Calculates afresh from section and scale instead of reading stored results. When the guard stops
// it, the earlier marks and red_ stay as they were; showSteps() uses the return value to stop as
// well.
bool PracticePanel::check()
{
    const core::CalculationOutcome out = core::calculateSection(ws_.section, ws_.scale);
    if (out.guard != core::CalculationGuard::None) {
        services_.messages->inform(QString::fromUtf8(core::guardMessage(out.guard)));
        return false;
    }
    const assembly::PracticeSheet sheet
        = assembly::preparePractice(ws_.section, out.results, assembly::sectionStrength(ws_));
    const std::vector<assembly::PracticeQuantity> &quantities = assembly::practiceQuantities();
    for (qsizetype i = 0; i < answers_.size(); ++i) {
        const QByteArray typed = answers_[i]->text().toUtf8();
        const assembly::Judgement j
            = assembly::judge(sheet, quantities[std::size_t(i)],
                              std::string_view(typed.constData(), std::size_t(typed.size())));
        // Only a wrong answer asks for steps; a right or unjudged one leaves the flag false.
        red_[i] = j.mark == assembly::Mark::Wrong;
        mark(answers_[i], hints_[i], j);
    }
    // The stresses, when the section has loads and they give any.
    const std::optional<core::StrengthProperties> strength = assembly::sectionStrength(ws_);
    // Loads and strength are both tested before they are dereferenced. prepareStressPractice() may
    // still give no sheet.
    const std::optional<assembly::StressSheet> stresses = ws_.loads && strength
        ? assembly::prepareStressPractice(assembly::realSectionOutlines(ws_),
                                          assembly::centroidalInertia(*strength), *ws_.loads)
        : std::nullopt;
    for (qsizetype i = 0; i < stressAnswers_.size(); ++i) {
        const QByteArray typed = stressAnswers_[i]->text().toUtf8();
        // A hidden box can still hold text typed while there were loads. It is not judged, nor is
        // any stress without a sheet: mark() gets a default Judgement instead.
        mark(stressAnswers_[i], stressHints_[i],
             stresses && !stressAnswers_[i]->isHidden() ? assembly::judgeStress(
                 *stresses, int(i), std::string_view(typed.constData(), std::size_t(typed.size())))
                                                        : assembly::Judgement {});
    }
    return true;
}

// Sets style, property and hint together, so nothing of the previous verdict remains. There is no
// default case: a further Mark value without its own case would leave the old colour.
void PracticePanel::mark(QLineEdit *box, QLabel *hint, const assembly::Judgement &j)
{
    const QColor green(0, 150, 0);
    const QColor red(200, 0, 0);
    switch (j.mark) {
    case assembly::Mark::NotJudged:
        box->setStyleSheet(inputStyle_);
        box->setProperty(kMarkProperty, QString());
        break;
    case assembly::Mark::Right:
        box->setStyleSheet(markedStyle(Qt::white, green));
        box->setProperty(kMarkProperty, QStringLiteral("right"));
        break;
    case assembly::Mark::Wrong:
        box->setStyleSheet(markedStyle(Qt::white, red));
        box->setProperty(kMarkProperty, QStringLiteral("wrong"));
        break;
    }
    hint->setText(QString::fromUtf8(assembly::hintText(j.hint)));
}

void PracticePanel::showSteps()
{
    // The steps follow the marks as they are now: the boxes are judged again first.
    if (!check())
        return;
    // check() keeps the marks but not the outcome, so the calculation is repeated. The same
    // section and scale have just passed the guard, which is why it is not tested again.
    const core::CalculationOutcome out = core::calculateSection(ws_.section, ws_.scale);
    std::vector<bool> red;
    for (bool r : red_)
        red.push_back(r);
    const std::vector<std::string> lines
        = assembly::workedSteps(ws_.section, out.results, red, assembly::sectionStrength(ws_));
    QStringList text;
    for (const std::string &line : lines)
        text.append(QString::fromStdString(line));
    if (text.isEmpty())
        text.append(QStringLiteral("Ningún valor está marcado en rojo: no hay pasos que mostrar."));
    // Replaces the whole earlier text, so steps from a previous check do not linger.
    steps_->setPlainText(text.join(QLatin1Char('\n')));
    stepsPanel_->show();
    stepsPanel_->raise();
}

} // namespace sorvelia::ui

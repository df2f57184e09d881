// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assembly/PracticeCheck.h"
#include "assembly/Workspace.h"
#include "document/SectionDocument.h"
#include "platform/Services.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace sorvelia::platform {
class Button3D;
class Panel3D;
} // namespace sorvelia::platform

namespace sorvelia::ui {

class EnterChain;

// Practice mode's panel "Compruebe sus resultados": one box per quantity, marked green or red
// with the hint of the likely slip, and the worked steps beside it. It always judges the section
// on the work table as it is when a button is pressed.
class PracticePanel : public QObject
{
    Q_OBJECT
public:
    PracticePanel(QWidget *form, EnterChain *keys, document::SectionDocument &document,
                  const platform::Services &services);

    platform::Panel3D *panel() const { return panel_; }
    // In the order of assembly::practiceQuantities().
    const QList<QLineEdit *> &answerBoxes() const { return answers_; }
    // σ max and σ min, shown only while the section has loads (assembly::stressQuantities()).
    const QList<QLineEdit *> &stressBoxes() const { return stressAnswers_; }

    // After a calculation in practice mode: the panel in front, the earlier marks gone, the
    // answers typed so far kept.
    void open();
    // Hidden with its steps; a new section also forgets the answers.
    void close();
    void forgetAnswers();

signals:
    // "Mostrar resultados": the check is over, the results are to be shown as in normal mode.
    void showResultsRequested();

private:
    // The section is no longer the one checked (a placement, a removal, an undo): its marks and
    // steps go, the answers typed stay to be checked again.
    void documentChanged(document::SectionChange change);
    // Marks every filled box; false, after the calculation's message, when the section on the
    // work table cannot be calculated.
    bool check();
    void showSteps();
    void hideSteps();
    void clearMarks();
    // The rows closer together when the two stress rows are shown below them.
    void layOut(bool stresses);
    void mark(QLineEdit *box, QLabel *hint, const assembly::Judgement &j);

    const assembly::Workspace &ws_;
    platform::Services services_;
    platform::Panel3D *panel_ = nullptr;
    platform::Panel3D *stepsPanel_ = nullptr;
    QList<QLineEdit *> answers_;
    QList<QLabel *> hints_;
    QList<QLabel *> labels_;
    QList<QLineEdit *> stressAnswers_;
    QList<QLabel *> stressHints_;
    QList<QLabel *> stressLabels_;
    QList<bool> red_;
    QString inputStyle_;
    platform::Button3D *check_ = nullptr;
    platform::Button3D *stepsButton_ = nullptr;
    QPointer<QWidget> opener_;
    QPlainTextEdit *steps_ = nullptr;
};

} // namespace sorvelia::ui

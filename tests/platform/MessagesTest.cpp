// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Messages.h"

#include "QtPrinters.h"
#include "platform/FakeServices.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace sorvelia::platform;

namespace {

// Checks two ways of putting messages to the user: a fake that answers from scripts and records
// what it showed, and DialogMessages, which opens real message boxes. An open box holds up its
// caller in a nested event loop, so each dialog test first queues a zero-delay timer. Its callback
// finds the active modal box, notes what the box shows and then clicks, types or closes it, which
// lets the waiting call return its answer.
TEST(FakeMessages, RecordsInOrderAndAnswersFromTheScript)
{
    FakeServices fakes;
    Messages &messages = *fakes.services().messages;
    // Used up from the front by ask alone: the first question gets true, inform takes nothing, the
    // second question gets false, and the third finds the list empty.
    fakes.messages.answers = {true, false};
    QStringList seenWhileOpen;
    fakes.messages.whileShown
        = [&](const FakeMessages::Shown &shown) { seenWhileOpen.append(shown.text); };

    EXPECT_TRUE(
        messages.ask(QStringLiteral(" D e s e a    C o n s e r v a r   L a    E s c a l a ?  ")));
    messages.inform(QStringLiteral("No Hay Secciones Ingresadas!"));
    EXPECT_FALSE(messages.ask(QStringLiteral("L i s t o    P a r a   I m p r i m i r ? ")));
    // The script has run out: the default answer.
    EXPECT_FALSE(messages.ask(QStringLiteral("otra")));

    ASSERT_EQ(fakes.messages.shown().size(), 4);
    EXPECT_EQ(fakes.messages.shown()[1].kind, FakeMessages::Kind::Inform);
    EXPECT_EQ(fakes.messages.shown()[2].kind, FakeMessages::Kind::Ask);
    EXPECT_EQ(fakes.messages.texts()[1], QStringLiteral("No Hay Secciones Ingresadas!"));
    // The hook ran once for each message, in order, including the one that only informs.
    EXPECT_EQ(seenWhileOpen, fakes.messages.texts());
}

struct DialogCase
{
    const char *name;
    // Chooses between ask and inform.
    bool question;
    // What the user does with the open box.
    std::function<void(QMessageBox &)> answer;
    // Inform returns nothing, so the test sets its result to true itself and such a case must
    // expect true.
    bool expected;
};

void PrintTo(const DialogCase &c, std::ostream *out)
{
    *out << c.name;
}

class MessageDialog : public ::testing::TestWithParam<DialogCase>
{ };

TEST_P(MessageDialog, IsAModalBoxTitledWithTheProgramsNameWithoutAnIcon)
{
    const QString text = QStringLiteral(" M á x i m a   M e d i d a : 100 u n i d a d e s  ");
    QMessageBox *seen = nullptr;
    QString title, shownText;
    // Starts as something other than the expected NoIcon, so that a value never read from the box
    // cannot pass.
    QMessageBox::Icon icon = QMessageBox::Information;
    QMessageBox::StandardButtons buttons;
    // A std::function and not auto, because the lambda names itself to queue another try. It is
    // captured by reference and must outlive those tries, which it does because the call below
    // waits for the answer.
    std::function<void()> answerWhenOpen = [&] {
        seen = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // The timer can fire before the box is the active one; then the check is repeated on the
        // next turn of the event loop.
        if (!seen) {
            QTimer::singleShot(0, answerWhenOpen);
            return;
        }
        title = seen->windowTitle();
        shownText = seen->text();
        icon = seen->icon();
        buttons = seen->standardButtons();
        GetParam().answer(*seen);
    };
    // Has to be queued before the box opens: ask and inform do not return until it is closed, so
    // nothing after them could answer it.
    QTimer::singleShot(0, answerWhenOpen);

    DialogMessages messages;
    bool result = false;
    if (GetParam().question) {
        result = messages.ask(text);
    } else {
        messages.inform(text);
        result = true;
    }

    // From here on the pointer only tells that a box was found; what it showed was copied while it
    // was open.
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(title, QStringLiteral("Sorvelia"));
    EXPECT_EQ(shownText, text);
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(buttons, GetParam().question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    EXPECT_EQ(result, GetParam().expected);
}

// The keys fix the defaults: Enter means Yes and Escape means No.
INSTANTIATE_TEST_SUITE_P(
    Answers, MessageDialog,
    ::testing::Values(
        DialogCase {"Yes", true, [](QMessageBox &b) { b.button(QMessageBox::Yes)->click(); }, true},
        DialogCase {"No", true, [](QMessageBox &b) { b.button(QMessageBox::No)->click(); }, false},
        DialogCase {"Escape", true, [](QMessageBox &b) { QTest::keyClick(&b, Qt::Key_Escape); },
                    false},
        DialogCase {"Enter", true, [](QMessageBox &b) { QTest::keyClick(&b, Qt::Key_Return); },
                    true},
        DialogCase {"Ok", false, [](QMessageBox &b) { b.button(QMessageBox::Ok)->click(); }, true}),
    [](const auto &info) { return std::string(info.param.name); });

// At a zoom above 1 a spaced-letter message is wider than Qt lets a box's text be before it wraps
// it, and a wrap between its letters broke its words ("E s c a l" / "a ?").
TEST(MessageDialogLines, ASpacedMessageStaysOnOneLineWhereTheScreenHasRoom)
{
    // The font belongs to the whole application, so it is put back at the end; otherwise later
    // tests would measure with the large one.
    const QFont before = QApplication::font();
    QFont large = before;
    large.setPointSizeF(before.pointSizeF() * 1.75);
    QApplication::setFont(large);
    struct Seen
    {
        int lines = 0;
    };
    // Opens a question with the given text and returns how many lines its label takes. The answer
    // itself is ignored.
    auto shown = [](const QString &text) {
        Seen seen;
        std::function<void()> look = [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) {
                QTimer::singleShot(0, look);
                return;
            }
            // Qt's own object name for the label that holds the text. If it is not found, lines
            // stays 0 and both expectations below fail.
            auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            // Whole division ignores a little spare height: a label 40 pixels high with a line
            // spacing of 30 counts as one line.
            if (label)
                seen.lines = label->height() / QFontMetrics(label->font()).lineSpacing();
            box->button(QMessageBox::Yes)->click();
        };
        QTimer::singleShot(0, look);
        DialogMessages().ask(text);
        return seen;
    };
    const Seen spaced = shown(QStringLiteral(" D e s e a    C o n s e r v a r   L a    E s c a l a ?  "));
    EXPECT_EQ(spaced.lines, 1);
    // Ordinary words still wrap as Qt wraps them, between words.
    const Seen words = shown(QStringLiteral(
        "Atención: los componentes 2 y 3 se superponen (1.25 cm² en común); el área común se "
        "cuenta dos veces, y 4 más, todas ellas entre las placas de la sección de prueba."));
    EXPECT_GT(words.lines, 1);
    QApplication::setFont(before);
}

TEST(FakeMessages, AnswersTheSaveQuestionFromItsOwnScript)
{
    FakeServices fakes;
    Messages &messages = *fakes.services().messages;
    // The three save questions must leave this single Yes in place for the ask at the end.
    fakes.messages.answers = {true};
    fakes.messages.saveAnswers = {SaveAnswer::Save, SaveAnswer::Discard};
    EXPECT_EQ(messages.askToSave(QStringLiteral("¿Salir?"), QStringLiteral("Salir sin guardar")),
              SaveAnswer::Save);
    EXPECT_EQ(messages.askToSave(QStringLiteral("¿Otra?"), QStringLiteral("Descartar")),
              SaveAnswer::Discard);
    // Its script has run out: nothing is lost, as with Esc.
    EXPECT_EQ(messages.askToSave(QStringLiteral("¿Nueva?"), QStringLiteral("Descartar")),
              SaveAnswer::Cancel);
    EXPECT_TRUE(messages.ask(QStringLiteral("¿Sí o no?"))) << "the Yes/No script is untouched";

    ASSERT_EQ(fakes.messages.shown().size(), 4);
    // Each save question is recorded with the caption given for its discarding button, and the
    // plain question comes last, at index 3.
    EXPECT_EQ(fakes.messages.shown()[0].kind, FakeMessages::Kind::AskToSave);
    EXPECT_EQ(fakes.messages.shown()[0].discardCaption, QStringLiteral("Salir sin guardar"));
    EXPECT_EQ(fakes.messages.shown()[1].discardCaption, QStringLiteral("Descartar"));
    EXPECT_EQ(fakes.messages.shown()[3].kind, FakeMessages::Kind::Ask);
}

struct SaveDialogCase
{
    const char *name;
    // Runs while the box is open and must close it, or askToSave would never return.
    std::function<void(QMessageBox &)> answer;
    SaveAnswer expected;
};

void PrintTo(const SaveDialogCase &c, std::ostream *out)
{
    *out << c.name;
}

class SaveQuestionDialog : public ::testing::TestWithParam<SaveDialogCase>
{ };

TEST_P(SaveQuestionDialog, OffersGuardarTheDiscardingAnswerAndCancelar)
{
    const QString text
        = QStringLiteral("¿Desea salir del programa? Se perderá lo que no haya guardado.");
    QString title, shownText;
    QMessageBox::Icon icon = QMessageBox::Information;
    // Copied while the box is open, for comparison after the call has returned.
    QStringList captions;
    bool seen = false;
    std::function<void()> answerWhenOpen = [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(0, answerWhenOpen);
            return;
        }
        seen = true;
        title = box->windowTitle();
        shownText = box->text();
        icon = box->icon();
        // Asks for the buttons by role, because their order on screen depends on the platform. A
        // missing button adds an empty caption, so the list comparison fails instead of a null
        // pointer being used.
        for (QMessageBox::StandardButton b :
             {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
            captions << (box->button(b) ? box->button(b)->text() : QString());
        EXPECT_EQ(box->standardButtons(),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        GetParam().answer(*box);
    };
    QTimer::singleShot(0, answerWhenOpen);

    const SaveAnswer answer = DialogMessages().askToSave(text, QStringLiteral("Salir sin guardar"));

    // Fails when the call returned without a box having been found, before the empty texts are
    // compared.
    ASSERT_TRUE(seen);
    EXPECT_EQ(title, QStringLiteral("Sorvelia"));
    EXPECT_EQ(shownText, text);
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    // Only the discarding caption comes from the caller; the other two are the dialog's own.
    EXPECT_EQ(captions,
              (QStringList {QStringLiteral("Guardar"), QStringLiteral("Salir sin guardar"),
                            QStringLiteral("Cancelar")}));
    EXPECT_EQ(answer, GetParam().expected);
}

// Escape and the close button both count as Cancel, so leaving the box without choosing never
// discards anything. Enter saves, which makes Save the default button.
INSTANTIATE_TEST_SUITE_P(
    Answers, SaveQuestionDialog,
    ::testing::Values(
        SaveDialogCase {"Save", [](QMessageBox &b) { b.button(QMessageBox::Save)->click(); },
                        SaveAnswer::Save},
        SaveDialogCase {"Discard", [](QMessageBox &b) { b.button(QMessageBox::Discard)->click(); },
                        SaveAnswer::Discard},
        SaveDialogCase {"Cancel", [](QMessageBox &b) { b.button(QMessageBox::Cancel)->click(); },
                        SaveAnswer::Cancel},
        SaveDialogCase {"Escape", [](QMessageBox &b) { QTest::keyClick(&b, Qt::Key_Escape); },
                        SaveAnswer::Cancel},
        // The window frame's close button.
        SaveDialogCase {"Closed", [](QMessageBox &b) { b.close(); }, SaveAnswer::Cancel},
        SaveDialogCase {"Enter", [](QMessageBox &b) { QTest::keyClick(&b, Qt::Key_Return); },
                        SaveAnswer::Save}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

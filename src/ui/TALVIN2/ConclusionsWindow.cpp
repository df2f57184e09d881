// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TALVIN2/ConclusionsWindow.h"

#include "document/SectionFile.h"
#include "platform/Button3D.h"
#include "platform/Canvas.h"
#include "platform/Palette.h"
#include "platform/Panel3D.h"
#include "platform/Twips.h"
#include "platform/WindowZoom.h"
#include "print/DataSheet.h"
#include "print/Documents.h"
#include "ui/Controls.h"
#include "ui/TALVIN2/SaveNames.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>

namespace sorvelia::ui {

using platform::Palette;
using platform::placeTwips;

namespace {

// The rows below the button bar where the save hints stand, one under the other.
constexpr int kHintLeft = 300;
// The button bar starts at 7800 and is 815 high, so it ends at 8615 and the first hint row begins
// 40 twips under it.
constexpr int kHintTop = 8655;
constexpr int kHintWidth = 11475;
// This is also the step from one row to the next, and the constructor makes the window tall enough
// for two of them: 8655 + 2 * 240 + 105 = 9240.
constexpr int kHintHeight = 240;

// The box starts hidden and is shown only through showNameBox(), which brings its hint along. It
// has to be given the same colour as the hint made for it.
QLineEdit *makeNameBox(QWidget *bar, const QString &name, int left, const QColor &background,
                       const QString &text)
{
    auto *box = new QLineEdit(text, bar);
    box->setObjectName(name);
    box->setFont(sansSerif(9.75, true));
    box->setStyleSheet(
        QStringLiteral("QLineEdit { color: black; background: %1; }").arg(background.name()));
    placeTwips(box, left, 240, 2775, 375);
    box->hide();
    return box;
}

// Small text in the colour of its name box, so that each hint reads as that box's.
QLabel *makeHint(QWidget *window, const QString &name, const QColor &colour)
{
    auto *hint = new QLabel(window);
    hint->setObjectName(name);
    hint->setFont(sansSerif(8.25));
    hint->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(colour.name()));
    // The hint contains whatever the student typed. Left to detect the format itself, QLabel could
    // take a name with tags in it for rich text.
    hint->setTextFormat(Qt::PlainText);
    hint->hide();
    return hint;
}

} // namespace

// The order of the steps matters: the name boxes and their hints must exist before the first
// updateHint(), and both boxes before the event filter is installed. The signals are connected
// last, once every widget they touch has been made.
ConclusionsWindow::ConclusionsWindow(const platform::Services &services, QWidget *parent)
    : QWidget(parent), services_(services)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Formulario de Conclusiones:"));
    setAutoFillBackground(true);
    platform::setBackgroundColour(this, Palette::fromBgr(0x00800000));
    // The design's window is smaller than its content; this one shows all of it, and the two
    // rows of save hints below.
    placeTwips(this, 1095, 1485, 11895 + 180, kHintTop + 2 * kHintHeight + 105);

    auto *textPanel = new platform::Panel3D(this);
    textPanel->setObjectName(QStringLiteral("Panel3D1"));
    placeTwips(textPanel, 180, 120, 11715, 7575);
    text1_ = new QPlainTextEdit(textPanel);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setFont(designFont(QStringLiteral("arial"), 8.25));
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setPlainText(QString::fromUtf8(kConclusionsInitialText));
    placeTwips(text1_, 180, 180, 11355, 7215);

    auto *bar = new platform::Panel3D(this);
    bar->setObjectName(QStringLiteral("Panel3D2"));
    placeTwips(bar, 180, 7800, 11715, 815);
    // The left edges of the five buttons from the printer to the smaller font are 660 twips apart,
    // which is the 615 of a button and a gap of 45. This one ends at 10980 + 615 = 11595, 120
    // short of the bar's right edge.
    auto *back = makeButton(bar, QStringLiteral("Command3D1"), QStringLiteral("board"), 10980,
                            QStringLiteral("Volver a la mesa de trabajo"));
    auto *print = makeButton(bar, QStringLiteral("Command3D2"), QStringLiteral("printer"), 120,
                             QStringLiteral("Imprimir las conclusiones"));
    auto *save = makeButton(bar, QStringLiteral("Command3D3"), QStringLiteral("floppy"), 780,
                            QStringLiteral("Grabar las conclusiones"));
    auto *clear = makeButton(bar, QStringLiteral("Command3D4"), QStringLiteral("eraser_pencil"),
                             1440, QStringLiteral("Borrar el texto"));
    auto *larger = makeButton(bar, QStringLiteral("Command3D5"), QStringLiteral("font_up"), 2100,
                              QStringLiteral("Letra más grande"));
    auto *smaller = makeButton(bar, QStringLiteral("Command3D6"), QStringLiteral("font_down"), 2760,
                               QStringLiteral("Letra más chica"));
    auto *eye = makeButton(bar, QStringLiteral("Command3D8"), QStringLiteral("eye"), 9540,
                           QStringLiteral("Ver y grabar la figura"));
    auto *calculator = makeButton(bar, QStringLiteral("Command3D7"), QStringLiteral("calculator"),
                                  10260, QStringLiteral("Calculadora"));

    // The two boxes fill the space between the font buttons and the eye: this one covers 3660 to
    // 6435, the next 6660 to 9435, and the eye begins at 9540.
    text2_ = makeNameBox(bar, QStringLiteral("Text2"), 3660, Palette::fromBgr(0x0000FFFF),
                         QString::fromUtf8(kTextNameStart));
    text3_ = makeNameBox(bar, QStringLiteral("Text3"), 6660, Palette::fromBgr(0x00C0FFC0),
                         QString::fromUtf8(kPictureNameStart));
    // The starting picture name already has a dot in its ".bmp". Taken as the baseline, it keeps
    // pictureNameEdited() from blaming that dot on the student's first edit.
    pictureNameBefore_ = text3_->text();
    // Clicks, Enter and Esc in the boxes are handled in eventFilter(), the only place from which
    // saveText() and savePicture() are called.
    for (QLineEdit *box : {text2_, text3_})
        box->installEventFilter(this);
    textHint_ = makeHint(this, QStringLiteral("conclusionPathHint"), Palette::fromBgr(0x0000FFFF));
    pictureHint_ = makeHint(this, QStringLiteral("picturePathHint"), Palette::fromBgr(0x00C0FFC0));
    // The boxes got their text before textChanged was connected, so the first hints are worked out
    // by hand.
    updateHint(text2_);
    updateHint(text3_);

    // The picture lies over the text panel, not beside it, and stays hidden until the eye button
    // asks for it.
    picture1_ = new platform::Canvas(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    placeTwips(picture1_, 1620, 300, 8800, 7200);
    picture1_->setBackgroundColour(Qt::white);
    picture1_->hide();

    // The tab order runs along this array, each widget linked to the one before it. A widget added
    // to the window needs its place here as well.
    QWidget *order[]
        = {back, text1_, print, save, clear, larger, smaller, text2_, calculator, eye, text3_};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The window is already hidden when the receivers of the signal run. Hiding keeps the text and
    // the picture for the next visit.
    connect(back, &QPushButton::clicked, this, [this] {
        hide();
        emit backRequested();
    });
    connect(print, &QPushButton::clicked, this, &ConclusionsWindow::printText);
    // The floppy button writes nothing yet: it opens the name box, and Enter in that box does the
    // saving.
    connect(save, &QPushButton::clicked, this, [this] {
        showNameBox(text2_, true);
        text2_->setFocus(Qt::OtherFocusReason);
    });
    connect(clear, &QPushButton::clicked, this, &ConclusionsWindow::clearText);
    connect(larger, &QPushButton::clicked, this, [this] { changeFontSize(+1); });
    connect(smaller, &QPushButton::clicked, this, [this] { changeFontSize(-1); });
    connect(eye, &QPushButton::clicked, this, &ConclusionsWindow::togglePicture);
    connect(calculator, &QPushButton::clicked, this, &ConclusionsWindow::startCalculator);
    // textEdited comes only from the student's own edits, not from setText(), so the reset in
    // setName() does not call pictureNameEdited() again.
    connect(text3_, &QLineEdit::textEdited, this, &ConclusionsWindow::pictureNameEdited);
    // textChanged, unlike textEdited, also reports changes made by the program, so the hint
    // follows a reset to "A:\" too.
    for (QLineEdit *box : {text2_, text3_})
        connect(box, &QLineEdit::textChanged, this, [this, box] { updateHint(box); });
    platform::followZoom(this);
}

// The icon is a bare name, looked up in the program's resources: "floppy" becomes
// ":/icons/floppy.svg". Top and size are the same for the whole bar, so callers choose only the
// left edge.
platform::PictureButton3D *ConclusionsWindow::makeButton(QWidget *bar, const QString &name,
                                                         const QString &icon, int left,
                                                         const QString &tip)
{
    auto *button
        = new platform::PictureButton3D(QIcon(QStringLiteral(":/icons/%1.svg").arg(icon)), bar);
    button->setObjectName(name);
    button->setIconSize(QSize(32, 32));
    describeButton(button, tip);
    placeTwips(button, left, 120, 615, 615);
    return button;
}

bool ConclusionsWindow::hasUnsavedText() const
{
    // By what the text says, not by whether it was edited: typed and erased again is nothing lost.
    const QString now = text1_->toPlainText();
    // Before the first save savedText_ is null, and Qt compares a null string equal to an empty
    // one, so until then an emptied box has nothing to lose either. After a save, emptying the box
    // counts as a change, while returning to one of the headings does not.
    return now != savedText_ && now != QString::fromUtf8(kConclusionsInitialText)
        && now != QString::fromUtf8(kConclusionsClearedText);
}

void ConclusionsWindow::printText()
{
    // With no printer the button does nothing: the test comes before the question, and before the
    // pointer is used below.
    if (!services_.printer
        || !services_.messages->ask(QString::fromUtf8(print::kReadyToPrintQuestion)))
        return;
    // A printer failure ends the printing without a message.
    print::printConclusions(*services_.printer, text1_->toPlainText());
}

// The heading put here must stay the constant that hasUnsavedText() compares with. It differs from
// the initial one by a trailing space, so each needs its own comparison there.
void ConclusionsWindow::clearText()
{
    // Nothing of the student's is left to lose.
    text1_->setPlainText(QString::fromUtf8(kConclusionsClearedText));
}

void ConclusionsWindow::changeFontSize(int step)
{
    // The sum is clamped as an int and only then narrowed. At 72 a further step gives 73 and is
    // brought back to 72; at 6 a step down gives 5 and returns to 6.
    conclusionsFontSize_ = std::int16_t(
        std::clamp(conclusionsFontSize_ + step, kSmallestConclusionsFont, kLargestConclusionsFont));
    // Only the size of the current font is changed, so the family set in the constructor remains.
    QFont font = platform::designFont(text1_);
    font.setPointSizeF(conclusionsFontSize_);
    platform::setDesignFont(text1_, font);
}

void ConclusionsWindow::togglePicture()
{
    // isHidden() tells whether the picture itself was hidden, whereas isVisible() would also be
    // false while the whole window is hidden.
    if (picture1_->isHidden()) {
        picture1_->show();
        picture1_->raise();
        showNameBox(text3_, true);
        text3_->setFocus(Qt::OtherFocusReason);
    } else {
        hidePicture();
    }
}

// The picture and its name box close together on every way out: the eye button, Esc in the box and
// a successful save.
void ConclusionsWindow::hidePicture()
{
    showNameBox(text3_, false);
    picture1_->hide();
}

// Any box other than text2_ is treated as the picture box, here and in hintOf(). A third name box
// would need a case in both.
std::optional<QString> ConclusionsWindow::savedName(const QLineEdit *box) const
{
    return box == text2_ ? textFileName(box->text()) : pictureFileName(box->text());
}

QLabel *ConclusionsWindow::hintOf(const QLineEdit *box) const
{
    return box == text2_ ? textHint_ : pictureHint_;
}

void ConclusionsWindow::showNameBox(QLineEdit *box, bool visible)
{
    box->setVisible(visible);
    // The visibility must be settled before the loop below, which gives rows only to hints that
    // are not hidden. With both shown the text hint stands at 8655 and the picture hint at 8895;
    // with the picture hint alone, that one moves up to 8655.
    hintOf(box)->setVisible(visible);
    // The hints shown fill the rows from the top.
    int top = kHintTop;
    for (QLabel *hint : {textHint_, pictureHint_}) {
        if (hint->isHidden())
            continue;
        placeTwips(hint, kHintLeft, top, kHintWidth, kHintHeight);
        top += kHintHeight;
    }
}

void ConclusionsWindow::updateHint(const QLineEdit *box)
{
    // The name goes through the same savedName() and savePath() as in saveText() and
    // savePicture(), so the hint and the saving start from the same path.
    const std::optional<QString> name = savedName(box);
    const QString hint
        = savePathHint(name ? std::optional(services_.files->savePath(*name).path) : std::nullopt);
    // A path too long for its row keeps its start and its file name; the whole is the tooltip.
    QLabel *label = hintOf(box);
    label->setText(label->fontMetrics().elidedText(hint, Qt::ElideMiddle,
                                                   platform::pixelsFromTwips(kHintWidth)));
    label->setToolTip(hint);
}

void ConclusionsWindow::startCalculator()
{
    if (!services_.launcher->startCalculator())
        services_.messages->inform(QString::fromUtf8(kNoCalculatorMessage));
}

// On failure the box stays open with the typed name, ready to be corrected; it closes only after
// the text was written.
void ConclusionsWindow::saveText()
{
    const std::optional<QString> name = savedName(text2_);
    // A missing name and a failed write end in the same message. The name is tested first because
    // it may be dereferenced only when there is one.
    if (!name || !writeText(services_.files->savePath(*name))) {
        services_.messages->inform(QString::fromUtf8(kCheckPathMessage));
        return;
    }
    showNameBox(text2_, false);
}

// Returns false when the dialog gives no file, when a section file was chosen and when the write
// fails, so the caller must not discard the text then. The name box is read for the proposal but
// left as it is.
bool ConclusionsWindow::saveTextThroughDialog()
{
    const std::optional<QString> typed = savedName(text2_);
    // When the box holds no usable name, the starting name is proposed. It is dereferenced
    // unchecked, so kTextNameStart must keep a file name after its "A:\".
    const QString proposed
        = services_.files
              ->savePath(typed ? *typed : *textFileName(QString::fromUtf8(kTextNameStart)))
              .path;
    QString chosen = services_.fileChooser->chooseFileToSave(
        QString::fromUtf8(kSaveConclusionsCaption), QString::fromUtf8(kConclusionsFileFilter),
        QStringLiteral("txt"), proposed);
    // An empty answer ends the saving without a message.
    if (chosen.isEmpty())
        return false;
    // Where the dialog cannot add the extension itself.
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += QStringLiteral(".txt");
    // The text would replace the section saved there, and the file would be offered among the
    // sections only to be refused.
    if (QFileInfo(chosen).suffix().compare(QLatin1String(document::kFileSuffix),
                                           Qt::CaseInsensitive)
        == 0) {
        // The comparison above ignores case, so "tp1.SORVELIA" is refused like "tp1.sorvelia". It
        // follows the adding of ".txt", so a bare "tp1" has become "tp1.txt" and passes.
        services_.messages->inform(QString::fromUtf8(kConclusionsOverSectionMessage));
        return false;
    }
    // A folder picked in the dialog exists: the file goes exactly there.
    if (!writeText({chosen, QString()})) {
        services_.messages->inform(QString::fromUtf8(kCheckPathMessage));
        return false;
    }
    return true;
}

// Both ways of saving end here, so savedText_ is updated in one place. A failed write leaves it
// alone and the text still counts as unsaved.
bool ConclusionsWindow::writeText(const platform::SavePath &target)
{
    QString text = text1_->toPlainText();
    // The text is kept with the line ends of a text file.
    text.replace(u'\n', QStringLiteral("\r\n"));
    platform::Files &files = *services_.files;
    // The file is written to the path that save() hands to the function, which need not be spelled
    // like the one in target.
    if (!files.save(target, [&](const QString &path) { return files.writeLine(path, text); }))
        return false;
    // The text is read again because the copy above now has "\r\n" line ends. If that copy were
    // kept, "a\nb" would be compared with "a\r\nb" and every text of several lines would seem
    // unsaved.
    savedText_ = text1_->toPlainText();
    return true;
}

void ConclusionsWindow::savePicture()
{
    const std::optional<QString> name = savedName(text3_);
    platform::Files &files = *services_.files;
    // As in saveText(), a missing name and a failed write share one message, and both leave the
    // picture and its box open for another try.
    if (!name || !files.save(files.savePath(*name), [this](const QString &path) {
            return picture1_->saveBmp(path);
        })) {
        services_.messages->inform(QString::fromUtf8(kCheckPathMessage));
        return;
    }
    hidePicture();
    services_.messages->inform(QString::fromUtf8(kPictureSavedMessage));
}

// Accepted text becomes the baseline for the next edit. Once the name is "A:\fig", adding a dot
// puts the box back to "A:\" and the student types the name anew.
void ConclusionsWindow::pictureNameEdited(const QString &text)
{
    // Typed or pasted, a dot is refused: the extension is the program's.
    if (!editAddsDot(pictureNameBefore_, text)) {
        pictureNameBefore_ = text;
        return;
    }
    setName(text3_, QString::fromUtf8(kNamePrefix));
    services_.messages->inform(QString::fromUtf8(kNoExtensionMessage));
}

void ConclusionsWindow::setName(QLineEdit *box, const QString &name)
{
    box->setText(name);
    // The baseline has to move with the text. Left at "A:\grabe la imagen.bmp" after a reset, it
    // would have the next edit compared with a name the box no longer shows, dot included.
    if (box == text3_)
        pictureNameBefore_ = name;
}

bool ConclusionsWindow::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    // The cast gives null for anything but a line edit, and null matches neither box, since both
    // are set before the filter is installed.
    if (box != text2_ && box != text3_)
        return QWidget::eventFilter(watched, event);
    // A press of any mouse button replaces the whole name with "A:\". The box never sees the
    // press, so it must be given the focus here.
    if (event->type() == QEvent::MouseButtonPress) {
        setName(box, QString::fromUtf8(kNamePrefix));
        box->setFocus(Qt::MouseFocusReason);
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    // Esc closes the box without saving, and the typed name is still there when the box is opened
    // again.
    if (key == Qt::Key_Escape) {
        if (box == text2_)
            showNameBox(text2_, false);
        else
            hidePicture();
        return true;
    }
    // Return is the main key and Enter the one on the keypad. The key is consumed even when the
    // save fails, as the message has already been shown.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (box == text2_)
            saveText();
        else
            savePicture();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace sorvelia::ui

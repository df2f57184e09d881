// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TALVIN1/AboutWindow.h"

#include "platform/Button3D.h"
#include "platform/Palette.h"
#include "platform/Panel3D.h"
#include "platform/SvgPicture.h"
#include "platform/Twips.h"
#include "platform/WindowZoom.h"
#include "ui/Controls.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace sorvelia::ui {

using platform::Palette;
using platform::placeTwips;

namespace {

QWidget *makePicture(QWidget *parent, const QString &name, const QString &resource, int left,
                     int top, int width, int height)
{
    auto *picture = new platform::SvgPicture(resource, parent);
    picture->setObjectName(name);
    placeTwips(picture, left, top, width, height);
    return picture;
}

// Qt breaks a word longer than a line in a time that grows with the square of its length: a text
// of one 1 MB word would hold the box for many seconds. Such a text is wrapped anywhere instead,
// which is as quick as for words and leaves its lines as they are. A line of the box holds far
// fewer characters than this.
constexpr qsizetype kLongestWordWrappedAtBlanks = 1000;

// The top of "Sorvelia", the highest of the window's controls.
constexpr int kTitleTop = 360;

bool hasOverlongWord(const QString &text)
{
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongestWordWrappedAtBlanks)
            return true;
    }
    return false;
}

} // namespace

AboutWindow::AboutWindow(const platform::Services &services, QWidget *parent)
    : QWidget(parent), services_(services)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Sorvelia"));
    setAutoFillBackground(true);
    platform::setBackgroundColour(this, Palette::fromBgr(0x00000000));
    // The design's height includes a window frame; the content needs a little more so that
    // "Acerca de..." at the bottom is whole.
    placeTwips(this, 480, 285, 10845, 8775 + 180);

    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("Sorvelia"), 600, kTitleTop, 8415,
              1095, Palette::fromBgr(0x0000FFFF), {},
              designFont(QStringLiteral("Arial"), 24, true));
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("Ingeniería Mecánica y Civil"), 600,
              1680, 6975, 615, Palette::fromBgr(0x0000C000), {},
              designFont(QStringLiteral("Arial"), 24, true));
    label2_ = makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Orvena II"), 540, 2220,
                        8175, 2055, Qt::white, {}, designFont(QStringLiteral("Arial"), 96, true));
    label2_->setWordWrap(false);
    label1_ = makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("Determinación de Centro de Gravedad y Momentos de Inercia En Secciones "
                       "IPN, UPN, Ala Ancha , Angular Alas Iguales, Desiguales y Perfiles T y Z."),
        660, 4320, 5535, 1395, Palette::fromBgr(0x000000FF), {}, sansSerif(12, true));
    makeLabel(this, QStringLiteral("Label6"), QStringLiteral("Estabilidad 1.0"), 720, 6480, 1815,
              375, Palette::fromBgr(0x00E0FFFF), {}, sansSerif(12, true))
        ->setWordWrap(false);
    makeLabel(this, QStringLiteral("Label7"),
              QStringLiteral("Para Las Cátedras de: Estabilidad de Ingeniería Mecánica y "
                             "Estabilidad I en Ingeniería Civil"),
              720, 6960, 4575, 975, Palette::fromBgr(0x0000FF00), {},
              designFont(QStringLiteral("Arial"), 13.5));
    image1_ = makePicture(this, QStringLiteral("Image1"),
                          QStringLiteral(":/pictures/about_block.svg"), 6540, 4920, 3855, 3615);

    auto *about = new platform::Button3D(QStringLiteral("Acerca de..."), this);
    about->setObjectName(QStringLiteral("Command3D4"));
    about->setCaptionColour(Palette::fromBgr(0x00C00000));
    placeTwips(about, 240, 8520, 1275, 375);
    connect(about, &QPushButton::clicked, this, [this] {
        usagePanel()->show();
        panel_->raise();
        if (text1_ && text1_->isVisible())
            text1_->raise();
    });

    for (QWidget *w : {static_cast<QWidget *>(label1_), static_cast<QWidget *>(label2_), image1_})
        w->installEventFilter(this);

    // The window, not "Acerca de...", has the focus at start, so that the keys that lead in reach
    // it; Tab still reaches the buttons.
    setFocusPolicy(Qt::StrongFocus);
    setFocus(Qt::OtherFocusReason);
    // On a screen shorter than the window the black band above "Sorvelia" may go off the top, so
    // that "Acerca de..." stays whole.
    platform::followZoom(this, kTitleTop);
}

platform::Panel3D *AboutWindow::usagePanel()
{
    if (panel_)
        return panel_;
    // Made when first asked for: its picture and controls cost the start-up time of the window
    // that is shown first.
    panel_ = new platform::Panel3D(this);
    panel_->setObjectName(QStringLiteral("Panel3D1"));
    placeTwips(panel_, 1260, 840, 9675, 7155);
    panel_->hide();
    auto *frame = new platform::Frame3D(QStringLiteral("Forma de Uso:"), panel_);
    frame->setObjectName(QStringLiteral("Frame3D1"));
    placeTwips(frame, 120, 60, 9435, 6975);
    makePicture(frame, QStringLiteral("Image2"), QStringLiteral(":/pictures/about_example.svg"),
                660, 360, 8370, 6060);
    auto *note = makeLabel(frame, QStringLiteral("Label8"),
                           QStringLiteral("Use Coordenadas Positivas Unidad de Trabajo: [cm.]"),
                           4860, 3840, 3915, 735, Qt::black, Palette::fromBgr(0x0000FFFF),
                           designFont(QStringLiteral("Arial"), 13.5, true));
    note->setAlignment(Qt::AlignCenter);
    auto *manual = new platform::Button3D(QStringLiteral("Ver Manual "), frame);
    manual->setObjectName(QStringLiteral("Command3D2"));
    placeTwips(manual, 8040, 6540, 1215, 375);
    connect(manual, &QPushButton::clicked, this, &AboutWindow::toggleManual);
    auto *leave = new platform::Button3D(QStringLiteral("Salir"), frame);
    leave->setObjectName(QStringLiteral("Command3D1"));
    placeTwips(leave, 120, 6480, 1215, 375);
    connect(leave, &QPushButton::clicked, this, &AboutWindow::closeUsage);
    // Made after every other control, the panel lies above them and comes after them in the Tab
    // order, as the usage text comes after it.
    return panel_;
}

QPlainTextEdit *AboutWindow::usageText()
{
    if (text1_)
        return text1_;
    // Made when the manual is first shown: laying out even its empty document loads two fonts.
    text1_ = new QPlainTextEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setFont(sansSerif());
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text1_->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; color: black; }")
                              .arg(Palette::fromBgr(0x00E0FFFF).name()));
    placeTwips(text1_, 1560, 1200, 9015, 6135);
    text1_->hide();
    text1_->installEventFilter(this);
    text1_->viewport()->installEventFilter(this);
    return text1_;
}

QString AboutWindow::writeBackPath() const
{
#ifdef Q_OS_WIN
    return QStringLiteral("f:\\talvin\\uso.txt");
#else
    return QDir(services_.files->dataFolder()).filePath(QStringLiteral("uso.txt"));
#endif
}

void AboutWindow::mousePressEvent(QMouseEvent *event)
{
    // Presses on the other labels reach here too; only the bare background leads in.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint())) {
        emit enterRequested();
        return;
    }
    QWidget::mousePressEvent(event);
}

void AboutWindow::keyPressEvent(QKeyEvent *event)
{
    // Keys a focused button or the usage text did not take arrive here too: they are not the
    // window's.
    const bool onTheWindow = !focusWidget() || focusWidget() == this;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Escape:
        if (onTheWindow) {
            emit enterRequested();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

bool AboutWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (text1_ && watched == text1_ && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        text1_->hide();
        return true;
    }
    if (text1_ && watched == text1_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        writeBack();
        return false;
    }
    if ((watched == label1_ || watched == label2_ || watched == image1_)
        && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        emit enterRequested();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void AboutWindow::toggleManual()
{
    usageText();
    if (text1_->isVisible()) {
        text1_->hide();
        return;
    }
    text1_->show();
    text1_->raise();
    const QString path = QDir(services_.files->programFolder()).filePath(QStringLiteral("uso.txt"));
    const platform::ReadResult read = services_.files->read(path);
    switch (read.status) {
    case platform::ReadStatus::Ok: {
        // Shown exactly as stored; the box itself keeps lines apart with line feeds.
        const QString shown
            = QString(read.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text1_->setWordWrapMode(hasOverlongWord(shown) ? QTextOption::WrapAnywhere
                                                       : QTextOption::WrapAtWordBoundaryOrAnywhere);
        text1_->setPlainText(shown);
        if (read.truncated)
            services_.messages->inform(QString::fromUtf8(kUsageTooLongMessage));
        break;
    }
    case platform::ReadStatus::Missing:
        services_.messages->inform(QString::fromUtf8(kFileNotFoundMessage));
        text1_->hide();
        break;
    case platform::ReadStatus::Unreadable:
        break; // the box stays with what it held
    }
}

void AboutWindow::closeUsage()
{
    if (text1_)
        text1_->hide();
    if (panel_)
        panel_->hide();
}

void AboutWindow::writeBack()
{
    const QString path = writeBackPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A failure stops nothing: the student keeps the text on screen, and knows it is not stored.
    if (!services_.files->writeLine(
            path, text1_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"))))
        services_.messages->inform(QString::fromUtf8(kUsageNotSavedMessage)
                                   + QDir::toNativeSeparators(path));
}

} // namespace sorvelia::ui

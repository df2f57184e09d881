#include "ui/TALVIN2/ConclusionsWindow.h"

#include "platform/Button3D.h"
#include "platform/Canvas.h"
#include "platform/Palette.h"
#include "platform/Panel3D.h"
#include "platform/Twips.h"
#include "ui/Controls.h"

#include <QPlainTextEdit>

namespace sorvelia::ui {

using platform::placeTwips;

ConclusionsWindow::ConclusionsWindow(const platform::Services &services, QWidget *parent)
    : QWidget(parent), services_(services)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Formulario de Conclusiones:"));
    setAutoFillBackground(true);
    platform::setBackgroundColour(this, platform::Palette::fromBgr(0x00800000));
    // The design's window is smaller than its content; this one shows all of it.
    placeTwips(this, 1095, 1485, 11895 + 180, 8615 + 120);

    auto *textPanel = new platform::Panel3D(this);
    textPanel->setObjectName(QStringLiteral("Panel3D1"));
    placeTwips(textPanel, 180, 120, 11715, 7575);
    text1_ = new QPlainTextEdit(textPanel);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setFont(designFont(QStringLiteral("Arial"), 8.25));
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setPlainText(QString::fromUtf8(kConclusionsInitialText));
    text1_->document()->setModified(false);
    placeTwips(text1_, 180, 180, 11355, 7215);

    auto *bar = new platform::Panel3D(this);
    bar->setObjectName(QStringLiteral("Panel3D2"));
    placeTwips(bar, 180, 7800, 11715, 815);
    back_ = new platform::PictureButton3D(QIcon(QStringLiteral(":/icons/board.svg")), bar);
    back_->setObjectName(QStringLiteral("Command3D1"));
    back_->setIconSize(QSize(32, 32));
    back_->setToolTip(QStringLiteral("Volver a la mesa de trabajo"));
    placeTwips(back_, 10980, 120, 615, 615);
    connect(back_, &QPushButton::clicked, this, [this] {
        hide();
        emit backRequested();
    });

    picture1_ = new platform::Canvas(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    placeTwips(picture1_, 1620, 300, 8800, 7200);
    picture1_->setBackgroundColour(Qt::white);
    picture1_->hide();
}

bool ConclusionsWindow::hasUnsavedText() const
{
    return text1_->document()->isModified();
}

} // namespace sorvelia::ui

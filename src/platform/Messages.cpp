// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Messages.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <functional>

namespace sorvelia::platform {

namespace {

// Most of the messages are written in spaced letters (" D e s e a   C o n s e r v a r ..."):
// every blank is a place where a line may break, so a wrapped one breaks inside its words.
bool spacedLetters(const QString &text)
{
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    const auto single = std::count_if(words.begin(), words.end(),
                                      [](const QString &w) { return w.size() == 1; });
    return words.size() >= 4 && single * 4 >= words.size() * 3;
}

// Such a message stays on one line where the screen has room for it. Qt wraps any text wider
// than about half the screen, as the spaced ones are at a zoom above 1; a label as wide as its
// text keeps the wrapped text on one line. Measured as the box is shown, once its font is the
// zoomed one, and before the box sizes itself.
class OneLine : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *box = qobject_cast<QMessageBox *>(watched))
                widen(*box);
        return false;
    }

private:
    static void widen(QMessageBox &box)
    {
        auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        const QScreen *screen = box.screen();
        if (!label || !screen)
            return;
        // Qt's own limit for a box's width.
        const int available = screen->availableGeometry().width();
        const int widest = available <= 1024 ? available : std::min(available - 480, 1000);
        const int width = QFontMetrics(label->font()).horizontalAdvance(box.text()) + 2;
        if (width + 100 <= widest)
            label->setMinimumWidth(width);
    }
};

int showBox(const QString &text, QMessageBox::StandardButtons buttons,
            QMessageBox::StandardButton defaultButton,
            const std::function<void(QMessageBox &)> &captions = {})
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QString::fromLatin1(applicationTitle));
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(buttons);
    box.setDefaultButton(defaultButton);
    if (captions)
        captions(box);
    box.setWindowModality(Qt::ApplicationModal);
    OneLine oneLine;
    if (!text.contains(u'\n') && spacedLetters(text))
        box.installEventFilter(&oneLine);
    return box.exec();
}

} // namespace

void DialogMessages::inform(const QString &text)
{
    showBox(text, QMessageBox::Ok, QMessageBox::Ok);
}

bool DialogMessages::ask(const QString &text)
{
    // Closing the box or Esc counts as No.
    return showBox(text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

SaveAnswer DialogMessages::askToSave(const QString &text, const QString &discardCaption)
{
    const int pressed
        = showBox(text, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                  QMessageBox::Save, [&](QMessageBox &box) {
                      box.button(QMessageBox::Save)->setText(QString::fromUtf8(kSaveCaption));
                      box.button(QMessageBox::Discard)->setText(discardCaption);
                      box.button(QMessageBox::Cancel)->setText(QString::fromUtf8(kCancelCaption));
                      box.setEscapeButton(QMessageBox::Cancel);
                  });
    switch (pressed) {
    case QMessageBox::Save:
        return SaveAnswer::Save;
    case QMessageBox::Discard:
        return SaveAnswer::Discard;
    default:
        return SaveAnswer::Cancel;
    }
}

} // namespace sorvelia::platform

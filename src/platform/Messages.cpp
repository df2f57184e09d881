// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Messages.h"

#include <QApplication>
#include <QMessageBox>

namespace sorvelia::platform {

namespace {

int showBox(const QString &text, QMessageBox::StandardButtons buttons,
            QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QString::fromLatin1(applicationTitle));
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(buttons);
    box.setDefaultButton(defaultButton);
    box.setWindowModality(Qt::ApplicationModal);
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

} // namespace sorvelia::platform

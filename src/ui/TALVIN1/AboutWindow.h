// SPDX-License-Identifier: GPL-3.0-or-later
// src/ui/TALVIN1 holds the About window (Form2), the first window the program shows.
#pragma once

#include "platform/Services.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace sorvelia::platform {
class Button3D;
class Panel3D;
} // namespace sorvelia::platform

namespace sorvelia::ui {

// The title window shown at start (Form2): the program's name and purpose, the usage guide, and
// a click anywhere on its background, its picture or its two title lines leads into the program.
// From the keyboard Enter, Space or Esc lead in while the window itself has the focus, as it has
// at start; a focused button or the usage text keeps its own keys.
class AboutWindow : public QWidget
{
    Q_OBJECT
public:
    explicit AboutWindow(const platform::Services &services, QWidget *parent = nullptr);

    // Where a double click in the usage text stores it.
    QString writeBackPath() const;

signals:
    // The Main window should be shown; the About window is destroyed afterwards.
    void enterRequested();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The "Forma de Uso" panel and the usage text, made when first needed.
    platform::Panel3D *usagePanel();
    QPlainTextEdit *usageText();
    void toggleManual();
    void closeUsage();
    void writeBack();

    platform::Services services_;
    QLabel *label1_ = nullptr;
    QLabel *label2_ = nullptr;
    QWidget *image1_ = nullptr;
    platform::Panel3D *panel_ = nullptr;
    QPlainTextEdit *text1_ = nullptr;
};

inline constexpr const char *kFileNotFoundMessage
    = " N o   s e  e n c u e n t r a  e l  a r c h i v o !  ";
// The usage text is longer than the program reads; followed by nothing.
inline constexpr const char *kUsageTooLongMessage
    = "Atención: el archivo uso.txt supera 1 MB y se muestra sólo su comienzo.";
// Followed by the path the double click writes to.
inline constexpr const char *kUsageNotSavedMessage = "No se pudo guardar el manual en ";

} // namespace sorvelia::ui

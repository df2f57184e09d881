// SPDX-License-Identifier: GPL-3.0-or-later
// src/ui/TALVIN2 holds the Conclusions window (Form3) and the names it saves under.
#pragma once

#include "platform/Services.h"

#include <QWidget>
#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace sorvelia::platform {
class Canvas;
class PictureButton3D;
} // namespace sorvelia::platform

namespace sorvelia::ui {

inline constexpr const char *kConclusionsInitialText = "Conclusiones del Alumno:";
inline constexpr const char *kConclusionsClearedText = "Conclusiones del Alumno: ";
inline constexpr const char *kNoCalculatorMessage = "No se encontró la calculadora del sistema!";
inline constexpr const char *kConclusionsFileFilter = "Texto (*.txt)";
inline constexpr const char *kSaveConclusionsCaption = "Grabar las conclusiones";
inline constexpr const char *kConclusionsOverSectionMessage
    = "Las conclusiones se graban como texto: elija un nombre que no sea el de un archivo de "
      "sección (.sorvelia).";
inline constexpr int kSmallestConclusionsFont = 6;
inline constexpr int kLargestConclusionsFont = 72;

// The Conclusions window (Form3): the student's conclusions and a copy of the work table. Created
// hidden on first use and kept, text and picture included, until the program ends.
class ConclusionsWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ConclusionsWindow(const platform::Services &services, QWidget *parent = nullptr);

    QPlainTextEdit *text() const { return text1_; }
    platform::Canvas *picture() const { return picture1_; }
    QLineEdit *textNameBox() const { return text2_; }
    // Where each name box's file will be written, shown beside the box while it is.
    QLabel *picturePathHint() const { return pictureHint_; }
    // Whether the conclusions hold something of the student's that was never saved: neither the
    // text last saved nor one of the program's headings (at the start, after clearing).
    bool hasUnsavedText() const;
    // Saves the text through the file dialog, which proposes the name of the save box; true when
    // it was written. For the question asked before unsaved conclusions are lost.
    bool saveTextThroughDialog();
    int conclusionsFontSize() const { return conclusionsFontSize_; }

signals:
    // The back button: this window hides and the Main window takes over again.
    void backRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    platform::PictureButton3D *makeButton(QWidget *bar, const QString &name, const QString &icon,
                                          int left, const QString &tip);
    void printText();
    void clearText();
    void changeFontSize(int step);
    void togglePicture();
    void startCalculator();
    void saveText();
    bool writeText(const platform::SavePath &target);
    void savePicture();
    void hidePicture();
    // The name a box's file is saved under, its extension added; nothing when it has no name.
    std::optional<QString> savedName(const QLineEdit *box) const;
    QLabel *hintOf(const QLineEdit *box) const;
    // A name box comes and goes with its hint.
    void showNameBox(QLineEdit *box, bool visible);
    void updateHint(const QLineEdit *box);
    void pictureNameEdited(const QString &text);
    // Every change of a name box that is not the student's own edit.
    void setName(QLineEdit *box, const QString &name);

    platform::Services services_;
    QPlainTextEdit *text1_ = nullptr;
    QLineEdit *text2_ = nullptr;
    QLineEdit *text3_ = nullptr;
    QLabel *textHint_ = nullptr;
    QLabel *pictureHint_ = nullptr;
    platform::Canvas *picture1_ = nullptr;
    std::int16_t conclusionsFontSize_ = 12;
    // The picture name before the student's last edit, to tell whether it brought a dot.
    QString pictureNameBefore_;
    // The text as last saved; null before the first save.
    QString savedText_;
};

} // namespace sorvelia::ui

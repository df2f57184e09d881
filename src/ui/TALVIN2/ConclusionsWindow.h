#pragma once

#include "platform/Services.h"

#include <QWidget>

class QPlainTextEdit;

namespace sorvelia::platform {
class Canvas;
class PictureButton3D;
} // namespace sorvelia::platform

namespace sorvelia::ui {

// The Conclusions window (Form3): the student's conclusions and a copy of the work table. Created
// hidden on first use and kept, text and picture included, until the program ends.
class ConclusionsWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ConclusionsWindow(const platform::Services &services, QWidget *parent = nullptr);

    QPlainTextEdit *text() const { return text1_; }
    platform::Canvas *picture() const { return picture1_; }
    // Whether the conclusions changed since they were last saved (or since the start).
    bool hasUnsavedText() const;

signals:
    // The back button: this window hides and the Main window takes over again.
    void backRequested();

private:
    platform::Services services_;
    QPlainTextEdit *text1_ = nullptr;
    platform::Canvas *picture1_ = nullptr;
    platform::PictureButton3D *back_ = nullptr;
};

inline constexpr const char *kConclusionsInitialText = "Conclusiones del Alumno: ";

} // namespace sorvelia::ui

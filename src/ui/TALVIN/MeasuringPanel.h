// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace sorvelia::platform {
class Button3D;
class Check3D;
class Frame3D;
class Panel3D;
class PictureButton3D;
} // namespace sorvelia::platform

namespace sorvelia::ui {

// The measuring panel (Panel3D17, "Distancias y Angulos:"): three points, the length and the
// angle they give, and its usage note (Text49), which lies on the window beside it. Both hidden
// at start; Esc in the note hides it.
class MeasuringPanel : public QObject
{
    Q_OBJECT
public:
    explicit MeasuringPanel(QWidget *form);

    platform::Panel3D *panel() const { return panel_; }
    platform::Frame3D *frame() const { return frame3D16_; }
    // "Punto Inicial", "Punto Final", "Punto -3-": hidden together in the compact view.
    platform::Frame3D *firstPointFrame() const { return firstPoint_; }
    platform::Frame3D *secondPointFrame() const { return secondPoint_; }
    platform::Frame3D *thirdPointFrame() const { return thirdPoint_; }
    QLineEdit *x1() const { return text71_; }
    QLineEdit *y1() const { return text72_; }
    QLineEdit *x2() const { return text74_; }
    QLineEdit *y2() const { return text73_; }
    QLineEdit *x3() const { return text76_; }
    QLineEdit *y3() const { return text75_; }
    // "Resultado:" (Frame3D20) with the length, the angle and the calculator button.
    platform::Frame3D *resultFrame() const { return frame3D20_; }
    QLineEdit *lengthBox() const { return text77_; }
    QLineEdit *angleBox() const { return text78_; }
    platform::PictureButton3D *calculatorButton() const { return command3D26_; }
    platform::Check3D *compactView() const { return check3D2_; }
    platform::Button3D *closeButton() const { return command3D27_; }
    platform::Button3D *clearButton() const { return command3D28_; }
    platform::Button3D *helpButton() const { return command3D29_; }
    QPlainTextEdit *helpBox() const { return text49_; }

    // Full width again, the result frame back in its place.
    void placeForSetUp();

private:
    platform::Frame3D *makePointFrame(const QString &name, const QString &caption, int left,
                                      const QString &xName, const QString &yName, int point,
                                      QLineEdit *&x, QLineEdit *&y);

    platform::Panel3D *panel_ = nullptr;
    platform::Frame3D *frame3D16_ = nullptr;
    platform::Frame3D *firstPoint_ = nullptr;
    platform::Frame3D *secondPoint_ = nullptr;
    platform::Frame3D *thirdPoint_ = nullptr;
    QLineEdit *text71_ = nullptr;
    QLineEdit *text72_ = nullptr;
    QLineEdit *text74_ = nullptr;
    QLineEdit *text73_ = nullptr;
    QLineEdit *text76_ = nullptr;
    QLineEdit *text75_ = nullptr;
    platform::Frame3D *frame3D20_ = nullptr;
    QLineEdit *text77_ = nullptr;
    QLineEdit *text78_ = nullptr;
    platform::PictureButton3D *command3D26_ = nullptr;
    platform::Check3D *check3D2_ = nullptr;
    platform::Button3D *command3D27_ = nullptr;
    platform::Button3D *command3D28_ = nullptr;
    platform::Button3D *command3D29_ = nullptr;
    QPlainTextEdit *text49_ = nullptr;
};

} // namespace sorvelia::ui

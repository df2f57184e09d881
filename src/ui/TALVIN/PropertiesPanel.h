// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/StrengthProperties.h"

#include <QObject>
#include <array>

class QLineEdit;
class QWidget;

namespace sorvelia::platform {
class Button3D;
class Panel3D;
class PictureButton3D;
} // namespace sorvelia::platform

namespace sorvelia::ui {

class ResultsPanel;

inline constexpr const char *kPropertiesCaption = "Propiedades de la Sección";

// "Más propiedades" at the foot of the results panel and the panel it opens: the radii of
// gyration, extreme fibres and section moduli of the calculated section. It belongs to the
// results: whatever hides the results panel closes it.
class PropertiesPanel : public QObject
{
    Q_OBJECT
public:
    PropertiesPanel(QWidget *form, ResultsPanel *results);

    platform::Panel3D *panel() const { return panel_; }
    platform::Button3D *closeButton() const { return close_; }

    // Writes the properties into the boxes, shows the panel in front.
    void show(const core::StrengthProperties &properties);
    void close();

signals:
    void openRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *results_;
    platform::PictureButton3D *open_ = nullptr;
    platform::Panel3D *panel_ = nullptr;
    platform::Button3D *close_ = nullptr;
    std::array<QLineEdit *, core::kPropertyRows> boxes_ {};
};

} // namespace sorvelia::ui

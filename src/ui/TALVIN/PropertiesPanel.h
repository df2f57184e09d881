// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/PlasticProperties.h"
#include "core/StrengthProperties.h"

#include <QObject>
#include <array>
#include <optional>

class QLineEdit;
class QWidget;

namespace sorvelia::platform {
class Button3D;
class Check3D;
class Panel3D;
class PictureButton3D;
} // namespace sorvelia::platform

namespace sorvelia::ui {

class ResultsPanel;

inline constexpr const char *kPropertiesCaption = "Propiedades de la Sección";

// "Más propiedades" at the foot of the results panel and the panel it opens: the radii of
// gyration, extreme fibres and section moduli of the calculated section, and below them its
// plastic neutral axes, plastic moduli and shape factors. It belongs to the
// results: whatever hides the results panel closes it.
class PropertiesPanel : public QObject
{
    Q_OBJECT
public:
    PropertiesPanel(QWidget *form, ResultsPanel *results);

    platform::Panel3D *panel() const { return panel_; }
    platform::Button3D *closeButton() const { return close_; }
    // "Ejes plásticos": the plastic neutral axes drawn on the work table while checked.
    platform::Check3D *plasticAxesCheck() const { return plasticAxes_; }

    // Writes the properties into the boxes, shows the panel in front. Without plastic
    // properties their boxes stay empty.
    void show(const core::StrengthProperties &properties,
              const std::optional<core::PlasticSummary> &plastic = std::nullopt);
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
    platform::Check3D *plasticAxes_ = nullptr;
    std::array<QLineEdit *, core::kPropertyRows> boxes_ {};
    std::array<QLineEdit *, core::kPlasticRows> plasticBoxes_ {};
};

} // namespace sorvelia::ui

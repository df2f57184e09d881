// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TALVIN/ToolPanel.h"

#include "platform/Button3D.h"
#include "platform/Panel3D.h"
#include "platform/Twips.h"
#include "ui/Controls.h"

namespace sorvelia::ui {

// Builds a panel with three picture buttons in a row, hides it, and keeps pointers that the
// accessors hand out.
ToolPanel::ToolPanel(QWidget *form) : QObject(form)
{
    setObjectName(QStringLiteral("ToolPanel"));
    panel_ = new platform::Panel3D(form);
    panel_->setObjectName(QStringLiteral("Panel3D13"));
    platform::placeTwips(panel_, 180, 6660, 2295, 915);
    // Hidden explicitly, so showing the form does not bring the panel up; it needs its own show().
    panel_->hide();
    // The helper fixes size and top, so buttons differ only in left: steps of 720 with width 615
    // leave gaps of 105, and the last ends at 2175 of 2295.
    auto button = [this](const QString &name, const QString &icon, int left, const QString &tip) {
        auto *b = new platform::PictureButton3D(QIcon(icon), panel_);
        b->setObjectName(name);
        b->setIconSize(QSize(32, 32));
        describeButton(b, tip);
        platform::placeTwips(b, left, 120, 615, 675);
        return b;
    };
    table_
        = button(indexedName(QStringLiteral("Command3D10"), 0), QStringLiteral(":/icons/grid.svg"),
                 120, QStringLiteral("Tabla de componentes"));
    calculate_ = button(QStringLiteral("Command3D14"), QStringLiteral(":/icons/calculator.svg"),
                        840, QStringLiteral("Calcular"));
    newSection_ = button(QStringLiteral("Command3D15"), QStringLiteral(":/icons/new_section.svg"),
                         1560, QStringLiteral("Nueva sección"));
}

} // namespace sorvelia::ui

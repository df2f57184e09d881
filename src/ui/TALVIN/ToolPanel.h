// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace sorvelia::platform {
class Panel3D;
class PictureButton3D;
} // namespace sorvelia::platform

namespace sorvelia::ui {

// The tool panel: the component table, the calculation and the new section.
class ToolPanel : public QObject
{
    Q_OBJECT
public:
    explicit ToolPanel(QWidget *form);

    platform::Panel3D *panel() const { return panel_; }
    platform::PictureButton3D *tableButton() const { return table_; }
    platform::PictureButton3D *calculateButton() const { return calculate_; }
    platform::PictureButton3D *newSectionButton() const { return newSection_; }

private:
    platform::Panel3D *panel_ = nullptr;
    platform::PictureButton3D *table_ = nullptr;
    platform::PictureButton3D *calculate_ = nullptr;
    platform::PictureButton3D *newSection_ = nullptr;
};

} // namespace sorvelia::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Check3D.h"

namespace sorvelia::platform {

// Plain constructors that pass parent and caption on to Qt's check box and radio button, adding no
// state.
Check3D::Check3D(QWidget *parent) : QCheckBox(parent) { }

Check3D::Check3D(const QString &caption, QWidget *parent) : QCheckBox(caption, parent) { }

Option3D::Option3D(QWidget *parent) : QRadioButton(parent) { }

} // namespace sorvelia::platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCheckBox>
#include <QColor>
#include <QRadioButton>

namespace sorvelia::platform {

class Check3D : public QCheckBox
{
    Q_OBJECT
public:
    explicit Check3D(QWidget *parent = nullptr);
    explicit Check3D(const QString &caption, QWidget *parent = nullptr);
};

// Option buttons exclude each other within the container that holds them.
class Option3D : public QRadioButton
{
    Q_OBJECT
public:
    explicit Option3D(QWidget *parent = nullptr);
};

} // namespace sorvelia::platform

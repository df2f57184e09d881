// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TALVIN/PropertiesPanel.h"

#include "platform/Button3D.h"
#include "platform/Check3D.h"
#include "platform/Panel3D.h"
#include "platform/Twips.h"
#include "ui/Controls.h"
#include "ui/KeyboardRules.h"
#include "ui/TALVIN/ResultsPanel.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace sorvelia::ui {

using platform::placeTwips;

namespace {

// Over the top of the work table, beside the results it adds to.
constexpr int panelLeft = 2640;
constexpr int panelTop = 60;
constexpr int panelWidth = 7620;
constexpr int panelHeight = 6180;
constexpr int plasticTop = 3390;
constexpr int plasticHeight = 2220;
constexpr int rowTop = 300;
constexpr int rowStep = 315;
constexpr int boxHeight = 285;
// The left column holds the rows about the principal axes, whose two sides may differ: its
// boxes are wider.
constexpr int leftRows = 9;

struct Column
{
    int caption, box, boxWidth, unit;
};
constexpr Column leftColumn {120, 1950, 1500, 3480};
constexpr Column rightColumn {3960, 5790, 1200, 7020};
// The plastic block: the axes and moduli on the left, their longer captions given more room;
// the shape factors on the right.
constexpr int plasticLeftRows = 6;
constexpr Column plasticLeftColumn {120, 2250, 1200, 3480};

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

PropertiesPanel::PropertiesPanel(QWidget *form, ResultsPanel *results)
    : QObject(form), results_(results->panel())
{
    setObjectName(QStringLiteral("PropertiesPanel"));

    // At the foot of the results panel, in the corner the principal directions leave free.
    open_ = new platform::PictureButton3D(QIcon(QStringLiteral(":/icons/more_properties.svg")),
                                          results->panel());
    open_->setObjectName(QStringLiteral("morePropertiesButton"));
    open_->setIconSize(QSize(20, 20));
    describeButton(open_, QStringLiteral("Más propiedades"));
    placeTwips(open_, 1845, 6030, 390, 390);
    connect(open_, &QPushButton::clicked, this, &PropertiesPanel::openRequested);

    panel_ = new platform::Panel3D(form);
    panel_->setObjectName(QStringLiteral("propertiesPanel"));
    panel_->setFont(sansSerif());
    placeTwips(panel_, panelLeft, panelTop, panelWidth, panelHeight);
    panel_->hide();

    platform::Frame3D *frame = makeFrame(panel_, QStringLiteral("propertiesFrame"),
                                         text(kPropertiesCaption), 60, 60, panelWidth - 120, 3270);
    const std::array<core::PropertyRow, core::kPropertyRows> &rows = core::propertyRows();
    for (int i = 0; i < core::kPropertyRows; ++i) {
        const core::PropertyRow &row = rows[std::size_t(i)];
        const bool left = i < leftRows;
        const Column &c = left ? leftColumn : rightColumn;
        const int top = rowTop + (left ? i : i - leftRows) * rowStep;
        const QString name = QString::fromLatin1(row.name);
        QLabel *caption = makeLabel(frame, name + QStringLiteral("Caption"), text(row.caption),
                                    c.caption, top, c.box - c.caption - 30, boxHeight);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        caption->setWordWrap(false);
        boxes_[std::size_t(i)]
            = makeResultBox(frame, name + QStringLiteral("Box"), c.box, top, c.boxWidth, boxHeight);
        QLabel *unit = makeLabel(frame, name + QStringLiteral("Unit"), text(row.unit), c.unit, top,
                                 390, boxHeight);
        unit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    platform::Frame3D *plastic = makeFrame(panel_, QStringLiteral("plasticPropertiesFrame"),
                                           QStringLiteral("Propiedades Plásticas"), 60, plasticTop,
                                           panelWidth - 120, plasticHeight);
    const std::array<core::PropertyRow, core::kPlasticRows> &plasticRows = core::plasticRows();
    for (int i = 0; i < core::kPlasticRows; ++i) {
        const core::PropertyRow &row = plasticRows[std::size_t(i)];
        const bool left = i < plasticLeftRows;
        const Column &c = left ? plasticLeftColumn : rightColumn;
        const int top = rowTop + (left ? i : i - plasticLeftRows) * rowStep;
        const QString name = QString::fromLatin1(row.name);
        QLabel *caption = makeLabel(plastic, name + QStringLiteral("Caption"), text(row.caption),
                                    c.caption, top, c.box - c.caption - 30, boxHeight);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        caption->setWordWrap(false);
        plasticBoxes_[std::size_t(i)] = makeResultBox(plastic, name + QStringLiteral("Box"), c.box,
                                                      top, c.boxWidth, boxHeight);
        if (*row.unit) {
            QLabel *unit = makeLabel(plastic, name + QStringLiteral("Unit"), text(row.unit), c.unit,
                                     top, 390, boxHeight);
            unit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    plasticAxes_ = new platform::Check3D(QStringLiteral("Ejes plásticos"), panel_);
    plasticAxes_->setObjectName(QStringLiteral("plasticAxesCheck"));
    plasticAxes_->setFont(sansSerif());
    placeTwips(plasticAxes_, 120, plasticTop + plasticHeight + 142, 2400, 240);
    close_ = makeButton(panel_, QStringLiteral("propertiesCloseButton"), QStringLiteral("Salir"),
                        panelWidth - 1260, plasticTop + plasticHeight + 75, 1140, 375);
    connect(close_, &QPushButton::clicked, this, &PropertiesPanel::close);
    closeOnEscape(panel_, [this] { close(); });

    // Whatever hides the results (a new section, a removal, a refused calculation, the window
    // print) leaves these values without the results they belong to.
    results_->installEventFilter(this);
}

void PropertiesPanel::show(const core::StrengthProperties &properties,
                           const std::optional<core::PlasticSummary> &plastic)
{
    for (int i = 0; i < core::kPropertyRows; ++i)
        boxes_[std::size_t(i)]->setText(QString::fromStdString(core::propertyText(properties, i)));
    for (int i = 0; i < core::kPlasticRows; ++i)
        plasticBoxes_[std::size_t(i)]->setText(
            plastic ? QString::fromStdString(core::plasticText(*plastic, i)) : QString());
    panel_->show();
    panel_->raise();
    // The focus in the panel, so that Esc or Enter on "Salir" closes it as soon as it is open.
    close_->setFocus(Qt::OtherFocusReason);
}

void PropertiesPanel::close()
{
    hideHandingFocusBack(panel_, open_);
}

bool PropertiesPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Only its own hiding: the window going behind the Conclusions window hides it too.
    if (watched == results_ && event->type() == QEvent::Hide && results_->isHidden())
        close();
    return QObject::eventFilter(watched, event);
}

} // namespace sorvelia::ui

// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up measurement: a Qt program that shows one empty window and ends as
// soon as it is painted, as the program does with SORVELIA_EXIT_AFTER_START.
#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

class QuitAfterFirstPaint : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(800, 600);
    window.installEventFilter(new QuitAfterFirstPaint(&app));
    window.show();
    return app.exec();
}

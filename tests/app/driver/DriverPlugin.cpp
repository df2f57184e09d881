// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into the real program by the process tests (QT_QPA_GENERIC_PLUGINS=sorveliadriver):
// it plays a script of user actions on the windows, answers the message boxes and writes down
// what they said, so a test can watch the real executable end.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGenericPlugin>
#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

class Driver : public QObject
{
public:
    Driver()
        : steps_(qEnvironmentVariable("SORVELIA_DRIVER_SCRIPT").split(u';', Qt::SkipEmptyParts)),
          log_(qEnvironmentVariable("SORVELIA_DRIVER_LOG"))
    {
        log_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text
                  | QIODevice::Unbuffered);
        // Two timers: an action that opens a message box runs its nested event loop inside the
        // action timer, and a timer is never fired again from within its own handler.
        auto *answers = new QTimer(this);
        connect(answers, &QTimer::timeout, this, &Driver::answer);
        answers->start(25);
        auto *actions = new QTimer(this);
        connect(actions, &QTimer::timeout, this, &Driver::act);
        actions->start(25);
        qApp->installEventFilter(this);
    }

protected:
    // What the program has loaded when its first window is first painted.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            qApp->removeEventFilter(this);
            QFile maps(QStringLiteral("/proc/self/maps"));
            if (maps.open(QIODevice::ReadOnly))
                write(QStringLiteral("first paint: %1, svg icon engine %2")
                          .arg(watched->objectName(),
                               maps.readAll().contains("libqsvgicon")
                                   ? QStringLiteral("loaded")
                                   : QStringLiteral("not loaded")));
        }
        return false;
    }

private:
    void write(const QString &line) { log_.write((line + u'\n').toUtf8()); }

    static QWidget *widget(const QString &name)
    {
        for (QWidget *w : QApplication::allWidgets())
            if (w->objectName() == name && w->isVisible())
                return w;
        return nullptr;
    }

    // A point of the window where no control lies: the bare background.
    static bool bareBackground(QWidget *window, QPoint &at)
    {
        for (int y = window->height() - 2; y > 0; y -= 3)
            for (int x = 2; x < window->width(); x += 3)
                if (!window->childAt(QPoint(x, y))) {
                    at = QPoint(x, y);
                    return true;
                }
        return false;
    }

    // The button the scripted answer stands for. "yes" goes on and "no" holds back, also where
    // the question has Guardar / Salir sin guardar / Cancelar; "save", "discard" and "cancel"
    // pick those three by name.
    QAbstractButton *answerButton(QMessageBox &box) const
    {
        const QList<QMessageBox::StandardButton> wanted = answer_ == QLatin1String("save")
            ? QList {QMessageBox::Save}
            : answer_ == QLatin1String("discard") ? QList {QMessageBox::Discard}
            : answer_ == QLatin1String("cancel")  ? QList {QMessageBox::Cancel}
            : answer_ == QLatin1String("no")      ? QList {QMessageBox::No, QMessageBox::Cancel}
                                                  : QList {QMessageBox::Yes, QMessageBox::Discard};
        for (QMessageBox::StandardButton which : wanted)
            if (QAbstractButton *button = box.button(which))
                return button;
        return box.button(QMessageBox::Ok);
    }

    void answer()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            write(QStringLiteral("message: ") + box->text());
            QStringList buttons;
            for (QAbstractButton *b : box->buttons())
                buttons << b->text();
            write(QStringLiteral("buttons: ") + buttons.join(u'|'));
            if (QAbstractButton *button = answerButton(*box))
                button->click();
            else
                box->reject();
        } else if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            // The file's path in the home folder is typed as its name, and Enter accepts it; with
            // none scripted the dialog is cancelled.
            write(QStringLiteral("file dialog: ") + dialog->windowTitle());
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (fileName_.isEmpty() || !name) {
                dialog->reject();
                return;
            }
            name->setText(QDir(qEnvironmentVariable("HOME")).filePath(fileName_));
            QTest::keyClick(name, Qt::Key_Return);
        }
    }

    void act()
    {
        if (QApplication::activeModalWidget())
            return;
        if (next_ >= steps_.size())
            return;
        const QStringList step = steps_.at(next_).split(u':');
        const QString verb = step.value(0);
        if (verb == QLatin1String("answer")) {
            answer_ = step.value(1);
        } else if (verb == QLatin1String("file")) {
            fileName_ = step.value(1);
        } else if (verb == QLatin1String("wait")) {
            if (++waited_ * 25 < step.value(1).toInt())
                return;
            waited_ = 0;
        } else {
            QWidget *target = widget(step.value(1));
            if (!target)
                return; // not shown yet: try again on the next tick
            if (verb == QLatin1String("click")) {
                if (auto *button = qobject_cast<QAbstractButton *>(target))
                    QTest::mouseClick(button, Qt::LeftButton);
                else
                    QTest::mouseClick(target, Qt::LeftButton);
            } else if (verb == QLatin1String("bare")) {
                QPoint at;
                if (!bareBackground(target, at))
                    return;
                QTest::mouseClick(target, Qt::LeftButton, {}, at);
            } else if (verb == QLatin1String("type")) {
                target->setFocus();
                if (auto *edit = qobject_cast<QLineEdit *>(target))
                    edit->clear(); // as a student selects what is there and types over it
                QTest::keyClicks(target, step.value(2));
            } else if (verb == QLatin1String("key")) {
                const QString k = step.value(2);
                const Qt::Key key = k == QLatin1String("Return") ? Qt::Key_Return
                    : k == QLatin1String("Space")                ? Qt::Key_Space
                                                                 : Qt::Key_Escape;
                QTest::keyClick(target, key);
            } else if (verb == QLatin1String("icon")) {
                // The icon comes a turn of the event loop after the first paint: a slow run (a
                // sanitizer build) may tick in between, so it is waited for, up to two seconds.
                const bool none = target->windowIcon().pixmap(32).isNull();
                if (none && ++waited_ * 25 < 2000)
                    return;
                waited_ = 0;
                write(QStringLiteral("icon: %1 %2")
                          .arg(target->objectName(),
                               none ? QStringLiteral("none") : QStringLiteral("shown")));
            } else if (verb == QLatin1String("close")) {
                // As the window frame's close button does: a close request to the window.
                target->windowHandle()->close();
            } else if (verb == QLatin1String("sessionend")) {
                // As Qt does when the desktop's session manager ends the session: a Quit event
                // to the application, which closes every window first.
                QEvent quit(QEvent::Quit);
                QCoreApplication::sendEvent(qApp, &quit);
            }
        }
        write(QStringLiteral("done: ") + steps_.at(next_));
        ++next_;
    }

    QStringList steps_;
    QFile log_;
    qsizetype next_ = 0;
    int waited_ = 0;
    QString answer_ = QStringLiteral("yes");
    // What a file dialog is answered with; empty: it is cancelled.
    QString fileName_;
};

} // namespace

class DriverPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "driver.json")
public:
    QObject *create(const QString &, const QString &) override { return new Driver; }
};

#include "DriverPlugin.moc"

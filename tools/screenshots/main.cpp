// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the windows offscreen to PNG files at their design size, to look at the layout
// without a display: screenshots <output folder>.
#include "Resources.h"
#include "platform/FakeServices.h"
#include "ui/TALVIN/MainWindow.h"
#include "ui/TALVIN/SectionMenu.h"
#include "ui/TALVIN1/AboutWindow.h"
#include "ui/TALVIN2/ConclusionsWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextStream>

using namespace sorvelia;

namespace {

bool save(QWidget &w, const QDir &out, const QString &name)
{
    QApplication::processEvents();
    const QString path = out.filePath(name);
    const bool ok = w.grab().save(path, "PNG");
    QTextStream(stdout) << (ok ? "wrote " : "could not write ") << path << '\n';
    return ok;
}

void click(QWidget &w, const char *name)
{
    if (auto *button = w.findChild<QAbstractButton *>(QString::fromLatin1(name)))
        button->click();
}

// Fills a placement panel's boxes and ends with Enter in the last one, as a student does, so
// that the panel's confirm button is enabled.
void fill(QWidget &w, const QList<std::pair<const char *, const char *>> &boxes)
{
    QLineEdit *last = nullptr;
    for (const auto &[name, text] : boxes) {
        last = w.findChild<QLineEdit *>(QString::fromLatin1(name));
        if (!last)
            return;
        last->setFocus();
        last->setText(QString::fromUtf8(text));
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(last, &enter);
}

// The first section of the README: an IPN 200 upright, a UPN 200 lying on its top flange
// opening downwards, and the results of the calculation.
bool saveFirstSection(const platform::Services &services, const QDir &out)
{
    ui::MainWindow main(services);
    main.enter();
    fill(main, {{"Text1", "30"}, {"Text2", "30"}});
    click(main, "Command3D2");
    click(main, "Command3D1(2)");
    fill(main, {{"Text13", "200"}, {"Text14", "10"}, {"Text12", "5"}});
    click(main, "Command3D5");
    click(main, "Command3D1(10)");
    fill(main, {{"Text16", "200"}, {"Text17", "4.5"}, {"Text15", "18.35"}});
    click(main, "Command3D6");
    click(main, "Command3D14");
    return save(main, out, QStringLiteral("main-section.png"));
}

// The same section in practice mode: some answers checked, one of each mark, and the worked
// steps of the red ones.
bool savePractice(const platform::Services &services, const QDir &out)
{
    ui::MainWindow main(services);
    main.enter();
    click(main, "practiceModeButton");
    fill(main, {{"Text1", "30"}, {"Text2", "30"}});
    click(main, "Command3D2");
    click(main, "Command3D1(2)");
    fill(main, {{"Text13", "200"}, {"Text14", "10"}, {"Text12", "5"}});
    click(main, "Command3D5");
    click(main, "Command3D1(10)");
    fill(main, {{"Text16", "200"}, {"Text17", "4.5"}, {"Text15", "18.35"}});
    click(main, "Command3D6");
    click(main, "Command3D14");
    const QList<std::pair<const char *, const char *>> answers = {{"practiceAnswer(Area)", "65,6"},
                                                                  {"practiceAnswer(XG)", "145"},
                                                                  {"practiceAnswer(YG)", "19,34"},
                                                                  {"practiceAnswer(Jxg)", "2335"},
                                                                  {"practiceAnswer(Jxgyg)", "0"}};
    for (const auto &[name, text] : answers)
        if (auto *box = main.findChild<QLineEdit *>(QString::fromLatin1(name)))
            box->setText(QString::fromUtf8(text));
    click(main, "practiceStepsButton");
    const bool ok = save(main, out, QStringLiteral("main-practice.png"));
    click(main, "practiceModeButton");
    return ok;
}

// The Conclusions window with both name boxes out and the hints of where they save.
bool saveConclusionNames(ui::MainWindow &main, const QDir &out)
{
    ui::ConclusionsWindow *form = main.conclusions();
    form->show();
    click(*form, "Command3D3");
    form->textNameBox()->setText(QStringLiteral("A:\\estabilidad\\tp1"));
    click(*form, "Command3D8");
    const bool ok = save(*form, out, QStringLiteral("conclusions-names.png"));
    form->hide();
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    sorvelia::initResources();
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    QDir().mkpath(out.path());

    platform::FakeServices fakes;
    // The program's own tables, so that the set-up finds them.
    fakes.files.installProgramFiles(QCoreApplication::applicationDirPath());

    bool ok = true;
    ui::AboutWindow about(fakes.services());
    about.show();
    ok &= save(about, out, QStringLiteral("about.png"));
    about.findChild<QAbstractButton *>(QStringLiteral("Command3D4"))->click();
    ok &= save(about, out, QStringLiteral("about-usage.png"));

    ui::MainWindow main(fakes.services());
    main.enter();
    ok &= save(main, out, QStringLiteral("main-start.png"));
    main.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("20"));
    main.findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(QStringLiteral("30"));
    main.findChild<QAbstractButton *>(QStringLiteral("Command3D2"))->click();
    ok &= save(main, out, QStringLiteral("main-menu-page1.png"));
    main.sectionMenu()->setPosition(ui::SectionMenu::kPage2);
    ok &= save(main, out, QStringLiteral("main-menu-page2.png"));
    main.sectionMenu()->setPosition(ui::SectionMenu::kPage3);
    ok &= save(main, out, QStringLiteral("main-menu-page3.png"));
    ok &= saveFirstSection(fakes.services(), out);
    ok &= savePractice(fakes.services(), out);
    ok &= saveConclusionNames(main, out);
    for (const QString &text : fakes.messages.texts())
        QTextStream(stdout) << "message: " << text << '\n';
    return ok ? 0 : 1;
}

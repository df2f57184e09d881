#include "platform/FakeServices.h"

#include <QDir>

namespace sorvelia::platform {

void FakeMessages::inform(const QString &text)
{
    shown_.append({Kind::Inform, text});
    if (whileShown)
        whileShown(shown_.last());
}

bool FakeMessages::ask(const QString &text)
{
    shown_.append({Kind::Ask, text});
    if (whileShown)
        whileShown(shown_.last());
    return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
}

QStringList FakeMessages::texts() const
{
    QStringList texts;
    for (const Shown &message : shown_)
        texts.append(message.text);
    return texts;
}

FakeFiles::FakeFiles()
{
    QDir root(root_.path());
    root.mkpath(QStringLiteral("program"));
    // The design's default drive for the student's files is there, as a floppy would be.
    root.mkpath(QStringLiteral("A"));
}

QString FakeFiles::programFolder() const
{
    return QDir(root_.path()).filePath(QStringLiteral("program"));
}

QString FakeFiles::dataFolder() const
{
    return QDir(root_.path()).filePath(QStringLiteral("data"));
}

QString FakeFiles::nativePath(const QString &path) const
{
    return mapDrivePath(path);
}

QString FakeFiles::driveFolder(QChar drive) const
{
    return QDir(root_.path()).filePath(QString(drive));
}

Services FakeServices::services()
{
    return {.messages = &messages, .files = &files, .clock = &clock, .launcher = &launcher};
}

} // namespace sorvelia::platform

#pragma once

#include "platform/Services.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

// Stand-ins for the services in tests: they record what the program asked for and answer from a
// script, without a dialog, a real folder or another process.
namespace sorvelia::platform {

class FakeMessages : public Messages
{
public:
    enum class Kind { Inform, Ask };
    struct Shown
    {
        Kind kind;
        QString text;
    };

    void inform(const QString &text) override;
    // Answers with the next scripted answer, or defaultAnswer when the script has run out.
    bool ask(const QString &text) override;

    QList<bool> answers;
    bool defaultAnswer = false;
    // Runs while a message is "open", for tests of what the window shows during a question.
    std::function<void(const Shown &)> whileShown;

    const QList<Shown> &shown() const { return shown_; }
    QStringList texts() const;
    void clear() { shown_.clear(); }

private:
    QList<Shown> shown_;
};

// Real reading and writing, inside a temporary folder that holds the program folder, the data
// folder and one folder per drive ("A:\x" is <temp>/A/x; only A exists at first). All of it is
// removed afterwards.
class FakeFiles : public DiskFiles
{
public:
    FakeFiles();

    QString programFolder() const override;
    QString dataFolder() const override;
    // Drive paths are mapped here on every system, so tests run the same on Windows.
    QString nativePath(const QString &path) const override;

    QString root() const { return root_.path(); }

protected:
    QString driveFolder(QChar drive) const override;

private:
    QTemporaryDir root_;
};

class FakeClock : public Clock
{
public:
    QString dateText() const override { return date; }
    QString timeText() const override { return time; }
    QString shortDateText() const override { return shortDate; }

    QString date = QStringLiteral("03-14-2024");
    QString time = QStringLiteral("09:26:53");
    QString shortDate = QStringLiteral("14/03/2024");
};

class FakeLauncher : public Launcher
{
public:
    bool startCalculator() override
    {
        ++calculatorStarts;
        return succeeds;
    }

    int calculatorStarts = 0;
    bool succeeds = true;
};

class FakeServices
{
public:
    Services services();

    FakeMessages messages;
    FakeFiles files;
    FakeClock clock;
    FakeLauncher launcher;
};

} // namespace sorvelia::platform

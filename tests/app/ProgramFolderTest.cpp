// SPDX-License-Identifier: GPL-3.0-or-later
// The real program finds its tables and usage text beside its executable, or in ../share/sorvelia,
// whatever the folder is called and wherever it is started from: a folder name that is not valid
// UTF-8 has no QString, and the program must not fall back to the working directory then.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_LINUX
// Files and folders are made by their byte names: Qt cannot name them.
bool makeFolder(const QByteArray &path)
{
    return ::mkdir(path.constData(), 0755) == 0;
}

bool copyInto(const QString &from, const QByteArray &to, mode_t mode)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    const int out = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (out < 0)
        return false;
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(out, bytes.constData() + written, size_t(bytes.size() - written));
        if (n <= 0)
            break;
        written += n;
    }
    return ::close(out) == 0 && written == bytes.size();
}

struct FolderCase
{
    const char *name;
    const char *executableFolder; // below the odd folder
    const char *dataFolder; // below the odd folder
    const char *moduleFolder; // below the odd folder: where the windows module is installed
};

void PrintTo(const FolderCase &c, std::ostream *os)
{
    *os << c.name;
}

class OddlyNamedFolder : public ::testing::TestWithParam<FolderCase>
{ };

TEST_P(OddlyNamedFolder, ProgramFindsItsFilesThere)
{
    QTemporaryDir root;
    QTemporaryDir elsewhere; // the working directory: no tables in it
    ASSERT_TRUE(root.isValid() && elsewhere.isValid());
    // "\xff\xfe" is not UTF-8, as a folder copied from an old Latin-1 system may be named.
    const QByteArray odd = QFile::encodeName(root.path()) + "/\xff\xfe carpeta";
    const QByteArray bin = odd + '/' + GetParam().executableFolder;
    const QByteArray data = odd + '/' + GetParam().dataFolder;
    const QByteArray modules = odd + '/' + GetParam().moduleFolder;
    ASSERT_TRUE(makeFolder(odd));
    // QTemporaryDir cannot name it to remove it; std::filesystem takes the bytes.
    struct RemoveOdd
    {
        QByteArray path;
        ~RemoveOdd()
        {
            std::error_code ignored;
            std::filesystem::remove_all(std::filesystem::path(path.toStdString()), ignored);
        }
    } removeOdd {odd};
    for (const QByteArray &folder : {bin, data, modules}) {
        QByteArray path = odd;
        for (const QByteArray &part : folder.mid(odd.size() + 1).split('/')) {
            path += '/' + part;
            if (!part.isEmpty() && !QFileInfo::exists(QFile::decodeName(path)))
                makeFolder(path);
        }
    }
    const QFileInfo executable(QStringLiteral(SORVELIA_EXECUTABLE));
    ASSERT_TRUE(copyInto(executable.filePath(), bin + "/sorvelia", 0755));
    // The windows the self-check starts are in their module, beside or installed.
    ASSERT_TRUE(copyInto(QStringLiteral(SORVELIA_WINDOWS_MODULE),
                         modules + "/sorvelia-windows.so", 0644));
    const QDir source = executable.dir();
    const QStringList files = source.entryList({QStringLiteral("*.txt")}, QDir::Files);
    ASSERT_TRUE(files.contains(QStringLiteral("tablapni.txt")) && files.contains("uso.txt"));
    for (const QString &name : files)
        ASSERT_TRUE(copyInto(source.filePath(name), data + '/' + QFile::encodeName(name), 0644));
    // Started through a link with a plain name, which the system resolves to the odd folder.
    const QString link = QDir(root.path()).filePath(QStringLiteral("sorvelia"));
    ASSERT_EQ(::symlink((bin + "/sorvelia").constData(), QFile::encodeName(link).constData()), 0);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("SORVELIA_SELF_CHECK"), QStringLiteral("1"));
    environment.insert(QStringLiteral("HOME"), elsewhere.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), elsewhere.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(elsewhere.path());
    process.start(link, {});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral(", 0 message(s)"))) << errors.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Layouts, OddlyNamedFolder,
                         ::testing::Values(FolderCase {"BuildTree", "", "", ""},
                                           FolderCase {"InstalledTree", "usr/bin",
                                                       "usr/share/sorvelia",
                                                       "usr/" SORVELIA_MODULE_DIR}),
                         [](const auto &info) { return std::string(info.param.name); });
#endif

} // namespace

#include "Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
const QString kSys = QStringLiteral("sys");

QString WithSeparator(const QString &dir)
{
    return QDir::toNativeSeparators(QDir::cleanPath(dir) + QLatin1Char('/'));
}

bool HoldsSys(const QString &dir)
{
    return QFileInfo(QDir(dir).filePath(kSys)).isDir();
}
}  // namespace

QString SysBaseDir(const QString &executableDir)
{
    if (HoldsSys(executableDir))
        return WithSeparator(executableDir);
    const QString installed = QDir(executableDir).filePath(QStringLiteral("../share/shenbao"));
    if (HoldsSys(installed))
        return WithSeparator(installed);
    return WithSeparator(executableDir);
}

QString SysBaseDir()
{
    return SysBaseDir(QCoreApplication::applicationDirPath());
}

QString DataFileDir(const QString &executableDir, const QString &homeDir)
{
    // An installed program's bin folder is shared by every program and user: data files written
    // there (by root, who may write anywhere) would be lost among them and never be found again
    // in the folder the open dialog starts in.
    if (HoldsSys(executableDir) && QFileInfo(executableDir).isWritable())
        return WithSeparator(executableDir);
    const QString baopan = QDir(homeDir).filePath(QStringLiteral("baopan"));
    // When the folder cannot be made, saving into it fails with the file's own message.
    QDir().mkpath(baopan);
    return WithSeparator(baopan);
}

bool DataFileDirIsTold()
{
    return !qEnvironmentVariableIsEmpty("SHENBAO_DATA_DIR");
}

QString DataFileDir()
{
    // A folder the program is told to use comes first: the tests, and administrators who keep
    // the data files elsewhere, name it in SHENBAO_DATA_DIR.
    const QString told = qEnvironmentVariable("SHENBAO_DATA_DIR");
    if (!told.isEmpty()) {
        QDir().mkpath(told);
        return WithSeparator(QDir(told).absolutePath());
    }
    return DataFileDir(QCoreApplication::applicationDirPath(), QDir::homePath());
}

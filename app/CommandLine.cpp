/*
 * Turns the program's arguments into an ordered list of requests, a help flag or a refusal text.
 * Each argument is read once, left to right. The first error stops parsing, and requests gathered
 * before it stay in the result, so a caller must look at error before using requests.
 */
#include "CommandLine.h"

#include "Kinds.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {
// Every kind's tag in catalogue order, joined with the Chinese enumeration comma, for the error
// and help texts.
QString KindTags()
{
    QStringList tags;
    for (const TKindInfo &kind : AllKinds())
        tags << kind.kindTag;
    return tags.join(QStringLiteral("、"));
}
}  // namespace

TCommandLine ParseCommandLine(const QStringList &arguments)
{
    TCommandLine line;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            line.help = true;
        } else if (argument == QLatin1String("--new") || argument.startsWith(QLatin1String("--new="))) {
            QString name;
            // "--new=变更" drops the six characters of "--new="; a bare --new consumes the next
            // argument, so the loop skips it.
            if (argument.startsWith(QLatin1String("--new=")))
                name = argument.mid(6);
            else if (i + 1 < arguments.size())
                name = arguments.at(++i);
            else {
                line.error = QStringLiteral("--new 后面缺少申请表的种类；可用的有：%1").arg(KindTags());
                return line;
            }
            // The request always carries the kind's class name, whichever name was given.
            const TKindInfo *kind = FindKind(name);
            if (!kind) {
                line.error = QStringLiteral("没有“%1”这种申请表；可用的有：%2").arg(name, KindTags());
                return line;
            }
            line.requests.append({QStringLiteral("new"), kind->className});
        } else if (argument.startsWith(QLatin1String("--"))) {
            line.error = QStringLiteral("不认识的选项“%1”。\n%2").arg(argument, CommandLineHelp());
            return line;
        } else {
            const QString path = argument.startsWith(QLatin1String("file:")) ? QUrl(argument).toLocalFile() : argument;
            // The running program has a current folder of its own: the path goes whole.
            line.requests.append({QStringLiteral("open"), QFileInfo(path).absoluteFilePath()});
        }
    }
    return line;
}

QString CommandLineHelp()
{
    return QStringLiteral("用法：shenbao [--new 种类]... [文件.qx]...\n"
                          "  --new 种类   新建一份该种类的申请表；种类为：%1（也可用类名或单元名）\n"
                          "  文件.qx      打开数据文件，每个文件在其种类的窗口中打开\n"
                          "  --help       显示本说明\n"
                          "电子申报已经运行时，新建和打开都交给正在运行的程序，不再启动第二个。\n")
        .arg(KindTags());
}

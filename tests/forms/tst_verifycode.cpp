// What an opened window holds and what it saves, through the main window's commands: every window
// shows a real data check code, which names its data file and prints on every page; page 1's
// code line prints nothing for a document that binds no code; and no save writes a file that
// loading would refuse.

#include "ConfigedBase.h"
#include "Errors.h"
#include "Folders.h"
#include "Kinds.h"
#include "ScriptedPrompter.h"
#include "UIHelper.h"
#include "XmlDocument.h"
#include "frReport.h"
#include "mainform.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QRegularExpression kCodePattern(QStringLiteral("^[0-9A-F]{8}$"));
const QString kCrLf = QStringLiteral("\r\n");

const TKindInfo &Kind(const QString &className)
{
    for (const TKindInfo &kind : AllKinds())
        if (kind.className == className)
            return kind;
    qFatal("no kind %s", qPrintable(className));
}

// A data file: the given sections inside the root, in GBK as the program writes them.
QString WriteDocument(const QString &path, const QString &sections)
{
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"GBK\"?>\r\n<application>") + sections
                         + QStringLiteral("</application>\r\n");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    QStringEncoder gbk("GB18030");
    file.write(gbk.encode(text));
    return path;
}

QString ConfigTypeSection(const QString &configType)
{
    return QStringLiteral("<config-type value=\"%1\"/>").arg(configType);
}

// The code edit bound to a field holding code (none when code is null), and the product name
// edit, when given, to a field holding product.
QString Sections(const QString &configType, const QString &code, const QString &productEdit = QString(),
                 const QString &product = QString())
{
    QString data, fields;
    if (!code.isNull()) {
        data += QStringLiteral("<entry type=\"Edit\" name=\"VerifyCode\" Field=\"VerifyCode\"/>");
        fields += QStringLiteral("<field name=\"VerifyCode\" value=\"%1\"/>").arg(code);
    }
    if (!productEdit.isEmpty()) {
        data += QStringLiteral("<entry type=\"Edit\" name=\"%1\" Field=\"ProductName\"/>").arg(productEdit);
        fields += QStringLiteral("<field name=\"ProductName\" value=\"%1\"/>").arg(product);
    }
    return ConfigTypeSection(configType) + QStringLiteral("<ui-relation/><ui-data>") + data
           + QStringLiteral("</ui-data><data-fields>") + fields + QStringLiteral("</data-fields>");
}

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList DataFiles()
{
    return QDir(DataFileDir()).entryList({QStringLiteral("*.qx")}, QDir::Files, QDir::Name);
}

QString SubmissionMessage(const QString &file, const QString &code)
{
    return QStringLiteral("已成功生成报盘文件:") + file + kCrLf + kCrLf + QStringLiteral("数据核对码为：") + code
           + kCrLf + kCrLf + QStringLiteral("请在打印后将此文件拷贝到磁盘报送药监局!") + kCrLf + kCrLf
           + QStringLiteral("电子文件拷贝到磁盘后将加密不能从磁盘直接打开");
}

QString Refusal(const QString &reason)
{
    return QStringLiteral("无法保存：保存后的文件将无法再打开。") + reason
           + QStringLiteral("\r\n文件没有保存，原有的文件没有改动。");
}

// The text printed by the object of that name on a prepared page; "<none>" without such object.
QString Printed(const QList<TfrPreparedPage> &pages, int page, const QString &objectName)
{
    if (page >= pages.size())
        return QStringLiteral("<no page>");
    for (const TfrPreparedItem &item : pages.at(page).items)
        if (item.objectName.compare(objectName, Qt::CaseInsensitive) == 0)
            return item.text;
    return QStringLiteral("<none>");
}
}  // namespace

class TestVerifyCode : public QObject {
    Q_OBJECT

    std::unique_ptr<TScriptedPrompter> prompts;
    QPointer<TFrmMain> main;
    QTemporaryDir dir;
    QList<TfrPreparedPage> pages;
    int previews = 0;
    QStringList written;  // data files the test wrote beside the executable

    QAction *Act(const char *name) const
    {
        auto *action = main->findChild<QAction *>(QString::fromLatin1(name));
        if (!action)
            qFatal("no action %s", name);
        return action;
    }

private Q_SLOTS:
    void init()
    {
        prompts = std::make_unique<TScriptedPrompter>();
        previews = 0;
        pages.clear();
        TfrReport::SetPreviewHook([this](TfrReport &report) {
            ++previews;
            pages = report.PreparedPages();
        });
        main = new TFrmMain;
        FrmMain = main;
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
    }

    void cleanup()
    {
        for (const TKindInfo &kind : AllKinds()) {
            if (TEABaseForm *form = kind.current()) {
                form->SkipCloseQuery = true;
                form->close();
            }
        }
        delete main;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QString &file : std::as_const(written))
            QFile::remove(file);
        written.clear();
        TfrReport::SetPreviewHook(nullptr);
        QCOMPARE(prompts->Unexpected, QStringList());
        prompts.reset();
        for (const TKindInfo &kind : AllKinds())
            QVERIFY2(!kind.current(), qPrintable(kind.className));
    }

    // A file whose code is missing or is no code opens with a fresh code, which the submission
    // file is named by and which every page prints; the opened file stays as it was. A real
    // code is kept.
    void openedCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("kept");
        QTest::newRow("a code") << QStringLiteral("00C0FFEE") << true;
        QTest::newRow("empty") << QString(QLatin1String("")) << false;
        QTest::newRow("not hexadecimal") << QStringLiteral("zz-not-hex-1234567890") << false;
        QTest::newRow("lower case") << QStringLiteral("00c0ffee") << false;
        QTest::newRow("seven digits") << QStringLiteral("00C0FFE") << false;
        QTest::newRow("nine digits") << QStringLiteral("00C0FFEE1") << false;
        QTest::newRow("a space before") << QStringLiteral(" 0C0FFEE") << false;
    }
    void openedCode()
    {
        QFETCH(QString, code);
        QFETCH(bool, kept);
        const TKindInfo &kind = Kind(QStringLiteral("TFrmYPBCSQ"));
        const QString file
            = WriteDocument(dir.filePath(QStringLiteral("opened.qx")),
                            Sections(kind.configType, code, QStringLiteral("Edit1"), QStringLiteral("Q")));
        const QByteArray before = ReadBytes(file);

        prompts->AnswerOpenFile(file);
        Guarded([&] { main->N5Click(nullptr); });
        QCOMPARE(prompts->Messages, QStringList());
        TEABaseForm *form = kind.current();
        QVERIFY(form);
        const QString shown = form->VerifyCodeEdit->text();
        if (kept) {
            QCOMPARE(shown, code);
            QVERIFY(!form->isWindowModified());
        } else {
            QVERIFY2(kCodePattern.match(shown).hasMatch(), qPrintable(shown));
            // The window differs from its file until it is saved.
            QVERIFY(form->isWindowModified());
        }
        QCOMPARE(ReadBytes(file), before);

        Act("mnuReport")->trigger();
        const QString submission = DataFileDir() + kind.kindTag + QStringLiteral("Q_") + shown + QStringLiteral(".qx");
        written << submission;
        QCOMPARE(prompts->Messages, QStringList{SubmissionMessage(submission, shown)});
        QCOMPARE(DataFiles().filter(QStringLiteral("Q_")), QStringList{QFileInfo(submission).fileName()});
        QVERIFY(!form->isWindowModified());
        std::unique_ptr<TXmlDocument> saved = TUIHelper::ReadDocument(submission);
        QString savedCode = QStringLiteral("<none>");
        for (TXmlElement f = saved->Root().FirstChildElement("data-fields").FirstChildElement(); f;
             f = f.NextSiblingElement())
            if (f.Attribute("name") == QLatin1String("VerifyCode"))
                savedCode = f.Attribute("value");
        QCOMPARE(savedCode, shown);

        QCOMPARE(previews, 1);
        QCOMPARE(Printed(pages, 0, QStringLiteral("VerifyCode")), shown);
        QCOMPARE(Printed(pages, 1, QStringLiteral("VerifyCode1")), shown);
        QCOMPARE(ReadBytes(file), before);
    }

    // A definition file brings an empty code: opened as a data file, it gets a fresh one too.
    void definitionFileOpenedAsDataFile()
    {
        const TKindInfo &kind = Kind(QStringLiteral("TFrmYPBCSQ"));
        QString definition = SysBaseDir() + kind.configFile;
        definition.replace(QLatin1Char('\\'), QLatin1Char('/'));
        QVERIFY2(QFile::exists(definition), qPrintable(definition));
        const QByteArray before = ReadBytes(definition);

        prompts->AnswerOpenFile(definition);
        Guarded([&] { main->N5Click(nullptr); });
        QCOMPARE(prompts->Messages, QStringList());
        TEABaseForm *form = kind.current();
        QVERIFY(form);
        QVERIFY2(kCodePattern.match(form->VerifyCodeEdit->text()).hasMatch(), qPrintable(form->VerifyCodeEdit->text()));
        QVERIFY(form->isWindowModified());
        QCOMPARE(ReadBytes(definition), before);
    }

    // Page 1's code object prints what the document binds to it, and nothing when the document
    // has no entry of that name; the later pages print the window's code either way.
    void firstPageCode_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<bool>("entry");
        for (const TKindInfo &kind : AllKinds()) {
            QTest::addRow("%s, code entry", qPrintable(kind.kindTag)) << kind.className << true;
            QTest::addRow("%s, no code entry", qPrintable(kind.kindTag)) << kind.className << false;
        }
    }
    void firstPageCode()
    {
        QFETCH(QString, className);
        QFETCH(bool, entry);
        const TKindInfo &kind = Kind(className);
        const QString file = WriteDocument(dir.filePath(className + QStringLiteral(".qx")),
                                           Sections(kind.configType, entry ? QStringLiteral("1A2B3C4D") : QString()));
        TEABaseForm *form = kind.create(main->ClientArea());
        form->OpenApplication(file);
        QCOMPARE(prompts->Messages, QStringList());
        const QString code = form->VerifyCodeEdit->text();

        form->PrintApplication();
        QCOMPARE(previews, 1);
        QCOMPARE(prompts->Messages, QStringList());
        QCOMPARE(Printed(pages, 0, QStringLiteral("VerifyCode")), entry ? QStringLiteral("1A2B3C4D") : QString());
        QVERIFY2(kCodePattern.match(code).hasMatch(), qPrintable(code));
        QVERIFY(pages.size() >= 2);
        for (int p = 1; p < pages.size(); ++p)
            QCOMPARE(Printed(pages, p, QStringLiteral("VerifyCode%1").arg(p)), code);
    }

    // A window whose loading stopped short still holds the document. Neither "另存为" nor
    // "打印保存" writes it: the file would not open again. Nothing is written or printed, and
    // the message says why.
    void noSaveThatCannotOpen_data()
    {
        QTest::addColumn<QString>("sections");
        QTest::addColumn<QString>("reason");
        const QString type = Kind(QStringLiteral("TFrmYPZCSQ")).configType;
        const QString data
            = QStringLiteral("<ui-data><entry type=\"Edit\" name=\"VerifyCode\" Field=\"VerifyCode\"/>"
                             "<entry type=\"DateTime\" name=\"Edit114\" Field=\"ShippingDate\"/></ui-data>"
                             "<data-fields><field name=\"VerifyCode\" value=\"0BADF00D\"/>"
                             "<field name=\"ShippingDate\" value=\"2009-3-4\"/></data-fields>");
        QTest::newRow("no config-type") << QStringLiteral("<ui-relation/>") + data
                                        << QStringLiteral("文件没有类型字段，请检查！");
        QTest::newRow("no ui-relation") << ConfigTypeSection(type) + data
                                        << QStringLiteral("文件没有\"ui-relation\"元素，请检查xml文件！");
        QTest::newRow("no data-fields") << ConfigTypeSection(type) + QStringLiteral("<ui-relation/><ui-data/>")
                                        << QStringLiteral("文件没有\"data-fields\"元素，请检查xml文件！");
    }
    void noSaveThatCannotOpen()
    {
        QFETCH(QString, sections);
        QFETCH(QString, reason);
        const QString file = WriteDocument(dir.filePath(QStringLiteral("short.qx")), sections);
        const QByteArray before = ReadBytes(file);

        prompts->AnswerOpenFile(file);
        Act("N6")->trigger();
        QCOMPARE(prompts->Messages, QStringList{reason});
        TEABaseForm *form = Kind(QStringLiteral("TFrmYPZCSQ")).current();
        QVERIFY(form);
        const QStringList filesBefore = DataFiles();

        prompts->Clear();
        Act("mnuSaveNoExit")->trigger();
        written << form->DataFileName();
        QCOMPARE(prompts->Messages, QStringList{Refusal(reason)});
        Act("mnuReport")->trigger();
        written << form->DataFileName();
        QCOMPARE(prompts->Messages, (QStringList{Refusal(reason), Refusal(reason)}));
        QCOMPARE(DataFiles(), filesBefore);
        QCOMPARE(previews, 0);
        QCOMPARE(ReadBytes(file), before);
    }
};

QTEST_MAIN(TestVerifyCode)
#include "tst_verifycode.moc"

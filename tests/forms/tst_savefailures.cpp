// Saving never destroys what was there and never reports a failure as success: with the disk full
// (here: the file size limit), "另存为" and "打印保存" show the reason, print nothing and leave the
// earlier data file byte for byte; a product name that makes the file name too long is refused
// with a message naming the field and how long it may be.

#include "ConfigedBase.h"
#include "FileSizeLimit.h"
#include "Folders.h"
#include "KindFixture.h"
#include "Kinds.h"
#include "ScriptedPrompter.h"
#include "frReport.h"
#include "mainform.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QtTest>

namespace {
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every name in the data folder, hidden ones too.
QStringList DataFolderNames()
{
    return QDir(DataFileDir()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}
}  // namespace

class TestSaveFailures : public QObject {
    Q_OBJECT

    std::unique_ptr<TScriptedPrompter> prompter;
    std::unique_ptr<TFrmMain> main;
    QStringList written;
    int previews = 0;

    TEABaseForm *NewForm(const char *className, const QString &product)
    {
        TEABaseForm *form = KindOfClass(QString::fromLatin1(className)).create(main->ClientArea());
        form->NewApplication();
        form->ProductNameEdit->setText(product);
        return form;
    }

    QAction *Command(const char *name)
    {
        auto *action = main->findChild<QAction *>(QString::fromLatin1(name));
        Q_ASSERT(action);
        return action;
    }

private Q_SLOTS:
    void init()
    {
        // The old prompter goes before the new one installs itself.
        prompter.reset();
        prompter = std::make_unique<TScriptedPrompter>();
        main = std::make_unique<TFrmMain>();
        FrmMain = main.get();
        main->show();
        previews = 0;
        TfrReport::SetPreviewHook([this](TfrReport &) { ++previews; });
    }

    void cleanup()
    {
        TfrReport::SetPreviewHook({});
        kindfixture::CloseAllForms();
        main.reset();
        FrmMain = nullptr;
        for (const QString &file : std::as_const(written))
            QFile::remove(file);
        written.clear();
        QCOMPARE(prompter->Unexpected, QStringList());
    }

    void fullDisk_data()
    {
        QTest::addColumn<bool>("andPrint");
        QTest::newRow("另存为") << false;
        QTest::newRow("打印保存") << true;
    }
    void fullDisk()
    {
        QFETCH(bool, andPrint);
        TEABaseForm *form = NewForm("TFrmYPBCSQ", QStringLiteral("满盘测试"));
        // The earlier good file of that name, written and printed as usual.
        form->SaveAndPrint();
        const QString earlier = form->DocumentFileName();
        written << earlier;
        QCOMPARE(previews, 1);
        const QByteArray good = ReadAll(earlier);
        QVERIFY(good.size() > 2048);
        const QString earlierCode = TEABaseForm::TextOf(form->VerifyCodeEdit);
        form->findChild<QPlainTextEdit *>()->setPlainText(QStringLiteral("满盘时输入的内容"));
        prompter->Clear();
        const QStringList before = DataFolderNames();

        {
            TFileSizeLimit limit(2048);
            Command(andPrint ? "mnuReport" : "mnuSaveNoExit")->trigger();
        }
        const QString code = TEABaseForm::TextOf(form->VerifyCodeEdit);
        const QString target = andPrint ? earlier : form->DataFileName();
        QCOMPARE(code == earlierCode, andPrint);
        QCOMPARE(prompter->Messages,
                 QStringList{QStringLiteral("无法写入文件\"%1\"：文件超出了系统允许的大小。\r\n原有的文件没有改动。")
                                 .arg(QDir::toNativeSeparators(target))});
        QCOMPARE(previews, 1);
        QCOMPARE(ReadAll(earlier), good);
        QCOMPARE(DataFolderNames(), before);
        // The window still holds what was typed, unsaved.
        QVERIFY(form->isWindowModified());
        QCOMPARE(form->findChild<QPlainTextEdit *>()->toPlainText(), QStringLiteral("满盘时输入的内容"));
    }

    // The longest name a file system takes is 255 bytes; the kind tag, "_", the code and ".qx"
    // take 18 of them for 变更 and 其他, a Chinese character three.
    void productNameTooLongForAFileName_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("label");
        QTest::newRow("变更") << "TFrmYPBCSQ" << QStringLiteral("产品名称");
        QTest::newRow("其他") << "TFrmYPBCSQ_N" << QStringLiteral("企业名称");
    }
    void productNameTooLongForAFileName()
    {
        QFETCH(QString, className);
        QFETCH(QString, label);
        TEABaseForm *form = NewForm(className.toLatin1().constData(), QString(79, QChar(0x836F)));
        form->SaveBackup();
        written << form->DocumentFileName();
        QVERIFY(QFileInfo::exists(form->DocumentFileName()));
        prompter->Clear();
        const QStringList before = DataFolderNames();

        form->ProductNameEdit->setText(QString(80, QChar(0x836F)));
        Command("mnuSaveNoExit")->trigger();
        QCOMPARE(
            prompter->Messages,
            QStringList{label
                        + QStringLiteral("太长（80个字），数据文件的名字将超出文件系统允许的长度，无法保存数据文件。")
                        + label + QStringLiteral("最多可有79个汉字（或237个字母、数字），请修改后再保存！")});
        QCOMPARE(DataFolderNames(), before);
    }

    // The refusal of a character that no file name may hold names the field the name comes from.
    void forbiddenCharacterNamesTheField_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("label");
        QTest::newRow("变更") << "TFrmYPBCSQ" << QStringLiteral("产品名称");
        QTest::newRow("其他") << "TFrmYPBCSQ_N" << QStringLiteral("企业名称");
    }
    void forbiddenCharacterNamesTheField()
    {
        QFETCH(QString, className);
        QFETCH(QString, label);
        NewForm(className.toLatin1().constData(), QStringLiteral("Corp/Ltd"));
        const QStringList before = DataFolderNames();
        Command("mnuSaveNoExit")->trigger();
        QCOMPARE(prompter->Messages.size(), 1);
        QVERIFY2(prompter->Messages.first().startsWith(label + QStringLiteral("“Corp/Ltd”中含有文件名不能使用的字符")),
                 qPrintable(prompter->Messages.first()));
        QCOMPARE(DataFolderNames(), before);
    }
};

QTEST_MAIN(TestSaveFailures)
#include "tst_savefailures.moc"

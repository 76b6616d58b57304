// The life cycle of a form window: new, open, backup, save and print, discard and close, the
// data check code and the data file name, on the windows of the six kinds.

#include "Components.h"
#include "ConfigedBase.h"
#include "DateTimePicker.h"
#include "Errors.h"
#include "Folders.h"
#include "KindFixture.h"
#include "ScriptedPrompter.h"
#include "UIHelper.h"
#include "frReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include "AllKinds.h"

using namespace kindfixture;

// Runs each form kind through its life cycle. Every test function and data row gets a fresh
// prompter and preview counter from init(), and cleanup() closes every window and deletes the
// files recorded by Remember().
class TestBaseForm : public QObject {
    Q_OBJECT

    std::unique_ptr<TScriptedPrompter> prompts;
    // Holds the data files that OpenKind and openFailures write; QTemporaryDir deletes it and its
    // contents when the test object is destroyed.
    QTemporaryDir dir;
    // Counts the reports that reached the preview hook set in init(). A test that expects no print
    // checks it stays 0, and each SaveAndPrint that gets as far as printing adds 1.
    int previews = 0;
    QStringList written;  // data files the test wrote beside the executable

    // A window of the kind opened on a small data file of its own kind holding code.
    TEABaseForm *OpenKind(const QString &className, const QString &code = QStringLiteral("1234ABCD"))
    {
        // The file is named after the class and carries that kind's own config type, so
        // OpenApplication accepts it rather than reporting a kind mismatch.
        const QString file = WriteDataFile(dir, className + QStringLiteral(".qx"), Kind(className).configType, code,
                                           QString::fromLatin1(ExpectOf(className).productEdit));
        TEABaseForm *form = Kind(className).create(nullptr);
        form->OpenApplication(file);
        return form;
    }

    QLineEdit *ProductEdit(TEABaseForm *form, const QString &className)
    {
        // A kind whose expectation names no product edit gets nullptr. dataFileName allows for
        // that, while unsafeProductName, reopenedFileIsWrittenBackUnderItsOwnName and
        // confirmDiscard dereference the result and so rely on their kinds having one.
        const QString name = QString::fromLatin1(ExpectOf(className).productEdit);
        return name.isEmpty() ? nullptr : qobject_cast<QLineEdit *>(FindComponent(form, name));
    }

    // Records a path outside the temporary directory so cleanup() removes it. Register a path
    // before the call that might create it, so a failed check still leaves nothing behind.
    QString Remember(const QString &file)
    {
        written << file;
        return file;
    }

private Q_SLOTS:
    void init()
    {
        // A new prompter per test records that test's messages and questions, and holds the answer
        // scripted through AnswerQuestion.
        prompts = std::make_unique<TScriptedPrompter>();
        previews = 0;
        // The hook takes the place of the real preview, so SaveAndPrint shows no report window
        // during the test.
        TfrReport::SetPreviewHook([this](TfrReport &) { ++previews; });
    }

    void cleanup()
    {
        // Windows are closed before the files are removed and before the checks below, so a window
        // left open by a failed test cannot keep a kind current into the next test.
        CloseAllForms();
        for (const QString &file : std::as_const(written))
            QFile::remove(file);
        written.clear();
        TfrReport::SetPreviewHook(nullptr);
        // A prompt the script did not expect fails the test that raised it, even when the test
        // itself never looked at the prompts.
        QCOMPARE(prompts->Unexpected, QStringList());
        prompts.reset();
        // Every kind must have no current window once all forms are closed. A window that was only
        // hidden, not freed, fails here and names its class.
        for (const TKindInfo &kind : AllKinds())
            QVERIFY2(!kind.current(), qPrintable(kind.className));
    }

    void verifyCodeIsEightUpperHexDigits()
    {
        QSet<QString> codes;
        for (int i = 0; i < 200; ++i) {
            const QString code = TUIHelper::NewVerifyCode();
            QVERIFY2(kCodePattern.match(code).hasMatch(), qPrintable(code));
            codes << code;
        }
        // Requiring more than 190 distinct codes out of 200 allows at most 9 repeats. That is far
        // more than eight random hex digits should produce, while a generator that repeats a fixed
        // value fails at once.
        QVERIFY(codes.size() > 190);
    }

    void newApplication_data() { AddKindRows(); }
    void newApplication()
    {
        QFETCH(QString, className);
        const TKindInfo &row = Kind(className);
        // The QPointer lets the check further down notice if the window deletes itself.
        QPointer<TEABaseForm> form = Kind(className).create(nullptr);
        QCOMPARE(form->windowTitle(), row.caption);
        form->NewApplication();
        // NewApplication loads the kind's definition file from beside the executable rather than a
        // data file. Its config type becomes the one that later opened files must match.
        QCOMPARE(form->Helper->FileName, DefinitionFile(className));
        QCOMPARE(form->Helper->ExpectedConfigType, row.configType);
        QVERIFY2(QFile::exists(DefinitionFile(className)),
                 qPrintable(QStringLiteral("the definition file %1 is missing").arg(DefinitionFile(className))));
        QCOMPARE(prompts->Messages, QStringList());
        // The new-application caption is the kind's form title prefixed with "新建". Opening an
        // existing file instead gives the "编辑" prefix checked in openApplicationKeepsTheFilesCode.
        QCOMPARE(GivenCaption(form), QStringLiteral("新建") + row.formTitle);
        QVERIFY(form->isMaximized());
        QVERIFY(!form->SkipCloseQuery);
        // A new application starts with a fresh code rather than an empty edit.
        QVERIFY(kCodePattern.match(form->VerifyCodeEdit->text()).hasMatch());
    }

    // No definition file beside the executable: the window says so and closes without a question.
    void newApplicationWithoutDefinitionFile_data() { AddKindRows(); }
    void newApplicationWithoutDefinitionFile()
    {
        QFETCH(QString, className);
        QPointer<TEABaseForm> form = Kind(className).create(nullptr);
        form->ConfigFile = QStringLiteral(".\\sys\\APPFNONE.xml");
        form->NewApplication();
        QCOMPARE(form->Helper->FileName, TUIHelper::ApplicationDir() + QStringLiteral("./sys/APPFNONE.xml"));
        QCOMPARE(prompts->Messages, QStringList{QStringLiteral("配置文件名不正确，请检查！")});
        QCOMPARE(prompts->Questions, QStringList());
        // The kind no longer reports this window as current as soon as NewApplication returns. The
        // window itself goes only once deferred deletes run.
        QCOMPARE(Kind(className).current(), nullptr);
        // FlushDeletes runs the pending deletion, after which the QPointer must read null.
        FlushDeletes();
        QVERIFY(!form);
    }

    void openApplicationKeepsTheFilesCode_data() { AddKindRows(); }
    void openApplicationKeepsTheFilesCode()
    {
        QFETCH(QString, className);
        TEABaseForm *form = OpenKind(className, QStringLiteral("00C0FFEE"));
        QCOMPARE(prompts->Messages, QStringList());
        QCOMPARE(GivenCaption(form), QStringLiteral("编辑") + Kind(className).formTitle);
        QVERIFY(form->isMaximized());
        // The code stored in the file is shown unchanged rather than replaced by a new one.
        QCOMPARE(form->VerifyCodeEdit->text(), QStringLiteral("00C0FFEE"));
        QVERIFY(!form->SkipCloseQuery);
    }

    // An edit keeps a value of any length that a data file brings; saving writes it back whole.
    void longValueKeptWhole()
    {
        // 40000 characters is more than QLineEdit's default maximum length of 32767. A form that
        // left the default would cut the value short.
        const QString longName(40000, QChar(0x7518));  // 甘
        const QString file = WriteDataFile(dir, QStringLiteral("long.qx"), QStringLiteral("医疗器械变更申请"),
                                           QStringLiteral("1234ABCD"), QStringLiteral("Edit1"), longName);
        TEABaseForm *form = Kind(QStringLiteral("TFrmYPBCSQ")).create(nullptr);
        form->OpenApplication(file);
        QCOMPARE(prompts->Messages, QStringList());
        QLineEdit *edit = ProductEdit(form, QStringLiteral("TFrmYPBCSQ"));
        QVERIFY(edit);
        QCOMPARE(edit->text().size(), longName.size());
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClick(edit, Qt::Key_A);
        // One more typed character must be accepted too, so the limit is above the loaded length,
        // not merely equal to it.
        QCOMPARE(edit->text().size(), longName.size() + 1);
    }

    void openFailures_data()
    {
        // An empty content is never written; the test points the form at a path that does not
        // exist.
        QTest::addColumn<QByteArray>("content");  // empty: no such file
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("closes");
        QTest::newRow("missing file") << QByteArray() << QStringLiteral("配置文件名不正确，请检查！") << true;
        QStringEncoder gbk("GB18030");
        // The file is encoded as GB18030 under a GBK declaration. Its config type belongs to
        // another kind, so loading reaches the type check and fails there rather than at parsing.
        QTest::newRow("another kind") << QByteArray(
            gbk.encode(QStringLiteral("<?xml version=\"1.0\" encoding=\"GBK\"?><a><config-type value=\"各类报告\"/>"
                                      "<ui-relation/><ui-data/><data-fields/></a>")))
                                      << QStringLiteral("该文件类型不匹配，凭重新选取") << true;
        // Truncated XML raises EError out of OpenApplication, and no message is shown for it.
        QTest::newRow("not well-formed") << QByteArray("<a><config-type value=") << QString() << false;
    }
    void openFailures()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFETCH(bool, closes);
        // Both files go in the temporary directory, so nothing outside it is touched.
        const QString file = content.isEmpty() ? dir.filePath(QStringLiteral("none.qx"))
                                               : WriteFile(dir, QStringLiteral("bad.qx"), content);
        QPointer<TEABaseForm> form = Kind(QStringLiteral("TFrmYPBCSQ")).create(nullptr);
        bool raised = false;
        try {
            form->OpenApplication(file);
        } catch (const EError &) {
            raised = true;
        }
        QCOMPARE(prompts->Questions, QStringList());
        if (closes) {
            QVERIFY(!raised);
            QCOMPARE(prompts->Messages, QStringList{message});
            FlushDeletes();
            QVERIFY(!form);
        } else {
            // The error ends the loading; the window stays and later closes without a question.
            QVERIFY(raised);
            QVERIFY(form);
            // The caption has already been set for editing before the parse fails.
            QCOMPARE(GivenCaption(form), QStringLiteral("编辑医疗器械变更补办申请表"));
            QVERIFY(form->SkipCloseQuery);
            // SkipCloseQuery set by the failed load lets close() succeed without the discard
            // question.
            QVERIFY(form->close());
            QCOMPARE(prompts->Questions, QStringList());
        }
    }

    void dataFileName_data() { AddKindRows(); }
    void dataFileName()
    {
        QFETCH(QString, className);
        const TKindInfo &row = Kind(className);
        TEABaseForm *form = Kind(className).create(nullptr);
        // A fixed code makes the expected name predictable.
        form->VerifyCodeEdit->setText(QStringLiteral("0A1B2C3D"));
        // Every edit that is not the product-name control holds text that must not appear.
        const auto edits = form->findChildren<QLineEdit *>();
        // Filling every other edit with the same marker text shows that only the product edit and
        // the code reach the file name.
        for (QLineEdit *edit : edits)
            if (edit != form->VerifyCodeEdit)
                edit->setText(QStringLiteral("不要"));
        QString product;
        if (QLineEdit *edit = ProductEdit(form, className)) {
            product = QStringLiteral(" 血压计 X-1.. ");
            edit->setText(product);
        }
        // For the kind tagged "注册" with no product edit, this gives DataFileDir() +
        // "注册_0A1B2C3D.qx". With a product edit, its text is inserted verbatim, including the
        // surrounding spaces and the trailing dots.
        QCOMPARE(form->DataFileName(), DataFileDir() + row.kindTag + product + QStringLiteral("_0A1B2C3D.qx"));
    }

    void unsafeProductName_data()
    {
        QTest::addColumn<QString>("product");
        // Each row holds a character that cannot appear in a plain file name: a path separator, a
        // Windows-reserved character, a tab or another control character.
        QTest::newRow("slash") << QStringLiteral("../../etc/产品");
        QTest::newRow("backslash") << QStringLiteral("子目录\\产品");
        QTest::newRow("colon") << QStringLiteral("C:产品");
        QTest::newRow("star") << QStringLiteral("产品*");
        QTest::newRow("question") << QStringLiteral("产品?");
        QTest::newRow("quote") << QStringLiteral("\"产品\"");
        QTest::newRow("less") << QStringLiteral("<产品");
        QTest::newRow("greater") << QStringLiteral("产品>");
        QTest::newRow("bar") << QStringLiteral("产|品");
        QTest::newRow("tab") << QStringLiteral("产\t品");
        QTest::newRow("control") << (QStringLiteral("产") + QChar(0x01) + QStringLiteral("品"));
    }
    void unsafeProductName()
    {
        QFETCH(QString, product);
        TEABaseForm *form = OpenKind(QStringLiteral("TFrmYPBCSQ"));
        ProductEdit(form, QStringLiteral("TFrmYPBCSQ"))->setText(product);
        const QString code = form->VerifyCodeEdit->text();
        // The name the save would produce if the product text were used unchecked, with "变更" as
        // this kind's tag.
        const QString wouldBe
            = DataFileDir() + QStringLiteral("变更") + product + QLatin1Char('_') + code + QStringLiteral(".qx");
        Remember(wouldBe);
        // SaveAndPrint raises EError before writing or printing. The two checks that follow
        // confirm that no file exists and that no preview was counted.
        QVERIFY_THROWS_EXCEPTION(EError, form->SaveAndPrint());
        QVERIFY(!QFile::exists(wouldBe));
        QCOMPARE(previews, 0);
        // SaveBackup refuses too. It raises EError instead of showing a message, so the prompt
        // list stays empty.
        QVERIFY_THROWS_EXCEPTION(EError, form->SaveBackup());
        QCOMPARE(prompts->Messages, QStringList());
        try {
            form->SaveBackup();
        } catch (const EError &e) {
            // The error text names the offending product and contains "无法保存".
            QVERIFY2(e.Message().contains(product) && e.Message().contains(QStringLiteral("无法保存")),
                     qPrintable(e.Message()));
        }
    }

    void unsafeCodeFromADataFile()
    {
        // A data file may bring any text into the code edit; it must not steer where files go.
        // Opened, such a text gives way to a fresh code.
        TEABaseForm *form = OpenKind(QStringLiteral("TFrmYPBCSQ_JK"), QStringLiteral("../../escaped"));
        // On loading, text that does not match the code pattern is replaced by a freshly made
        // code.
        QVERIFY(kCodePattern.match(form->VerifyCodeEdit->text()).hasMatch());
        // Nor does such a text in the code edit itself: nothing is written under it.
        form->VerifyCodeEdit->setText(QStringLiteral("../../escaped"));
        const QString wouldBe = Remember(DataFileDir() + QStringLiteral("临床豁免_../../escaped.qx"));
        QVERIFY_THROWS_EXCEPTION(EError, form->SaveAndPrint());
        QVERIFY(!QFile::exists(wouldBe));
        QCOMPARE(previews, 0);
        QCOMPARE(prompts->Messages, QStringList());
        // A backup makes a fresh code first and saves normally.
        form->SaveBackup();
        QVERIFY(kCodePattern.match(form->VerifyCodeEdit->text()).hasMatch());
        QVERIFY(QFile::exists(Remember(form->DataFileName())));
    }

    void backupsAndSubmissions()
    {
        TEABaseForm *form = OpenKind(QStringLiteral("TFrmYPBCSQ_N"));
        FindComponent(form, QStringLiteral("Edit1"))->setProperty("text", QStringLiteral("某某医疗器械公司"));
        const QString before = form->VerifyCodeEdit->text();

        // Each backup makes a new code and writes a new file, leaving earlier backups in place.
        form->SaveBackup();
        const QString first = form->VerifyCodeEdit->text();
        form->SaveBackup();
        const QString second = form->VerifyCodeEdit->text();
        QVERIFY(first != before && second != first);
        QVERIFY(kCodePattern.match(second).hasMatch());
        // The first file's name is rebuilt by swapping the first code into the current name. The
        // product text has not changed in between, so that is the only difference.
        const QString firstFile = Remember(form->DataFileName().replace(second, first));
        const QString secondFile = Remember(form->DataFileName());
        // "其他" is this kind's tag, followed by the product text from Edit1.
        QCOMPARE(secondFile, DataFileDir() + QStringLiteral("其他某某医疗器械公司_") + second + QStringLiteral(".qx"));
        QCOMPARE(prompts->Messages, (QStringList{BackupMessage(firstFile, first), BackupMessage(secondFile, second)}));
        QVERIFY(QFile::exists(firstFile));
        QVERIFY(QFile::exists(secondFile));
        QCOMPARE(previews, 0);

        // Save and print twice: the code of the last backup, the same file, one print each.
        prompts->Clear();
        // Unlike a backup, SaveAndPrint keeps the current code, so both calls overwrite the second
        // backup's file and each one prints.
        form->SaveAndPrint();
        form->SaveAndPrint();
        QCOMPARE(form->VerifyCodeEdit->text(), second);
        // The filling of the report may add messages of its own about the template.
        QCOMPARE(prompts->Messages.filter(QStringLiteral("已成功")),
                 (QStringList{SubmissionMessage(secondFile, second), SubmissionMessage(secondFile, second)}));
        QCOMPARE(prompts->Messages.first(), SubmissionMessage(secondFile, second));
        QCOMPARE(previews, 2);
    }

    void reopenedFileIsWrittenBackUnderItsOwnName()
    {
        TEABaseForm *form = OpenKind(QStringLiteral("TFrmYPBCSQ"));
        ProductEdit(form, QStringLiteral("TFrmYPBCSQ"))->setText(QStringLiteral("监护仪"));
        form->SaveBackup();
        const QString file = Remember(form->DataFileName());
        const QString code = form->VerifyCodeEdit->text();
        // Skips the discard question so that close() frees the window without scripting an answer.
        form->SkipCloseQuery = true;
        form->close();
        FlushDeletes();

        // The file's code comes back with it, so it is written back under its own name.
        TEABaseForm *again = Kind(QStringLiteral("TFrmYPBCSQ")).create(nullptr);
        again->OpenApplication(file);
        QCOMPARE(again->VerifyCodeEdit->text(), code);
        prompts->Clear();
        again->SaveAndPrint();
        // The first message names the reopened file itself, because its code was kept on loading.
        QCOMPARE(prompts->Messages.value(0), SubmissionMessage(file, code));
    }

    // The caption's marker tells of unsaved changes: typing sets it, a backup, a submission
    // and a load clear it. The caption names the data file last saved or opened.
    void modifiedMarker_data() { AddKindRows(); }
    void modifiedMarker()
    {
        QFETCH(QString, className);
        const QString title = Kind(className).formTitle;
        TEABaseForm *form = OpenKind(className);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        const QString opened = form->DocumentFileName();
        QCOMPARE(QFileInfo(opened).fileName(), className + QStringLiteral(".qx"));
        // "[*]" is Qt's placeholder for the modified marker, which the window title shows only
        // while isWindowModified() is true. The data file's name follows it.
        QCOMPARE(form->windowTitle(),
                 QStringLiteral("编辑") + title + QStringLiteral("[*] - ") + className + QStringLiteral(".qx"));
        QVERIFY(!form->isWindowModified());

        QLineEdit *edit = nullptr;
        // Takes the first enabled, writable edit whose name starts with "Edit"; disabled and
        // read-only edits cannot take typing.
        const auto edits = form->findChildren<QLineEdit *>(QRegularExpression(QStringLiteral("^[Ee]dit")));
        for (QLineEdit *e : edits)
            if (!edit && e->isEnabled() && !e->isReadOnly())
                edit = e;
        QVERIFY(edit);
        // Types two characters into the chosen edit and reports whether the window now counts as
        // modified.
        const auto type = [&] {
            QTest::keyClicks(edit, QStringLiteral("ab"));
            return form->isWindowModified();
        };
        QVERIFY(type());

        form->SaveBackup();
        const QString backup = Remember(form->DataFileName());
        QVERIFY(!form->isWindowModified());
        QCOMPARE(form->DocumentFileName(), backup);
        QCOMPARE(GivenCaption(form), QStringLiteral("编辑") + title);
        // After a backup, the title names the backup file, not the file opened at the start.
        QVERIFY(form->windowTitle().endsWith(QStringLiteral("[*] - ") + QFileInfo(backup).fileName()));

        QVERIFY(type());
        form->SaveAndPrint();
        const QString submission = Remember(form->DataFileName());
        QVERIFY(!form->isWindowModified());
        QCOMPARE(form->DocumentFileName(), submission);
        QCOMPARE(previews, 1);

        QVERIFY(type());
        // Reopening the original file clears the marker even though changes were typed.
        // OpenApplication raises no question about them; any question would have failed cleanup().
        form->OpenApplication(opened);
        QVERIFY(!form->isWindowModified());
        QCOMPARE(form->DocumentFileName(), opened);
    }

    // A change of any kind of control by the user marks the window.
    void everyKindOfControlMarksTheWindow()
    {
        // Control classes already shown to mark the window. Each class is exercised once across
        // all the kinds, on the first enabled control of that class found.
        QSet<QString> marked;
        for (const TKindInfo &kindRow : AllKinds()) {
            TEABaseForm *form = OpenKind(kindRow.className);
            form->show();
            QVERIFY(QTest::qWaitForWindowExposed(form));
            const auto controls = form->findChildren<QWidget *>(QRegularExpression(QStringLiteral("^[Ee]dit")));
            for (QWidget *control : controls) {
                if (!control->isEnabled() || control == form->VerifyCodeEdit)
                    continue;
                const QString kind = QString::fromLatin1(control->metaObject()->className());
                if (marked.contains(kind))
                    continue;
                // The flag is reset before every control, so each verdict belongs to that
                // control's change alone.
                form->setWindowModified(false);
                if (auto *picker = qobject_cast<TDateTimePicker *>(control)) {
                    // An unticked date picker is changed by ticking its box. Otherwise the Up key
                    // steps the date.
                    if (picker->ShowCheckbox() && !picker->Checked())
                        QTest::mouseClick(picker->TickBox(), Qt::LeftButton);
                    else
                        QTest::keyClick(picker->DateEdit(), Qt::Key_Up);
                } else if (auto *box = qobject_cast<QAbstractButton *>(control)) {
                    QTest::mouseClick(box, Qt::LeftButton);
                } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
                    if (combo->isEditable())
                        QTest::keyClicks(combo, QStringLiteral("a"));
                    else
                        combo->setCurrentIndex(combo->count() - 1);
                } else if (qobject_cast<QLineEdit *>(control) || qobject_cast<QPlainTextEdit *>(control)) {
                    QTest::keyClicks(control, QStringLiteral("a"));
                } else {
                    // Other widget classes are skipped and not recorded, so they take no part in
                    // the final checks.
                    continue;
                }
                QVERIFY2(form->isWindowModified(), qPrintable(control->objectName()));
                marked << kind;
            }
            form->SkipCloseQuery = true;
            form->close();
            FlushDeletes();
        }
        // The three classes below must each have been found and shown to mark the window in at
        // least one kind.
        QVERIFY(marked.contains(QStringLiteral("QLineEdit")));
        QVERIFY(marked.contains(QStringLiteral("QCheckBox")));
        QVERIFY(marked.contains(QStringLiteral("TDateTimePicker")));
    }

    void submissionRightAfterNew()
    {
        TEABaseForm *form = Kind(QStringLiteral("TFrmYPZCSQ")).create(nullptr);
        form->NewApplication();
        // When the definition file is missing, the window has already closed itself, so the kind
        // has no current window.
        if (!Kind(QStringLiteral("TFrmYPZCSQ")).current())
            QSKIP("no definition file of this kind beside the executable");
        const QString code = form->VerifyCodeEdit->text();
        form->SaveAndPrint();
        // Saved right after NewApplication with nothing typed, the product part is empty, giving
        // the tag followed by "_" and the code.
        const QString file = Remember(DataFileDir() + QStringLiteral("注册_") + code + QStringLiteral(".qx"));
        QCOMPARE(prompts->Messages.value(0), SubmissionMessage(file, code));
        QVERIFY(QFile::exists(file));
        QCOMPARE(previews, 1);
    }

    void confirmDiscard_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("ok") << true;
        QTest::newRow("cancel") << false;
    }
    void confirmDiscard()
    {
        QFETCH(bool, answer);
        QPointer<TEABaseForm> form = OpenKind(QStringLiteral("TFrmYPZZCSQ"));
        ProductEdit(form, QStringLiteral("TFrmYPZZCSQ"))->setText(QStringLiteral("内容"));
        // The scripted answer is used for the single discard question that follows.
        prompts->AnswerQuestion(answer);
        QCOMPARE(form->ConfirmDiscard(), answer);
        // Asked exactly once, even though discarding closes the window.
        QCOMPARE(prompts->Questions, QStringList{kDiscardQuestion});
        FlushDeletes();
        // Accepting deletes the window; cancelling keeps it along with its typed product text.
        QCOMPARE(bool(form), !answer);
        QCOMPARE(Kind(QStringLiteral("TFrmYPZZCSQ")).current() != nullptr, !answer);
        if (!answer) {
            QCOMPARE(ProductEdit(form, QStringLiteral("TFrmYPZZCSQ"))->text(), QStringLiteral("内容"));
            // Cancelling leaves SkipCloseQuery unset, so a later close asks again.
            QVERIFY(!form->SkipCloseQuery);
        }
    }

    void closeBox_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<bool>("answer");
        // Each kind gets two rows, one accepting the discard question and one refusing it.
        for (const TKindInfo &kind : AllKinds()) {
            QTest::addRow("%s ok", qPrintable(kind.className)) << kind.className << true;
            QTest::addRow("%s cancel", qPrintable(kind.className)) << kind.className << false;
        }
    }
    void closeBox()
    {
        QFETCH(QString, className);
        QFETCH(bool, answer);
        QPointer<TEABaseForm> form = OpenKind(className);
        form->VerifyCodeEdit->setText(QStringLiteral("CAFE0001"));
        prompts->AnswerQuestion(answer);
        // close() returns true only when the discard question is accepted.
        QCOMPARE(form->close(), answer);
        QCOMPARE(prompts->Questions, QStringList{kDiscardQuestion});
        FlushDeletes();
        // A closed window is freed, never merely hidden.
        QCOMPARE(bool(form), !answer);
        QCOMPARE(Kind(className).current() != nullptr, !answer);
        if (!answer) {
            // A refused close leaves the window shown with its code text unchanged.
            QVERIFY(form->isVisible());
            QCOMPARE(form->VerifyCodeEdit->text(), QStringLiteral("CAFE0001"));
        }
    }

    void unsetReferencesReadAsEmpty()
    {
        TEABaseForm *form = Kind(QStringLiteral("TFrmYPZCSQ")).create(nullptr);
        // TextOf gives an empty string for these members of a freshly created window, and for
        // nullptr as well.
        QCOMPARE(TEABaseForm::TextOf(form->ProductNameEdit), QString());
        QCOMPARE(TEABaseForm::TextOf(form->SpecEdit), QString());
        QCOMPARE(TEABaseForm::TextOf(nullptr), QString());
    }
};

// QTEST_MAIN makes the application object and runs every private slot in turn. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestBaseForm)
#include "tst_baseform.moc"

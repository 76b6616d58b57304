#pragma once
// What the tests of form windows share: the kind catalogue by class name and the files a kind
// needs, the texts the user is shown after a backup and a submission, typing Chinese through the
// input method, finding labels and places of widgets, data files written for a test, and clean-up
// of the windows a test left open.

#include "ConfigedBase.h"
#include "Folders.h"
#include "Kinds.h"
#include "UIHelper.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include "DateTimePicker.h"

namespace kindfixture {

inline QString U(const char *text)
{
    return QString::fromUtf8(text);
}

// A data check code: eight upper-case hexadecimal digits.
inline const QRegularExpression kCodePattern(QStringLiteral("^[0-9A-F]{8}$"));

// ---- The catalogue ----

// The catalogue row of a window class; a class that is no kind ends the test run.
inline const TKindInfo &Kind(const QString &className)
{
    for (const TKindInfo &kind : AllKinds())
        if (kind.className == className)
            return kind;
    qFatal("no kind %s", qPrintable(className));
}

// One data row per kind of the catalogue, in its order, tagged by the class name, in a column
// "className".
inline void AddKindRows()
{
    QTest::addColumn<QString>("className");
    for (const TKindInfo &kind : AllKinds())
        QTest::newRow(qPrintable(kind.className)) << kind.className;
}

// The file name of a definition file named by a row's configFile (".\sys\APPFZCSQ.xml").
inline QString FileNameOf(const QString &configFile)
{
    QString name = configFile;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QFileInfo(name).fileName();
}

// The definition file of a kind beside the executable.
inline QString DefinitionFile(const TKindInfo &kind)
{
    QString relative = kind.configFile;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return TUIHelper::ApplicationDir() + relative;
}

inline QString DefinitionFile(const QString &className)
{
    return DefinitionFile(Kind(className));
}

// Fails the running test, naming the file, when the definition file or the template of the kind
// is missing: a test of a kind never passes without the kind's files.
inline void RequireKindFiles(const TKindInfo &kind)
{
    const QString definition = DefinitionFile(kind);
    QVERIFY2(QFileInfo::exists(definition),
             qPrintable(QStringLiteral("the definition file %1 of %2 is missing").arg(definition, kind.className)));
    QVERIFY2(QFileInfo::exists(kind.templateResource),
             qPrintable(QStringLiteral("the template %1 of %2 is missing").arg(kind.templateResource, kind.className)));
}

// ---- Texts the user is shown ----

inline const QString kDiscardQuestion = QStringLiteral("你要退出现在编写的文件吗?");

// After "另存为": the backup file written and its code.
inline QString BackupMessage(const QString &file, const QString &code)
{
    return U("已成功保存为备份文件:") + file + U("\r\n\r\n数据核对码为：") + code
           + U("\r\n\r\n提示:此处只是生成不同版本的备份文件.只有打印时同时生成正式的报送文件!");
}

// After "打印保存": the submission file written and its code.
inline QString SubmissionMessage(const QString &file, const QString &code)
{
    return U("已成功生成报盘文件:") + file + U("\r\n\r\n数据核对码为：") + code
           + U("\r\n\r\n请在打印后将此文件拷贝到磁盘报送药监局!\r\n\r\n电子文件拷贝到磁盘后将加密不能从磁盘直接打开");
}

// ---- Typing ----

// Chinese reaches a control through the input method: the control takes the focus and receives
// the committed text of a composition.
inline void TypeChinese(QWidget *control, const QString &text)
{
    QVERIFY(control);
    control->setFocus();
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(control, &event);
}

// Replaces a memo's text by text typed line by line, each line committed by the input method
// and the lines parted by Return.
inline void TypeChineseLines(QPlainTextEdit *memo, const QString &text)
{
    QVERIFY(memo);
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(memo, Qt::Key_Return);
        QInputMethodEvent event;
        event.setCommitString(lines.at(i));
        QCoreApplication::sendEvent(memo, &event);
    }
}

// ---- Widgets ----

// A widget's rectangle in the coordinates of one of its ancestors.
inline QRect RectIn(const QWidget *w, const QWidget *ancestor)
{
    return QRect(w->mapTo(ancestor, QPoint(0, 0)), w->size());
}

// b's middle lies within a's height: the two stand on one line.
inline bool SameLine(const QRect &a, const QRect &b)
{
    return a.top() <= b.center().y() && b.center().y() <= a.bottom() + 1;
}

// A control that carries data.
inline bool IsInputControl(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w)
           || qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w)
           || qobject_cast<const QComboBox *>(w) || qobject_cast<const TDateTimePicker *>(w);
}

// Inner parts of composite controls (a picker's date edit and tick box, an editable combo box's
// line edit) are not controls of the form; nor are the parts Qt names itself.
inline bool IsInnerPart(const QWidget *w, const QWidget *within)
{
    if (w->objectName().startsWith(QLatin1String("qt_")))
        return true;
    for (const QWidget *p = w->parentWidget(); p && p != within; p = p->parentWidget())
        if (qobject_cast<const QComboBox *>(p) || qobject_cast<const TDateTimePicker *>(p)
            || qobject_cast<const QAbstractSpinBox *>(p))
            return true;
    return false;
}

// The input controls within a window or a part of it: the controls that carry data, without
// the inner parts of composite controls.
inline QList<QWidget *> InputControls(const QWidget *within)
{
    QList<QWidget *> inputs;
    for (QWidget *w : within->findChildren<QWidget *>())
        if (IsInputControl(w) && !IsInnerPart(w, within))
            inputs.append(w);
    return inputs;
}

// The label inside within that reads text, or nullptr; warns when two labels read it.
inline QLabel *LabelWithText(const QWidget *within, const QString &text)
{
    QLabel *found = nullptr;
    for (QLabel *l : within->findChildren<QLabel *>())
        if (l->text() == text) {
            if (found)
                qWarning("two labels read %s", qPrintable(text));
            found = l;
        }
    return found;
}

// ---- Windows and data files ----

// The caption a window was given, without the modified marker and the name of its data file
// that follow it.
inline QString GivenCaption(const QWidget *window)
{
    return window->windowTitle().section(QStringLiteral("[*]"), 0, 0);
}

// Runs the deferred deletions of closed windows.
inline void FlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Closes and frees every form window left open, without questions.
inline void CloseAllForms()
{
    for (const TKindInfo &kind : AllKinds()) {
        if (TEABaseForm *form = kind.current()) {
            form->SkipCloseQuery = true;
            form->close();
        }
    }
    FlushDeletes();
}

// The data files of the folder the program writes them into, by name.
inline QStringList DataFilesWritten()
{
    return QDir(DataFileDir()).entryList({QStringLiteral("*.qx")}, QDir::Files, QDir::Name);
}

// A small data file of the given config-type whose code field holds code; the product name
// control of the kind (if any) is bound as well.
inline QString WriteDataFile(const QTemporaryDir &dir, const QString &fileName, const QString &configType,
                             const QString &code, const QString &productEdit = QString(),
                             const QString &productName = QString())
{
    QString data = QStringLiteral("<entry type=\"Edit\" name=\"VerifyCode\" Field=\"VerifyCode\"/>");
    QString fields = QStringLiteral("<field name=\"VerifyCode\" value=\"%1\"/>").arg(code);
    if (!productEdit.isEmpty()) {
        data += QStringLiteral("<entry type=\"Edit\" name=\"%1\" Field=\"ProductName\"/>").arg(productEdit);
        fields += QStringLiteral("<field name=\"ProductName\" value=\"%1\"/>").arg(productName);
    }
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"GBK\"?>\r\n<application>"
                                        "<config-type value=\"%1\"/><ui-relation/><ui-data>%2</ui-data>"
                                        "<data-fields>%3</data-fields></application>\r\n")
                             .arg(configType, data, fields);
    const QString path = dir.filePath(fileName);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    QStringEncoder gbk("GB18030");
    file.write(gbk.encode(text));
    return path;
}

inline QString WriteFile(const QTemporaryDir &dir, const QString &fileName, const QByteArray &bytes)
{
    const QString path = dir.filePath(fileName);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
    return path;
}

}  // namespace kindfixture

// The field a clipped text is reported under: the label beside its control, as the user reads it.
#include "FieldLabel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

class TestFieldLabels : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Blanks that space a label out go; a tab or a line break between its words stays a space, so
    // "6\t其他" is not read as "6其他", unless a mark already parts the words.
    void labelsKeepTheirSeparators_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << QStringLiteral("企业名称：") << QStringLiteral("企业名称");
        QTest::newRow("spaced out") << QStringLiteral("联 系 人") << QStringLiteral("联系人");
        QTest::newRow("ideographic spaces") << QStringLiteral("传\u3000\u3000真:") << QStringLiteral("传真");
        QTest::newRow("tab") << QStringLiteral("6\t其他") << QStringLiteral("6 其他");
        QTest::newRow("tab after a number's mark") << QStringLiteral("7.\t其他：") << QStringLiteral("7.其他");
        QTest::newRow("tab after a full-width mark")
            << QStringLiteral("3．\t临床试验单位意见：") << QStringLiteral("3．临床试验单位意见");
        QTest::newRow("tab among blanks") << QStringLiteral("6 \t 其他") << QStringLiteral("6 其他");
        QTest::newRow("line break") << QStringLiteral("临床试验\n负责人") << QStringLiteral("临床试验 负责人");
        QTest::newRow("CR LF") << QStringLiteral("申请\r\n单位：") << QStringLiteral("申请 单位");
        QTest::newRow("note dropped") << QStringLiteral("变更内容\t（注意：逐项填写）") << QStringLiteral("变更内容");
    }
    void labelsKeepTheirSeparators()
    {
        QFETCH(QString, label);
        QFETCH(QString, field);
        QWidget page;
        page.resize(600, 200);
        auto *caption = new QLabel(label, &page);
        caption->setGeometry(10, 20, 150, 40);
        auto *edit = new QPlainTextEdit(&page);
        edit->setGeometry(170, 20, 300, 40);
        QCOMPARE(FieldLabelOf(edit), field);
    }
};

QTEST_MAIN(TestFieldLabels)
#include "tst_fieldLabels.moc"

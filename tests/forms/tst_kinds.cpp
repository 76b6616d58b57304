// The six form kinds: the catalogue, each kind's FormCreate values and control references, the
// window structure every kind shares, and the global reference of each kind.

#include "Components.h"
#include "KindFixture.h"
#include "ScriptedPrompter.h"
#include "frReport.h"

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QWheelEvent>
#include <QtTest>

#include "AllKinds.h"

using namespace kindfixture;

namespace {
// A wheel turn down by one notch over the widget's middle.
void TurnWheel(QWidget *over)
{
    // The point is the widget's centre in its own coordinates, and the global position is mapped
    // from that same point so the two agree; the angle delta of (0, -120) is one standard downward
    // notch, and the empty pixel delta means no pixel scrolling.
    const QPointF local(over->width() / 2.0, over->height() / 2.0);
    QWheelEvent wheel(local, over->mapToGlobal(local), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // sendEvent delivers the event synchronously, so whatever the turn changes can be checked as
    // soon as this call returns.
    QApplication::sendEvent(over, &wheel);
}

// What a combo box or a spin box (a date field among them) currently holds.
QString ValueOf(const QWidget *control)
{
    // A combo's value joins its index and its text, for example "1:乙", so a change in either one
    // shows; an editable combo could change its text while its index stays the same.
    if (auto *combo = qobject_cast<const QComboBox *>(control))
        return QString::number(combo->currentIndex()) + QLatin1Char(':') + combo->currentText();
    // Anything that is not a combo is read as a spin box; the caller passes only controls it
    // filtered to those two kinds.
    return qobject_cast<const QAbstractSpinBox *>(control)->text();
}

// Searches every descendant label, not only direct children, and returns the first one whose text
// matches exactly, or nullptr when none matches.
QLabel *LabelWithText(QWidget *form, const QString &text)
{
    const auto labels = form->findChildren<QLabel *>();
    for (QLabel *label : labels)
        if (label->text() == text)
            return label;
    return nullptr;
}
}  // namespace

// Each test builds forms through Kind(className).create; the per-row tests get their class names
// from AddKindRows or from their own _data tables.
class TestKinds : public QObject {
    Q_OBJECT
    std::unique_ptr<TScriptedPrompter> prompts;

private Q_SLOTS:
    // Qt Test runs init before each test function and each data row, so every row starts with an
    // empty prompt script.
    void init() { prompts = std::make_unique<TScriptedPrompter>(); }
    // Forms are closed before Unexpected is checked, so prompts raised while closing also count
    // against the test; the prompter is dropped last.
    void cleanup()
    {
        CloseAllForms();
        QCOMPARE(prompts->Unexpected, QStringList());
        prompts.reset();
    }

    // The catalogue order is fixed, and the expected list names all six kinds.
    void catalogueOrder()
    {
        QStringList names;
        for (const TKindInfo &kind : AllKinds())
            names << kind.className;
        QCOMPARE(names, (QStringList{"TFrmYPZCSQ", "TFrmYPZCSQ_JK", "TFrmYPBCSQ", "TFrmYPBCSQ_JK", "TFrmYPZZCSQ",
                                     "TFrmYPBCSQ_N"}));
    }

    // The main window runs an operation by its name: each name leads back to its own row, and no
    // two rows share one (the second kind would never be reached).
    void operationNames_data() { AddKindRows(); }
    // KindOfOperation must return the address of this very catalogue entry, so the pointer
    // comparison checks identity rather than equal contents.
    void operationNames()
    {
        QFETCH(QString, className);
        const TKindInfo &kind = Kind(className);
        // An empty new-operation name would match nothing, and an open name equal to the new name
        // would make one of the two unreachable.
        QVERIFY(!kind.newOperation.isEmpty());
        QVERIFY(kind.newOperation != kind.openOperation);
        QCOMPARE(KindOfOperation(kind.newOperation), &kind);
        QCOMPARE(KindOfOperation(kind.openOperation), &kind);
        // The kind's own entry is skipped by address, and every other kind must use neither of its
        // two names.
        for (const TKindInfo &other : AllKinds()) {
            if (&other == &kind)
                continue;
            const QStringList theirs{other.newOperation, other.openOperation};
            QVERIFY2(!theirs.contains(kind.newOperation), qPrintable(other.className));
            QVERIFY2(!theirs.contains(kind.openOperation), qPrintable(other.className));
        }
    }

    // A name that belongs to no kind yields nullptr rather than some default kind.
    void unknownOperation() { QCOMPARE(KindOfOperation(QStringLiteral("N99Click")), nullptr); }

    void formCreateValues_data() { AddKindRows(); }
    void formCreateValues()
    {
        QFETCH(QString, className);
        const TKindExpect &row = ExpectOf(className);
        // Cleanup closed the previous row's form, so no form of this kind exists yet; create must
        // register the new form as the kind's current one.
        QCOMPARE(Kind(className).current(), nullptr);
        TEABaseForm *form = Kind(className).create(nullptr);
        QCOMPARE(Kind(className).current(), form);
        // inherits walks the QObject meta-object chain and needs the class name as a Latin-1 C
        // string.
        QVERIFY(form->inherits(className.toLatin1().constData()));
        QCOMPARE(form->objectName(), QString::fromLatin1(row.formName));
        QCOMPARE(form->windowTitle(), QString::fromUtf8(row.caption));
        QCOMPARE(form->FormTitle, QString::fromUtf8(row.formTitle));
        QCOMPARE(form->ConfigFile, QString::fromUtf8(row.configFile));
        QCOMPARE(form->ConfigType, QString::fromUtf8(row.configType));
        QCOMPARE(form->KindTag, QString::fromUtf8(row.kindTag));
        QVERIFY(!form->SkipCloseQuery);
        QCOMPARE(form->Helper, nullptr);

        // The report is looked up by object name among the form's children and must be the same
        // object the Report field points at.
        auto *report = form->findChild<TfrReport *>(QStringLiteral("frReport1"));
        QVERIFY(report);
        QCOMPARE(form->Report, report);
        QCOMPARE(report->DefaultCopies, row.copies);

        // The print hook is set and leaves the report and the attachment text as they were.
        QVERIFY(bool(form->OnBeforePrintDoc));
        // prn and attach are passed by reference, so the hook could replace either one; the
        // comparisons check that it did not.
        TfrReport *prn = report;
        QString attach;
        form->OnBeforePrintDoc(form, prn, attach);
        QCOMPARE(prn, report);
        QCOMPARE(attach, QString());
    }

    // An empty string marks a reference the kind leaves null; only TFrmYPZCSQ_JK has all three
    // references, and TFrmYPZCSQ has none.
    void controlReferences_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("productLabel");
        QTest::addColumn<QString>("applicant");
        QTest::addColumn<QString>("applicantLabel");
        QTest::addColumn<QString>("clinicalUnit");
        QTest::addColumn<QString>("clinicalUnitLabel");
        QTest::newRow("TFrmYPZCSQ") << "TFrmYPZCSQ"
                                    << ""
                                    << ""
                                    << ""
                                    << ""
                                    << ""
                                    << "";
        QTest::newRow("TFrmYPBCSQ") << "TFrmYPBCSQ"
                                    << "Edit1"
                                    << "产 品 名 称"
                                    << ""
                                    << ""
                                    << ""
                                    << "";
        QTest::newRow("TFrmYPZCSQ_JK") << "TFrmYPZCSQ_JK"
                                       << "Edit5"
                                       << "5.产品名称"
                                       << "Edit1"
                                       << "1.生产企业名称"
                                       << "Edit15"
                                       << "15.临床试验机构名称";
        QTest::newRow("TFrmYPBCSQ_JK") << "TFrmYPBCSQ_JK"
                                       << "Edit4"
                                       << "产 品 名 称"
                                       << ""
                                       << ""
                                       << ""
                                       << "";
        QTest::newRow("TFrmYPZZCSQ") << "TFrmYPZZCSQ"
                                     << "Edit4"
                                     << "产 品 名 称"
                                     << ""
                                     << ""
                                     << ""
                                     << "";
        QTest::newRow("TFrmYPBCSQ_N") << "TFrmYPBCSQ_N"
                                      << "Edit1"
                                      << "企 业 名 称"
                                      << ""
                                      << ""
                                      << ""
                                      << "";
    }
    void controlReferences()
    {
        QFETCH(QString, className);
        QFETCH(QString, product);
        QFETCH(QString, productLabel);
        QFETCH(QString, applicant);
        QFETCH(QString, applicantLabel);
        QFETCH(QString, clinicalUnit);
        QFETCH(QString, clinicalUnitLabel);
        TEABaseForm *form = Kind(className).create(nullptr);
        QVERIFY(form->VerifyCodeEdit);
        QCOMPARE(form->VerifyCodeEdit->objectName(), QStringLiteral("VerifyCode"));
        // Each entry pairs a form reference with the object name and label text it should have, so
        // the three references share one checking loop.
        const struct {
            QPointer<QLineEdit> ref;
            QString name, label;
        } refs[] = {{form->ProductNameEdit, product, productLabel},
                    {form->ApplicantEdit, applicant, applicantLabel},
                    {form->ClinicalUnitEdit, clinicalUnit, clinicalUnitLabel}};
        for (const auto &r : refs) {
            // An empty expected name means the form must leave that reference null.
            if (r.name.isEmpty()) {
                QVERIFY(!r.ref);
                continue;
            }
            QVERIFY2(r.ref, qPrintable(r.name));
            QCOMPARE(r.ref->objectName(), r.name);
            // The label is searched across the whole form rather than beside the edit, so only its
            // presence is checked, not where it sits.
            QVERIFY2(LabelWithText(form, r.label), qPrintable(r.label));
        }
        // No kind in this table sets either of these two references.
        QVERIFY(!form->SpecEdit);
        QVERIFY(!form->ApplicationNameEdit);
    }

    // ranges lists the expected content height of each page in order: 1070 for the first page of
    // TFrmYPZCSQ and TFrmYPZCSQ_JK, 1300 otherwise. The check group width is 749 except for
    // TFrmYPBCSQ_N, which has 745.
    void sharedStructure_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("pageControl");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QList<int>>("ranges");
        QTest::addColumn<QString>("checkGroup");
        QTest::addColumn<int>("checkGroupWidth");
        const QStringList two{"第一页", "第二页"};
        QTest::newRow("TFrmYPZCSQ") << "TFrmYPZCSQ"
                                    << "PageControl1" << two << QList<int>{1070, 1300} << "GroupBox1" << 749;
        QTest::newRow("TFrmYPBCSQ") << "TFrmYPBCSQ"
                                    << "PageControl1" << two << QList<int>{1300, 1300} << "GroupBox3" << 749;
        QTest::newRow("TFrmYPZCSQ_JK") << "TFrmYPZCSQ_JK"
                                       << "PageControl2" << QStringList{"第一页", "第二页", "第三页"}
                                       << QList<int>{1070, 1300, 1300} << "GroupBox1" << 749;
        QTest::newRow("TFrmYPBCSQ_JK") << "TFrmYPBCSQ_JK"
                                       << "PageControl1" << two << QList<int>{1300, 1300} << "GroupBox3" << 749;
        QTest::newRow("TFrmYPZZCSQ") << "TFrmYPZZCSQ"
                                     << "PageControl1" << two << QList<int>{1300, 1300} << "GroupBox3" << 749;
        QTest::newRow("TFrmYPBCSQ_N") << "TFrmYPBCSQ_N"
                                      << "PageControl1" << two << QList<int>{1300, 1300} << "GroupBox3" << 745;
    }
    void sharedStructure()
    {
        QFETCH(QString, className);
        QFETCH(QString, pageControl);
        QFETCH(QStringList, pages);
        QFETCH(QList<int>, ranges);
        QFETCH(QString, checkGroup);
        QFETCH(int, checkGroupWidth);
        TEABaseForm *form = Kind(className).create(nullptr);
        // The form is sized and shown before anything is measured, so its layouts have run;
        // qWaitForWindowExposed returns false if the window never appears.
        form->resize(900, 700);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));

        // One page control fills the whole client area, first page active.
        auto *tabs = form->findChild<QTabWidget *>(pageControl);
        QVERIFY(tabs);
        // The tab widget must match the size of the form's client widget, not the size of the
        // whole window.
        QCOMPARE(tabs->size(), form->widget()->size());
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(tabs->count(), pages.size());
        for (int i = 0; i < tabs->count(); ++i) {
            QCOMPARE(tabs->tabText(i), pages.at(i));
            // Sheet names count from 1 while tab indices count from 0, so tab 0 must be named
            // TabSheet1.
            QCOMPARE(tabs->widget(i)->objectName(), QStringLiteral("TabSheet%1").arg(i + 1));
            // One scroll box per page with its fixed vertical range.
            const auto areas = tabs->widget(i)->findChildren<QScrollArea *>(Qt::FindDirectChildrenOnly);
            QCOMPARE(areas.size(), 1);
            QVERIFY(areas.first()->objectName().startsWith(QLatin1String("ScrollBox")));
            // The fixed range is the height of the scroll area's content widget, not of its
            // visible viewport.
            QCOMPARE(areas.first()->widget()->height(), ranges.at(i));
        }

        auto *group = form->findChild<QGroupBox *>(checkGroup);
        QVERIFY(group);
        QCOMPARE(group->title(), QStringLiteral("数据校验"));
        QCOMPARE(group->size(), QSize(checkGroupWidth, 41));
        // On every kind the check group sits somewhere inside the first page.
        QVERIFY(tabs->widget(0)->isAncestorOf(group));
        QLabel *label = LabelWithText(form, QStringLiteral("数据核对码"));
        QVERIFY(label);
        QVERIFY(group->isAncestorOf(label));
        QLineEdit *code = form->VerifyCodeEdit;
        QVERIFY(group->isAncestorOf(code));
        QVERIFY(code->isReadOnly());
        QVERIFY(code->isVisible());
        // The read-only code edit is drawn with base colour RGB(166, 202, 240).
        QCOMPARE(code->palette().color(QPalette::Base), QColor(166, 202, 240));
        // Both origins are mapped into form coordinates so that they are comparable; the code edit
        // must lie to the right of its label.
        QVERIFY(code->mapTo(form, QPoint(0, 0)).x() > label->mapTo(form, QPoint(0, 0)).x());
    }

    // The wheel over a combo box or a date that does not have the focus scrolls the page under
    // the pointer; the value stays and the focus stays where it was.
    void wheelScrollsThePageNotTheValues_data() { AddKindRows(); }
    void wheelScrollsThePageNotTheValues()
    {
        QFETCH(QString, className);
        // The form is made a child window of an MDI area, as it would be inside the main window.
        QMdiArea frame;
        frame.resize(1000, 700);
        TEABaseForm *form = Kind(className).create(&frame);
        // A combo box on the first page, as most kinds have, with its choices.
        auto *tabs = form->findChild<QTabWidget *>();
        QVERIFY(tabs);
        auto *firstPage = tabs->widget(0)->findChild<QScrollArea *>();
        QVERIFY(firstPage && firstPage->widget());
        // The editable combo is added 40 px above the bottom of the first page's contents, so that
        // every kind has at least one combo.
        auto *combo = new QComboBox(firstPage->widget());
        combo->setEditable(true);
        combo->setGeometry(8, firstPage->widget()->height() - 40, 200, 24);
        frame.show();
        // The form is smaller than its page contents, so each scroll area gets a nonzero maximum,
        // which is checked below.
        form->resize(800, 450);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        // The frame must be the active window before focus can be set; the code edit then holds
        // the focus that no wheel turn may take away.
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        form->VerifyCodeEdit->setFocus();

        // Collects every combo box and spin box in the form (QDateEdit is a spin box), including
        // the combo added above.
        QList<QWidget *> controls;
        const auto children = form->findChildren<QWidget *>();
        for (QWidget *w : children)
            if (qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w))
                controls << w;
        QVERIFY(controls.contains(combo));
        // For TFrmYPZCSQ, at least two date edits must also be present, so date fields are covered
        // by the loop.
        if (className == QLatin1String("TFrmYPZCSQ"))
            QVERIFY(form->findChildren<QDateEdit *>().size() >= 2);
        for (QWidget *control : std::as_const(controls)) {
            // The name joins the parent's and the control's object names and appears only in
            // failure messages.
            const QString name = control->parentWidget()->objectName() + QLatin1Char('/') + control->objectName();
            // Combos with fewer than two choices get three, so that a wheel turn could move the
            // index and any such change would show.
            if (auto *box = qobject_cast<QComboBox *>(control); box && box->count() < 2)
                box->addItems({QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")});
            // Qt::WheelFocus would let the wheel take the focus, which the check below forbids.
            QVERIFY2(control->focusPolicy() != Qt::WheelFocus, qPrintable(name));
            // Shown on the page the wheel turns over.
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i)->isAncestorOf(control))
                    tabs->setCurrentIndex(i);
            // Walks up the parents to the nearest enclosing scroll area; it must be able to
            // scroll, or a wheel turn could not be seen to move it.
            QScrollArea *area = nullptr;
            for (QWidget *w = control; !area && w; w = w->parentWidget())
                area = qobject_cast<QScrollArea *>(w);
            QVERIFY2(area && area->verticalScrollBar()->maximum() > 0, qPrintable(name));
            // The page starts at the top, so any scrolling caused by the turn shows as a value
            // above 0.
            area->verticalScrollBar()->setValue(0);
            const QString before = ValueOf(control);
            TurnWheel(control);
            QVERIFY2(ValueOf(control) == before, qPrintable(name));
            QVERIFY2(!control->hasFocus(), qPrintable(name));
            QCOMPARE(QApplication::focusWidget(), form->VerifyCodeEdit.data());
            QVERIFY2(area->verticalScrollBar()->value() > 0, qPrintable(name));
        }

        // With the focus, the wheel changes the choice as usual.
        combo->setFocus();
        // With the focus, one notch down must move the combo to a different index; the three
        // choices added above make that possible.
        const int index = combo->currentIndex();
        TurnWheel(combo);
        QVERIFY(combo->currentIndex() != index);
        // SkipCloseQuery is set before closing so the close query is skipped and raises no prompt.
        form->SkipCloseQuery = true;
        form->close();
    }

    // Expected sizes after a restore: TFrmYPZCSQ and TFrmYPZCSQ_JK are measured by their client
    // area, the other kinds by the whole window.
    void restoredSize_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("outer");  // the size of the whole window, else of its client area
        QTest::newRow("TFrmYPZCSQ") << "TFrmYPZCSQ" << QSize(1024, 708) << false;
        QTest::newRow("TFrmYPBCSQ") << "TFrmYPBCSQ" << QSize(808, 580) << true;
        QTest::newRow("TFrmYPZCSQ_JK") << "TFrmYPZCSQ_JK" << QSize(800, 553) << false;
        QTest::newRow("TFrmYPBCSQ_JK") << "TFrmYPBCSQ_JK" << QSize(808, 580) << true;
        QTest::newRow("TFrmYPZZCSQ") << "TFrmYPZZCSQ" << QSize(1032, 745) << true;
        QTest::newRow("TFrmYPBCSQ_N") << "TFrmYPBCSQ_N" << QSize(808, 580) << true;
    }
    void restoredSize()
    {
        QFETCH(QString, className);
        QFETCH(QSize, size);
        QFETCH(bool, outer);
        QMdiArea frame;
        frame.resize(1280, 1024);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        TEABaseForm *form = Kind(className).create(&frame);
        // Created with the frame as its parent, the form becomes one of the frame's subwindows.
        QCOMPARE(form->mdiArea(), &frame);
        // Maximizing and then restoring checks that the normal size returns, rather than the
        // maximized one.
        form->showMaximized();
        form->showNormal();
        // A tolerance of 4 px in each direction is allowed; for example, 1026 x 706 passes for an
        // expected 1024 x 708.
        const QSize shown = outer ? form->size() : form->widget()->size();
        // The window frame drawn around a child window differs a little from style to style.
        QVERIFY2(qAbs(shown.width() - size.width()) <= 4 && qAbs(shown.height() - size.height()) <= 4,
                 qPrintable(QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height())));
        form->SkipCloseQuery = true;
        form->close();
    }

    void verifyCodeRefusesTypingButCopies_data() { AddKindRows(); }
    void verifyCodeRefusesTypingButCopies()
    {
        QFETCH(QString, className);
        TEABaseForm *form = Kind(className).create(nullptr);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QLineEdit *code = form->VerifyCodeEdit;
        // setText still works on a read-only edit; the typed keys and the backspace that follow
        // must all leave this text unchanged.
        code->setText(QStringLiteral("89ABCDEF"));
        code->setFocus();
        QTest::keyClicks(code, QStringLiteral("12"));
        QTest::keyClick(code, Qt::Key_Backspace);
        QCOMPARE(code->text(), QStringLiteral("89ABCDEF"));
        // Ctrl+A selects all and Ctrl+C copies; a read-only line edit still allows copying, so the
        // clipboard ends up holding the code.
        QTest::keyClick(code, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(code, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("89ABCDEF"));
    }

    void closingClearsTheGlobalReference_data() { AddKindRows(); }
    void closingClearsTheGlobalReference()
    {
        QFETCH(QString, className);
        // A QPointer becomes null when its form is deleted, which lets the test see that closing
        // also frees the form.
        QPointer<TEABaseForm> form = Kind(className).create(nullptr);
        form->SkipCloseQuery = true;
        // The global reference must already be null right after close, before the deferred delete
        // has run.
        QVERIFY(form->close());
        QCOMPARE(Kind(className).current(), nullptr);
        FlushDeletes();
        QVERIFY(!form);

        // A window freed without closing clears it as well.
        TEABaseForm *again = Kind(className).create(nullptr);
        QCOMPARE(Kind(className).current(), again);
        // Deleting the form directly, without closing it, must clear the kind's current reference
        // as well.
        delete again;
        QCOMPARE(Kind(className).current(), nullptr);
    }

    // Only TFrmYPZCSQ is checked here: GroupBox4 covers GroupBox1 exactly, at (0, 0) and with the
    // same size, and the VerifyCryptCode component stays hidden while the form is shown.
    void herbalKindHidesTheCheckGroup()
    {
        TEABaseForm *form = Kind(QStringLiteral("TFrmYPZCSQ")).create(nullptr);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        auto *check = form->findChild<QGroupBox *>(QStringLiteral("GroupBox1"));
        auto *hint = form->findChild<QGroupBox *>(QStringLiteral("GroupBox4"));
        QVERIFY(check && hint);
        QCOMPARE(hint->parentWidget(), check);
        QCOMPARE(hint->geometry(), QRect(QPoint(0, 0), check->size()));
        QCOMPARE(hint->title(), QStringLiteral("提醒"));
        QWidget *crypt = FindComponent(form, QStringLiteral("VerifyCryptCode"));
        QVERIFY(crypt);
        QVERIFY(!crypt->isVisible());
    }
};

// QTEST_MAIN provides main, creates the application object and runs every private slot, with each
// _data slot supplying rows to the test of the same name.
QTEST_MAIN(TestKinds)
#include "tst_kinds.moc"

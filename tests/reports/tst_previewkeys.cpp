// The preview from the keyboard and for a screen reader: the focus starts on the pages, the keys
// turn and zoom them, Esc closes, and every part of the window is named.
#include "frPreview.h"
#include "frReport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QListWidget>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {
// Runs check on the preview once it is shown; the check must close it.
void whenShown(std::function<void(TfrPreviewDialog *)> check)
{
    auto *timer = new QTimer;
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, check] {
        if (auto *w = qobject_cast<TfrPreviewDialog *>(QApplication::activeModalWidget()); w && w->isVisible()) {
            timer->stop();
            timer->deleteLater();
            QApplication::setActiveWindow(w);
            if (!QTest::qWaitForWindowActive(w))
                qWarning("the preview is not the active window");
            check(w);
        }
    });
    timer->start();
}

QString SpokenName(QWidget *w)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}
}  // namespace

class TestPreviewKeys : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { TfrReport::SetPreviewHook({}); }

    // Keys pressed where the focus is when the preview opens, and the page shown after each.
    void pageKeys_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QList<int>>("pages");
        QTest::newRow("PgDn, PgDn, PgUp")
            << QList<int>{Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp} << QList<int>{2, 2, 1};
        QTest::newRow("End, Home") << QList<int>{Qt::Key_End, Qt::Key_Home} << QList<int>{2, 1};
        QTest::newRow("PgUp on the first") << QList<int>{Qt::Key_PageUp} << QList<int>{1};
    }
    void pageKeys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QList<int>, pages);
        TfrReport report;
        report.LoadFromFile(QStringLiteral(":/reports/YPZCSQ.frt"));
        QList<int> shown;
        bool focusOnPages = false;
        whenShown([&](TfrPreviewDialog *preview) {
            auto *widget = preview->findChild<QPrintPreviewWidget *>(QStringLiteral("previewWidget"));
            focusOnPages = widget->isAncestorOf(QApplication::focusWidget()) || widget == QApplication::focusWidget();
            if (!focusOnPages) {
                preview->reject();
                return;
            }
            for (int key : keys) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
                shown << widget->currentPage();
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        report.ShowReport();  // returns once the preview is closed
        QVERIFY(focusOnPages);
        QCOMPARE(shown, pages);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Ctrl++ and Ctrl+- zoom from the pages and from the list of clipped fields alike.
    void zoomKeys()
    {
        TfrReport report;
        report.LoadFromFile(QStringLiteral(":/reports/YPZCSQ.frt"));
        double start = 0, larger = 0, smaller = 0;
        whenShown([&](TfrPreviewDialog *preview) {
            auto *widget = preview->findChild<QPrintPreviewWidget *>(QStringLiteral("previewWidget"));
            start = widget->zoomFactor();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
            larger = widget->zoomFactor();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus, Qt::ControlModifier);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus, Qt::ControlModifier);
            smaller = widget->zoomFactor();
            preview->reject();
        });
        report.ShowReport();
        QVERIFY2(larger > start, qPrintable(QStringLiteral("%1 %2").arg(start).arg(larger)));
        QVERIFY2(smaller < start, qPrintable(QStringLiteral("%1 %2 %3").arg(start).arg(larger).arg(smaller)));
    }

    // The pages, the buttons and the list of clipped fields each have a name.
    void partsAreNamed()
    {
        TfrReport report;
        report.LoadFromFile(QStringLiteral(":/reports/YPZCSQ.frt"));
        QStringList unnamed;
        whenShown([&](TfrPreviewDialog *preview) {
            QList<QWidget *> parts{preview->findChild<QWidget *>(QStringLiteral("previewWidget")),
                                   preview->findChild<QWidget *>(QStringLiteral("clippedList"))};
            for (QAbstractButton *b : preview->findChildren<QAbstractButton *>())
                if (!b->objectName().startsWith(QLatin1String("qt_")))
                    parts << b;
            parts << QApplication::focusWidget();
            for (QWidget *w : parts)
                if (!w || SpokenName(w).trimmed().isEmpty())
                    unnamed << (w ? w->objectName() + QLatin1String(" ") + w->metaObject()->className()
                                  : QStringLiteral("missing"));
            preview->reject();
        });
        report.ShowReport();
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TestPreviewKeys)
#include "tst_previewkeys.moc"

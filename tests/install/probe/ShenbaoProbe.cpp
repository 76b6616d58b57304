// A probe for the install test, loaded into the installed program as a Qt generic plugin
// (QT_PLUGIN_PATH=<this folder's plugins>, QT_QPA_GENERIC_PLUGINS=shenbaoprobe). The program knows
// nothing of it: it follows the steps in SHENBAO_PROBE, separated by ';', and prints what it sees
// on standard output, one line each:
//   form          waits for a form window with no message box in front, then prints every form
//                 window: "form CLASS CAPTION", then "field NAME=TEXT" for each of its edits
//   trigger:NAME  triggers the main window's action NAME
//   message       waits for a message box, prints "message TEXT" and presses its first button
//   quit          prints "done" and closes the main window as the user would, answering OK to
//                 every question, so that the program ends and frees its windows
// After 60 seconds it prints "timeout STEP" and the message boxes shown, and ends the program with
// status 3. Line breaks inside texts are printed as "\n".
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGenericPlugin>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace {
void Print(const QString &line)
{
    QString text = line;
    text.replace(QLatin1String("\r\n"), QLatin1String("\\n")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    std::fputs(text.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QMainWindow *MainWindow()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (auto *main = qobject_cast<QMainWindow *>(w))
            if (main->findChild<QMdiArea *>())
                return main;
    return nullptr;
}

QMessageBox *ShownMessageBox()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (auto *box = qobject_cast<QMessageBox *>(w))
            if (box->isVisible())
                return box;
    return nullptr;
}

class TProbe : public QObject {
public:
    TProbe()
    {
        m_steps = qEnvironmentVariable("SHENBAO_PROBE").split(QLatin1Char(';'), Qt::SkipEmptyParts);
        m_clock.start();
        // A timer is not re-entered while its handler runs; the message boxes' own loops keep it
        // going because nothing here waits inside the handler.
        connect(&m_timer, &QTimer::timeout, this, [this] { Poll(); });
        m_timer.start(50);
    }

private:
    void Poll()
    {
        if (m_step >= m_steps.size())
            return;
        const QString step = m_steps.at(m_step);
        if (m_clock.elapsed() > 60000) {
            Print(QStringLiteral("timeout ") + step);
            if (QMessageBox *box = ShownMessageBox())
                Print(QStringLiteral("message ") + box->text());
            m_timer.stop();
            QCoreApplication::exit(3);
            return;
        }
        if (step == QLatin1String("form")) {
            if (!ReportForms())
                return;
        } else if (step.startsWith(QLatin1String("trigger:"))) {
            QMainWindow *main = MainWindow();
            QAction *action = main ? main->findChild<QAction *>(step.mid(8)) : nullptr;
            if (!action || ShownMessageBox())
                return;
            // Later: a command that shows a message box runs that box's loop.
            QTimer::singleShot(0, action, &QAction::trigger);
        } else if (step == QLatin1String("message")) {
            QMessageBox *box = ShownMessageBox();
            if (!box || box->buttons().isEmpty())
                return;
            Print(QStringLiteral("message ") + box->text());
            box->buttons().constFirst()->click();
        } else if (step == QLatin1String("quit")) {
            if (!m_quitting) {
                Print(QStringLiteral("done"));
                m_quitting = true;
                if (QMainWindow *main = MainWindow())
                    QTimer::singleShot(0, main, &QWidget::close);
                else
                    QCoreApplication::exit(0);
            } else if (QMessageBox *box = ShownMessageBox(); box && !box->buttons().isEmpty()) {
                QAbstractButton *ok = box->button(QMessageBox::Ok);
                (ok ? ok : box->buttons().constFirst())->click();
            }
            return;
        }
        ++m_step;
    }

    bool ReportForms()
    {
        QMainWindow *main = MainWindow();
        if (!main || ShownMessageBox())
            return false;
        const auto forms = main->findChild<QMdiArea *>()->subWindowList();
        if (forms.isEmpty())
            return false;
        for (QMdiSubWindow *form : forms) {
            Print(QStringLiteral("form %1 %2")
                      .arg(QString::fromLatin1(form->metaObject()->className()), form->windowTitle()));
            const auto edits = form->findChildren<QLineEdit *>();
            for (QLineEdit *edit : edits)
                if (!edit->objectName().isEmpty() && !edit->objectName().startsWith(QLatin1String("qt_")))
                    Print(QStringLiteral("field %1=%2").arg(edit->objectName(), edit->text()));
        }
        return true;
    }

    QStringList m_steps;
    int m_step = 0;
    bool m_quitting = false;
    QTimer m_timer;
    QElapsedTimer m_clock;
};
}  // namespace

class TProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "shenbaoprobe.json")
public:
    QObject *create(const QString &, const QString &) override { return new TProbe; }
};

#include "ShenbaoProbe.moc"

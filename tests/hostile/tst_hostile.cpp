// Hostile files against the open command and the print: every class of attack ends within its
// limits, with a clear message or a printed form whose work is bounded by what the boxes show.
// A watchdog fails a file whose loading and printing run longer than ten seconds.
#include "HostileFiles.h"

#include "ConfigedBase.h"
#include "Errors.h"
#include "ScriptedPrompter.h"
#include "YPZCSQ.h"
#include "frRender.h"
#include "frReport.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {
// Ends the whole test run, naming the case, when the case is not done in time: a hang cannot be
// interrupted on the thread that hangs.
class TWatchdog {
public:
    TWatchdog(const QString &name, std::chrono::seconds limit)
        : m_name(name.toUtf8()), m_thread([this, limit] {
              std::unique_lock<std::mutex> lock(m_mutex);
              if (!m_done.wait_for(lock, limit, [this] { return m_finished; })) {
                  std::fprintf(stderr, "FAIL! \"%s\" ran longer than %lld s\n", m_name.constData(),
                               static_cast<long long>(limit.count()));
                  std::fflush(stderr);
                  std::abort();
              }
          })
    {}
    ~TWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        m_thread.join();
    }

private:
    QByteArray m_name;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread;
};

constexpr std::chrono::seconds kLimit(10);

// The preview of a print replaced: the prepared pages are painted as the preview paints them.
struct TPrinted {
    QList<TfrPreparedPage> pages;
    bool shown = false;
};
}  // namespace

class TestHostile : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void cleanup() { TfrReport::SetPreviewHook({}); }

    void files_data()
    {
        QTest::addColumn<int>("index");
        const QList<THostileFile> &files = HostileFiles();
        for (int i = 0; i < files.size(); ++i)
            QTest::newRow(files.at(i).Name.toUtf8().constData()) << i;
    }

    void files()
    {
        QFETCH(int, index);
        const THostileFile &file = HostileFiles().at(index);
        TScriptedPrompter prompter;
        QPointer<TEABaseForm> form = new TFrmYPZCSQ(nullptr);
        const QString path = m_dir.filePath(QStringLiteral("case%1.qx").arg(index));
        file.Write(path, form->ConfigType);

        TPrinted printed;
        QString raised;
        {
            TWatchdog watchdog(file.Name, kLimit);
            try {
                // As the open command does it: the window shows, then the file loads.
                form->OpenApplication(path);
            } catch (...) {
                raised = CurrentExceptionText();
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (form && raised.isEmpty()) {
                TfrReport::SetPreviewHook([&printed](TfrReport &report) {
                    printed.pages = report.PreparedPages();
                    printed.shown = true;
                    // Painted as the preview and the printer paint them.
                    QImage image(160, 226, QImage::Format_RGB32);
                    for (const TfrPreparedPage &page : printed.pages) {
                        QPainter painter(&image);
                        frPaintPage(painter, page, 20, 20);
                    }
                });
                try {
                    form->PrintApplication();
                } catch (...) {
                    raised = CurrentExceptionText();
                }
            }
        }

        // However many problems a file has, at most ten messages and the count of the rest.
        QVERIFY2(prompter.Messages.size() <= TMessageBatch::Shown + 1,
                 qPrintable(QString::number(prompter.Messages.size())));
        // A value quoted in a message is cut short.
        for (const QString &message : std::as_const(prompter.Messages))
            QVERIFY2(message.size() < 300, qPrintable(message.left(300)));
        QVERIFY(!raised.contains(QLatin1String("root:")));  // nothing of a local file

        switch (file.Outcome) {
        case THostileFile::Refused:
            QVERIFY2(raised.startsWith(file.Message), qPrintable(raised.left(300)));
            QVERIFY(raised.size() < 400);
            break;
        case THostileFile::Closed:
            QVERIFY(raised.isEmpty());
            QVERIFY(!form);
            QCOMPARE(prompter.Messages, QStringList{file.Message});
            break;
        case THostileFile::Prints: {
            QVERIFY2(raised.isEmpty(), qPrintable(raised.left(300)));
            QVERIFY(form);
            QVERIFY(printed.shown);
            QCOMPARE(printed.pages.size(), 2);
            if (file.Messages >= 0)
                QCOMPARE(prompter.Messages.size(), file.Messages);
            if (!file.Message.isEmpty())
                QCOMPARE(prompter.Messages.value(0), file.Message);
            if (file.Messages > TMessageBatch::Shown)
                QVERIFY2(prompter.Messages.last().startsWith(QStringLiteral("另外还有")),
                         qPrintable(prompter.Messages.last()));
            if (!file.ClippedObject.isEmpty()) {
                const TfrPreparedItem *item = nullptr;
                for (const TfrPreparedItem &it : std::as_const(printed.pages.first().items))
                    if (it.objectName.compare(file.ClippedObject, Qt::CaseInsensitive) == 0)
                        item = &it;
                QVERIFY(item);
                QVERIFY(item->clipped);
                // Only what reaches into the box was laid out.
                QVERIFY2(item->lines.size() <= 4, qPrintable(QString::number(item->lines.size())));
                QVERIFY2(item->text.size() < 50000, qPrintable(QString::number(item->text.size())));
            }
            break;
        }
        }
        if (form) {
            form->SkipCloseQuery = true;
            delete form;
        }
    }
};

QTEST_MAIN(TestHostile)
#include "tst_hostile.moc"

// libFuzzer target: a data file opened and printed as the open command and "打印保存(&P)" do,
// in the window of the kind its config-type names. Anything but a clean message or a printout
// (a crash, a leak, undefined behaviour, a hang) is a finding.
#include "ConfigedBase.h"
#include "Errors.h"
#include "Kinds.h"
#include "Prompts.h"
#include "UIHelper.h"
#include "XmlDocument.h"
#include "frRender.h"
#include "frReport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPointer>

#include <cstddef>
#include <cstdint>

namespace {
// Messages and questions are answered without a window; their texts are kept short.
class TQuietPrompter : public TPrompter {
public:
    void Message(const QString &text) override
    {
        if (text.size() > 2000)  // a value quoted whole
            __builtin_trap();
    }
    bool Question(const QString &) override { return true; }
    QString OpenFile(const QString &, const QString &, const QString &) override { return QString(); }
};

QApplication *g_app = nullptr;
TQuietPrompter g_prompter;
QString g_path;
QHash<QString, QPointer<TEABaseForm>> g_forms;  // one window per kind, kept between inputs

// The window of the kind whose config-type the file names, as shenbao-pdf chooses it.
TEABaseForm *formOf(const QString &configType)
{
    const TKindInfo *kind = KindOfConfigType(configType);
    if (!kind)
        return nullptr;
    QPointer<TEABaseForm> &form = g_forms[kind->className];
    if (!form)
        form = kind->create(nullptr);
    return form;
}

// One input: opened in the window of its kind and printed.
void openAndPrint(const QByteArray &bytes)
{
    {
        QFile file(g_path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        file.write(bytes);
    }
    try {
        std::unique_ptr<TXmlDocument> parsed = TUIHelper::ReadDocument(g_path);
        TEABaseForm *form = formOf(TUIHelper::ConfigTypeOf(*parsed));
        if (form) {
            QPointer<TEABaseForm> alive(form);
            form->LoadDocument(g_path, std::move(parsed));
            if (alive)
                form->PrintApplication();
        }
    } catch (const EError &) {
        // A clear message: the expected end of most inputs.
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_app = new QApplication(*argc, *argv);
    Prompt::Install(&g_prompter);
    g_path = QDir::temp().filePath(QStringLiteral("fuzz_load_print-%1.qx").arg(QCoreApplication::applicationPid()));
    TfrReport::SetPreviewHook([](TfrReport &report) {
        QImage image(80, 113, QImage::Format_RGB32);
        for (const TfrPreparedPage &page : report.PreparedPages()) {
            QPainter painter(&image);
            frPaintPage(painter, page, 10, 10);
        }
    });
    // The windows of the kinds and the fonts are made once, before the first input is timed.
    for (const TKindInfo &kind : AllKinds())
        formOf(kind.configType);
    QFile definition(QCoreApplication::applicationDirPath() + QStringLiteral("/sys/APPFZCSQ.xml"));
    if (definition.open(QIODevice::ReadOnly))
        openAndPrint(definition.readAll());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    openAndPrint(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}

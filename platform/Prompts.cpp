/*
 * Routes every message box, question and file-open dialog through one replaceable prompter: the
 * Prompt functions forward to the installed TPrompter, or to a file-scope TQtPrompter when none is
 * installed. Message also counts messages while a TMessageBatch is open, in three globals that
 * hold the nesting depth, the number asked for and the number held back. The outermost batch
 * zeroes both counts when it is built, and when it is destroyed it shows one closing message with
 * the number held back.
 */
#include "Prompts.h"

#include "OpenDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

TPrompter::~TPrompter() = default;

namespace {
// Used whenever g_current is null; g_current does not own what it points at.
TQtPrompter g_qtPrompter;
TPrompter *g_current = nullptr;

// The open batch of messages: how many were asked for and how many of them were held back.
int g_batchDepth = 0;
int g_batchMessages = 0;
int g_batchHeldBack = 0;

QString applicationTitle()
{
    return QString::fromUtf8(kApplicationTitle);
}

}  // namespace

void TQtPrompter::Message(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool TQtPrompter::Question(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(kQuestionCaption), text,
                    QMessageBox::Ok | QMessageBox::Cancel, QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok;
}

QString TQtPrompter::OpenFile(const QString &presetName, const QString &filter, const QString &initialDir)
{
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilter(filter);
    // A name typed without a suffix gets ".qx" appended.
    dialog.setDefaultSuffix(QStringLiteral("qx"));
    if (!initialDir.isEmpty())
        dialog.setDirectory(initialDir);
    dialog.selectFile(presetName);
    // Must come before exec, so that the fitter's Show filter runs as the dialog opens.
    FitFileDialog(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

TPrompter &Prompt::Current()
{
    // The cast gives both branches of the conditional the base type.
    return g_current ? *g_current : static_cast<TPrompter &>(g_qtPrompter);
}

void Prompt::Install(TPrompter *prompter)
{
    g_current = prompter;
}

void Prompt::Message(const QString &text)
{
    // Messages are counted only inside a batch: with Shown at 10, the first ten go through and the
    // eleventh onwards only raise g_batchHeldBack.
    if (g_batchDepth > 0 && ++g_batchMessages > TMessageBatch::Shown) {
        ++g_batchHeldBack;
        return;
    }
    Current().Message(text);
}

bool Prompt::Question(const QString &text)
{
    return Current().Question(text);
}

QString Prompt::OpenFile(const QString &presetName, const QString &filter, const QString &initialDir)
{
    return Current().OpenFile(presetName, filter, initialDir);
}

QString Prompt::Excerpt(const QString &text, int length)
{
    if (text.size() <= length)
        return text;
    qsizetype cut = length;
    if (cut <= 0)
        return QStringLiteral("…");
    // Keeps a surrogate pair whole: for a length of 60 with a high surrogate at index 59, 59
    // characters are kept before the "…".
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + QStringLiteral("…");
}

// The post-increment tests the depth before this batch, so only a batch opened at depth 0 is
// outermost.
TMessageBatch::TMessageBatch() : m_outermost(g_batchDepth++ == 0)
{
    if (m_outermost) {
        g_batchMessages = 0;
        g_batchHeldBack = 0;
    }
}

TMessageBatch::~TMessageBatch()
{
    --g_batchDepth;
    if (!m_outermost || g_batchHeldBack == 0)
        return;
    const int heldBack = g_batchHeldBack;
    g_batchHeldBack = 0;
    try {
        // Goes to the prompter directly, so the closing message is not itself counted or held
        // back.
        Prompt::Current().Message(QStringLiteral("另外还有%1个问题，不再逐一显示。").arg(heldBack));
    } catch (...) {
        // The batch may end while an error is on its way; the message must not stop it.
    }
}

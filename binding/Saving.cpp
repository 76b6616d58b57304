// Saving: every bound control collected into the document, which is written only when it
// would open again.
#include "BindingNames.h"
#include "Components.h"
#include "ControlTypes.h"
#include "Errors.h"
#include "Prompts.h"
#include "SafeFiles.h"
#include "UIHelper.h"
#include "UIHelperImpl.h"
#include "XmlDocument.h"

#include <QWidget>

using namespace Binding;

void TUIHelper::SaveFile(const QString &path)
{
    CollectDocument();
    const QByteArray bytes = d->index.Document()->Serialize();
    CheckReopens(bytes);
    WriteFileSafely(path, bytes);
}

namespace {
// Answers every message and question without showing anything, for work the user did not ask for.
class TSilentPrompter : public TPrompter {
public:
    void Message(const QString &) override {}
    bool Question(const QString &) override { return false; }
    QString OpenFile(const QString &, const QString &, const QString &) override { return QString(); }
};
}  // namespace

QByteArray TUIHelper::DocumentAsSaved(const char *target, const QByteArray &note)
{
    TSilentPrompter silent;
    TPrompter *previous = &Prompt::Current();
    Prompt::Install(&silent);
    QByteArray bytes;
    try {
        CollectDocument();
        bytes = d->index.Document()->SerializeWithInstruction(target, note);
    } catch (...) {
        bytes.clear();
    }
    Prompt::Install(previous);
    return bytes;
}

// What is saved must open again: the written text passes the checks of loading before anything is
// written. Only field values change between loading and saving, so a text beyond a limit of
// size holds a value too long for a data file; the message names the longest one. A document
// whose loading stopped short (no type, another kind, a section missing, too many relation
// steps) is still bound to its window, and would be written as the same unopenable file.
void TUIHelper::CheckReopens(const QByteArray &bytes) const
{
    const QString kept = QStringLiteral("\r\n文件没有保存，原有的文件没有改动。");
    try {
        const std::unique_ptr<TXmlDocument> written = TXmlDocument::Parse(bytes);
        if (ConfigTypeOf(*written) != ExpectedConfigType)
            throw EError(QStringLiteral("该文件类型不匹配，凭重新选取"));
        for (const char *section : {kUiRelation, kUiData, kDataFields})
            if (written->Root().FirstChildElement(section).IsNull())
                throw EError(QStringLiteral("文件没有\"%1\"元素，请检查xml文件！").arg(QString::fromLatin1(section)));
        if (d->exhausted)
            throw TooManyRelationSteps();
    } catch (const EXmlLimit &e) {
        if (e.What != EXmlLimit::FileSize && e.What != EXmlLimit::ValueSize)
            throw EError(QStringLiteral("无法保存：保存后的文件将无法再打开。") + e.Message() + kept);
        QString longestName;
        qsizetype longest = -1;
        for (TXmlElement f = d->index.Fields().FirstChildElement(); f; f = f.NextSiblingElement()) {
            const qsizetype length = f.Attribute(kValue).size();
            if (length > longest) {
                longest = length;
                longestName = f.Attribute(kName);
            }
        }
        throw EError(QStringLiteral("无法保存：字段\"%1\"的内容太长（%2个字符），保存后的文件将无法再打开。%3")
                         .arg(Prompt::Excerpt(longestName), QString::number(longest), e.Message())
                     + kept);
    } catch (const EError &e) {
        throw EError(QStringLiteral("无法保存：保存后的文件将无法再打开。") + e.Message() + kept);
    }
}

void TUIHelper::CollectDocument()
{
    if (!d->index.Document() || d->index.Data().IsNull())
        throw EError(QStringLiteral("无法找到\"ui-data\"元素，请检查xml文件，或者可能未装载xml文件。"));
    TComponentLookupPass pass(Form);
    TMessageBatch batch;
    for (TXmlElement e = d->index.Data().FirstChildElement(); e; e = e.NextSiblingElement())
        CollectEntry(e);
}

void TUIHelper::CollectEntry(const TXmlElement &entry)
{
    if (!entry.HasAttribute(kType))
        return;
    const QString type = entry.Attribute(kType);
    QString value;
    if (type == QLatin1String("RadioGroup")) {
        for (TXmlElement item = entry.FirstChildElement(); item; item = item.NextSiblingElement()) {
            if (!item.HasAttribute(kName))
                continue;
            const QString name = item.Attribute(kName);
            QWidget *control = FindControl(name);
            CheckControl(control, name);
            if (IsChecked(control))
                value = item.Attribute(kKey);
        }
    } else if (type == QLatin1String("CheckGroup")) {
        for (TXmlElement item = entry.FirstChildElement(); item; item = item.NextSiblingElement()) {
            if (!item.HasAttribute(kName))
                continue;
            const QString name = item.Attribute(kName);
            QWidget *control = FindControl(name);
            CheckControl(control, name);
            if (item.HasAttribute(kKey) && IsChecked(control))
                value += item.Attribute(kKey) + kGroupSeparator;
        }
        if (value.endsWith(kGroupSeparator))
            value.chop(kGroupSeparator.size());
    } else {
        if (!entry.HasAttribute(kName))
            return;
        QWidget *control = FindControl(entry.Attribute(kName));
        const TControlType *controlType = ControlTypeOf(control);
        if (controlType && controlType->read)
            value = controlType->read(control);
    }
    const QString fieldName = entry.Attribute(kField);
    if (fieldName.isEmpty())
        return;
    TXmlElement field = FindFieldEntry(fieldName);
    if (field.IsNull()) {
        Prompt::Message(QStringLiteral("Field未找到！ ") + Prompt::Excerpt(fieldName));
        return;
    }
    field.SetAttribute(kValue, value);
}

/*
 * Loads a bound document into a form's controls and holds the lookups and file helpers the other
 * parts use. LoadFile checks the file name, the document's type and its sections, binds the
 * document to the name index, and then calls ApplyDocument. ApplyDocument first runs the relations
 * pass, which installs toggle handlers and disables dependents, and then has each data entry show
 * its field's value in its control. Name searches go through the index, which is built at the
 * first search after binding. The static helpers read a file within the size limit, read its type
 * and make verify codes.
 */
#include "UIHelper.h"

#include "BindingNames.h"
#include "Components.h"
#include "ControlTypes.h"
#include "Errors.h"
#include "Prompts.h"
#include "UIHelperImpl.h"
#include "XmlDocument.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QUuid>
#include <QWidget>

// The engine's parts: this file holds the lookups, loading and the class operations; the
// relations between controls are in Relations.cpp, saving in Saving.cpp, report filling in
// ReportFilling.cpp, the kinds of control in ControlTypes.cpp and the name index in NameIndex.cpp.

using namespace Binding;

// The form is the engine's parent object, so deleting the form deletes the engine too.
TUIHelper::TUIHelper(QWidget *form) : QObject(form), Form(form), d(new Impl) {}
TUIHelper::~TUIHelper() = default;

TXmlDocument *TUIHelper::Document() const
{
    return d->index.Document();
}

// ---------------------------------------------------------------------------------------------
// Lookups

bool TUIHelper::IsBlankValue(const QString &text)
{
    // A control character in first place also counts as blank: a tab followed by text is blank,
    // but a space followed by text is not.
    return text.isEmpty() || text == QLatin1String(" ") || text.at(0) < QLatin1Char(' ');
}

// Only a direct child of the fields section is found here, the first of its name; FindFieldEntry
// searches nested ones too.
QString TUIHelper::FindFieldValue(const QString &fieldName) const
{
    const TXmlElement e = d->index.FieldValue(fieldName);
    return e.Attribute(kValue);
}

// The search runs depth first in document order, and the first match wins. An element without a
// name ends the search below it, even where a descendant bears the name.
TXmlElement TUIHelper::FindEntryByName(const TXmlElement &element, const QString &name)
{
    if (element.IsNull() || !element.HasAttribute(kName))
        return TXmlElement();
    if (element.Attribute(kName) == name)
        return element;
    for (TXmlElement c = element.FirstChildElement(); c; c = c.NextSiblingElement())
        if (TXmlElement hit = FindEntryByName(c, name))
            return hit;
    return TXmlElement();
}

TXmlElement TUIHelper::FindRelationEntry(const QString &name) const
{
    return d->index.RelationEntry(name);
}

TXmlElement TUIHelper::FindDataEntry(const QString &name) const
{
    return d->index.DataEntry(name);
}

TXmlElement TUIHelper::FindFieldEntry(const QString &name) const
{
    return d->index.FieldEntry(name);
}

// Appends to list without emptying it. With separator ; the text a;;b gives a, an empty piece and
// b. An empty text gives one empty piece, and an empty separator gives the whole text.
void TUIHelper::SplitText(const QString &text, const QString &separator, QStringList &list)
{
    if (separator.isEmpty()) {
        list.append(text);
        return;
    }
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(separator, from);
        if (at < 0) {
            list.append(text.mid(from));
            return;
        }
        list.append(text.mid(from, at - from));
        from = at + separator.size();
    }
}

QWidget *TUIHelper::FindControl(const QString &name) const
{
    return FindComponent(Form, name);
}

// Throws, naming the form and the control, when the lookup found nothing.
void TUIHelper::CheckControl(const QWidget *control, const QString &name) const
{
    if (control)
        return;
    throw EError(QStringLiteral("窗体") + (Form ? Form->objectName() : QString()) + QStringLiteral("里没有名字为")
                 + Prompt::Excerpt(name) + QStringLiteral("的控件，请检查"));
}

QWidget *TUIHelper::LookUp(const QString &name) const
{
    // A missing control is passed over wherever loading looks one up.
    return FindControl(name);
}

// ---------------------------------------------------------------------------------------------
// Loading

void TUIHelper::LoadFile(const QString &configType, std::unique_ptr<TXmlDocument> parsed)
{
    // Stored before any check: CheckConfigType compares against it here, and CheckReopens does so
    // when saving.
    ExpectedConfigType = configType;
    // A document that is already parsed skips the file-name check.
    if (!parsed && (IsBlankValue(FileName) || !QFileInfo(FileName).isFile())) {
        Prompt::Message(QStringLiteral("配置文件名不正确，请检查！"));
        if (Form)
            Form->close();
        return;
    }
    // Unbinding first releases the previous document and its index before a new one is read; if
    // reading throws, the engine stays unbound.
    d->index.Bind(nullptr);
    d->index.Bind(parsed ? std::move(parsed) : ReadDocument(FileName));

    // A document without a type element throws, while one of another type gets a message and
    // closes the window.
    if (d->index.Document()->Root().FirstChildElement(kConfigType).IsNull())
        throw EError(QStringLiteral("文件没有类型字段，请检查！"));
    if (!CheckConfigType()) {
        Prompt::Message(QStringLiteral("该文件类型不匹配，凭重新选取"));
        if (Form)
            Form->close();
        return;
    }
    for (const char *section : {kUiRelation, kUiData, kDataFields})
        if (d->index.Document()->Root().FirstChildElement(section).IsNull())
            throw EError(QStringLiteral("文件没有\"%1\"元素，请检查xml文件！").arg(QString::fromLatin1(section)));
    ApplyDocument();
}

bool TUIHelper::CheckConfigType() const
{
    if (!d->index.Document())
        return false;
    const TXmlElement config = d->index.Document()->Root().FirstChildElement(kConfigType);
    return !config.IsNull() && config.Attribute(kValue) == ExpectedConfigType;
}

// Relations run before data. The pass installs the handlers and disables every dependent, so
// ticking a box while loading data enables its dependents through its handler.
void TUIHelper::ApplyDocument()
{
    TComponentLookupPass pass(Form);
    TMessageBatch batch;
    d->loading = true;
    d->steps = 0;
    d->exhausted = false;
    // Clears the loading flag however the function ends, a throw included.
    struct TEndLoading {
        Impl &d;
        ~TEndLoading() { d.loading = false; }
    } endLoading{*d};
    const auto checkSteps = [this] {
        if (d->exhausted)
            throw TooManyRelationSteps();
    };
    {
        // The relations pass disables every dependent: one change.
        Impl::TChangeScope change(*d);
        d->change->relationsPass = true;
        for (TXmlElement e = d->index.Relations().FirstChildElement(); e; e = e.NextSiblingElement()) {
            ApplyRelation(e);
            // Loading stops with a throw after the first entry that leaves the step budget
            // exhausted.
            checkSteps();
        }
    }
    for (TXmlElement e = d->index.Data().FirstChildElement(); e; e = e.NextSiblingElement()) {
        LoadEntry(e);
        checkSteps();
    }
}

void TUIHelper::LoadEntry(const TXmlElement &entry)
{
    if (!entry.HasAttribute(kType))
        return;
    const QString type = entry.Attribute(kType);
    if (type == QLatin1String("RadioGroup"))
        LoadRadioGroup(entry);
    else if (type == QLatin1String("CheckGroup"))
        LoadCheckGroup(entry);
    else if (type == QLatin1String("ComboBox"))
        LoadComboBox(entry);
    else
        LoadPlainEntry(entry);
}

void TUIHelper::LoadPlainEntry(const TXmlElement &entry)
{
    if (!entry.HasAttribute(kField))
        return;
    const QString fieldName = entry.Attribute(kField);
    const QString value = FindFieldValue(fieldName);
    if (!entry.HasAttribute(kName))
        return;
    QWidget *control = LookUp(entry.Attribute(kName));
    const TControlType *type = ControlTypeOf(control);
    if (type && type->show)
        type->show(control, value, fieldName);
}

// Only an item whose key equals the field value exactly is ticked, and nothing is unticked. A
// missing control gives a message with just its name.
void TUIHelper::LoadRadioGroup(const TXmlElement &entry)
{
    const QString value = entry.HasAttribute(kField) ? FindFieldValue(entry.Attribute(kField)) : QString();
    for (TXmlElement item = entry.FirstChildElement(); item; item = item.NextSiblingElement()) {
        if (!item.HasAttribute(kKey) || item.Attribute(kKey) != value || !item.HasAttribute(kName))
            continue;
        const QString name = item.Attribute(kName);
        QWidget *control = LookUp(name);
        if (!control) {
            Prompt::Message(Prompt::Excerpt(name));
            continue;
        }
        if (auto *radio = qobject_cast<QRadioButton *>(control))
            radio->setChecked(true);
        else if (auto *box = qobject_cast<QCheckBox *>(control))
            box->setChecked(true);
    }
}

// An item without a key gets a message naming it; other keys are matched to the split pieces
// ignoring case.
void TUIHelper::LoadCheckGroup(const TXmlElement &entry)
{
    const QString value = entry.HasAttribute(kField) ? FindFieldValue(entry.Attribute(kField)) : QString();
    QStringList pieces;
    SplitText(value, kGroupSeparator, pieces);
    for (TXmlElement item = entry.FirstChildElement(); item; item = item.NextSiblingElement()) {
        if (!item.HasAttribute(kKey)) {
            Prompt::Message(QStringLiteral("CheckBoxItem:\"") + Prompt::Excerpt(item.Attribute(kName))
                            + QStringLiteral("\"没有Key。"));
            continue;
        }
        if (!pieces.contains(item.Attribute(kKey), Qt::CaseInsensitive) || !item.HasAttribute(kName))
            continue;
        QWidget *control = LookUp(item.Attribute(kName));
        if (auto *box = qobject_cast<QCheckBox *>(control))
            box->setChecked(true);
        else if (auto *radio = qobject_cast<QRadioButton *>(control))
            radio->setChecked(true);
    }
}

// The list is rebuilt from the items' keys in order, and the first key equal to the value ignoring
// case is selected. Value abc with keys X and ABC selects index 1; no match selects none.
void TUIHelper::LoadComboBox(const TXmlElement &entry)
{
    const QString value = entry.HasAttribute(kField) ? FindFieldValue(entry.Attribute(kField)) : QString();
    if (!entry.HasAttribute(kName))
        return;
    const QString name = entry.Attribute(kName);
    QWidget *control = LookUp(name);
    if (!control)
        return;
    auto *combo = qobject_cast<QComboBox *>(control);
    if (!combo) {
        Prompt::Message(Prompt::Excerpt(name) + QStringLiteral("不是一个TComboBox"));
        return;
    }
    QStringList keys;
    for (TXmlElement item = entry.FirstChildElement(); item; item = item.NextSiblingElement())
        if (item.HasAttribute(kKey))
            keys.append(item.Attribute(kKey));
    combo->clear();
    combo->addItems(keys);
    int match = -1;
    for (int i = 0; i < keys.size(); ++i)
        if (keys.at(i).compare(value, Qt::CaseInsensitive) == 0) {
            match = i;
            break;
        }
    SelectComboEntry(combo, match);
    // A text the user typed that is no list entry comes back as the box's text, with no entry
    // selected, so that saving the opened file again keeps it.
    if (match < 0 && combo->isEditable() && !value.isEmpty())
        combo->setEditText(value);
}

// ---------------------------------------------------------------------------------------------
// Class operations

QString TUIHelper::NewVerifyCode()
{
    // The braced form starts with a brace, so characters 1 to 8 are the first group of eight
    // hexadecimal digits, which are then upper-cased.
    return QUuid::createUuid().toString(QUuid::WithBraces).mid(1, 8).toUpper();
}

QString TUIHelper::ApplicationDir()
{
    // Ends with a separator so that a file name can be appended directly.
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QLatin1Char('/'));
}

std::unique_ptr<TXmlDocument> TUIHelper::ReadDocument(const QString &path)
{
    if (IsBlankValue(path) || !QFileInfo(path).isFile())
        throw EError(QStringLiteral("文件\"%1\"不存在。").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EError(QStringLiteral("无法读取文件\"%1\"：%2").arg(path, file.errorString()));
    // The limit is checked before anything is read, and what is read is bounded by it even
    // where the size the file reports is not the truth (a special file, a file that grows).
    const auto tooLarge = [&path](qint64 size) {
        return EXmlLimit(EXmlLimit::FileSize,
                         QStringLiteral("文件\"%1\"有%2，超过了数据文件%3的上限，不是本系统的文件。")
                             .arg(path, XmlSizeText(size), XmlSizeText(XmlLimits::MaxFileBytes)));
    };
    if (file.size() > XmlLimits::MaxFileBytes)
        throw tooLarge(file.size());
    // Reading MaxFileBytes + 1 bytes means that getting the extra byte proves the file exceeds the
    // limit.
    const QByteArray bytes = file.read(XmlLimits::MaxFileBytes + 1);
    if (bytes.size() > XmlLimits::MaxFileBytes)
        throw tooLarge(bytes.size());
    return TXmlDocument::Parse(bytes);
}

QString TUIHelper::ConfigTypeOf(const TXmlDocument &document)
{
    const TXmlElement config = document.Root().FirstChildElement(kConfigType);
    // A document without a type element throws rather than returning an empty type.
    if (config.IsNull())
        throw EError(QStringLiteral("文件没有类型字段，请检查！"));
    return config.Attribute(kValue);
}

// Reads and parses the whole file, under the same size limit, only to return its type.
QString TUIHelper::ReadConfigType(const QString &path)
{
    return ConfigTypeOf(*ReadDocument(path));
}

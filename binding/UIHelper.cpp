#include "UIHelper.h"

#include "Components.h"
#include "DateTimePicker.h"
#include "Errors.h"
#include "Gbk.h"
#include "Prompts.h"
#include "SafeFiles.h"
#include "ShortDate.h"
#include "XmlDocument.h"
#include "frReport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QUuid>
#include <QWidget>

#include <cmath>

namespace {
const char kName[] = "name";
const char kType[] = "type";
const char kField[] = "Field";
const char kKey[] = "key";
const char kValue[] = "value";

const char kConfigType[] = "config-type";
const char kUiRelation[] = "ui-relation";
const char kUiData[] = "ui-data";
const char kDataFields[] = "data-fields";

const QString kGroupSeparator = QStringLiteral("|$$|");
const QString kCrLf = QStringLiteral("\r\n");

// The engine that installed a control's click handler; a later engine replaces it.
const char kHandlerOwner[] = "shenbao_click_handler";

// The dependents that one load may enable and disable, counted over all its changes. A real
// form makes a few hundred such steps; a file that needs far more is refused rather than let it
// keep the window busy.
const qint64 kMaxRelationSteps = 100000;

EError TooManyRelationSteps()
{
    return EError(QStringLiteral("文件中控件之间的关联太多：装入时的联动超过了%1次的上限，不是本系统的文件。")
                      .arg(kMaxRelationSteps));
}

using TNameIndex = QHash<QString, TXmlElement>;

// Every element reachable by a search by name from the section's direct children, first one in
// document order for each name. A search never descends below an element without a name.
TNameIndex indexSubtrees(const TXmlElement &section)
{
    TNameIndex index;
    QList<TXmlElement> stack;
    const QList<TXmlElement> top = section.ChildElements();
    for (auto it = top.crbegin(); it != top.crend(); ++it)
        stack.append(*it);
    while (!stack.isEmpty()) {
        const TXmlElement e = stack.takeLast();
        if (!e.HasAttribute(kName))
            continue;
        const QString name = e.Attribute(kName);
        if (!index.contains(name))
            index.insert(name, e);
        const QList<TXmlElement> children = e.ChildElements();
        for (auto it = children.crbegin(); it != children.crend(); ++it)
            stack.append(*it);
    }
    return index;
}

using TControllerIndex = QHash<QString, QList<TXmlElement>>;

// For every dependent named in the relations section (its name case-folded, as controls are
// looked up), the relation entries that control it, each once: only an entry that its control's
// handler follows counts, the first of its name (in `entries`) and with a type.
TControllerIndex indexControllers(const TXmlElement &section, const TNameIndex &entries)
{
    TControllerIndex index;
    QList<TXmlElement> stack = section.ChildElements();
    while (!stack.isEmpty()) {
        const TXmlElement e = stack.takeLast();
        if (!e.HasAttribute(kName))
            continue;
        const bool controls = e.HasAttribute(kType) && entries.value(e.Attribute(kName)).Node() == e.Node();
        const QList<TXmlElement> children = e.ChildElements();
        for (const TXmlElement &child : children) {
            if (controls && child.HasAttribute(kName)) {
                QList<TXmlElement> &list = index[child.Attribute(kName).toCaseFolded()];
                if (list.isEmpty() || list.last().Node() != e.Node())
                    list.append(e);
            }
            stack.append(child);
        }
    }
    return index;
}

// Memo texts travel with CR LF line breaks; the editor keeps LF.
QString memoText(const QPlainTextEdit *memo)
{
    QString text = memo->toPlainText();
    text.replace(QLatin1Char('\n'), kCrLf);
    return text;
}

void setMemoText(QPlainTextEdit *memo, QString text)
{
    text.replace(kCrLf, QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    memo->setPlainText(text);
}

void setBackground(QWidget *w, QPalette::ColorRole from)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, QApplication::palette().color(from));
    w->setPalette(pal);
}

// A check box value read as a boolean; false in *ok for a text that is none.
bool readBoolean(const QString &value, bool *ok)
{
    *ok = true;
    if (value.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (value.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    // A decimal number; "nan" and "inf", which the number reader also takes, are none.
    const double number = value.toDouble(ok);
    *ok = *ok && std::isfinite(number);
    return *ok && number != 0;
}

// Radio buttons of one container exclude each other and refuse to be deselected; deselecting
// one on purpose lifts that for the moment.
void deselect(QRadioButton *radio)
{
    if (!radio->isChecked())
        return;
    const bool exclusive = radio->autoExclusive();
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(exclusive);
}

void selectComboEntry(QComboBox *combo, int index)
{
    combo->setCurrentIndex(index);
    if (index < 0 && combo->isEditable())
        combo->clearEditText();
}
}  // namespace

struct TUIHelper::Impl {
    // One change of a controlling control, or the relations pass of a load: each dependent is
    // enabled or disabled once and each relation entry walked once, however often the document
    // repeats them. Within a change nothing that one step disables is ticked again, so a
    // repeated step would find its work done.
    struct TChange {
        QHash<QWidget *, bool> enabled;  // the last state a step of this change gave a control
        QSet<const void *> walked;       // relation entries whose dependents were disabled
        QSet<const void *> applied;      // relation entries applied
        QSet<const void *> groups;       // radio groups whose handlers were installed
        QSet<QPair<const void *, bool>> updated;  // relation entries updated, by the state
        // The relations pass of a load disables every dependent, whatever controls it.
        bool relationsPass = false;
    };
    // Opens a change unless one is open: the handlers that a change sets off belong to it.
    class TChangeScope {
    public:
        explicit TChangeScope(Impl &impl) : m_impl(impl)
        {
            if (!m_impl.change) {
                m_own = std::make_unique<TChange>();
                m_impl.change = m_own.get();
            }
        }
        ~TChangeScope()
        {
            if (m_own)
                m_impl.change = nullptr;
        }

    private:
        Impl &m_impl;
        std::unique_ptr<TChange> m_own;
    };
    TChange *change = nullptr;

    // Counting of the relation steps of one load.
    bool loading = false;
    qint64 steps = 0;
    bool exhausted = false;

    // False once the load has used up its steps: the relation work then stops at once.
    bool step()
    {
        if (!loading)
            return true;
        if (++steps > kMaxRelationSteps)
            exhausted = true;
        return !exhausted;
    }
    // True the first time in this change; always true outside a change.
    static bool first(QSet<const void *> &set, const TXmlElement &e)
    {
        const void *key = e.Node();
        if (set.contains(key))
            return false;
        set.insert(key);
        return true;
    }
    bool firstWalk(const TXmlElement &e) { return !change || first(change->walked, e); }
    bool firstApply(const TXmlElement &e) { return !change || first(change->applied, e); }
    bool firstGroup(const TXmlElement &e) { return !change || first(change->groups, e); }
    bool firstUpdate(const TXmlElement &e, bool checked)
    {
        if (!change)
            return true;
        const QPair<const void *, bool> key(e.Node(), checked);
        if (change->updated.contains(key))
            return false;
        change->updated.insert(key);
        return true;
    }
    // True unless this change has already given the control that state.
    bool firstState(QWidget *control, bool enabled)
    {
        if (!change)
            return true;
        const auto it = change->enabled.constFind(control);
        if (it != change->enabled.constEnd() && it.value() == enabled)
            return false;
        change->enabled.insert(control, enabled);
        return true;
    }

    std::unique_ptr<TXmlDocument> doc;
    TXmlElement relations, data, fields;
    // Built at the first search of the bound document; names are never changed by the engine.
    mutable bool indexed = false;
    mutable TNameIndex fieldValues, fieldEntries, relationEntries, dataEntries;
    mutable TControllerIndex controllers;

    void bind(std::unique_ptr<TXmlDocument> document)
    {
        doc = std::move(document);
        const TXmlElement root = doc ? doc->Root() : TXmlElement();
        relations = root.FirstChildElement(kUiRelation);
        data = root.FirstChildElement(kUiData);
        fields = root.FirstChildElement(kDataFields);
        indexed = false;
        fieldValues.clear();
        fieldEntries.clear();
        relationEntries.clear();
        dataEntries.clear();
        controllers.clear();
    }

    void ensureIndexed() const
    {
        if (indexed)
            return;
        for (TXmlElement e = fields.FirstChildElement(); e; e = e.NextSiblingElement()) {
            if (!e.HasAttribute(kName))
                continue;
            const QString name = e.Attribute(kName);
            if (!fieldValues.contains(name))
                fieldValues.insert(name, e);
        }
        fieldEntries = indexSubtrees(fields);
        relationEntries = indexSubtrees(relations);
        dataEntries = indexSubtrees(data);
        controllers = indexControllers(relations, relationEntries);
        indexed = true;
    }

    // True when the dependent of that name is also controlled by a check box or radio button
    // other than `controlling` that is ticked or selected: a dependent that several controls
    // share stays enabled, with its value, while any of them is ticked.
    bool controlledElsewhere(const TUIHelper &engine, const QString &dependent, const QWidget *controlling)
    {
        if (change && change->relationsPass)
            return false;
        ensureIndexed();
        const auto it = controllers.constFind(dependent.toCaseFolded());
        if (it == controllers.constEnd())
            return false;
        for (const TXmlElement &entry : it.value()) {
            if (!step())
                return false;
            const QWidget *control = engine.FindControl(entry.Attribute(kName));
            if (control && control != controlling && TUIHelper::IsChecked(control))
                return true;
        }
        return false;
    }
};

TUIHelper::TUIHelper(QWidget *form) : QObject(form), Form(form), d(new Impl) {}
TUIHelper::~TUIHelper() = default;

TXmlDocument *TUIHelper::Document() const
{
    return d->doc.get();
}

// ---------------------------------------------------------------------------------------------
// Lookups

bool TUIHelper::IsBlankValue(const QString &text)
{
    return text.isEmpty() || text == QLatin1String(" ") || text.at(0) < QLatin1Char(' ');
}

QString TUIHelper::FindFieldValue(const QString &fieldName) const
{
    d->ensureIndexed();
    const TXmlElement e = d->fieldValues.value(fieldName);
    return e.Attribute(kValue);
}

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
    d->ensureIndexed();
    return d->relationEntries.value(name);
}

TXmlElement TUIHelper::FindDataEntry(const QString &name) const
{
    d->ensureIndexed();
    return d->dataEntries.value(name);
}

TXmlElement TUIHelper::FindFieldEntry(const QString &name) const
{
    d->ensureIndexed();
    return d->fieldEntries.value(name);
}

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

void TUIHelper::CheckControl(const QWidget *control, const QString &name) const
{
    if (control)
        return;
    throw EError(QStringLiteral("窗体") + (Form ? Form->objectName() : QString())
                 + QStringLiteral("里没有名字为") + Prompt::Excerpt(name) + QStringLiteral("的控件，请检查"));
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
    ExpectedConfigType = configType;
    if (!parsed && (IsBlankValue(FileName) || !QFileInfo(FileName).isFile())) {
        Prompt::Message(QStringLiteral("配置文件名不正确，请检查！"));
        if (Form)
            Form->close();
        return;
    }
    d->bind(nullptr);
    d->bind(parsed ? std::move(parsed) : ReadDocument(FileName));

    if (d->doc->Root().FirstChildElement(kConfigType).IsNull())
        throw EError(QStringLiteral("文件没有类型字段，请检查！"));
    if (!CheckConfigType()) {
        Prompt::Message(QStringLiteral("该文件类型不匹配，凭重新选取"));
        if (Form)
            Form->close();
        return;
    }
    for (const char *section : {kUiRelation, kUiData, kDataFields})
        if (d->doc->Root().FirstChildElement(section).IsNull())
            throw EError(QStringLiteral("文件没有\"%1\"元素，请检查xml文件！")
                             .arg(QString::fromLatin1(section)));
    ApplyDocument();
}

bool TUIHelper::CheckConfigType() const
{
    if (!d->doc)
        return false;
    const TXmlElement config = d->doc->Root().FirstChildElement(kConfigType);
    return !config.IsNull() && config.Attribute(kValue) == ExpectedConfigType;
}

void TUIHelper::ApplyDocument()
{
    TComponentLookupPass pass(Form);
    TMessageBatch batch;
    d->loading = true;
    d->steps = 0;
    d->exhausted = false;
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
        for (TXmlElement e = d->relations.FirstChildElement(); e; e = e.NextSiblingElement()) {
            ApplyRelation(e);
            checkSteps();
        }
    }
    for (TXmlElement e = d->data.FirstChildElement(); e; e = e.NextSiblingElement()) {
        LoadEntry(e);
        checkSteps();
    }
}

void TUIHelper::DisableOnce(QWidget *control)
{
    if (control && d->firstState(control, false))
        DisableControl(control);
}

void TUIHelper::EnableOnce(QWidget *control)
{
    if (control && d->firstState(control, true))
        EnableControl(control);
}

void TUIHelper::InstallHandler(QWidget *control)
{
    // The window deletes its engine before it loads again; a guarded pointer tells a live
    // previous engine, whose handler is replaced, from a deleted one.
    const QPointer<TUIHelper> previous = control->property(kHandlerOwner).value<QPointer<TUIHelper>>();
    if (previous == this)
        return;
    if (auto *box = qobject_cast<QCheckBox *>(control)) {
        if (previous)
            disconnect(box, &QCheckBox::toggled, previous.data(), &TUIHelper::OnCheckBoxToggled);
        connect(box, &QCheckBox::toggled, this, &TUIHelper::OnCheckBoxToggled, Qt::UniqueConnection);
    } else if (auto *radio = qobject_cast<QRadioButton *>(control)) {
        if (previous)
            disconnect(radio, &QRadioButton::toggled, previous.data(), &TUIHelper::OnRadioButtonToggled);
        connect(radio, &QRadioButton::toggled, this, &TUIHelper::OnRadioButtonToggled,
                Qt::UniqueConnection);
    } else {
        return;
    }
    control->setProperty(kHandlerOwner, QVariant::fromValue(QPointer<TUIHelper>(this)));
}

void TUIHelper::ApplyRelation(const TXmlElement &entry)
{
    if (!entry.HasChildElements() || !entry.HasAttribute(kType) || !entry.HasAttribute(kName))
        return;
    if (!d->firstApply(entry))
        return;
    const QString name = entry.Attribute(kName);
    QWidget *control = LookUp(name);
    if (!control)
        return;
    if (qobject_cast<QRadioButton *>(control)) {
        const TXmlElement dataEntry = FindDataEntry(name);
        if (dataEntry.IsNull()) {
            Prompt::Message(QStringLiteral("ui-data内无控件\"") + Prompt::Excerpt(name) + QStringLiteral("\""));
            return;
        }
        const TXmlElement group = dataEntry.Parent();
        const bool install = d->firstGroup(group);
        for (TXmlElement item = install ? group.FirstChildElement() : TXmlElement(); item;
             item = item.NextSiblingElement()) {
            if (!d->step())
                return;
            if (!item.HasAttribute(kName))
                continue;
            if (QWidget *radio = LookUp(item.Attribute(kName)))
                if (qobject_cast<QRadioButton *>(radio))
                    InstallHandler(radio);
        }
    } else if (qobject_cast<QCheckBox *>(control)) {
        InstallHandler(control);
    } else {
        return;
    }
    DisableEntryDependents(entry);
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
    if (!control)
        return;

    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        edit->setText(value);
        // A value longer than its box shows from its beginning, as typed.
        edit->setCursorPosition(0);
    } else if (auto *picker = qobject_cast<TDateTimePicker *>(control)) {
        picker->SetShowCheckbox(true);
        if (IsBlankValue(value)) {
            picker->SetChecked(false);
        } else {
            const QDate date = ParseShortDate(value);
            if (!date.isValid() || !picker->SetDate(date)) {
                Prompt::Message(QStringLiteral("日期:\"") + Prompt::Excerpt(value)
                                + QStringLiteral("\"的日期格式不对，请检查字段:\"") + Prompt::Excerpt(fieldName)
                                + QStringLiteral("\"，\r\n现在以今日作为缺省日期。"));
                picker->SetDate(QDate::currentDate());
                picker->SetChecked(false);
            }
        }
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(control)) {
        setMemoText(memo, DecodeMemoText(value.toUtf8()));
    } else if (auto *box = qobject_cast<QCheckBox *>(control)) {
        if (IsBlankValue(value)) {
            box->setChecked(false);
        } else {
            bool ok = false;
            const bool ticked = readBoolean(value, &ok);
            if (ok) {
                box->setChecked(ticked);
            } else {
                Prompt::Message(QStringLiteral("Field\"") + Prompt::Excerpt(fieldName)
                                + QStringLiteral("\"的值:\"") + Prompt::Excerpt(value)
                                + QStringLiteral("\"不是布尔型格式，\r\n")
                                + QStringLiteral("正确格式应为：0, -1"));
                box->setChecked(false);
            }
        }
    }
}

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
    selectComboEntry(combo, match);
    // A text the user typed that is no list entry comes back as the box's text, with no entry
    // selected, so that saving the opened file again keeps it.
    if (match < 0 && combo->isEditable() && !value.isEmpty())
        combo->setEditText(value);
}

void TUIHelper::DisableControl(QWidget *control)
{
    if (!control)
        return;
    if (auto *box = qobject_cast<QCheckBox *>(control)) {
        box->setChecked(false);
    } else if (auto *radio = qobject_cast<QRadioButton *>(control)) {
        deselect(radio);
    } else if (auto *picker = qobject_cast<TDateTimePicker *>(control)) {
        picker->SetChecked(false);
    } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        edit->clear();
        setBackground(edit, QPalette::Button);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(control)) {
        memo->clear();
        setBackground(memo, QPalette::Button);
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        selectComboEntry(combo, -1);
    }
    control->setEnabled(false);
}

void TUIHelper::EnableControl(QWidget *control)
{
    if (!control)
        return;
    if (qobject_cast<QLineEdit *>(control) || qobject_cast<QPlainTextEdit *>(control))
        setBackground(control, QPalette::Base);
    control->setEnabled(true);
}

bool TUIHelper::IsChecked(const QWidget *control)
{
    if (auto *box = qobject_cast<const QCheckBox *>(control))
        return box->isChecked();
    if (auto *radio = qobject_cast<const QRadioButton *>(control))
        return radio->isChecked();
    return false;
}

void TUIHelper::OnCheckBoxToggled(bool)
{
    QObject *s = sender();
    Guarded([&] { CheckBoxClick(s); });
}

void TUIHelper::OnRadioButtonToggled(bool checked)
{
    if (!checked)
        return;
    QObject *s = sender();
    Guarded([&] { RadioButtonClick(s); });
}

void TUIHelper::CheckBoxClick(QObject *sender)
{
    auto *control = qobject_cast<QWidget *>(sender);
    if (!control)
        return;
    TComponentLookupPass pass(Form);
    Impl::TChangeScope change(*d);
    const TXmlElement entry = FindRelationEntry(control->objectName());
    if (entry.IsNull())
        return;
    for (TXmlElement child = entry.FirstChildElement(); child; child = child.NextSiblingElement()) {
        if (!d->step())
            return;
        if (!child.HasAttribute(kName))
            continue;
        QWidget *dependent = LookUp(child.Attribute(kName));
        if (!dependent)
            continue;
        if (IsChecked(control)) {
            EnableOnce(dependent);
        } else if (!d->controlledElsewhere(*this, child.Attribute(kName), control)) {
            DisableOnce(dependent);
            DisableDependents(dependent);
        }
    }
}

void TUIHelper::RadioButtonClick(QObject *sender)
{
    auto *control = qobject_cast<QWidget *>(sender);
    if (!control)
        return;
    TComponentLookupPass pass(Form);
    Impl::TChangeScope change(*d);
    const QString own = control->objectName();
    const TXmlElement dataEntry = FindDataEntry(own);
    const TXmlElement group = dataEntry.Parent();
    if (!dataEntry.IsNull()) {
        for (TXmlElement item = group.FirstChildElement(); item; item = item.NextSiblingElement()) {
            if (!d->step())
                return;
            if (!item.HasAttribute(kName))
                continue;
            const QString name = item.Attribute(kName);
            if (name != own)
                UpdateDependents(name);
        }
    }
    UpdateDependents(own);
}

void TUIHelper::UpdateDependents(const QString &name)
{
    const TXmlElement entry = FindRelationEntry(name);
    if (entry.IsNull())
        return;
    QWidget *controlling = LookUp(entry.Attribute(kName));
    if (!d->firstUpdate(entry, IsChecked(controlling)))
        return;
    for (TXmlElement child = entry.FirstChildElement(); child; child = child.NextSiblingElement()) {
        if (!d->step())
            return;
        if (!child.HasAttribute(kName))
            continue;
        QWidget *dependent = LookUp(child.Attribute(kName));
        controlling = LookUp(entry.Attribute(kName));
        if (!dependent || !controlling)
            continue;
        if (IsChecked(controlling)) {
            EnableOnce(dependent);
        } else if (!d->controlledElsewhere(*this, child.Attribute(kName), controlling)) {
            DisableOnce(dependent);
            DisableDependents(dependent);
        }
    }
}

// Disables every dependent of a relation entry that names a control, then the next level below
// it, installing that level's handlers again.
void TUIHelper::DisableEntryDependents(const TXmlElement &entry)
{
    if (!d->firstWalk(entry))
        return;
    for (TXmlElement child = entry.FirstChildElement(); child; child = child.NextSiblingElement()) {
        if (!d->step())
            return;
        if (!child.HasAttribute(kName))
            continue;
        QWidget *dependent = LookUp(child.Attribute(kName));
        if (!dependent || d->controlledElsewhere(*this, child.Attribute(kName), LookUp(entry.Attribute(kName))))
            continue;
        DisableOnce(dependent);
        ApplyRelation(child);
    }
}

void TUIHelper::DisableDependents(QWidget *control)
{
    if (!control)
        return;
    const TXmlElement entry = FindRelationEntry(control->objectName());
    if (entry.IsNull() || !entry.HasChildElements() || !entry.HasAttribute(kType)
        || !entry.HasAttribute(kName) || !LookUp(entry.Attribute(kName)))
        return;
    DisableEntryDependents(entry);
}

// ---------------------------------------------------------------------------------------------
// Saving

void TUIHelper::SaveFile(const QString &path)
{
    CollectDocument();
    const QByteArray bytes = d->doc->Serialize();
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
        bytes = d->doc->SerializeWithInstruction(target, note);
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
                throw EError(QStringLiteral("文件没有\"%1\"元素，请检查xml文件！")
                                 .arg(QString::fromLatin1(section)));
        if (d->exhausted)
            throw TooManyRelationSteps();
    } catch (const EXmlLimit &e) {
        if (e.What != EXmlLimit::FileSize && e.What != EXmlLimit::ValueSize)
            throw EError(QStringLiteral("无法保存：保存后的文件将无法再打开。") + e.Message() + kept);
        QString longestName;
        qsizetype longest = -1;
        for (TXmlElement f = d->fields.FirstChildElement(); f; f = f.NextSiblingElement()) {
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
    if (!d->doc || d->data.IsNull())
        throw EError(QStringLiteral("无法找到\"ui-data\"元素，请检查xml文件，或者可能未装载xml文件。"));
    TComponentLookupPass pass(Form);
    TMessageBatch batch;
    for (TXmlElement e = d->data.FirstChildElement(); e; e = e.NextSiblingElement())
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
        if (auto *edit = qobject_cast<QLineEdit *>(control))
            value = edit->text();
        else if (auto *picker = qobject_cast<TDateTimePicker *>(control))
            value = picker->Checked() ? FormatShortDate(picker->Date()) : QString();
        else if (auto *box = qobject_cast<QCheckBox *>(control))
            value = box->isChecked() ? QStringLiteral("-1") : QStringLiteral("0");
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
            value = QString::fromLatin1(EncodeMemoText(memoText(memo)));
        else if (auto *combo = qobject_cast<QComboBox *>(control))
            value = combo->currentText();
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

// ---------------------------------------------------------------------------------------------
// Report

void TUIHelper::SetReport(TfrReport *report)
{
    Report = report;
}

void TUIHelper::FillReport()
{
    if (!Report)
        return;
    if (!d->doc || d->data.IsNull())
        throw EError(QStringLiteral("无法找到\"ui-data\"元素，请检查xml文件，或者可能未装载xml文件。"));
    TComponentLookupPass pass(Form);
    TMessageBatch batch;
    for (TXmlElement e = d->data.FirstChildElement(); e; e = e.NextSiblingElement())
        FillEntry(e);
}

void TUIHelper::FillEntry(const TXmlElement &entry)
{
    if (!entry.HasAttribute(kType))
        return;
    const QString type = entry.Attribute(kType);
    if (type == QLatin1String("RadioGroup"))
        FillRadioGroup(entry);
    else if (type == QLatin1String("CheckGroup"))
        FillCheckGroup(entry);
    else
        FillPlainEntry(entry);
}

namespace {
void writeMark(TfrReport *report, const TXmlElement &item, const QString &mark)
{
    const QString name = item.Attribute(kName);
    TfrView *view = report->FindObject(name);
    if (!view) {
        Prompt::Message(QStringLiteral("控件未找到！ ") + Prompt::Excerpt(name));
        return;
    }
    if (auto *memo = dynamic_cast<TfrMemoView *>(view))
        memo->SetText(mark);
}
}  // namespace

void TUIHelper::FillRadioGroup(const TXmlElement &entry)
{
    if (!entry.HasAttribute(kField))
        return;
    const QString value = FindFieldValue(entry.Attribute(kField));
    for (TXmlElement item = entry.FirstChildElement(); item; item = item.NextSiblingElement()) {
        if (!item.HasAttribute(kKey))
            continue;
        const QString mark = item.Attribute(kKey) == value ? QStringLiteral("●") : QStringLiteral("○");
        if (!item.HasAttribute(kName))
            continue;
        writeMark(Report, item, mark);
    }
}

void TUIHelper::FillCheckGroup(const TXmlElement &entry)
{
    const QString value = entry.HasAttribute(kField) ? FindFieldValue(entry.Attribute(kField)) : QString();
    QStringList pieces;
    SplitText(value, kGroupSeparator, pieces);
    for (TXmlElement item = entry.FirstChildElement(); item; item = item.NextSiblingElement()) {
        if (!item.HasAttribute(kKey))
            continue;
        const QString mark = pieces.contains(item.Attribute(kKey), Qt::CaseInsensitive)
                                 ? QStringLiteral("■")
                                 : QStringLiteral("□");
        if (!item.HasAttribute(kName))
            continue;
        writeMark(Report, item, mark);
    }
}

void TUIHelper::FillPlainEntry(const TXmlElement &entry)
{
    QString text = entry.HasAttribute(kField) ? FindFieldValue(entry.Attribute(kField)) : QString();
    if (!entry.HasAttribute(kName))
        return;
    const QString name = entry.Attribute(kName);
    TfrView *view = Report->FindObject(name);
    if (!view) {
        Prompt::Message(QStringLiteral("报表控件未找到！ ") + Prompt::Excerpt(name));
        return;
    }
    QWidget *control = FindControl(name);
    if (!control) {
        Prompt::Message(QStringLiteral("控件未找到！ ") + Prompt::Excerpt(name));
        return;
    }
    if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
        text = memoText(memo);
    else if (auto *box = qobject_cast<QCheckBox *>(control))
        text = box->isChecked() ? QStringLiteral("■") : QStringLiteral("□");
    view->SetProp(QStringLiteral("TEXTONLY"), 16);
    if (auto *memoView = dynamic_cast<TfrMemoView *>(view))
        memoView->SetText(text);
}

void TUIHelper::ShowReport()
{
    if (Report)
        Report->ShowReport();
}

// ---------------------------------------------------------------------------------------------
// Class operations

QString TUIHelper::NewVerifyCode()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).mid(1, 8).toUpper();
}

QString TUIHelper::ApplicationDir()
{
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
    const QByteArray bytes = file.read(XmlLimits::MaxFileBytes + 1);
    if (bytes.size() > XmlLimits::MaxFileBytes)
        throw tooLarge(bytes.size());
    return TXmlDocument::Parse(bytes);
}

QString TUIHelper::ConfigTypeOf(const TXmlDocument &document)
{
    const TXmlElement config = document.Root().FirstChildElement(kConfigType);
    if (config.IsNull())
        throw EError(QStringLiteral("文件没有类型字段，请检查！"));
    return config.Attribute(kValue);
}

QString TUIHelper::ReadConfigType(const QString &path)
{
    return ConfigTypeOf(*ReadDocument(path));
}

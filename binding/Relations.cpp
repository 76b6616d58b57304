// The relations between controls: a check box or radio button enables the controls that depend
// on it while ticked, and disables and empties them (and their own dependents) when unticked.
#include "BindingNames.h"
#include "Components.h"
#include "ControlTypes.h"
#include "Errors.h"
#include "Prompts.h"
#include "UIHelper.h"
#include "UIHelperImpl.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QRadioButton>
#include <QWidget>

using namespace Binding;

namespace {
// The engine that installed a control's click handler; a later engine replaces it.
const char kHandlerOwner[] = "shenbao_click_handler";

// Sets only the Base role, the background of editable text, to the application palette's colour
// for the given role. DisableControl passes Button for the greyed look, and EnableControl passes
// Base to restore the normal one.
void setBackground(QWidget *w, QPalette::ColorRole from)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, QApplication::palette().color(from));
    w->setPalette(pal);
}
}  // namespace

// Answers whether a control other than controlling, among the relation entries the index lists for
// dependent, is ticked; when it is, FollowController leaves the dependent as it is. Example: D
// depends on boxes A and B; unticking A while B is ticked returns true, and D stays enabled.
bool TUIHelper::Impl::controlledElsewhere(const TUIHelper &engine, const QString &dependent, const QWidget *controlling)
{
    // In the relations pass of loading every dependent is disabled, whatever its other controllers
    // show.
    if (change && change->relationsPass)
        return false;
    const QList<TXmlElement> controllers = index.Controllers(dependent);
    for (const TXmlElement &entry : controllers) {
        // A false step() ends the search with false, so the dependent is treated as controlled by
        // no one else.
        if (!step())
            return false;
        const QWidget *control = engine.FindControl(entry.Attribute(kName));
        if (control && control != controlling && TUIHelper::IsChecked(control))
            return true;
    }
    return false;
}

// A null control is ignored; otherwise the control is disabled only when firstState accepts it for
// the disabled state.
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
    // This engine already owns the handler, so returning here also skips a second connection.
    if (previous == this)
        return;
    if (auto *box = qobject_cast<QCheckBox *>(control)) {
        // The live previous engine is disconnected so that one toggle does not run two engines'
        // handlers on the same box.
        if (previous)
            disconnect(box, &QCheckBox::toggled, previous.data(), &TUIHelper::OnCheckBoxToggled);
        connect(box, &QCheckBox::toggled, this, &TUIHelper::OnCheckBoxToggled, Qt::UniqueConnection);
    } else if (auto *radio = qobject_cast<QRadioButton *>(control)) {
        if (previous)
            disconnect(radio, &QRadioButton::toggled, previous.data(), &TUIHelper::OnRadioButtonToggled);
        connect(radio, &QRadioButton::toggled, this, &TUIHelper::OnRadioButtonToggled, Qt::UniqueConnection);
    } else {
        // Any other kind of control gets no handler and no owner property.
        return;
    }
    // Recording the owner is what lets the next engine disconnect this one.
    control->setProperty(kHandlerOwner, QVariant::fromValue(QPointer<TUIHelper>(this)));
}

// Installs the toggle handler of the control an entry names and disables that entry's dependents.
// Nothing changes for an entry without children, a type or a name, or for one naming a control
// that is neither a radio button nor a check box.
void TUIHelper::ApplyRelation(const TXmlElement &entry)
{
    if (!entry.HasChildElements() || !entry.HasAttribute(kType) || !entry.HasAttribute(kName))
        return;
    if (!d->first(Impl::TStep::Apply, entry))
        return;
    const QString name = entry.Attribute(kName);
    QWidget *control = LookUp(name);
    if (!control)
        return;
    // Handlers go on every radio button of the data group, not only this one. A button being
    // unticked does not act, since OnRadioButtonToggled ignores false, so whichever button becomes
    // ticked must update its siblings' dependents too.
    if (qobject_cast<QRadioButton *>(control)) {
        const TXmlElement dataEntry = FindDataEntry(name);
        if (dataEntry.IsNull()) {
            Prompt::Message(QStringLiteral("ui-data内无控件\"") + Prompt::Excerpt(name) + QStringLiteral("\""));
            return;
        }
        const TXmlElement group = dataEntry.Parent();
        const bool install = d->first(Impl::TStep::InstallGroupHandlers, group);
        // When first() refuses the group, the loop starts from a null item and runs no iteration,
        // but the dependents are still disabled below.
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

// Emptying matters because collecting for saving reads a control whether or not it is enabled, so
// a dependent of an unticked box saves an empty value. A control of no bound kind is only
// disabled.
void TUIHelper::DisableControl(QWidget *control)
{
    if (!control)
        return;
    if (const TControlType *type = ControlTypeOf(control)) {
        type->clear(control);
        if (type->greyedWhenDisabled)
            setBackground(control, QPalette::Button);
    }
    control->setEnabled(false);
}

// The background is restored, but the value emptied when the control was disabled is not.
void TUIHelper::EnableControl(QWidget *control)
{
    if (!control)
        return;
    const TControlType *type = ControlTypeOf(control);
    if (type && type->greyedWhenDisabled)
        setBackground(control, QPalette::Base);
    control->setEnabled(true);
}

bool TUIHelper::IsChecked(const QWidget *control)
{
    const TControlType *type = ControlTypeOf(control);
    return type && type->ticked && type->ticked(control);
}

void TUIHelper::OnCheckBoxToggled(bool)
{
    QObject *s = sender();
    Guarded([&] { CheckBoxClick(s); });
}

// Only the button being ticked acts; RadioButtonClick updates the dependents of the group's other
// buttons.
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
        if (QWidget *dependent = LookUp(child.Attribute(kName)))
            FollowController(control, child.Attribute(kName), dependent);
    }
}

// Example: a ticked A enables D. An unticked A with no other ticked controller disables D, and
// then, through D's own relation entry, D's dependents.
void TUIHelper::FollowController(QWidget *controlling, const QString &dependentName, QWidget *dependent)
{
    if (IsChecked(controlling)) {
        EnableOnce(dependent);
    } else if (!d->controlledElsewhere(*this, dependentName, controlling)) {
        DisableOnce(dependent);
        DisableDependents(dependent);
    }
}

// The siblings' entries are updated first and the ticked button's own entry always comes last. A
// button missing from ui-data updates only its own entry.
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
    if (!d->first(IsChecked(controlling) ? Impl::TStep::UpdateTicked : Impl::TStep::UpdateUnticked, entry))
        return;
    for (TXmlElement child = entry.FirstChildElement(); child; child = child.NextSiblingElement()) {
        if (!d->step())
            return;
        if (!child.HasAttribute(kName))
            continue;
        QWidget *dependent = LookUp(child.Attribute(kName));
        controlling = LookUp(entry.Attribute(kName));
        if (dependent && controlling)
            FollowController(controlling, child.Attribute(kName), dependent);
    }
}

// Disables every dependent of a relation entry that names a control, then the next level below
// it, installing that level's handlers again.
void TUIHelper::DisableEntryDependents(const TXmlElement &entry)
{
    if (!d->first(Impl::TStep::DisableDependents, entry))
        return;
    for (TXmlElement child = entry.FirstChildElement(); child; child = child.NextSiblingElement()) {
        if (!d->step())
            return;
        if (!child.HasAttribute(kName))
            continue;
        QWidget *dependent = LookUp(child.Attribute(kName));
        // A dependent whose control is missing, or that another ticked controller keeps enabled,
        // is left alone.
        if (!dependent || d->controlledElsewhere(*this, child.Attribute(kName), LookUp(entry.Attribute(kName))))
            continue;
        DisableOnce(dependent);
        // The child element itself is passed as an entry. When it has children, a type and a name,
        // this installs its control's handler and disables the next level.
        ApplyRelation(child);
    }
}

void TUIHelper::DisableDependents(QWidget *control)
{
    if (!control)
        return;
    const TXmlElement entry = FindRelationEntry(control->objectName());
    if (entry.IsNull() || !entry.HasChildElements() || !entry.HasAttribute(kType) || !entry.HasAttribute(kName)
        || !LookUp(entry.Attribute(kName)))
        return;
    DisableEntryDependents(entry);
}

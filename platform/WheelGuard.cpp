/*
 * Keeps the mouse wheel from changing value-holding controls that lack the focus.
 * GuardWheelScrolling finds such controls under a root and installs one shared event filter on
 * each. The filter turns a wheel event over an unfocused control into a copy sent to the viewport
 * of the nearest scroll area in the same window. With no such area, it leaves the event for the
 * parents. A focused control gets the wheel as usual.
 */
#include "WheelGuard.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

bool ChangesValueOnWheel(const QWidget *w)
{
    // Combo boxes and spin boxes, date fields among them, step their value on the wheel.
    if (qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w))
        return true;
    // A scroll bar scrolls; only the other sliders hold a value.
    return qobject_cast<const QAbstractSlider *>(w) && !qobject_cast<const QScrollBar *>(w);
}

QAbstractScrollArea *ScrollingAncestor(const QWidget *w)
{
    // The search stops at the control's own window, so a page in another window never scrolls.
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        if (auto *area = qobject_cast<QAbstractScrollArea *>(p))
            return area;
        if (p->isWindow())
            break;
    }
    return nullptr;
}

class TWheelGuard : public QObject {
public:
    // The QPointer turns null if the application object deletes the guard, and the next call then
    // creates a new one.
    static TWheelGuard *Instance()
    {
        // One guard for all controls, living as long as the application object.
        static QPointer<TWheelGuard> guard;
        if (!guard)
            guard = new TWheelGuard(QCoreApplication::instance());
        return guard;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Wheel || !watched->isWidgetType())
            return false;
        auto *control = static_cast<QWidget *>(watched);
        if (control->hasFocus())
            return false;
        auto *wheel = static_cast<QWheelEvent *>(event);
        QAbstractScrollArea *area = ScrollingAncestor(control);
        if (!area) {
            // Nothing to scroll here: let the parents have the wheel.
            wheel->ignore();
            return true;
        }
        // The page under the pointer scrolls, as if the control were not there.
        QWidget *viewport = area->viewport();
        // The pointer's global position is mapped into the viewport, so the scroll area sees the
        // wheel where the pointer really is.
        QWheelEvent forwarded(viewport->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(),
                              wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(), wheel->modifiers(),
                              wheel->phase(), wheel->inverted(), wheel->source(), wheel->pointingDevice());
        QCoreApplication::sendEvent(viewport, &forwarded);
        wheel->accept();
        // Returning true keeps the control from seeing the event in either branch, so its value
        // never moves.
        return true;
    }

private:
    using QObject::QObject;
};

void Guard(QWidget *control)
{
    // A wheel must not give the control focus, which would let the next wheel step its value.
    // Click and Tab still focus it.
    if (control->focusPolicy() == Qt::WheelFocus)
        control->setFocusPolicy(Qt::StrongFocus);
    control->installEventFilter(TWheelGuard::Instance());
}

}  // namespace

void GuardWheelScrolling(QWidget *root)
{
    if (!root)
        return;
    if (ChangesValueOnWheel(root))
        Guard(root);
    // findChildren searches recursively, so controls nested at any depth are guarded.
    const auto children = root->findChildren<QWidget *>();
    for (QWidget *w : children)
        if (ChangesValueOnWheel(w))
            Guard(w);
}

#pragma once
// The state of a binding engine shared by its parts (loading, relations, saving, report
// filling): the bound document with its name index, the change a controlling control is making,
// and the count of relation steps of a load.

#include "Errors.h"
#include "NameIndex.h"
#include "UIHelper.h"

#include <QHash>
#include <QSet>

#include <memory>
#include <tuple>

class QWidget;

// The dependents that one load may enable and disable, counted over all its changes. A real
// form makes a few hundred such steps; a file that needs far more is refused rather than let it
// keep the window busy.
inline constexpr qint64 kMaxRelationSteps = 100000;

inline EError TooManyRelationSteps()
{
    return EError(QStringLiteral("文件中控件之间的关联太多：装入时的联动超过了%1次的上限，不是本系统的文件。")
                      .arg(kMaxRelationSteps));
}

struct TUIHelper::Impl {
    // What a step of a change does to a relation entry, each done once per entry in a change.
    enum class TStep { DisableDependents, Apply, InstallGroupHandlers, UpdateTicked, UpdateUnticked };

    // One change of a controlling control, or the relations pass of a load: each dependent is
    // enabled or disabled once and each relation entry walked once, however often the document
    // repeats them. Within a change nothing that one step disables is ticked again, so a
    // repeated step would find its work done.
    struct TChange {
        QHash<QWidget *, bool> enabled;  // the last state a step gave a control
        QSet<std::pair<int, const void *>> done;  // (step, relation entry) already done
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
        TChangeScope(const TChangeScope &) = delete;
        TChangeScope &operator=(const TChangeScope &) = delete;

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
    // True the first time this change does that step to the entry; always true outside a change.
    bool first(TStep what, const TXmlElement &e)
    {
        if (!change)
            return true;
        const std::pair<int, const void *> key(int(what), e.Node());
        if (change->done.contains(key))
            return false;
        change->done.insert(key);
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

    TDocumentIndex index;

    // True when the dependent of that name is also controlled by a check box or radio button
    // other than `controlling` that is ticked or selected: a dependent that several controls
    // share stays enabled, with its value, while any of them is ticked.
    bool controlledElsewhere(const TUIHelper &engine, const QString &dependent, const QWidget *controlling);
};

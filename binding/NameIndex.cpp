#include "NameIndex.h"

#include "BindingNames.h"

using namespace Binding;

namespace {
using TNames = QHash<QString, TXmlElement>;

// Every element reachable by a search by name from the section's direct children, first one in
// document order for each name. A search never descends below an element without a name.
TNames indexSubtrees(const TXmlElement &section)
{
    TNames index;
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

// For every dependent named in the relations section (its name case-folded, as controls are
// looked up), the relation entries that control it, each once: only an entry that its control's
// handler follows counts, the first of its name (in `entries`) and with a type.
QHash<QString, QList<TXmlElement>> indexControllers(const TXmlElement &section, const TNames &entries)
{
    QHash<QString, QList<TXmlElement>> index;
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
}  // namespace

void TDocumentIndex::Bind(std::unique_ptr<TXmlDocument> document)
{
    m_doc = std::move(document);
    const TXmlElement root = m_doc ? m_doc->Root() : TXmlElement();
    m_relations = root.FirstChildElement(kUiRelation);
    m_data = root.FirstChildElement(kUiData);
    m_fields = root.FirstChildElement(kDataFields);
    m_indexed = false;
    m_fieldValues.clear();
    m_fieldEntries.clear();
    m_relationEntries.clear();
    m_dataEntries.clear();
    m_controllers.clear();
}

void TDocumentIndex::ensureIndexed() const
{
    if (m_indexed)
        return;
    for (TXmlElement e = m_fields.FirstChildElement(); e; e = e.NextSiblingElement()) {
        if (!e.HasAttribute(kName))
            continue;
        const QString name = e.Attribute(kName);
        if (!m_fieldValues.contains(name))
            m_fieldValues.insert(name, e);
    }
    m_fieldEntries = indexSubtrees(m_fields);
    m_relationEntries = indexSubtrees(m_relations);
    m_dataEntries = indexSubtrees(m_data);
    m_controllers = indexControllers(m_relations, m_relationEntries);
    m_indexed = true;
}

TXmlElement TDocumentIndex::FieldValue(const QString &name) const
{
    ensureIndexed();
    return m_fieldValues.value(name);
}

TXmlElement TDocumentIndex::FieldEntry(const QString &name) const
{
    ensureIndexed();
    return m_fieldEntries.value(name);
}

TXmlElement TDocumentIndex::RelationEntry(const QString &name) const
{
    ensureIndexed();
    return m_relationEntries.value(name);
}

TXmlElement TDocumentIndex::DataEntry(const QString &name) const
{
    ensureIndexed();
    return m_dataEntries.value(name);
}

QList<TXmlElement> TDocumentIndex::Controllers(const QString &dependent) const
{
    ensureIndexed();
    return m_controllers.value(dependent.toCaseFolded());
}

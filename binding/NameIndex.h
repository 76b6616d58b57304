#pragma once
// The bound document of a form window and the index of its names: the three sections, the field
// values, and the entries of each section found by a search by name. Built at the first search;
// the engine changes only attribute values afterwards, never names.

#include "XmlDocument.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

class TDocumentIndex {
public:
    // Binds the document (nullptr unbinds) and forgets the index of the previous one.
    void Bind(std::unique_ptr<TXmlDocument> document);
    TXmlDocument *Document() const { return m_doc.get(); }

    TXmlElement Relations() const { return m_relations; }
    TXmlElement Data() const { return m_data; }
    TXmlElement Fields() const { return m_fields; }

    // The first direct child of the fields section with that name.
    TXmlElement FieldValue(const QString &name) const;
    // The first entry of that name a search of the section finds; null when none.
    TXmlElement FieldEntry(const QString &name) const;
    TXmlElement RelationEntry(const QString &name) const;
    TXmlElement DataEntry(const QString &name) const;
    // The relation entries that control the dependent of that name (letter case ignored), each
    // once: only an entry that its control's handler follows counts.
    QList<TXmlElement> Controllers(const QString &dependent) const;

private:
    using TNames = QHash<QString, TXmlElement>;
    void ensureIndexed() const;

    std::unique_ptr<TXmlDocument> m_doc;
    TXmlElement m_relations, m_data, m_fields;
    mutable bool m_indexed = false;
    mutable TNames m_fieldValues, m_fieldEntries, m_relationEntries, m_dataEntries;
    mutable QHash<QString, QList<TXmlElement>> m_controllers;
};

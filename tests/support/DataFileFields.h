#pragma once
// A data file's fields as the file holds them, read and changed with libxml2 (which honours the
// file's encoding declaration) apart from the program's own document model, so that a test sees
// what was really written; and the lists a definition file gives its combo boxes.

#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>

#include <libxml/parser.h>
#include <libxml/tree.h>

namespace kindfixture {

// The field values of a data file by field name; its config-type into configType when given.
inline QHash<QString, QString> FieldValues(const QString &path, QString *configType = nullptr)
{
    QHash<QString, QString> values;
    xmlDoc *doc = xmlReadFile(QFile::encodeName(path).constData(), nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc)
        return values;
    auto text = [](xmlNode *node, const char *attr) {
        xmlChar *v = xmlGetProp(node, reinterpret_cast<const xmlChar *>(attr));
        const QString s = v ? QString::fromUtf8(reinterpret_cast<const char *>(v)) : QString();
        xmlFree(v);
        return s;
    };
    for (xmlNode *section = xmlDocGetRootElement(doc)->children; section; section = section->next) {
        if (section->type != XML_ELEMENT_NODE)
            continue;
        const QByteArray name(reinterpret_cast<const char *>(section->name));
        if (name == "config-type" && configType)
            *configType = text(section, "value");
        if (name != "data-fields")
            continue;
        for (xmlNode *field = section->children; field; field = field->next)
            if (field->type == XML_ELEMENT_NODE)
                values.insert(text(field, "name"), text(field, "value"));
    }
    xmlFreeDoc(doc);
    return values;
}

// Replaces one field's value in a data file, keeping everything else as it was.
inline bool SetFieldValue(const QString &path, const QString &field, const QString &value)
{
    xmlDoc *doc = xmlReadFile(QFile::encodeName(path).constData(), nullptr, XML_PARSE_NONET);
    if (!doc)
        return false;
    bool found = false;
    for (xmlNode *section = xmlDocGetRootElement(doc)->children; section; section = section->next) {
        if (section->type != XML_ELEMENT_NODE || qstrcmp(reinterpret_cast<const char *>(section->name), "data-fields"))
            continue;
        for (xmlNode *f = section->children; f; f = f->next) {
            if (f->type != XML_ELEMENT_NODE)
                continue;
            xmlChar *n = xmlGetProp(f, reinterpret_cast<const xmlChar *>("name"));
            if (n && field == QString::fromUtf8(reinterpret_cast<const char *>(n))) {
                xmlSetProp(f, reinterpret_cast<const xmlChar *>("value"),
                           reinterpret_cast<const xmlChar *>(value.toUtf8().constData()));
                found = true;
            }
            xmlFree(n);
        }
    }
    const bool saved = found && xmlSaveFile(QFile::encodeName(path).constData(), doc) > 0;
    xmlFreeDoc(doc);
    return saved;
}

// The list that a definition file gives each combo box, by the combo box's name.
inline QHash<QString, QStringList> ComboLists(const QString &definitionFile)
{
    QHash<QString, QStringList> lists;
    xmlDoc *doc = xmlReadFile(QFile::encodeName(definitionFile).constData(), nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc)
        return lists;
    auto text = [](xmlNode *node, const char *attr) {
        xmlChar *v = xmlGetProp(node, reinterpret_cast<const xmlChar *>(attr));
        const QString s = v ? QString::fromUtf8(reinterpret_cast<const char *>(v)) : QString();
        xmlFree(v);
        return s;
    };
    for (xmlNode *section = xmlDocGetRootElement(doc)->children; section; section = section->next) {
        if (section->type != XML_ELEMENT_NODE || qstrcmp(reinterpret_cast<const char *>(section->name), "ui-data"))
            continue;
        for (xmlNode *entry = section->children; entry; entry = entry->next) {
            if (entry->type != XML_ELEMENT_NODE || text(entry, "type") != QLatin1String("ComboBox"))
                continue;
            for (xmlNode *item = entry->children; item; item = item->next)
                if (item->type == XML_ELEMENT_NODE)
                    lists[text(entry, "name")] << text(item, "key");
        }
    }
    xmlFreeDoc(doc);
    return lists;
}

}  // namespace kindfixture

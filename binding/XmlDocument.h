#pragma once
// The XML document of a form window on libxml2: parsed safely from untrusted bytes, kept whole
// (declaration, comments, unknown elements and attributes) and written back in its own encoding.
// TXmlElement is a light handle to one element of it; absent and empty attributes differ.

#include "Errors.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

// libxml2's own type names, declared here so that its headers stay out of ours.
struct _xmlDoc;  // NOLINT(bugprone-reserved-identifier)
struct _xmlNode;  // NOLINT(bugprone-reserved-identifier)

class TXmlElement {
public:
    TXmlElement() = default;
    explicit TXmlElement(_xmlNode *node) : m_node(node) {}

    bool IsNull() const { return m_node == nullptr; }
    explicit operator bool() const { return m_node != nullptr; }
    bool operator==(const TXmlElement &other) const { return m_node == other.m_node; }
    bool operator!=(const TXmlElement &other) const { return m_node != other.m_node; }

    bool HasAttribute(const char *name) const;
    // The attribute's text; empty when absent (HasAttribute tells the two apart).
    QString Attribute(const char *name) const;
    // Characters that XML cannot hold (control characters but tab and line breaks) are dropped.
    void SetAttribute(const char *name, const QString &value);

    TXmlElement Parent() const;  // the parent element, or null at the root
    TXmlElement FirstChildElement() const;
    TXmlElement NextSiblingElement() const;
    // The first child element of exactly that tag name, or null.
    TXmlElement FirstChildElement(const char *tagName) const;
    QList<TXmlElement> ChildElements() const;
    bool HasChildElements() const { return !FirstChildElement().IsNull(); }

    _xmlNode *Node() const { return m_node; }

private:
    _xmlNode *m_node = nullptr;
};

// The limits of a definition or data file. The largest real data file, of the clinical trial
// plan with all its fields and its three memos full, has some 30 KB in about 300 elements with
// at most five attributes each, and its longest value, a memo of 1,000 characters, takes under
// 3 KB. The limits leave a margin of thirty times and more above that, and keep the opening of
// any file within them, edit boxes and all, well under a second and a few hundred MB.
namespace XmlLimits {
inline constexpr qint64 MaxFileBytes = qint64{1024} * 1024;
inline constexpr int MaxElements = 10000;
inline constexpr int MaxAttributes = 32;  // per element
inline constexpr int MaxDepth = 256;
inline constexpr qint64 MaxValueBytes = qint64{256} * 1024;  // one attribute value, as the file holds it
}  // namespace XmlLimits

// A size for a message: "256 KB", "1.01 MB", rounded up so that a size over a limit never reads
// as the limit itself.
QString XmlSizeText(qint64 bytes);

// A file beyond one of the limits above. Raised before the XML library reads the file.
class EXmlLimit : public EError {
public:
    enum TWhat { FileSize, Elements, Attributes, Depth, ValueSize };
    EXmlLimit(TWhat what, QString message) : EError(std::move(message)), What(what) {}
    TWhat What;
};

class TXmlDocument {
public:
    ~TXmlDocument();
    TXmlDocument(const TXmlDocument &) = delete;
    TXmlDocument &operator=(const TXmlDocument &) = delete;

    // Parses a file's bytes; the encoding comes from the byte order mark or the declaration.
    // The limits are checked first (EXmlLimit). No network, no external entities or DTDs, no
    // entity substitution, no attribute defaults: a DOCTYPE with an internal subset and a
    // declared encoding outside GBK, GB2312, GB18030, UTF-8 and UTF-16 are refused. Raises
    // EError with the parser's first problem, line and column; the XML library prints nothing.
    static std::unique_ptr<TXmlDocument> Parse(const QByteArray &bytes);
    // The checks of the limits alone: raises EXmlLimit for bytes beyond one of them.
    static void CheckLimits(const QByteArray &bytes);

    TXmlElement Root() const;
    // The declared encoding, empty when the file declared none.
    QString Encoding() const;
    // The whole document as bytes in its own encoding (UTF-8 when none was declared).
    QByteArray Serialize() const;
    // The same with a processing instruction <?target data?> before the root element, a note
    // that readers of the document pass over; the document itself stays as it was. data is
    // ASCII and must not hold "?>".
    QByteArray SerializeWithInstruction(const char *target, const QByteArray &data) const;
    // The data of the first processing instruction of that target before the root element;
    // empty when there is none.
    QByteArray Instruction(const char *target) const;

private:
    explicit TXmlDocument(_xmlDoc *doc) : m_doc(doc) {}
    _xmlDoc *m_doc;
};

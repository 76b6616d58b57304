/*
 * Parses and writes XML through libxml2 for the binding engine. Parse checks the bytes (empty,
 * text form, declared encoding, size limits) before libxml2 sees them. Its entity and declaration
 * callbacks stop the parse, and the first library error is reported with its line and column in
 * the user's words. Errors reach a TParseState through a thread-local pointer that
 * TLibraryMessages installs for the span of one parse or serialisation. TXmlElement wraps a node
 * pointer, null meaning no element, and its navigation skips non-element nodes. Serialize writes
 * in the document's own encoding; SerializeWithInstruction briefly places a processing instruction
 * before the root, and Instruction reads one back.
 */
#include "XmlDocument.h"

#include "Errors.h"
#include "XmlLimitScan.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include <libxml/globals.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>

namespace {
// A cast only, with no conversion, so callers pass ASCII or UTF-8 text.
const xmlChar *X(const char *s)
{
    return reinterpret_cast<const xmlChar *>(s);
}

// libxml2 keeps text as UTF-8; a null pointer gives a null QString.
QString fromXml(const xmlChar *s)
{
    return s ? QString::fromUtf8(reinterpret_cast<const char *>(s)) : QString();
}

bool isElement(const xmlNode *n)
{
    return n && n->type == XML_ELEMENT_NODE;
}

// Returns n itself when it is an element, else the next sibling element, skipping text, comments
// and processing instructions; nullptr at the end of the list.
xmlNode *nextElement(xmlNode *n)
{
    while (n && !isElement(n))
        n = n->next;
    return n;
}

// Built once; compared case-insensitively, so "utf-8" and "gbk" also pass.
const QStringList &allowedEncodings()
{
    static const QStringList list = {QStringLiteral("GBK"), QStringLiteral("GB2312"), QStringLiteral("GB18030"),
                                     QStringLiteral("UTF-8"), QStringLiteral("UTF-16")};
    return list;
}

bool isAllowedEncoding(const QString &name)
{
    return allowedEncodings().contains(name, Qt::CaseInsensitive);
}

// The encoding named in the XML declaration of an ASCII-compatible file, or empty.
QString declaredEncoding(const QByteArray &bytes)
{
    // Only the first 512 bytes are looked at; a declaration reaching past them yields empty here,
    // and Parse checks the parsed document's encoding afterwards anyway.
    QByteArray head = bytes.left(512);
    // The UTF-8 byte order mark is dropped so such a file still starts with "<?xml".
    if (head.startsWith("\xEF\xBB\xBF"))
        head.remove(0, 3);
    if (!head.startsWith("<?xml"))
        return QString();
    // The match is confined to the declaration, so "encoding=" later in the file is ignored; <?xml
    // version="1.0" encoding='GBK'?> gives GBK.
    const qsizetype end = head.indexOf("?>");
    if (end < 0)
        return QString();
    static const QRegularExpression re(QStringLiteral("encoding\\s*=\\s*[\"']([^\"']*)[\"']"));
    const auto m = re.match(QString::fromLatin1(head.left(end)));
    return m.hasMatch() ? m.captured(1) : QString();
}

// True for either UTF-16 byte order mark, or for "<?" in either byte order without one; the
// Latin-1 regex could not read such a declaration.
bool isUtf16(const QByteArray &bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") || bytes.startsWith(QByteArray("<\0?\0", 4))
           || bytes.startsWith(QByteArray("\0<\0?", 4));
}

// XML 1.0 holds no control characters other than tab and line breaks, no lone surrogates and
// neither U+FFFE nor U+FFFF; written as they are, they would make the file unreadable.
QString xmlHoldable(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A valid surrogate pair is kept whole before lone surrogates are dropped; "a\x01b"
        // becomes "ab", while tabs and line breaks stay.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            kept.append(c);
            kept.append(text.at(++i));
            continue;
        }
        const char16_t u = c.unicode();
        if (c.isSurrogate() || u == 0xFFFE || u == 0xFFFF)
            continue;
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r')
            continue;
        kept.append(c);
    }
    return kept;
}

// ---------------------------------------------------------------------------------------------
// The XML library's problems, taken through its error callbacks.

struct TParseState {
    // Used for the place of errors that come without one.
    xmlParserCtxtPtr ctxt = nullptr;
    // Only the first error is recorded, so the message names the cause rather than its follow-on
    // errors.
    bool hasError = false;
    int code = 0;
    int domain = 0;
    QString firstMessage;
    int line = 0;
    int column = 0;
    // Set by the refusing callbacks; Parse checks these flags after the parse.
    bool entityDeclared = false;
    bool dtdDeclared = false;
};

// The callbacks are registered with a null context and find their state through this pointer, one
// per thread.
thread_local TParseState *t_state = nullptr;

// What went wrong, in the user's words, from the library's error code.
QString describe(int domain, int code)
{
    // Conversion errors mean an encoding mismatch, whatever their code.
    if (domain == XML_FROM_I18N)
        return QStringLiteral("文件内容与声明的字符编码不符");
    switch (code) {
    case XML_ERR_DOCUMENT_EMPTY: return QStringLiteral("文件中没有XML内容");
    case XML_ERR_DOCUMENT_END:
    case XML_ERR_EXTRA_CONTENT: return QStringLiteral("根元素之后还有多余的内容");
    case XML_ERR_TAG_NAME_MISMATCH:
    case XML_ERR_LTSLASH_REQUIRED: return QStringLiteral("结束标记与开始标记不一致");
    case XML_ERR_TAG_NOT_FINISHED:
    case XML_ERR_NOT_WELL_BALANCED: return QStringLiteral("元素没有结束，文件可能不完整");
    case XML_ERR_ATTRIBUTE_REDEFINED: return QStringLiteral("同一元素中有重复的属性");
    case XML_ERR_INVALID_CHAR:
    case XML_ERR_INVALID_CHARREF:
    case XML_ERR_INVALID_DEC_CHARREF:
    case XML_ERR_INVALID_HEX_CHARREF: return QStringLiteral("含有XML不允许的字符");
    case XML_ERR_INVALID_ENCODING:
    case XML_ERR_UNKNOWN_ENCODING:
    case XML_ERR_UNSUPPORTED_ENCODING:
    case XML_ERR_ENCODING_NAME: return QStringLiteral("文件内容与声明的字符编码不符");
    case XML_ERR_LT_IN_ATTRIBUTE:
    case XML_ERR_ATTRIBUTE_NOT_STARTED:
    case XML_ERR_ATTRIBUTE_NOT_FINISHED:
    case XML_ERR_ATTRIBUTE_WITHOUT_VALUE:
    case XML_ERR_EQUAL_REQUIRED:
    case XML_ERR_STRING_NOT_STARTED:
    case XML_ERR_STRING_NOT_CLOSED: return QStringLiteral("属性的写法不正确");
    case XML_ERR_GT_REQUIRED:
    case XML_ERR_NAME_REQUIRED:
    case XML_ERR_SPACE_REQUIRED:
    case XML_ERR_LT_REQUIRED:
    case XML_ERR_DOCUMENT_START: return QStringLiteral("标记的写法不正确");
    case XML_ERR_UNDECLARED_ENTITY:
    case XML_WAR_UNDECLARED_ENTITY:
    case XML_ERR_ENTITYREF_SEMICOL_MISSING:
    case XML_ERR_ENTITYREF_NO_NAME: return QStringLiteral("引用了未定义的实体，或者“&”没有写成“&amp;”");
    case XML_ERR_COMMENT_NOT_FINISHED: return QStringLiteral("注释没有结束");
    case XML_ERR_CDATA_NOT_FINISHED: return QStringLiteral("CDATA段没有结束");
    case XML_ERR_PI_NOT_FINISHED:
    case XML_ERR_XMLDECL_NOT_FINISHED:
    case XML_ERR_XMLDECL_NOT_STARTED:
    case XML_ERR_RESERVED_XML_NAME:
    case XML_ERR_VERSION_MISSING:
    case XML_ERR_STANDALONE_VALUE: return QStringLiteral("XML声明或处理指令的写法不正确");
    case XML_ERR_DOCTYPE_NOT_FINISHED: return QStringLiteral("DOCTYPE的写法不正确");
    case XML_ERR_NAME_TOO_LONG: return QStringLiteral("名称太长");
    case XML_ERR_NO_MEMORY: return QStringLiteral("内存不足");
    default: return QStringLiteral("不是格式正确的XML");
    }
}

void recordError(void *, xmlErrorPtr error)
{
    TParseState *state = t_state;
    // Warnings, below error level, are ignored.
    if (!state || !error || error->level < XML_ERR_ERROR || state->hasError)
        return;
    state->hasError = true;
    state->code = error->code;
    state->domain = error->domain;
    state->firstMessage = QString::fromUtf8(error->message ? error->message : "").trimmed();
    state->line = error->line;
    // For parser errors, libxml2 gives the column in int2.
    state->column = error->int2;
    // Problems of the character conversion come without a place: the parser's place then.
    if (state->line <= 0 && state->ctxt && state->ctxt->input) {
        state->line = state->ctxt->input->line;
        state->column = state->ctxt->input->col;
    }
}

// Messages that the library formats itself rather than raise as structured errors. libxml2 calls
// it as it would printf, with its own format and the arguments that go with it.
__attribute__((format(printf, 2, 3))) void recordGenericError(void *, const char *message, ...)
{
    TParseState *state = t_state;
    if (!state || state->hasError)
        return;
    // The message is formatted into a fixed buffer, and longer text is cut.
    char text[512];
    va_list args;
    va_start(args, message);
    std::vsnprintf(text, sizeof text, message, args);
    va_end(args);
    // Code and domain stay 0, so describe(0, 0) falls to the default "not well-formed XML" text.
    state->hasError = true;
    state->firstMessage = QString::fromUtf8(text).trimmed();
    if (state->ctxt && state->ctxt->input) {
        state->line = state->ctxt->input->line;
        state->column = state->ctxt->input->col;
    }
}

// While it lives, every message of the XML library on this thread goes to the parse state.
class TLibraryMessages {
public:
    // Saves the current handlers and state pointer, and the destructor restores them, so a nested
    // use hands back the outer state.
    explicit TLibraryMessages(TParseState *state)
        : m_previous(t_state), m_structured(xmlStructuredError), m_structuredContext(xmlStructuredErrorContext),
          m_generic(xmlGenericError), m_genericContext(xmlGenericErrorContext)
    {
        t_state = state;
        xmlSetStructuredErrorFunc(nullptr, recordError);
        xmlSetGenericErrorFunc(nullptr, recordGenericError);
    }
    ~TLibraryMessages()
    {
        xmlSetStructuredErrorFunc(m_structuredContext, m_structured);
        xmlSetGenericErrorFunc(m_genericContext, m_generic);
        t_state = m_previous;
    }
    TLibraryMessages(const TLibraryMessages &) = delete;
    TLibraryMessages &operator=(const TLibraryMessages &) = delete;

private:
    TParseState *m_previous;
    xmlStructuredErrorFunc m_structured;
    void *m_structuredContext;
    xmlGenericErrorFunc m_generic;
    void *m_genericContext;
};

// Any entity declaration stops the parse at once and marks the state.
void refuseEntity(void *data, const xmlChar *, int, const xmlChar *, const xmlChar *, xmlChar *)
{
    auto *ctxt = static_cast<xmlParserCtxtPtr>(data);
    if (TParseState *state = t_state)
        state->entityDeclared = true;
    xmlStopParser(ctxt);
}

// Unparsed entities are refused the same way.
void refuseUnparsedEntity(void *data, const xmlChar *, const xmlChar *, const xmlChar *, const xmlChar *)
{
    refuseEntity(data, nullptr, 0, nullptr, nullptr, nullptr);
}

// Declarations of an internal subset (which the scan already refuses) would give elements
// attributes the file does not hold.
void refuseDeclaration(xmlParserCtxtPtr ctxt)
{
    if (TParseState *state = t_state)
        state->dtdDeclared = true;
    xmlStopParser(ctxt);
}

void refuseAttributeDecl(void *data, const xmlChar *, const xmlChar *, int, int, const xmlChar *,
                         xmlEnumerationPtr tree)
{
    // A handler that is set takes ownership of the enumeration, so it is freed here.
    xmlFreeEnumeration(tree);
    refuseDeclaration(static_cast<xmlParserCtxtPtr>(data));
}

void refuseElementDecl(void *data, const xmlChar *, int, xmlElementContentPtr)
{
    refuseDeclaration(static_cast<xmlParserCtxtPtr>(data));
}

void refuseNotationDecl(void *data, const xmlChar *, const xmlChar *, const xmlChar *)
{
    refuseDeclaration(static_cast<xmlParserCtxtPtr>(data));
}

struct TCtxtDeleter {
    void operator()(xmlParserCtxtPtr c) const { xmlFreeParserCtxt(c); }
};
}  // namespace

// A null element has no attributes; only attributes without a namespace are matched.
bool TXmlElement::HasAttribute(const char *name) const
{
    return m_node && xmlHasNsProp(m_node, X(name), nullptr) != nullptr;
}

QString TXmlElement::Attribute(const char *name) const
{
    if (!m_node)
        return QString();
    // The value is a copy owned by the caller, freed once it has been decoded.
    xmlChar *value = xmlGetNoNsProp(m_node, X(name));
    if (!value)
        return QString();
    QString text = fromXml(value);
    xmlFree(value);
    return text;
}

void TXmlElement::SetAttribute(const char *name, const QString &value)
{
    if (!m_node)
        return;
    // Characters XML cannot hold are dropped first; libxml2 escapes the rest when writing.
    const QByteArray utf8 = xmlHoldable(value).toUtf8();
    xmlSetProp(m_node, X(name), X(utf8.constData()));
}

TXmlElement TXmlElement::Parent() const
{
    // The root's parent is the document node, not an element, so the root has no Parent.
    if (!m_node || !isElement(m_node->parent))
        return TXmlElement();
    return TXmlElement(m_node->parent);
}

TXmlElement TXmlElement::FirstChildElement() const
{
    return TXmlElement(m_node ? nextElement(m_node->children) : nullptr);
}

TXmlElement TXmlElement::NextSiblingElement() const
{
    return TXmlElement(m_node ? nextElement(m_node->next) : nullptr);
}

TXmlElement TXmlElement::FirstChildElement(const char *tagName) const
{
    // The tag name is compared byte for byte, so the match is case-sensitive.
    for (TXmlElement e = FirstChildElement(); e; e = e.NextSiblingElement())
        if (xmlStrcmp(e.m_node->name, X(tagName)) == 0)
            return e;
    return TXmlElement();
}

QList<TXmlElement> TXmlElement::ChildElements() const
{
    QList<TXmlElement> list;
    for (TXmlElement e = FirstChildElement(); e; e = e.NextSiblingElement())
        list.append(e);
    return list;
}

// The document owns the whole tree; TXmlElement values taken from it point into it and are invalid
// after this.
TXmlDocument::~TXmlDocument()
{
    xmlFreeDoc(m_doc);
}

// Sizes are rounded up to two decimals: 1025 bytes is 1.0009… KB, printed as "1.01 KB". A file one
// byte over a 1 MB limit prints as "1.01 MB", not as the limit.
QString XmlSizeText(qint64 bytes)
{
    const bool mb = bytes >= qint64{1024} * 1024;
    const double units = double(bytes) / (mb ? 1024 * 1024 : 1024);
    return QString::number(std::ceil(units * 100) / 100) + (mb ? QStringLiteral(" MB") : QStringLiteral(" KB"));
}

void TXmlDocument::CheckLimits(const QByteArray &bytes)
{
    // Size is checked first, so the scan runs only on files within the byte limit.
    if (bytes.size() > XmlLimits::MaxFileBytes)
        throw EXmlLimit(EXmlLimit::FileSize, QStringLiteral("文件有%1，超过了%2的上限，不是本系统的文件。")
                                                 .arg(XmlSizeText(bytes.size()), XmlSizeText(XmlLimits::MaxFileBytes)));
    ScanXmlLimits(bytes);
}

std::unique_ptr<TXmlDocument> TXmlDocument::Parse(const QByteArray &bytes)
{
    // Every check before the parse works on the raw bytes.
    if (bytes.isEmpty())
        throw EError(QStringLiteral("XML文件格式错误：文件是空的。"));
    if (XmlTextForm(bytes) == TXmlTextForm::Unsupported)
        throw EError(QStringLiteral("XML文件格式错误：文件不是XML文本，或者使用了不支持的字符编码。"));
    if (!isUtf16(bytes)) {
        const QString declared = declaredEncoding(bytes);
        if (!declared.isEmpty() && !isAllowedEncoding(declared))
            throw EError(QStringLiteral("XML文件格式错误：不支持的字符编码\"%1\"。").arg(declared));
    }
    CheckLimits(bytes);

    // libxml2 allows this to be called repeatedly.
    xmlInitParser();
    TParseState state;
    TLibraryMessages messages(&state);
    std::unique_ptr<xmlParserCtxt, TCtxtDeleter> ctxt(xmlNewParserCtxt());
    if (!ctxt)
        throw EError(QStringLiteral("内存不足。"));
    state.ctxt = ctxt.get();
    ctxt->sax->serror = recordError;
    ctxt->sax->entityDecl = refuseEntity;
    ctxt->sax->unparsedEntityDecl = refuseUnparsedEntity;
    ctxt->sax->attributeDecl = refuseAttributeDecl;
    ctxt->sax->elementDecl = refuseElementDecl;
    ctxt->sax->notationDecl = refuseNotationDecl;
    // Validity callbacks are cleared, so DTD validity problems report nothing through them.
    ctxt->vctxt.error = nullptr;
    ctxt->vctxt.warning = nullptr;

    // No network, no DTD loading, no entity substitution, default size and depth limits.
    const int options = XML_PARSE_NONET | XML_PARSE_NOWARNING | XML_PARSE_NOERROR;
    xmlDocPtr raw = xmlCtxtReadMemory(ctxt.get(), bytes.constData(), int(bytes.size()), nullptr, nullptr, options);
    // The tree is owned at once, so any exception below frees it.
    std::unique_ptr<TXmlDocument> doc(raw ? new TXmlDocument(raw) : nullptr);

    // Checked before well-formedness: a stopped parse also leaves the document not well formed,
    // and without this order the user would get a generic format error instead of the refusal.
    if (state.entityDeclared)
        RefuseEntityDeclaration();
    if (state.dtdDeclared)
        RefuseInternalDtd();
    if (!doc || !ctxt->wellFormed || state.hasError) {
        if (state.hasError) {
            QString detail = state.firstMessage;
            // Long library messages are cut to 200 characters plus an ellipsis.
            if (detail.size() > 200)
                detail = detail.left(200) + QStringLiteral("…");
            throw EError(QStringLiteral("XML文件格式错误（第%1行，第%2列）：%3（%4）")
                             .arg(state.line)
                             .arg(state.column)
                             .arg(describe(state.domain, state.code), detail));
        }
        throw EError(QStringLiteral("XML文件格式错误：无法解析文件。"));
    }
    if (!doc->Root())
        throw EError(QStringLiteral("XML文件格式错误：没有根元素。"));
    // Checked again after parsing, which catches declarations the byte check skipped, such as
    // those in UTF-16 files or past 512 bytes.
    const QString encoding = doc->Encoding();
    if (!encoding.isEmpty() && !isAllowedEncoding(encoding))
        throw EError(QStringLiteral("XML文件格式错误：不支持的字符编码\"%1\"。").arg(encoding));
    return doc;
}

TXmlElement TXmlDocument::Root() const
{
    xmlNode *root = xmlDocGetRootElement(m_doc);
    return TXmlElement(isElement(root) ? root : nullptr);
}

QString TXmlDocument::Encoding() const
{
    // Empty when the file declared no encoding.
    return fromXml(m_doc->encoding);
}

QByteArray TXmlDocument::Serialize() const
{
    // The document is written in its declared encoding, UTF-8 when none was declared, so a GBK
    // file is written back as GBK.
    const QByteArray encoding
        = m_doc->encoding ? QByteArray(reinterpret_cast<const char *>(m_doc->encoding)) : QByteArray("UTF-8");
    xmlChar *buffer = nullptr;
    int size = 0;
    TParseState state;
    TLibraryMessages messages(&state);
    // Format 0 adds no indentation, so whitespace and text nodes are written as they stand.
    xmlDocDumpFormatMemoryEnc(m_doc, &buffer, &size, encoding.constData(), 0);
    // No buffer means the text could not be produced in that encoding.
    if (!buffer)
        throw EError(QStringLiteral("无法生成XML文本（字符编码\"%1\"）。").arg(QString::fromLatin1(encoding)));
    QByteArray bytes(reinterpret_cast<const char *>(buffer), size);
    xmlFree(buffer);
    return bytes;
}

QByteArray TXmlDocument::SerializeWithInstruction(const char *target, const QByteArray &data) const
{
    xmlNode *root = xmlDocGetRootElement(m_doc);
    xmlNode *instruction = xmlNewDocPI(m_doc, reinterpret_cast<const xmlChar *>(target),
                                       reinterpret_cast<const xmlChar *>(data.constData()));
    // A note that cannot be placed before the root is dropped, and the document is written without
    // it; freeing a null node does nothing.
    if (!root || !instruction || !xmlAddPrevSibling(root, instruction)) {
        xmlFreeNode(instruction);
        return Serialize();
    }
    // The note leaves the document again whatever happens to the serialisation.
    struct TTakeBack {
        xmlNode *node;
        ~TTakeBack()
        {
            xmlUnlinkNode(node);
            xmlFreeNode(node);
        }
    } takeBack{instruction};
    // takeBack's destructor runs whether Serialize returns or throws, so the document never keeps
    // the note.
    return Serialize();
}

QByteArray TXmlDocument::Instruction(const char *target) const
{
    // Only nodes before the root are searched; the first processing instruction with that target
    // wins, and one without content gives an empty result.
    for (xmlNode *node = m_doc->children; node; node = node->next) {
        if (node->type == XML_ELEMENT_NODE)
            break;
        if (node->type == XML_PI_NODE && node->name && qstrcmp(reinterpret_cast<const char *>(node->name), target) == 0)
            return node->content ? QByteArray(reinterpret_cast<const char *>(node->content)) : QByteArray();
    }
    return QByteArray();
}

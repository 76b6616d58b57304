// The limits of a data file, checked on its bytes before the XML library sees them, and the
// refusals of declarations that both this scan and the library's callbacks meet.
#include "XmlLimitScan.h"

#include "Errors.h"
#include "XmlDocument.h"

void RefuseEntityDeclaration()
{
    throw EError(QStringLiteral("XML文件格式错误：文件声明了实体（DOCTYPE中的ENTITY），不予读取。"));
}

void RefuseInternalDtd()
{
    throw EError(QStringLiteral("XML文件格式错误：文件的DOCTYPE带有内部DTD声明，不予读取。"));
}

namespace {
// Limits, checked on the bytes before the XML library sees them. The scan knows only as much of
// XML as it needs to count: markup begins with '<', attribute values are quoted, comments,
// CDATA sections and processing instructions hold no markup. It never counts less than the
// library would find in a well-formed file; what it cannot make sense of the library refuses.

// The text units of a file: bytes for the ASCII-compatible encodings, 16-bit units for UTF-16.
struct TByteUnits {
    const uchar *p;
    qsizetype n;
    static constexpr int bytesPerUnit = 1;
    char16_t at(qsizetype i) const { return p[i]; }
};
template <bool BigEndian>
struct TUtf16Units {
    const uchar *p;
    qsizetype n;
    static constexpr int bytesPerUnit = 2;
    char16_t at(qsizetype i) const
    {
        const uchar a = p[2 * i], b = p[2 * i + 1];
        return BigEndian ? char16_t(a << 8 | b) : char16_t(b << 8 | a);
    }
};

template <class Units>
class TLimitScan {
public:
    explicit TLimitScan(const Units &u) : m_u(u) {}

    void run()
    {
        qsizetype i = 0;
        while (i < m_u.n) {
            const char16_t c = m_u.at(i);
            if (c == '\n')
                ++m_line;
            if (c != '<') {
                ++i;
                continue;
            }
            if (startsWith(i, "<!--"))
                i = skipTo(i + 4, "-->");
            else if (startsWith(i, "<![CDATA["))
                i = skipTo(i + 9, "]]>");
            else if (startsWith(i, "<?"))
                i = skipTo(i + 2, "?>");
            else if (startsWith(i, "<!"))
                i = declaration(i + 2);
            else if (startsWith(i, "</"))
                i = endTag(i + 2);
            else
                i = startTag(i + 1);
            if (i < 0)
                return;  // unfinished markup: the library reports it
        }
    }

private:
    bool startsWith(qsizetype i, const char *s) const
    {
        for (; *s; ++s, ++i)
            if (i >= m_u.n || m_u.at(i) != char16_t(uchar(*s)))
                return false;
        return true;
    }

    // The index just past the end mark, or -1; counts the lines on the way.
    qsizetype skipTo(qsizetype i, const char *end)
    {
        for (; i < m_u.n; ++i) {
            if (startsWith(i, end))
                return i + qsizetype(qstrlen(end));
            if (m_u.at(i) == '\n')
                ++m_line;
        }
        return -1;
    }

    // The index just past a closing quote, or -1; checks the length of the value.
    qsizetype quoted(qsizetype i, char16_t quote)
    {
        const qsizetype start = i;
        for (; i < m_u.n; ++i) {
            const char16_t c = m_u.at(i);
            if (c == quote) {
                checkValue((i - start) * Units::bytesPerUnit);
                return i + 1;
            }
            if (c == '\n')
                ++m_line;
        }
        return -1;
    }

    void checkValue(qint64 bytes) const
    {
        if (bytes > XmlLimits::MaxValueBytes)
            throw EXmlLimit(EXmlLimit::ValueSize,
                            QStringLiteral("文件第%1行的属性值有%2，超过了每个属性值%3的上限，不是本系统的文件。")
                                .arg(m_line)
                                .arg(XmlSizeText(bytes), XmlSizeText(XmlLimits::MaxValueBytes)));
    }

    // A DOCTYPE: its external identifiers are quoted; an internal subset opens with '['.
    qsizetype declaration(qsizetype i)
    {
        for (; i < m_u.n; ++i) {
            const char16_t c = m_u.at(i);
            if (c == '>')
                return i + 1;
            if (c == '[')
                refuseInternalSubset(i + 1);
            if (c == '"' || c == '\'') {
                i = quoted(i + 1, c) - 1;
                if (i < 0)
                    return -1;
            } else if (c == '\n') {
                ++m_line;
            }
        }
        return -1;
    }

    // An internal subset is refused whatever it declares; one that declares entities is told
    // as such.
    [[noreturn]] void refuseInternalSubset(qsizetype i) const
    {
        for (; i < m_u.n && m_u.at(i) != ']'; ++i)
            if (startsWith(i, "<!ENTITY"))
                RefuseEntityDeclaration();
        RefuseInternalDtd();
    }

    qsizetype endTag(qsizetype i)
    {
        if (m_depth > 0)
            --m_depth;
        return skipTo(i, ">");
    }

    qsizetype startTag(qsizetype i)
    {
        const int line = m_line;
        if (++m_elements > XmlLimits::MaxElements)
            throw EXmlLimit(EXmlLimit::Elements,
                            QStringLiteral("文件的元素超过了%1个的上限（第%2行），不是本系统的文件。")
                                .arg(XmlLimits::MaxElements)
                                .arg(line));
        int attributes = 0;
        char16_t last = 0;
        for (; i < m_u.n; ++i) {
            const char16_t c = m_u.at(i);
            if (c == '>') {
                if (last != '/' && ++m_depth > XmlLimits::MaxDepth)
                    throw EXmlLimit(EXmlLimit::Depth,
                                    QStringLiteral("文件第%1行的元素嵌套超过了%2层的上限，不是本系统的文件。")
                                        .arg(line)
                                        .arg(XmlLimits::MaxDepth));
                return i + 1;
            }
            if (c == '"' || c == '\'') {
                i = quoted(i + 1, c) - 1;
                if (i < 0)
                    return -1;
            } else if (c == '=') {
                if (++attributes > XmlLimits::MaxAttributes)
                    throw EXmlLimit(
                        EXmlLimit::Attributes,
                        QStringLiteral(
                            "文件第%1行的元素有%2个以上的属性，超过了每个元素%2个属性的上限，不是本系统的文件。")
                            .arg(line)
                            .arg(XmlLimits::MaxAttributes));
            } else if (c == '\n') {
                ++m_line;
            }
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
                last = c;
        }
        return -1;
    }

    Units m_u;
    int m_line = 1;
    int m_depth = 0;
    int m_elements = 0;
};

}  // namespace

TXmlTextForm XmlTextForm(const QByteArray &bytes)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype n = bytes.size();
    if (bytes.startsWith(QByteArray("\xFF\xFE\x00\x00", 4)) || bytes.startsWith(QByteArray("\x00\x00\xFE\xFF", 4)))
        return TXmlTextForm::Unsupported;  // UCS-4
    if (bytes.startsWith("\xFF\xFE"))
        return TXmlTextForm::Utf16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return TXmlTextForm::Utf16BE;
    if (n >= 4 && p[0] == '<' && p[1] == 0 && p[2] != 0)
        return TXmlTextForm::Utf16LE;
    if (n >= 4 && p[0] == 0 && p[1] == '<')
        return TXmlTextForm::Utf16BE;
    qsizetype i = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < n && (p[i] == ' ' || p[i] == '\t' || p[i] == '\r' || p[i] == '\n'))
        ++i;
    if (i >= n || p[i] != '<' || (i + 1 < n && p[i + 1] == 0))
        return TXmlTextForm::Unsupported;
    return TXmlTextForm::Bytes;
}

void ScanXmlLimits(const QByteArray &bytes)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
    switch (XmlTextForm(bytes)) {
    case TXmlTextForm::Bytes: TLimitScan<TByteUnits>(TByteUnits{p, bytes.size()}).run(); break;
    case TXmlTextForm::Utf16LE: TLimitScan<TUtf16Units<false>>(TUtf16Units<false>{p, bytes.size() / 2}).run(); break;
    case TXmlTextForm::Utf16BE: TLimitScan<TUtf16Units<true>>(TUtf16Units<true>{p, bytes.size() / 2}).run(); break;
    case TXmlTextForm::Unsupported: break;  // refused by the parse
    }
}

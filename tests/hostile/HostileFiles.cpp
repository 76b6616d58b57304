#include "HostileFiles.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringEncoder>

namespace {
// The fields of the import herbal-material inspection form, by control.
struct TField {
    const char *control;
    const char *type;
    const char *field;
};
const TField kFields[] = {
    {"VerifyCode", "Edit", "VerifyCode"},       {"E_1", "Edit", "HSCode"},
    {"Edit101", "Edit", "HerbNameChinese"},     {"Edit102", "Edit", "HerbNameEnglish"},
    {"Edit103", "Edit", "HerbAlias"},           {"Edit104", "Edit", "LatinName"},
    {"Edit105", "Edit", "PackageSpec"},         {"Edit106", "Edit", "ApprovalNo"},
    {"edit208", "CheckBox", "OneTimeApproval"}, {"Edit110", "Edit", "Quantity"},
    {"Edit114", "DateTime", "ShippingDate"},    {"Edit118", "DateTime", "ArrivalDate"},
    {"Edit124", "Edit", "ApplicantName"},       {"Edit125", "Edit", "ApplicantAddress"},
};

QString escaped(const QString &text)
{
    QString s = text;
    s.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    s.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    s.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    s.replace(QLatin1Char('\r'), QLatin1String("&#13;"));
    s.replace(QLatin1Char('\n'), QLatin1String("&#10;"));
    return s;
}

// A data file of the kind with its usual entries and whatever a case adds.
struct TDoc {
    QString configType;
    QString prolog;  // between the declaration and the root
    QString relations;  // inside ui-relation
    QString data;  // after the usual data entries
    QString fields;  // after the usual field entries
    QHash<QString, QString> values;  // field -> value (plain text, escaped here)
    QString encoding = QStringLiteral("UTF-8");

    QString text() const
    {
        QString s = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n").arg(encoding) + prolog;
        s += QStringLiteral("<document>\n  <config-type value=\"%1\"/>\n").arg(escaped(configType));
        s += QStringLiteral("  <ui-relation>") + relations + QStringLiteral("</ui-relation>\n  <ui-data>\n");
        for (const TField &f : kFields)
            s += QStringLiteral("    <entry type=\"%1\" name=\"%2\" Field=\"%3\"/>\n")
                     .arg(QLatin1String(f.type), QLatin1String(f.control), QLatin1String(f.field));
        s += QStringLiteral("    <entry type=\"CheckGroup\" Field=\"Attachments\">");
        for (int i = 1; i <= 7; ++i)
            s += QStringLiteral("<item name=\"edit20%1\" key=\"%1\"/>").arg(i);
        s += QStringLiteral("</entry>\n") + data + QStringLiteral("  </ui-data>\n  <data-fields>\n");
        const QHash<QString, QString> defaults = {
            {QStringLiteral("VerifyCode"), QStringLiteral("1A2B3C4D")},
            {QStringLiteral("HerbNameChinese"), QStringLiteral("当归")},
            {QStringLiteral("OneTimeApproval"), QStringLiteral("-1")},
            {QStringLiteral("ShippingDate"), QString()},
            {QStringLiteral("Attachments"), QStringLiteral("1|$$|3")},
        };
        for (const TField &f : kFields) {
            const QString name = QLatin1String(f.field);
            s += QStringLiteral("    <field name=\"%1\" value=\"%2\"/>\n")
                     .arg(name, escaped(values.value(name, defaults.value(name))));
        }
        s += QStringLiteral("    <field name=\"Attachments\" value=\"%1\"/>\n")
                 .arg(escaped(
                     values.value(QStringLiteral("Attachments"), defaults.value(QStringLiteral("Attachments")))));
        s += fields + QStringLiteral("  </data-fields>\n</document>\n");
        return s;
    }
    QByteArray bytes() const
    {
        QStringEncoder encoder(encoding.toLatin1().constData());
        return encoder.isValid() ? QByteArray(encoder.encode(text())) : text().toUtf8();
    }
};

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

using TMake = std::function<QByteArray(TDoc &doc)>;

// A case whose file is a document of the kind, shaped by make.
std::function<void(const QString &, const QString &)> document(TMake make)
{
    return [make](const QString &path, const QString &configType) {
        TDoc doc;
        doc.configType = configType;
        writeBytes(path, make(doc));
    };
}

QString repeated(const QString &piece, int count)
{
    QString s;
    s.reserve(piece.size() * count);
    for (int i = 0; i < count; ++i)
        s += piece;
    return s;
}

QString numbered(const QString &pattern, int count)
{
    QString s;
    for (int i = 0; i < count; ++i)
        s += pattern.arg(i);
    return s;
}

QList<THostileFile> makeFiles()
{
    using O = THostileFile;
    const QString formatError = QStringLiteral("XML文件格式错误（第");
    const QString entities = QStringLiteral("XML文件格式错误：文件声明了实体（DOCTYPE中的ENTITY），不予读取。");
    const qint64 kb = 1024, mb = 1024 * 1024;
    QList<THostileFile> files;
    auto add = [&files](const QString &name, std::function<void(const QString &, const QString &)> write,
                        THostileFile::TOutcome outcome, const QString &message = QString(), int messages = 0,
                        const QString &clipped = QString()) {
        files.append(THostileFile{name, std::move(write), outcome, message, messages, clipped});
    };

    // A well-made file in each encoding, for comparison.
    add(QStringLiteral("good file in UTF-8"), document([](TDoc &d) { return d.bytes(); }), O::Prints);
    add(QStringLiteral("good file in GBK"), document([](TDoc &d) {
            d.encoding = QStringLiteral("GBK");
            return d.bytes();
        }),
        O::Prints);
    add(QStringLiteral("good file in UTF-16"), document([](TDoc &d) {
            d.encoding = QStringLiteral("UTF-16");
            QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
            return QByteArray(encoder.encode(d.text()));
        }),
        O::Prints);

    // Long values print only what their box shows.
    add(QStringLiteral("value of 256 KB without break opportunities, as long as a value may be"),
        document([kb](TDoc &d) {
            d.values.insert(QStringLiteral("HerbNameChinese"), QString(int(256 * kb) - 64, QLatin1Char('W')));
            return d.bytes();
        }),
        O::Prints, QString(), 0, QStringLiteral("edit101"));
    add(QStringLiteral("four values of 250 KB, as much as a file may hold"), document([](TDoc &d) {
            for (const char *field : {"HerbNameChinese", "HerbNameEnglish", "HerbAlias", "ApplicantAddress"})
                d.values.insert(QLatin1String(field), QString(255000, QLatin1Char('V')));
            return d.bytes();
        }),
        O::Prints, QString(), 0, QStringLiteral("edit101"));
    add(QStringLiteral("Chinese value of 85,000 characters"), document([](TDoc &d) {
            d.values.insert(QStringLiteral("HerbNameChinese"), QString(85000, QChar(0x836F)));
            return d.bytes();
        }),
        O::Prints, QString(), 0, QStringLiteral("edit101"));
    add(QStringLiteral("value of 20,000 short lines"), document([](TDoc &d) {
            d.values.insert(QStringLiteral("HerbNameChinese"), repeated(QStringLiteral("归\r\n"), 20000));
            return d.bytes();
        }),
        O::Prints, QString(), 0, QStringLiteral("edit101"));
    add(QStringLiteral("value of 85,000 zero-width characters"), document([](TDoc &d) {
            d.values.insert(QStringLiteral("HerbNameChinese"),
                            QStringLiteral("当归") + QString(85000, QChar(0x200B)) + QStringLiteral("止"));
            return d.bytes();
        }),
        O::Prints, QString(), 0, QStringLiteral("edit101"));
    add(QStringLiteral("value of 400,000 characters without break opportunities"), document([](TDoc &d) {
            d.values.insert(QStringLiteral("HerbNameChinese"), QString(400000, QLatin1Char('A')));
            return d.bytes();
        }),
        O::Refused, QStringLiteral("文件第25行的属性值有390.63 KB，超过了每个属性值256 KB的上限"));
    add(QStringLiteral("value of 9.5 MB"), document([mb](TDoc &d) {
            d.values.insert(QStringLiteral("HerbNameChinese"), QString(int(9.5 * mb), QLatin1Char('A')));
            return d.bytes();
        }),
        O::Refused, QStringLiteral("文件\""));

    // Relations that repeat their dependents: each change handles a dependent once.
    add(QStringLiteral("relations repeating a dependent 3,000 times"), document([](TDoc &d) {
            d.relations = QStringLiteral("<r name=\"edit208\" type=\"CheckBox\">")
                          + repeated(QStringLiteral("<d name=\"edit201\"/>"), 3000) + QStringLiteral("</r>")
                          + QStringLiteral("<r name=\"edit201\" type=\"CheckBox\">")
                          + repeated(QStringLiteral("<d name=\"Edit102\"/>"), 3000) + QStringLiteral("</r>");
            // Ticked, then unticked again: every dependent is disabled once more.
            d.data = QStringLiteral("<entry type=\"CheckBox\" name=\"edit208\" Field=\"Off\"/>\n");
            d.fields = QStringLiteral("<field name=\"Off\" value=\"0\"/>\n");
            return d.bytes();
        }),
        O::Prints);
    add(QStringLiteral("relations toggled 1,000 times"), document([](TDoc &d) {
            d.relations = QStringLiteral("<r name=\"edit208\" type=\"CheckBox\">")
                          + repeated(QStringLiteral("<d name=\"edit201\"/>"), 2000) + QStringLiteral("</r>")
                          + QStringLiteral("<r name=\"edit201\" type=\"CheckBox\">")
                          + repeated(QStringLiteral("<d name=\"Edit102\"/>"), 2000) + QStringLiteral("</r>");
            d.data = repeated(QStringLiteral("<e type=\"CheckBox\" name=\"edit208\" Field=\"Off\"/>"
                                             "<e type=\"CheckBox\" name=\"edit208\" Field=\"On\"/>\n"),
                              1000);
            d.fields = QStringLiteral("<field name=\"Off\" value=\"0\"/><field name=\"On\" value=\"-1\"/>\n");
            return d.bytes();
        }),
        O::Refused, QStringLiteral("文件中控件之间的关联太多"));

    // Sizes and counts.
    add(QStringLiteral("one element with 40,000 attributes"), document([](TDoc &d) {
            d.fields = QStringLiteral("<field name=\"x\" ") + numbered(QStringLiteral("a%1=\"\" "), 40000)
                       + QStringLiteral("/>\n");
            return d.bytes();
        }),
        O::Refused, QStringLiteral("文件第"));
    add(QStringLiteral("one element with 90,000 attributes"), document([](TDoc &d) {
            d.fields
                = QStringLiteral("<field ") + numbered(QStringLiteral("a%1=\"\" "), 90000) + QStringLiteral("/>\n");
            return d.bytes();
        }),
        O::Refused, QStringLiteral("文件第"));
    add(QStringLiteral("many attributes in UTF-16"), document([](TDoc &d) {
            d.encoding = QStringLiteral("UTF-16");
            d.fields
                = QStringLiteral("<field ") + numbered(QStringLiteral("a%1=\"中\" "), 1000) + QStringLiteral("/>\n");
            QStringEncoder encoder(QStringEncoder::Utf16BE, QStringEncoder::Flag::WriteBom);
            return QByteArray(encoder.encode(d.text()));
        }),
        O::Refused, QStringLiteral("文件第"));
    add(QStringLiteral("1 MB of small elements"), document([mb](TDoc &d) {
            d.fields = repeated(QStringLiteral("<a/>"), int((mb - 8192) / 4));
            return d.bytes();
        }),
        O::Refused, QStringLiteral("文件的元素超过了"));
    add(
        QStringLiteral("250 MB file"),
        [mb](const QString &path, const QString &configType) {
            TDoc d;
            d.configType = configType;
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return;
            file.write(d.bytes());
            file.resize(250 * mb);  // the rest is a hole, read by nobody
        },
        O::Refused, QStringLiteral("文件\""));
    add(QStringLiteral("nesting 5,000 deep"), document([](TDoc &d) {
            d.fields = repeated(QStringLiteral("<a>"), 5000) + repeated(QStringLiteral("</a>"), 5000);
            return d.bytes();
        }),
        O::Refused, QStringLiteral("文件第"));

    // Floods of problems, one per entry.
    add(QStringLiteral("4,000 entries with a wrong check-box value"), document([](TDoc &d) {
            d.data = numbered(QStringLiteral("<e type=\"CheckBox\" name=\"edit208\" Field=\"b%1\"/>\n"), 4000);
            d.fields = numbered(QStringLiteral("<field name=\"b%1\" value=\"maybe\"/>\n"), 4000);
            return d.bytes();
        }),
        O::Prints, QStringLiteral("Field\"b0\"的值:\"maybe\"不是布尔型格式，\r\n正确格式应为：0, -1"), 11);
    add(QStringLiteral("4,000 entries without a report object"), document([](TDoc &d) {
            d.data = numbered(QStringLiteral("<e type=\"Edit\" name=\"Nowhere%1\" Field=\"HSCode\"/>\n"), 4000);
            return d.bytes();
        }),
        O::Prints, QStringLiteral("报表控件未找到！ Nowhere0"), 11);
    add(QStringLiteral("wrong check-box value of 200,000 characters"), document([](TDoc &d) {
            d.values.insert(QStringLiteral("OneTimeApproval"), QString(200000, QLatin1Char('x')));
            return d.bytes();
        }),
        O::Prints,
        QStringLiteral("Field\"OneTimeApproval\"的值:\"") + QString(60, QLatin1Char('x'))
            + QStringLiteral("…\"不是布尔型格式，\r\n正确格式应为：0, -1"),
        1);
    add(QStringLiteral("100,000 bad entries"), document([](TDoc &d) {
            d.data = repeated(QStringLiteral("<e type=\"x\" name=\"edit208\" Field=\"b\"/>"), 100000);
            d.fields = QStringLiteral("<field name=\"b\" value=\"maybe\"/>\n");
            return d.bytes();
        }),
        O::Refused, QStringLiteral("文件\""));

    // Declarations.
    add(QStringLiteral("DOCTYPE with attribute defaults"), document([](TDoc &d) {
            d.prolog = QStringLiteral("<!DOCTYPE document [<!ATTLIST field value CDATA \"injected\">]>\n");
            d.fields = QStringLiteral("<field name=\"HSCode\"/>\n");
            return d.bytes();
        }),
        O::Refused, QStringLiteral("XML文件格式错误：文件的DOCTYPE带有内部DTD声明，不予读取。"));
    add(QStringLiteral("external entity"), document([](TDoc &d) {
            d.prolog = QStringLiteral("<!DOCTYPE document [<!ENTITY secret SYSTEM \"file:///etc/passwd\">]>\n");
            d.values.insert(QStringLiteral("HerbNameChinese"), QStringLiteral("x"));
            return d.bytes().replace("value=\"x\"", "value=\"&secret;\"");
        }),
        O::Refused, entities);
    add(QStringLiteral("parameter entity"), document([](TDoc &d) {
            d.prolog = QStringLiteral("<!DOCTYPE document [<!ENTITY % p SYSTEM \"file:///etc/passwd\"> %p;]>\n");
            return d.bytes();
        }),
        O::Refused, entities);
    add(QStringLiteral("entity expansion"), document([](TDoc &d) {
            QString dtd = QStringLiteral("<!DOCTYPE document [<!ENTITY l0 \"lol\">");
            for (int i = 1; i < 10; ++i)
                dtd += QStringLiteral("<!ENTITY l%1 \"%2\">")
                           .arg(i)
                           .arg(repeated(QStringLiteral("&l%1;").arg(i - 1), 10));
            d.prolog = dtd + QStringLiteral("]>\n");
            d.values.insert(QStringLiteral("HerbNameChinese"), QStringLiteral("x"));
            return d.bytes().replace("value=\"x\"", "value=\"&l9;\"");
        }),
        O::Refused, entities);
    add(QStringLiteral("external DTD on the network"), document([](TDoc &d) {
            d.prolog = QStringLiteral("<!DOCTYPE document SYSTEM \"http://127.0.0.1:9/evil.dtd\">\n");
            return d.bytes();
        }),
        O::Prints);

    // Encodings.
    add(QStringLiteral("encoding outside the allowed ones"), document([](TDoc &d) {
            d.encoding = QStringLiteral("ISO-8859-1");
            return d.text().toLatin1();
        }),
        O::Refused, QStringLiteral("XML文件格式错误：不支持的字符编码\"ISO-8859-1\"。"));
    add(QStringLiteral("declared UTF-8, GBK bytes"), document([](TDoc &d) {
            d.encoding = QStringLiteral("GBK");
            return d.bytes().replace("encoding=\"GBK\"", "encoding=\"UTF-8\"");
        }),
        O::Refused, formatError);
    add(QStringLiteral("UCS-4 text"), document([](TDoc &d) {
            QStringEncoder encoder(QStringEncoder::Utf32LE, QStringEncoder::Flag::WriteBom);
            d.encoding = QStringLiteral("UCS-4");
            return QByteArray(encoder.encode(d.text()));
        }),
        O::Refused, QStringLiteral("XML文件格式错误：文件不是XML文本"));
    add(QStringLiteral("NUL byte inside a value"), document([](TDoc &d) {
            d.values.insert(QStringLiteral("HerbNameChinese"), QStringLiteral("x"));
            return d.bytes().replace("value=\"x\"", QByteArray("value=\"a\0b\"", 10));
        }),
        O::Refused, formatError);

    // Structure.
    add(QStringLiteral("duplicate attributes"), document([](TDoc &d) {
            d.fields = QStringLiteral("<field name=\"a\" name=\"b\"/>\n");
            return d.bytes();
        }),
        O::Refused, formatError);
    add(QStringLiteral("two roots"), document([](TDoc &d) { return d.bytes() + "<document/>\n"; }), O::Refused,
        formatError);
    add(QStringLiteral("truncated file"), document([](TDoc &d) {
            const QByteArray b = d.bytes();
            return b.left(b.size() / 2);
        }),
        O::Refused, formatError);
    add(
        QStringLiteral("binary garbage"),
        [](const QString &path, const QString &) {
            QByteArray b(4096, '\0');
            quint32 x = 12345;
            for (char &c : b) {
                x = x * 1103515245u + 12345u;
                c = char(x >> 24);
            }
            b[0] = '<';
            writeBytes(path, b);
        },
        O::Refused, QStringLiteral("XML文件格式错误"));
    add(
        QStringLiteral("empty file"), [](const QString &path, const QString &) { writeBytes(path, QByteArray()); },
        O::Refused, QStringLiteral("XML文件格式错误：文件是空的。"));
    add(
        QStringLiteral("file of another kind"),
        [](const QString &path, const QString &) {
            TDoc d;
            d.configType = QStringLiteral("医疗器械变更申请");
            writeBytes(path, d.bytes());
        },
        O::Closed, QStringLiteral("该文件类型不匹配，凭重新选取"));
    add(
        QStringLiteral("directory"), [](const QString &path, const QString &) { QDir().mkpath(path); }, O::Closed,
        QStringLiteral("配置文件名不正确，请检查！"));
    return files;
}
}  // namespace

const QList<THostileFile> &HostileFiles()
{
    static const QList<THostileFile> files = makeFiles();
    return files;
}

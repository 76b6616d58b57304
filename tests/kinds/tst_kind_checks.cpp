// The machine checks every kind passes, one row per kind of the catalogue:
// - its definition file against its window: the four sections, the kind's config-type, one data
//   entry per input control, entries that name existing controls, field entries for every Field,
//   and relation names spelled as the controls' own names;
// - its template against its window: one data object per input control, no other data objects
//   than those and the fixed objects of print preparation, A4 portrait pages, nothing off the
//   paper;
// - its printout: a data file with every field filled with a distinct marker, exported with
//   shenbao-pdf, shows each marker inside its object's box on the right page, and the data check
//   code on every page.
// A kind whose definition file or template is missing fails, naming the file: these are the checks
// that every kind is whole, so a missing piece must never pass as a skip.

#include "Components.h"
#include "ConfigedBase.h"
#include "DateTimePicker.h"
#include "Kinds.h"
#include "ShortDate.h"
#include "XmlDocument.h"
#include "frReport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <functional>
#include <memory>

#include "KindFixture.h"

using kindfixture::FileNameOf;
using kindfixture::InputControls;
using kindfixture::IsInputControl;

namespace {

// Deleter for XmlDocPtr, so a parsed document is released with xmlFreeDoc on every return path,
// including the early returns that a failing QVERIFY makes.
struct XmlDocFree {
    void operator()(xmlDoc *doc) const { xmlFreeDoc(doc); }
};
using XmlDocPtr = std::unique_ptr<xmlDoc, XmlDocFree>;

// Turns a libxml2 string into a QString by decoding UTF-8; a null pointer gives a null QString,
// which never equals a non-empty name.
QString Utf8(const xmlChar *text)
{
    return text ? QString::fromUtf8(reinterpret_cast<const char *>(text)) : QString();
}

// Tells an attribute that is present but empty apart from one that is absent, which Attr cannot
// do, since both give an empty string.
bool HasAttr(xmlNode *node, const char *name)
{
    return xmlHasProp(node, reinterpret_cast<const xmlChar *>(name)) != nullptr;
}

QString Attr(xmlNode *node, const char *name)
{
    // xmlGetProp hands back a copy that the caller owns, so it is converted first and then freed;
    // the returned QString keeps no pointer into libxml memory.
    xmlChar *value = xmlGetProp(node, reinterpret_cast<const xmlChar *>(name));
    const QString text = Utf8(value);
    xmlFree(value);
    return text;
}

QList<xmlNode *> ChildElements(xmlNode *node)
{
    QList<xmlNode *> children;
    // Walks only the direct children and keeps the element nodes, skipping text, comment and other
    // nodes; a null node gives an empty list.
    for (xmlNode *child = node ? node->children : nullptr; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE)
            children.append(child);
    return children;
}

// The first child element of the root with exactly that name, as the engine picks its sections.
xmlNode *Section(xmlNode *root, const char *name)
{
    for (xmlNode *child : ChildElements(root))
        if (Utf8(child->name) == QLatin1String(name))
            return child;
    return nullptr;
}

QString DefinitionPath(const TKindInfo &kind)
{
    // Joins the sys folder under the build's binary directory with FileNameOf of the kind's config
    // file; rowKind, definitionMatchesWindow and markersPrintInTheirBoxes all read the file at
    // this one path.
    return QStringLiteral(SHENBAO_BIN_DIR "/sys/") + FileNameOf(kind.configFile);
}

// Objects that print preparation fills, beside the data objects named after controls.
const QStringList kFixedObjects = {
    QStringLiteral("verifycode1"), QStringLiteral("verifycode2"), QStringLiteral("verifycode3"),
    QStringLiteral("scpmc"),       QStringLiteral("ssqdw"),       QStringLiteral("slcdw"),
};

// Objects that a printout places off its paper on purpose: rules kept above the paper of the
// import herbal-material inspection form, which print nothing.
const QHash<QString, QStringList> kOffPaper = {
    {QStringLiteral("YPZCSQ"),
     {QStringLiteral("Line5"), QStringLiteral("Line6"), QStringLiteral("Line10"), QStringLiteral("Line12"),
      QStringLiteral("Line13"), QStringLiteral("Line7"), QStringLiteral("Line8"), QStringLiteral("Line9"),
      QStringLiteral("Line18"), QStringLiteral("Line19")}},
};

bool IsDataObject(const TfrView *object)
{
    // Only memo objects count, and a memo whose name begins with "Memo" in any case is left out,
    // so a memo named Edit3 is a data object while Memo12 or memoTitle is not.
    return object->Type() == gtMemo && !object->Name.startsWith(QLatin1String("Memo"), Qt::CaseInsensitive);
}

// The data objects of a template by lower-case name, each with its page index.
QHash<QString, int> DataObjects(const TfrReport &report)
{
    // Names are stored lower-cased so lookups match control names whatever their case; if two
    // pages hold objects with one name, the later page's index wins because insert replaces.
    QHash<QString, int> objects;
    for (int p = 0; p < report.Pages().Count(); ++p) {
        const TfrPage *page = report.Pages()[p];
        for (int i = 0; i < page->Count(); ++i)
            if (IsDataObject(page->Object(i)))
                objects.insert(page->Object(i)->Name.toLower(), p);
    }
    return objects;
}

// One word of pdftotext -bbox output, its box in report units.
struct PdfWord {
    // Zero-based page index, counted from the page elements in file order.
    int page = 0;
    QRectF box;
    QString text;
};

QList<PdfWord> ReadWords(const QString &bboxHtml)
{
    QFile file(bboxHtml);
    // A file that cannot be opened gives an empty list, which markersPrintInTheirBoxes then fails
    // on.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<PdfWord> words;
    QXmlStreamReader xml(&file);
    // Starts at -1 so that the first page element makes it 0, matching the page indices that
    // DataObjects records.
    int page = -1;
    // pdftotext gives coordinates in PDF points, 72 to the inch; multiplying by frUnitsPerInch/72
    // puts them in the units of report objects, so a word at xMin 72 lands at frUnitsPerInch, one
    // inch from the left edge.
    const double toUnits = frUnitsPerInch / 72.0;
    while (!xml.atEnd()) {
        // Only start elements matter; end elements, text and whitespace are skipped.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++page;
        } else if (xml.name() == QLatin1String("word")) {
            const auto a = xml.attributes();
            const double x0 = a.value(QLatin1String("xMin")).toDouble() * toUnits;
            const double y0 = a.value(QLatin1String("yMin")).toDouble() * toUnits;
            const double x1 = a.value(QLatin1String("xMax")).toDouble() * toUnits;
            const double y1 = a.value(QLatin1String("yMax")).toDouble() * toUnits;
            // readElementText consumes the word's text up to its end element, so the loop resumes
            // after the word.
            words.append(PdfWord{page, QRectF(QPointF(x0, y0), QPointF(x1, y1)), xml.readElementText()});
        }
    }
    return words;
}

// One check in markersPrintInTheirBoxes: the text must appear as a word whose centre lies inside
// the named object's box.
struct Expectation {
    QString object;  // the report object that must show the text
    QString text;
};

}  // namespace

// Data-driven throughout: each test's _data function calls kindRows, so every test runs once per
// kind and fetches its kindIndex.
class TestKindChecks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void definitionMatchesWindow_data() { kindRows(); }
    void definitionMatchesWindow();
    void templateMatchesWindow_data() { kindRows(); }
    void templateMatchesWindow();
    void templatePagesAndPaper_data() { kindRows(); }
    void templatePagesAndPaper();
    void markersPrintInTheirBoxes_data() { kindRows(); }
    void markersPrintInTheirBoxes();
    void textFieldsHaveLabels_data() { kindRows(); }
    void textFieldsHaveLabels();

private:
    void kindRows();
    // The kind of the row; fails the row, naming the file, when a file of the kind is missing.
    const TKindInfo *rowKind(bool needTemplate);

    // Window created by a test row; a QPointer, so cleanup sees null if the window was already
    // destroyed.
    QPointer<TEABaseForm> m_form;
};

void TestKindChecks::initTestCase()
{
    // Fails the whole run early if the sys directory is absent or the catalogue does not hold
    // exactly six kinds.
    QVERIFY(QFileInfo(QStringLiteral(SHENBAO_BIN_DIR "/sys")).isDir());
    QCOMPARE(int(AllKinds().size()), 6);
}

void TestKindChecks::cleanup()
{
    // Runs after every row, failed ones included, so a window left behind by a QVERIFY that
    // returned early is still destroyed; SkipCloseQuery is set before the delete.
    if (m_form) {
        m_form->SkipCloseQuery = true;
        delete m_form.data();
    }
    // After the delete no kind may report current(); a window that survived would carry over into
    // the next row.
    for (const TKindInfo &kind : AllKinds())
        QVERIFY2(!kind.current(), qPrintable(kind.className + QStringLiteral(" still open")));
}

void TestKindChecks::kindRows()
{
    // One int column; each row is named after its kind's className so failures name the kind, and
    // the test body looks the kind up by index in AllKinds.
    QTest::addColumn<int>("kindIndex");
    for (int i = 0; i < int(AllKinds().size()); ++i)
        QTest::newRow(qPrintable(AllKinds()[size_t(i)].className)) << i;
}

void TestKindChecks::definitionMatchesWindow()
{
    const TKindInfo *kind = rowKind(false);
    if (!kind)
        return;
    m_form = kind->create(nullptr);
    QVERIFY(m_form);
    // The window must load the config file and type that the catalogue lists, otherwise the file
    // checked below would not be the one the window uses.
    QCOMPARE(m_form->ConfigFile, kind->configFile);
    QCOMPARE(m_form->ConfigType, kind->configType);
    const QString path = DefinitionPath(*kind);

    // Requirement 1: well-formed, with the four sections. No network, no entity expansion.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Parsed from memory with NONET, so no external resource is fetched; NOERROR and NOWARNING
    // keep libxml from printing, and a failed parse simply yields null.
    XmlDocPtr doc(xmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    QVERIFY2(doc, "the definition file is not well-formed XML");
    xmlNode *root = xmlDocGetRootElement(doc.get());
    QVERIFY(root);
    // Each lookup takes the first matching child of the root, so a section that appears twice is
    // checked only in its first copy.
    xmlNode *configType = Section(root, "config-type");
    xmlNode *relations = Section(root, "ui-relation");
    xmlNode *data = Section(root, "ui-data");
    xmlNode *fields = Section(root, "data-fields");
    QVERIFY2(configType, "no config-type section");
    QVERIFY2(relations, "no ui-relation section");
    QVERIFY2(data, "no ui-data section");
    QVERIFY2(fields, "no data-fields section");

    // Requirement 2.
    QVERIFY(HasAttr(configType, "value"));
    QCOMPARE(Attr(configType, "value"), m_form->ConfigType);

    // The window's input controls.
    const QList<QWidget *> inputs = InputControls(m_form);
    // Input controls must be named Edit or edit followed by digits only, or E_1, VerifyCode or
    // VerifyCryptCode: Edit12 and edit12 pass, EditName and Edit12a fail.
    static const QRegularExpression dataName(QStringLiteral("^(?:[Ee]dit\\d+|E_1|VerifyCode|VerifyCryptCode)$"));
    for (QWidget *w : inputs)
        QVERIFY2(dataName.match(w->objectName()).hasMatch(),
                 qPrintable(QStringLiteral("input control \"%1\" (%2) has no data name")
                                .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()))));
    // Checked after the name loop so that a window without input controls still fails, since the
    // loop alone would pass on an empty list.
    QVERIFY(!inputs.isEmpty());

    // Field entries directly under data-fields (requirement 4).
    QSet<QString> fieldNames;
    // Only direct children that carry a name attribute count as fields; nested elements are not
    // collected.
    for (xmlNode *field : ChildElements(fields))
        if (HasAttr(field, "name"))
            fieldNames.insert(Attr(field, "name"));

    // Data entries (requirements 3, 4, 5, 6).
    QHash<QWidget *, QStringList> bindings;  // control -> where it is bound
    // Number of data entries naming each field, checked for exactly one after the loop.
    QHash<QString, int> fieldUse;
    // Filled from RadioGroup items so that the relation check can require a controlling radio
    // button to be one of them.
    QHash<QString, xmlNode *> radioItems;  // exact item name -> its group
    const QList<xmlNode *> entries = ChildElements(data);
    for (int i = 0; i < entries.size(); ++i) {
        xmlNode *entry = entries[i];
        // Entries are numbered from 1, in document order of the element children of ui-data.
        const QString where = QStringLiteral("data entry %1").arg(i + 1);
        QVERIFY2(HasAttr(entry, "type"), qPrintable(where + QStringLiteral(" has no type")));
        QVERIFY2(HasAttr(entry, "Field"), qPrintable(where + QStringLiteral(" has no Field")));
        const QString type = Attr(entry, "type");
        const QString field = Attr(entry, "Field");
        QVERIFY2(!field.isEmpty(), qPrintable(where + QStringLiteral(" has an empty Field")));
        QVERIFY2(fieldNames.contains(field),
                 qPrintable(QStringLiteral("%1: no field entry \"%2\" directly under data-fields").arg(where, field)));
        ++fieldUse[field];

        // Looks the control up by name and records this entry as one of its bindings; a missing
        // control records nothing and returns null, so the caller fails naming it.
        auto bind = [&](const QString &name, const QString &role) -> QWidget * {
            QWidget *control = FindComponent(m_form, name);
            if (!control)
                return nullptr;
            bindings[control].append(role);
            return control;
        };

        // Group entries bind their items rather than themselves: each item's name must be a
        // control of the matching button kind, a radio button for RadioGroup and a check box for
        // CheckGroup.
        if (type == QLatin1String("RadioGroup") || type == QLatin1String("CheckGroup")) {
            const QList<xmlNode *> items = ChildElements(entry);
            QVERIFY2(!items.isEmpty(), qPrintable(where + QStringLiteral(" has no items")));
            for (xmlNode *item : items) {
                QVERIFY2(HasAttr(item, "name") && HasAttr(item, "key"),
                         qPrintable(where + QStringLiteral(": an item lacks name or key")));
                const QString name = Attr(item, "name");
                QWidget *control = bind(name, where);
                QVERIFY2(control,
                         qPrintable(QStringLiteral("%1 names \"%2\", which the window lacks").arg(where, name)));
                if (type == QLatin1String("RadioGroup")) {
                    QVERIFY2(qobject_cast<QRadioButton *>(control),
                             qPrintable(name + QStringLiteral(" is no radio button")));
                    radioItems.insert(name, entry);
                    // A RadioGroup's own name, when given, must differ from every item's name.
                    if (HasAttr(entry, "name"))
                        QVERIFY2(Attr(entry, "name") != name,
                                 qPrintable(where + QStringLiteral(": group name equals an item's")));
                } else {
                    QVERIFY2(qobject_cast<QCheckBox *>(control), qPrintable(name + QStringLiteral(" is no check box")));
                }
            }
        } else {
            // Every other entry type binds the entry's own name attribute to one control.
            QVERIFY2(HasAttr(entry, "name"), qPrintable(where + QStringLiteral(" has no name")));
            const QString name = Attr(entry, "name");
            QWidget *control = bind(name, where);
            QVERIFY2(control, qPrintable(QStringLiteral("%1 names \"%2\", which the window lacks").arg(where, name)));
            const bool isCombo = qobject_cast<QComboBox *>(control) != nullptr;
            // A ComboBox entry must name a combo box and each of its list items needs a key; any
            // other type must not name a combo box and must have no child elements.
            if (type == QLatin1String("ComboBox")) {
                QVERIFY2(isCombo, qPrintable(name + QStringLiteral(" is no combo box")));
                for (xmlNode *item : ChildElements(entry))
                    QVERIFY2(HasAttr(item, "key"), qPrintable(where + QStringLiteral(": a list item has no key")));
            } else {
                QVERIFY2(!isCombo, qPrintable(QStringLiteral("combo box %1 needs a ComboBox entry").arg(name)));
                QVERIFY2(ChildElements(entry).isEmpty(),
                         qPrintable(where + QStringLiteral(": a plain entry has items")));
            }
        }
    }

    // Every input control bound exactly once, and only input controls bound.
    for (QWidget *control : inputs) {
        // value gives an empty list for a control that nothing bound, so both zero and two
        // bindings fail, with the count and the entries.
        const QStringList where = bindings.value(control);
        QVERIFY2(where.size() == 1, qPrintable(QStringLiteral("control \"%1\" is bound %2 times (%3)")
                                                   .arg(control->objectName())
                                                   .arg(where.size())
                                                   .arg(where.join(QStringLiteral(", ")))));
    }
    // The reverse direction: a widget that an entry binds but InputControls does not list, such as
    // a label, fails here.
    for (auto it = bindings.cbegin(); it != bindings.cend(); ++it)
        QVERIFY2(
            inputs.contains(it.key()),
            qPrintable(
                QStringLiteral("\"%1\" is bound but is no input control of the window").arg(it.key()->objectName())));

    // Two entries writing one field would overwrite each other's value.
    for (auto it = fieldUse.cbegin(); it != fieldUse.cend(); ++it)
        QVERIFY2(it.value() == 1,
                 qPrintable(QStringLiteral("field \"%1\" is named by %2 data entries").arg(it.key()).arg(it.value())));

    // Relations (requirements 7 and 8), at any depth.
    std::function<void(xmlNode *)> checkRelation;
    // The lambda cannot use QVERIFY, since that would return only from the lambda, so it records
    // the first failure here and the test checks it after the walk.
    bool relationOk = true;
    QString relationError;
    checkRelation = [&](xmlNode *node) {
        for (xmlNode *child : ChildElements(node)) {
            // Once an error is set at any depth, every remaining sibling at every level is
            // skipped, so the first error found is the one reported.
            if (!relationOk)
                return;
            if (!HasAttr(child, "name")) {
                relationOk = false;
                relationError = QStringLiteral("a relation element has no name");
                return;
            }
            const QString name = Attr(child, "name");
            QWidget *control = FindComponent(m_form, name);
            if (!control) {
                relationOk = false;
                relationError = QStringLiteral("relation names \"%1\", which the window lacks").arg(name);
                return;
            }
            // Only elements with child elements control others; a leaf needs just a name that
            // resolves to a control, and the walk descends only into controlling elements.
            const bool controlling = !ChildElements(child).isEmpty();
            if (controlling) {
                // objectName must equal the relation's name character for character, so a name
                // that FindComponent resolves under another spelling still fails.
                if (!HasAttr(child, "type") || control->objectName() != name
                    || !(qobject_cast<QCheckBox *>(control) || qobject_cast<QRadioButton *>(control))) {
                    relationOk = false;
                    relationError = QStringLiteral("controlling relation \"%1\" needs a type, the exact "
                                                   "name of a check box or radio button")
                                        .arg(name);
                    return;
                }
                // radioItems is keyed by the exact item names of RadioGroup entries, so a
                // controlling radio button must appear in some group under exactly this spelling.
                if (qobject_cast<QRadioButton *>(control) && !radioItems.contains(name)) {
                    relationOk = false;
                    relationError = QStringLiteral("radio button \"%1\" controls others but is no item "
                                                   "of a RadioGroup entry spelled exactly")
                                        .arg(name);
                    return;
                }
                checkRelation(child);
            }
        }
    };
    // Starts at the ui-relation section itself, whose direct children are the top-level relations.
    checkRelation(relations);
    QVERIFY2(relationOk, qPrintable(relationError));
}

const TKindInfo *TestKindChecks::rowKind(bool needTemplate)
{
    QFETCH(int, kindIndex);
    const TKindInfo &kind = AllKinds()[size_t(kindIndex)];
    if (!QFileInfo::exists(DefinitionPath(kind))) {
        // qFail records the failure at this file's location, and the null return makes each caller
        // return at once without opening a window.
        QTest::qFail(
            qPrintable(
                QStringLiteral("the definition file %1 of %2 is missing").arg(DefinitionPath(kind), kind.className)),
            __FILE__, __LINE__);
        return nullptr;
    }
    if (needTemplate) {
        TfrReport report;
        // The template is judged by what it loads: a resource that fails to load and one without
        // data objects both leave DataObjects empty and fail with one message.
        report.LoadFromFile(kind.templateResource);
        if (DataObjects(report).isEmpty()) {
            QTest::qFail(qPrintable(QStringLiteral("the template %1 of %2 is missing or holds no data object")
                                        .arg(kind.templateResource, kind.className)),
                         __FILE__, __LINE__);
            return nullptr;
        }
    }
    return &kind;
}

void TestKindChecks::templateMatchesWindow()
{
    const TKindInfo *kind = rowKind(true);
    if (!kind)
        return;
    m_form = kind->create(nullptr);
    QVERIFY(m_form);
    QVERIFY(m_form->Report);
    // Built from the window's own Report rather than a fresh load, so the template is checked as
    // the window holds it.
    const QHash<QString, int> objects = DataObjects(*m_form->Report);

    QSet<QString> controls;
    for (QWidget *control : InputControls(m_form)) {
        const QString name = control->objectName().toLower();
        // With lower-cased names, Edit1 and edit1 count as duplicates, since both would map to one
        // object name.
        QVERIFY2(!controls.contains(name), qPrintable(QStringLiteral("two controls named %1").arg(name)));
        controls.insert(name);
        QVERIFY2(objects.contains(name),
                 qPrintable(
                     QStringLiteral("input control %1 has no data object in the template").arg(control->objectName())));
    }
    // kFixedObjects holds lower-case names, so it matches the lower-cased keys of objects
    // directly.
    for (auto it = objects.cbegin(); it != objects.cend(); ++it)
        QVERIFY2(controls.contains(it.key()) || kFixedObjects.contains(it.key()),
                 qPrintable(QStringLiteral("data object %1 is neither an input control of the window nor "
                                           "a fixed object")
                                .arg(it.key())));
}

// A field that does not print whole is named by the label beside it on the window: every
// field that holds text has one.
void TestKindChecks::textFieldsHaveLabels()
{
    const TKindInfo *kind = rowKind(true);
    if (!kind)
        return;
    m_form = kind->create(nullptr);
    QVERIFY(m_form);
    QStringList unnamed;
    for (QWidget *control : InputControls(m_form)) {
        if (qobject_cast<QAbstractButton *>(control) || control->isHidden())
            continue;  // a tick prints a mark, which always fits; a hidden field is no one's to name
        // The label is asked for by object name; every field left without one is gathered, so a
        // single failure lists them all instead of stopping at the first.
        const QString label = m_form->FieldLabel(control->objectName());
        if (label.isEmpty())
            unnamed << control->objectName();
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

void TestKindChecks::templatePagesAndPaper()
{
    const TKindInfo *kind = rowKind(true);
    if (!kind)
        return;
    TfrReport report;
    // Loaded fresh from the resource, without opening a window.
    report.LoadFromFile(kind->templateResource);
    // Exceptions are looked up by the kind's unit; a kind without an entry gets an empty list, so
    // any object off its paper fails.
    const QStringList offPaper = kOffPaper.value(kind->unit);
    // Half a unit of slack on each edge absorbs rounding in stored positions.
    constexpr double tolerance = 0.5;
    for (int p = 0; p < report.Pages().Count(); ++p) {
        const TfrPage *page = report.Pages()[p];
        const QString where = QStringLiteral("page %1").arg(p + 1);
        QVERIFY2(page->PaperSize == 9, qPrintable(where + QStringLiteral(" is not A4")));
        // Exactly two size pairs are accepted: 2100 by 2970 and 2101 by 2969.
        const bool a4 = (page->PaperWidth == 2100 && page->PaperHeight == 2970)
                        || (page->PaperWidth == 2101 && page->PaperHeight == 2969);
        QVERIFY2(a4, qPrintable(where + QStringLiteral(" has no A4 size")));
        QVERIFY2(page->Portrait, qPrintable(where + QStringLiteral(" is not portrait")));
        // Paper sizes are in tenths of a millimetre, 254 to the inch: 2100/254 is about 8.27
        // inches, and multiplying by frUnitsPerInch gives the width in object units.
        const double width = page->PaperWidth / 254.0 * frUnitsPerInch;
        const double height = page->PaperHeight / 254.0 * frUnitsPerInch;
        for (int i = 0; i < page->Count(); ++i) {
            const TfrView *o = page->Object(i);
            const bool inside = o->x >= -tolerance && o->y >= -tolerance && o->x + o->dx <= width + tolerance
                                && o->y + o->dy <= height + tolerance;
            if (inside)
                continue;
            // An object outside the paper passes only if it is listed for this kind and lies
            // wholly above the page, its bottom edge at or above 0.
            QVERIFY2(offPaper.contains(o->Name) && o->y + o->dy <= 0,
                     qPrintable(QStringLiteral("%1 on %2 lies outside the paper").arg(o->Name, where)));
        }
    }
}

void TestKindChecks::markersPrintInTheirBoxes()
{
    const TKindInfo *kind = rowKind(true);
    if (!kind)
        return;
    m_form = kind->create(nullptr);
    QVERIFY(m_form);
    QFile definition(DefinitionPath(*kind));
    QVERIFY(definition.open(QIODevice::ReadOnly));
    // Parsed as a TXmlDocument so that values can be written into data-fields and the whole
    // document serialized as the export input.
    const auto doc = TXmlDocument::Parse(definition.readAll());
    const TXmlElement root = doc->Root();

    // Field values by field name, and what each report object must then show.
    const QString code = QStringLiteral("5A7C90E1");
    QHash<QString, QString> values;
    QList<Expectation> expected;
    // Numbers the non-group entries in order, giving markers Q1, Q2 and so on; it also advances
    // for VerifyCode, so a marker number can be skipped.
    int next = 0;
    for (TXmlElement entry : root.FirstChildElement("ui-data").ChildElements()) {
        const QString type = entry.Attribute("type");
        const QString field = entry.Attribute("Field");
        const QList<TXmlElement> items = entry.ChildElements();
        // A radio group selects its first item's key; that item must then show a filled circle and
        // every other item an empty one.
        if (type == QLatin1String("RadioGroup")) {
            if (items.isEmpty())
                continue;
            values.insert(field, items.first().Attribute("key"));
            for (int i = 0; i < items.size(); ++i)
                expected.append({items[i].Attribute("name"), i == 0 ? QStringLiteral("●") : QStringLiteral("○")});
            continue;
        }
        // Every key of a check group is selected, joined with "|$$|", so keys 1 and 2 give
        // "1|$$|2" and each item must show a filled square.
        if (type == QLatin1String("CheckGroup")) {
            QStringList keys;
            for (const TXmlElement &item : items) {
                keys << item.Attribute("key");
                expected.append({item.Attribute("name"), QStringLiteral("■")});
            }
            values.insert(field, keys.join(QStringLiteral("|$$|")));
            continue;
        }
        const QString name = entry.Attribute("name");
        QWidget *control = FindComponent(m_form, name);
        QVERIFY2(control, qPrintable(name));
        QString marker = QStringLiteral("Q%1").arg(++next);
        // Compared without regard to case, so verifycode is caught too.
        if (name.compare(QLatin1String("VerifyCode"), Qt::CaseInsensitive) == 0) {
            values.insert(field, code);
            continue;  // checked with the code of every page below
        }
        // A check box field takes -1 and must print a filled square instead of its Q marker.
        if (qobject_cast<QCheckBox *>(control)) {
            values.insert(field, QStringLiteral("-1"));
            marker = QStringLiteral("■");
        } else if (qobject_cast<QPlainTextEdit *>(control)) {
            // A plain text edit's field holds the marker Base64-encoded from Latin-1 while the
            // printout must show it plain: Q3 is stored as UTM=.
            values.insert(field, QString::fromLatin1(marker.toLatin1().toBase64()));
        } else if (qobject_cast<TDateTimePicker *>(control)) {
            // Date pickers take a date instead, shifted by next so dates differ: when next is 4
            // the date is 2001-01-05, and the same FormatShortDate text is both the value and the
            // expected print.
            marker = FormatShortDate(QDate(2001, 1, 1).addDays(next));
            values.insert(field, marker);
        } else {
            values.insert(field, marker);
        }
        expected.append({name, marker});
    }
    // Writes the value attribute of each data-fields entry whose name was filled; other fields
    // keep what the file holds.
    for (TXmlElement f : root.FirstChildElement("data-fields").ChildElements())
        if (values.contains(f.Attribute("name")))
            f.SetAttribute("value", values.value(f.Attribute("name")));

    QTemporaryDir dir;
    const QString input = dir.filePath(kind->kindTag + QStringLiteral("_") + code + QStringLiteral(".qx"));
    {
        QFile out(input);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(doc->Serialize());
    }
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    QProcess export_;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());  // so Qt has nothing to say about it
    export_.setProcessEnvironment(env);
    export_.start(QStringLiteral(SHENBAO_BIN_DIR "/shenbao-pdf"), {input, pdf});
    // Waits at most 60 seconds; a timeout fails the row.
    QVERIFY(export_.waitForFinished(60000));
    const QString messages = QString::fromUtf8(export_.readAllStandardError()).trimmed();
    QVERIFY2(export_.exitCode() == 0, qPrintable(messages));
    // Any standard error output fails the row, even when the exit code is 0.
    QVERIFY2(messages.isEmpty(), qPrintable(QStringLiteral("shenbao-pdf said: ") + messages));

    const QString bbox = dir.filePath(QStringLiteral("out.html"));
    QProcess pdftotext;
    // With -bbox, pdftotext writes an XHTML file with one word element per word, carrying its box
    // in points, which ReadWords parses.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, bbox});
    QVERIFY(pdftotext.waitForFinished(60000));
    QCOMPARE(pdftotext.exitCode(), 0);
    const QList<PdfWord> words = ReadWords(bbox);
    QVERIFY(!words.isEmpty());

    const TfrReport &report = *m_form->Report;
    const QHash<QString, int> objects = DataObjects(report);
    // Finds the object by name and takes its page from DataObjects, -1 when it is no data object
    // so no word matches; the box is widened by one unit on each side, so a box at x 100 with
    // width 50 accepts word centres from 99 to 151.
    auto shown = [&](const QString &objectName, const QString &text) {
        const TfrView *object = report.FindObject(objectName);
        if (!object)
            return false;
        const int page = objects.value(object->Name.toLower(), -1);
        const QRectF box = QRectF(object->x, object->y, object->dx, object->dy).adjusted(-1, -1, 1, 1);
        for (const PdfWord &w : words)
            if (w.page == page && w.text == text && box.contains(w.box.center()))
                return true;
        return false;
    };
    for (const Expectation &e : std::as_const(expected))
        QVERIFY2(shown(e.object, e.text),
                 qPrintable(QStringLiteral("\"%1\" is not printed inside the box of %2").arg(e.text, e.object)));

    // The data check code on every page, in the page's code object.
    for (int p = 0; p < report.Pages().Count(); ++p) {
        // Page 1 uses VerifyCode and later pages VerifyCode1, VerifyCode2 and so on, so page 3
        // looks in VerifyCode2.
        const QString codeObject = p == 0 ? QStringLiteral("VerifyCode") : QStringLiteral("VerifyCode%1").arg(p);
        QVERIFY2(shown(codeObject, code),
                 qPrintable(QStringLiteral("page %1 does not print the code in %2").arg(p + 1).arg(codeObject)));
    }
}

// Builds main, which runs the private slots in declaration order, each data-driven test once per
// kind row.
QTEST_MAIN(TestKindChecks)
#include "tst_kind_checks.moc"

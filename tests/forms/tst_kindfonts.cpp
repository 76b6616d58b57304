// Every kind's window keeps its own fonts whatever font the desktop gives the program, and its
// texts stay whole at any of them: no group's title over its content, no label cut, no control
// cut off by the group it lies in.

#include "Fonts.h"
#include "KindFixture.h"
#include "ScriptedPrompter.h"

#include <QApplication>
#include <QGroupBox>
#include <QMdiArea>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QtTest>

#include <map>

using namespace kindfixture;

namespace {
// What a widget is drawn with: face, size and weight.
struct TFontUse {
    QString family;
    double pointSize = 0;
    bool bold = false;
    bool italic = false;

    bool operator==(const TFontUse &o) const
    {
        return family == o.family && pointSize == o.pointSize && bold == o.bold && italic == o.italic;
    }
};

QString Describe(const TFontUse &f)
{
    return QStringLiteral("%1 %2pt%3%4")
        .arg(f.family)
        .arg(f.pointSize)
        .arg(f.bold ? QStringLiteral(" bold") : QString(), f.italic ? QStringLiteral(" italic") : QString());
}

// A widget's place in its window, by the names of the widgets down to it: unique even where
// Qt's own inner widgets share a name.
QString PathOf(const QWidget *w, const QWidget *window)
{
    QStringList names;
    for (; w && w != window; w = w->parentWidget()) {
        const QWidget *parent = w->parentWidget();
        QString name = w->objectName();
        if (name.isEmpty())
            name = QString::fromLatin1(w->metaObject()->className());
        if (parent) {
            int index = 0;
            for (const QObject *sibling : parent->children()) {
                if (sibling == w)
                    break;
                if (sibling->isWidgetType() && sibling->objectName() == w->objectName())
                    ++index;
            }
            if (index)
                name += QStringLiteral("#%1").arg(index);
        }
        names.prepend(name);
    }
    return names.join(QLatin1Char('/'));
}

// The text widgets of a window: its labels, its input controls and its group boxes (whose
// titles are text too).
bool IsTextWidget(const QWidget *w)
{
    return qobject_cast<const QLabel *>(w) || qobject_cast<const QGroupBox *>(w) || IsInputControl(w);
}

std::map<QString, TFontUse> FontsOf(const QWidget *window)
{
    std::map<QString, TFontUse> fonts;
    for (const QWidget *w : window->findChildren<QWidget *>())
        if (IsTextWidget(w)) {
            const QFont f = w->font();
            fonts[PathOf(w, window)] = {f.family(), f.pointSizeF(), f.bold(), f.italic()};
        }
    return fonts;
}

// The rectangle in which a group box draws its title, in the box's coordinates.
QRect TitleRect(const QGroupBox *box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
}

// The widgets a group box lays out and shows on its face: its visible children, without the
// group boxes set into it (a group may lie over another on purpose).
QList<QWidget *> ContentOf(const QGroupBox *box)
{
    QList<QWidget *> content;
    for (QWidget *w : box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isVisible() && !qobject_cast<QGroupBox *>(w))
            content << w;
    return content;
}

const char *const kCodeLabel = "数据核对码";

// The window's visible group box that shows the data-check label: "数据校验", or the "提醒"
// group that covers it.
QGroupBox *DataCheckGroup(const QWidget *window)
{
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->text() == U(kCodeLabel) && label->isVisible())
            return qobject_cast<QGroupBox *>(label->parentWidget());
    return nullptr;
}
}  // namespace

class TestKindFonts : public QObject {
    Q_OBJECT
    std::unique_ptr<TScriptedPrompter> prompts;
    std::unique_ptr<QMdiArea> area;
    QFont desktopFont;

    // Makes a window of the kind under the given application font, maximised in a frame the
    // size of a small screen.
    TEABaseForm *Open(const QString &className, const QFont &applicationFont);
    // Turns to each page in turn and runs check on the page shown.
    template <class Check>
    void ForEachPage(TEABaseForm *form, Check check);

private Q_SLOTS:
    void initTestCase()
    {
        InstallFontSubstitutions();
        desktopFont = QApplication::font();
        // Run under a scaled screen, the test really has one.
        const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
        if (!scale.isEmpty())
            QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), scale.toDouble());
    }
    void init() { prompts = std::make_unique<TScriptedPrompter>(); }
    void cleanup()
    {
        CloseAllForms();
        area.reset();
        QApplication::setFont(desktopFont);
        QCOMPARE(prompts->Unexpected, QStringList());
        prompts.reset();
    }

    void fontsDoNotFollowTheDesktop_data();
    void fontsDoNotFollowTheDesktop();
    void groupTitlesClearTheirContent_data();
    void groupTitlesClearTheirContent();
    void textsAreWhole_data();
    void textsAreWhole();
};

TEABaseForm *TestKindFonts::Open(const QString &className, const QFont &applicationFont)
{
    CloseAllForms();
    area.reset();
    QApplication::setFont(applicationFont);
    area = std::make_unique<QMdiArea>();
    area->resize(1024, 768);
    TEABaseForm *form = Kind(className).create(area.get());
    area->show();
    form->showMaximized();
    if (!QTest::qWaitForWindowExposed(area.get()))
        qWarning("the frame was not shown");
    return form;
}

template <class Check>
void TestKindFonts::ForEachPage(TEABaseForm *form, Check check)
{
    auto *pages = form->findChild<QTabWidget *>();
    QVERIFY(pages);
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QCoreApplication::processEvents();
        check(pages->widget(i), pages->tabText(i));
        if (QTest::currentTestFailed())
            return;
    }
}

// Font rows: the application font as the desktop sets it, from a small one to a large one.
static void AddFontRows()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QFont>("applicationFont");
    for (const TKindInfo &kind : AllKinds())
        for (int points : {9, 12, 16}) {
            QFont font(QStringLiteral("Noto Sans"));
            font.setPointSize(points);
            QTest::newRow(qPrintable(QStringLiteral("%1 %2pt").arg(kind.className).arg(points)))
                << kind.className << font;
        }
}

void TestKindFonts::fontsDoNotFollowTheDesktop_data()
{
    AddFontRows();
}

// Every label, group and input control is drawn in the same font whatever the application font:
// the window states its own, and so do the texts that differ from it. Compared with the window
// made under a bold italic serif application font of another size, so that any face, size,
// weight or slant taken from the desktop shows.
void TestKindFonts::fontsDoNotFollowTheDesktop()
{
    QFETCH(QString, className);
    QFETCH(QFont, applicationFont);
    RequireKindFiles(Kind(className));

    QFont other(QStringLiteral("Noto Serif"));
    other.setPointSize(applicationFont.pointSize() > 12 ? 7 : 20);
    other.setBold(true);
    other.setItalic(true);
    const std::map<QString, TFontUse> reference = FontsOf(Open(className, other));
    const std::map<QString, TFontUse> fonts = FontsOf(Open(className, applicationFont));

    QVERIFY(fonts.size() > 20);
    QCOMPARE(fonts.size(), reference.size());
    QStringList differ;
    for (const auto &[path, use] : fonts) {
        const auto it = reference.find(path);
        QVERIFY2(it != reference.end(), qPrintable(path));
        if (!(it->second == use))
            differ << QStringLiteral("%1: %2, %3").arg(path, Describe(use), Describe(it->second));
    }
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QLatin1Char('\n'))));

    // The window's own font is the small sans face it states; the input controls hold their
    // values in it or in the 9-point face of a list they stand in.
    const TEABaseForm *form = Kind(className).current();
    QVERIFY(form);
    const QFont stated = form->widget()->font();
    QCOMPARE(stated.family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(stated.pointSizeF(), 8.0);
    QVERIFY(!stated.bold());
    QVERIFY(!stated.italic());
    for (const QWidget *w : form->findChildren<QWidget *>())
        if (IsInputControl(w)) {
            const double size = w->font().pointSizeF();
            QVERIFY2(size == 8.0 || size == 9.0, qPrintable(PathOf(w, form) + QStringLiteral(" %1pt").arg(size)));
        }
}

void TestKindFonts::groupTitlesClearTheirContent_data()
{
    AddFontRows();
}

// A group's title stands clear of everything the group shows: above all, the title of the
// data-check group ("数据校验", or "提醒" over it) clear of the label "数据核对码" and the code.
void TestKindFonts::groupTitlesClearTheirContent()
{
    QFETCH(QString, className);
    QFETCH(QFont, applicationFont);
    TEABaseForm *form = Open(className, applicationFont);

    QGroupBox *check = DataCheckGroup(form);
    QVERIFY2(check, "no visible group shows the label 数据核对码");
    QVERIFY(!check->title().isEmpty());
    QLabel *codeLabel = LabelWithText(check, U(kCodeLabel));
    QVERIFY(codeLabel);
    const QRect checkTitle(check->mapTo(form, TitleRect(check).topLeft()), TitleRect(check).size());
    QVERIFY(checkTitle.isValid());
    QVERIFY2(!checkTitle.intersects(RectIn(codeLabel, form)),
             qPrintable(QStringLiteral("title %1,%2 %3x%4 over label %5,%6 %7x%8")
                            .arg(checkTitle.x())
                            .arg(checkTitle.y())
                            .arg(checkTitle.width())
                            .arg(checkTitle.height())
                            .arg(RectIn(codeLabel, form).x())
                            .arg(RectIn(codeLabel, form).y())
                            .arg(codeLabel->width())
                            .arg(codeLabel->height())));
    QVERIFY(!checkTitle.intersects(RectIn(Kind(className).current()->VerifyCodeEdit, form)));

    ForEachPage(form, [&](QWidget *page, const QString &pageName) {
        int groups = 0;
        for (QGroupBox *box : page->findChildren<QGroupBox *>()) {
            if (!box->isVisible() || box->title().isEmpty())
                continue;
            ++groups;
            const QRect title = TitleRect(box);
            QVERIFY2(title.isValid() && title.top() >= 0, qPrintable(pageName + QLatin1Char(' ') + box->objectName()));
            for (QWidget *w : ContentOf(box))
                QVERIFY2(!title.intersects(w->geometry()),
                         qPrintable(QStringLiteral("%1: the title of %2 lies over %3")
                                        .arg(pageName, box->objectName(), PathOf(w, form))));
        }
        QVERIFY2(groups > 0, qPrintable(pageName));
    });
}

void TestKindFonts::textsAreWhole_data()
{
    AddFontRows();
}

// Every label shows its whole text, and every control the whole of its face inside its group, at
// no less than the least size it needs: nothing cut or squeezed, whatever the application font.
void TestKindFonts::textsAreWhole()
{
    QFETCH(QString, className);
    QFETCH(QFont, applicationFont);
    TEABaseForm *form = Open(className, applicationFont);

    ForEachPage(form, [&](QWidget *page, const QString &pageName) {
        QStringList cut;
        int labels = 0;
        for (QLabel *label : page->findChildren<QLabel *>()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            ++labels;
            const QSize needed = label->sizeHint();
            const bool fits = label->wordWrap()
                                  ? label->heightForWidth(label->width()) <= label->height()
                                  : needed.width() <= label->width()
                                        && label->fontMetrics().height() <= label->contentsRect().height();
            if (!fits)
                cut << QStringLiteral("%1 \"%2\" %3x%4, needs %5x%6")
                           .arg(PathOf(label, form), label->text())
                           .arg(label->width())
                           .arg(label->height())
                           .arg(needed.width())
                           .arg(needed.height());
        }
        for (QGroupBox *box : page->findChildren<QGroupBox *>()) {
            if (!box->isVisible())
                continue;
            const QRect face = box->rect();
            for (QWidget *w : ContentOf(box)) {
                if (!face.contains(w->geometry()))
                    cut << QStringLiteral("%1 beyond the edge of %2").arg(PathOf(w, form), box->objectName());
                const QSize least = w->minimumSizeHint();
                if (IsInputControl(w) && (w->width() < least.width() || w->height() < least.height()))
                    cut << QStringLiteral("%1 squeezed to %2x%3, needs %4x%5")
                               .arg(PathOf(w, form))
                               .arg(w->width())
                               .arg(w->height())
                               .arg(least.width())
                               .arg(least.height());
            }
        }
        QVERIFY2(labels > 0, qPrintable(pageName));
        QVERIFY2(cut.isEmpty(), qPrintable(pageName + QLatin1Char('\n') + cut.join(QLatin1Char('\n'))));
    });
}

QTEST_MAIN(TestKindFonts)
#include "tst_kindfonts.moc"

// What a screen reader is told of the window, through Qt's accessibility
// interfaces (which AT-SPI and UI Automation are made from): a name in words
// for every control, the table's cells with their column, and the marks and
// font-file statuses in words.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QRegularExpression>
#include <QTest>

#include "WindowFixture.h"

using namespace qm;
using namespace qm::test;

namespace {

// "Open", "Archive path": at least one word of two letters or more.
bool InWords(const QString& name)
{
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    return word.match(name).hasMatch();
}

// Every control of the kinds a screen reader names, under `root`, with its
// role and name: "PushButton 'Open'".
void Collect(QAccessibleInterface* node, QStringList& unnamed, QStringList& named, int depth = 0)
{
    if (!node || depth > 40)
        return;
    const QAccessible::Role role = node->role();
    const bool control = role == QAccessible::PushButton || role == QAccessible::EditableText ||
                         role == QAccessible::List || role == QAccessible::Table;
    if (control && !node->state().invisible) {
        const QString name = node->text(QAccessible::Name);
        (InWords(name) ? named : unnamed)
            << QStringLiteral("%1 '%2' (%3)").arg(int(role)).arg(name, node->object() ? node->object()->objectName()
                                                                                     : QString());
    }
    // The cells are the table's own; its other children are controls.
    if (role == QAccessible::Table || role == QAccessible::List)
        return;
    for (int i = 0; i < node->childCount(); ++i)
        Collect(node->child(i), unnamed, named, depth + 1);
}

QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlHasANameInWords()
    {
        WindowFixture w;
        w.OpenPath(w.WriteFile("compiled_fonts.bin", TwoFontArchive()));
        QTest::keyClick(w.window.get(), Qt::Key_F, Qt::ControlModifier);  // the find bar, with its buttons
        QTRY_VERIFY(w.ui.findBar->isVisible());
        QStringList unnamed, named;
        Collect(Of(w.window.get()), unnamed, named);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        for (const char* expected : {"'Archive path'", "'Fonts'", "'Rows of font \"Serif\"'", "'Open'", "'Save Changes'",
                                     "'Delete Row'", "'Add Row'", "'Find'", "'Previous'", "'Next'", "'Close'"})
            QVERIFY2(named.filter(QLatin1String(expected)).size() == 1, expected);

        // Each button also says what it does.
        for (QWidget* button : std::initializer_list<QWidget*>{w.ui.openButton, w.ui.saveButton, w.ui.deleteRowButton,
                                                              w.ui.addRowButton})
            QVERIFY2(InWords(Of(button)->text(QAccessible::Description)), qPrintable(button->objectName()));
    }

    // The table is named for the font it shows; a cell is read with its
    // column, and the editor of the current cell by its column and row.
    void theTableAndItsCellsSayWhatTheyAre()
    {
        WindowFixture w;
        QCOMPARE(Of(w.ui.fontTable)->text(QAccessible::Name), QStringLiteral("Font rows"));
        w.OpenPath(w.WriteFile("compiled_fonts.bin", TwoFontArchive()));
        QAccessibleInterface* table = Of(w.ui.fontTable);
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Rows of font \"Serif\""));
        QAccessibleTableInterface* cells = table->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("FileName: serif_ce.ttf"));
        QCOMPARE(cells->cellAt(1, 1)->text(QAccessible::Name), QStringLiteral("Language: pl"));
        QCOMPARE(cells->cellAt(0, 3)->text(QAccessible::Name), QStringLiteral("DrawScale: True"));

        w.MakeCurrent(1, 2);
        QCOMPARE(Of(w.ui.fontTable->CurrentEditor())->text(QAccessible::Name), QStringLiteral("RefPhysicalHeight, row 2"));
        QCOMPARE(Of(w.ui.fontTable->CurrentEditor())->text(QAccessible::Value), QStringLiteral("22"));

        w.ClickFont(1);
        QTRY_COMPARE(Of(w.ui.fontTable)->text(QAccessible::Name), QStringLiteral("Rows of font \"Sans\""));
    }

    // A value that a save would change is said so in words, in the cell and
    // in its editor; a FileName cell says its font file's status.
    void marksAndFileStatusesAreSaidInWords()
    {
        WindowFixture w;
        w.OpenPath(w.WriteFile("compiled_fonts.bin", TwoFontArchive()));
        w.TypeInto(0, 2, QStringLiteral("twelve"));
        const QString mark = QStringLiteral("Not a whole number of the 32-bit range: saved as 0");
        QCOMPARE(Of(w.ui.fontTable)->tableInterface()->cellAt(0, 2)->text(QAccessible::Description), mark);
        QCOMPARE(Of(w.ui.fontTable->CurrentEditor())->text(QAccessible::Description), mark);
        QCOMPARE(Of(w.ui.fontTable)->tableInterface()->cellAt(1, 2)->text(QAccessible::Description), QString());

        // No font file lies beside the archive.
        QTRY_VERIFY(Of(w.ui.fontTable)
                        ->tableInterface()
                        ->cellAt(0, 0)
                        ->text(QAccessible::Description)
                        .startsWith(QStringLiteral("File not found under ")));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"

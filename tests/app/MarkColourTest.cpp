// The colour of marked cells, worked out from the palette: the text stays
// readable on it in light, dark and high-contrast palettes.
#include <QPalette>
#include <QTest>

#include "MarkColour.h"
#include "WindowFixture.h"

using namespace qm;
using namespace qm::test;

namespace {

// A palette of the table's background and text colours.
QPalette Palette(const QColor& base, const QColor& text)
{
    QPalette palette;
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Window, base);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

} // namespace

class MarkColourTest : public QObject {
    Q_OBJECT
private slots:
    void contrastRatio()
    {
        QCOMPARE(qRound(ContrastRatio(Qt::black, Qt::white) * 100), 2100);
        QCOMPARE(ContrastRatio(Qt::white, Qt::black), ContrastRatio(Qt::black, Qt::white));
        QCOMPARE(ContrastRatio(QColor(120, 30, 200), QColor(120, 30, 200)), 1.0);
        // WCAG's own example: #777 on white just misses 4.5.
        QCOMPARE(qRound(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white) * 100), 448);
    }

    void readableInEveryPalette_data()
    {
        QTest::addColumn<QColor>("base");
        QTest::addColumn<QColor>("text");
        QTest::newRow("light") << QColor(Qt::white) << QColor(Qt::black);
        QTest::newRow("light, grey text") << QColor(Qt::white) << QColor(0x44, 0x44, 0x44);
        QTest::newRow("warm light") << QColor(0xFF, 0xFB, 0xF0) << QColor(0x20, 0x20, 0x20);
        QTest::newRow("dark") << QColor(0x2A, 0x2A, 0x2A) << QColor(Qt::white);
        QTest::newRow("dark, grey text") << QColor(0x1E, 0x1E, 0x1E) << QColor(0xD4, 0xD4, 0xD4);
        QTest::newRow("dark blue") << QColor(0x1B, 0x26, 0x3B) << QColor(0xE0, 0xE6, 0xF0);
        QTest::newRow("mid grey") << QColor(0x90, 0x90, 0x90) << QColor(Qt::black);
        QTest::newRow("high contrast black") << QColor(Qt::black) << QColor(Qt::white);
        QTest::newRow("high contrast yellow on black") << QColor(Qt::black) << QColor(Qt::yellow);
        QTest::newRow("high contrast white") << QColor(Qt::white) << QColor(Qt::black);
        QTest::newRow("low contrast to start with") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white);
        QTest::newRow("mid-tone dark") << QColor(0x6E, 0x6E, 0x6E) << QColor(0xF0, 0xF0, 0xF0);
        QTest::newRow("mid-tone dark, blue") << QColor(0x4A, 0x5A, 0x7A) << QColor(0xD0, 0xD0, 0xD0);
        QTest::newRow("mid-tone light") << QColor(0xA0, 0xA0, 0xA0) << QColor(0x30, 0x30, 0x30);
    }
    void readableInEveryPalette()
    {
        QFETCH(QColor, base);
        QFETCH(QColor, text);
        const QColor mark = MarkColour(base, text);
        // The text keeps the contrast that is needed, also where the
        // palette's own has less.
        QVERIFY2(ContrastRatio(mark, text) >= kMarkMinimumContrast,
                 qPrintable(QStringLiteral("%1 on %2: %3").arg(text.name(), mark.name()).arg(ContrastRatio(mark, text))));
        // And the mark is seen: redder than the background.
        QVERIFY(mark != base);
        QVERIFY(mark.red() - mark.green() >= base.red() - base.green() + 8);
        QVERIFY(mark.red() - mark.blue() >= base.red() - base.blue() + 8);
    }

    void lightRedOnWhite() { QCOMPARE(MarkColour(Qt::white, Qt::black), QColor(255, 196, 196)); }

    // The table takes its marks' colour from its palette, and follows it
    // when it changes, in the cells and in the open editor.
    void theTableFollowsItsPalette()
    {
        WindowFixture w;
        MainWindow& window = *w.window;
        const WindowControls& ui = w.ui;
        w.OpenPath(w.WriteFile("compiled_fonts.bin", TwoFontArchive()));
        w.TypeInto(0, 2, "abc");
        const QModelIndex cell = ui.fontTable->model()->index(0, 2);
        const auto shown = [&] { return cell.data(Qt::BackgroundRole).value<QBrush>().color(); };
        QCOMPARE(shown(), MarkColour(ui.fontTable->palette().color(QPalette::Base),
                                     ui.fontTable->palette().color(QPalette::Text)));

        const QColor darkBase(0x2A, 0x2A, 0x2A);
        const QColor lightText(0xEE, 0xEE, 0xEE);
        window.setPalette(Palette(darkBase, lightText));
        QCOMPARE(shown(), MarkColour(darkBase, lightText));
        QVERIFY(ContrastRatio(shown(), lightText) >= kMarkMinimumContrast);
        QTRY_COMPARE(ui.fontTable->CurrentEditor()->palette().color(QPalette::Base), MarkColour(darkBase, lightText));
        QCOMPARE(ui.fontTable->CurrentEditor()->palette().color(QPalette::Text), lightText);
    }
};

QTEST_MAIN(MarkColourTest)
#include "MarkColourTest.moc"

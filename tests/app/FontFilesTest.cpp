// The window shows each row's font file: a mark in its FileName cell, and
// the current row's font in the preview under the table.
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QStyle>
#include <QTest>

#include <filesystem>
#include <fstream>

#include "WindowFixture.h"
#include "fonts/Languages.h"

using namespace qm;
using namespace qm::test;

namespace {

const std::filesystem::path kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The rows of the archive that the tests open, in this order.
enum FileRow { kOk, kMissing, kGarbage, kUnknownLanguage, kRows };

struct FontFolder {
    WindowFixture& w;
    QString archive;
    QString dejaVu;   // fonts/DejaVuSans.ttf, native separators
    QString garbage;  // fonts/garbage.ttf, random bytes

    explicit FontFolder(WindowFixture& fixture, const std::string& okName = "fonts/DejaVuSans.ttf") : w(fixture)
    {
        std::filesystem::create_directories(w.dir / "fonts");
        std::filesystem::copy_file(kDejaVu, w.dir / "fonts" / "DejaVuSans.ttf");
        Bytes noise;
        QRandomGenerator random(31);
        for (int i = 0; i < 4096; ++i)
            noise.b.push_back(static_cast<std::uint8_t>(random.bounded(256)));
        WriteBytes(w.dir / "fonts" / "garbage.ttf", noise.b);
        dejaVu = QDir::toNativeSeparators(Q(w.dir / "fonts" / "DejaVuSans.ttf"));
        garbage = QDir::toNativeSeparators(Q(w.dir / "fonts" / "garbage.ttf"));
        archive = w.WriteFile("compiled_fonts.bin",
                              Archive({{"Sans", 1, 2}},
                                      {FontObject({RowStream({Row(okName, "en", 24, 1), Row("fonts/missing.ttf", "en", 20, 1),
                                                              Row("fonts/garbage.ttf", "ru", 20, 1),
                                                              Row(okName, "Klingon", 30, 1)})})}));
    }
};

QVariant CellData(WindowFixture& w, int row, int role)
{
    const QAbstractItemModel* model = w.ui.fontTable->model();
    return model->data(model->index(row, 0), role);
}
bool HasIcon(WindowFixture& w, int row) { return !CellData(w, row, Qt::DecorationRole).value<QIcon>().isNull(); }
QString ToolTip(WindowFixture& w, int row) { return CellData(w, row, Qt::ToolTipRole).toString(); }

FontPreview* Preview(WindowFixture& w) { return FindControl<FontPreview>(*w.window, "fontPreview"); }
QString PreviewLabel(WindowFixture& w, const char* name)
{
    return Preview(w)->findChild<QLabel*>(QLatin1String(name))->text();
}

// A click on the menu bar's entry `title`, then on `action` in its menu.
void ChooseInMenu(MainWindow& window, int title, QAction* action)
{
    QMenuBar* bar = window.menuBar();
    QMenu* menu = bar->actions().at(title)->menu();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().at(title)).center());
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(menu->actionGeometry(action).isValid());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    QTRY_VERIFY(!menu->isVisible());
}

} // namespace

class FontFilesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!std::filesystem::exists(kDejaVu))
            QSKIP("DejaVu Sans is not installed (fonts-dejavu-core)");
    }

    // The preview's sample line of a common language is written in that
    // language's letters (where the language table knows it): a line of
    // another language or script is not. ASCII letters are let pass, as the
    // Latin languages' tables differ on q, v, w, x and y.
    void sampleLinesAreTheirLanguages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("script");  // a letter of the line's script
        for (const auto& [tag, script] :
             {std::pair{"en", "a"}, std::pair{"de", "a"}, std::pair{"fr", "a"}, std::pair{"es", "a"},
              std::pair{"it", "a"}, std::pair{"pl", "a"}, std::pair{"pt", "a"}, std::pair{"ru", "\u0430"},
              std::pair{"uk", "\u0430"}, std::pair{"ja", "\u3044"}, std::pair{"zh", "\u5929"},
              std::pair{"ko", "\ub2e4"}})
            QTest::newRow(tag) << QString::fromLatin1(tag) << QString::fromUtf8(script);
    }
    void sampleLinesAreTheirLanguages()
    {
        QFETCH(QString, language);
        QFETCH(QString, script);
        const fonts::Language* known = fonts::FindLanguage(language.toStdString());
        if (!known)
            QSKIP("the language table does not know the language");
        const QString sample = SampleText(language);
        QVERIFY2(sample.contains(script), qPrintable(sample));
        if (language == "ja" || language == "zh" || language == "ko")
            return;  // their tables hold the common characters, not all
        for (const char32_t c : sample.toUcs4()) {
            if (c < 0x80 || !QChar::isLetter(c))
                continue;
            QVERIFY2(std::binary_search(known->letters.begin(), known->letters.end(), c),
                     qPrintable(QStringLiteral("%1 in \"%2\"").arg(QString::fromUcs4(&c, 1), sample)));
        }
        QCOMPARE(SampleText(language.toUpper()), sample);
    }

    // A font lacking letters names them, at most 40, then how many more,
    // and the language by its English name.
    void aLackingFontNamesTheLettersLacking()
    {
        const fonts::Language* polish = fonts::FindLanguage("pl");
        QVERIFY(polish);
        FontFileChecks checks;
        FileCheck check{fonts::RowStatus::Lacks, QStringLiteral("latin1.ttf"), U"\u0105\u0142"};
        QCOMPARE(checks.MarkText(check, QStringLiteral(" pl ")), QStringLiteral("Lacks \u0105 \u0142 for Polish"));
        QVERIFY(polish->letters.size() > 45);
        check.lacks = std::u32string(polish->letters.substr(0, 45));
        const QString text = checks.MarkText(check, QStringLiteral("pl"));
        QVERIFY2(text.endsWith(" and 5 more for Polish"), qPrintable(text));
        // After "Lacks", 40 letters between spaces, then " and 5 more for Polish".
        QCOMPARE(text.count(' '), 1 + 39 + 5);
        QVERIFY(text.contains(QString::fromUcs4(&polish->letters[39], 1) + " and 5 more"));
    }

    // Each FileName cell carries its file's check: a fault or an unknown
    // language an icon, every status its tooltip.
    void fileNameCellsCarryTheirMarks()
    {
        WindowFixture w;
        FontFolder folder(w);
        w.OpenPath(folder.archive);
        QCOMPARE(w.Table().RowCount(), static_cast<int>(kRows));
        const QString roots = QDir::toNativeSeparators(Q(w.dir.path()));

        QTRY_VERIFY(HasIcon(w, kMissing));
        QVERIFY2(ToolTip(w, kMissing).startsWith("File not found under " + roots), qPrintable(ToolTip(w, kMissing)));
        QTRY_VERIFY(HasIcon(w, kGarbage));
        QCOMPARE(ToolTip(w, kGarbage), "Not a font that can be read: " + folder.garbage);
        QTRY_VERIFY(HasIcon(w, kUnknownLanguage));
        QCOMPARE(ToolTip(w, kUnknownLanguage), QStringLiteral("Unknown language \"Klingon\""));
        // The ok row: its path, and no icon.
        QTRY_COMPARE(ToolTip(w, kOk), folder.dejaVu);
        QVERIFY(!HasIcon(w, kOk));
        // Other cells carry no file mark.
        const QAbstractItemModel* model = w.ui.fontTable->model();
        QVERIFY(model->data(model->index(kMissing, 1), Qt::DecorationRole).isNull());
        QVERIFY(model->data(model->index(kMissing, 1), Qt::ToolTipRole).isNull());

        // The editor of a cell with a file mark alone keeps the table's own
        // background (a file mark is no value the save would change), and
        // carries the file's tooltip.
        w.MakeCurrent(kMissing, 0);
        QLineEdit* editor = w.ui.fontTable->CurrentEditor();
        QVERIFY(editor);
        QTRY_VERIFY(!editor->toolTip().isEmpty());
        QCOMPARE(editor->palette().color(QPalette::Base), w.ui.fontTable->palette().color(QPalette::Base));
        QVERIFY(!editor->autoFillBackground());
    }

    // A FileName that the save would change shows that mark and the file's.
    void aCellMarkAndAFileMarkAreBothShown()
    {
        WindowFixture w;
        FontFolder folder(w);
        w.OpenPath(folder.archive);
        FocusTable(w);
        w.TypeInto(kOk, 0, QStringLiteral("fonts/"));
        // A letter beyond the keys Qt Test names, as a keyboard layout gives it.
        QTest::sendKeyEvent(QTest::Click, w.ui.fontTable->CurrentEditor(), Qt::Key_unknown, QStringLiteral("\u0142"),
                            Qt::NoModifier);
        QTest::keyClicks(w.ui.fontTable->CurrentEditor(), QStringLiteral(".ttf"));
        QCOMPARE(w.Cell(kOk, 0), QStringLiteral("fonts/\u0142.ttf"));
        QTRY_VERIFY(HasIcon(w, kOk));
        // The icon came while the cell's editor was open: the editor moved over beside it.
        FontTableView* view = w.ui.fontTable;
        QTRY_VERIFY(view->CurrentEditor()->geometry().left() >=
                    view->visualRect(view->model()->index(kOk, 0)).left() +
                        view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view));
        const QStringList lines = ToolTip(w, kOk).split('\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(0).startsWith("Characters outside "), qPrintable(lines.at(0)));
        QVERIFY2(lines.at(1).startsWith("File not found under "), qPrintable(lines.at(1)));
    }

    // The preview draws the current row's font with its name and path, and
    // says why where there is none; it follows the current cell's moves.
    void thePreviewShowsTheCurrentRowsFont()
    {
        WindowFixture w;
        FontPreview* preview = Preview(w);
        QVERIFY(!preview->Draws());
        QCOMPARE(preview->Reason(), QStringLiteral("No archive is open."));

        FontFolder folder(w);
        w.OpenPath(folder.archive);
        FocusTable(w);
        QCOMPARE(w.CurrentRow(), 0);
        QTRY_VERIFY(preview->Draws());
        QCOMPARE(PreviewLabel(w, "previewFamily"), QStringLiteral("DejaVu Sans"));
        QCOMPARE(PreviewLabel(w, "previewPath"), folder.dejaVu);
        QCOMPARE(preview->PixelHeight(), 24);
        QCOMPARE(preview->Sample(), QStringLiteral("The quick brown fox jumps over the lazy dog"));

        Press(Qt::Key_Down);
        QCOMPARE(w.CurrentRow(), static_cast<int>(kMissing));
        QTRY_VERIFY2(preview->Reason().startsWith("File not found under " + QDir::toNativeSeparators(Q(w.dir.path()))),
                     qPrintable(preview->Reason()));
        QVERIFY(!preview->Draws());
        QCOMPARE(PreviewLabel(w, "previewFamily"), QString());
        QCOMPARE(PreviewLabel(w, "previewPath"), QString());

        Press(Qt::Key_Down);
        QTRY_COMPARE(preview->Reason(), "Not a font that can be read: " + folder.garbage);
        QVERIFY(!preview->Draws());

        // An unknown language: the font drawn, the English line.
        Press(Qt::Key_Down);
        QTRY_VERIFY(preview->Draws());
        QCOMPARE(preview->PixelHeight(), 30);
        QCOMPARE(preview->Sample(), QStringLiteral("The quick brown fox jumps over the lazy dog"));
    }

    // Typing into the row's FileName, Language or height updates the
    // preview and the FileName cell's mark.
    void thePreviewFollowsTheRowsEdits()
    {
        WindowFixture w;
        FontFolder folder(w);
        w.OpenPath(folder.archive);
        FocusTable(w);
        FontPreview* preview = Preview(w);

        w.TypeInto(kMissing, 0, QStringLiteral("FONTS\\dejavusans.TTF"));
        QTRY_VERIFY(preview->Draws());
        QCOMPARE(PreviewLabel(w, "previewFamily"), QStringLiteral("DejaVu Sans"));
        // The file found, as the name typed spells it where letter case does
        // not count (Windows), as the folder spells it elsewhere.
        const auto namesDejaVu = [&](const QString& path) {
            std::error_code error;
            return std::filesystem::equivalent(std::filesystem::path(path.toStdU16String()),
                                               std::filesystem::path(folder.dejaVu.toStdU16String()), error);
        };
        QVERIFY2(namesDejaVu(PreviewLabel(w, "previewPath")), qPrintable(PreviewLabel(w, "previewPath")));
        QTRY_VERIFY2(namesDejaVu(ToolTip(w, kMissing)), qPrintable(ToolTip(w, kMissing)));
        QVERIFY(!HasIcon(w, kMissing));

        w.TypeInto(kMissing, 1, QStringLiteral("ru"));
        QTRY_COMPARE(preview->Sample(),
                     QStringLiteral("Съешь же ещё этих мягких французских булок, да выпей чаю"));
        w.TypeInto(kMissing, 1, QStringLiteral("tlh"));
        QTRY_VERIFY(HasIcon(w, kMissing));
        QCOMPARE(ToolTip(w, kMissing), QStringLiteral("Unknown language \"tlh\""));

        // Heights outside 1 to 200 are drawn at the nearest of them.
        w.TypeInto(kMissing, 2, QStringLiteral("500"));
        QTRY_COMPARE(preview->PixelHeight(), 200);
        w.TypeInto(kMissing, 2, QStringLiteral("12"));
        QTRY_COMPARE(preview->PixelHeight(), 12);

        w.TypeInto(kMissing, 0, QStringLiteral("fonts/garbage.ttf"));
        QTRY_COMPARE(preview->Reason(), "Not a font that can be read: " + folder.garbage);
    }

    // Ctrl+S reads the saved file back: the checks stay as they were, with
    // no file read again.
    void aSaveKeepsTheChecks()
    {
        WindowFixture w;
        FontFolder folder(w);
        w.OpenPath(folder.archive);
        FocusTable(w);
        QTRY_VERIFY(HasIcon(w, kMissing));
        const auto* checks = w.window->findChild<FontFileChecks*>(QStringLiteral("fileChecks"));
        const std::size_t asked = checks->ChecksAsked();
        Press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(w.window->saveNotice(), QStringLiteral("Saved \"compiled_fonts.bin\""));
        QVERIFY(HasIcon(w, kMissing));
        QCOMPARE(checks->ChecksAsked(), asked);
    }

    // Many rows naming few files: each (FileName, Language) is checked once,
    // however many rows name it and however far the user goes.
    void eachFileAndLanguageIsCheckedOnce()
    {
        WindowFixture w;
        FontFolder folder(w);
        std::vector<Bytes> rows;
        for (int i = 0; i < 3000; ++i)
            rows.push_back(Row(i % 2 ? "fonts/DejaVuSans.ttf" : "fonts/missing.ttf", "en", 20, 1));
        w.OpenPath(w.WriteFile("many.bin", Archive({{"Many", 1, 2}}, {FontObject({RowStream(rows)})})));
        FocusTable(w);
        const auto* checks = w.window->findChild<FontFileChecks*>(QStringLiteral("fileChecks"));
        QVERIFY(checks);
        QTRY_VERIFY(HasIcon(w, 0));
        Press(Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(w.CurrentRow(), 2999);
        QTRY_VERIFY(Preview(w)->Draws());
        QTRY_VERIFY(HasIcon(w, 2998));
        QCOMPARE(checks->ChecksAsked(), std::size_t{2});
    }

    // Fonts Folder... : the rows' files are looked for in the folder
    // chosen, for that archive, and again when it is opened next.
    void theFontsFolderChosenIsLookedInAndRemembered()
    {
        QString archive;
        QString fontsFolder;
        {
            WindowFixture w;
            FontFolder folder(w, "DejaVuSans.ttf");
            archive = folder.archive;
            fontsFolder = QDir::toNativeSeparators(Q(w.dir / "fonts"));
            w.OpenPath(archive);
            QTRY_VERIFY(HasIcon(w, kOk));  // not in the archive's folder or above it

            w.dialogs.folderAnswers.push_back(std::nullopt);
            ChooseInMenu(*w.window, 0, w.window->findChild<QAction*>(QStringLiteral("fontsFolderAction")));
            QCOMPARE(w.dialogs.shown.back().kind, QStringLiteral("folder"));
            QCOMPARE(w.dialogs.shown.back().text, QDir::toNativeSeparators(Q(w.dir.path())));
            QVERIFY(HasIcon(w, kOk));  // cancelled: nothing changes

            w.dialogs.folderAnswers.push_back(fontsFolder);
            ChooseInMenu(*w.window, 0, w.window->findChild<QAction*>(QStringLiteral("fontsFolderAction")));
            QTRY_COMPARE(ToolTip(w, kOk), folder.dejaVu);
            QVERIFY(!HasIcon(w, kOk));
            QTRY_VERIFY(HasIcon(w, kMissing));
            QCOMPARE(ToolTip(w, kMissing), "File not found under " + fontsFolder);

            // Another window with the same settings opens the archive with that folder.
            MainWindow again(w.dialogs, w.settings);
            again.show();
            QVERIFY(QTest::qWaitForWindowExposed(&again));
            FindControl<QLineEdit>(again, "pathEdit")->setText(archive);
            QTest::mouseClick(FindControl<QPushButton>(again, "openButton"), Qt::LeftButton);
            const QAbstractItemModel* model = FindControl<FontTableView>(again, "fontTable")->model();
            QTRY_COMPARE(model->data(model->index(kOk, 0), Qt::ToolTipRole).toString(), folder.dejaVu);

            // A fonts folder chosen for one archive is not another's.
            const QString other = w.WriteFile("other.bin", Archive({{"Sans", 1, 2}},
                                                                     {FontObject({RowStream({Row("DejaVuSans.ttf", "en", 20, 1)})})}));
            w.OpenPath(other);
            QTRY_VERIFY(HasIcon(w, 0));
        }
    }
};

QTEST_MAIN(FontFilesTest)
#include "FontFilesTest.moc"

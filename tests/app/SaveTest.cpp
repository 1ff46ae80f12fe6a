/*
 * Drives the main window through WindowFixture to test saving: each test opens an archive, edits
 * the table by typing and clicking, queues answers for the fake dialogs, presses Save, and then
 * compares the written bytes with SampleBytes or Archive built with the same edits. Dialog answers
 * must be queued in w.dialogs before the click that shows the dialog, and w.dialogs.Kinds() lists
 * every dialog shown so far, in order. The failing saves come from the kFailedSaves table. Each
 * one sets up its fault after the open and is checked by its error text and by the folder's
 * contents from TreeEntries. One test swaps readArchiveFile so that the read-back after a save
 * fails.
 */
#include <QDir>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "archive/Format.h"
#include "tests/support/SourceDir.h"
#include "tests/support/SampleBytes.h"

using namespace qm;
using namespace qm::test;

namespace {

// Everything in the folder, sub-folders included, as sorted relative paths.
std::vector<std::string> TreeEntries(const TempDir& dir)
{
    std::vector<std::string> names;
    // A recursive walk lists an empty sub-folder as one entry and no children, so "folder.bin"
    // appears alone.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path()))
        names.push_back(std::filesystem::relative(entry.path(), dir.path()).generic_string());
    // The walk's order is unspecified; sorting makes the result comparable with a fixed vector.
    std::sort(names.begin(), names.end());
    return names;
}

// A save that fails after "compiled_fonts.bin" was opened: fonts "A" (shown)
// and "B" (never shown), one row each.
struct FailedSave {
    // Becomes the QTest data row's name.
    const char* name;
    // Only "abc" fails by itself; the other faults store "12", so only their setup makes the save
    // fail.
    const char* storedHeight;  // font B's RefPhysicalHeight, stored as text
    // Brings the fault about once the file is open; returns the name the
    // save dialog is answered with.
    QString (*setup)(WindowFixture& w, const QString& opened);
    // The test puts the target into the text only when "%1" is present.
    const char* message;  // the error box's text; %1 stands for the target
    std::vector<std::string> entries;  // TreeEntries after the save
};

// Each entry is one data row of failedSavesLeaveTheTargetWhole, picked by its index.
const FailedSave kFailedSaves[] = {
    {"not an integer in a never-shown font", "abc",
     [](WindowFixture&, const QString& opened) { return opened; },
     "The RefPhysicalHeight value 'abc' in row 1 of font 2 \"B\" is not a valid integer value.", {"compiled_fonts.bin"}},
    {"text too long", "12",
     [](WindowFixture& w, const QString& opened) {
         // 70000 characters in font A's first FileName cell, past the 65535-byte limit that the
         // message names.
         w.Table().SetCell(0, 0, std::u16string(70000, u'x'));
         return opened;
     },
     "The FileName text in row 1 of font 1 \"A\" is longer than 65535 bytes.", {"compiled_fonts.bin"}},
    {"target is a folder", "12",
     [](WindowFixture& w, const QString&) {
         // A folder takes the target's name; the save must fail without putting anything in it.
         std::filesystem::create_directory(w.dir / "folder.bin");
         return Q(w.dir / "folder.bin");
     },
     "Cannot create file \"%1\". Is a directory.", {"compiled_fonts.bin", "folder.bin"}},  // the folder stays empty
    {"target is read-only", "12",
     [](WindowFixture& w, const QString& opened) {
         // Write permission is removed from the opened file, which is also the target.
         std::filesystem::permissions(w.dir / "compiled_fonts.bin",
                                      std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
         return opened;
     },
     "Cannot create file \"%1\". The file is read-only.", {"compiled_fonts.bin"}},
};

} // namespace

class SaveTest : public QObject {
    Q_OBJECT
private slots:
    void addAndDeleteRows()
    {
        WindowFixture w;
        w.OpenPath(w.WriteFile("a.bin", SampleBytes()));
        w.ClickFont(3);  // four rows
        const WindowControls& ui = w.ui;

        // Add Row appends row 5, makes its first property current and opens an editor there.
        w.Click(ui.addRowButton);
        QCOMPARE(w.Table().RowCount(), 5);
        // The first text is the row's number; the four properties follow, empty.
        QCOMPARE(w.RowTexts(4), QStringList({"5", "", "", "", ""}));
        QCOMPARE(w.CurrentRow(), 4);
        QCOMPARE(w.CurrentProperty(), 0);
        // The user can type into the new row at once.
        QTRY_VERIFY(ui.fontTable->CurrentEditor() && ui.fontTable->CurrentEditor()->hasFocus());
        QTest::keyClicks(ui.fontTable->CurrentEditor(), "new.ttf");
        QCOMPARE(w.Cell(4, 0), QStringLiteral("new.ttf"));

        // Row 3 of 5, answered No, then Yes.
        w.MakeCurrent(2, 1);
        // Answers are used in order: the first press gets No and keeps 5 rows, the second gets
        // Yes.
        w.dialogs.questionAnswers = {false, true};
        w.Click(ui.deleteRowButton);
        QCOMPARE(w.dialogs.Last().caption, QStringLiteral("Quillmark"));
        QCOMPARE(w.dialogs.Last().text, QStringLiteral("Do you really want to delete row #3?"));
        QCOMPARE(w.Table().RowCount(), 5);
        QCOMPARE(w.CurrentRow(), 2);
        w.Click(ui.deleteRowButton);
        QCOMPARE(w.Table().RowCount(), 4);
        // The rows after the deleted one are numbered again: the former row 4 now shows "3".
        QCOMPARE(w.RowTexts(2), QStringList({"3", "fonts/lantern_display_pl.ttf", "pl", "46", "True"}));
        QCOMPARE(w.RowTexts(3), QStringList({"4", "new.ttf", "", "", ""}));
        QCOMPARE(w.CurrentRow(), 2);
        QCOMPARE(w.CurrentProperty(), 1);

        // Row 1 asks nothing and deletes nothing.
        const auto questions = w.dialogs.shown.size();
        // Row index 0 cannot be deleted; no question is shown and the count stays.
        w.MakeCurrentRow(0);
        w.Click(ui.deleteRowButton);
        QCOMPARE(w.dialogs.shown.size(), questions);
        QCOMPARE(w.Table().RowCount(), 4);

        // The changes survive a font switch.
        w.ClickFont(0);
        w.ClickFont(3);
        QCOMPARE(w.Table().RowCount(), 4);
        // Switching fonts commits the rows: the empty height and flag cells come back as "0" and
        // "False", and the language stays empty.
        QCOMPARE(w.RowTexts(3), QStringList({"4", "new.ttf", "", "0", "False"}));

        // An open, told not to save, drops what was not committed.
        w.Click(ui.addRowButton);
        // DontSave throws away the extra row; the open reloads the file, and the table no longer
        // holds the rows of before.
        w.dialogs.saveQuestionAnswers = {SaveAnswer::DontSave};
        w.Click(ui.openButton);
        QCOMPARE(w.Table().RowCount(), 3);
    }

    void cancelledSaveHasCommittedAndWritesNothing()
    {
        WindowFixture w;
        const QString path = w.WriteFile("compiled_fonts.bin", SampleBytes());
        w.OpenPath(path);
        // Text that is not a number goes into the height column and padded text into the flag
        // column; committing on Save turns them into "0" and "False".
        w.TypeInto(0, 2, "abc");
        w.TypeInto(1, 3, " yes ");
        w.Click(w.ui.saveButton);
        // No save answer is queued, so only the save dialog appears and nothing is written.
        QCOMPARE(w.dialogs.Kinds(), QStringLiteral("save"));
        QCOMPARE(w.dialogs.Last().filter,
                 QStringLiteral("*compiled_fonts*.bin (*compiled_fonts*.bin);;*.bin (*.bin);;*.* (*.*)"));
        QCOMPARE(w.Cell(0, 2), QStringLiteral("0"));
        QCOMPARE(w.Cell(1, 3), QStringLiteral("False"));
        // The committed value is in the document itself, not only in the view.
        QCOMPARE(ValueText(w.window->session().Doc().Fonts[0].Rows.Row(0)[2]).view(), "0");
        QCOMPARE(ReadBytes(w.dir / "compiled_fonts.bin"), SampleBytes().b);
        // No temporary or extra file is left in the folder.
        QCOMPARE(w.dir.Entries().size(), std::size_t(1));
    }

    void saveEditsAndReopens()
    {
        WindowFixture w;
        const QString path = w.WriteFile("compiled_fonts.bin", SampleBytes());
        w.OpenPath(path);
        w.ClickFont(1);
        // The leading spaces and the trailing tab are trimmed; the expected bytes hold the bare
        // name.
        w.TypeInto(1, 0, "  fonts/heron_sans_kr.ttf\t");
        w.TypeInto(1, 1, "ko");
        // A font other than the first is shown, so the reload after the save visibly resets
        // ShownFont to 0.
        w.ClickFont(2);  // shown when saving

        const QString target = Q(w.dir / "edited.bin");
        w.dialogs.saveAnswers.push_back(target);
        // Runs while the "Done!" box is up, so it sees the window as it was when the box appeared.
        w.dialogs.onInformation = [&] {
            // "Done!" comes after the saved file was opened again.
            QCOMPARE(w.ui.pathEdit->text(), target);
            QCOMPARE(w.ui.fontList->count(), 4);
            QCOMPARE(w.ui.fontList->currentRow(), 0);
            QCOMPARE(w.window->session().Doc().ShownFont, 0);
        };
        w.Click(w.ui.saveButton);
        QCOMPARE(w.dialogs.Kinds(), QStringLiteral("save information"));
        QCOMPARE(w.dialogs.Last().caption, QStringLiteral("Corvane - Quillmark"));
        QCOMPARE(w.dialogs.Last().text, QStringLiteral("Done!"));
        // The save dialog will offer the path it was last answered with.
        QCOMPARE(w.window->saveDialog.Offered(), target);

        const Bytes expected = SampleBytes([](std::vector<SampleFont>& fonts) {
            fonts[1].rows[1].fileName = "fonts/heron_sans_kr.ttf";
            fonts[1].rows[1].language = "ko";
        });
        QCOMPARE(ReadBytes(w.dir / "edited.bin"), expected.b);

        // Saved again without edits: the same bytes; the dialog offers the last path.
        w.dialogs.saveAnswers.push_back(target);
        w.Click(w.ui.saveButton);
        // shown[2] is the second save dialog (after save and information); its text is the path it
        // offered.
        QCOMPARE(w.dialogs.shown[2].text, target);
        QCOMPARE(ReadBytes(w.dir / "edited.bin"), expected.b);
    }

    void saveOverTheOpenFileAndReplaceWithoutAsking()
    {
        WindowFixture w;
        const QString path = w.WriteFile("compiled_fonts.bin", SampleBytes());
        w.OpenPath(path);
        // "$20" is read as hexadecimal: 0x20 = 32, as the expected bytes and the cell show.
        w.TypeInto(2, 2, "$20");
        // Saving over the open file asks no overwrite question: the kinds are only save and
        // information.
        w.dialogs.saveAnswers.push_back(path);
        w.Click(w.ui.saveButton);
        QCOMPARE(w.dialogs.Kinds(), QStringLiteral("save information"));
        const Bytes expected = SampleBytes([](std::vector<SampleFont>& fonts) { fonts[0].rows[2].height = 32; });
        QCOMPARE(ReadBytes(w.dir / "compiled_fonts.bin"), expected.b);
        // No backup or temporary file remains beside it.
        QCOMPARE(w.dir.Entries(), std::vector<std::string>{"compiled_fonts.bin"});
        QCOMPARE(w.Cell(2, 2), QStringLiteral("32"));
    }

    void saveNameCompletion_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("existing");  // a file there before the save, or empty
        QTest::addColumn<QString>("written");
        QTest::newRow("new name without extension") << "fonts" << "" << "fonts.bin";
        // A file that already exists under the chosen name keeps that name; ".bin" is not added.
        QTest::newRow("existing file without extension") << "fonts" << "fonts" << "fonts";
        // A trailing dot counts as an extension, so nothing is added.
        QTest::newRow("lone trailing dot") << "fonts." << "" << "fonts.";
        QTest::newRow("other extension") << "fonts.dat" << "" << "fonts.dat";
        // The dot in the folder name is not taken as an extension, so ".bin" is still added.
        QTest::newRow("dotted folder, plain name") << "v1.2/fonts" << "" << "v1.2/fonts.bin";
    }
    void saveNameCompletion()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, existing);
        QFETCH(QString, written);
        WindowFixture w;
        // Needed by the "dotted folder" row.
        std::filesystem::create_directories(w.dir / "v1.2");
        w.OpenPath(w.WriteFile("compiled_fonts.bin", SampleBytes()));
        if (!existing.isEmpty())
            WriteBytes(w.dir / existing.toStdString(), {1, 2, 3});
        w.dialogs.saveAnswers.push_back(Q(w.dir / chosen.toStdString()));
        w.Click(w.ui.saveButton);
        QCOMPARE(w.dialogs.Last().text, QStringLiteral("Done!"));
        // With the system's separators, whatever the name chosen had.
        QCOMPARE(w.ui.pathEdit->text(), QDir::toNativeSeparators(Q(w.dir / written.toStdString())));
        QCOMPARE(w.window->saveDialog.Offered(), QDir::toNativeSeparators(Q(w.dir / written.toStdString())));
        QCOMPARE(ReadBytes(w.dir / written.toStdString()), SampleBytes().b);
    }

    void neverShownFontsAndEmptyArchives()
    {
        WindowFixture w;
        // Font 1 has no property record at all; it was never shown.
        const Bytes file = Archive({{"A"}, {"NoRecord"}}, {FontObject({RowStream({Row("a", "en", 1, 1)})}), FontObject({})});
        w.OpenPath(w.WriteFile("a.bin", file));
        w.dialogs.saveAnswers.push_back(Q(w.dir / "out.bin"));
        w.Click(w.ui.saveButton);
        const Bytes expected = Archive({{"A"}, {"NoRecord"}},
                                       {FontObject({RowStream({Row("a", "en", 1, 1)})}), FontObject({RowStream({})})});
        QCOMPARE(ReadBytes(w.dir / "out.bin"), expected.b);

        // An archive without fonts saves as one.
        w.OpenPath(w.WriteFile("empty.bin", Archive({}, {})));
        w.dialogs.saveAnswers.push_back(Q(w.dir / "empty-out.bin"));
        w.Click(w.ui.saveButton);
        QCOMPARE(w.dialogs.Last().text, QStringLiteral("Done!"));
        // Zero fonts round-trip to exactly the bytes of an empty archive.
        QCOMPARE(ReadBytes(w.dir / "empty-out.bin"), Archive({}, {}).b);
    }

    void failedSavesLeaveTheTargetWhole_data()
    {
        QTest::addColumn<int>("fault");  // an index into kFailedSaves
        // std::size of the array keeps the data rows in step with kFailedSaves.
        for (int i = 0; i < static_cast<int>(std::size(kFailedSaves)); ++i)
            QTest::newRow(kFailedSaves[i].name) << i;
    }
    void failedSavesLeaveTheTargetWhole()
    {
        QFETCH(int, fault);
        const FailedSave& failed = kFailedSaves[fault];
        WindowFixture w;
        // Font B's row is built by hand so that its height property holds the raw text from
        // storedHeight.
        const Bytes file = Archive(
            {{"A"}, {"B"}},
            {FontObject({RowStream({Row("a", "en", 1, 1)})}),
             FontObject({RowStream({Object(kRowClass,
                                           {StringProp(kFileName, "b"), StringProp(kLanguage, "en"),
                                            StringProp(kHeight, failed.storedHeight), IntProp(kBool, kScale, 1)},
                                           RowTrailer())})})});
        const QString path = w.WriteFile("compiled_fonts.bin", file);
        w.OpenPath(path);
        // Setup runs after the open, so the fault does not disturb the read.
        const QString target = failed.setup(w, path);
        w.dialogs.saveAnswers.push_back(target);
        w.Click(w.ui.saveButton);
        QCOMPARE(w.dialogs.Kinds(), QStringLiteral("save error"));
        const QString message = QString::fromUtf8(failed.message);
        // Only the "%1" messages name the target; the others are compared as they stand.
        QCOMPARE(w.dialogs.Last().text, message.contains("%1") ? message.arg(target) : message);
        // The opened file keeps its bytes even when it was the target.
        QCOMPARE(ReadBytes(w.dir / "compiled_fonts.bin"), file.b);
        // The path box still names the opened file, not the failed target.
        QCOMPARE(w.ui.pathEdit->text(), path);
        QCOMPARE(TreeEntries(w.dir), failed.entries);
    }

    // The old document goes before the saved file is read back. When that
    // read fails: the error box, the file holds everything, the path box
    // names it, and the window holds no document (and nothing unsaved).
    void aFailedReadBackKeepsTheSavedFile()
    {
        WindowFixture w;
        const QString path = w.WriteFile("compiled_fonts.bin", SampleBytes());
        w.OpenPath(path);
        w.TypeInto(2, 2, "$20");
        const QString target = Q(w.dir / "saved.bin");
        std::vector<std::size_t> fontsWhenRead;
        // Records the font count at the moment of the read, then fails the way a truncated file
        // would.
        w.window->readArchiveFile = [&](const Path& p) -> Document {
            fontsWhenRead.push_back(w.window->session().Doc().FontCount());
            throw ReadError("\"" + PathToUtf8(p) + "\" ends at byte 4 of 4, in the directory");
        };
        w.dialogs.saveAnswers.push_back(target);
        w.Click(w.ui.saveButton);
        // One read happened, and by then the old document already had no fonts.
        QCOMPARE(fontsWhenRead, std::vector<std::size_t>{0});  // the old document was gone
        QCOMPARE(w.dialogs.Kinds(), QStringLiteral("save error"));
        // The error box adds the "Stream read error: " prefix and a closing full stop to the
        // thrown text.
        QCOMPARE(w.dialogs.Last().text, "Stream read error: \"" + target + "\" ends at byte 4 of 4, in the directory.");
        const Bytes expected = SampleBytes([](std::vector<SampleFont>& fonts) { fonts[0].rows[2].height = 32; });
        QCOMPARE(ReadBytes(w.dir / "saved.bin"), expected.b);
        QCOMPARE(ReadBytes(w.dir / "compiled_fonts.bin"), SampleBytes().b);
        QCOMPARE(w.ui.pathEdit->text(), target);
        QCOMPARE(w.ui.fontList->count(), 0);
        QCOMPARE(w.Table().RowCount(), 0);
        QCOMPARE(w.window->session().Doc().FontCount(), std::size_t(0));
        QVERIFY(!w.ui.saveButton->isEnabled() && !w.ui.deleteRowButton->isEnabled() && !w.ui.addRowButton->isEnabled());
        // With no document left, nothing counts as unsaved, so later closes ask nothing.
        QVERIFY(!w.window->session().Unsaved());

        // Open reads it then, with the edit.
        w.window->readArchiveFile = [](const Path& p) { return LoadArchive(p); };
        w.Click(w.ui.openButton);
        QCOMPARE(w.ListItems().size(), 4);
        QCOMPARE(w.Cell(2, 2), QStringLiteral("32"));
        QVERIFY(w.ui.saveButton->isEnabled());
        // Closing asks no save question: the dialog kinds are unchanged.
        w.window->close();
        QCOMPARE(w.dialogs.Kinds(), QStringLiteral("save error"));  // nothing was asked
    }

    // The path box and messages name files with the system's separators,
    // whatever separators the dialog gave (on Windows, Qt's dialogs give
    // forward slashes).
    void pathsShowTheSystemsSeparators()
    {
        WindowFixture w;
        w.OpenPath(w.WriteFile("a.bin", TwoFontArchive()));
        // Forward slashes, as Qt's dialogs give them on Windows.
        const QString saved = QDir::fromNativeSeparators(Q(w.dir / "out.bin"));
        w.dialogs.saveAnswers.push_back(saved);
        w.Click(w.ui.saveButton);
        QCOMPARE(w.dialogs.Last().text, QStringLiteral("Done!"));
        QCOMPARE(w.ui.pathEdit->text(), QDir::toNativeSeparators(saved));

        std::filesystem::create_directory(w.dir / "folder.bin");
        const QString folder = QDir::fromNativeSeparators(Q(w.dir / "folder.bin"));
        w.dialogs.saveAnswers.push_back(folder);
        w.Click(w.ui.saveButton);
        // The kinds build up over the window's life: the first save's information box, then this
        // save's dialog and error.
        QCOMPARE(w.dialogs.Kinds(), QStringLiteral("save information save error"));
        QVERIFY2(w.dialogs.Last().text.startsWith("Cannot create file \"" + QDir::toNativeSeparators(folder) + "\". "),
                 qPrintable(w.dialogs.Last().text));
        // The failed save leaves the path box on the last file that was saved.
        QCOMPARE(w.ui.pathEdit->text(), QDir::toNativeSeparators(saved));
    }

    void endToEndOnTheSample()
    {
        WindowFixture w;
        const auto sample = SourceDir() / "samples" / "compiled_fonts.bin";
        QVERIFY2(std::filesystem::is_regular_file(sample), qPrintable(Q(sample) + " is missing"));
        // The expected bytes come from SampleBytes, so the sample on disk has to match it first.
        QCOMPARE(ReadBytes(sample), SampleBytes().b);
        w.OpenPath(Q(sample));
        QCOMPARE(w.ListItems(), QStringList({"Quill Serif", "Heron Sans", "Mossy Mono", "Lantern Display"}));

        // Row index 1 of font 0; matches fonts[0].rows[1].height in the expected bytes.
        w.TypeInto(1, 2, "24");  // Quill Serif row 2 height
        w.ClickFont(3);
        w.Click(w.ui.addRowButton);
        w.TypeInto(4, 0, "fonts/lantern_display_cz.ttf");
        w.TypeInto(4, 1, "cs");
        w.TypeInto(4, 2, "46");
        // Lowercase "true" is accepted and saved as true.
        w.TypeInto(4, 3, "true");
        w.MakeCurrentRow(1);
        w.dialogs.questionAnswers.push_back(true);
        // One Yes answer is queued for this single question.
        w.Click(w.ui.deleteRowButton);  // removes the "de" row

        const QString target = Q(w.dir / "compiled_fonts_mod.bin");
        w.dialogs.saveAnswers.push_back(target);
        w.Click(w.ui.saveButton);
        QCOMPARE(w.dialogs.Last().text, QStringLiteral("Done!"));

        const Bytes expected = SampleBytes([](std::vector<SampleFont>& fonts) {
            fonts[0].rows[1].height = 24;
            auto& lantern = fonts[3].rows;
            // Erased before the push, so the new row ends up last, as it is in the table.
            lantern.erase(lantern.begin() + 1);
            lantern.push_back({"fonts/lantern_display_cz.ttf", "cs", 46, true});
        });
        QCOMPARE(ReadBytes(w.dir / "compiled_fonts_mod.bin"), expected.b);
        QCOMPARE(ReadBytes(sample), SampleBytes().b);  // the sample itself is untouched
    }
};

// Creates the application and runs every private slot of SaveTest as a test.
QTEST_MAIN(SaveTest)
#include "SaveTest.moc"

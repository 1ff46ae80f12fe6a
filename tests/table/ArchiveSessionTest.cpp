// The open archive driven without a window: open, show, save, close, and
// find, and the edit history as the one answer to what is unsaved.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <iterator>

#include "archive/Format.h"
#include "table/ArchiveSession.h"
#include "table/FontTable.h"
#include "tests/support/ArchiveBuilder.h"
#include "tests/support/DocumentHelpers.h"
#include "tests/support/TableHelpers.h"
#include "tests/support/TempDir.h"

namespace qm {
namespace {

using namespace qm::test;

// Two fonts with two and one rows, and an empty third font.
Bytes ThreeFonts()
{
    return Archive({{"Serif", 1, 2}, {"Sans", 3, 4}, {"Blank", 5, 6}},
                   {FontObject({RowStream({Row("serif.ttf", "en", 20, 1), Row("serif_ce.ttf", "pl", 22, 0)})}),
                    FontObject({RowStream({Row("sans.ttf", "ja", 16, 1)})}), FontObject({RowStream({})})});
}

// A history that is where the last save left it until told otherwise.
struct FakeHistory final : ArchiveSession::History {
    bool atSaved = true;
    int marks = 0;
    bool AtSaved() const override { return atSaved; }
    void MarkSaved() override
    {
        atSaved = true;
        ++marks;
    }
};

std::vector<std::uint8_t> FileBytes(const Path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct ArchiveSessionTest : ::testing::Test {
    TempDir dir;
    FakeHistory history;
    ArchiveSession session;
    Path file = dir / "compiled_fonts.bin";

    void SetUp() override
    {
        session.FollowHistory(&history);
        WriteBytes(file, ThreeFonts().b);
    }
    void OpenFile() { session.Open(LoadArchive(file), file); }
    std::u16string Cell(int row, int property) const { return session.Table().Cell(row, property); }
};

TEST_F(ArchiveSessionTest, NothingIsOpenAtFirst)
{
    EXPECT_FALSE(session.IsOpen());
    EXPECT_EQ(session.ShownFont(), -1);
    EXPECT_TRUE(session.Doc().Fonts.empty());
    EXPECT_EQ(session.Table().RowCount(), 4);
    EXPECT_EQ(session.Table().PropertyCount(), 4);
    EXPECT_FALSE(ShowsFont(session.Table()));
    EXPECT_FALSE(session.Unsaved());
}

TEST_F(ArchiveSessionTest, AnOpenShowsTheFirstFontWithNothingUnsaved)
{
    history.atSaved = false;
    OpenFile();
    EXPECT_TRUE(session.IsOpen());
    EXPECT_EQ(session.FilePath(), file);
    EXPECT_EQ(session.ShownFont(), 0);
    ASSERT_EQ(session.Table().RowCount(), 2);
    EXPECT_EQ(Cell(1, 0), u"serif_ce.ttf");
    EXPECT_FALSE(session.Unsaved());
}

TEST_F(ArchiveSessionTest, AnArchiveWithoutFontsShowsNone)
{
    WriteBytes(file, Archive({}, {}).b);
    OpenFile();
    EXPECT_TRUE(session.IsOpen());
    EXPECT_EQ(session.ShownFont(), -1);
    EXPECT_EQ(session.Table().RowCount(), 0);
}

TEST_F(ArchiveSessionTest, TheHistoryTellsWhatIsUnsaved)
{
    OpenFile();
    EXPECT_FALSE(session.Unsaved());
    history.atSaved = false;
    EXPECT_TRUE(session.Unsaved());
    session.ShowFont(1);  // a switch is no change, and no save
    EXPECT_TRUE(session.Unsaved());
}

TEST_F(ArchiveSessionTest, ASaveWritesTheEditsOfTheShownFontAndMarksThemSaved)
{
    OpenFile();
    session.ShowFont(1);
    session.Table().SetCell(0, 1, u"  ko ");
    history.atSaved = false;
    const Path saved = dir / "saved.bin";
    session.SaveTo(saved);
    EXPECT_FALSE(session.Unsaved());
    EXPECT_EQ(session.ShownFont(), 1);
    const Document back = LoadArchive(saved);
    ASSERT_EQ(back.Fonts.size(), 3u);
    EXPECT_EQ(Texts(back.Fonts[1].Rows), (RowTexts{StandardTexts("sans.ttf", "ko", "16", "1")}));
    EXPECT_EQ(Texts(back.Fonts[0].Rows), Texts(LoadArchive(file).Fonts[0].Rows));
}

TEST_F(ArchiveSessionTest, AFailedSaveLeavesTheEditsUnsaved)
{
    OpenFile();
    session.Table().SetCell(0, 0, u"edited.ttf");
    history.atSaved = false;
    const int marks = history.marks;
    EXPECT_THROW(session.SaveTo(dir / "no such folder" / "x.bin"), Exception);
    EXPECT_TRUE(session.Unsaved());
    EXPECT_EQ(history.marks, marks);
    EXPECT_EQ(FileBytes(file), ThreeFonts().b);
}

TEST_F(ArchiveSessionTest, ACloseLetsTheArchiveGo)
{
    OpenFile();
    session.Close();
    EXPECT_FALSE(session.IsOpen());
    EXPECT_EQ(session.ShownFont(), -1);
    EXPECT_TRUE(session.Doc().Fonts.empty());
    EXPECT_EQ(session.Table().RowCount(), 0);
}

TEST_F(ArchiveSessionTest, FindGoesFromTheCurrentCellAndRoundTheEnds)
{
    OpenFile();
    using Step = ArchiveSession::FindStep;
    // "serif" is in font 0's name and its two file names.
    auto r = session.Find(u"SERIF", Step::Here, ArchiveSession::Cell{1, 0});
    ASSERT_TRUE(r.place);
    EXPECT_EQ(*r.place, Found::Cell(0, 1, 0));
    EXPECT_EQ(r.number, 3u);
    EXPECT_EQ(r.count, 3u);
    r = session.Find(u"SERIF", Step::Next, ArchiveSession::Cell{1, 0});
    EXPECT_EQ(*r.place, Found::Name(0));  // round the end
    EXPECT_EQ(r.number, 1u);
    // From the name, gone to last, on; the view's cell does not matter there.
    r = session.Find(u"SERIF", Step::Next, ArchiveSession::Cell{1, 3});
    EXPECT_EQ(*r.place, Found::Cell(0, 0, 0));
    r = session.Find(u"SERIF", Step::Previous, ArchiveSession::Cell{0, 0});
    EXPECT_EQ(*r.place, Found::Name(0));
    EXPECT_EQ(session.FoundPlaces().size(), 3u);
}

TEST_F(ArchiveSessionTest, FindStartsAfreshWhereTheViewMovedAway)
{
    OpenFile();
    using Step = ArchiveSession::FindStep;
    auto r = session.Find(u"ttf", Step::Here, ArchiveSession::Cell{0, 0});
    EXPECT_EQ(*r.place, Found::Cell(0, 0, 0));
    // The user moved to row 1 meanwhile: Next goes on from there.
    r = session.Find(u"ttf", Step::Next, ArchiveSession::Cell{1, 0});
    EXPECT_EQ(*r.place, Found::Cell(1, 0, 0));
}

TEST_F(ArchiveSessionTest, ATextFoundNowhereGoesNowhere)
{
    OpenFile();
    const auto r = session.Find(u"heron", ArchiveSession::FindStep::Here, std::nullopt);
    EXPECT_FALSE(r.place);
    EXPECT_EQ(r.count, 0u);
    EXPECT_TRUE(session.FoundPlaces().empty());
}

// Find as the user types: the search runs on a thread of its own, and a
// Find of the same text takes its places, or waits for them.
struct FindAsTypedTest : ArchiveSessionTest {
    // Font 0 of `rows` rows named serif_R.ttf, then ThreeFonts' fonts.
    void OpenMany(int rows)
    {
        FontRowList many;
        for (int r = 0; r < rows; ++r)
            many.push_back(StandardRow("serif_" + std::to_string(r) + ".ttf", r % 3 ? "en" : "pl", "12", "1"));
        Document doc = MakeDocument({{"Many", {}, many}});
        Document three = ReadDocument(ThreeFonts());
        for (Font& font : three.Fonts)
            doc.Fonts.push_back(std::move(font));
        WriteBytes(file, EncodeDocument(doc));
        OpenFile();
    }
    // StartFind, waited for until its places are in.
    void StartAndWait(const std::u16string& text)
    {
        auto ready = std::make_shared<std::promise<void>>();
        std::future<void> done = ready->get_future();
        session.StartFind(text, [ready] { ready->set_value(); });
        ASSERT_EQ(done.wait_for(std::chrono::seconds(30)), std::future_status::ready) << Utf16ToUtf8(text);
        EXPECT_TRUE(session.FindDone(text));
    }
    std::vector<Found> Expected(std::u16string_view text) const
    {
        return FindAll(session.Doc(), session.Table(), text);
    }
};

TEST_F(FindAsTypedTest, FindTakesThePlacesOfTheSearchTyped)
{
    OpenMany(30000);
    EXPECT_FALSE(session.FindTakesAWhile());
    OpenMany(60000);
    EXPECT_TRUE(session.FindTakesAWhile());
    using Step = ArchiveSession::FindStep;
    // Typed a letter at a time, each search ending before the next key:
    // each narrows the one before.
    for (const std::u16string text : {u"s", u"se", u"ser", u"seri", u"serif_1", u"serif_12", u"serif_123"}) {
        StartAndWait(text);
        const auto r = session.TakeFound(text, ArchiveSession::Cell{0, 0});
        EXPECT_EQ(session.FoundPlaces(), Expected(text)) << Utf16ToUtf8(text);
        EXPECT_EQ(r.count, Expected(text).size());
    }
    // The places of "serif_123": rows 123, 1230 to 1239, 12300 to 12399.
    EXPECT_EQ(session.FoundPlaces().size(), 1u + 10u + 100u);
    // Typed faster than the searches end: the last text's places.
    for (const std::u16string text : {u"p", u"pl", u"e", u"en"})
        session.StartFind(text, [] {});
    auto r = session.Find(u"en", Step::Next, std::nullopt);
    EXPECT_EQ(session.FoundPlaces(), Expected(u"en"));
    EXPECT_EQ(r.count, 40000u + 1u);  // and serif.ttf's language
    EXPECT_EQ(*r.place, Found::Cell(0, 1, 1));
}

TEST_F(FindAsTypedTest, AnEditAfterTheSearchIsFound)
{
    OpenMany(60000);
    StartAndWait(u"typed");
    EXPECT_EQ(session.Find(u"typed", ArchiveSession::FindStep::Here, std::nullopt).count, 0u);
    StartAndWait(u"typed");
    Type(session.Table(), 5, 0, "typed.ttf");
    // The places as they were when the search started; a Find looks again.
    EXPECT_EQ(session.TakeFound(u"typed", std::nullopt).count, 0u);
    const auto r = session.Find(u"typed", ArchiveSession::FindStep::Here, std::nullopt);
    ASSERT_TRUE(r.place);
    EXPECT_EQ(*r.place, Found::Cell(0, 5, 0));
    // And a longer text after the edit.
    StartAndWait(u"typed.");
    EXPECT_EQ(session.Find(u"typed.", ArchiveSession::FindStep::Here, std::nullopt).count, 1u);
}

TEST_F(FindAsTypedTest, ACloseStopsTheSearch)
{
    OpenMany(60000);
    session.StartFind(u"e", [] {});
    session.Close();
    EXPECT_FALSE(session.FindDone(u"e"));
    EXPECT_TRUE(session.FoundPlaces().empty());
    EXPECT_EQ(session.Find(u"e", ArchiveSession::FindStep::Here, std::nullopt).count, 0u);
}

} // namespace
} // namespace qm

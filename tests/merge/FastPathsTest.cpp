// diff and merge on the rows' bytes against the same on decoded values.
// ValuesOf keeps a row that a save writes as the file holds it in the
// file's bytes; of a document whose rows are all decoded and held, it
// encodes every row anew from its saved values. On the fixtures and every
// readable archive of the fuzz corpus, each edited on two sides, both must
// give the same values, the same diff, the same conflicts and the same
// merged bytes, written from the rows' bytes (SaveValues) or through a
// document (DocumentOf).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "archive/Format.h"
#include "merge/ArchiveValues.h"
#include "merge/Diff.h"
#include "merge/Merge.h"
#include "platform/Errors.h"
#include "tests/support/ArchiveBuilder.h"
#include "tests/support/DocumentHelpers.h"
#include "tests/support/SampleBytes.h"
#include "tests/support/SourceDir.h"
#include "tests/support/TempDir.h"
#include "text/FormCommon.h"

namespace qm::merge {
namespace {

using namespace qm::test;

const text::TextCodePage kCodePage = text::TextCodePage::Default();

struct NamedArchive {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// Archives of tidy rows, of rows a save writes otherwise, and the sample.
std::vector<NamedArchive> Fixtures()
{
    const Bytes tidy = Archive({{"Serif", 1, 2}, {"Sans", 3, 4}, {"Blank", 5, 6}},
                               {FontObject({RowStream({Row("serif.ttf", "en", 20, 1), Row("serif_ce.ttf", "pl", 22, 0),
                                                       Row("serif_cyr.ttf", "ru", 24, 1)})}),
                                FontObject({RowStream({Row("sans.ttf", "ja", 16, 1)})}), FontObject({RowStream({})})});
    const Bytes untidy = Archive(
        {{" Untidy "}, {"Odd"}},
        {FontObject({RowStream({Row("  padded.ttf  ", "en", 20, 1), Row("\ttab\r\n", " de", 0, 0),
                                Row("caf\xE9 \x80\x81\x9F.ttf", "", 0xFFFFFFFF, 2), Row("", "", 0x7FFFFFFF, 0xFFFFFFFF),
                                Row("plain.ttf", "en", 20, 1)})}),
         FontObject({RowStream({
             Object(kRowClass, {IntProp(kBool, kScale, 1), StringProp(kFileName, "b.ttf"), IntProp(kInt, kHeight, 7)},
                    RowTrailer()),
             Object(kRowClass,
                    {StringProp(kFileName, "first.ttf"), StringProp(kLanguage, "it"), IntProp(kInt, kHeight, 9),
                     IntProp(kBool, kScale, 0), StringProp(kFileName, "second.ttf")},
                    RowTrailer()),
             Row("plain.ttf", "en", 20, 1),
         })})});
    return {{"tidy", tidy.b}, {"untidy", untidy.b}, {"sample", SampleBytes().b}};
}

// Every file of fuzz/corpus whose values a save could write.
std::vector<NamedArchive> Corpus()
{
    namespace fs = std::filesystem;
    std::vector<NamedArchive> files;
    for (const auto& entry : fs::directory_iterator(SourceDir() / "fuzz" / "corpus")) {
        std::ifstream in(entry.path(), std::ios::binary);
        NamedArchive file{entry.path().filename().string(),
                          std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {})};
        try {
            ValuesOf(ReadDocument(Bytes{file.bytes}));
        } catch (const Exception&) {
            continue;
        }
        files.push_back(std::move(file));
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return files;
}

// The values read on the two paths: the rows' bytes where the file holds
// them, and every row decoded and encoded anew.
struct BothPaths {
    ArchiveValues lean, full;
};

BothPaths Read(const std::vector<std::uint8_t>& bytes)
{
    return {ValuesOf(ReadDocument(Bytes{bytes})), ValuesOf(Decoded(ReadDocument(Bytes{bytes})))};
}

// The saved values of every row, decoded on their own (text::SavedRows).
std::vector<std::vector<RowValues>> SavedRowValues(const std::vector<std::uint8_t>& bytes)
{
    const Document doc = ReadDocument(Bytes{bytes});
    std::vector<std::vector<RowValues>> fonts;
    for (std::size_t f = 0; f < doc.FontCount(); ++f) {
        text::SavedRows saved(doc, f);
        auto& rows = fonts.emplace_back();
        for (std::size_t r = 0; r < saved.size(); ++r) {
            RowValues& row = rows.emplace_back();
            for (std::size_t k = 0; k < kRowSchema.size(); ++k) {
                if (kRowSchema[k].kind == PropertyKind::Text)
                    row[k].text = saved[r][k].text.view();
                else
                    row[k].number = saved[r][k].number;
            }
        }
    }
    return fonts;
}

// The archive with each font edited as one side of a merge does: side 1
// flips the first row's DrawScale and drops the last row, side 2 changes
// the first row's Language and adds a row before it, side 3 sets the first
// row's DrawScale to 5 (against side 1) and renames the font. A font
// without rows gets one.
std::vector<std::uint8_t> Edited(const std::vector<std::uint8_t>& bytes, int side)
{
    ArchiveValues values = ValuesOf(ReadDocument(Bytes{bytes}));
    for (FontValues& font : values.fonts) {
        std::vector<RowValues> rows = font.rows.Values();
        if (rows.empty()) {
            RowValues added;
            added[0].text = "added" + std::to_string(side) + ".ttf";
            rows.push_back(added);
        } else if (side == 1) {
            rows[0][3].number ^= 1;
            if (rows.size() > 1)
                rows.pop_back();
        } else if (side == 2) {
            rows[0][1].text += "x";
            RowValues added = rows[0];
            added[0].text = "side2.ttf";
            rows.insert(rows.begin(), added);
        } else {
            rows[0][3].number = 5;
            font.name += " 3";
        }
        font.rows = rows;
    }
    return EncodeDocument(DocumentOf(values));
}

std::vector<std::uint8_t> BytesOf(const ByteBuffer& buffer) { return {buffer.Data(), buffer.Data() + buffer.Size()}; }

void ExpectSameDiff(const BothPaths& from, const BothPaths& to, const std::string& where)
{
    const ArchiveDiff lean = Diff(from.lean, to.lean);
    const ArchiveDiff full = Diff(from.full, to.full);
    ASSERT_EQ(lean.Same(), full.Same()) << where;
    ASSERT_EQ(FormatDiff(lean, from.lean, to.lean, kCodePage), FormatDiff(full, from.full, to.full, kCodePage)) << where;
    ASSERT_EQ(FormatDiffJson(lean, from.lean, to.lean, kCodePage), FormatDiffJson(full, from.full, to.full, kCodePage))
        << where;
}

// Counts the conflicts, so that the cases are seen to hold some.
void ExpectSameMerge(const BothPaths& base, const BothPaths& ours, const BothPaths& theirs, const TempDir& dir,
                     const std::string& where, std::size_t& conflicts)
{
    for (const Side take : {Side::Ours, Side::Theirs}) {
        const MergeResult lean = Merge(base.lean, ours.lean, theirs.lean, take, kCodePage);
        const MergeResult full = Merge(base.full, ours.full, theirs.full, take, kCodePage);
        ASSERT_EQ(FormatConflicts(lean.conflicts), FormatConflicts(full.conflicts)) << where;
        conflicts += lean.conflicts.size();
        ASSERT_TRUE(lean.merged == full.merged) << where;
        const std::vector<std::uint8_t> expected = EncodeDocument(DocumentOf(full.merged));
        ASSERT_EQ(BytesOf(*EncodeValues(lean.merged)), expected) << where;
        const auto path = dir.path() / "merged.bin";
        SaveValues(lean.merged, path);
        ByteBuffer saved;
        saved.ReadFile(path);
        ASSERT_EQ(BytesOf(saved), expected) << where;
    }
}

void CompareOn(const NamedArchive& archive, const NamedArchive& other, const TempDir& dir, std::size_t& conflicts)
{
    const BothPaths base = Read(archive.bytes);
    ASSERT_TRUE(base.lean == base.full) << archive.name;
    const auto decoded = SavedRowValues(archive.bytes);
    ASSERT_EQ(base.lean.fonts.size(), decoded.size()) << archive.name;
    for (std::size_t f = 0; f < decoded.size(); ++f)
        ASSERT_EQ(base.lean.fonts[f].rows.Values(), decoded[f]) << archive.name << ", font " << f;

    const BothPaths sides[] = {Read(Edited(archive.bytes, 1)), Read(Edited(archive.bytes, 2)),
                               Read(Edited(archive.bytes, 3)), Read(other.bytes)};
    for (const BothPaths& side : sides) {
        ExpectSameDiff(base, side, archive.name);
        ExpectSameDiff(side, base, archive.name);
    }
    ExpectSameMerge(base, sides[0], sides[1], dir, archive.name + ", sides 1 and 2", conflicts);
    ExpectSameMerge(base, sides[0], sides[2], dir, archive.name + ", sides 1 and 3", conflicts);
    ExpectSameMerge(base, sides[2], sides[3], dir, archive.name + ", side 3 and " + other.name, conflicts);
    ExpectSameMerge(BothPaths{}, sides[1], sides[2], dir, archive.name + ", no base", conflicts);
}

TEST(FastPaths, DiffAndMergeOnBytesAsOnDecodedValuesOnTheFixtures)
{
    const TempDir dir;
    const std::vector<NamedArchive> fixtures = Fixtures();
    std::size_t conflicts = 0;
    for (std::size_t i = 0; i < fixtures.size(); ++i)
        CompareOn(fixtures[i], fixtures[(i + 1) % fixtures.size()], dir, conflicts);
    EXPECT_GT(conflicts, 0u);
}

TEST(FastPaths, DiffAndMergeOnBytesAsOnDecodedValuesOnTheFuzzCorpus)
{
    const TempDir dir;
    const std::vector<NamedArchive> corpus = Corpus();
    ASSERT_GT(corpus.size(), 5u) << "too few readable archives in fuzz/corpus";
    std::size_t conflicts = 0;
    for (std::size_t i = 0; i < corpus.size(); ++i)
        CompareOn(corpus[i], corpus[(i + 1) % corpus.size()], dir, conflicts);
    EXPECT_GT(conflicts, 0u);
}

} // namespace
} // namespace qm::merge

#include "FontTable.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "archive/RowSchema.h"
#include "platform/CodePage.h"
#include "platform/SysUtils.h"

namespace qm {
namespace {

std::u16string Number(int value)
{
    const std::string digits = IntToStr(value);
    return std::u16string(digits.begin(), digits.end());
}

std::string LowerAscii(std::string_view name)
{
    std::string lower(name);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return lower;
}

// The header row of a shown font: the row schema's names first, then every
// other property name in the order it first occurs. A name finds the first
// column whose header equals it without regard to ASCII letter case (names
// come from the hash dictionary and are ASCII), in constant time.
class HeaderIndex {
public:
    HeaderIndex()
    {
        for (const RowProperty& property : kRowSchema)
            Add(PropertyName(property));
    }

    // The column of a name, or -1.
    int Find(const AnsiString& name) const
    {
        for (std::size_t k = 0; k < kRowSchema.size(); ++k)
            if (name == headers_[k])  // the usual case, without building a key
                return static_cast<int>(k) + 1;
        const auto it = columns_.find(LowerAscii(name.view()));
        return it == columns_.end() ? -1 : it->second;
    }
    void AddIfNew(const AnsiString& name)
    {
        if (Find(name) < 0)
            Add(name);
    }
    const std::vector<AnsiString>& Headers() const { return headers_; }

private:
    void Add(const AnsiString& name)
    {
        headers_.push_back(name);
        columns_.emplace(LowerAscii(name.view()), static_cast<int>(headers_.size()));
    }

    std::vector<AnsiString> headers_;
    std::unordered_map<std::string, int> columns_;
};

void Renumber(TStringGrid& grid)
{
    for (int r = 1; r < grid.RowCount(); ++r)
        grid.SetCell(kNumberColumn, r, Number(r));
}

} // namespace

std::u16string DisplayValue(const TPropertyText& triple)
{
    if (triple.Type == kBoolTypeName)
        return triple.Value == "1" ? u"True" : u"False";
    return AnsiToUnicode(triple.Value.view());
}

void CommitGrid(const TStringGrid& grid, TFontRows& rows)
{
    const int rowCount = grid.RowCount();
    const int colCount = grid.ColCount();
    // Columns past the schema carry no meaning: their triples stay empty.
    const int schemaCols = std::min(colCount - 1, static_cast<int>(kRowSchema.size()));
    std::array<TPropertyText, kRowSchema.size()> names;
    for (std::size_t k = 0; k < kRowSchema.size(); ++k)
        names[k] = {TypeName(kRowSchema[k]), PropertyName(kRowSchema[k]), {}};

    rows.clear();
    rows.resize(static_cast<std::size_t>(std::max(rowCount - 1, 0)));
    for (int r = 1; r < rowCount; ++r) {
        TFontRow& row = rows[static_cast<std::size_t>(r - 1)];
        row.resize(static_cast<std::size_t>(colCount - 1));
        for (int c = 1; c <= schemaCols; ++c) {
            const auto k = static_cast<std::size_t>(c - 1);
            TPropertyText& triple = row[k];
            triple.Type = names[k].Type;
            triple.Name = names[k].Name;
            triple.Value = CellValue(kRowSchema[k].kind, grid.Cell(c, r));
        }
    }
}

void ShowRows(TStringGrid& grid, const TFontRows& rows)
{
    HeaderIndex index;
    for (const TFontRow& row : rows)
        for (const TPropertyText& triple : row)
            index.AddIfNew(triple.Name);
    const std::vector<AnsiString>& headers = index.Headers();

    grid.BeginUpdate();
    try {
        grid.SetRowCount(1);
        grid.SetColCount(1);  // every rebuilt cell starts empty, every width at its default
        grid.SetCell(kNumberColumn, kHeaderRow, u"#");
        grid.SetColCount(static_cast<int>(headers.size()) + 1);
        grid.SetRowCount(static_cast<int>(rows.size()) + 1);
        for (std::size_t c = 0; c < headers.size(); ++c)
            grid.SetCell(static_cast<int>(c) + 1, kHeaderRow, AnsiToUnicode(headers[c].view()));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            grid.SetCell(kNumberColumn, r, Number(r));
            for (const TPropertyText& triple : rows[i])
                grid.SetCell(index.Find(triple.Name), r, DisplayValue(triple));
        }
        grid.SetFixedRows(1);
        grid.SetFixedCols(1);
        grid.SetColWidth(0, kNumberColumnWidth);
        grid.SetColWidth(1, kFirstDataColumnWidth);
        grid.SetColWidth(3, kFirstDataColumnWidth);
        grid.SetRow(std::min(1, grid.RowCount() - 1));
        grid.SetCol(1);
    } catch (...) {
        grid.EndUpdate();
        throw;
    }
    grid.EndUpdate();
    grid.SetModified(false);
    grid.SetFocus();
}

std::optional<std::u16string> GridCellMark(const TStringGrid& grid, int col, int row)
{
    if (row < 1 || col < 1 || col > static_cast<int>(kRowSchema.size()) || row >= grid.RowCount() ||
        col >= grid.ColCount())
        return std::nullopt;
    return CellMark(kRowSchema[static_cast<std::size_t>(col - 1)].kind, grid.Cell(col, row));
}

void SelectFont(TDocument& doc, TStringGrid& grid, int itemIndex)
{
    if (doc.HasFont(doc.ShownFont))
        CommitGrid(grid, doc.FontRows[static_cast<std::size_t>(doc.ShownFont)]);
    doc.ShownFont = doc.HasFont(itemIndex) ? itemIndex : -1;
    static const TFontRows kNoRows;
    ShowRows(grid, doc.ShownFont >= 0 ? doc.FontRows[static_cast<std::size_t>(doc.ShownFont)] : kNoRows);
}

void SelectFont(TDocument& doc, TStringGrid& grid, int itemIndex, TUnsavedChanges& changes)
{
    changes.Committing(doc, grid);
    SelectFont(doc, grid, itemIndex);
}

void AddRow(TStringGrid& grid)
{
    grid.SetRowCount(grid.RowCount() + 1);
    const int last = grid.RowCount() - 1;
    for (int c = 1; c < grid.ColCount(); ++c)
        grid.SetCell(c, last, u"");
    Renumber(grid);
    grid.SetFocus();
    grid.SetRow(last);
    grid.SetCol(std::min(1, grid.ColCount() - 1));
}

int RowToDelete(const TStringGrid& grid) { return grid.Row() >= 2 ? grid.Row() : 0; }

std::u16string DeleteRowQuestion(int row) { return u"Do you really want to delete row #" + Number(row) + u"?"; }

void DeleteRow(TStringGrid& grid, int row)
{
    if (row < 2 || row >= grid.RowCount())
        return;
    grid.BeginUpdate();
    for (int i = row; i <= grid.RowCount() - 2; ++i)
        grid.CopyRow(i, i + 1);
    grid.SetRowCount(grid.RowCount() - 1);
    Renumber(grid);
    grid.SetRow(std::min(row, grid.RowCount() - 1));
    grid.EndUpdate();
    grid.SetFocus();
}

} // namespace qm

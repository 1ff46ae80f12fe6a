#include "FontTable.h"

#include <algorithm>

#include "archive/Format.h"
#include "platform/CodePage.h"
#include "platform/SysUtils.h"

namespace qm {
namespace {

struct Names {
    AnsiString stringType = HashNameAnsi(hash::kStringType);
    AnsiString intType = HashNameAnsi(hash::kIntType);
    AnsiString boolType = HashNameAnsi(hash::kBoolType);
    AnsiString fixed[4] = {HashNameAnsi(hash::kFileName), HashNameAnsi(hash::kLanguage),
                           HashNameAnsi(hash::kRefPhysicalHeight), HashNameAnsi(hash::kDrawScale)};
};

const Names& KnownNames()
{
    static const Names names;
    return names;
}

std::u16string Number(int value)
{
    const std::string digits = IntToStr(value);
    return std::u16string(digits.begin(), digits.end());
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x + 32);
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y + 32);
        if (x != y)
            return false;
    }
    return true;
}

// The column of a property name among the headers, as the grid's header
// search finds it (first match, letter case ignored). Names come from the
// hash dictionary and are ASCII, so an ASCII comparison is exact here.
int FindColumn(const std::vector<AnsiString>& headers, const AnsiString& name)
{
    for (std::size_t i = 0; i < headers.size(); ++i)
        if (headers[i] == name || SameNameIgnoringCase(headers[i].view(), name.view()))
            return static_cast<int>(i) + 1;
    return -1;
}

void Renumber(TStringGrid& grid)
{
    for (int r = 1; r < grid.RowCount(); ++r)
        grid.SetCell(kNumberColumn, r, Number(r));
}

} // namespace

std::u16string DisplayValue(const TPropertyText& triple)
{
    if (triple[0] == "bool")
        return triple[2] == "1" ? u"True" : u"False";
    return AnsiToUnicode(triple[2].view());
}

void CommitGrid(const TStringGrid& grid, TFontRows& rows)
{
    const Names& n = KnownNames();
    static const AnsiString kTrue = DecimalText(1);
    static const AnsiString kFalse = DecimalText(0);

    const int rowCount = grid.RowCount();
    const int colCount = grid.ColCount();
    rows.clear();
    rows.resize(static_cast<std::size_t>(std::max(rowCount - 1, 0)));
    for (int r = 1; r < rowCount; ++r) {
        TFontRow& row = rows[static_cast<std::size_t>(r - 1)];
        row.resize(static_cast<std::size_t>(colCount - 1));
        for (int c = 1; c < colCount; ++c) {
            TPropertyText& triple = row[static_cast<std::size_t>(c - 1)];
            const std::u16string_view cell = Trim(std::u16string_view(grid.Cell(c, r)));
            switch (c) {
            case 1:
            case 2:
                triple[0] = n.stringType;
                triple[1] = n.fixed[c - 1];
                triple[2] = AnsiString(UnicodeToAnsi(cell));
                break;
            case 3: {
                triple[0] = n.intType;
                triple[1] = n.fixed[2];
                const auto value = TryStrToInt(cell);
                triple[2] = DecimalText(value ? *value : 0);
                break;
            }
            case 4:
                triple[0] = n.boolType;
                triple[1] = n.fixed[3];
                triple[2] = LowerCase(cell) == u"true" ? kTrue : kFalse;
                break;
            default:
                break;  // further columns carry no meaning: empty triple
            }
        }
    }
}

void ShowRows(TStringGrid& grid, const TFontRows& rows)
{
    const Names& n = KnownNames();
    std::vector<AnsiString> headers(std::begin(n.fixed), std::end(n.fixed));
    for (const TFontRow& row : rows)
        for (const TPropertyText& triple : row)
            if (FindColumn(headers, triple[1]) < 0)
                headers.push_back(triple[1]);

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
                grid.SetCell(FindColumn(headers, triple[1]), r, DisplayValue(triple));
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
    grid.SetFocus();
}

void SelectFont(TDocument& doc, TStringGrid& grid, int itemIndex)
{
    if (doc.HasFont(doc.ShownFont))
        CommitGrid(grid, doc.FontRows[static_cast<std::size_t>(doc.ShownFont)]);
    doc.ShownFont = doc.HasFont(itemIndex) ? itemIndex : -1;
    static const TFontRows kNoRows;
    ShowRows(grid, doc.ShownFont >= 0 ? doc.FontRows[static_cast<std::size_t>(doc.ShownFont)] : kNoRows);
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

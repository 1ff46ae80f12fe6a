#include "FontTable.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <unordered_map>

#include "archive/RowSchema.h"
#include "table/CellRules.h"
#include "platform/CodePage.h"
#include "platform/TextRoutines.h"

namespace qm {
namespace {

std::u16string Number(int value)
{
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

// The header row of a shown font: the row schema's names first, then every
// other property name in the order it first occurs. A property finds the
// column of its name in constant time. (Names are told apart by their
// hashes: no two hashes have the same name, whatever the letter case.)
class HeaderIndex {
public:
    HeaderIndex()
    {
        for (const RowProperty& property : kRowSchema)
            Add(property.nameHash, HashNameAnsi(property.nameHash));
    }

    // The column of a property's name, or -1.
    int Find(const Property& property) const
    {
        const Key key = KeyOf(property);
        for (std::size_t k = 0; k < kRowSchema.size(); ++k)
            if (key == keys_[k])  // the usual case, without a lookup
                return static_cast<int>(k) + 1;
        const auto it = columns_.find(key);
        return it == columns_.end() ? -1 : it->second;
    }
    void AddIfNew(const Property& property)
    {
        if (Find(property) < 0)
            Add(KeyOf(property), PropertyName(property));
    }
    // Whether Find(property) == col.
    bool IsColumnOf(const Property& property, int col) const
    {
        return col >= 1 && static_cast<std::size_t>(col) <= keys_.size() &&
               keys_[static_cast<std::size_t>(col) - 1] == KeyOf(property);
    }
    const std::vector<ArchiveText>& Headers() const { return headers_; }

private:
    // A name hash, or kBlank for a blank property's name.
    using Key = std::uint64_t;
    static constexpr Key kBlank = Key(1) << 32;
    static Key KeyOf(const Property& property) { return property.IsBlank() ? kBlank : property.Name; }

    void Add(Key key, ArchiveText header)
    {
        keys_.push_back(key);
        headers_.push_back(std::move(header));
        columns_.emplace(key, static_cast<int>(headers_.size()));
    }

    std::vector<Key> keys_;
    std::vector<ArchiveText> headers_;
    std::unordered_map<Key, int> columns_;
};

bool IsBool(const Property& property) { return !property.IsBlank() && property.Type == hash::kBoolType; }

// A font's rows as the grid reads them: a row's cell in a data column
// shows the display value of the row's last property whose name has that
// column; column 0 is numbered by the grid.
class FontRowsSource final : public GridRowSource {
public:
    // Reads `rows`, which stay alive and unchanged while a grid shows them.
    static std::shared_ptr<FontRowsSource> Borrowing(const FontRows& rows, HeaderIndex index)
    {
        return std::shared_ptr<FontRowsSource>(new FontRowsSource(&rows, nullptr, std::move(index)));
    }
    // Holds `rows` itself.
    static std::shared_ptr<FontRowsSource> Holding(FontRows rows, HeaderIndex index)
    {
        auto held = std::make_shared<FontRows>(std::move(rows));
        const FontRows* p = held.get();
        return std::shared_ptr<FontRowsSource>(new FontRowsSource(p, std::move(held), std::move(index)));
    }

    std::u16string Cell(int col, std::size_t row) const override
    {
        const Property* property = Shown(col, row);
        return property ? DisplayValue(*property) : std::u16string();
    }
    std::u16string CellPrefix(int col, std::size_t row, std::size_t length) const override
    {
        const Property* property = Shown(col, row);
        if (!property)
            return {};
        if (IsBool(*property))
            return DisplayValue(*property);
        return AnsiPrefixToUnicode(ValueText(*property).view(), length);
    }
    // GridCellMark of a cell that reads from here.
    std::optional<std::u16string> Mark(PropertyKind kind, int col, std::size_t row) const
    {
        const Property* property = Shown(col, row);
        if (!property)
            return CellMark(kind, u"");
        if (IsBool(*property))
            return CellMark(kind, DisplayValue(*property));
        return ValueMark(kind, ValueText(*property).view());
    }

    // The property a cell shows, if any (column `col`, source row `row`),
    // until the next call.
    const Property* ShownProperty(int col, std::size_t row) const { return Shown(col, row); }
    const FontRows& Rows() const { return *rows_; }
    // Whether these are `rows` themselves, read where they are.
    bool Reads(const FontRows& rows) const { return rows_ == &rows && !held_; }
    // The number of data columns the rows are shown in.
    int DataColumns() const { return static_cast<int>(index_.Headers().size()); }

    // The rows are about to change while a grid still shows them: it goes
    // on reading `old`, their content until now, which it now holds.
    void KeepShowing(FontRows&& old) const
    {
        held_ = std::make_shared<FontRows>(std::move(old));
        rows_ = held_.get();
    }

private:
    FontRowsSource(const FontRows* rows, std::shared_ptr<FontRows> held, HeaderIndex index)
        : rows_(rows), held_(std::move(held)), index_(std::move(index))
    {
    }

    // The property a cell shows, if any, until the next call: a row of the
    // file is decoded once for the cells read from it one after another.
    const Property* Shown(int col, std::size_t row) const
    {
        if (row != decodedRow_) {
            decodedRow_ = kNoRow;
            shown_ = &rows_->Row(row, decoded_);
            decodedRow_ = row;
        }
        const FontRow& properties = *shown_;
        for (auto it = properties.rbegin(); it != properties.rend(); ++it)
            if (index_.IsColumnOf(*it, col))
                return &*it;
        return nullptr;
    }

    static constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);
    mutable const FontRows* rows_;
    mutable std::shared_ptr<FontRows> held_;
    HeaderIndex index_;
    mutable std::size_t decodedRow_ = kNoRow;
    mutable FontRow decoded_;
    mutable const FontRow* shown_ = nullptr;
};

HeaderIndex IndexOf(const FontRows& rows)
{
    HeaderIndex index;
    FontRow scratch;
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (!rows.IsCanonical(r))  // a canonical row holds the schema's properties alone
            for (const Property& property : rows.Row(r, scratch))
                index.AddIfNew(property);
    return index;
}

const FontRowsSource* SourceOf(const TableGrid& grid) { return dynamic_cast<const FontRowsSource*>(grid.Source()); }

// Rebuilds the grid (within BeginUpdate) to show `rowCount` rows through
// `source`, under `headers`: everything of ShowRows but the end.
void Build(TableGrid& grid, const std::vector<ArchiveText>& headers, std::shared_ptr<FontRowsSource> source,
           std::size_t rowCount)
{
    if (rowCount > static_cast<std::size_t>(std::numeric_limits<int>::max() - 1))
        throw GridError("Invalid row count");
    grid.SetSourceRows(1, nullptr, 0);  // the header row alone
    grid.SetColCount(1);  // every rebuilt cell starts empty, every width at its default
    grid.SetCell(kNumberColumn, kHeaderRow, u"#");
    grid.SetColCount(static_cast<int>(headers.size()) + 1);
    for (std::size_t c = 0; c < headers.size(); ++c)
        grid.SetCell(static_cast<int>(c) + 1, kHeaderRow, AnsiToUnicode(headers[c].view()));
    grid.SetSourceRows(1, std::move(source), static_cast<int>(rowCount));
    grid.SetNumbered(true);
    grid.SetColWidth(0, kNumberColumnWidth);
    grid.SetColWidth(1, kFirstDataColumnWidth);
    grid.SetColWidth(3, kFirstDataColumnWidth);
    grid.SetRow(std::min(1, grid.RowCount() - 1));
    grid.SetCol(1);
}

// BeginUpdate, `steps`, EndUpdate; then the grid counts as unmodified.
template <class Steps>
void Rebuild(TableGrid& grid, Steps&& steps)
{
    grid.BeginUpdate();
    try {
        steps();
    } catch (...) {
        grid.EndUpdate();
        throw;
    }
    grid.EndUpdate();
    grid.SetModified(false);
}

// The properties the commit makes of grid row `r`.
FontRow CommittedRow(const TableGrid& grid, int r)
{
    const int colCount = grid.ColCount();
    FontRow row(static_cast<std::size_t>(colCount - 1));
    // Columns past the schema carry no meaning: their properties stay blank.
    const int schemaCols = std::min(colCount - 1, static_cast<int>(kRowSchema.size()));
    for (int c = 1; c <= schemaCols; ++c)
        row[static_cast<std::size_t>(c - 1)] =
            CommittedProperty(kRowSchema[static_cast<std::size_t>(c - 1)], grid.Cell(c, r));
    return row;
}

// Whether a property of the row schema's entry is as the commit makes it
// from the cell that shows it: the commit gives the same property back.
bool IsCommitted(const RowProperty& schema, const Property& property)
{
    if (property.IsBlank() || property.Name != schema.nameHash || property.Type != schema.typeHash)
        return false;
    switch (schema.kind) {
    case PropertyKind::Text: {
        // Trimmed (a blank is a byte of at most 32 in the code page as in
        // UTF-16), and unchanged by the way through UTF-16.
        const std::string_view v = property.Text.view();
        return property.Holds == Property::Kind::Text &&
               (v.empty() || (static_cast<unsigned char>(v.front()) > 0x20 &&
                              static_cast<unsigned char>(v.back()) > 0x20)) &&
               AnsiRoundTrips(v);
    }
    case PropertyKind::Integer:
        return property.Holds == Property::Kind::Number;
    case PropertyKind::Bool:
        return property.Holds == Property::Kind::Number && (property.Number == 0 || property.Number == 1);
    }
    return false;
}

// Rows as a commit leaves them: one property per data column, the schema's
// in order with committed values, then blank ones.
class CommittedForm {
public:
    explicit CommittedForm(std::size_t dataColumns) : dataColumns_(dataColumns) {}

    // Whether the commit of the cells that show row r of `rows` gives it back.
    bool Holds(const FontRows& rows, std::size_t r) const
    {
        if (rows.IsCanonical(r))  // the schema's properties alone, of their types
            return rows.IsPlain(r) && dataColumns_ == kRowSchema.size();
        FontRow scratch;
        const FontRow& row = rows.Row(r, scratch);
        if (row.size() != dataColumns_ || dataColumns_ < kRowSchema.size())
            return false;
        for (std::size_t k = 0; k < kRowSchema.size(); ++k)
            if (!IsCommitted(kRowSchema[k], row[k]))
                return false;
        for (std::size_t k = kRowSchema.size(); k < row.size(); ++k)
            if (!row[k].IsBlank())
                return false;
        return true;
    }

    // CommittedRow of a grid row that shows source row `from` of `source`
    // and holds no typed text: a property the commit would give back as it
    // is (IsCommitted) is taken without the way through UTF-16.
    FontRow RowFrom(const FontRowsSource& source, std::size_t from) const
    {
        FontRow row(dataColumns_);
        // Columns past the schema carry no meaning: their properties stay blank.
        const std::size_t schemaCols = std::min(dataColumns_, kRowSchema.size());
        for (std::size_t k = 0; k < schemaCols; ++k) {
            const Property* shown = source.ShownProperty(static_cast<int>(k) + 1, from);
            if (shown && IsCommitted(kRowSchema[k], *shown))
                row[k] = *shown;
            else
                row[k] = CommittedProperty(kRowSchema[k], shown ? DisplayValue(*shown) : std::u16string());
        }
        return row;
    }

private:
    std::size_t dataColumns_;
};

// Whether the grid shows `rows` where they are, as SelectFont shows a font,
// with nothing changed about it but row counts and cell texts.
bool ShowsInPlace(const TableGrid& grid, const FontRows& rows)
{
    const FontRowsSource* source = SourceOf(grid);
    return source && source->Reads(rows) && grid.ColCount() - 1 == source->DataColumns() &&
           grid.SourceColumns() == grid.ColCount();
}

// The commit of a grid that shows `rows` in place (see ShowsInPlace), into
// them: what CommitGrid would leave in `rows`, building only the rows the
// commit changes (rows added or edited, rows not yet in committed form) and
// moving the others into place. Leaves the grid on its header alone. Nothing
// changes if it fails.
void CommitInPlace(TableGrid& grid, FontRows& rows)
{
    const std::size_t count = static_cast<std::size_t>(grid.RowCount() - 1);
    const CommittedForm committed(static_cast<std::size_t>(grid.ColCount() - 1));
    const FontRowsSource& source = *SourceOf(grid);

    // The rows built anew, by position; whether every other row stays where it is.
    std::vector<std::pair<std::size_t, FontRow>> built;
    bool inPlace = count == rows.size();
    std::size_t held = 0;  // rows held decoded once the commit is done
    for (std::size_t i = 0; i < count; ++i) {
        const int r = static_cast<int>(i) + 1;
        if (!grid.HasOwnTexts(r)) {
            const std::size_t from = *grid.SourceRowOf(r);
            if (committed.Holds(rows, from)) {
                inPlace = inPlace && from == i;
                held += rows.IsOriginal(from) ? 0 : 1;
                continue;
            }
            built.emplace_back(i, committed.RowFrom(source, from));
            continue;
        }
        built.emplace_back(i, CommittedRow(grid, r));
    }
    if (!inPlace || !built.empty()) {
        // Nothing from here on can fail: every row not built is taken from
        // where it is, each once, into room made beforehand.
        FontRows next;
        next.reserve(count, held + built.size());
        auto b = built.begin();
        for (std::size_t i = 0; i < count; ++i) {
            if (b != built.end() && b->first == i)
                next.Append(std::move((b++)->second));
            else
                next.AppendFrom(rows, *grid.SourceRowOf(static_cast<int>(i) + 1));
        }
        rows = std::move(next);
    }
    grid.SetSourceRows(1, nullptr, 0);
}

} // namespace

std::u16string DisplayValue(const Property& property)
{
    if (IsBool(property))
        return property.Holds == Property::Kind::Number && property.Number == 1 ? u"True" : u"False";
    return AnsiToUnicode(ValueText(property).view());
}

namespace {

FontRowList CommittedRows(const TableGrid& grid)
{
    FontRowList committed(static_cast<std::size_t>(std::max(grid.RowCount() - 1, 0)));
    for (int r = 1; r < grid.RowCount(); ++r)
        committed[static_cast<std::size_t>(r - 1)] = CommittedRow(grid, r);
    return committed;
}

} // namespace

void CommitGrid(const TableGrid& grid, FontRowList& rows) { rows = CommittedRows(grid); }

void CommitGrid(const TableGrid& grid, FontRows& rows)
{
    FontRows committed = CommittedRows(grid);
    // A grid that shows these very rows goes on showing what it showed.
    if (const FontRowsSource* source = SourceOf(grid); source && source->Reads(rows))
        source->KeepShowing(std::move(rows));
    rows = std::move(committed);
}

void ShowRows(TableGrid& grid, FontRows rows)
{
    HeaderIndex index = IndexOf(rows);
    const std::vector<ArchiveText> headers = index.Headers();
    const std::size_t count = rows.size();
    Rebuild(grid, [&] { Build(grid, headers, FontRowsSource::Holding(std::move(rows), std::move(index)), count); });
}

ShownProperties::ShownProperties(const FontRows& rows) : source_(FontRowsSource::Borrowing(rows, IndexOf(rows))) {}

std::optional<ShownProperties> ShownProperties::OfGrid(const TableGrid& grid)
{
    const FontRowsSource* source = SourceOf(grid);
    if (!source)
        return std::nullopt;
    ShownProperties shown;
    // Shares the grid's source without owning it: valid while the grid
    // shows the same rows.
    shown.source_ = std::shared_ptr<const GridRowSource>(std::shared_ptr<const GridRowSource>(), source);
    return shown;
}

const FontRows& ShownProperties::Rows() const { return static_cast<const FontRowsSource&>(*source_).Rows(); }

int ShownProperties::DataColumns() const { return static_cast<const FontRowsSource&>(*source_).DataColumns(); }

const Property* ShownProperties::Shown(int col, std::size_t row) const
{
    return static_cast<const FontRowsSource&>(*source_).ShownProperty(col, row);
}

std::optional<std::u16string> GridCellMark(const TableGrid& grid, int col, int row)
{
    if (!grid.Numbered() || row < 1 || col < 1 || col > static_cast<int>(kRowSchema.size()) ||
        row >= grid.RowCount() || col >= grid.ColCount())
        return std::nullopt;
    const PropertyKind kind = kRowSchema[static_cast<std::size_t>(col - 1)].kind;
    if (const FontRowsSource* source = SourceOf(grid))
        if (const auto from = grid.SourceRowOfCell(col, row))
            return source->Mark(kind, col, *from);
    return CellMark(kind, grid.Cell(col, row));
}

void SelectFont(Document& doc, TableGrid& grid, int itemIndex)
{
    Rebuild(grid, [&] {
        if (doc.HasFont(doc.ShownFont)) {
            FontRows& rows = doc.Fonts[static_cast<std::size_t>(doc.ShownFont)].Rows;
            if (ShowsInPlace(grid, rows))
                CommitInPlace(grid, rows);
            else
                CommitGrid(grid, rows);
        }
        doc.ShownFont = doc.HasFont(itemIndex) ? itemIndex : -1;
        static const FontRows kNoRows;
        const FontRows& shown = doc.ShownFont >= 0 ? doc.Fonts[static_cast<std::size_t>(doc.ShownFont)].Rows : kNoRows;
        HeaderIndex index = IndexOf(shown);
        const std::vector<ArchiveText> headers = index.Headers();
        Build(grid, headers, FontRowsSource::Borrowing(shown, std::move(index)), shown.size());
    });
}

void SelectFont(Document& doc, TableGrid& grid, int itemIndex, UnsavedChanges& changes)
{
    changes.Committing(doc, grid);
    SelectFont(doc, grid, itemIndex);
}

void CloseShownFont(Document& doc, TableGrid& grid)
{
    doc.ShownFont = -1;
    grid.BeginUpdate();
    try {
        Build(grid, HeaderIndex().Headers(), nullptr, 0);
    } catch (...) {
        grid.EndUpdate();
        throw;
    }
    grid.EndUpdate();
    grid.SetModified(false);
}

void CloseDocument(Document& doc, TableGrid& grid)
{
    CloseShownFont(doc, grid);
    doc = Document();
}

void AddRow(TableGrid& grid)
{
    grid.SetRowCount(grid.RowCount() + 1);
    const int last = grid.RowCount() - 1;
    grid.SetRow(last);
    grid.SetCol(std::min(1, grid.ColCount() - 1));
}

int RowToDelete(const TableGrid& grid) { return grid.Row() >= 2 ? grid.Row() : 0; }

std::u16string DeleteRowQuestion(int row) { return u"Do you really want to delete row #" + Number(row) + u"?"; }

void DeleteRow(TableGrid& grid, int row)
{
    if (row < 2 || row >= grid.RowCount())
        return;
    grid.DeleteRow(row);
    grid.SetRow(std::min(row, grid.RowCount() - 1));
}

} // namespace qm

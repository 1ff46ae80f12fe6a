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

    // The table property of a property's name, or -1.
    int Find(const Property& property) const
    {
        const Key key = KeyOf(property);
        for (std::size_t k = 0; k < kRowSchema.size(); ++k)
            if (key == keys_[k])  // the usual case, without a lookup
                return static_cast<int>(k);
        const auto it = columns_.find(key);
        return it == columns_.end() ? -1 : it->second;
    }
    void AddIfNew(const Property& property)
    {
        if (Find(property) < 0)
            Add(KeyOf(property), PropertyName(property));
    }
    // The property that stands for table property `shown` in `row`, or
    // null: the last of the row's properties with its name
    // (LastPropertyNamed), or for the column of blank properties, which have
    // no name, the last blank one.
    const Property* StandingFor(const FontRow& row, int shown) const
    {
        if (shown < 0 || static_cast<std::size_t>(shown) >= keys_.size())
            return nullptr;
        const Key key = keys_[static_cast<std::size_t>(shown)];
        if (key != kBlank)
            return LastPropertyNamed(row, static_cast<std::uint32_t>(key));
        for (auto it = row.rbegin(); it != row.rend(); ++it)
            if (it->IsBlank())
                return &*it;
        return nullptr;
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
        columns_.emplace(key, static_cast<int>(headers_.size()) - 1);
    }

    std::vector<Key> keys_;
    std::vector<ArchiveText> headers_;
    std::unordered_map<Key, int> columns_;
};

bool IsBool(const Property& property) { return !property.IsBlank() && property.Type == hash::kBoolType; }

// What IndexOf finds of a font's rows: the header, and the rows that may not
// be as a commit leaves them (see FontRowsSource::Unsure) if it went over
// the rows.
struct ShownIndex {
    HeaderIndex index;
    std::optional<std::vector<std::uint32_t>> unsure;
    bool wentOverRows = false;
};

std::optional<std::vector<std::uint32_t>> NotPlainRows(const FontRows& rows);

// A font's rows as the table reads them: a row's cell of a table property
// shows the display value of the row's last property of that name.
class FontRowsSource final : public RowSource {
public:
    // Reads `rows`, which stay alive and unchanged while a table shows them.
    static std::shared_ptr<FontRowsSource> Borrowing(const FontRows& rows, HeaderIndex index)
    {
        return std::shared_ptr<FontRowsSource>(new FontRowsSource(&rows, nullptr, std::move(index)));
    }
    // The same, with the rows IndexOf found that may not be as a commit
    // leaves them (see Unsure), if it went over the rows.
    static std::shared_ptr<FontRowsSource> Borrowing(const FontRows& rows, ShownIndex shown)
    {
        auto source = Borrowing(rows, std::move(shown.index));
        source->unsure_ = std::move(shown.unsure);
        source->unsureFound_ = shown.wentOverRows;
        return source;
    }
    // Holds `rows` itself.
    static std::shared_ptr<FontRowsSource> Holding(FontRows rows, HeaderIndex index)
    {
        auto held = std::make_shared<FontRows>(std::move(rows));
        const FontRows* p = held.get();
        return std::shared_ptr<FontRowsSource>(new FontRowsSource(p, std::move(held), std::move(index)));
    }

    std::u16string Cell(std::size_t row, int shown) const override
    {
        const Property* property = Shown(row, shown);
        return property ? DisplayValue(*property) : std::u16string();
    }
    std::u16string CellPrefix(std::size_t row, int shown, std::size_t length) const override
    {
        const Property* property = Shown(row, shown);
        if (!property)
            return {};
        if (IsBool(*property))
            return DisplayValue(*property);
        return AnsiPrefixToUnicode(ValueText(*property).view(), length);
    }
    // TableCellMark of a cell that reads from here.
    std::optional<Message> Mark(PropertyKind kind, std::size_t row, int shown) const
    {
        const Property* property = Shown(row, shown);
        if (!property)
            return CellMark(kind, u"");
        if (IsBool(*property))
            return CellMark(kind, DisplayValue(*property));
        return ValueMark(kind, ValueText(*property).view());
    }

    // The property a cell shows, if any (source row `row`, table property
    // `shown`), until the next call.
    const Property* ShownProperty(std::size_t row, int shown) const { return Shown(row, shown); }
    const FontRows& Rows() const { return *rows_; }
    // Whether these are `rows` themselves, read where they are.
    bool Reads(const FontRows& rows) const { return rows_ == &rows && !held_; }
    // The number of table properties the rows are shown in.
    int Properties() const { return static_cast<int>(index_.Headers().size()); }
    // The rows, in order, that may not be as the commit of the cells that
    // show them leaves them: every other row is. None when that is not known.
    // Found by the show's IndexOf, or on the first call.
    const std::optional<std::vector<std::uint32_t>>& Unsure() const
    {
        if (!unsureFound_) {
            unsure_ = Properties() == static_cast<int>(kRowSchema.size()) ? NotPlainRows(*rows_) : std::nullopt;
            unsureFound_ = true;
        }
        return unsure_;
    }

    // The rows are about to change while a table still shows them: it goes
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
    const Property* Shown(std::size_t row, int shown) const
    {
        if (row != decodedRow_) {
            decodedRow_ = kNoRow;
            shown_ = &rows_->Row(row, decoded_);
            decodedRow_ = row;
        }
        return index_.StandingFor(*shown_, shown);
    }

    static constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);
    mutable const FontRows* rows_;
    mutable std::shared_ptr<FontRows> held_;
    HeaderIndex index_;
    mutable std::optional<std::vector<std::uint32_t>> unsure_;
    mutable bool unsureFound_ = false;
    mutable std::size_t decodedRow_ = kNoRow;
    mutable FontRow decoded_;
    mutable const FontRow* shown_ = nullptr;
};

// The first row from `r` on that is not plain, or `count`: a loop that only
// reads, kept apart from the one that lists the rows it finds.
std::size_t NextNotPlain(const FontRows& rows, std::size_t r, std::size_t count)
{
    while (r < count && rows.IsPlain(r))
        ++r;
    return r;
}

// No more rows than this are listed as not plain (see NotPlainRows).
std::size_t MostListed(const FontRows& rows) { return rows.size() / 8 + 64; }

// The rows that are not plain (see StoredRows::Plain), in order; none when
// they are many.
std::optional<std::vector<std::uint32_t>> NotPlainRows(const FontRows& rows)
{
    std::vector<std::uint32_t> notPlain;
    const std::size_t most = MostListed(rows);
    const std::size_t count = rows.size();
    for (std::size_t r = NextNotPlain(rows, 0, count); r < count; r = NextNotPlain(rows, r + 1, count)) {
        if (notPlain.size() == most)
            return std::nullopt;
        notPlain.push_back(static_cast<std::uint32_t>(r));
    }
    return notPlain;
}

// The header of `rows`, where it is the schema's alone found without going
// over them: when the rows are all those of the file's row stream, in order,
// every one canonical (FontRows::WholeStream). Otherwise the rows are gone
// over, and the rows that may not be as the commit of their cells leaves
// them are found on the way: those not plain, where the header is the
// schema's alone; none when they are many, or the header is wider.
ShownIndex IndexOf(const FontRows& rows)
{
    ShownIndex shown;
    if (!rows.WholeStream().empty())
        return shown;
    shown.wentOverRows = true;
    FontRow scratch;
    std::vector<std::uint32_t> notPlain;
    bool listed = true;
    const std::size_t most = MostListed(rows);
    const std::size_t count = rows.size();
    // A plain row is canonical: the schema's properties alone.
    for (std::size_t r = NextNotPlain(rows, 0, count); r < count; r = NextNotPlain(rows, r + 1, count)) {
        if (listed) {
            listed = notPlain.size() < most;
            if (listed)
                notPlain.push_back(static_cast<std::uint32_t>(r));
        }
        if (!rows.IsCanonical(r))
            for (const Property& property : rows.Row(r, scratch))
                shown.index.AddIfNew(property);
    }
    if (listed && shown.index.Headers().size() == kRowSchema.size())
        shown.unsure = std::move(notPlain);
    return shown;
}

const FontRowsSource* SourceOf(const RowTable& table) { return dynamic_cast<const FontRowsSource*>(table.Source()); }

// Rebuilds the table (within BeginUpdate) to show `rowCount` rows through
// `source`, under `names`.
void Build(RowTable& table, const std::vector<ArchiveText>& names, std::shared_ptr<FontRowsSource> source,
           std::size_t rowCount)
{
    if (rowCount > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw TableError(QM_TEXT("table", "Invalid row count"));
    table.SetSourceRows(0, nullptr, 0);
    table.SetPropertyCount(0);  // every rebuilt cell starts empty
    table.SetPropertyCount(static_cast<int>(names.size()));
    for (std::size_t p = 0; p < names.size(); ++p)
        table.SetPropertyName(static_cast<int>(p), AnsiToUnicode(names[p].view()));
    table.SetSourceRows(0, std::move(source), static_cast<int>(rowCount));
}

// BeginUpdate, `steps`, EndUpdate.
template <class Steps>
void Rebuild(RowTable& table, Steps&& steps)
{
    table.BeginUpdate();
    try {
        steps();
    } catch (...) {
        table.EndUpdate();
        throw;
    }
    table.EndUpdate();
}

// The properties the commit makes of table row `r`.
FontRow CommittedRow(const RowTable& table, int r)
{
    const int count = table.PropertyCount();
    FontRow row(static_cast<std::size_t>(count));
    // Properties past the schema carry no meaning: they stay blank.
    const int schemaProperties = std::min(count, static_cast<int>(kRowSchema.size()));
    for (int p = 0; p < schemaProperties; ++p)
        row[static_cast<std::size_t>(p)] = CommittedProperty(kRowSchema[static_cast<std::size_t>(p)], table.Cell(r, p));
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

// Rows as a commit leaves them: one property per table property, the
// schema's in order with committed values, then blank ones.
class CommittedForm {
public:
    explicit CommittedForm(std::size_t properties) : properties_(properties) {}

    // Whether the commit of the cells that show row r of `rows` gives it back.
    bool Holds(const FontRows& rows, std::size_t r) const
    {
        if (rows.IsCanonical(r))  // the schema's properties alone, of their types
            return rows.IsPlain(r) && properties_ == kRowSchema.size();
        FontRow scratch;
        const FontRow& row = rows.Row(r, scratch);
        if (row.size() != properties_ || properties_ < kRowSchema.size())
            return false;
        for (std::size_t k = 0; k < kRowSchema.size(); ++k)
            if (!IsCommitted(kRowSchema[k], row[k]))
                return false;
        for (std::size_t k = kRowSchema.size(); k < row.size(); ++k)
            if (!row[k].IsBlank())
                return false;
        return true;
    }

    // CommittedRow of a table row that shows source row `from` of `source`
    // and holds no typed text: a property the commit would give back as it
    // is (IsCommitted) is taken without the way through UTF-16.
    FontRow RowFrom(const FontRowsSource& source, std::size_t from) const
    {
        FontRow row(properties_);
        // Properties past the schema carry no meaning: they stay blank.
        const std::size_t schemaProperties = std::min(properties_, kRowSchema.size());
        for (std::size_t k = 0; k < schemaProperties; ++k) {
            const Property* shown = source.ShownProperty(from, static_cast<int>(k));
            if (shown && IsCommitted(kRowSchema[k], *shown))
                row[k] = *shown;
            else
                row[k] = CommittedShownProperty(kRowSchema[k], shown);
        }
        return row;
    }

private:
    std::size_t properties_;
};

// Whether the table shows `rows` where they are, as SelectFont shows a font,
// with nothing changed about it but row counts and cell texts.
bool ShowsInPlace(const RowTable& table, const FontRows& rows)
{
    const FontRowsSource* source = SourceOf(table);
    return source && source->Reads(rows) && table.PropertyCount() == source->Properties() &&
           table.SourceProperties() == table.PropertyCount();
}

// CommitInPlace of a table whose first rows are still `rows` in their
// order (RowTable::RowsInSourceOrder), the others rows of its own, and
// whose source knows which rows may not be in committed form: only those
// rows, the rows with texts set and the rows added are looked at, and the
// rows built replace theirs where they are. Whether it could; if it fails
// part way (out of memory), the rows replaced so far hold their commit.
bool CommitInOrder(const RowTable& table, FontRows& rows)
{
    const FontRowsSource& source = *SourceOf(table);
    if (!source.Unsure())
        return false;
    const std::vector<std::uint32_t>& unsure = *source.Unsure();
    const auto inOrder = static_cast<std::size_t>(table.RowsInSourceOrder());
    const int count = table.RowCount();
    if (inOrder > rows.size())
        return false;
    for (int r = static_cast<int>(inOrder); r < count; ++r)
        if (table.SourceRowOf(r))
            return false;
    const CommittedForm committed(static_cast<std::size_t>(table.PropertyCount()));
    const std::vector<int> edited = table.RowsInSourceOrderWithOwnTexts();

    // The rows in order to build anew, by position: every edited row, and
    // every unsure row the commit changes.
    std::vector<std::pair<std::size_t, FontRow>> built;
    auto e = edited.begin();
    auto u = unsure.begin();
    while (true) {
        const std::size_t nextEdited = e != edited.end() ? static_cast<std::size_t>(*e) : inOrder;
        const std::size_t nextUnsure = u != unsure.end() ? std::min<std::size_t>(*u, inOrder) : inOrder;
        const std::size_t r = std::min(nextEdited, nextUnsure);
        if (r >= inOrder)
            break;
        if (r == nextEdited)
            built.emplace_back(r, CommittedRow(table, static_cast<int>(r)));
        else if (!committed.Holds(rows, r))
            built.emplace_back(r, committed.RowFrom(source, r));
        if (r == nextEdited)
            ++e;
        if (r == nextUnsure)
            ++u;
    }
    // The rows after them, the table's own.
    FontRowList added;
    for (int r = static_cast<int>(inOrder); r < count; ++r)
        added.push_back(CommittedRow(table, r));

    for (auto& [r, row] : built)
        rows.Replace(r, std::move(row));
    while (rows.size() > inOrder)
        rows.Erase(rows.size() - 1);
    for (FontRow& row : added)
        rows.Append(std::move(row));
    return true;
}

// The commit of a table that shows `rows` in place (see ShowsInPlace), into
// them: the committed rows, building only the rows the commit changes (rows
// added or edited, rows not yet in committed form) and moving the others
// into place. Leaves the table without rows. Nothing changes if it fails,
// but where CommitInOrder fails part way.
void CommitInPlace(RowTable& table, FontRows& rows)
{
    if (CommitInOrder(table, rows)) {
        table.SetSourceRows(0, nullptr, 0);
        return;
    }
    const std::size_t count = static_cast<std::size_t>(table.RowCount());
    const CommittedForm committed(static_cast<std::size_t>(table.PropertyCount()));
    const FontRowsSource& source = *SourceOf(table);

    // The rows built anew, by position; whether every other row stays where it is.
    std::vector<std::pair<std::size_t, FontRow>> built;
    bool inPlace = count == rows.size();
    std::size_t held = 0;  // rows held decoded once the commit is done
    for (std::size_t i = 0; i < count; ++i) {
        const int r = static_cast<int>(i);
        if (!table.HasOwnTexts(r)) {
            const std::size_t from = *table.SourceRowOf(r);
            if (committed.Holds(rows, from)) {
                inPlace = inPlace && from == i;
                held += rows.IsOriginal(from) ? 0 : 1;
                continue;
            }
            built.emplace_back(i, committed.RowFrom(source, from));
            continue;
        }
        built.emplace_back(i, CommittedRow(table, r));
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
                next.AppendFrom(rows, *table.SourceRowOf(static_cast<int>(i)));
        }
        rows = std::move(next);
    }
    table.SetSourceRows(0, nullptr, 0);
}

// The commit of a table that does not show `rows` in place: every row
// built from its cells. A table that shows these very rows goes on showing
// what it showed.
void CommitCells(const RowTable& table, FontRows& rows)
{
    FontRowList committed(static_cast<std::size_t>(table.RowCount()));
    for (int r = 0; r < table.RowCount(); ++r)
        committed[static_cast<std::size_t>(r)] = CommittedRow(table, r);
    if (const FontRowsSource* source = SourceOf(table); source && source->Reads(rows))
        source->KeepShowing(std::move(rows));
    rows = FontRows(std::move(committed));
}

} // namespace

ShownProperties::ShownProperties(const FontRows& rows)
    : source_(FontRowsSource::Borrowing(rows, std::move(IndexOf(rows).index)))
{
}

std::optional<ShownProperties> ShownProperties::OfTable(const RowTable& table)
{
    const FontRowsSource* source = SourceOf(table);
    if (!source)
        return std::nullopt;
    ShownProperties shown;
    // Shares the table's source without owning it: valid while the table
    // shows the same rows.
    shown.source_ = std::shared_ptr<const RowSource>(std::shared_ptr<const RowSource>(), source);
    return shown;
}

const FontRows& ShownProperties::Rows() const { return static_cast<const FontRowsSource&>(*source_).Rows(); }

int ShownProperties::Properties() const { return static_cast<const FontRowsSource&>(*source_).Properties(); }

const Property* ShownProperties::Shown(std::size_t row, int property) const
{
    return static_cast<const FontRowsSource&>(*source_).ShownProperty(row, property);
}

bool ShowsFont(const RowTable& table) { return SourceOf(table) != nullptr; }

std::optional<Message> TableCellMark(const RowTable& table, int row, int property)
{
    const FontRowsSource* source = SourceOf(table);
    if (!source || row < 0 || property < 0 || property >= static_cast<int>(kRowSchema.size()) ||
        row >= table.RowCount() || property >= table.PropertyCount())
        return std::nullopt;
    const PropertyKind kind = kRowSchema[static_cast<std::size_t>(property)].kind;
    if (const auto from = table.SourceRowOfCell(row, property))
        return source->Mark(kind, *from, property);
    return CellMark(kind, table.Cell(row, property));
}

void SelectFont(Document& doc, RowTable& table, int itemIndex)
{
    Rebuild(table, [&] {
        if (doc.HasFont(doc.ShownFont)) {
            FontRows& rows = doc.Fonts[static_cast<std::size_t>(doc.ShownFont)].Rows;
            if (ShowsInPlace(table, rows))
                CommitInPlace(table, rows);
            else
                CommitCells(table, rows);
        }
        doc.ShownFont = doc.HasFont(itemIndex) ? itemIndex : -1;
        static const FontRows kNoRows;
        const FontRows& shown = doc.ShownFont >= 0 ? doc.Fonts[static_cast<std::size_t>(doc.ShownFont)].Rows : kNoRows;
        ShownIndex index = IndexOf(shown);
        const std::vector<ArchiveText> names = index.index.Headers();
        Build(table, names, FontRowsSource::Borrowing(shown, std::move(index)), shown.size());
    });
}

void CloseShownFont(Document& doc, RowTable& table)
{
    doc.ShownFont = -1;
    Rebuild(table, [&] {
        HeaderIndex index;
        const std::vector<ArchiveText> names = index.Headers();
        Build(table, names, FontRowsSource::Holding(FontRows(), std::move(index)), 0);
    });
}

void CloseDocument(Document& doc, RowTable& table)
{
    CloseShownFont(doc, table);
    doc = Document();
}

Message DeleteRowQuestion(int row)
{
    return Message(QM_TEXT("table", "Do you really want to delete row #%1?"), {std::to_string(row + 1)});
}

} // namespace qm

#pragma once
// An archive as the values a save writes, and nothing else: each font's
// trimmed name and directory words, and each row's values in the row
// schema's order. Two archives whose values are equal save to the same
// bytes. What diff and merge compare, and what a merge is made of.
//
// A row is held as the bytes a save writes for it (a row object): rows are
// equal when their bytes are, and the rows of an opened file that a save
// writes as they are stay where the file holds them. A row's values are
// decoded only where they are asked for.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "archive/Document.h"
#include "archive/RowSchema.h"
#include "platform/Files.h"

namespace qm::merge {

// One value of a row: its bytes for a text, its number otherwise.
struct Value {
    std::string text;
    std::int32_t number = 0;
    friend bool operator==(const Value&, const Value&) = default;
};

using RowValues = std::array<Value, kRowSchema.size()>;

// The rows of a font, each as the bytes a save writes for it. Copies share
// the bytes, which nobody changes.
class RowList {
public:
    RowList() = default;
    // The rows of a file, all of which a save writes as they are
    // (StoredRows::allCanonical), in order.
    explicit RowList(std::shared_ptr<const StoredRows> rows);
    // Rows of these values (see push_back).
    RowList(const std::vector<RowValues>& rows);  // NOLINT: implicit, as the rows they are
    // A copy shares the rows' bytes; the rows it encodes go into blocks of
    // its own.
    RowList(const RowList& other);
    RowList& operator=(const RowList& other);
    RowList(RowList&&) noexcept = default;
    RowList& operator=(RowList&&) noexcept = default;

    std::size_t size() const { return refs_.empty() && stored_ ? stored_->RowCount() : refs_.size(); }
    bool empty() const { return size() == 0; }

    // Row r's values, decoded.
    const RowValues operator[](std::size_t r) const;
    const RowValues at(std::size_t r) const;
    // Every row's values, decoded.
    std::vector<RowValues> Values() const;
    // Row r's bytes, valid while this list or a copy of it lives.
    std::span<const std::uint8_t> Bytes(std::size_t r) const
    {
        if (refs_.empty())
            return stored_->RowBytes(r);
        return {refs_[r].data, refs_[r].size};
    }

    // Appends a row of these values, encoded. Fails with qm::Exception for
    // a text longer than 65535 bytes, which no row object holds.
    void push_back(const RowValues& row);
    // Appends row r of `from`, or its rows [first, last), as they are.
    void Append(const RowList& from, std::size_t r);
    void Append(const RowList& from, std::size_t first, std::size_t last);
    // Appends the bytes of a row object as a save writes it; `keep` holds them.
    void AppendBytes(std::span<const std::uint8_t> bytes, const std::shared_ptr<const void>& keep);
    // Replaces row r with a row of these values.
    void Set(std::size_t r, const RowValues& row);
    void Erase(std::size_t first, std::size_t last);
    void reserve(std::size_t rows);

    // The rows' bytes one after another, in as few pieces as they lie in.
    std::vector<std::span<const std::uint8_t>> Pieces() const;

    class const_iterator {
    public:
        using value_type = RowValues;
        using difference_type = std::ptrdiff_t;
        const_iterator(const RowList* list, std::size_t r) : list_(list), r_(r) {}
        const RowValues operator*() const { return (*list_)[r_]; }
        const_iterator& operator++()
        {
            ++r_;
            return *this;
        }
        friend bool operator==(const const_iterator&, const const_iterator&) = default;

    private:
        const RowList* list_;
        std::size_t r_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    friend bool operator==(const RowList& a, const RowList& b);

private:
    struct Ref {
        const std::uint8_t* data;
        std::size_t size;
    };
    // From here on the rows are listed one by one.
    void List();
    std::span<const std::uint8_t> Encoded(const RowValues& row);
    void Keep(const std::shared_ptr<const void>& keep);

    std::shared_ptr<const StoredRows> stored_;  // while refs_ is empty, the rows are all of its rows
    std::vector<Ref> refs_;
    std::vector<std::shared_ptr<const void>> keep_;  // what the refs point into
    std::shared_ptr<std::vector<std::unique_ptr<std::uint8_t[]>>> own_;  // rows encoded here
    std::size_t ownLeft_ = 0;                                             // bytes left in the last block of own_
};

struct FontValues {
    std::string name;  // trimmed, 8-bit
    DirectoryWords words;
    RowList rows;
    friend bool operator==(const FontValues&, const FontValues&) = default;
};

struct ArchiveValues {
    std::vector<FontValues> fonts;
    friend bool operator==(const ArchiveValues&, const ArchiveValues&) = default;
};

// What a save of `doc` would write. Fails with qm::Exception, naming the
// row and font, where the save would fail. The rows that a save writes as
// the file holds them stay in the file's bytes, which the values keep.
ArchiveValues ValuesOf(const Document& doc);

// A document whose save writes exactly `values`.
Document DocumentOf(const ArchiveValues& values);

// Replaces the file with the archive a save of DocumentOf(values) writes,
// the rows written from their bytes where they lie.
void SaveValues(const ArchiveValues& values, const Path& path);
// The same bytes in memory.
std::unique_ptr<ByteBuffer> EncodeValues(const ArchiveValues& values);

} // namespace qm::merge

#pragma once
// A row object's bytes, between the reader and the writer: the writer's
// encoding of a row's saved values (and of the object header and trailer it
// shares with the font objects), which the reader holds each row of the file
// to in order to know whether a save would write it as it is; and the
// reader's decoding of a row of the file when it is asked for.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "archive/Document.h"
#include "archive/Format.h"
#include "archive/Layout.h"
#include "archive/RowSchema.h"
#include "platform/ByteWriter.h"

namespace qm {

// The trailer of every row object.
inline constexpr std::array<std::uint32_t, 2> kRowTrailer = {hash::kRowClass, hash::kTrailerEnd};
static_assert(kRowTrailer.size() * layout::kTrailerEntry == kRowTrailerSize);

// One property's value, ready to be written.
struct EncodedValue {
    std::string_view text;    // Text: trimmed, at most 65535 bytes
    std::uint32_t value = 0;  // Integer, Bool
};
using EncodedRow = std::array<EncodedValue, kRowSchema.size()>;

// The archive's own pieces, written to a ByteWriter (or held to bytes by a
// ByteMatcher).
template <class Out>
void WriteMagic(Out& w, const char (&m)[5])
{
    w.Bytes(m, layout::kMagic);
}

// An object's header, for a property block of `blockSize` bytes after the
// property count.
template <class Out>
void WriteObjectHeader(Out& w, std::uint32_t classHash, std::size_t blockSize, std::size_t trailerSize,
                       std::size_t propertyCount)
{
    const auto block = static_cast<std::uint32_t>(blockSize + layout::kPropertyCount);
    WriteMagic(w, "GEC0");
    w.U32(classHash);
    w.U16(1);
    w.U32(block + static_cast<std::uint32_t>(layout::kBlockSize));  // data size
    w.U32(static_cast<std::uint32_t>(trailerSize));
    w.U32(block);
    w.U16(static_cast<std::uint32_t>(propertyCount));
}

template <class Out, std::size_t N>
void WriteTrailer(Out& w, const std::array<std::uint32_t, N>& hashes)
{
    for (std::uint32_t h : hashes) {
        w.U32(h);
        w.U16(1);
        w.U32(0);
    }
}

// The bytes a property record takes, its head included.
inline std::size_t RecordSize(const RowProperty& property, const EncodedValue& v)
{
    return layout::kRecordHead +
           (property.kind == PropertyKind::Text ? layout::kTextLength + v.text.size() : layout::kValue);
}

// The property block of a row: its records, without the property count.
inline std::size_t BlockSize(const EncodedRow& values)
{
    std::size_t block = 0;
    for (std::size_t k = 0; k < kRowSchema.size(); ++k)
        block += RecordSize(kRowSchema[k], values[k]);
    return block;
}

template <class Out>
void WriteRecord(Out& w, const RowProperty& property, const EncodedValue& v)
{
    w.U32(property.typeHash);
    w.U32(property.nameHash);
    if (property.kind == PropertyKind::Text) {
        const auto length = static_cast<std::uint32_t>(v.text.size());
        w.U32(length + static_cast<std::uint32_t>(layout::kTextLength));
        w.U16(length);
        w.Bytes(v.text.data(), length);
    } else {
        w.U32(static_cast<std::uint32_t>(layout::kValue));
        w.U32(v.value);
    }
}

// The bytes of the row object a save writes for `values`.
inline std::size_t EncodedRowSize(const EncodedRow& values)
{
    return layout::kObjectHeader + BlockSize(values) + kRowTrailerSize;
}

template <class Out>
void EncodeRow(const EncodedRow& values, Out& w)
{
    WriteObjectHeader(w, hash::kRowClass, BlockSize(values), kRowTrailerSize, kRowSchema.size());
    for (std::size_t k = 0; k < kRowSchema.size(); ++k)
        WriteRecord(w, kRowSchema[k], values[k]);
    WriteTrailer(w, kRowTrailer);
}

// The properties of a row object that the reader has read before.
FontRow DecodeRow(std::span<const std::uint8_t> bytes);

// The texts of a row object whose bytes are what a save writes for it
// (FontRows::IsCanonical): each entry of kRowSchema in order, its text for a
// Text property (trimmed, as the save wrote it) and empty otherwise, read in
// place from `bytes`, which must stay alive meanwhile. Nothing is decoded.
// Any other bytes fail with the reader's error.
std::array<std::string_view, kRowSchema.size()> CanonicalRowTexts(std::span<const std::uint8_t> bytes);
// What a save writes for a row object whose bytes are what it writes (a
// canonical row, see StoredRows): its values as they stand, the texts
// viewing the bytes.
SavedRow SavedValuesOfCanonicalRow(std::span<const std::uint8_t> bytes);

} // namespace qm

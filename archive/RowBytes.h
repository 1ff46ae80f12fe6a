#pragma once
// A row object's bytes, between the reader and the writer: the writer's
// encoding of a row's saved values, which the reader holds a row of the
// file to in order to know whether a save would write it as it is, and the
// reader's decoding of a row of the file when it is asked for.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "archive/Document.h"
#include "archive/RowSchema.h"
#include "platform/ByteWriter.h"

namespace qm {

// One property's value, ready to be written.
struct EncodedValue {
    std::string_view text;    // Text: trimmed, at most 65535 bytes
    std::uint32_t value = 0;  // Integer, Bool
};
using EncodedRow = std::array<EncodedValue, kRowSchema.size()>;

// The bytes of the row object a save writes for `values`.
std::size_t EncodedRowSize(const EncodedRow& values);
void EncodeRow(const EncodedRow& values, ByteWriter& w);

// The properties of a row object that the reader has read before.
FontRow DecodeRow(std::span<const std::uint8_t> bytes);

} // namespace qm

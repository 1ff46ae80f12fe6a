#pragma once
// CSV as RFC 4180 describes it: fields separated by commas, records by line
// breaks; a field holding a comma, a quote or a line break is enclosed in
// quotes, and a quote inside it is doubled.
//
// The reader also takes line feeds alone as line breaks (the RFC's CR LF
// and plain LF are both common), skips a UTF-8 byte order mark at the start,
// and takes a last record without a line break after it. Everything else
// that the RFC does not allow is an error with its place: a quote inside a
// field that does not start with one, anything but a comma or a line break
// after a closing quote, a quoted field that never closes, and a carriage
// return outside quotes that is not followed by a line feed.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace qm::text {

struct CsvField {
    std::string_view value;  // the field's text, quotes removed and undoubled
    std::size_t start = 0;   // offset of its first character (the opening quote if quoted)
    bool quoted = false;
};

class CsvReader {
public:
    explicit CsvReader(std::string_view text);

    // The next record's fields, or false at the end of the text. The fields'
    // values stay valid until the next call. Fails with TextError.
    bool Next(std::vector<CsvField>& fields);

    // Offset of the record Next returned last.
    std::size_t RecordStart() const { return recordStart_; }
    std::string_view Text() const { return text_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t recordStart_ = 0;
    std::deque<std::string> undoubled_;  // values of fields with doubled quotes
    std::size_t used_ = 0;
};

// Appends a field, quoted when it holds a comma, a quote, a carriage return
// or a line feed.
void AppendCsvField(std::string& out, std::string_view value);
// The line break that ends every record written.
inline constexpr std::string_view kCsvLineBreak = "\r\n";

} // namespace qm::text

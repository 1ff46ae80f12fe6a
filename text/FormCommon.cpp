/*
 * Shared by the JSON and CSV forms in both directions. When writing, SavedRows makes each row's
 * saved values only when they are asked for, and turns a value a save could not write into an
 * error naming the property, row and font. Cuts splits the document into pieces of rows, and
 * MakeText has a format callback write those pieces on one or two threads while the sink receives
 * them in document order. When reading, DocumentBuilder takes AddFont, then AddRow for each row
 * (the returned row is filled in place), then Take; each text goes through the code page, and
 * RawOffset maps a failure back to its place in the raw input. DumpText and BuildDocument pick the
 * JSON or CSV routine by format.
 */
#include "FormCommon.h"

#include <array>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "archive/Format.h"
#include "archive/RowBytes.h"
#include "platform/CodePage.h"
#include "platform/TextRoutines.h"
#include "text/TextError.h"
#include "text/TextForms.h"

namespace qm::text {
namespace {

// "ł" (U+0142), or just U+0009 for a control character.
std::string CharText(char32_t code)
{
    std::string hex = UpperHex(static_cast<std::uint32_t>(code), 4);
    // Controls (C0, DEL and C1) are shown only by number, since the character itself would not be
    // visible in the message.
    if (code < 0x20 || (code >= 0x7F && code < 0xA0))
        return "U+" + hex;
    std::string s = "\"";
    AppendUtf8(s, code);
    return s + "\" (U+" + hex + ")";
}

} // namespace

const SavedRow& SavedRows::operator[](std::size_t r)
{
    const FontRows& rows = doc_.Fonts[font_].Rows;
    // This is set before anything can throw, so CheckRest starts with the row after this one. A
    // row that throws here is counted as asked for.
    next_ = r + 1;
    if (rows.IsCanonical(r)) {
        // The row as the file holds it is what a save writes.
        saved_ = SavedValuesOfCanonicalRow(rows.OriginalBytes(r));
        return saved_;
    }
    // Any other row is decoded into decoded_, which the returned values view into; the next call
    // overwrites it.
    const FontRow& row = rows.Row(r, decoded_);
    try {
        saved_ = SavedValues(row);
    } catch (const NotAnIntegerError& e) {
        // Which property it was, for the message.
        std::string property = "a value";
        // Finds the non-text property whose text is not an integer. Where several fail, the one
        // latest in schema order is named, and "a value" stays when none is found.
        for (const RowProperty& p : kRowSchema) {
            if (p.kind == PropertyKind::Text)
                continue;
            // Only the last property carrying the name is tested.
            const Property* last = LastPropertyNamed(row, p.nameHash);
            if (last && !ParseIntegerText(ValueText(*last).view()))
                property = std::string(p.name);
        }
        throw Exception(property + " in row " + std::to_string(r + 1) + " of " +
                        FontLabel(font_, Trim(doc_.Fonts[font_].Name.view())) + ": " + e.what() +
                        "; the editor cannot save this archive either.");
    }
    return saved_;
}

void SavedRows::CheckRest()
{
    // The results are dropped, because each row is computed only for the exception it may throw.
    // Rows before next_ were already computed by the caller's own calls.
    for (std::size_t r = next_; r < size(); ++r)
        (*this)[r];
}

namespace {

constexpr std::size_t kPieceRows = 16384;
// Fewer rows are made on one thread: a second one would not pay for itself.
constexpr std::size_t kRowsForTwoThreads = 4 * kPieceRows;

// The cuts between pieces of about `pieceRows` rows each (a font without
// rows counting as one), from {0, 0} to the end.
std::vector<TextCut> Cuts(const Document& doc, std::size_t pieceRows)
{
    std::vector<TextCut> cuts{{0, 0}};
    std::size_t inPiece = 0;  // rows since the last cut
    for (std::size_t f = 0; f < doc.FontCount(); ++f) {
        const std::size_t rows = doc.Fonts[f].Rows.size();
        const std::size_t weight = std::max<std::size_t>(rows, 1);
        std::size_t r = 0;
        // A cut that lands at or past a font's last row is written as the start of the next font.
        // So no cut names row == rows, and an empty font (weight 1) is never split.
        while (inPiece + (weight - r) >= pieceRows) {
            r += pieceRows - inPiece;
            inPiece = 0;
            cuts.push_back(r < rows ? TextCut{f, r} : TextCut{f + 1, 0});
        }
        inPiece += weight - r;
    }
    // The end cut is appended only when the last cut did not already fall at the end, so there is
    // never an empty final piece.
    if (cuts.back() != TextCut{doc.FontCount(), 0})
        cuts.push_back({doc.FontCount(), 0});
    return cuts;
}

std::size_t RowCount(const Document& doc)
{
    std::size_t rows = 0;
    for (const Font& font : doc.Fonts)
        rows += font.Rows.size();
    return rows;
}

} // namespace

void MakeText(const Document& doc, const DumpPlan& plan, const ByteSink& sink, const FormatPiece& format)
{
    // Two threads are used when the plan asks for 2, or when it leaves the choice (0), the machine
    // reports more than one hardware thread and there are at least 65536 rows. Any other threads
    // value means one thread.
    const bool two = plan.threads == 2 || (plan.threads == 0 && std::thread::hardware_concurrency() > 1 &&
                                           RowCount(doc) >= kRowsForTwoThreads);
    // A pieceRows of 0 falls back to 16384.
    const std::vector<TextCut> cuts = Cuts(doc, plan.pieceRows ? plan.pieceRows : kPieceRows);
    const std::size_t pieces = cuts.size() - 1;
    TextOut out(sink);
    // With one thread, or a single piece, the format callback writes the whole document from the
    // first cut to the last in one call.
    if (!two || pieces < 2) {
        format(cuts.front(), cuts.back(), out);
        out.Flush();
        return;
    }

    // The second thread makes the pieces 1, 3, 5, ..., piece p into
    // slots[p / 2 % 2], which it takes again once piece p - 4 is written.
    struct Slot {
        std::string text;
        std::exception_ptr error;
        // The second thread sets this under the mutex once text or error is complete, and the
        // writer clears it under the mutex after passing the piece on.
        bool ready = false;
    };
    std::array<Slot, 2> slots;
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t written = 0;  // the pieces passed to the sink
    bool stop = false;
    std::thread second([&] {
        for (std::size_t p = 1; p < pieces; p += 2) {
            // Piece 1 takes slot 0, piece 3 slot 1, piece 5 slot 0 again, and so on.
            Slot& slot = slots[p / 2 % 2];
            {
                std::unique_lock lock(mutex);
                // Waits until written >= p - 3, that is, until piece p - 4 (the slot's previous
                // occupant) has gone to the sink. For pieces 1 and 3 this holds at once.
                changed.wait(lock, [&] { return stop || written + 3 >= p; });
                if (stop)
                    return;
            }
            // The slot is filled without the lock. The writer reads it only after ready is set,
            // and this thread comes back to it only after written has passed the writer's last
            // reading.
            slot.text.clear();
            try {
                TextOut piece(slot.text);
                format(cuts[p], cuts[p + 1], piece);
            } catch (...) {
                // The exception is kept for the writer to rethrow when it reaches this piece, so a
                // failure in an earlier piece on the main thread still comes first. This thread
                // then makes no more pieces.
                slot.error = std::current_exception();
            }
            {
                std::lock_guard lock(mutex);
                slot.ready = true;
            }
            changed.notify_all();
            if (slot.error)
                return;
        }
    });
    // Stops and joins the second thread on every way out.
    struct Join {
        std::mutex& mutex;
        std::condition_variable& changed;
        bool& stop;
        std::thread& thread;
        // Runs when MakeText returns or throws, including a rethrown piece error. Setting stop
        // wakes a second thread that is waiting for its turn, so join does not wait on it forever.
        ~Join()
        {
            {
                std::lock_guard lock(mutex);
                stop = true;
            }
            changed.notify_all();
            thread.join();
        }
    } join{mutex, changed, stop, second};

    for (std::size_t p = 0; p < pieces; ++p) {
        if (p % 2 == 0) {
            format(cuts[p], cuts[p + 1], out);
        } else {
            Slot& slot = slots[p / 2 % 2];
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return slot.ready; });
            }
            if (slot.error)
                std::rethrow_exception(slot.error);
            // out may still hold the end of the even piece before this one; flushing it first
            // keeps the sink's text in piece order.
            out.Flush();
            sink(slot.text.data(), slot.text.size());
        }
        {
            // Clearing ready in the same locked step that advances written means the slot is
            // already marked not ready before the second thread can refill it. So the wait for
            // piece p + 4 cannot pass on the old text.
            std::lock_guard lock(mutex);
            if (p % 2 == 1)
                slots[p / 2 % 2].ready = false;
            written = p + 1;
        }
        changed.notify_all();
    }
    out.Flush();
}

void FailDecode(const TextCodePage& codePage, const std::string& what)
{
    // Always throws. CodePageError is the type SavedFonts catches so it can check the font's
    // remaining rows before passing the failure on.
    throw CodePageError(what + " does not come back unchanged through " + codePage.Name() +
                        "; dump it with --codepage 1252, which carries every byte.");
}

std::size_t DocumentBuilder::RawOffset(std::string_view utf8, const FieldPlace& place, std::size_t k) const
{
    if (place.raw == FieldPlace::Raw::Plain)
        return place.valueStart + k;
    std::size_t i = place.valueStart;
    std::size_t d = 0;
    while (d < k && i < input_.size()) {
        // In a quoted CSV field, a quote inside the value is written twice: two raw bytes for one
        // value byte.
        if (place.raw == FieldPlace::Raw::CsvQuoted) {
            i += input_[i] == '"' ? 2 : 1;
            ++d;
            continue;
        }
        if (input_[i] != '\\') {
            ++i;
            ++d;
            continue;
        }
        // A JSON escape: \x, \uXXXX, or a pair \uXXXX\uXXXX.
        std::size_t raw = 2;
        std::size_t decoded = 1;
        if (i + 5 < input_.size() && input_[i + 1] == 'u') {
            const unsigned long code = std::stoul(std::string(input_.substr(i + 2, 4)), nullptr, 16);
            raw = 6;
            // A high surrogate is taken as the start of a pair: 12 raw bytes for one 4-byte UTF-8
            // character.
            if (code >= 0xD800 && code <= 0xDBFF) {
                raw = 12;
                decoded = 4;
            } else {
                decoded = code < 0x80 ? 1 : code < 0x800 ? 2 : 3;
            }
        }
        if (d + decoded > k)
            break;
        i += raw;
        d += decoded;
    }
    (void)utf8;
    return i;
}

void DocumentBuilder::FailText(std::string_view utf8, const FieldPlace& place, std::string_view field,
                               const TextCodePage::EncodeResult& result) const
{
    std::string name = "\"";
    name += field;
    name += '"';
    // A byte that is not UTF-8, or a character outside the code page, is placed at its own byte. A
    // text that encodes but is too long is placed at the field's start.
    if (result.status == TextCodePage::Status::InvalidUtf8)
        throw TextError(input_, RawOffset(utf8, place, result.offset), name + " holds bytes that are not UTF-8");
    if (result.status == TextCodePage::Status::NotInCodePage)
        throw TextError(input_, RawOffset(utf8, place, result.offset),
                         CharText(result.code) + " in " + name + " is not in " + codePage_.Name() +
                             ", the code page of the archive's texts");
    throw TextError(input_, place.start,
                     name + " is " + std::to_string(Trim(scratch_).size()) + " bytes long in " +
                         codePage_.Name() + "; the archive holds at most 65535");
}

ArchiveText DocumentBuilder::Text(std::string_view utf8, const FieldPlace& place, std::string_view field)
{
    scratch_.clear();
    const auto result = codePage_.Encode(utf8, scratch_);
    // The length limit is checked on the text trimmed as a save trims it, so surrounding blanks do
    // not count.
    if (result.status != TextCodePage::Status::Ok || Trim(scratch_).size() > kMaxTextBytes)
        FailText(utf8, place, field, result);
    if (scratch_.empty())
        return {};
    // Texts of more than 7 bytes each get their own ArchiveText.
    if (scratch_.size() > 7)
        return ArchiveText(scratch_);
    // Short texts are looked up in 64 slots by a hash seeded with the length. For "en": 2·131+101
    // = 363, then 363·131+110 = 47663, and 47663 % 64 = 47. A different text hashing to the same
    // slot replaces the one there.
    std::size_t h = scratch_.size();
    for (char c : scratch_)
        h = h * 131 + static_cast<unsigned char>(c);
    Slot& slot = shortTexts_[h % shortTexts_.size()];
    if (slot.key != scratch_) {
        slot.key = scratch_;
        slot.text = ArchiveText(scratch_);
    }
    return slot.text;
}

void DocumentBuilder::EndRow()
{
    // filling_ keeps a row from being appended twice when EndRow runs again, and keeps anything
    // from being appended before the first AddRow.
    if (filling_)
        rows_.Append(row_);
    filling_ = false;
}

void DocumentBuilder::EndFont()
{
    EndRow();
    // Before the first font there are no rows to take in. The stream size is read before Take
    // hands the rows over.
    if (!doc_.Fonts.empty()) {
        lastStreamSize_ = rows_.StreamSize();
        doc_.Fonts.back().Rows = rows_.Take();
    }
}

void DocumentBuilder::AddFont(ArchiveText name, DirectoryWords words)
{
    EndFont();
    // Fonts tend to have alike numbers of rows: room for as many as the
    // font before has saves growing the stream step by step.
    Font& font = doc_.Fonts.emplace_back();
    font.Name = std::move(name);
    font.Words = words;
    rows_.Reserve(lastStreamSize_);
}

FontRow& DocumentBuilder::AddRow()
{
    EndRow();
    // Each new row starts from the schema's defaults, in schema order, so a field left unset is an
    // empty text or 0 and never a value from the row before. Readers index the row by schema
    // position.
    row_.resize(kRowSchema.size());
    for (std::size_t k = 0; k < kRowSchema.size(); ++k) {
        const RowProperty& p = kRowSchema[k];
        row_[k] = p.kind == PropertyKind::Text ? Property::OfText(p.typeHash, p.nameHash, {})
                                               : Property::OfNumber(p.typeHash, p.nameHash, 0);
    }
    filling_ = true;
    return row_;
}

WholeNumber ParseWholeNumber(std::string_view text, std::int64_t min, std::int64_t max)
{
    std::size_t i = 0;
    bool negative = false;
    // One leading sign is allowed. "+" or "-" alone, like the empty text, is NotWhole.
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        ++i;
    }
    if (i == text.size())
        return {WholeNumber::Status::NotWhole, 0};
    bool tooLarge = false;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return {WholeNumber::Status::NotWhole, 0};
        // Past 10^10, digits are only checked, not added, so value stays below 10^11 + 10 and
        // never overflows, while staying above limits such as kWordMax. A later non-digit still
        // makes the whole text NotWhole.
        if (value > 10000000000LL)
            tooLarge = true;
        else
            value = value * 10 + (text[i] - '0');
    }
    if (negative)
        value = -value;
    // Examples: "-0" gives Ok with 0; "2147483648" against the int32 limits gives OutOfRange.
    if (tooLarge || value < min || value > max)
        return {WholeNumber::Status::OutOfRange, 0};
    return {WholeNumber::Status::Ok, value};
}

std::string RangeText(std::int64_t min, std::int64_t max)
{
    return "outside the range " + std::to_string(min) + " to " + std::to_string(max);
}

void DumpText(const Document& doc, TextFormat format, const TextCodePage& codePage, std::string& out)
{
    ByteBuffer stream;
    // The text is made in a ByteBuffer and then appended, so out keeps what it held before.
    DumpText(doc, format, codePage, stream);
    out.append(reinterpret_cast<const char*>(stream.Data()), stream.Size());
}

void DumpText(const Document& doc, TextFormat format, const TextCodePage& codePage, ByteBuffer& out)
{
    DumpText(doc, format, codePage, [&out](const void* data, std::size_t size) { out.Write(data, size); });
}

void DumpText(const Document& doc, TextFormat format, const TextCodePage& codePage, const ByteSink& out)
{
    // Every format other than Json is written as CSV.
    if (format == TextFormat::Json)
        DumpJson(doc, codePage, out);
    else
        DumpCsv(doc, codePage, out);
}

Document BuildDocument(std::string_view text, TextFormat format, const TextCodePage& codePage)
{
    return format == TextFormat::Json ? BuildFromJson(text, codePage) : BuildFromCsv(text, codePage);
}

} // namespace qm::text

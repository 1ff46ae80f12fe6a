#pragma once
// The in-place editor of a font table cell, and the rule by which a long
// text is cut to what a cell or the editor can show.
#include <QLineEdit>
#include <QString>

namespace qm {

// Whether the text of a character may be cut before it, or drawn on its
// own after such a cut, exactly as within the whole text: a printable
// character of Latin-1, one of those whose advance is measured.
bool IsPlainLatin1(QChar c);

// More characters than fit into `width` pixels at the narrowest advance,
// and two more: a text cut after them still overflows that width, and the
// cut lies beyond what it shows.
qsizetype CharsBeyond(int width, int narrowestAdvance);

// The in-place editor of a cell. QLineEdit lays its whole text out when the
// text is set and again on every paint: for a text of many kilobytes that
// takes tens of milliseconds, too long for moving through the table. So
// until the user works in it, the editor of a long plain text holds only the
// end of it, as much as it shows with the cursor at the end (where a new
// text puts the cursor); the first key, click or other input that reaches it
// puts the whole text in, the cursor still at the end, before it acts.
class CellEditor final : public QLineEdit {
public:
    // `narrowestAdvance`: the narrowest advance of a printable Latin-1
    // character of the font, in pixels (0: unknown, the text is held whole);
    // `width`: the cell's width, which the editor is about to take.
    CellEditor(QWidget* parent, int narrowestAdvance, int width);

    // The cell's text, whole, whatever the editor holds of it.
    QString CellText() const { return HoldsWholeText() ? text() : whole_; }
    // A new text for the editor, the cursor at its end.
    void SetCellText(const QString& text);
    // Whether the editor holds the whole text, not only its end.
    bool HoldsWholeText() const { return whole_.isNull(); }
    // Puts the whole text in, if the editor holds only its end.
    void TakeWholeText();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // `forPointer`: an event with a position in the editor follows, so the
    // editor paints at once to scroll its whole text as the end was.
    void TakeWholeText(bool forPointer);

    int narrowestAdvance_;
    QString whole_;  // while only the end is held: the whole text
    int shownWidth_;  // the width an end held fills
};

} // namespace qm

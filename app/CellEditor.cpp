#include "CellEditor.h"

#include <QEvent>

#include <algorithm>
#include <utility>

namespace qm {

bool IsPlainLatin1(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u <= 0xFF);
}

qsizetype CharsBeyond(int width, int narrowestAdvance) { return std::max(width, 0) / narrowestAdvance + 2; }

CellEditor::CellEditor(QWidget* parent, int narrowestAdvance, int width)
    : QLineEdit(parent), narrowestAdvance_(narrowestAdvance), shownWidth_(std::max(width, 0))
{
}

void CellEditor::SetCellText(const QString& text)
{
    whole_ = QString();
    // The end: CharsBeyond the editor's width. Only where every one of its
    // characters is plain Latin-1 and nothing before it runs right to left
    // (U+0590 on), which could change how the end is laid out.
    shownWidth_ = std::max(shownWidth_, contentsRect().width());
    if (narrowestAdvance_ > 0) {
        const qsizetype length = CharsBeyond(shownWidth_, narrowestAdvance_);
        if (text.size() > 2 * length + 256) {
            const qsizetype cut = text.size() - length;
            const bool plain =
                std::all_of(text.begin() + cut, text.end(), IsPlainLatin1) &&
                std::all_of(text.begin(), text.begin() + cut, [](QChar c) { return c.unicode() < 0x0590; });
            if (plain) {
                setText(text.mid(cut));
                whole_ = text;
                return;
            }
        }
    }
    setText(text);
}

void CellEditor::TakeWholeText() { TakeWholeText(true); }

void CellEditor::TakeWholeText(bool forPointer)
{
    if (HoldsWholeText())
        return;
    // The cursor and the selection move with the end they were in; a
    // selection of all of it (as the editor opens) becomes all.
    const QString whole = std::exchange(whole_, QString());
    const int offset = static_cast<int>(whole.size() - text().size());
    const bool all = hasSelectedText() && selectedText().size() == text().size();
    const int start = selectionStart();
    const int length = static_cast<int>(selectedText().size());
    const int cursor = cursorPosition();
    setText(whole);
    if (all)
        selectAll();
    else if (length > 0 && cursor == start)
        setSelection(offset + start + length, -length);
    else if (length > 0)
        setSelection(offset + start, length);
    else
        setCursorPosition(offset + cursor);
    // QLineEdit works out how far the text is scrolled when it paints: a
    // click or a drop must find the text where the user sees it. Keys go by
    // the cursor alone.
    if (forPointer && isVisible())
        repaint();
}

bool CellEditor::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
        TakeWholeText(false);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::FontChange:
    case QEvent::StyleChange:
        TakeWholeText(true);
        break;
    default:
        break;
    }
    return QLineEdit::event(event);
}

void CellEditor::resizeEvent(QResizeEvent* event)
{
    // Wider than the end it holds fills (the column widened).
    if (!HoldsWholeText() && contentsRect().width() > shownWidth_)
        TakeWholeText();
    QLineEdit::resizeEvent(event);
}

} // namespace qm

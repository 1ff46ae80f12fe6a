/*
 * Builds a one-line bar, hidden until Open: a label, the find box, a count, the previous and next
 * arrows, and a close button at the right end. The bar finds nothing itself. Typing, arrow clicks,
 * Enter or Shift+Enter in the box, the close button and Escape go out as its TextChanged, Next,
 * Previous and Closed signals. Its owner answers with ShowCount.
 */
#include "FindBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace qm {

FindBar::FindBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("findBar"));

    auto* label = new QLabel(tr("Find:"), this);
    findEdit = new QLineEdit(this);
    findEdit->setObjectName(QStringLiteral("findEdit"));
    findEdit->setAccessibleName(tr("Find"));
    findEdit->setAccessibleDescription(tr("The text to look for in the cells of every font"));
    findEdit->setClearButtonEnabled(true);
    // setClearButtonEnabled adds the clear button as a tool button child of the box, so this
    // search has to come after that call.
    for (QToolButton* clear : findEdit->findChildren<QToolButton*>())
        clear->setAccessibleName(tr("Clear"));
    label->setBuddy(findEdit);
    countLabel = new QLabel(this);
    countLabel->setObjectName(QStringLiteral("findCount"));
    // Room for "88888 of 88888" up front, so the row does not shift as the counts change.
    countLabel->setMinimumWidth(countLabel->fontMetrics().horizontalAdvance(tr("%1 of %2").arg(88888).arg(88888)));
    // Room for a path's first folders beside the frame and the clear button.
    findEdit->setMinimumWidth(findEdit->fontMetrics().horizontalAdvance(QStringLiteral("fonts/latin/")) +
                              findEdit->minimumSizeHint().width());
    // Each arrow is named in words for screen readers.
    const auto button = [this](const QString& text, const QString& spoken, const QString& tip, const char* name) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setToolTip(tip);
        b->setAccessibleName(spoken);
        b->setAccessibleDescription(tip);
        b->setObjectName(QLatin1String(name));
        b->setAutoRaise(true);
        return b;
    };
    // The buttons show symbols; the spoken names and the tooltips give them in words.
    previousButton = button(QStringLiteral("\u25B2"), tr("Previous"), tr("Previous (Shift+F3, Shift+Enter)"),
                            "findPrevious");
    nextButton = button(QStringLiteral("\u25BC"), tr("Next"), tr("Next (F3, Enter)"), "findNext");
    closeButton = button(QStringLiteral("\u2715"), tr("Close"), tr("Close (Esc)"), "findClose");

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(label);
    // The text box at most as wide as a font file's path; room beyond that
    // goes between the arrows and the close button, at the right end.
    findEdit->setMaximumWidth(std::max(findEdit->minimumWidth(),
                                     findEdit->fontMetrics().horizontalAdvance(QStringLiteral("fonts/quill_serif_cyr.ttf")) +
                                         findEdit->minimumSizeHint().width()));
    row->addWidget(findEdit);
    row->addWidget(countLabel);
    row->addWidget(previousButton);
    row->addWidget(nextButton);
    // The stretch puts any spare width between the arrows and the close button.
    row->addStretch(1);
    row->addWidget(closeButton);

    connect(findEdit, &QLineEdit::textChanged, this, &FindBar::TextChanged);
    connect(previousButton, &QToolButton::clicked, this, &FindBar::Previous);
    connect(nextButton, &QToolButton::clicked, this, &FindBar::Next);
    connect(closeButton, &QToolButton::clicked, this, &FindBar::Closed);
    // Filtering the box sees Enter and Escape before QLineEdit handles them.
    findEdit->installEventFilter(this);
    hide();
}

QString FindBar::Text() const { return findEdit->text(); }

void FindBar::Open()
{
    show();
    findEdit->setFocus(Qt::ShortcutFocusReason);
    // Typing then replaces the last search rather than adding to it.
    findEdit->selectAll();
}

void FindBar::ShowCount(qsizetype place, qsizetype count)
{
    // No text or a negative count shows nothing, 0 shows "Not found", and place 3 of count 12
    // shows "3 of 12".
    if (findEdit->text().isEmpty() || count < 0)
        countLabel->clear();
    else if (count == 0)
        countLabel->setText(tr("Not found"));
    else
        countLabel->setText(tr("%1 of %2").arg(place).arg(count));
}

bool FindBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == findEdit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Shift with Enter or Return searches backwards; either key alone searches forwards.
            emit (key->modifiers() & Qt::ShiftModifier) ? Previous() : Next();
            // Consumed, so the box does not act on the key as well.
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            emit Closed();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qm

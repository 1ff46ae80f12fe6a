#pragma once
// The find bar: a text box, where the current place stands among all
// ("3 of 17"), previous and next, and a close button, in a row of its own
// that the window's layout places; hidden, it takes no room. The window
// does the finding.
#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

namespace qm {

class FindBar final : public QWidget {
    Q_OBJECT
public:
    explicit FindBar(QWidget* parent);

    QLineEdit* findEdit;
    QLabel* countLabel;
    QToolButton* previousButton;
    QToolButton* nextButton;
    QToolButton* closeButton;

    QString Text() const;
    // Shows the bar and puts the keyboard into its text box, all of it
    // selected, so that what is typed next replaces it; also when the bar
    // is already open.
    void Open();
    // "3 of 17"; "Not found" for none; nothing for no text, or for a
    // count not yet known (-1).
    void ShowCount(qsizetype place, qsizetype count);

signals:
    // The text changed; Enter, Shift+Enter, the buttons; Escape or close.
    void TextChanged();
    void Next();
    void Previous();
    void Closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace qm

#pragma once
// The font table's row header: a section of one height for every row,
// none hidden, none moved, each showing its row's number.
#include <QHeaderView>

namespace qm {

// Since the sections are all alike, a row inserted or removed anywhere is,
// to the header, a section added or taken away at the end: the header reads
// the table's model through a model of its own (Sections) and changes only
// its count. Qt's handling of sections inserted or removed goes over every
// section, as many as the font has rows.
class RowHeader final : public QHeaderView {
public:
    explicit RowHeader(QWidget* parent);

    // The header follows `model`'s rows and shows its vertical header data.
    void setModel(QAbstractItemModel* model) override;
    // The header keeps the selection model of the model it reads: it
    // selects nothing of the table's.
    void setSelectionModel(QItemSelectionModel* selectionModel) override;

    // The view fixes the header's width (see FontTableView), which is then
    // all the view takes of the hint: no section need be measured for it.
    // Qt's own hint lays out the numbers of up to 200 sections, after every
    // change of the count.
    QSize sizeHint() const override;

    // Makes room for `rows` sections now, leaving the count as it is: a
    // later show of that many rows lays its sections out in memory already
    // at hand. Qt keeps a record of every section, whatever its mode, and
    // the first show of a font of 1,000,000 rows otherwise spends most of
    // its time taking fresh pages for them.
    void PrepareSections(int rows);

private:
    class Sections;
    // The sections as many as the rows, added or taken away at the end.
    void FollowSectionCount();
    Sections* sections_;
    int prepared_ = 0;  // the sections PrepareSections made room for
};

} // namespace qm

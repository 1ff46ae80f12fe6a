#pragma once
#include <string>
#include <vector>

#include "platform/CodePage.h"
#include "platform/StringGrid.h"

namespace qm::test {

// A grid row's texts as UTF-8, for readable comparisons.
inline std::vector<std::string> GridRow(const TStringGrid& g, int row)
{
    std::vector<std::string> out;
    for (int c = 0; c < g.ColCount(); ++c)
        out.push_back(Utf16ToUtf8(g.Cell(c, row)));
    return out;
}

inline void Type(TStringGrid& g, int col, int row, const std::string& utf8) { g.SetCell(col, row, Utf8ToUtf16(utf8)); }

struct FocusCounter : IGridObserver {
    int focus = 0;
    void GridLayoutAboutToChange() override {}
    void GridLayoutChanged() override {}
    void GridCellChanged(int, int) override {}
    void GridColWidthChanged(int) override {}
    void GridCurrentChanged() override {}
    void GridFocusRequested() override { ++focus; }
};

} // namespace qm::test

#pragma once
// The rules of list and combo boxes that a dialog can tell apart, kept once
// for both backends: where a sorted list puts a new row, how a selection keeps
// its row, and which row may stand at the top.

#include <cstddef>
#include <string_view>

namespace platform::rules {

// One UTF-8 character: its code point and how many bytes it takes. A byte that
// starts no valid sequence stands for itself, so that damaged text still sorts
// and counts predictably.
struct Utf8Char {
    char32_t cp;
    std::size_t length;
};
Utf8Char DecodeAt(std::string_view s, std::size_t i);

// Case-insensitive order of UTF-8 row texts (<0, 0, >0): letters of the
// Latin-1 range compare without regard to case, all else by code point, and a
// prefix sorts first. Within Latin-1 this is the order of Qt's case-insensitive
// compare except for the micro sign, which Qt folds to the Greek mu.
int CompareNoCase(std::string_view a, std::string_view b);

// Where a sorted list inserts text among count rows (row(i) gives the text of
// row i): after the last row that does not sort behind it, so that equal rows
// keep the order in which they came.
template <class RowText>
int SortedPosition(int count, std::string_view text, RowText row) {
    int lo = 0;
    int hi = count;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (CompareNoCase(row(mid), text) <= 0) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    return lo;
}

// Whether a row's text begins with prefix, letters compared as in CompareNoCase.
bool BeginsWithNoCase(std::string_view row, std::string_view prefix);

// The row a simple combo box's list selects for the text typed into its edit:
// the first of count rows that begins with it, or none (-1) for an empty text
// or one that no row begins with; the selection then stays where it was.
template <class RowText>
int FirstRowBeginningWith(int count, std::string_view text, RowText row) {
    if (text.empty()) return -1;
    for (int i = 0; i < count; ++i) {
        if (BeginsWithNoCase(row(i), text)) return i;
    }
    return -1;
}

// The keys that move a list's selection, in a list box or in the edit of a
// simple combo box.
enum class ListKey { Up, Down, PageUp, PageDown, Home, End };

// The row selected after key among count rows from the selected row (-1:
// none, when any key but End starts at the first row); a page is one row less
// than visibleRows, at least one row. -1 when there are no rows.
int SelectionAfterKey(int selected, int count, int visibleRows, ListKey key);

// The selected row after a row was inserted at index: the selection stays on
// the row it was on.
int SelectionAfterInsert(int selected, int inserted);

// A selection asked for among count rows: the row, or none (-1) beyond them.
int SelectionOf(int index, int count);

// The top row once row index is selected: moved just as far as makes the row
// visible among visibleRows.
int TopShowing(int top, int index, int visibleRows);

// The top row asked for among count rows: the last page stays full.
int ClampTop(int index, int count, int visibleRows);

}  // namespace platform::rules

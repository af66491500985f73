/*
 * Measures and paints list rows whose columns are separated by tabs. ColumnStarts walks the pieces
 * of a row, using PieceWidth to find where each ends and the stops to find where the next begins.
 * PieceOffsets adds the left margin, and both paint and sizeHint build on it, so the size asked
 * for matches the layout drawn. paint has the style draw the item without its text, then draws the
 * pieces itself.
 */
#include "platform/qt/list_rows.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace platform::qt {

int PaddingBlanks(const QString& piece) {
    qsizetype blanks = 0;
    while (blanks < piece.size() && piece[blanks] == QLatin1Char(' ')) ++blanks;
    // The size test comes first, so an empty or all-blank piece is not indexed past its end. " 7"
    // gives 1; "7" and " a" give 0.
    if (blanks == piece.size() || !piece[blanks].isDigit()) return 0;
    return static_cast<int>(blanks);
}

int PieceWidth(const QString& piece, const QFontMetrics& metrics) {
    const int blanks = PaddingBlanks(piece);
    if (blanks == 0) return metrics.horizontalAdvance(piece);
    // Measured as a run: a digit's advance need not be a whole pixel.
    return metrics.horizontalAdvance(QString(blanks, QLatin1Char('0')) + piece.mid(blanks));
}

std::vector<int> ColumnStarts(const QString& row, const std::vector<int>& stops,
                              const QFontMetrics& metrics, int defaultStep) {
    // Keeps the division in nextStop from dividing by zero.
    defaultStep = std::max(1, defaultStep);
    auto nextStop = [&](int x) {
        // With a stop of 40, x = 39 goes to 40 and x = 40 to 80: the result is always beyond x. A
        // single stop of 0 or less falls through to defaultStep.
        if (stops.size() == 1 && stops[0] > 0) return (x / stops[0] + 1) * stops[0];
        if (stops.size() > 1) {
            // Takes the first stop beyond x in list order, so the stops have to ascend. With stops
            // 50 and 120 and a step of 32, x = 130 is past both and goes to 160.
            for (int stop : stops) {
                if (stop > x) return stop;
            }
        }
        return (x / defaultStep + 1) * defaultStep;
    };
    std::vector<int> starts;
    int x = 0;
    // split gives at least one piece even for an empty row, so starts is never empty; sizeHint
    // relies on this when it calls back(). An empty piece still uses up a stop.
    const QStringList pieces = row.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0) x = nextStop(x);
        starts.push_back(x);
        x += PieceWidth(pieces[i], metrics);
    }
    return starts;
}

namespace {

// A last column that would run under the list's own edge (its scroll bar, when
// it has one) moves left until it ends inside, as far as the column before it
// leaves room.
int LastPieceX(int x, const QStringList& pieces, const std::vector<int>& offsets,
               const QFontMetrics& metrics, const QRect& item) {
    // Needs two pieces or more, which paint checks before calling.
    const qsizetype last = pieces.size() - 1;
    const int width = PieceWidth(pieces[last], metrics);
    // QRect::right() is the last pixel inside, hence the + 1: an item 200 wide at 0 gives a limit
    // of 198.
    const int limit = item.right() + 1 - TabbedRowDelegate::kTextMargin;
    if (x + width <= limit) return x;
    const int previousEnd = item.left() + offsets[static_cast<std::size_t>(last - 1)] +
                            PieceWidth(pieces[last - 1], metrics) +
                            metrics.horizontalAdvance(QLatin1Char(' '));
    // With limit 198, width 30 and previousEnd 175, the piece starts at 175 rather than 168: not
    // overlapping its neighbour matters more than ending inside.
    return std::max(previousEnd, limit - width);
}

}  // namespace

std::vector<int> TabbedRowDelegate::PieceOffsets(const QString& row,
                                                 const QFontMetrics& metrics) const {
    std::vector<int> starts = ColumnStarts(row, stops_, metrics, defaultStep_);
    for (int& x : starts) x += kTextMargin;
    return starts;
}

void TabbedRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QString row = opt.text;
    // Cleared after row has taken the text; the style would otherwise draw it too, tabs and all.
    opt.text.clear();
    // The style draws the selection; the list draws its focus frame, and the
    // text is ours. A current row that is not selected looks like any other.
    opt.state &= ~QStyle::State_HasFocus;
    const QWidget* widget = opt.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    painter->save();
    const bool selected = (opt.state & QStyle::State_Selected) != 0;
    const QPalette::ColorGroup group =
        (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    painter->setPen(
        opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(opt.font);
    QFontMetrics metrics(opt.font);
    const std::vector<int> offsets = PieceOffsets(row, metrics);
    const QStringList pieces = row.split(QLatin1Char('\t'));
    // drawText takes the baseline, not the top. Height 20 with a font height of 16 and ascent of
    // 12 puts it 2 + 12 = 14 below the top.
    const int baseline =
        opt.rect.top() + (opt.rect.height() - metrics.height()) / 2 + metrics.ascent();
    painter->setClipRect(opt.rect);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        int x = opt.rect.left() + offsets[static_cast<std::size_t>(i)];
        if (i > 0 && i == pieces.size() - 1) x = LastPieceX(x, pieces, offsets, metrics, opt.rect);
        const QString shown = pieces[i].mid(PaddingBlanks(pieces[i]));
        // Skips the width of the padding, so the 7 of " 7" ends where that of "07" would.
        x += PieceWidth(pieces[i], metrics) - metrics.horizontalAdvance(shown);
        painter->drawText(QPoint(x, baseline), shown);
    }
    painter->restore();
}

QSize TabbedRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QFontMetrics metrics(option.font);
    const QString row = index.data(Qt::DisplayRole).toString();
    const std::vector<int> offsets = PieceOffsets(row, metrics);
    const QString last = row.section(QLatin1Char('\t'), -1);
    // The last offset already contains the left margin; kTextMargin here is the right one.
    return {offsets.back() + PieceWidth(last, metrics) + kTextMargin, metrics.height()};
}

}  // namespace platform::qt

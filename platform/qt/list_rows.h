#pragma once
// Rows of list boxes with tab stops: a row is one text whose tab characters
// jump to the list box's stops, so that the columns of all rows line up. The
// delegate draws the rows itself; ColumnStarts is the rule it draws by.

#include <QFontMetrics>
#include <QStyledItemDelegate>
#include <vector>

namespace platform::qt {

// The blanks that pad a number on its left ("%2d" gives " 7"): the count of
// leading blanks when a digit follows them, else 0. Each is drawn as wide as a
// digit, so that one-digit numbers line up with two-digit ones in a
// proportional face.
int PaddingBlanks(const QString& piece);
// A piece's width as drawn, its padding blanks a digit wide each.
int PieceWidth(const QString& piece, const QFontMetrics& metrics);

// Left edges, in pixels from the row's text origin, of the tab-separated
// pieces of a row. stops are pixel positions; a single stop means a stop every
// that many pixels; none means a stop every defaultStep pixels. A tab goes to
// the first stop beyond the current position; past the last stop it goes on in
// steps of defaultStep.
std::vector<int> ColumnStarts(const QString& row, const std::vector<int>& stops,
                              const QFontMetrics& metrics, int defaultStep);

class TabbedRowDelegate final : public QStyledItemDelegate {
  public:
    explicit TabbedRowDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

    // Stops in pixels (already converted from dialog units).
    void SetStops(std::vector<int> stops) { stops_ = std::move(stops); }
    const std::vector<int>& Stops() const { return stops_; }
    void SetDefaultStep(int pixels) { defaultStep_ = pixels; }
    // Where the pieces of a row start within the item, in pixels.
    std::vector<int> PieceOffsets(const QString& row, const QFontMetrics& metrics) const;

    static constexpr int kTextMargin = 2;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  private:
    std::vector<int> stops_;
    int defaultStep_ = 32;
};

}  // namespace platform::qt

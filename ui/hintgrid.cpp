#include "hintgrid.h"

#include "controls.h"
#include "look.h"

#include <QLabel>
#include <QStringList>

#include <algorithm>

namespace {

// Places in the client area, as the window is laid out; the grid's corner is hint label 1's.
QRect totalPlace(int row)
{
    return {176, 128 + 24 * (row - 1), 25, 25};
}

QRect tilePlace(int row, int column)
{
    return {200 + 24 * column, 128 + 24 * (row - 1), 24, 22};
}

QString counted(int count, const QString &one, const QString &many)
{
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? one : many);
}

} // namespace

HintGrid::HintGrid(QWidget *client) : QWidget(client)
{
    setObjectName(QStringLiteral("hintGrid"));
    const QRect place(totalPlace(1).topLeft(), tilePlace(rows, columns - 1).bottomRight());
    setGeometry(place);
    const QPoint origin = place.topLeft();

    for (int row = 1; row <= labelledRows; ++row) {
        lblhint[row] = addCentredLabel(this, Look::arrayName(QStringLiteral("lblhint"), row),
                                       totalPlace(row).translated(-origin), Look::hintFont());
        Look::paintBackground(lblhint[row], row == 1 ? Look::inactiveBorderColour()
                                                     : Look::buttonFaceColour());
    }
    const QPixmap heart(Look::heartTile());
    for (int row = 1; row <= rows; ++row) {
        const QString array = QStringLiteral("imgHint%1").arg(row);
        for (int column = 0; column < columns; ++column) {
            QLabel *tile = addPicture(this, Look::arrayName(array, column),
                                      tilePlace(row, column).translated(-origin), heart);
            tile->hide();
            imgHint[row][column] = tile;
        }
    }
    hide();
}

void HintGrid::setTileVisible(int row, int column, bool visible)
{
    QLabel *tile = imgHint.at(row).at(column);
    if (tile->isHidden() != visible)
        return;
    tile->setVisible(visible);
    tilesShown_ += visible ? 1 : -1;
    // Showing the grid is what makes a screen reader announce it, once, with all it holds:
    // the reader asks for the name only after the handler at work has filled the grid.
    setVisible(tilesShown_ > 0);
}

void HintGrid::setTotal(int row, const QString &total)
{
    lblhint.at(row)->setText(total);
}

int HintGrid::tilesShownIn(int row) const
{
    const auto &tiles = imgHint[row];
    return int(std::count_if(tiles.begin(), tiles.end(),
                             [](const QLabel *tile) { return !tile->isHidden(); }));
}

QString HintGrid::spokenName() const
{
    int rowsShown = 0;
    int hearts = 0;
    for (int row = 1; row <= rows; ++row) {
        const int shown = tilesShownIn(row);
        rowsShown += shown > 0;
        hearts = std::max(hearts, shown);
    }
    if (rowsShown == 0)
        return {};
    return QStringLiteral("Hint: %1 of %2")
            .arg(counted(rowsShown, QStringLiteral("row"), QStringLiteral("rows")),
                 counted(hearts, QStringLiteral("heart"), QStringLiteral("hearts")));
}

QString HintGrid::spokenTotals() const
{
    QStringList totals;
    for (int row = 1; row <= labelledRows; ++row)
        if (!lblhint[row]->text().isEmpty())
            totals << lblhint[row]->text();
    return totals.join(QStringLiteral(", "));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "hintpicture.h"

#include "controls.h"
#include "countwords.h"
#include "look.h"
#include "phrasebook.h"

#include <QLabel>
#include <QStringList>

#include <algorithm>

namespace {

// A tile's place in the client area, as the window is laid out.
QRect tilePlace(int row, int column)
{
    return {200 + 24 * column, 128 + 24 * (row - 1), 24, 22};
}

} // namespace

HintPicture::HintPicture(QWidget *client, const Totals &totals) : QWidget(client), totals_(totals)
{
    setObjectName(QStringLiteral("hintPicture"));
    place(this, QRect(tilePlace(1, 0).topLeft(),
                      tilePlace(HintGrid::rows, HintGrid::columns - 1).bottomRight()));
    hide();
}

// The tiles are made hidden, as every clear leaves them.
void HintPicture::makeTiles()
{
    if (imgHint[1][0])
        return;
    const QPixmap heart = Look::heartTile();
    const QPoint origin = tilePlace(1, 0).topLeft(); // the picture's own, before any mirroring
    for (int row = 1; row <= HintGrid::rows; ++row) {
        const QString array = QStringLiteral("imgHint%1").arg(row);
        for (int column = 0; column < HintGrid::columns; ++column) {
            QLabel *tile = addPicture(this, Look::arrayName(array, column),
                                      tilePlace(row, column).translated(-origin), heart);
            tile->hide();
            imgHint[row][column] = tile;
        }
    }
}

void HintPicture::setTileVisible(int row, int column, bool visible)
{
    if (!visible && !imgHint[1][0])
        return; // the tiles are made hidden
    makeTiles();
    QLabel *tile = imgHint.at(row).at(column);
    if (tile->isHidden() != visible)
        return;
    tile->setVisible(visible);
    tilesShown_ += visible ? 1 : -1;
    // Showing the picture is what makes a screen reader announce it, once, with all it holds:
    // the reader asks for the name only after the handler at work has filled it.
    setVisible(tilesShown_ > 0);
}

int HintPicture::tilesShownIn(int row) const
{
    if (!imgHint[1][0])
        return 0;
    const auto &tiles = imgHint[row];
    return int(std::count_if(tiles.begin(), tiles.end(),
                             [](const QLabel *tile) { return !tile->isHidden(); }));
}

QString HintPicture::name(Counts counts) const
{
    int rowsShown = 0;
    int hearts = 0;
    for (int row = 1; row <= HintGrid::rows; ++row) {
        const int shown = tilesShownIn(row);
        rowsShown += shown > 0;
        hearts = std::max(hearts, shown);
    }
    return rowsShown == 0 ? QString() : describe(rowsShown, hearts, counts);
}

// A screen reader says numbers by rules of its own, in its user's settings: it gets the
// digits. The program's voice reads a bare digit as the plain number, so it gets the words.
QString HintPicture::spokenName() const
{
    return name(Counts::inDigits);
}

QString HintPicture::voicedName() const
{
    return name(Counts::inWords);
}

QString HintPicture::describe(int rows, int hearts, Counts counts)
{
    QString rowsText = tr("%Ln row(s)", "the rows of the hint", rows);
    QString heartsText = tr("%Ln heart(s)", "the hearts in each row of the hint", hearts);
    if (counts == Counts::inWords) {
        rowsText = CountWords::spellOut(rowsText, rows, Phrasebook::rowsRuleSet());
        heartsText = CountWords::spellOut(heartsText, hearts, Phrasebook::heartsRuleSet());
    }
    if (rows == 1)
        return tr("Hint: %1 of %2",
                  "what the hint shows when it has a single row: %1 is that one row, %2 the "
                  "hearts in it")
                .arg(rowsText, heartsText);
    return tr("Hint: %1 of %2", "what the hint shows: %1 is the rows, %2 the hearts in each")
            .arg(rowsText, heartsText);
}

QString HintPicture::spokenTotals() const
{
    if (tilesShown_ == 0)
        return {};
    QStringList shown;
    for (int row = 1; row <= HintGrid::labelledRows; ++row)
        if (!totals_[row]->text().isEmpty())
            shown << totals_[row]->text();
    return shown.join(tr(", ", "between the running totals, as in 4, 8, 12"));
}

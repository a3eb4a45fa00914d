#pragma once

#include <QWidget>

#include <array>

class QLabel;

// The hint: up to 12 rows of heart tiles, 13 to a row (column 0 is never shown), and the running
// totals beside the first three rows. The grid shows only while a tile shows in it. A screen
// reader meets it as one object that says what it shows, "Hint: 3 rows of 4 hearts", described
// by its totals, "4, 8, 12", and announces it as it appears.
class HintGrid : public QWidget
{
    Q_OBJECT

public:
    static constexpr int rows = 12;
    static constexpr int columns = 13;
    static constexpr int labelledRows = 3;

    // Takes its place in the main window's client area, empty.
    explicit HintGrid(QWidget *client);

    // row 1 to 12, column 0 to 12
    void setTileVisible(int row, int column, bool visible);
    // The running total beside row 1, 2 or 3.
    void setTotal(int row, const QString &total);

    // What a screen reader says of it: both empty while no tile shows.
    QString spokenName() const;
    QString spokenTotals() const;

private:
    int tilesShownIn(int row) const;

    std::array<QLabel *, labelledRows + 1> lblhint{};              // index 1 to 3
    std::array<std::array<QLabel *, columns>, rows + 1> imgHint{}; // [row 1 to 12][column]
    int tilesShown_ = 0;
};

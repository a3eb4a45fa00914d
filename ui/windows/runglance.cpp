// SPDX-License-Identifier: GPL-3.0-or-later
#include "runglance.h"

#include "controls.h"
#include "factcelldelegate.h"
#include "factsquaremodel.h"
#include "language.h"
#include "look.h"
#include "taskbar.h"
#include "windowframe.h"
#include "zorvik.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QShortcut>
#include <QTableView>

namespace {

// The square's cells, and the headers' room for the numbers 1 to 12.
constexpr int cellWidth = 30;
constexpr int cellHeight = 22;
constexpr int rowHeaderWidth = 30;
constexpr int columnHeaderHeight = 24;
constexpr QRect squarePlace{8, 52, rowHeaderWidth + highestMultiplier * cellWidth,
                            columnHeaderHeight + highestTable * cellHeight};
// The key beside the square: a sign on its colour, then its words, a row of two lines each.
constexpr int keyLeft = squarePlace.right() + 13;
constexpr int keyPitch = 40;

} // namespace

RunGlance::RunGlance(Zorvik &main, const FactRecord &record)
    : QWidget(&main), main_(main), record_(record)
{
    // A dialog, not modal, the main window's own; it is looked at beside the practice, so the
    // main window has to stay reachable while it is open.
    setUpWindowFrame(this, Qt::Dialog, QStringLiteral("frmGlance"), title());
    keepOwnedWhereTheOwnerStaysReachable(this);
    keepOutOfTaskBar(this);
    setFont(Language::captionFont(Look::smallFont()));
    setFixedSize(600, squarePlace.bottom() + 9);

    lblSummary = addControl<QLabel>(this, QStringLiteral("lblSummary"), {8, 8, 584, 36});
    lblSummary->setTextFormat(Qt::PlainText);
    lblSummary->setWordWrap(true);
    createSquare();
    createKey();
    summarise();

    connect(new QShortcut(key(), this), &QShortcut::activated, this, &RunGlance::backToMain);
}

QString RunGlance::title()
{
    return tr("This run at a glance",
              "the window that shows how each fact of the tables went in this run");
}

// F8, beside the read-aloud switch's F7 and F5: function keys, because no translation's access
// key can be one and the answer box does nothing with them; not F2, F3, F4 and F9, which rename,
// find again, close (with Alt) and show a side pane in many programs, nor F12, which drops a
// terminal down on many desktops.
QKeySequence RunGlance::key()
{
    return QKeySequence(Qt::Key_F8);
}

void RunGlance::createSquare()
{
    model_ = new FactSquareModel(record_, this);
    grdFacts = new QTableView(this);
    grdFacts->setObjectName(QStringLiteral("grdFacts"));
    place(grdFacts, squarePlace);
    grdFacts->setModel(model_);
    grdFacts->setItemDelegate(new FactCellDelegate(grdFacts));
    grdFacts->setAccessibleName(title());
    grdFacts->setFrameShape(QFrame::NoFrame);
    grdFacts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdFacts->setSelectionMode(QAbstractItemView::NoSelection);
    grdFacts->setTabKeyNavigation(false);
    grdFacts->setCornerButtonEnabled(false);
    grdFacts->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdFacts->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const auto fixHeader = [](QHeaderView *header, int size) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setMinimumSectionSize(1);
        header->setDefaultSectionSize(size);
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
    };
    fixHeader(grdFacts->horizontalHeader(), cellWidth);
    fixHeader(grdFacts->verticalHeader(), cellHeight);
    grdFacts->horizontalHeader()->setFixedHeight(columnHeaderHeight);
    grdFacts->verticalHeader()->setFixedWidth(rowHeaderWidth);
}

void RunGlance::createKey()
{
    for (std::size_t row = 0; row < std::size(FactWords::outcomes); ++row) {
        const FactHistory::Outcome outcome = FactWords::outcomes[row];
        const int top = squarePlace.top() + columnHeaderHeight + keyPitch * int(row);
        const int index = int(row) + 1;
        lblKeySign[row] = addControl<QLabel>(this, Look::arrayName(QStringLiteral("lblKeySign"), index),
                                             {keyLeft, top, cellWidth, cellHeight},
                                             FactWords::keySign(outcome));
        lblKeySign[row]->setAlignment(Qt::AlignCenter);
        lblKeySign[row]->setAutoFillBackground(true);
        constexpr int wordsLeft = keyLeft + cellWidth + 6;
        auto *words = addControl<QLabel>(this, Look::arrayName(QStringLiteral("lblKey"), index),
                                         {wordsLeft, top + 3, width() - 8 - wordsLeft, keyPitch - 6},
                                         FactWords::keyWords(outcome));
        words->setWordWrap(true);
        words->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    }
    colourKey();
}

// The key's signs on the square's colours, which follow the desktop's palette.
void RunGlance::colourKey()
{
    for (std::size_t row = 0; row < lblKeySign.size(); ++row) {
        QPalette colours = palette();
        colours.setColor(QPalette::Window,
                         FactSquareModel::fill(FactWords::outcomes[row], QGuiApplication::palette()));
        colours.setColor(QPalette::WindowText, QGuiApplication::palette().color(QPalette::Text));
        lblKeySign[row]->setPalette(colours);
    }
}

void RunGlance::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange && lblKeySign.front())
        colourKey();
    QWidget::changeEvent(event);
}

void RunGlance::summarise()
{
    lblSummary->setText(FactWords::summary(record_, FactWords::Form::Written));
    lblSummary->setAccessibleName(FactWords::summary(record_, FactWords::Form::Spoken));
}

void RunGlance::factChanged(Fact fact)
{
    model_->factChanged(fact);
    summarise();
}

void RunGlance::backToMain()
{
    hide();
    present(&main_);
}

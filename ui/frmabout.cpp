#include "frmabout.h"

#include "controls.h"
#include "look.h"
#include "windowframe.h"
#include "zorvik.h"

#include <QLabel>
#include <QPushButton>

namespace {

// One stroke of the etched separator.
void addLine(QWidget *parent, int index, const QRect &geometry, const QColor &colour)
{
    auto *line = new QWidget(parent);
    line->setObjectName(Look::arrayName(QStringLiteral("Line1"), index));
    line->setGeometry(geometry);
    Look::paintBackground(line, colour);
}

} // namespace

frmAbout::frmAbout(Zorvik &main) : QDialog(&main), main_(main)
{
    setUpWindowFrame(this, Qt::Dialog, QStringLiteral("frmAbout"), QStringLiteral("About "));
    setFont(Look::smallFont());
    setGeometry(156, 129, 400, 262);
    setFixedSize(400, 262);

    auto *Image1 = addControl<QLabel>(this, QStringLiteral("Image1"), {8, 16, 32, 32});
    Image1->setPixmap(QPixmap(Look::smileyIcon()));
    Image1->setAccessibleName(QStringLiteral("Smiling face"));

    addControl<QLabel>(this, QStringLiteral("Label1"), {56, 24, 313, 17},
                       QStringLiteral("Zorvik 2000 Version 1.0"));

    // The white stroke lies under the grey one and shows below it.
    addLine(this, 0, {16, 192, 371, 2}, Qt::white);
    addLine(this, 1, {24, 192, 353, 1}, QColor(0x80, 0x80, 0x80));

    auto *OK = addControl<QPushButton>(this, QStringLiteral("OK"), {272, 216, 113, 33},
                                       QStringLiteral("OK"));
    OK->setDefault(true);
    connect(OK, &QPushButton::clicked, this, &frmAbout::ok);
}

void frmAbout::ok()
{
    hide();
    present(&main_);
}

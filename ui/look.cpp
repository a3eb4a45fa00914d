#include "look.h"

#include "pixelarticonengine.h"

#include <QWidget>

namespace {

QFont font(const QStringList &families, int pixelSize, bool bold)
{
    QFont result;
    result.setFamilies(families);
    result.setPixelSize(pixelSize);
    result.setBold(bold);
    return result;
}

const QStringList fixedPitch{QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")};
const QStringList proportional{QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")};

} // namespace

namespace Look {

QFont questionFont() { return font(fixedPitch, 32, true); }
QFont hintFont() { return font(fixedPitch, 19, true); }
QFont smallFont() { return font(proportional, 11, false); }
QFont scoreFont() { return font(proportional, 13, false); }

void paintBackground(QWidget *widget, QPalette::ColorRole background)
{
    // The text colour follows from the background: ButtonText on Button, WindowText on Window.
    widget->setBackgroundRole(background);
    widget->setAutoFillBackground(true);
}

QString heartTile() { return QStringLiteral(":/pictures/heart.xpm"); }
QString smileyTile() { return QStringLiteral(":/pictures/smiley.xpm"); }
QString smileyIcon() { return QStringLiteral(":/pictures/smileyicon.xpm"); }

QIcon lightBulbIcon()
{
    return QIcon(new PixelArtIconEngine({QImage(QStringLiteral(":/pictures/lightbulb16.xpm")),
                                         QImage(QStringLiteral(":/pictures/lightbulb32.xpm"))}));
}

QString arrayName(const QString &name, int index)
{
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

} // namespace Look

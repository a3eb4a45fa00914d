// SPDX-License-Identifier: GPL-3.0-or-later
// The icon's small sizes are pixel art: the window icon's own pictures and the 24 pixel one
// beside the icons, copied pixel for pixel, cropped or doubled, never smoothed.
#include <QImage>
#include <QTest>

namespace {

// Where two pictures differ, in words; empty when they are the same. Fully transparent pixels
// are the same whatever colour they carry.
QString firstDifference(const QImage &actual, const QImage &expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("%1x%2, expected %3x%4")
                .arg(actual.width()).arg(actual.height())
                .arg(expected.width()).arg(expected.height());
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage e = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != e.pixel(x, y))
                return QStringLiteral("pixel %1,%2 is #%3, expected #%4")
                        .arg(x).arg(y)
                        .arg(a.pixel(x, y), 8, 16, QLatin1Char('0'))
                        .arg(e.pixel(x, y), 8, 16, QLatin1Char('0'));
    return {};
}

} // namespace

class IconTest : public QObject
{
    Q_OBJECT

private slots:
    void smallIconIsThePixelArt_data();
    void smallIconIsThePixelArt();
};

void IconTest::smallIconIsThePixelArt_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("pixelArt");
    QTest::addColumn<int>("inset"); // pixels cut off each edge of the art
    QTest::addColumn<int>("scale"); // each pixel of the art becomes a square of this side

    const QString windowIcon = QStringLiteral(ASSETS_DIR "/lightbulb%1.xpm");
    const QString art24 = QStringLiteral(ICONS_DIR "/lightbulb24.xpm");
    QTest::newRow("16: the small window icon") << 16 << windowIcon.arg(16) << 0 << 1;
    QTest::newRow("22: the 24 pixel art without its edge") << 22 << art24 << 1 << 1;
    QTest::newRow("24: the 24 pixel art") << 24 << art24 << 0 << 1;
    QTest::newRow("32: the large window icon") << 32 << windowIcon.arg(32) << 0 << 1;
    QTest::newRow("48: the 24 pixel art doubled") << 48 << art24 << 0 << 2;
}

void IconTest::smallIconIsThePixelArt()
{
    QFETCH(int, size);
    QFETCH(QString, pixelArt);
    QFETCH(int, inset);
    QFETCH(int, scale);

    const QImage icon(QStringLiteral(ICONS_DIR "/%1-apps-zorvik.png").arg(size));
    const QImage art(pixelArt);
    QVERIFY2(!icon.isNull(), "the icon does not load");
    QVERIFY2(!art.isNull(), "the pixel art does not load");

    const QImage cropped = art.copy(art.rect().adjusted(inset, inset, -inset, -inset));
    const QImage expected = cropped.scaled(cropped.size() * scale, Qt::IgnoreAspectRatio,
                                           Qt::FastTransformation);
    const QString difference = firstDifference(icon, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_GUILESS_MAIN(IconTest)
#include "tst_icons.moc"
